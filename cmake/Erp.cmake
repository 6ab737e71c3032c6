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
