# The polygon's count set to 1000 with its redraw; a main of its own for the application.
add_executable(bench_solids geometry/solids_bench.cpp)
target_link_libraries(bench_solids PRIVATE vuvovo_solids_ui vuvovo_bench_support)
