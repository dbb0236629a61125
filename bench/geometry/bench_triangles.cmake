# The general triangle's Calculate with its drawing; a main of its own for the application.
add_executable(bench_triangles geometry/triangles_bench.cpp)
target_link_libraries(bench_triangles PRIVATE vuvovo_triangles_ui vuvovo_bench_support)
