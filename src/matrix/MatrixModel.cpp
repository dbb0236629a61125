/*
 * Reads the calculator's 10 x 10 grid texts into doubles with the tool windows' field reader,
 * computes on those values and writes results back in the general format with a point. Each
 * operation builds a fresh result, either a copy of the texts or a new value array, and returns
 * it, so the caller's grid is replaced only once every cell is done. Line operations reach cells
 * through one helper that maps numbers from 1 to indices, and the file reader and writer share one
 * row-major order of 100 lines.
 */
#include "matrix/MatrixModel.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vuvovo {

double readCell(std::string_view text) {
    return readFieldText(text);
}

std::string cellText(double value) {
    return formatGeneral(value, '.');
}

MatrixValues readMatrix(const MatrixTexts& texts) {
    MatrixValues m{};
    for (int r = 0; r < kMatrixSize; ++r)
        for (int c = 0; c < kMatrixSize; ++c)
            m[r][c] = readCell(texts[r][c]);
    return m;
}

VectorValues readVector(const VectorTexts& texts) {
    VectorValues v{};
    for (int r = 0; r < kMatrixSize; ++r)
        v[r] = readCell(texts[r]);
    return v;
}

MatrixTexts matrixTexts(const MatrixValues& values) {
    MatrixTexts t;
    for (int r = 0; r < kMatrixSize; ++r)
        for (int c = 0; c < kMatrixSize; ++c)
            t[r][c] = cellText(values[r][c]);
    return t;
}

// Keeps the largest column seen across all rows: a value at row 1, column 6 and another at row 3,
// column 1 give 6.
int lastNonZeroColumn(const MatrixValues& m) {
    int last = 0;
    for (int r = 0; r < kMatrixSize; ++r)
        for (int c = 0; c < kMatrixSize; ++c)
            if (m[r][c] != 0.0 && c + 1 > last) last = c + 1;
    return last;
}

// Rows are scanned upward, so the last assignment is the highest row holding a value: values in
// rows 1 and 3 give 3.
int lastNonZeroRow(const MatrixValues& m) {
    int last = 0;
    for (int r = 0; r < kMatrixSize; ++r)
        for (int c = 0; c < kMatrixSize; ++c)
            if (m[r][c] != 0.0) last = r + 1;
    return last;
}

namespace {
void commasToPoints(std::string& s) {
    for (char& ch : s)
        if (ch == ',') ch = '.';
}

// Called before any copy is made, so a bad line number throws and leaves the caller's texts alone.
void checkLine(int k) {
    if (k < 1 || k > kMatrixSize) throw std::invalid_argument("matrix line out of range");
}

// The cell of line `k`, position `i` (both from 1).
template <class M> auto& lineCell(M& m, MatrixLine line, int k, int i) {
    // One template serves texts and values alike; for a column, k picks the array column and i
    // walks down the rows.
    return line == MatrixLine::Row ? m[k - 1][i - 1] : m[i - 1][k - 1];
}
} // namespace

void replaceCommas(MatrixTexts& texts) {
    for (auto& row : texts)
        for (std::string& cell : row)
            commasToPoints(cell);
}

void replaceCommas(VectorTexts& texts) {
    for (std::string& cell : texts)
        commasToPoints(cell);
}

MatrixTexts addMatrices(const MatrixTexts& a, const MatrixTexts& b, bool subtract) {
    const MatrixValues x = readMatrix(a);
    const MatrixValues y = readMatrix(b);
    MatrixValues sum{};
    for (int r = 0; r < kMatrixSize; ++r)
        for (int c = 0; c < kMatrixSize; ++c)
            sum[r][c] = checked(subtract ? x[r][c] - y[r][c] : x[r][c] + y[r][c]);
    return matrixTexts(sum);
}

MatrixTexts multiplyMatrices(const MatrixTexts& a, const MatrixTexts& b) {
    const MatrixValues x = readMatrix(a);
    const MatrixValues y = readMatrix(b);
    // With A's values in rows 1-2 and columns 1-3, n is 3 and m is 2; B is cut to its first 3
    // rows, and if those reach column 4 then p is 4, giving a 2 x 4 result.
    const int n = lastNonZeroColumn(x);
    const int m = lastNonZeroRow(x);
    // B has only n rows in use; what lies below them is not part of the product.
    MatrixValues yn{};
    for (int r = 0; r < n; ++r)
        yn[r] = y[r];
    const int p = lastNonZeroColumn(yn);
    // Cells outside the m x p block keep their default empty strings.
    MatrixTexts out;
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < p; ++c) {
            double sum = 0;
            for (int i = 0; i < n; ++i)
                sum = checked(sum + checked(x[r][i] * yn[i][c]));
            out[r][c] = cellText(sum);
        }
    return out;
}

MatrixTexts transposeMatrix(const MatrixTexts& a) {
    const MatrixValues x = readMatrix(a);
    MatrixValues t{};
    for (int r = 0; r < kMatrixSize; ++r)
        for (int c = 0; c < kMatrixSize; ++c)
            t[r][c] = x[c][r];
    return matrixTexts(t);
}

MatrixTexts swapLines(const MatrixTexts& a, MatrixLine line, int i, int j) {
    checkLine(i);
    checkLine(j);
    MatrixTexts out = a;
    // The strings are exchanged unread, so nothing is parsed or reformatted and commas stay as
    // typed; i equal to j leaves the texts unchanged.
    for (int k = 1; k <= kMatrixSize; ++k)
        std::swap(lineCell(out, line, i, k), lineCell(out, line, j, k));
    return out;
}

MatrixTexts multiplyLine(const MatrixTexts& a, MatrixLine line, int k, double factor) {
    checkLine(k);
    MatrixTexts out = a;
    for (int i = 1; i <= kMatrixSize; ++i) {
        std::string& cell = lineCell(out, line, k, i);
        cell = cellText(checked(readCell(cell) * factor));
    }
    // Only line k is recomputed, but commas become points in every cell of the copy.
    replaceCommas(out);
    return out;
}

MatrixTexts addMultipleOfLine(const MatrixTexts& a, MatrixLine line, int source, int target,
                              double factor) {
    checkLine(source);
    checkLine(target);
    MatrixTexts out = a;
    for (int i = 1; i <= kMatrixSize; ++i) {
        // The source is read from the untouched input a, while the target is written in the copy.
        const double add = checked(readCell(lineCell(a, line, source, i)) * factor);
        std::string& cell = lineCell(out, line, target, i);
        cell = cellText(checked(readCell(cell) + add));
    }
    replaceCommas(out);
    return out;
}

MatrixTexts scaleMatrix(const MatrixTexts& a, double factor) {
    MatrixValues x = readMatrix(a);
    for (auto& row : x)
        for (double& v : row)
            v = checked(v * factor);
    return matrixTexts(x);
}

std::string writeMatrixFile(const MatrixTexts& a) {
    // Every cell is read before any text is built, so a cell beyond the range throws without a
    // partial file.
    const MatrixValues x = readMatrix(a);
    std::string out;
    for (const auto& row : x)
        for (double v : row) {
            out += cellText(v);
            out += '\n';
        }
    return out;
}

std::optional<MatrixValues> readMatrixFile(std::string_view bytes) {
    MatrixValues m{};
    std::size_t pos = 0;
    for (int k = 0; k < kMatrixSize * kMatrixSize; ++k) {
        // A file with fewer than 100 lines ends here with nothing.
        if (pos >= bytes.size()) return std::nullopt;
        std::size_t end = bytes.find('\n', pos);
        // A last line without a line feed runs to the end of the bytes.
        const bool last = end == std::string_view::npos;
        std::string_view line = bytes.substr(pos, last ? std::string_view::npos : end - pos);
        pos = last ? bytes.size() : end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // from_chars takes no leading plus; a plus sign before a number is still a number.
        if (line.size() > 1 && line.front() == '+' && line[1] != '-') line.remove_prefix(1);
        double v = 0;
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
        // A blank line, or anything left after the number such as "1.5x", rejects the whole file.
        if (line.empty() || ptr != line.data() + line.size()) return std::nullopt;
        if (ec == std::errc::result_out_of_range) {
            // The largest values are written with 15 digits, past the range: read them as
            // a cell reads them, so that a saved matrix opens again.
            try {
                v = readCell(line);
            } catch (const CalcError&) {
                return std::nullopt;
            }
        } else if (ec != std::errc() || !std::isfinite(v)) {
            return std::nullopt;
        }
        // k runs row-major: k = 13 lands in row 1, column 3 (both from 0), the order the writer
        // uses.
        m[k / kMatrixSize][k % kMatrixSize] = v;
    }
    return m;
}

} // namespace vuvovo
