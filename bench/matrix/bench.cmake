add_executable(bench_matrix matrix/matrix_bench.cpp)
# A main of its own: the windows and the application are torn down in order.
target_link_libraries(bench_matrix PRIVATE vuvovo_matrix_ui benchmark::benchmark)
