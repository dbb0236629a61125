# The statistics window's data files.
build fuzz_statsfile fuzz/fuzz_statsfile.cpp src/stats/Statistics.cpp "${core[@]}" "${qt[@]}"
# Room for more rows than the file may hold.
extra_targets+=("fuzz_statsfile -max_len=4096")
