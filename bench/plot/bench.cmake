add_executable(bench_plot plot/plot_bench.cpp)
target_link_libraries(bench_plot PRIVATE vuvovo_plot_model benchmark::benchmark benchmark::benchmark_main)
add_executable(bench_plot_window plot/plot_window_bench.cpp)
target_link_libraries(bench_plot_window PRIVATE vuvovo_plot_ui Qt6::Test)
