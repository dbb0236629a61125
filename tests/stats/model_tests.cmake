add_executable(stats_model_tests main_locale.cpp stats/StatisticsTest.cpp
  stats/CombinatoricsTest.cpp stats/FractionsTest.cpp)
target_link_libraries(stats_model_tests PRIVATE vuvovo_stats_model GTest::gtest)
target_include_directories(stats_model_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME stats_model_tests COMMAND stats_model_tests)
add_test(NAME stats_model_tests_de COMMAND stats_model_tests)
set_tests_properties(stats_model_tests_de PROPERTIES ENVIRONMENT "${DE_ENV}")
