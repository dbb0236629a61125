add_executable(learning_model_tests main_locale.cpp learning/LearningModelTest.cpp)
target_link_libraries(learning_model_tests PRIVATE vuvovo_learning_model GTest::gtest)
target_include_directories(learning_model_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(learning_model_tests PRIVATE
  VUVOVO_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
add_test(NAME learning_model_tests COMMAND learning_model_tests)
add_test(NAME learning_model_tests_de COMMAND learning_model_tests)
set_tests_properties(learning_model_tests_de PROPERTIES ENVIRONMENT "${DE_ENV}")
# The shipped element data against Debian's python3-periodictable: symbols and atomic masses.
find_program(VUVOVO_SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(VUVOVO_SYSTEM_PYTHON)
  add_test(NAME pse_cross_check COMMAND ${VUVOVO_SYSTEM_PYTHON}
    ${CMAKE_CURRENT_SOURCE_DIR}/learning/pse_cross_check.py ${CMAKE_SOURCE_DIR}/data/PSE.csv)
endif()
