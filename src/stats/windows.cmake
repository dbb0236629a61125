vuvovo_library(vuvovo_stats_ui
  src/stats/FormStatistik.cpp src/stats/FormStatistik.h
  src/stats/StatsWindows.cpp src/stats/StatsWindows.h)
target_link_libraries(vuvovo_stats_ui PUBLIC vuvovo_ui vuvovo_stats_model)
list(APPEND VUVOVO_WINDOW_LIBS vuvovo_stats_ui)
list(APPEND VUVOVO_WINDOW_REGISTRARS registerStatsWindows)
