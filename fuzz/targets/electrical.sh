# Geo CAD's ".gca" drawings.
build fuzz_gcafile fuzz/fuzz_gcafile.cpp src/electrical/GeoCad.cpp "${core[@]}" "${qt[@]}"
extra_targets+=(fuzz_gcafile)
