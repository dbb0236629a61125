vuvovo_library(vuvovo_solids_ui
  src/geometry/SolidsPictures.cpp src/geometry/SolidsPictures.h
  src/geometry/PlaneFigureWindows.cpp src/geometry/PlaneFigureWindows.h
  src/geometry/SolidWindows.cpp src/geometry/SolidWindows.h
  src/geometry/FormDrachen.cpp src/geometry/FormDrachen.h
  src/geometry/FormVieleck.cpp src/geometry/FormVieleck.h
  src/geometry/SolidsRegistration.cpp src/geometry/SolidsRegistration.h)
target_link_libraries(vuvovo_solids_ui PUBLIC vuvovo_ui vuvovo_solids_model)
list(APPEND VUVOVO_WINDOW_LIBS vuvovo_solids_ui)
list(APPEND VUVOVO_WINDOW_REGISTRARS registerSolidWindows)
