# Benchmark of the busiest dining-room frame (bench/floor_bench.cpp).
find_package(benchmark REQUIRED)
add_executable(bench_floor bench/floor_bench.cpp)
target_link_libraries(bench_floor PRIVATE tarragon_headless_host benchmark::benchmark)
target_compile_options(bench_floor PRIVATE ${TARRAGON_WARNINGS})
set_target_properties(bench_floor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
