# The game's own tests compiled to wasm and run under Node, so that what emscripten's clang and
# libc++ do differently from the desktop compiler shows up as a failing test. Only in an emscripten
# tree (emcmake cmake -S . -B build/web-tests -DTARRAGON_WEB_TESTS=ON); the page itself is built
# by cmake/web.cmake.
if(NOT EMSCRIPTEN OR NOT TARRAGON_WEB_TESTS)
  return()
endif()

# GoogleTest from Debian's sources (the googletest package), compiled by emcc like the tests.
set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to compile for wasm")
add_library(tarragon_wasm_gtest STATIC
  ${GTEST_SOURCE_DIR}/googletest/src/gtest-all.cc
  ${GTEST_SOURCE_DIR}/googlemock/src/gmock-all.cc
  ${GTEST_SOURCE_DIR}/googletest/src/gtest_main.cc)
target_include_directories(tarragon_wasm_gtest SYSTEM PUBLIC
  ${GTEST_SOURCE_DIR}/googletest/include ${GTEST_SOURCE_DIR}/googlemock/include)
target_include_directories(tarragon_wasm_gtest PRIVATE
  ${GTEST_SOURCE_DIR}/googletest ${GTEST_SOURCE_DIR}/googlemock)
target_compile_options(tarragon_wasm_gtest PUBLIC ${TARRAGON_EXCEPTIONS})

# Every test that needs neither a display nor SDL: the folders of the desktop and pixel tests
# link the desktop host, and tests/web is the browser's own suite.
file(GLOB_RECURSE WASM_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*_test.cpp)
list(FILTER WASM_TEST_SOURCES EXCLUDE REGEX "/tests/(desktop|pixel|web)/")
add_executable(tarragon_wasm_tests ${WASM_TEST_SOURCES})
target_link_libraries(tarragon_wasm_tests PRIVATE
  tarragon_headless_host tarragon_shared_host tarragon_wasm_gtest)
# The art and song checks decode the built pictures and track with stb (its own folder only).
target_include_directories(tarragon_wasm_tests SYSTEM PRIVATE /usr/include/stb)
target_compile_options(tarragon_wasm_tests PRIVATE ${TARRAGON_WARNINGS} ${TARRAGON_EXCEPTIONS})
target_compile_definitions(tarragon_wasm_tests PRIVATE
  TARRAGON_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  # The tests that would start it are filtered out below; the name keeps their code compiling.
  TARRAGON_HEADLESS="/nonexistent/tarragon-headless")
# Node's own file system (the tests read the source tree and the built resources in place), an
# environment taken from the process (TARRAGON_DATA), room to grow for the long scripted shifts.
# Linked at -O1: binaryen's -O3 passes over a module of this size take minutes of every test run
# (each file is still compiled at the tree's own level).
target_link_options(tarragon_wasm_tests PRIVATE
  -O1 ${TARRAGON_EXCEPTIONS} -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=8MB
  -sEXIT_RUNTIME=1 --pre-js ${CMAKE_SOURCE_DIR}/tests/web/node_env.js)
set_property(TARGET tarragon_wasm_tests APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/tests/web/node_env.js)

# Tests that start tarragon-headless as a process (popen, fork): a wasm program under Node cannot
# start one. The boss battles play in process first and replay through the binary at the end, so
# they go whole; the other tests of these files run.
set(WASM_TESTS_THAT_SPAWN
  "CampaignScript.*"                                       # the story night through the binary
  "Headless.FramingAnswersEveryLineAndSurvivesBadInput"   # the framing of the binary's stdin
  "BossBattle.*"                                           # each battle replayed by the binary
  "PlayedByTaps.*")                                        # a first night over a pipe
list(JOIN WASM_TESTS_THAT_SPAWN ":" WASM_TEST_FILTER)

# Resources built by the native tree (the art packer and the song renderer are desktop tools).
set(TARRAGON_NATIVE_DATA ${CMAKE_SOURCE_DIR}/build/release/data
  CACHE PATH "Game resources built by the native release tree")
find_program(NODE node REQUIRED)
enable_testing()
add_test(NAME wasm_tests
  COMMAND ${NODE} --no-experimental-fetch --stack-size=4000 $<TARGET_FILE:tarragon_wasm_tests>
    --gtest_filter=-${WASM_TEST_FILTER} --gtest_brief=1)
set_tests_properties(wasm_tests PROPERTIES
  ENVIRONMENT "TARRAGON_DATA=${TARRAGON_NATIVE_DATA}" TIMEOUT 900 LABELS "web")
