# Plane figures, solids, the kite and the regular polygon: solver declarations and the
# polygon's drawing, without widgets.
vuvovo_library(vuvovo_solids_model
  src/geometry/PlaneFigures.cpp src/geometry/PlaneFigures.h
  src/geometry/Solids.cpp src/geometry/Solids.h
  src/geometry/KitePolygon.cpp src/geometry/KitePolygon.h)
target_link_libraries(vuvovo_solids_model PUBLIC vuvovo_core vuvovo_collection_model
  vuvovo_formula_model)
list(APPEND VUVOVO_AREA_MODELS vuvovo_solids_model)
