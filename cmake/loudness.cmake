# tarragon-loudness (tools/loudness.cpp): loudness and band balance of the music and the chimes,
# run by tools/loudness.py over the song and every tune the game renders.
add_executable(tarragon-loudness tools/loudness.cpp)
target_include_directories(tarragon-loudness PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(tarragon-loudness SYSTEM PRIVATE /usr/include/stb)
target_compile_options(tarragon-loudness PRIVATE ${TARRAGON_WARNINGS} -O2 -fno-sanitize=all)
target_link_options(tarragon-loudness PRIVATE -fno-sanitize=all)
