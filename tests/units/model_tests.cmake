add_executable(units_model_tests main_locale.cpp units/UnitTableTest.cpp units/ConvertTest.cpp)
target_link_libraries(units_model_tests PRIVATE vuvovo_calc_model vuvovo_units_model GTest::gtest)
target_include_directories(units_model_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(units_model_tests PRIVATE
  VUVOVO_UNITS_REFERENCE="${CMAKE_CURRENT_SOURCE_DIR}/units/units_reference.txt")
add_test(NAME units_model_tests COMMAND units_model_tests)
add_test(NAME units_model_tests_de COMMAND units_model_tests)
set_tests_properties(units_model_tests_de PROPERTIES ENVIRONMENT "${DE_ENV}")
