#pragma once
// Determinants of the top-left n x n block of a matrix, and Cramer's rule over them.
#include "matrix/MatrixModel.h"

namespace vuvovo {

namespace ModuleDetermi {

// det of the top-left n x n block of m, n = 1..10: the product rule for 2 x 2, Sarrus for
// 3 x 3, above that elimination of the last column down to 3 x 3. The pivot is the entry of
// largest magnitude in the last column (each row exchange negates): dividing by a rounding
// residue of a column that is really zero would make the result arbitrary. Throws
// CalcError(6) when a value leaves the double range, std::invalid_argument for n outside
// 1..10.
double Determinant(MatrixValues m, int n);

} // namespace ModuleDetermi

// A · x = b in the top-left n x n block by Cramer's rule.
struct CramerSolution {
    int n = 0;
    double d = 0;      // det A; 0 means there is no single solution (and nothing below is set)
    VectorValues di{}; // det A with column i replaced by b
    VectorValues x{};  // di / d
};
// n = 0 gives d = 0. Throws CalcError(6) when a value leaves the double range.
CramerSolution solveCramer(const MatrixValues& a, const VectorValues& b, int n);

} // namespace vuvovo
