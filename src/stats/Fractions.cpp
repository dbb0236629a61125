/*
 * Whole-number arithmetic on doubles supports the fraction window. WholeQuotient and
 * WholeRemainder give a truncating division of the larger argument by the smaller. Gcd and Lcm run
 * the Euclidean loop on them, and IsOddPrime and PrimeFactors use trial division in 64 bits.
 * calculateFraction strips separators from six boxes, turns mixed numbers into improper fractions,
 * applies the operator, reduces by the Gcd and splits off the whole part. Exact 64-bit versions
 * serve the GCD and LCM window. Every fault is thrown as CalcError.
 */
#include "stats/Fractions.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vuvovo {

namespace {
// 2^53: up to this magnitude every whole number is exactly representable as a double.
constexpr double kTwoTo53 = 9007199254740992.0;

// Rejects infinities, NaN, non-whole values and magnitudes past 2^53; for example 2.5 throws, and
// 7 comes back unchanged.
double wholeOrThrow(double v) {
    if (!std::isfinite(v) || std::nearbyint(v) != v || std::fabs(v) > kTwoTo53)
        throw CalcError(ErrInvalidArgument);
    return v;
}

// The nearest 32-bit whole number (halves to even); beyond that range an overflow.
double round32(double v) {
    const double r = std::nearbyint(v);
    // Written negated so that NaN, which fails both comparisons, also throws.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw CalcError(ErrOverflow);
    return r;
}
} // namespace

namespace ModuleBruchrechnung {

// Example: WholeQuotient(3, 7) swaps to 7 / 3 = 2.33 and returns 2.
double WholeQuotient(double x, double y) {
    if (x < y) std::swap(x, y);
    const double q = checkedDiv(x, y);
    const double whole = std::trunc(q);
    // Only a negative argument makes the larger one smaller in magnitude.
    if (whole == 0 && q != 0) throw CalcError(ErrInvalidArgument);
    return whole;
}

// Example: (3, 7) becomes 7 - 2 * 3 = 1; the swap inside WholeQuotient then finds the pair already
// ordered.
double WholeRemainder(double x, double y) {
    if (x < y) std::swap(x, y);
    return checked(x - WholeQuotient(x, y) * y);
}

// Euclid on the larger and smaller value: (12, 18) gives a = 18 - 12 = 6, then 12 - 2 * 6 = 0, so
// the result is b = 6.
double Gcd(double a, double b) {
    a = std::fabs(a);
    b = std::fabs(b);
    do {
        if (a < b) std::swap(a, b);
        a = WholeRemainder(a, b);
    } while (a != 0);
    return b;
}

// The loop leaves the greatest common divisor in y, and the product is divided by it: (4, 6) gives
// p = 24 and y = 2, so the result is 12.
double Lcm(double a, double b) {
    const double p = checked(a * b);
    double x = a, y = b;
    do {
        if (x < y) std::swap(x, y);
        x = WholeRemainder(x, y);
    } while (x != 0);
    return WholeQuotient(p, y);
}

// Tests odd divisors b while b <= n / b, which is b squared <= n without forming a product that
// could overflow; 1 skips the loop and gives true, and 9 fails at b = 3.
bool IsOddPrime(double v) {
    const double r = std::nearbyint(v);
    // Beyond 2^63 no whole number of 64 bits; every double there is even anyway.
    if (!(r >= -9.2e18 && r <= 9.2e18)) return false;
    const auto whole = static_cast<long long>(r);
    if (whole % 2 == 0) return false;
    if (whole < 0) return true; // no square root to test up to
    const auto n = static_cast<unsigned long long>(whole);
    for (unsigned long long b = 3; b <= n / b; b += 2)
        if (n % b == 0) return false;
    return true;
}

// Divisors are tried in ascending order, so each recorded factor is prime and equal factors arrive
// together, letting record raise the last exponent. Example: 12 records 2 twice, stops at rest 3,
// and appends (3, 1).
std::vector<std::pair<double, double>> PrimeFactors(double v) {
    wholeOrThrow(v);
    if (v < 2) throw CalcError(ErrInvalidArgument); // 1.5 or 1 would never end
    std::vector<std::pair<double, double>> list;
    auto record = [&list](double factor) {
        if (!list.empty() && list.back().first == factor)
            list.back().second += 1;
        else
            list.emplace_back(factor, 1);
    };
    auto rest = static_cast<unsigned long long>(v);
    unsigned long long b = 2; // never goes back: smaller divisors are gone
    while (!IsOddPrime(static_cast<double>(rest))) {
        while (rest % b != 0)
            b = b == 2 ? 3 : b + 2;
        record(static_cast<double>(b));
        rest /= b;
    }
    // Rest 1 is left over when the last division removed everything, for example for 8; any larger
    // rest is itself a prime factor.
    if (rest > 1) record(static_cast<double>(rest));
    return list;
}

} // namespace ModuleBruchrechnung

std::string withoutSeparators(std::string text) {
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == ',' || c == '.'; }),
        text.end());
    return text;
}

FractionResult calculateFraction(const FractionInput& input) {
    using namespace ModuleBruchrechnung;
    FractionResult out;
    double v[6];
    for (int i = 0; i < 6; ++i) {
        // The cleaned texts are kept so the window can write them back; v[0..2] are the whole,
        // numerator and denominator of the first number, v[3..5] those of the second.
        out.texts[i] = withoutSeparators(input.texts[i]);
        v[i] = wholeOrThrow(readNumber(out.texts[i]));
    }
    double n1 = v[1], d1 = v[2], n2 = v[4], d2 = v[5];
    if (d1 == 0 || d2 == 0) throw CalcError(ErrDivisionByZero);
    // Mixed to improper: the whole part's sign is the fraction's.
    if (v[0] != 0) n1 = checked((n1 + std::fabs(v[0]) * d1) * v[0] / std::fabs(v[0]));
    if (v[3] != 0) n2 = checked((n2 + std::fabs(v[3]) * d2) * v[3] / std::fabs(v[3]));

    std::string op = input.op;
    // Spaces are removed so that " + " matches "+".
    op.erase(std::remove(op.begin(), op.end(), ' '), op.end());
    double N = 0, D = 0;
    if (op == "+" || op == "-") {
        // Both numerators are brought onto the common denominator: 1/4 + 1/6 gives L = 12, n1 = 3,
        // n2 = 2, N = 5, D = 12.
        const double L = Lcm(d1, d2);
        n1 = checked(n1 * L / d1);
        n2 = checked(n2 * L / d2);
        d1 = d2 = L;
        N = checked(op == "+" ? n1 + n2 : n1 - n2);
        D = L;
    } else if (op == "x") {
        N = checked(n1 * n2);
        D = checked(d1 * d2);
    } else if (op == "/") {
        // Division multiplies by the reciprocal; a second numerator of 0 makes D zero, which is
        // caught below.
        N = checked(n1 * d2);
        D = checked(d1 * n2);
    } else {
        throw CalcError(ErrInvalidArgument);
    }
    out.operands[0] = n1;
    out.operands[1] = d1;
    out.operands[2] = n2;
    out.operands[3] = d2;
    if (D == 0) throw CalcError(ErrDivisionByZero);
    // Skipped for N = 0 because Gcd needs a non-zero pair; the result then stays as 0 over D.
    if (N != 0) {
        const double g = Gcd(N, D);
        N /= g;
        D /= g;
    }
    // Truncates toward zero on 32-bit rounded values: 7/3 gives k = 2 and remainder 1, and -7/3
    // gives k = -2 and remainder 1.
    const double k = std::trunc(round32(N) / round32(D));
    out.numerator = N;
    out.denominator = D;
    out.whole = static_cast<int>(k);
    out.remainder = std::fabs(N - k * D);
    return out;
}

std::optional<std::uint64_t> wholeInRange(const std::string& text) {
    double v = 0;
    try {
        v = readNumber(text);
    } catch (const CalcError&) {
        return std::nullopt;
    }
    // The negated range test also rejects NaN.
    if (!(v >= 1 && v <= kLargestWhole) || std::nearbyint(v) != v) return std::nullopt;
    return static_cast<std::uint64_t>(v);
}

// Plain Euclid; a zero b returns a unchanged, so gcdExact(0, 0) is 0.
std::uint64_t gcdExact(std::uint64_t a, std::uint64_t b) {
    while (b != 0) {
        const std::uint64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

unsigned __int128 lcmExact(std::uint64_t a, std::uint64_t b) {
    if (a == 0 || b == 0) return 0;
    // Dividing before multiplying keeps the quotient within 64 bits; the 128-bit product of two
    // 64-bit values cannot overflow. Example: 4 and 6 give 4 / 2 * 6 = 12.
    return static_cast<unsigned __int128>(a / gcdExact(a, b)) * b;
}

std::string factorisationText(double v, bool* prime) {
    std::string text;
    for (const auto& [factor, exponent] : ModuleBruchrechnung::PrimeFactors(v))
        for (int i = 0; i < static_cast<int>(exponent); ++i)
            text += formatGeneral(factor) + " x ";
    // 12 builds "2 x 2 x 3 x ", and erasing the last two characters leaves "2 x 2 x 3 ";
    // PrimeFactors throws for values below 2 before this point.
    text.erase(text.size() - 2);
    // Only a single factor leaves no " x " separator: 7 gives "7 ", which is returned as "1 x 7 ".
    const bool isPrime = text.find(" x ") == std::string::npos;
    if (prime) *prime = isPrime;
    return isPrime ? "1 x " + text : text;
}

} // namespace vuvovo
