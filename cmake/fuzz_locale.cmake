# Fuzzing Locale (display text, shaping, reading the two resources) with libFuzzer; clang only.
#   cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ ...
#   cmake --build build/fuzz --target tarragon_fuzz_locale && (cd build/fuzz && ctest -R fuzz_locale)
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  return()
endif()

file(GLOB LOCALE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/locale/*.cpp)
set(LOCALE_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -g -O1)
add_executable(tarragon_fuzz_locale fuzz/locale_fuzz.cpp ${LOCALE_SOURCES})
target_include_directories(tarragon_fuzz_locale PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(tarragon_fuzz_locale PRIVATE ${TARRAGON_WARNINGS} ${LOCALE_FUZZ_FLAGS})
target_compile_definitions(tarragon_fuzz_locale PRIVATE TARRAGON_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_options(tarragon_fuzz_locale PRIVATE ${LOCALE_FUZZ_FLAGS})

add_test(NAME fuzz_locale
  COMMAND ${CMAKE_COMMAND} -DNAME=locale -DFUZZER=$<TARGET_FILE:tarragon_fuzz_locale>
    -DWORK=${CMAKE_BINARY_DIR}/fuzz/locale -DCORPUS=${CMAKE_SOURCE_DIR}/fuzz/corpus/locale
    -DSECONDS=30 -DMAX_LEN=512 -DTIMEOUT=10 -P ${CMAKE_SOURCE_DIR}/fuzz/run.cmake)
set_tests_properties(fuzz_locale PROPERTIES LABELS "fuzz;slow" TIMEOUT 90)
