# The intercept theorem and the two triangle windows.
vuvovo_library(vuvovo_triangles_ui
  src/geometry/FormStrahlenSatz.cpp src/geometry/FormStrahlenSatz.h
  src/geometry/TriangleWindow.cpp src/geometry/TriangleWindow.h
  src/geometry/GeometryFigures.cpp src/geometry/GeometryFigures.h
  src/geometry/GeometryWindows.cpp)
target_link_libraries(vuvovo_triangles_ui PUBLIC vuvovo_ui vuvovo_triangles_model)
list(APPEND VUVOVO_WINDOW_LIBS vuvovo_triangles_ui)
list(APPEND VUVOVO_WINDOW_REGISTRARS registerGeometryWindows)
