vuvovo_library(vuvovo_learning_model
  src/learning/PseTable.cpp src/learning/PseTable.h
  src/learning/Trainer.cpp src/learning/Trainer.h
  src/learning/SlideRule.cpp src/learning/SlideRule.h)
target_link_libraries(vuvovo_learning_model PUBLIC vuvovo_core)
list(APPEND VUVOVO_AREA_MODELS vuvovo_learning_model)
