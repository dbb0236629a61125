vuvovo_library(vuvovo_plot_ui
  src/plot/FormGraphen.cpp src/plot/FormGraphen.h
  src/plot/Form3DGraph.cpp src/plot/Form3DGraph.h
  src/plot/PlotWindows.cpp src/plot/PlotWindows.h)
target_link_libraries(vuvovo_plot_ui PUBLIC vuvovo_ui vuvovo_plot_model)
list(APPEND VUVOVO_WINDOW_LIBS vuvovo_plot_ui)
list(APPEND VUVOVO_WINDOW_REGISTRARS registerPlotWindows)
