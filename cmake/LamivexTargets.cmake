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
  app
  views/fieldplot
  views/graphs
  views/animation
  pages
  modules/calculation
  modules/modulus
  modules/stress
  viewers/tomography
  viewers/scene3d
  programs
)

# Adds <root>/<area> for every area that has a CMakeLists.txt.
function(lamivex_add_areas root)
  foreach(area IN LISTS LAMIVEX_AREAS)
    if(EXISTS ${root}/${area}/CMakeLists.txt)
      add_subdirectory(${root}/${area})
    endif()
  endforeach()
endfunction()

function(lamivex_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# lamivex_library(<target> SOURCES ... [DEPS ...])
function(lamivex_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  lamivex_warnings(${target})
endfunction()

# lamivex_test(<name> SOURCES ... [DEPS ...])
# Registers the test twice: with "." and with "," as the program's decimal
# separator.
function(lamivex_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} lamivex_test_main GTest::gtest)
  target_compile_definitions(${name} PRIVATE
    LAMIVEX_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  lamivex_warnings(${name})
  add_test(NAME ${name}.dot COMMAND ${name})
  set_tests_properties(${name}.dot PROPERTIES ENVIRONMENT "LAMIVEX_TEST_DECIMAL_SEPARATOR=.")
  add_test(NAME ${name}.comma COMMAND ${name})
  set_tests_properties(${name}.comma PROPERTIES ENVIRONMENT "LAMIVEX_TEST_DECIMAL_SEPARATOR=,")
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
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  lamivex_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY LAMIVEX_FUZZ_TARGETS ${name})
endfunction()
