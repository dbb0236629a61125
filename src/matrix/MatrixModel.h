#pragma once
// The matrix calculator's arithmetic on the texts of its 10 x 10 grid: cells are read as the
// tool windows read fields (commas as points, the leading number, 0 for an empty cell) and
// written in the general format with a point. Every operation computes its whole result
// before it hands back new texts, so a failure (CalcError 6 for a value beyond the double
// range) leaves the caller's matrix as it was.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vuvovo {

inline constexpr int kMatrixSize = 10;

// [row][column], both from 0.
using MatrixTexts = std::array<std::array<std::string, kMatrixSize>, kMatrixSize>;
using MatrixValues = std::array<std::array<double, kMatrixSize>, kMatrixSize>;
using VectorTexts = std::array<std::string, kMatrixSize>;
using VectorValues = std::array<double, kMatrixSize>;

// A cell as a number; throws CalcError(6) beyond the double range.
double readCell(std::string_view text);
// A number as a cell shows it ("1.5", "0", "-2E-05"); throws CalcError(6) if not finite.
std::string cellText(double value);

MatrixValues readMatrix(const MatrixTexts& texts);
VectorValues readVector(const VectorTexts& texts);
// All 100 cells as texts.
MatrixTexts matrixTexts(const MatrixValues& values);

// The number (from 1) of the last column / row that holds a value other than 0; 0 when
// there is none.
int lastNonZeroColumn(const MatrixValues& m);
int lastNonZeroRow(const MatrixValues& m);

// Commas become points in every cell (the clean-up after each operation).
void replaceCommas(MatrixTexts& texts);
void replaceCommas(VectorTexts& texts);

// A + B or A - B over all 100 cells.
MatrixTexts addMatrices(const MatrixTexts& a, const MatrixTexts& b, bool subtract);
// A · B: n is the last non-zero column of A, m its last non-zero row, p the last non-zero
// column of B; the m x p product is written, every other cell is empty.
MatrixTexts multiplyMatrices(const MatrixTexts& a, const MatrixTexts& b);
// Every cell rewritten, so empty cells become "0".
MatrixTexts transposeMatrix(const MatrixTexts& a);

enum class MatrixLine { Row, Column };
// Lines are numbered from 1. The swap exchanges the texts as they stand.
MatrixTexts swapLines(const MatrixTexts& a, MatrixLine line, int i, int j);
// Line k times the factor.
MatrixTexts multiplyLine(const MatrixTexts& a, MatrixLine line, int k, double factor);
// Line `target` plus the factor times line `source`.
MatrixTexts addMultipleOfLine(const MatrixTexts& a, MatrixLine line, int source, int target,
                              double factor);
// Every cell times the factor; empty cells become "0".
MatrixTexts scaleMatrix(const MatrixTexts& a, double factor);

// The ".max" matrix file: 100 lines, row 1 columns 1 to 10, then row 2 and so on, each a
// number with a point; empty cells are 0. Throws CalcError(6) for a cell beyond the range.
std::string writeMatrixFile(const MatrixTexts& a);
// Exactly the first 100 lines count, each wholly a finite number with a point (blanks
// around it and a line end of CR LF are allowed); further lines are ignored. Nothing for
// a file that is short or holds anything else.
std::optional<MatrixValues> readMatrixFile(std::string_view bytes);

} // namespace vuvovo
