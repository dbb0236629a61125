vuvovo_library(vuvovo_matrix_model
  src/matrix/MatrixModel.cpp src/matrix/MatrixModel.h
  src/matrix/Determinant.cpp src/matrix/Determinant.h)
target_link_libraries(vuvovo_matrix_model PUBLIC vuvovo_core)
list(APPEND VUVOVO_AREA_MODELS vuvovo_matrix_model)
