# Configures the game in a fresh tree with the tests and benchmarks off while every lookup of a
# test tool fails (forbid_test_tools.cmake), as on a machine without GoogleTest, Google Benchmark
# or xvfb. Run by ctest: cmake -DSOURCE=... -DWORK=... -DGENERATOR=... -P without_test_tools.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
    -DTARRAGON_TESTS=OFF -DTARRAGON_BENCH=OFF
    -DCMAKE_PROJECT_TOP_LEVEL_INCLUDES=${SOURCE}/cmake/checks/forbid_test_tools.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The game does not configure without the test tools:\n${out}\n${err}")
endif()
# The game's own targets are there; no test or benchmark target is.
file(READ ${WORK}/CMakeCache.txt cache)
foreach(entry GTest_DIR GTEST_INCLUDE_DIR benchmark_DIR XVFB_RUN)
  if(cache MATCHES "\n${entry}:")
    message(FATAL_ERROR "${entry} was looked up with the test options off")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
