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

# Turns on CMake's unity build, in units of `batch` files, for every library
# defined under `dir` (its subfolders included). A file that cannot share a
# unit says so with SKIP_UNITY_BUILD_INCLUSION in its folder's CMakeLists.txt.
# ERP_UNITY=OFF builds each file on its own (to find a unit's clash).

# The files of the calling folder, named relative to it, that are compiled
# outside the unity units: they define what their headers declare and
# share a file-local name with another file of their library, so a
# namespace of their own cannot keep them apart.
function(erp_unity_skip)
  list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
option(ERP_UNITY "Compile the stand-ins and the programs in unity units" ON)
# 0 puts each library in one unit: a build that shows every clash at once.
set(ERP_UNITY_BATCH_SIZE "" CACHE STRING "Files per unity unit (empty: each folder's own choice)")
function(erp_unity_build dir batch)
  if(NOT ERP_UNITY)
    return()
  endif()
  set(dirs ${dir})
  while(dirs)
    list(POP_FRONT dirs d)
    get_property(subs DIRECTORY ${d} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subs})
    get_property(targets DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "OBJECT_LIBRARY" OR type STREQUAL "STATIC_LIBRARY")
        if(NOT ERP_UNITY_BATCH_SIZE STREQUAL "")
          set(batch ${ERP_UNITY_BATCH_SIZE})
        endif()
        set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
      endif()
    endforeach()
  endwhile()
endfunction()
