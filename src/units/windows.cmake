vuvovo_library(vuvovo_units_ui
  src/units/FormUnits.cpp src/units/FormUnits.h)
target_link_libraries(vuvovo_units_ui PUBLIC vuvovo_ui vuvovo_units_model)
list(APPEND VUVOVO_WINDOW_LIBS vuvovo_units_ui)
list(APPEND VUVOVO_WINDOW_REGISTRARS registerUnitsWindows)
