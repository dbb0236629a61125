#pragma once
// Money arithmetic of the loan window: decimal numbers of at most 28 significant digits.
// Every sum, difference, product, quotient and power is worked out exactly by the library's
// rational numbers and then rounded once to 28 significant digits, halves to the even
// neighbour, so 100003 * 0.005 is exactly 500.015 and rounds to 500.02 at two places, where a
// double would hold 500.01499... and round down.
#include <boost/multiprecision/cpp_int.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace vuvovo {

class Decimal28 {
public:
    static constexpr int kDigits = 28;

    Decimal28() = default;
    Decimal28(long long value); // NOLINT: whole numbers mix freely with decimals

    // Plain decimal text: digits with at most one point, at least one digit ("12", "0.5",
    // ".5", "5."). Nothing else reads: no sign, blank, exponent or second point. The value is
    // taken exactly, as typed.
    static std::optional<Decimal28> parse(std::string_view text);
    // The double's exact binary value, every digit of it, rounded once to 28 digits.
    static Decimal28 fromDouble(double value);

    friend Decimal28 operator+(const Decimal28& a, const Decimal28& b);
    friend Decimal28 operator-(const Decimal28& a, const Decimal28& b);
    friend Decimal28 operator*(const Decimal28& a, const Decimal28& b);
    // Throws CalcError(11) for a zero divisor.
    friend Decimal28 operator/(const Decimal28& a, const Decimal28& b);
    // The exact product of a double's binary value and a decimal, rounded once: the double
    // is not rounded to 28 digits on its way in.
    static Decimal28 multiply(double a, const Decimal28& b);
    // base^exponent worked out exactly and rounded once; a zero base with a negative exponent
    // throws CalcError(11).
    static Decimal28 power(const Decimal28& base, int exponent);

    friend bool operator==(const Decimal28& a, const Decimal28& b) { return a.v_ == b.v_; }
    bool isZero() const { return v_ == 0; }
    int sign() const { return v_.sign(); }

    // Rounded to `places` decimal places, halves to even.
    Decimal28 rounded(int places) const;
    // Rounded to `places` and written with exactly that many places and a point; a value that
    // rounds to zero is written without a sign ("0.00", never "-0.00").
    std::string fixed(int places) const;
    // The nearest double.
    double toDouble() const;
    // Every digit, as the value stands ("500.015", "-0.25", "1E-30" written out in full).
    std::string text() const;

private:
    using Rational = boost::multiprecision::cpp_rational;
    using Integer = boost::multiprecision::cpp_int;
    explicit Decimal28(Rational exact);
    // num/den (den > 0) rounded to 28 significant digits.
    static Decimal28 roundSignificant(const Integer& num, const Integer& den);
    Rational v_;
};

} // namespace vuvovo
