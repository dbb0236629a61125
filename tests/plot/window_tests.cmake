add_window_test(plot_window_tests plot/FormGraphenTest.cpp plot/Form3DGraphTest.cpp)
