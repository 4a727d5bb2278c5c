# Benchmarks of the busiest dining-room frame: over the headless drawing layer (bench_floor) and
# through the OpenGL ES 2 renderer into an offscreen picture (bench_floor_gl, needs a display).
find_package(benchmark REQUIRED)
add_executable(bench_floor bench/floor_bench.cpp)
target_link_libraries(bench_floor PRIVATE tarragon_headless_host benchmark::benchmark)
target_compile_options(bench_floor PRIVATE ${TARRAGON_WARNINGS})
set_target_properties(bench_floor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_executable(bench_floor_gl bench/floor_gl_bench.cpp)
target_link_libraries(bench_floor_gl PRIVATE tarragon_desktop_host tarragon_headless_host
  benchmark::benchmark)
target_compile_options(bench_floor_gl PRIVATE ${TARRAGON_WARNINGS})
target_compile_definitions(bench_floor_gl PRIVATE TARRAGON_FLOOR_DATA="${TARRAGON_DATA_DIR}")
set_target_properties(bench_floor_gl PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(bench_floor_gl tarragon_data)
