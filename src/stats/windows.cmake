vuvovo_library(vuvovo_stats_ui
  src/stats/FormStatistik.cpp src/stats/FormStatistik.h
  src/stats/FormKombinatorik.cpp src/stats/FormKombinatorik.h
  src/stats/FormVerteilung.cpp src/stats/FormVerteilung.h
  src/stats/FormZufallszahlen.cpp src/stats/FormZufallszahlen.h
  src/stats/FormBruchRechnung.cpp src/stats/FormBruchRechnung.h
  src/stats/FormKgV_GgT.cpp src/stats/FormKgV_GgT.h
  src/stats/StatsWindows.cpp src/stats/StatsWindows.h)
target_link_libraries(vuvovo_stats_ui PUBLIC vuvovo_ui vuvovo_stats_model)
list(APPEND VUVOVO_WINDOW_LIBS vuvovo_stats_ui)
list(APPEND VUVOVO_WINDOW_REGISTRARS registerStatsWindows)
