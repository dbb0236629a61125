#pragma once
// Whole-number operations (quotient, remainder, GCD, LCM, primality, prime factors) and the
// fraction arithmetic of the fraction window, without widgets. All values are doubles that
// hold whole numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vuvovo {

namespace ModuleBruchrechnung {

// The whole part of the larger divided by the smaller (signed comparison). Throws CalcError on
// a division by zero and where that part is 0 while the quotient is not.
double WholeQuotient(double x, double y);
// The larger minus WholeQuotient times the smaller.
double WholeRemainder(double x, double y);
// Greatest common divisor of the absolute values; a zero argument throws.
double Gcd(double a, double b);
// Least common multiple of the values as given, signs included.
double Lcm(double a, double b);
// Odd and without a divisor up to its square root (tested in 64 bits); 1 counts as true,
// 2 and every value beyond the 64-bit range as false.
bool IsOddPrime(double v);
// The prime factors of a whole number of at least 2 as (factor, exponent) pairs.
std::vector<std::pair<double, double>> PrimeFactors(double v);

} // namespace ModuleBruchrechnung

// ---- the fraction window's arithmetic ----

struct FractionInput {
    std::string texts[6]; // whole, numerator, denominator of the first and the second number
    std::string op;       // "+", "-", "x" or "/"
};

struct FractionResult {
    std::string texts[6];    // the boxes with "," and "." removed, as they are written back
    double operands[4] = {}; // the operands as used: n1, d1, n2, d2
    double numerator = 0;    // reduced
    double denominator = 0;
    int whole = 0;        // k, the whole part of the mixed result
    double remainder = 0; // |N - k D|
};

// Throws CalcError for any fault: a box that is not a whole number within 2^53 once the
// separators are gone, a zero denominator, an unknown operator, a failing LCM or GCD, a
// result outside the 32-bit range.
FractionResult calculateFraction(const FractionInput& input);
// The separators removed: "1.5" becomes "15".
std::string withoutSeparators(std::string text);

// ---- the GCD and LCM window ----

inline constexpr double kLargestWhole = 9999999999.0;

// A box's value for the GCD window: the whole number after the separators are removed, from
// 1 to 9999999999; nothing for anything else.
std::optional<std::uint64_t> wholeInRange(const std::string& textWithoutSeparators);
std::uint64_t gcdExact(std::uint64_t a, std::uint64_t b);
unsigned __int128 lcmExact(std::uint64_t a, std::uint64_t b);
// The factorisation text: each factor in the general format followed by " x " as often as
// its exponent, the last two characters removed; a prime gets "1 x " in front ("1 x 7 ").
std::string factorisationText(double v, bool* prime = nullptr);

} // namespace vuvovo
