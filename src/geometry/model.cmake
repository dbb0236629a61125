# The intercept theorem and the triangles: path tables, row tables and the triangles' figure.
vuvovo_library(vuvovo_triangles_model
  src/geometry/InterceptTheorem.cpp src/geometry/InterceptTheorem.h
  src/geometry/Triangles.cpp src/geometry/Triangles.h)
target_link_libraries(vuvovo_triangles_model PUBLIC vuvovo_core vuvovo_collection_model)
list(APPEND VUVOVO_AREA_MODELS vuvovo_triangles_model)
