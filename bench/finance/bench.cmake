add_executable(bench_finance finance/loan_bench.cpp)
# A main of its own: the grid needs an application around the runs.
target_link_libraries(bench_finance PRIVATE vuvovo_finance_ui vuvovo_bench_support)
