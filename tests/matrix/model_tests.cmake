add_executable(matrix_model_tests main_locale.cpp matrix/MatrixModelTest.cpp
  matrix/DeterminantTest.cpp)
target_link_libraries(matrix_model_tests PRIVATE vuvovo_matrix_model GTest::gtest)
target_include_directories(matrix_model_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME matrix_model_tests COMMAND matrix_model_tests)
add_test(NAME matrix_model_tests_de COMMAND matrix_model_tests)
set_tests_properties(matrix_model_tests_de PROPERTIES ENVIRONMENT "${DE_ENV}")
