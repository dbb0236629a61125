add_executable(bench_learning learning/learning_bench.cpp)
# A main of its own: the windows need an application.
target_link_libraries(bench_learning PRIVATE vuvovo_learning_ui vuvovo_bench_support)
