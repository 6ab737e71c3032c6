# Helpers shared by every folder's CMakeLists.txt.

# A test binary: one per module, registered with CTest through gtest discovery.
# Usage: erp_test(test_fields SOURCES a.cpp b.cpp LIBS erp_fields)
function(erp_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ERP_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# Long tests start first: ctest runs the tests of highest COST first, so a
# test of minutes does not begin near the end of a parallel run and hold the
# whole run up. Usage, after the module's erp_test: erp_slow_tests(name ...)
# with the names ctest lists (a parameterised test's name ends in its
# "  # GetParam() = ..." part).
function(erp_slow_tests)
  set(file "${CMAKE_CURRENT_BINARY_DIR}/slow_tests.cmake")
  set(text "")
  foreach(t IN LISTS ARGN)
    string(APPEND text "set_tests_properties(\"${t}\" PROPERTIES COST 10000)\n")
  endforeach()
  file(WRITE "${file}" "${text}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()
