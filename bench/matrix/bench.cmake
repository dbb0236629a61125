add_executable(bench_matrix matrix/matrix_bench.cpp)
# The window goes before the application (runWindowBenchmarks around it).
target_link_libraries(bench_matrix PRIVATE vuvovo_matrix_ui vuvovo_bench_support)
