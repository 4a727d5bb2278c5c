# The cost of an autosave on the desktop: the record as JSON and the preference file on disk.
find_package(benchmark REQUIRED)
add_executable(bench_save bench/save_bench.cpp platform/desktop/prefs_file.cpp)
target_link_libraries(bench_save PRIVATE tarragon_core benchmark::benchmark)
target_compile_options(bench_save PRIVATE ${TARRAGON_WARNINGS})
set_target_properties(bench_save PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
