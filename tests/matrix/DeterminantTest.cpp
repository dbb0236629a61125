/*
 * Tests ModuleDetermi::Determinant and solveCramer, which work on fixed-size MatrixValues and use
 * only the top-left n by n block. Results are checked against hand-worked small cases and against
 * exact determinants from fraction-free elimination in 128-bit integers, over thousands of random
 * integer matrices. Solving is checked with integer systems whose solution is known. Results
 * beyond the double range must throw CalcError with ErrOverflow, not return zero or infinity.
 */
#include "matrix/Determinant.h"
#include "core/CheckedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

using namespace vuvovo;

namespace {

using Rows = std::vector<std::vector<double>>;

// Value-initialisation zeroes the whole matrix, so every cell outside the given rows stays 0.
MatrixValues values(const Rows& rows) {
    MatrixValues m{};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            m[r][c] = rows[r][c];
    return m;
}

// The exact determinant of an integer matrix: fraction-free elimination (each division
// is exact) in 128-bit integers.
__int128 exactDeterminant(const MatrixValues& a, int n) {
    std::vector<std::vector<__int128>> m(n, std::vector<__int128>(n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m[r][c] = static_cast<__int128>(a[r][c]);
    // previous starts at 1, so the first step divides by 1.
    __int128 sign = 1, previous = 1;
    for (int k = 0; k < n - 1; ++k) {
        int p = k;
        // Looks down column k for a nonzero pivot; if every entry there is zero the matrix is
        // singular and the result is 0.
        while (p < n && m[p][k] == 0)
            ++p;
        if (p == n) return 0;
        if (p != k) {
            std::swap(m[p], m[k]);
            sign = -sign;
        }
        for (int i = k + 1; i < n; ++i)
            for (int j = k + 1; j < n; ++j)
                m[i][j] = (m[i][j] * m[k][k] - m[i][k] * m[k][j]) / previous;
        previous = m[k][k];
    }
    // After the last step the bottom-right entry is the determinant up to the sign of the row
    // swaps.
    return sign * m[n - 1][n - 1];
}

const Rows kNine = {{-4, -6, 5, 6, 1, 0, 3, -8, 2},     {9, 5, 6, 9, 5, -8, 5, 2, -2},
                    {7, -8, 4, 1, -4, 0, 1, -5, -3},    {4, -5, -2, -6, -7, -3, -2, 3, -1},
                    {-9, -9, -5, 4, 7, 5, -7, 9, -2},   {4, -5, 3, -4, 7, 7, -7, 9, -1},
                    {-9, -2, -8, -2, -1, -4, -9, 1, 3}, {-4, -4, 8, -6, -1, -7, 8, 2, -7},
                    {8, -3, -6, -7, 0, -7, -2, 8, -6}};

TEST(Determinant, SmallCasesAndExchanges) {
    struct Case {
        Rows rows;
        int n;
        double det;
    } cases[] = {
        {{{1, 2}, {3, 4}}, 2, -2},
        {{{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}, 3, 6},
        {{{0, 0, 0, 1}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}}, 4, 1},
        {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}}, 4, -1},
        {{{2, 1, 0, 0}, {1, 3, 1, 0}, {0, 1, 4, 1}, {0, 0, 1, 5}}, 4, 85},
        {{{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 1, 0, 1}, {5, 0, 0, 1}}, 4, 0},  // two rows alike
        {{{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 10, 0}, {1, 1, 1, 0}}, 4, 0}, // a zero column
        {{{7}}, 1, 7},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ModuleDetermi::Determinant(values(c.rows), c.n), c.det, 1e-12)
            << "n = " << c.n << ", expected " << c.det;
    // Only the top-left block counts.
    Rows noisy = {{1, 2, 9}, {3, 4, 9}, {9, 9, 9}};
    // A 2 by 2 determinant comes out exact here, so equality is checked rather than a tolerance.
    EXPECT_EQ(ModuleDetermi::Determinant(values(noisy), 2), -2);
}

TEST(Determinant, NineByNineThatATinyPivotSpoils) {
    const MatrixValues m = values(kNine);
    // The exact value fits a double without rounding, so it is compared for equality.
    const double exact = static_cast<double>(exactDeterminant(m, 9));
    EXPECT_EQ(exact, 1960437251.0);
    // The tolerance is relative: 1e-9 times the determinant.
    EXPECT_NEAR(ModuleDetermi::Determinant(m, 9), exact, 1e-9 * exact);
}

// Random integer matrices against the exact value, and systems with whole-number solutions.
TEST(Determinant, CrossCheckAgainstExactArithmetic) {
    // A fixed seed makes the 3000 random matrices the same on every run.
    std::mt19937 rng(20240613);
    std::uniform_int_distribution<int> entry(-9, 9);
    std::vector<std::pair<MatrixValues, int>> table;
    table.emplace_back(values(kNine), 9);
    for (int k = 0; k < 3000; ++k) {
        // k % 9 runs 0 to 8, so sizes cycle from 2 to 10.
        const int n = 2 + k % 9;
        MatrixValues m{};
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                m[r][c] = entry(rng);
        table.emplace_back(m, n);
    }
    double worst = 0;
    for (const auto& [m, n] : table) {
        const double exact = static_cast<double>(exactDeterminant(m, n));
        const double det = ModuleDetermi::Determinant(m, n);
        // For singular matrices a relative error is undefined, so the result must instead be below
        // 1e-6.
        if (exact == 0) {
            EXPECT_LT(std::fabs(det), 1e-6) << "n = " << n;
            continue;
        }
        worst = std::max(worst, std::fabs(det - exact) / std::fabs(exact));
    }
    EXPECT_LT(worst, 1e-9);

    // This draws from the same generator, continuing after the matrix entries.
    std::uniform_int_distribution<int> unknown(-20, 20);
    int solved = 0;
    for (const auto& [m, n] : table) {
        if (exactDeterminant(m, n) == 0) continue;
        VectorValues x{}, b{};
        for (int i = 0; i < n; ++i)
            x[i] = unknown(rng);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                b[r] += m[r][c] * x[c];
        const CramerSolution s = solveCramer(m, b, n);
        ASSERT_NE(s.d, 0);
        for (int i = 0; i < n; ++i)
            ASSERT_NEAR(s.x[i], x[i], 1e-9) << "n = " << n << ", x" << i + 1;
        ++solved;
    }
    // Singular matrices are skipped; more than 2500 of the 3001 must still be solved.
    EXPECT_GT(solved, 2500);
}

TEST(Cramer, TwoByTwoAndTheSmallSizes) {
    const MatrixValues a = values({{2, 1}, {1, 3}});
    const VectorValues b{5, 10};
    // D = 2 * 3 - 1 * 1 = 5; D1 = 5 * 3 - 1 * 10 = 5; D2 = 2 * 10 - 5 * 1 = 15; so x = 5 / 5 = 1
    // and 15 / 5 = 3.
    const CramerSolution s = solveCramer(a, b, 2);
    EXPECT_EQ(s.d, 5);
    EXPECT_EQ(s.di[0], 5);
    EXPECT_EQ(s.di[1], 15);
    EXPECT_EQ(s.x[0], 1);
    EXPECT_EQ(s.x[1], 3);

    // A singular system reports d = 0.
    EXPECT_EQ(solveCramer(values({{1, 2}, {2, 4}}), b, 2).d, 0); // singular
    const CramerSolution one = solveCramer(values({{4}}), VectorValues{10}, 1);
    EXPECT_EQ(one.d, 4);
    EXPECT_EQ(one.di[0], 10);
    EXPECT_EQ(one.x[0], 2.5);
    // A size of 0 also reports d = 0.
    EXPECT_EQ(solveCramer(MatrixValues{}, b, 0).d, 0);
}

TEST(Determinant, OverflowIsAnErrorNeverZeroOrInf) {
    // Each a 2 x 2, a Sarrus and an eliminated case beyond the double range.
    const Rows big2 = {{1e200, 0}, {0, 1e200}};
    const Rows big3 = {{1e110, 0, 0}, {0, 1e110, 0}, {0, 0, 1e110}};
    Rows big5(5, std::vector<double>(5, 0));
    for (int i = 0; i < 5; ++i)
        big5[i][i] = 1e70;
    // Each case overflows: 1e200 squared is 1e400, 1e110 cubed is 1e330, 1e70 to the fifth is
    // 1e350.
    for (const auto& [rows, n] : {std::pair{big2, 2}, std::pair{big3, 3}, std::pair{big5, 5}}) {
        try {
            ModuleDetermi::Determinant(values(rows), n);
            ADD_FAILURE() << "no error for n = " << n;
        } catch (const CalcError& e) {
            EXPECT_EQ(e.number(), ErrOverflow);
        }
    }
    // Large pivots with a small remaining block: in range, so a value.
    Rows mixed(5, std::vector<double>(5, 0));
    mixed[0][0] = mixed[1][1] = mixed[2][2] = 1e-100;
    mixed[3][3] = mixed[4][4] = 1e200;
    // The product is (1e-100)^3 * (1e200)^2 = 1e100, inside the range, so a value must come back;
    // the tolerance is 1e-12 relative.
    EXPECT_NEAR(ModuleDetermi::Determinant(values(mixed), 5), 1e100, 1e88);
    // x = D1 / D beyond the range.
    EXPECT_THROW(solveCramer(values({{1e-300}}), VectorValues{1e300}, 1), CalcError);
}

} // namespace
