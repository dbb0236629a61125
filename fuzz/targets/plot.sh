# The plotters' files: the 2D settings and the 3D formula list.
plot_sources=(src/plot/PlotFiles.cpp src/plot/PlotModel.cpp "${formula[@]}" "${core[@]}"
              -lmuparser "${qt[@]}")
build fuzz_graphsettings fuzz/fuzz_graphsettings.cpp "${plot_sources[@]}"
build fuzz_formulalist fuzz/fuzz_formulalist.cpp "${plot_sources[@]}"
extra_targets+=(fuzz_graphsettings fuzz_formulalist)
