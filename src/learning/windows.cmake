vuvovo_library(vuvovo_learning_ui
  src/learning/FormPSE.cpp src/learning/FormPSE.h
  src/learning/Form1x1Trainer.cpp src/learning/Form1x1Trainer.h
  src/learning/FormRechenSchieber.cpp src/learning/FormRechenSchieber.h)
target_link_libraries(vuvovo_learning_ui PUBLIC vuvovo_ui vuvovo_learning_model)
list(APPEND VUVOVO_WINDOW_LIBS vuvovo_learning_ui)
list(APPEND VUVOVO_WINDOW_REGISTRARS registerLearningWindows)
