# Benchmark of the shift clock on the fullest room (bench/tick_bench.cpp).
find_package(benchmark REQUIRED)
add_executable(bench_tick bench/tick_bench.cpp)
target_link_libraries(bench_tick PRIVATE tarragon_core benchmark::benchmark)
target_compile_options(bench_tick PRIVATE ${TARRAGON_WARNINGS})
set_target_properties(bench_tick PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
