vuvovo_library(vuvovo_electrical_model
  src/electrical/ElectricalFormulas.cpp src/electrical/ElectricalFormulas.h
  src/electrical/Heyland.cpp src/electrical/Heyland.h
  src/electrical/GeoCad.cpp src/electrical/GeoCad.h)
target_link_libraries(vuvovo_electrical_model PUBLIC vuvovo_core vuvovo_collection_model)
list(APPEND VUVOVO_AREA_MODELS vuvovo_electrical_model)
