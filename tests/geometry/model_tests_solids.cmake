add_executable(solids_model_tests main_locale.cpp geometry/PlaneFiguresTest.cpp
  geometry/SolidsTest.cpp geometry/KitePolygonTest.cpp)
target_link_libraries(solids_model_tests PRIVATE vuvovo_solids_model GTest::gtest)
target_include_directories(solids_model_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME solids_model_tests COMMAND solids_model_tests)
add_test(NAME solids_model_tests_de COMMAND solids_model_tests)
set_tests_properties(solids_model_tests_de PROPERTIES ENVIRONMENT "${DE_ENV}")
