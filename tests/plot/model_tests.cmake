add_executable(plot_model_tests main_locale.cpp plot/PlotModelTest.cpp plot/SurfaceModelTest.cpp
  plot/PlotFilesTest.cpp)
target_link_libraries(plot_model_tests PRIVATE vuvovo_plot_model GTest::gtest)
target_include_directories(plot_model_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME plot_model_tests COMMAND plot_model_tests)
add_test(NAME plot_model_tests_de COMMAND plot_model_tests)
set_tests_properties(plot_model_tests_de PROPERTIES ENVIRONMENT "${DE_ENV}")
target_compile_definitions(plot_model_tests PRIVATE VUVOVO_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
