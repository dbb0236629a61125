add_executable(triangles_model_tests main_locale.cpp geometry/InterceptTheoremTest.cpp
  geometry/TrianglesTest.cpp geometry/DegreeMathTest.cpp)
target_link_libraries(triangles_model_tests PRIVATE vuvovo_triangles_model GTest::gtest)
target_include_directories(triangles_model_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME triangles_model_tests COMMAND triangles_model_tests)
add_test(NAME triangles_model_tests_de COMMAND triangles_model_tests)
set_tests_properties(triangles_model_tests_de PROPERTIES ENVIRONMENT "${DE_ENV}")
