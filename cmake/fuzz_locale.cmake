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

# New inputs go to the build tree; the committed corpus is only read.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz/locale)
add_test(NAME fuzz_locale
  COMMAND tarragon_fuzz_locale -max_total_time=30 -max_len=512
          -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz/locale- ${CMAKE_BINARY_DIR}/fuzz/locale
          ${CMAKE_SOURCE_DIR}/fuzz/corpus/locale)
set_tests_properties(fuzz_locale PROPERTIES LABELS "fuzz;slow" TIMEOUT 90)
