# Helpers shared by every area. An area is a folder below src/ with one
# library; areas are listed in link order, lowest first, and an area links
# only areas listed before it.
set(LAMIVEX_AREAS
  core/base
  persistence/ini
  core/terms
  data/fields
  core/params
  data/calculated
  data/curves
  data/import
  persistence
  # The shell, by concern: base services, the widget kit's logic, the
  # application object, the module framework, the project road, start-up
  # and the main window.
  app/services
  app/widgets
  app/application
  app/modules
  app/project
  app/startup
  views/common
  views/graphs
  # The field plot draws line graphs (cross sections) and saves through the
  # graphs' save dialog, so it sits above them.
  views/fieldplot
  # The result views use the field plot's value selection and panels.
  views/results
  views/animation
  # Each input page has an area of its own.
  pages/material
  pages/load
  pages/calculation
  # One area per analysis module; the three stress modules share nothing, so
  # none of them links another.
  modules/strelvo
  modules/modulus
  modules/istress
  modules/scratch
  modules/residual
  viewers/tomography
  viewers/scene3d
  programs
)

# The qt/ storey starts with the shell's widget kit; the other qt/ folders
# follow in area order.
set(LAMIVEX_QT_FIRST app/widgets)

# Adds <root>/<area> for every area that has a CMakeLists.txt: first the
# toolkit-free storey, then (with LAMIVEX_GUI) the qt/ folders (app/widgets/qt first,
# then area order), then the programs.
function(lamivex_add_areas root)
  foreach(area IN LISTS LAMIVEX_AREAS)
    if(NOT area STREQUAL "programs" AND EXISTS ${root}/${area}/CMakeLists.txt)
      add_subdirectory(${root}/${area})
    endif()
  endforeach()
  if(LAMIVEX_GUI)
    # The qt/ storey has an order of its own: the shell's widget kit first.
    set(qtAreas ${LAMIVEX_QT_FIRST} ${LAMIVEX_AREAS})
    list(REMOVE_DUPLICATES qtAreas)
    foreach(area IN LISTS qtAreas)
      if(EXISTS ${root}/${area}/qt/CMakeLists.txt)
        add_subdirectory(${root}/${area}/qt)
      endif()
    endforeach()
    if(EXISTS ${root}/programs/CMakeLists.txt)
      add_subdirectory(${root}/programs)
    endif()
  endif()
endfunction()

function(lamivex_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # g++ 12 at -O3 reports overlapping copies inside std::string that cannot
  # happen (a false -Wrestrict in libstdc++'s inlined code).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-restrict>)
  endif()
  if(LAMIVEX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Qt's code generators for a target of the qt/ storey.
function(_lamivex_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC ON)
endfunction()

# lamivex_library(<target> SOURCES ... [DEPS ...])
function(lamivex_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  lamivex_warnings(${target})
endfunction()

# lamivex_test(<name> SOURCES ... [DEPS ...] [QT])
# Registers the test twice: with "." and with "," as the program's decimal
# separator. QT: a test of a qt/ folder, run with one QApplication on the
# offscreen platform.
function(lamivex_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_QT)
    set(entry ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
  else()
    set(entry ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES} ${entry})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} lamivex_test_main GTest::gtest)
  target_compile_definitions(${name} PRIVATE
    LAMIVEX_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    LAMIVEX_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots"
    LAMIVEX_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  set(env "")
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
    _lamivex_qt_target(${name})
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  lamivex_warnings(${name})
  add_test(NAME ${name}.dot COMMAND ${name})
  set_tests_properties(${name}.dot PROPERTIES ENVIRONMENT "LAMIVEX_TEST_DECIMAL_SEPARATOR=.;${env}")
  add_test(NAME ${name}.comma COMMAND ${name})
  set_tests_properties(${name}.comma PROPERTIES ENVIRONMENT "LAMIVEX_TEST_DECIMAL_SEPARATOR=,;${env}")
endfunction()

# lamivex_bench(<name> SOURCES ... [DEPS ...])
function(lamivex_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  lamivex_warnings(${name})
endfunction()

# lamivex_fuzz(<name> SOURCES ... [DEPS ...]); seed corpus in fuzz/corpus/<name>/
function(lamivex_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  # The targets' shared pieces (fuzz/FuzzInputs.h).
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  lamivex_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY LAMIVEX_FUZZ_TARGETS ${name})
endfunction()

# Every .cpp directly in the current folder (Qt code in qt/ is not included).
function(_lamivex_glob_sources out)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(SORT sources)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# lamivex_area_library(<target> [DEPS ...]): the area's library from every
# .cpp of its folder; an interface library while the area has none.
function(lamivex_area_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _lamivex_glob_sources(sources)
  if(sources)
    lamivex_library(${target} SOURCES ${sources} DEPS ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# lamivex_area_tests(<name> [DEPS ...]): one test binary from every .cpp of
# the folder; in a qt/ folder a Qt test binary.
function(lamivex_area_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _lamivex_glob_sources(sources)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(qt "")
  if(folder STREQUAL "qt")
    set(qt QT)
  endif()
  if(sources)
    lamivex_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS} ${qt})
  endif()
endfunction()

# lamivex_qt_library(<target> [DEPS ...]): the library of an area's qt/
# folder, from every .cpp, .h and .qrc in it, with Qt's code generators on.
function(lamivex_qt_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(SORT sources)
  lamivex_library(${target} SOURCES ${sources} DEPS ${ARG_DEPS} Qt6::Widgets)
  _lamivex_qt_target(${target})
endfunction()

# lamivex_program(<name> [DEPS ...]): a program of src/programs/<name> from
# every .cpp, .h and .qrc of its folder, built into bin/ and installed.
function(lamivex_program name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Widgets)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  _lamivex_qt_target(${name})
  lamivex_warnings(${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# lamivex_area_benches(<prefix> [DEPS ...]): one benchmark binary per .cpp.
function(lamivex_area_benches prefix)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _lamivex_glob_sources(sources)
  foreach(src IN LISTS sources)
    get_filename_component(stem ${src} NAME_WE)
    lamivex_bench(${prefix}_${stem} SOURCES ${src} DEPS ${ARG_DEPS})
  endforeach()
endfunction()

# lamivex_area_fuzzers([DEPS ...]): one fuzz target per .cpp, named after it.
function(lamivex_area_fuzzers)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _lamivex_glob_sources(sources)
  foreach(src IN LISTS sources)
    get_filename_component(stem ${src} NAME_WE)
    lamivex_fuzz(${stem} SOURCES ${src} DEPS ${ARG_DEPS})
  endforeach()
endfunction()
