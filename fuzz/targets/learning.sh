# The periodic table's element file.
build fuzz_psetable fuzz/fuzz_psetable.cpp src/learning/PseTable.cpp
extra_targets+=(fuzz_psetable)
