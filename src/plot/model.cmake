vuvovo_library(vuvovo_plot_model
  src/plot/PlotModel.cpp src/plot/PlotModel.h
  src/plot/PlotFiles.cpp src/plot/PlotFiles.h
  src/plot/SurfaceModel.cpp src/plot/SurfaceModel.h)
target_link_libraries(vuvovo_plot_model PUBLIC vuvovo_core vuvovo_formula_model)
list(APPEND VUVOVO_AREA_MODELS vuvovo_plot_model)
