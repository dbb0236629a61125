add_executable(finance_model_tests main_locale.cpp finance/DecimalLoanTest.cpp
  finance/FinanceFormulasTest.cpp)
target_link_libraries(finance_model_tests PRIVATE vuvovo_finance_model GTest::gtest)
target_include_directories(finance_model_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME finance_model_tests COMMAND finance_model_tests)
add_test(NAME finance_model_tests_de COMMAND finance_model_tests)
set_tests_properties(finance_model_tests_de PROPERTIES ENVIRONMENT "${DE_ENV}")
