/*
 * Implements Decimal28 on an exact boost rational. parse and the long long constructor take values
 * exactly; each arithmetic operation and power forms the exact rational result and hands its
 * numerator and denominator to roundSignificant, which rounds to kDigits significant digits,
 * halves to even. rounded and fixed round to decimal places instead, and text writes the stored
 * rational with as many places as its denominator needs.
 */
#include "finance/Decimal28.h"

#include "core/CheckedMath.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vuvovo {

namespace {
using Integer = boost::multiprecision::cpp_int;

// Needs k ≥ 0.
Integer pow10(long k) {
    return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(k));
}

// The quotient num/den (both positive) rounded to a whole number, halves to even.
Integer divideHalfEven(const Integer& num, const Integer& den) {
    Integer q, r;
    boost::multiprecision::divide_qr(num, den, q, r);
    // Doubling the remainder compares it with half the divisor: 25/10 gives q = 2, twice = 10 =
    // den and q even, so 2 stays; 35/10 gives q = 3, odd, so 4.
    const Integer twice = r * 2;
    if (twice > den || (twice == den && boost::multiprecision::bit_test(q, 0))) ++q;
    return q;
}

// A whole number of units of 10^-places written with its point: 1234, 2 -> "12.34".
std::string withPoint(const Integer& scaled, long places) {
    const bool negative = scaled < 0;
    std::string digits = (negative ? Integer(-scaled) : scaled).str();
    const auto width = static_cast<size_t>(places) + 1;
    // Padding to places + 1 digits keeps one digit before the point: 5 with two places becomes
    // "005", then "0.05". A zero value is not negative, so no "-" is written.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    if (places > 0) digits.insert(digits.size() - static_cast<size_t>(places), 1, '.');
    return negative ? "-" + digits : digits;
}
} // namespace

Decimal28::Decimal28(long long value) : v_(value) {}

Decimal28::Decimal28(Rational exact) : v_(std::move(exact)) {}

Decimal28 Decimal28::roundSignificant(const Integer& num, const Integer& den) {
    if (num == 0) return {};
    const bool negative = num < 0;
    const Integer p = negative ? Integer(-num) : num;
    // e = floor(log10(p / den)): the bit lengths give it within one.
    auto atLeast = [&](long k) { return k >= 0 ? p >= den * pow10(k) : p * pow10(-k) >= den; };
    const long bits = static_cast<long>(boost::multiprecision::msb(p)) -
                      static_cast<long>(boost::multiprecision::msb(den));
    long e = static_cast<long>(std::floor(static_cast<double>(bits) * 0.30102999566398120));
    while (!atLeast(e))
        --e;
    while (atLeast(e + 1))
        ++e;
    // scale puts the leading digit at 10^27 so q has 28 digits: 2/3 has e = −1, scale 28 and q =
    // round(2·10^28/3) = 6666…667.
    const long scale = kDigits - 1 - e;
    const Integer q =
        scale >= 0 ? divideHalfEven(p * pow10(scale), den) : divideHalfEven(p, den * pow10(-scale));
    Rational r = scale >= 0 ? Rational(q, pow10(scale)) : Rational(q * pow10(-scale));
    return Decimal28(negative ? Rational(-r) : r);
}

std::optional<Decimal28> Decimal28::parse(std::string_view text) {
    std::string digits;
    long places = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            if (point) ++places;
        } else {
            return std::nullopt;
        }
    }
    // Empty text or "." alone has no digit.
    if (digits.empty()) return std::nullopt;
    // A leading 0 would make the library read the digits as octal.
    const size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    return Decimal28(Rational(Integer(digits.substr(first)), pow10(places)));
}

Decimal28 Decimal28::fromDouble(double value) {
    return multiply(value, Decimal28(1));
}

Decimal28 operator+(const Decimal28& a, const Decimal28& b) {
    const Decimal28::Rational r = a.v_ + b.v_;
    return Decimal28::roundSignificant(numerator(r), denominator(r));
}

Decimal28 operator-(const Decimal28& a, const Decimal28& b) {
    const Decimal28::Rational r = a.v_ - b.v_;
    return Decimal28::roundSignificant(numerator(r), denominator(r));
}

Decimal28 operator*(const Decimal28& a, const Decimal28& b) {
    const Decimal28::Rational r = a.v_ * b.v_;
    return Decimal28::roundSignificant(numerator(r), denominator(r));
}

Decimal28 operator/(const Decimal28& a, const Decimal28& b) {
    if (b.isZero()) throw CalcError(ErrDivisionByZero);
    const Decimal28::Rational r = a.v_ / b.v_;
    return Decimal28::roundSignificant(numerator(r), denominator(r));
}

Decimal28 Decimal28::multiply(double a, const Decimal28& b) {
    if (!std::isfinite(a)) throw CalcError(ErrOverflow);
    int exponent = 0;
    // frexp's fraction has magnitude in [0.5, 1), so times 2^53 it is whole for a 53-bit mantissa:
    // a = 3 gives 0.75 and exponent 2, so num = 3·2^51, den = 2^51; zero gives num 0 and a zero
    // result.
    const double fraction = std::frexp(a, &exponent);
    // 53 bits of mantissa as a whole number, then the power of two: the double exactly.
    Integer num(static_cast<long long>(std::ldexp(fraction, 53)));
    Integer den(1);
    exponent -= 53;
    if (exponent >= 0)
        num <<= exponent;
    else
        den <<= -exponent;
    return roundSignificant(num * numerator(b.v_), den * denominator(b.v_));
}

Decimal28 Decimal28::power(const Decimal28& base, int exponent) {
    // Tested before the zero base, so 0^0 gives 1.
    if (exponent == 0) return Decimal28(1);
    if (base.isZero()) {
        if (exponent < 0) throw CalcError(ErrDivisionByZero);
        return {};
    }
    const unsigned n = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    Integer num = boost::multiprecision::pow(numerator(base.v_), n);
    Integer den = boost::multiprecision::pow(denominator(base.v_), n);
    if (exponent < 0) {
        std::swap(num, den);
        // A negative base leaves its sign below after the swap; moving it up keeps den > 0 as
        // roundSignificant needs.
        if (den < 0) {
            den = -den;
            num = -num;
        }
    }
    return roundSignificant(num, den);
}

Decimal28 Decimal28::rounded(int places) const {
    if (isZero()) return {};
    const Integer num = numerator(v_);
    const bool negative = num < 0;
    // Scaling by 10^places and rounding to a whole number leaves a denominator of 10^places.
    const Integer q =
        divideHalfEven((negative ? Integer(-num) : num) * pow10(places), denominator(v_));
    return Decimal28(Rational(negative ? Integer(-q) : q, pow10(places)));
}

std::string Decimal28::fixed(int places) const {
    const Rational r = rounded(places).v_;
    // rounded's denominator divides 10^places, so this division is exact.
    return withPoint(numerator(r) * pow10(places) / denominator(r), places);
}

std::string Decimal28::text() const {
    // The denominator is 2^a * 5^b: max(a, b) places write the value exactly.
    Integer den = denominator(v_);
    long twos = 0, fives = 0;
    // 500.015 is 100003/200 and 200 = 2^3·5^2, so three places write "500.015".
    while (!boost::multiprecision::bit_test(den, 0)) {
        den >>= 1;
        ++twos;
    }
    while (den % 5 == 0) {
        den /= 5;
        ++fives;
    }
    const long places = std::max(twos, fives);
    return withPoint(numerator(v_) * pow10(places) / denominator(v_), places);
}

double Decimal28::toDouble() const {
    const std::string t = text();
    double value = 0;
    // The exact decimal text goes to from_chars, which returns the nearest double.
    std::from_chars(t.data(), t.data() + t.size(), value);
    return value;
}

} // namespace vuvovo
