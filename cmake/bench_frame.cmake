# A busy frame drawn by the real renderer: CPU time and draw calls.
find_package(benchmark REQUIRED)
add_executable(bench_frame bench/frame_bench.cpp)
target_link_libraries(bench_frame PRIVATE tarragon_pictures tarragon_desktop_host tarragon_headless_host
  benchmark::benchmark)
target_compile_options(bench_frame PRIVATE ${TARRAGON_WARNINGS})
target_compile_definitions(bench_frame PRIVATE TARRAGON_DATA_DIR_FOR_BENCH="${TARRAGON_DATA_DIR}")
set_target_properties(bench_frame PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(bench_frame tarragon_data)
