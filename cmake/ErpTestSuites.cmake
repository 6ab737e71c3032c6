# Registers a test binary's suites with CTest: one ctest test per suite and
# back end, each running that suite's tests in one process with a gtest
# filter. Starting a sanitizer-built test binary costs up to a second or two
# of processor time (it maps and registers a few hundred megabytes); one
# process per test spent about half of the tests' time on that alone. Each
# test still runs, and is reported by name, on its own; only the process is
# shared by the tests of one suite and back end.
#
# Run by the build after linking the binary (see erp_test in Erp.cmake):
#   cmake -D TEST_EXECUTABLE=... -D TEST_PREFIX=... -D TEST_FILE=...
#         -D TEST_ENVIRONMENT=... -D TEST_ENVIRONMENT_MODIFICATION=...
#         -D TEST_WORKING_DIRECTORY=... -P ErpTestSuites.cmake
# It writes TEST_FILE, which the directory's test include file reads.

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIRECTORY}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE status
  TIMEOUT 120)
if(NOT status EQUAL 0)
  file(REMOVE "${TEST_FILE}")
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${status}):\n${listing}\n${listing_errors}")
endif()

# The listing: a suite on a line of its own ("Suite." or "Prefix/Suite.",
# perhaps followed by "  # TypeParam = ..."), its tests indented below it
# ("  Name" or "  Name/SQLite  # GetParam() = SQLite"). A test run on both
# back ends is split by back end, so the two halves of a suite run side by
# side; other parameters stay in their suite.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(groups "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
    set(test "${CMAKE_MATCH_1}")
    set(group "${suite}")
    if(test MATCHES "/(SQLite|PostgreSQL)$")
      set(group "${suite}|${CMAKE_MATCH_1}")
    endif()
    string(MAKE_C_IDENTIFIER "${group}" id)
    if(NOT DEFINED count_${id})
      set(count_${id} 0)
      list(APPEND groups "${group}")
    endif()
    math(EXPR count_${id} "${count_${id}} + 1")
  endif()
endforeach()

# A suite's cost is its number of tests, so a parallel run starts the large
# suites first (erp_slow_tests raises the cost of the few that take minutes).
set(text "")
foreach(group IN LISTS groups)
  string(MAKE_C_IDENTIFIER "${group}" id)
  if(group MATCHES "^(.*)\\|(.*)$")
    set(filter "${CMAKE_MATCH_1}.*/${CMAKE_MATCH_2}")
    set(name "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
  else()
    set(filter "${group}.*")
    set(name "${group}")
  endif()
  string(REGEX REPLACE "^Backends/" "" name "${name}")
  set(name "${TEST_PREFIX}${name}")
  string(APPEND text
    "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES"
    " WORKING_DIRECTORY [==[${TEST_WORKING_DIRECTORY}]==]"
    " COST ${count_${id}}"
    " ENVIRONMENT [==[${TEST_ENVIRONMENT}]==]"
    " ENVIRONMENT_MODIFICATION [==[${TEST_ENVIRONMENT_MODIFICATION}]==])\n")
endforeach()
file(WRITE "${TEST_FILE}" "${text}")
