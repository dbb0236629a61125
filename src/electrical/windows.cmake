vuvovo_library(vuvovo_electrical_ui
  src/electrical/ElectricalWindows.cpp src/electrical/ElectricalWindows.h
  src/electrical/FormHeyland.cpp src/electrical/FormHeyland.h
  src/electrical/FormKompensation.cpp src/electrical/FormKompensation.h
  src/electrical/FormWheatBrucke.cpp src/electrical/FormWheatBrucke.h
  src/electrical/FormFormelIn.cpp src/electrical/FormFormelIn.h
  src/electrical/FormGeoCAD.cpp src/electrical/FormGeoCAD.h)
target_link_libraries(vuvovo_electrical_ui PUBLIC vuvovo_ui vuvovo_electrical_model)
list(APPEND VUVOVO_WINDOW_LIBS vuvovo_electrical_ui)
list(APPEND VUVOVO_WINDOW_REGISTRARS registerElectricalWindows)
