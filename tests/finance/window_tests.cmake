add_window_test(finance_window_tests finance/FinanceWindowsTest.cpp)
# Every cell of a table of loans against Python's decimal arithmetic, through the driver.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME finance_loan_crosscheck
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/finance/loan_crosscheck.py
            $<TARGET_FILE:vuvovo-driver>)
  set_tests_properties(finance_loan_crosscheck PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
