vuvovo_library(vuvovo_units_model
  src/units/UnitTable.cpp src/units/UnitTable.h)
target_link_libraries(vuvovo_units_model PUBLIC vuvovo_core)
list(APPEND VUVOVO_AREA_MODELS vuvovo_units_model)
# Convert is the calculator's own operation on level 1, over the converter's unit table.
target_sources(vuvovo_calc_model PRIVATE src/calc/CalculatorUnits.cpp)
target_link_libraries(vuvovo_calc_model PUBLIC vuvovo_units_model)
