/*
 * Tests the whole-number helpers (quotient, remainder, gcd, lcm, odd primes, factorisation, exact
 * gcd and lcm) and the fraction calculator. orFault folds CalcError into kFault, so one row can
 * list either the expected value or a refusal for each function. Fraction cases fill six text
 * boxes (whole part, numerator and denominator for each of two operands) plus an operator. They
 * check the operands on a common denominator, the unreduced or reduced result, the whole part and
 * the remainder.
 */
#include "stats/Fractions.h"
#include "core/CheckedMath.h"

#include <gtest/gtest.h>

using namespace vuvovo;
using namespace vuvovo::ModuleBruchrechnung;

namespace {
// No expected value equals -12345, so it marks a refusal even in rows where results are negative,
// such as -2.
constexpr double kFault = -12345;

template <class F> double orFault(F f) {
    try {
        return f();
    } catch (const CalcError&) {
        return kFault;
    }
}
} // namespace

// The larger value is divided by the smaller: 18 / 12 gives 1 remainder 6, and for -2 and 4 the
// divisor is -2, so 4 / -2 = -2.
TEST(WholeNumbers, QuotientRemainderGcdLcm) {
    const struct {
        double x, y, quotient, remainder, gcd, lcm;
    } cases[] = {
        {12, 18, 1, 6, 6, 36},
        {7, 5, 1, 2, 1, 35},
        {4, 6, 1, 2, 2, 12},
        {5, 5, 1, 0, 5, 5},
        {100, 7, 14, 2, 1, 700},
        {-2, 4, -2, 0, 2, kFault},          // the LCM's last quotient is -2 / -8
        {1, -2, kFault, kFault, 1, kFault}, // 1 / -2: a whole part of 0 for a quotient that is not
        {0, 5, kFault, kFault, kFault, kFault}, // the zero is the divisor
        {9999999967.0, 2, 4999999983.0, 1, 1, 19999999934.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orFault([&] { return WholeQuotient(c.x, c.y); }), c.quotient)
            << c.x << " " << c.y;
        EXPECT_EQ(orFault([&] { return WholeRemainder(c.x, c.y); }), c.remainder)
            << c.x << " " << c.y;
        EXPECT_EQ(orFault([&] { return Gcd(c.x, c.y); }), c.gcd) << c.x << " " << c.y;
        EXPECT_EQ(orFault([&] { return Lcm(c.x, c.y); }), c.lcm) << c.x << " " << c.y;
    }
}

// 1 counts as true and 2 as false here; 3.5 rounds to 4, which is not prime.
TEST(WholeNumbers, OddPrimes) {
    const struct {
        double v;
        bool prime;
    } cases[] = {{1, true},
                 {2, false},
                 {3, true},
                 {5, true},
                 {7, true},
                 {9, false},
                 {15, false},
                 {2.5, false}, // 2.5 rounds to 2
                 {3.5, false},
                 {9999999967.0, true},
                 {9998000099.0, false},
                 {4294967311.0, true}, // beyond 32 bits
                 {1e300, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsOddPrime(c.v), c.prime) << c.v;
}

// Factors come as (prime, exponent) pairs in ascending order of the prime.
TEST(WholeNumbers, PrimeFactors) {
    using List = std::vector<std::pair<double, double>>;
    EXPECT_EQ(PrimeFactors(12), (List{{2, 2}, {3, 1}}));
    EXPECT_EQ(PrimeFactors(8), (List{{2, 3}}));
    EXPECT_EQ(PrimeFactors(9), (List{{3, 2}}));
    EXPECT_EQ(PrimeFactors(2), (List{{2, 1}}));
    EXPECT_EQ(PrimeFactors(9998000099.0), (List{{99989, 1}, {99991, 1}}));
    EXPECT_EQ(PrimeFactors(9999999967.0), (List{{9999999967.0, 1}}));
    EXPECT_EQ(PrimeFactors(2.0 * 4294967311.0), (List{{2, 1}, {4294967311.0, 1}}));
    // What would never end is refused.
    EXPECT_THROW(PrimeFactors(1.5), CalcError);
    // 1 has no prime factor to reach, so it throws instead of returning an empty list.
    EXPECT_THROW(PrimeFactors(1), CalcError);
}

TEST(WholeNumbers, FactorisationText) {
    const struct {
        double v;
        const char* text;
        bool prime;
    } cases[] = {{12, "2 x 2 x 3 ", false},
                 {7, "1 x 7 ", true},
                 {2, "1 x 2 ", true},
                 {1000, "2 x 2 x 2 x 5 x 5 x 5 ", false},
                 {9999999967.0, "1 x 9999999967 ", true}};
    for (const auto& c : cases) {
        // The flag starts opposite to the expected value, which proves factorisationText writes
        // it.
        bool prime = !c.prime;
        EXPECT_EQ(factorisationText(c.v, &prime), c.text);
        EXPECT_EQ(prime, c.prime) << c.v;
    }
}

// wholeInRange accepts only whole numbers from 1 up to ten digits, exponent notation included
// ("1e3" is 1000); 0, negatives, fractions, empty text and 1e300 give no value.
TEST(WholeNumbers, GcdWindowInputs) {
    const struct {
        const char* text;
        std::optional<std::uint64_t> value;
    } cases[] = {{"12", 12},    {"0", {}},     {"", {}},
                 {"15e-1", {}}, {"1e300", {}}, {"9999999999", 9999999999ull},
                 {"-5", {}},    {"1e3", 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(wholeInRange(c.text), c.value) << c.text;
    EXPECT_EQ(gcdExact(12, 18), 6u);
    EXPECT_EQ(lcmExact(4, 6), 12u);
    // The gcd of consecutive numbers is 1, so the lcm is the product 99999999970000000002, which
    // exceeds 64 bits; it is checked as two ten-digit halves, 9999999997 and 2.
    const unsigned __int128 big = lcmExact(9999999999ull, 9999999998ull);
    EXPECT_EQ(static_cast<std::uint64_t>(big / 10000000000ull), 9999999997ull);
    EXPECT_EQ(static_cast<std::uint64_t>(big % 10000000000ull), 2ull);
}

// 1/2 + 1/3 becomes 3/6 + 2/6 = 5/6, with whole part 0 and remainder 5; the mixed number -1 1/2
// becomes -3/2; "1.000" loses its separator and reads as 1000.
TEST(Fractions, Calculate) {
    const struct {
        std::vector<std::string> boxes; // whole, numerator, denominator, twice
        const char* op;
        double operands[4];
        double n, d;
        int k;
        double rest;
    } cases[] = {
        {{"", "1", "2", "", "1", "3"}, "+", {3, 6, 2, 6}, 5, 6, 0, 5},
        {{"", "3", "4", "", "2", "3"}, "x", {3, 4, 2, 3}, 1, 2, 0, 1},
        {{"1", "1", "2", "1", "1", "2"}, "+", {3, 2, 3, 2}, 3, 1, 3, 0},
        {{"", "7", "2", "", "0", "1"}, "-", {7, 2, 0, 2}, 7, 2, 3, 1},
        {{"", "1", "2", "", "1", "2"}, "-", {1, 2, 1, 2}, 0, 2, 0, 0}, // not reduced
        {{"-1", "1", "2", "", "0", "1"}, "+", {-3, 2, 0, 2}, -3, 2, -1, 1},
        {{"", "1", "2", "", "3", "4"}, "/", {1, 2, 3, 4}, 2, 3, 0, 2},
        {{" 3", " 1", " 2", "", "", "1"}, "x", {7, 2, 0, 1}, 0, 2, 0, 0}, // leading blanks
        {{"", "1.000", "2", "", "1", "2"}, "+", {1000, 2, 1, 2}, 1001, 2, 500, 1},
    };
    for (const auto& c : cases) {
        FractionInput in;
        for (int i = 0; i < 6; ++i)
            in.texts[i] = c.boxes[i];
        in.op = c.op;
        const FractionResult r = calculateFraction(in);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r.operands[i], c.operands[i]) << c.boxes[1] << c.op << " operand " << i;
        EXPECT_EQ(r.numerator, c.n) << c.boxes[1] << c.op;
        EXPECT_EQ(r.denominator, c.d) << c.boxes[1] << c.op;
        EXPECT_EQ(r.whole, c.k) << c.boxes[1] << c.op;
        EXPECT_EQ(r.remainder, c.rest) << c.boxes[1] << c.op;
    }
}

TEST(Fractions, InputFaults) {
    const struct {
        std::vector<std::string> boxes;
        const char* op;
    } cases[] = {
        {{"", "1", "", "", "1", "2"}, "+"}, // empty first denominator
        {{"", "1", "", "", "1", "2"}, "/"},
        {{"", "1", "2", "", "1", ""}, "x"},   // empty second denominator
        {{"", "1", "2", "", "1", ""}, "/"},   // also for "/"
        {{"", "1", "2", "", "0", "3"}, "/"},  // divided by nothing
        {{"", "1", "-2", "", "1", "4"}, "+"}, // the LCM meets a quotient below 1
        {{"", "1", "2", "", "1", "3"}, "?"},
        {{"", "1", "2", "", "1", "3"}, ""},
        {{"", "1e-5", "2", "", "1", "3"}, "+"},
        {{"", "99999999999999999", "1", "", "1", "1"}, "+"}, // beyond 2^53
        {{"", "3000000000", "1", "", "0", "1"}, "+"},        // beyond 32 bits
    };
    for (const auto& c : cases) {
        FractionInput in;
        for (int i = 0; i < 6; ++i)
            in.texts[i] = c.boxes[i];
        in.op = c.op;
        // Each of these inputs (an empty or negative denominator, a zero divisor, an unknown or
        // empty operator, exponent notation, or a value too large) must throw.
        EXPECT_THROW(calculateFraction(in), CalcError)
            << c.boxes[1] << "/" << c.boxes[2] << c.op << c.boxes[4] << "/" << c.boxes[5];
    }
}
