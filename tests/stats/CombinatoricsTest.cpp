/*
 * Checks the counting, binomial-table and random-list functions as plain calls, with no windows
 * involved. Case tables pair inputs with expected results, and the helper count turns a thrown
 * CalcError into kFault so one table holds both valid and refused inputs. The declaration test
 * drives solve through a shared CombiState, setting its kind, repetition flag and groups before
 * each call. Random-list tests inject a fixed cycle of draws so the results are exact, except one
 * that seeds the shared RandomSource.
 */
#include "stats/Combinatorics.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/RandomSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

using namespace vuvovo;

namespace {
using C = CombiCase;
// No expected count in these tables is negative, so -1 can only mean that arrangements refused the
// input.
constexpr double kFault = -1;

// groups defaults to empty; for permutation with repetition an empty list still gives the plain
// factorial, as the 40320 case shows.
double count(C kind, bool rep, double n, double k, std::vector<double> groups = {}) {
    try {
        return arrangements(kind, rep, n, k, groups);
    } catch (const CalcError&) {
        return kFault;
    }
}
} // namespace

// Worked values: 8! / (3! 1! 1! 1! 2!) = 40320 / 12 = 3360; combination with repetition of 15
// taking 3 is C(17, 3) = 680; variation with repetition is 10^5; without repetition it is 8 x 7 x
// 6 = 336.
TEST(Combinatorics, TheSixCases) {
    const struct {
        C kind;
        bool rep;
        double n, k;
        std::vector<double> groups;
        double a;
    } cases[] = {
        {C::Permutation, true, 8, 0, {3, 1, 1, 1, 2}, 3360},
        {C::Permutation, true, 8, 0, {}, 40320},
        {C::Permutation, false, 8, 0, {}, 40320},
        {C::Combination, true, 15, 3, {}, 680},
        {C::Combination, false, 49, 6, {}, 13983816},
        {C::Variation, true, 10, 5, {}, 100000},
        {C::Variation, false, 8, 3, {}, 336},
        {C::Variation, true, 2.5, 2, {}, 6.25}, // the power takes the values as they are
        // more drawn than there are: none
        {C::Combination, false, 3, 5, {}, 0},
        {C::Variation, false, 3, 5, {}, 0},
        {C::Combination, false, 170, 85, {}, 9.14484184513157e49},
        // faults
        {C::Permutation, true, 5, 0, {3, 3}, kFault}, // groups add up to more than N
        {C::Permutation, true, 5, 0, {-1, 2}, kFault},
        {C::Permutation, false, -3, 0, {}, kFault},
        {C::Combination, false, 5, -2, {}, kFault},
        {C::Variation, true, -2, 3, {}, kFault},
        {C::Permutation, false, 171, 0, {}, kFault},  // beyond the double range
        {C::Permutation, false, 1e15, 0, {}, kFault}, // at once, not after 1e15 products
        {C::Variation, true, 10, 400, {}, kFault},
    };
    for (const auto& c : cases) {
        const double a = count(c.kind, c.rep, c.n, c.k, c.groups);
        // Below 1e15 the counts are whole numbers a double holds exactly, so equality is required;
        // larger counts such as C(170, 85) are only checked to a relative 1e-13.
        if (c.a == kFault || c.a < 1e15)
            EXPECT_EQ(a, c.a) << int(c.kind) << c.rep << " " << c.n << " " << c.k;
        else
            EXPECT_NEAR(a, c.a, c.a * 1e-13) << int(c.kind) << c.rep << " " << c.n << " " << c.k;
    }
}

// Counts that fit a double although a factorial on the way does not, shown as the window
// shows them (15 significant digits); only a count beyond the double range is a fault.
TEST(Combinatorics, CountsBeyondTheFactorialsRange) {
    // Expected results are texts in the window's 15-digit general format; nullptr marks a case
    // that must be refused.
    const struct {
        C kind;
        bool rep;
        double n, k;
        std::vector<double> groups;
        const char* a;
    } cases[] = {
        {C::Combination, false, 1000, 500, {}, "2.70288240945437E+299"},
        {C::Combination, false, 100000, 2, {}, "4999950000"},
        {C::Combination, false, 1029, 514, {}, "1.4298206864989E+308"},
        {C::Combination, false, 1030, 515, {}, nullptr}, // the count itself is too large
        {C::Combination, true, 600, 400, {}, "2.97916343175254E+290"},
        {C::Variation, false, 1000, 100, {}, "5.95892663224048E+297"},
        {C::Permutation, true, 300, 0, {150, 100}, "5.73992183262977E+193"},
        {C::Permutation, true, 1e6, 0, {1e6 - 1}, "1000000"},
        {C::Permutation, false, 200, 0, {}, nullptr},
        {C::Variation, false, 1e15, 1e15, {}, nullptr}, // at once, not after 1e15 products
    };
    for (const auto& c : cases) {
        const double a = count(c.kind, c.rep, c.n, c.k, c.groups);
        // C(1029, 514) is about 1.43e308 and still fits below the double maximum of about 1.8e308,
        // while C(1030, 515) does not; 1e6! / (999999! 1!) leaves 1000000.
        if (!c.a)
            EXPECT_EQ(a, kFault) << int(c.kind) << c.rep << " " << c.n << " " << c.k;
        else
            EXPECT_EQ(formatGeneral(a), c.a) << int(c.kind) << c.rep << " " << c.n << " " << c.k;
    }
}

// Halves round to the even neighbour before the factorial: 2.5 becomes 2 (2! = 2) and 3.5 becomes
// 4 (4! = 24); -0.6 rounds to a negative value and throws.
TEST(Combinatorics, FactorialRoundsHalvesToEven) {
    EXPECT_EQ(factorial(2.5), 2);
    EXPECT_EQ(factorial(3.5), 24);
    EXPECT_EQ(factorial(0), 1);
    EXPECT_EQ(factorial(13), 6227020800.0); // beyond 32 bits, still exact
    EXPECT_THROW(factorial(-0.6), CalcError);
}

// The declaration keeps the shared state, so each solve uses the kind and repetition flag written
// just before it; the third text is the result slot, which is overwritten even when it holds "99".
TEST(Combinatorics, DeclarationCountsByCase) {
    auto state = std::make_shared<CombiState>();
    const SolverDeclaration d = combinatoricsDeclaration(state);
    const struct {
        C kind;
        bool rep;
        std::vector<std::string> texts;
        SolverVerdict verdict;
        std::string a;
    } cases[] = {
        {C::Permutation, false, {"5", "", ""}, SolverVerdict::Solved, "120"},
        {C::Permutation, false, {"5", "2", ""}, SolverVerdict::TooMany, ""},
        {C::Combination, false, {"49", "", ""}, SolverVerdict::TooFew, ""},
        {C::Combination, false, {"49", "6", "99"}, SolverVerdict::Solved, "13983816"},
        {C::Variation, true, {"10", "5", ""}, SolverVerdict::Solved, "100000"},
        {C::Variation, true, {"-10", "5", ""}, SolverVerdict::InputFault, ""},
        {C::Permutation, false, {"1e300", "", ""}, SolverVerdict::InputFault, ""},
    };
    for (const auto& c : cases) {
        state->kind = c.kind;
        state->withRepetition = c.rep;
        // '.' is the decimal separator used to read the texts; a k for a permutation gives
        // TooMany, a missing k for a combination gives TooFew, and 1e300! is an InputFault.
        const SolverOutcome out = solve(d, c.texts, '.');
        EXPECT_EQ(out.verdict, c.verdict) << c.texts[0] << " " << c.texts[1];
        if (c.verdict == SolverVerdict::Solved) {
            EXPECT_EQ(out.texts[2], c.a);
        }
    }
    // Groups are read from the state at solve time, so setting them here changes the next result
    // to 3360.
    state->kind = C::Permutation;
    state->withRepetition = true;
    state->groups = {3, 1, 1, 1, 2};
    EXPECT_EQ(solve(d, {"8", "", ""}, '.').texts[2], "3360");
}

// binomialRows(p, n) returns n + 1 rows, k = 0 to n; binomialLine prints k, P(k) as a percent and
// the cumulative F(k), with the given separator.
TEST(Combinatorics, BinomialRowsInSinglePrecision) {
    const auto two = binomialRows(0.5, 1);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(binomialLine(two[0], '.'), " 0     50.00%     0.50");
    EXPECT_EQ(binomialLine(two[1], ','), " 1     50,00%     1,00");

    const auto ten = binomialRows(0.4, 10);
    ASSERT_EQ(ten.size(), 11u);
    // P(4) = C(10, 4) 0.4^4 0.6^6 = 210 x 0.0256 x 0.046656, about 0.2508.
    EXPECT_EQ(binomialLine(ten[4], '.'), " 4     25.08%     0.63");
    EXPECT_FLOAT_EQ(ten[10].cumulative, 1.0f);
    // Two-digit k and a certain hit keep every column where the header puts it.
    EXPECT_EQ(binomialLine(ten[10], '.'), "10     00.01%     1.00");
    EXPECT_EQ(binomialLine(binomialRows(1.0, 12)[12], '.'), "12    100.00%     1.00");
    // P(0) = 0.6^10 = 0.0060466176.
    EXPECT_FLOAT_EQ(ten[0].p, 0.0060466176f);

    // n = 45 at p = 1: every probability but the last is 0.
    const auto sure = binomialRows(1.0, 45);
    // With p = 1 the factor (1 - p)^(n - k) is 0 for every k below n.
    EXPECT_EQ(sure[44].p, 0.0f);
    EXPECT_EQ(sure[45].p, 1.0f);
}

namespace {
// Hands out a fixed cycle of draws.
std::function<double()> cycle(std::vector<double> values) {
    // The counter sits behind a shared pointer so copies of the returned function advance one
    // common index; the modulo restarts the cycle.
    auto i = std::make_shared<size_t>(0);
    return [values, i] { return values[(*i)++ % values.size()]; };
}
} // namespace

// Texts carry a leading blank and are sorted as strings, so " 10" comes before " 3".
TEST(RandomNumbers, DrawsAndSortsAsTexts) {
    // floor(1 + r * 10): 0.95 -> 10, 0.2 -> 3, 0.0 -> 1
    const RandomList list = randomList(1, 10, 3, true, cycle({0.95, 0.2, 0.0}));
    ASSERT_EQ(list.verdict, RandomVerdict::Ok);
    EXPECT_EQ(list.texts, (std::vector<std::string>{" 1", " 10", " 3"}));
    // A draw that single precision rounds up to 1 stays below max + 1.
    EXPECT_EQ(randomList(1, 10, 1, true, cycle({0.99999999})).texts,
              std::vector<std::string>{" 10"});
    // Negative numbers sort after the blanks of the others.
    EXPECT_EQ(randomList(-5, 5, 2, true, cycle({0.0, 0.6})).texts,
              (std::vector<std::string>{" 1", "-5"}));
}

// RangeTooSmall is given when max - min is below the count: 6 - 1 = 5 < 6.
TEST(RandomNumbers, WithoutRepetitionEveryValueOnce) {
    // 1 .. 6 and 6 numbers: max - min is 5, below 6.
    EXPECT_EQ(randomList(1, 6, 6, false, cycle({0.5})).verdict, RandomVerdict::RangeTooSmall);
    // Repeated draws are dropped until five differ.
    const RandomList five = randomList(1, 6, 5, false, cycle({0.1, 0.1, 0.3, 0.1, 0.5, 0.7, 0.9}));
    // Draws map to floor(1 + r x 6): 0.1 gives 1 twice (dropped), 0.3 gives 2, 0.5 gives 4, 0.7
    // gives 5 and 0.9 gives 6.
    EXPECT_EQ(five.texts, (std::vector<std::string>{" 1", " 2", " 4", " 5", " 6"}));

    // The seeded shared source must give 10000 distinct values out of 10001; the set size confirms
    // there are no duplicates.
    RandomSource& source = RandomSource::instance();
    source.seed(7);
    const RandomList all =
        randomList(1, 10001, 10000, false, [&source] { return source.uniform(); });
    ASSERT_EQ(all.texts.size(), 10000u);
    EXPECT_EQ(std::set<std::string>(all.texts.begin(), all.texts.end()).size(), 10000u);
}

// Counts above 10000 and ranges that are too wide are InputFault; a count of zero or below gives
// an empty Ok list, and 2.5 gives two numbers.
TEST(RandomNumbers, FaultsAndNothing) {
    const struct {
        double min, max, n;
        RandomVerdict verdict;
        size_t size;
    } cases[] = {
        {1, 10, 10001, RandomVerdict::InputFault, 0},
        {-1e308, 1e308, 3, RandomVerdict::InputFault, 0},
        {0, 1e16, 3, RandomVerdict::InputFault, 0},
        {1, 10, 0, RandomVerdict::Ok, 0},
        {1, 10, -4, RandomVerdict::Ok, 0},
        {1, 10, 2.5, RandomVerdict::Ok, 2},
        {1, 10, 10000, RandomVerdict::Ok, 10000},
    };
    for (const auto& c : cases) {
        const RandomList l = randomList(c.min, c.max, c.n, true, cycle({0.5}));
        EXPECT_EQ(l.verdict, c.verdict) << c.min << " " << c.max << " " << c.n;
        EXPECT_EQ(l.texts.size(), c.size);
    }
}
