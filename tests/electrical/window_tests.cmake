add_window_test(electrical_window_tests electrical/ElectricalWindowsTest.cpp)
add_window_test(geocad_window_tests electrical/GeoCadWindowTest.cpp)
# The kept picture of Geo CAD at twice the pixels, as on a high-density screen (a screen large
# enough for the window, so the pointer reaches every point of the drawing).
add_test(NAME geocad_window_tests_2x
  COMMAND geocad_window_tests --gtest_filter=GeoCadKeptPicture.*)
set_tests_properties(geocad_window_tests_2x PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/electrical/screen2x.json")
