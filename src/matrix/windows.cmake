vuvovo_library(vuvovo_matrix_ui
  src/matrix/FormMatrize.cpp src/matrix/FormMatrize.h
  src/matrix/MatrixDialogs.cpp src/matrix/MatrixDialogs.h
  src/matrix/FormDetNxN.cpp src/matrix/FormDetNxN.h
  src/matrix/MatrixWindows.cpp)
target_link_libraries(vuvovo_matrix_ui PUBLIC vuvovo_ui vuvovo_matrix_model)
list(APPEND VUVOVO_WINDOW_LIBS vuvovo_matrix_ui)
list(APPEND VUVOVO_WINDOW_REGISTRARS registerMatrixWindows)
