# Helpers shared by every folder's CMakeLists.txt.

# A test binary: one per module, registered with CTest one suite (and back
# end) at a time by cmake/ErpTestSuites.cmake after each link: ctest's names
# are "<module>:<suite>" or "<module>:<suite>/<back end>", e.g.
# "pgms_sls:NfeRun/PostgreSQL"; a single test runs with the binary's own
# --gtest_filter.
# Usage: erp_test(test_fields SOURCES a.cpp b.cpp LIBS erp_fields)
function(erp_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} erp_test_main GTest::gtest)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # The tests' fakes are checked against the installation's routine paths
  # (see erp_routine_catalogue in the top CMakeLists.txt).
  add_dependencies(${name} erp_routine_catalogue)
  # A test binary's files compile in unity units too: they share most of
  # their headers (GoogleTest, the test database, the frames), whose parsing
  # and code made most of a test file's compile time.
  erp_unity_target(${name} ${ERP_TEST_UNITY_BATCH})
  string(REGEX REPLACE "^test_" "" module "${name}")
  set(tests_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS "${tests_file}"
    COMMAND "${CMAKE_COMMAND}"
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${name}>"
      -D "TEST_PREFIX=${module}:"
      -D "TEST_FILE=${tests_file}"
      -D "TEST_WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}"
      -D "TEST_ENVIRONMENT=ERP_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      -D "TEST_ENVIRONMENT_MODIFICATION=ERP_ROUTINE_CATALOGUE=set:${ERP_ROUTINE_CATALOGUE}"
      -P "${PROJECT_SOURCE_DIR}/cmake/ErpTestSuites.cmake"
    VERBATIM)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(WRITE "${include_file}"
    "if(EXISTS [==[${tests_file}]==])\n"
    "  include([==[${tests_file}]==])\n"
    "else()\n"
    "  add_test([==[${module}:NOT_BUILT]==] [==[${name}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
# Where the build writes every routine path the installation registers.
set(ERP_ROUTINE_CATALOGUE "${PROJECT_BINARY_DIR}/routine_paths.txt")

# Long suites start first: ctest runs the tests of highest COST first (a
# suite's cost is its number of tests), so a suite of minutes does not begin
# near the end of a parallel run and hold the whole run up. Usage, after the
# module's erp_test: erp_slow_tests(name ...) with the names ctest lists
# ("<module>:<suite>/<back end>").
function(erp_slow_tests)
  set(file "${CMAKE_CURRENT_BINARY_DIR}/slow_tests.cmake")
  set(text "")
  foreach(t IN LISTS ARGN)
    string(APPEND text "set_tests_properties(\"${t}\" PROPERTIES COST 10000)\n")
  endforeach()
  file(WRITE "${file}" "${text}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()

# Unity units: a library's files compiled a few at a time, each unit a
# generated file that includes `batch` of them (0: all of them). CMake's own
# unity sources name every file by its absolute path, so a clone in another
# folder missed the compiler cache for every unit; ours name them relative to
# the source tree (found through the include path every library has), so the
# units are the same text in every clone. A file that cannot share a unit says
# so with SKIP_UNITY_BUILD_INCLUSION (see erp_unity_skip), and one with
# compile options of its own stays alone, as in CMake's unity build; a target's
# UNITY_BUILD_CODE_AFTER_INCLUDE is written after each file, as CMake does.
# ERP_UNITY=OFF builds each file on its own (to find a unit's clash).

# The files of the calling folder, named relative to it, that are compiled
# outside the unity units: they define what their headers declare and
# share a file-local name with another file of their library, so a
# namespace of their own cannot keep them apart.
function(erp_unity_skip)
  list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
option(ERP_UNITY "Compile the stand-ins, the programs and the tests in unity units" ON)
# Files per unity unit of a test binary. A binary's files share no file-local
# name, so any batch compiles (0 puts each binary in one unit).
set(ERP_TEST_UNITY_BATCH 8 CACHE STRING "Files per unity unit of a test binary")
# 0 puts each library in one unit: a build that shows every clash at once.
set(ERP_UNITY_BATCH_SIZE "" CACHE STRING "Files per unity unit (empty: each folder's own choice)")

function(erp_unity_target t batch)
  if(NOT ERP_UNITY)
    return()
  endif()
  if(NOT ERP_UNITY_BATCH_SIZE STREQUAL "")
    set(batch ${ERP_UNITY_BATCH_SIZE})
  endif()
  get_target_property(srcs ${t} SOURCES)
  get_target_property(sdir ${t} SOURCE_DIR)
  get_target_property(bdir ${t} BINARY_DIR)
  get_target_property(after ${t} UNITY_BUILD_CODE_AFTER_INCLUDE)
  if(NOT after)
    set(after "")
  endif()
  set(units "")
  set(text "")
  set(count 0)
  set(n 0)
  foreach(s IN LISTS srcs)
    if(NOT s MATCHES "\\.cpp$")
      continue()
    endif()
    if(IS_ABSOLUTE "${s}")
      set(file "${s}")
    else()
      set(file "${sdir}/${s}")
    endif()
    get_source_file_property(skip "${file}" TARGET_DIRECTORY ${t} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    # As CMake does, a file compiled with options of its own stays alone.
    foreach(prop COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(own "${file}" TARGET_DIRECTORY ${t} ${prop})
      if(own)
        set(skip ON)
      endif()
    endforeach()
    if(skip)
      continue()
    endif()
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${file}")
    string(APPEND text "#include \"${rel}\"\n${after}\n")
    set_source_files_properties("${file}" TARGET_DIRECTORY ${t} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR count "${count} + 1")
    if(batch GREATER 0 AND count EQUAL batch)
      set(unit "${bdir}/${t}_unity/unit_${n}.cpp")
      file(CONFIGURE OUTPUT "${unit}" CONTENT "${text}" @ONLY)
      list(APPEND units "${unit}")
      math(EXPR n "${n} + 1")
      set(text "")
      set(count 0)
    endif()
  endforeach()
  if(count GREATER 0)
    set(unit "${bdir}/${t}_unity/unit_${n}.cpp")
    file(CONFIGURE OUTPUT "${unit}" CONTENT "${text}" @ONLY)
    list(APPEND units "${unit}")
  endif()
  if(units)
    target_sources(${t} PRIVATE ${units})
  endif()
endfunction()

# Every target defined under `dir` (its subfolders included), into `out`.
function(erp_targets_under dir out)
  set(found "")
  set(dirs ${dir})
  while(dirs)
    list(POP_FRONT dirs d)
    get_property(subs DIRECTORY ${d} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subs})
    get_property(targets DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND found ${targets})
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every library defined under `dir` (its subfolders included) in units of
# `batch` files.
function(erp_unity_build dir batch)
  erp_targets_under(${dir} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "OBJECT_LIBRARY" OR type STREQUAL "STATIC_LIBRARY")
      erp_unity_target(${t} ${batch})
    endif()
  endforeach()
endfunction()

# The link direction of the layers. The stand-ins' libraries (erp_outside and
# erp_outside_windows) link the run time and the programs' frames, never a
# library of a program folder; no library of the program folders links the
# stand-ins. erp_programs, which hands an executable every registration object
# (the stand-in windows' among them), is the one gathering library exempt.
function(erp_check_layers)
  set(frames erp_pgms_frame erp_pgms_common erp_batch_frame erp_routine_kit erp_lkp_frame)
  set(stand_ins erp_outside erp_outside_windows)
  foreach(t IN LISTS stand_ins)
    get_target_property(libs ${t} LINK_LIBRARIES)
    foreach(l IN LISTS libs)
      if(TARGET ${l} AND NOT l IN_LIST frames)
        get_target_property(dir ${l} SOURCE_DIR)
        if(dir MATCHES "^${PROJECT_SOURCE_DIR}/pgms(/|$)")
          message(FATAL_ERROR "${t} links ${l}, a program folder's library: the stand-ins stand on the frames only")
        endif()
      endif()
    endforeach()
  endforeach()
  erp_targets_under(pgms targets)
  list(REMOVE_ITEM targets erp_programs)
  foreach(t IN LISTS targets)
    get_target_property(libs ${t} LINK_LIBRARIES)
    get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS libs ilibs)
      if(l IN_LIST stand_ins)
        message(FATAL_ERROR "${t} links ${l}: the programs never stand on the stand-ins of outside/")
      endif()
    endforeach()
  endforeach()
endfunction()
