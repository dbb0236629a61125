#include "core/NumberText.h"

#include "core/CheckedMath.h"
#include "core/Utf8.h"

#include <charconv>
#include <climits>
#include <limits>
#include <cmath>
#include <system_error>

namespace vuvovo {

std::string numberText(double value)
{
    if (!std::isfinite(value)) throw CalcError(ErrOverflow);
    if (value == 0.0) return " 0"; // also for -0

    // 15 significant digits, correctly rounded: d.dddddddddddddde±x
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const auto ePos = s.find('e');
    int exponent = std::stoi(s.substr(ePos + 1)); // digits only: locale plays no part
    std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out(1, negative ? '-' : ' ');
    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
        if (e.size() < 2) e.insert(0, "0");
        out += e;
    } else if (exponent < 0) {
        out += ".";
        out += std::string(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const size_t intLen = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    }
    return out;
}

double readNumber(std::string_view text)
{
    std::string clean;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') clean += c;

    size_t i = 0;
    std::string mantissa;
    bool negative = false;
    if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) {
        negative = clean[i] == '-';
        ++i;
    }
    bool point = false, anyDigit = false;
    for (; i < clean.size(); ++i) {
        const char c = clean[i];
        if (c >= '0' && c <= '9') {
            mantissa += c;
            anyDigit = true;
        } else if (c == '.' && !point) {
            mantissa += c;
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0.0;

    long long exponent = 0;
    if (i < clean.size() && (clean[i] == 'E' || clean[i] == 'e' || clean[i] == 'D' || clean[i] == 'd')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < clean.size() && (clean[j] == '+' || clean[j] == '-')) {
            expNegative = clean[j] == '-';
            ++j;
        }
        for (; j < clean.size() && clean[j] >= '0' && clean[j] <= '9'; ++j) {
            if (exponent < 100000) exponent = exponent * 10 + (clean[j] - '0');
        }
        if (expNegative) exponent = -exponent;
    }

    // Where the first significant digit stands decides overflow against underflow.
    const auto firstNonZero = mantissa.find_first_not_of("0.");
    if (firstNonZero == std::string::npos) return 0.0;
    const auto pointPos = point ? mantissa.find('.') : mantissa.size();
    const long long magnitude = exponent + (firstNonZero < pointPos
                                                ? static_cast<long long>(pointPos - firstNonZero)
                                                : -static_cast<long long>(firstNonZero - pointPos - 1));
    if (magnitude > 310) throw CalcError(ErrOverflow);
    if (magnitude < -330) return 0.0;

    std::string number = mantissa + "e" + std::to_string(exponent);
    double value = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        if (magnitude <= 0) return 0.0;
        // The largest doubles are written with 15 digits, which rounds them up past the
        // range; such a text still means the largest double.
        long double wide = 0;
        std::from_chars(number.data(), number.data() + number.size(), wide);
        constexpr long double kMax = std::numeric_limits<double>::max();
        if (wide <= kMax * (1.0L + 1e-14L)) return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
        throw CalcError(ErrOverflow);
    }
    return negative ? -value : value;
}

std::string cleanNumberText(const std::string& text)
{
    std::string t;
    for (char c : text) {
        if (std::string_view("()[]{}~DG").find(c) != std::string_view::npos) continue;
        t += c == ',' ? '.' : c;
    }
    const auto blank = t.find(' ');
    if (blank != std::string::npos && blank + 1 >= 4) t.erase(blank + 1);
    std::string out;
    for (char c : t)
        if (c != ' ') out += c;
    return out.empty() ? "0" : out;
}

std::string alignRight(const std::string& text)
{
    const size_t len = u8len(text);
    if (len >= 22) return text;
    return std::string(22 - len, ' ') + text;
}

} // namespace vuvovo
