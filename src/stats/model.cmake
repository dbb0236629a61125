# Statistics and number theory without widgets: regression and the data file, counting,
# the binomial table, random lists, fractions, GCD and LCM.
vuvovo_library(vuvovo_stats_model
  src/stats/Statistics.cpp src/stats/Statistics.h
  src/stats/Combinatorics.cpp src/stats/Combinatorics.h
  src/stats/Fractions.cpp src/stats/Fractions.h)
target_link_libraries(vuvovo_stats_model PUBLIC vuvovo_core vuvovo_collection_model)
list(APPEND VUVOVO_AREA_MODELS vuvovo_stats_model)
