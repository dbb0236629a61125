add_executable(bench_stats stats/stats_bench.cpp)
target_link_libraries(bench_stats PRIVATE vuvovo_stats_ui benchmark::benchmark)
