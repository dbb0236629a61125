add_executable(bench_units units/units_bench.cpp)
# A main of its own: the window needs an application.
target_link_libraries(bench_units PRIVATE vuvovo_units_ui vuvovo_bench_support)
