# The tests of the core and the headless host: one folder per module under tests/, every file
# named *_test.cpp (tests/desktop and tests/pixel need the desktop host: cmake/desktop.cmake).
file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS tests/*_test.cpp)
list(FILTER TEST_SOURCES EXCLUDE REGEX "/tests/(desktop|pixel)/")
add_executable(tarragon_tests ${TEST_SOURCES})
target_link_libraries(tarragon_tests PRIVATE tarragon_headless_host tarragon_shared_host GTest::gtest GTest::gmock GTest::gtest_main)
# The art and song checks read the built pictures and track as the desktop host does.
target_include_directories(tarragon_tests SYSTEM PRIVATE /usr/include/stb)
target_compile_options(tarragon_tests PRIVATE ${TARRAGON_WARNINGS})
target_compile_definitions(tarragon_tests PRIVATE
  TARRAGON_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  TARRAGON_HEADLESS="$<TARGET_FILE:tarragon-headless>")
add_dependencies(tarragon_tests tarragon_data tarragon-headless)
gtest_discover_tests(tarragon_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "TARRAGON_DATA=${TARRAGON_DATA_DIR}")

# The game configures with the test and benchmark options off while GoogleTest, Google Benchmark
# and xvfb-run cannot be found: any lookup of them fails this check.
add_test(NAME configure_without_test_tools
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DWORK=${CMAKE_BINARY_DIR}/without-test-tools
    -DGENERATOR=${CMAKE_GENERATOR} -P ${CMAKE_SOURCE_DIR}/cmake/checks/without_test_tools.cmake)
set_tests_properties(configure_without_test_tools PROPERTIES LABELS "build;slow" TIMEOUT 120)
