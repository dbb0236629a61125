add_executable(bench_electrical electrical/electrical_bench.cpp)
# A main of its own: the windows need an application.
target_link_libraries(bench_electrical PRIVATE vuvovo_electrical_ui vuvovo_bench_support Qt6::Test)
