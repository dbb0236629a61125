add_window_test(stats_window_tests stats/StatisticsWindowTest.cpp stats/NumberWindowsTest.cpp)
# The windows against python3's standard library, through the driver.
add_test(NAME stats_crosscheck
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/stats/crosscheck.py $<TARGET_FILE:vuvovo-driver>)
