# The matrix calculator's ".max" files.
build fuzz_matrixfile fuzz/fuzz_matrixfile.cpp src/matrix/MatrixModel.cpp "${core[@]}" "${qt[@]}"
# A file holds 100 lines, more than the default input length.
extra_targets+=("fuzz_matrixfile -max_len=4096")
