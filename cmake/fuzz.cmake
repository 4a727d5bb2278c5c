# Fuzzing the save load path with libFuzzer. Only clang has libFuzzer, so a gcc tree skips all of
# this; the inputs in fuzz/corpus/load are replayed by the ordinary tests in every tree. A clang tree:
#   cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
#   cmake --build build/fuzz --target tarragon_fuzz_load && (cd build/fuzz && ctest -L fuzz)
# A crash is written to build/fuzz/fuzz/crash-*; copy it into fuzz/corpus/load to keep it as a
# regression case. `tarragon-fuzz-seeds DIR` writes the seed saves anew after the rules change.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  return()
endif()

set(FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
               -fno-omit-frame-pointer -g -O1)
# Lets a fault already known be set aside while searching for others, e.g.
# -DTARRAGON_FUZZ_EXTRA=-fno-sanitize=float-cast-overflow
set(TARRAGON_FUZZ_EXTRA "" CACHE STRING "Flags appended to the fuzz build's sanitizer flags")
separate_arguments(FUZZ_EXTRA UNIX_COMMAND "${TARRAGON_FUZZ_EXTRA}")
list(APPEND FUZZ_FLAGS ${FUZZ_EXTRA})

# The core and the headless host again, instrumented for coverage and the sanitizers.
add_library(tarragon_fuzz_core STATIC ${CORE_SOURCES} ${HEADLESS_SOURCES})
target_include_directories(tarragon_fuzz_core PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(tarragon_fuzz_core PUBLIC nlohmann_json::nlohmann_json)
target_compile_options(tarragon_fuzz_core PRIVATE ${TARRAGON_WARNINGS} ${FUZZ_FLAGS})
target_compile_definitions(tarragon_fuzz_core PUBLIC TARRAGON_DATA_DIR="${TARRAGON_DATA_DIR}")

add_executable(tarragon_fuzz_load fuzz/load_fuzz.cpp)
target_link_libraries(tarragon_fuzz_load PRIVATE tarragon_fuzz_core)
target_compile_options(tarragon_fuzz_load PRIVATE ${TARRAGON_WARNINGS} ${FUZZ_FLAGS})
target_link_options(tarragon_fuzz_load PRIVATE -fsanitize=fuzzer,address,undefined)

add_executable(tarragon-fuzz-seeds fuzz/load_seeds.cpp)
target_link_libraries(tarragon-fuzz-seeds PRIVATE tarragon_core)
target_compile_options(tarragon-fuzz-seeds PRIVATE ${TARRAGON_WARNINGS})

# A bounded run: fresh seeds from the current rules, the committed corpus, about a minute.
set(FUZZ_WORK ${CMAKE_BINARY_DIR}/fuzz)
add_test(NAME fuzz_load
  COMMAND ${CMAKE_COMMAND} -DNAME=load
    -DSEEDS=$<TARGET_FILE:tarragon-fuzz-seeds> -DFUZZER=$<TARGET_FILE:tarragon_fuzz_load>
    -DWORK=${FUZZ_WORK} -DCORPUS=${CMAKE_SOURCE_DIR}/fuzz/corpus/load -DSECONDS=30
    -DMAX_LEN=65536 -DTIMEOUT=10 -P ${CMAKE_SOURCE_DIR}/fuzz/run.cmake)
set_tests_properties(fuzz_load PROPERTIES LABELS "fuzz;slow" TIMEOUT 180)

# The glyph cache and the font check in front of stb_truetype: whatever the check passes, the
# cache must read and rasterise without a fault.
add_executable(tarragon_fuzz_font fuzz/font_fuzz.cpp platform/gles2/glyph_cache.cpp
                                  render/font_check.cpp platform/gles2/stb_truetype.c)
target_include_directories(tarragon_fuzz_font PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(tarragon_fuzz_font SYSTEM PRIVATE /usr/include/stb)
target_compile_options(tarragon_fuzz_font PRIVATE ${FUZZ_FLAGS})
target_link_options(tarragon_fuzz_font PRIVATE -fsanitize=fuzzer,address,undefined)
add_test(NAME fuzz_font
  COMMAND ${CMAKE_COMMAND} -DNAME=font -DFUZZER=$<TARGET_FILE:tarragon_fuzz_font>
    -DWORK=${FUZZ_WORK}/font -DSEED_FILES=${CMAKE_SOURCE_DIR}/assets/data/*.ttf
    -DCORPUS=${CMAKE_SOURCE_DIR}/fuzz/corpus/font -DSECONDS=30 -DMAX_LEN=400000 -DTIMEOUT=20
    -P ${CMAKE_SOURCE_DIR}/fuzz/run.cmake)
set_tests_properties(fuzz_font PROPERTIES LABELS "fuzz;slow" TIMEOUT 120)
