# lamivex_gl_tests(<name> DEPS ...):
# an OpenGL test binary from every .cpp of the calling folder. Its tests run
# on the display when there is one, else under xvfb-run (Mesa), once with "."
# and once with "," as decimal separator; they skip, saying why, when no
# OpenGL 3.3 core context can be made.
include_guard(GLOBAL)

function(lamivex_gl_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(SORT sources)
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} lamivex_test_main
    GTest::gtest Qt6::Widgets Qt6::Test)
  target_compile_definitions(${name} PRIVATE
    LAMIVEX_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    LAMIVEX_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots"
    LAMIVEX_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  lamivex_warnings(${name})
  set(runner [=[if [ -n "$DISPLAY" ]; then exec "$0"; else exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0"; fi]=])
  foreach(sep IN ITEMS dot comma)
    if(sep STREQUAL "dot")
      set(char ".")
    else()
      set(char ",")
    endif()
    add_test(NAME ${name}.${sep} COMMAND sh -c "${runner}" $<TARGET_FILE:${name}>)
    set_tests_properties(${name}.${sep} PROPERTIES
      ENVIRONMENT "LAMIVEX_TEST_DECIMAL_SEPARATOR=${char};QT_QPA_PLATFORM=xcb"
      RESOURCE_LOCK xvfb)
  endforeach()
endfunction()
