#pragma once
// The calculator's arithmetic never shows inf or nan: every fault becomes a CalcError
// carrying the error number that the error label shows.
#include <cmath>
#include <stdexcept>
#include <string>

namespace vuvovo {

enum ErrorNumber {
    ErrInvalidArgument = 5,
    ErrOverflow = 6,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
};

class CalcError : public std::runtime_error {
public:
    explicit CalcError(int number)
        : std::runtime_error("calculation error " + std::to_string(number)), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

// A result that is not finite is an overflow (a nan here only comes from inf - inf and alike).
inline double checked(double v) {
    if (!std::isfinite(v)) throw CalcError(ErrOverflow);
    return v;
}

inline double checkedDiv(double a, double b) {
    if (b == 0.0) throw CalcError(ErrDivisionByZero);
    return checked(a / b);
}

inline double checkedSqrt(double x) {
    if (x < 0.0) throw CalcError(ErrInvalidArgument);
    return std::sqrt(x);
}

inline double checkedLog(double x) {
    if (!(x > 0.0)) throw CalcError(ErrInvalidArgument);
    return std::log(x);
}

// A negative base needs a whole exponent; zero to a negative power has no value.
inline double checkedPow(double base, double exponent) {
    if (base < 0.0 && std::nearbyint(exponent) != exponent) throw CalcError(ErrInvalidArgument);
    if (base == 0.0 && exponent < 0.0) throw CalcError(ErrInvalidArgument);
    return checked(std::pow(base, exponent));
}

} // namespace vuvovo
