# The Debian package of the three programs: `cpack -G DEB` in the build
# folder. Its dependencies are read off the installed binaries by
# dpkg-shlibdeps, so they name run-time libraries only.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lamivex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lamivex developers")
set(CPACK_PACKAGE_CONTACT "The Lamivex developers <developers@lamivex.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lamivex.org/")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "viewer for the contact mechanics of coated materials
The viewer edition of Lamivex opens contact mechanics projects of coated
and layered materials, lets materials engineers edit their inputs, and
presents the stored results as tables, graphs, field plots, 3D scenes and
animations. It holds three programs: Quarnis, the main program; Varnel,
the volume view of one stress component; and Doralin, the 3D scene with
animation scripts.")
# What is loaded at run time, which no binary names: Qt's window-system
# plug-in, and the libavformat of the compiled-in headers that the AVI writer
# opens (views/fieldplot/AviWriter.cpp; its package brings the rest of
# FFmpeg).
string(REGEX MATCH "^[0-9]+" avformatMajor "${FFMPEG_libavformat_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libavformat${avformatMajor}")
include(CPack)
