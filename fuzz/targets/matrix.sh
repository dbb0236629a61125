# The matrix calculator's ".max" files.
build fuzz_matrixfile fuzz/fuzz_matrixfile.cpp src/matrix/MatrixModel.cpp "${core[@]}" "${qt[@]}"
extra_targets+=(fuzz_matrixfile)
