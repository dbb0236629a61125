# The statistics window's data files.
build fuzz_statsfile fuzz/fuzz_statsfile.cpp src/stats/Statistics.cpp "${core[@]}" "${qt[@]}"
extra_targets+=(fuzz_statsfile)
