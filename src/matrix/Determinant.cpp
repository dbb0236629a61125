/*
 * Computes determinants by reducing the matrix, one last column at a time, down to a 3 x 3 block.
 * It uses checked arithmetic that throws when a value leaves the double range, and solves linear
 * systems by Cramer's rule on top of that. The matrix is taken by value, so the elimination never
 * touches the caller's copy.
 */
#include "matrix/Determinant.h"

#include "core/CheckedMath.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace vuvovo {

namespace ModuleDetermi {

double Determinant(MatrixValues m, int n) {
    if (n < 1 || n > kMatrixSize) throw std::invalid_argument("determinant size out of range");
    double sign = 1;
    // The product of the pivots taken off so far, as mantissa and power of two: large pivots
    // may meet a small remaining block, and only the final product must be in range.
    double factor = 1;
    int exponent = 0;
    for (; n > 3; --n) {
        const int last = n - 1;
        int pivot = last;
        for (int r = last - 1; r >= 0; --r)
            if (std::fabs(m[r][last]) > std::fabs(m[pivot][last])) pivot = r;
        // The largest entry being zero means the whole last column is zero, and so is the
        // determinant.
        if (m[pivot][last] == 0.0) return 0.0;
        if (pivot != last) {
            std::swap(m[pivot], m[last]);
            sign = -sign;
        }
        const double p = m[last][last];
        for (int r = 0; r < last; ++r) {
            const double q = checkedDiv(m[r][last], p);
            if (q == 0.0) continue;
            for (int c = 0; c < last; ++c)
                m[r][c] = checked(m[r][c] - checked(q * m[last][c]));
            // The pivot now stands alone in its column, so the determinant is p times that of the
            // top-left (n - 1) block. Its cofactor sign is +1 because the pivot lies on the
            // diagonal.
            m[r][last] = 0.0;
        }
        // Example: pivots 1e200 and 1e200 with a remaining block of 1e-300 give 1e100, although
        // the direct product of the pivots would overflow.
        int e = 0;
        factor *= std::frexp(p, &e); // both mantissas in [0.5, 1): no overflow
        exponent += e;
        factor = std::frexp(factor, &e);
        exponent += e;
    }
    double det = 0;
    if (n == 1) {
        det = m[0][0];
    } else if (n == 2) {
        det = checked(checked(m[0][0] * m[1][1]) - checked(m[1][0] * m[0][1]));
    } else {
        auto term = [](double a, double b, double c) { return checked(checked(a * b) * c); };
        det = term(m[0][0], m[1][1], m[2][2]) + term(m[0][1], m[1][2], m[2][0]);
        det = checked(det + term(m[0][2], m[1][0], m[2][1]));
        det = checked(det - term(m[0][2], m[1][1], m[2][0]));
        det = checked(det - term(m[0][0], m[1][2], m[2][1]));
        det = checked(det - term(m[0][1], m[1][0], m[2][2]));
    }
    if (det == 0.0) return 0.0;
    int e = 0;
    const double mantissa = factor * std::frexp(det, &e);
    // ldexp folds the collected power of two back in, so only a final result outside the double
    // range throws.
    return checked(sign * std::ldexp(mantissa, exponent + e));
}

} // namespace ModuleDetermi

CramerSolution solveCramer(const MatrixValues& a, const VectorValues& b, int n) {
    CramerSolution s;
    s.n = n;
    if (n < 1) return s;
    s.d = ModuleDetermi::Determinant(a, n);
    // A zero determinant leaves every di and x at zero.
    if (s.d == 0.0) return s;
    for (int i = 0; i < n; ++i) {
        // A fresh copy of A per unknown, with column i replaced by b.
        MatrixValues m = a;
        for (int r = 0; r < n; ++r)
            m[r][i] = b[r];
        s.di[i] = ModuleDetermi::Determinant(m, n);
        s.x[i] = checkedDiv(s.di[i], s.d);
    }
    return s;
}

} // namespace vuvovo
