/*
 * Turns doubles into the calculator's and the tool windows' number texts, and reads numbers back
 * from text, all through std::to_chars and std::from_chars so no locale enters. numberText,
 * formatGeneral and formatSingle differ only in the GeneralStyle and digit count they pass to
 * layoutGeneral. layoutGeneral takes the digits and exponent apart from a scientific text and lays
 * them out again. formatPicture parses its picture into counts of fixed and optional places,
 * rounds once, then strips optional zeros. readNumber scans a leading number by hand and estimates
 * its decimal magnitude before converting, so an out-of-range text can be told apart as overflow
 * or underflow.
 */
#include "core/NumberText.h"

#include "core/CheckedMath.h"
#include "core/Utf8.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace vuvovo {

namespace {

// How a general-format text shows its sign and its fraction.
struct GeneralStyle {
    char positiveSign;    // written before a value that is not negative; '\0' for none
    bool zeroBeforePoint; // "0.5" rather than ".5"
    char separator;
};

// The one digit layout of the general texts: at most `significant` digits correctly rounded
// (15 for doubles, 7 for single precision), no trailing zeros, exponent form ("1.5E+15",
// "2E-05") from 1E+significant and below 1E-04.
std::string layoutGeneral(double value, GeneralStyle style, int significant = 15) {
    // Infinity and NaN are refused as overflow before any digits are made.
    if (!std::isfinite(value)) throw CalcError(ErrOverflow);
    std::string out;
    // -0 compares equal to 0, so both come out as "0" (or " 0" with a blank sign), never "-0".
    if (value == 0.0) { // also for -0
        if (style.positiveSign) out += style.positiveSign;
        return out + '0';
    }

    // d.dddddddddddddde±x
    char buf[40];
    // With precision significant-1 the text holds exactly `significant` digits: 0.5 at 15 gives
    // "5.00000000000000e-01".
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    std::string s(buf, res.ptr);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const auto ePos = s.find('e');
    int exponent = 0;
    const char* e = s.data() + ePos + 1;
    if (*e == '+') ++e;
    std::from_chars(e, s.data() + s.size(), exponent); // digits only: no locale
    // The point after the first digit is dropped and the trailing zeros then go:
    // "5.00000000000000" becomes "5", and 1.5e15 gives "15".
    std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    if (negative)
        out += '-';
    else if (style.positiveSign)
        out += style.positiveSign;
    // Exponent form from 10^significant up and below 1E-04: 1.5e15 at 15 digits gives "1.5E+15",
    // and 2e-5 gives "2E-05" with its exponent padded to two digits.
    if (exponent >= significant || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += style.separator + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        std::string digitsOfExponent = std::to_string(exponent < 0 ? -exponent : exponent);
        if (digitsOfExponent.size() < 2) digitsOfExponent.insert(0, "0");
        out += digitsOfExponent;
    } else if (exponent < 0) {
        // For an exponent from -4 to -1 the digits follow -exponent-1 zeros after the separator:
        // 0.0025 has exponent -3 and gives ".0025", or "0.0025" with a zero before the point.
        if (style.zeroBeforePoint) out += '0';
        out += style.separator;
        out += std::string(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        // The first exponent+1 digits form the integer part, padded with zeros when the digits run
        // out: 100 gives digits "1" and intLen 3, so "100"; 123.45 gives "123.45".
        const size_t intLen = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intLen)
            out += digits + std::string(intLen - digits.size(), '0');
        else
            out += digits.substr(0, intLen) + style.separator + digits.substr(intLen);
    }
    return out;
}

// A picture of digit places: "#" an optional digit, "0" a digit always shown, one point
// between the integer and the fraction places, and an optional "%" at the end.
struct Picture {
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool percent = false;
};

// Reads the places from left to right. The integer part may take '#' before '0' but not after it,
// and the fraction may take '0' before '#' but not after it. "##0.0#" gives one integer digit, one
// fixed decimal and two decimals in all. Anything left over, or an empty picture, throws.
Picture parsePicture(std::string_view picture) {
    Picture p;
    size_t i = 0;
    for (; i < picture.size() && (picture[i] == '#' || picture[i] == '0'); ++i)
        if (picture[i] == '0')
            ++p.minIntegerDigits;
        else if (p.minIntegerDigits > 0)
            throw std::invalid_argument("'#' after '0'");
    if (i < picture.size() && picture[i] == '.') {
        for (++i; i < picture.size() && (picture[i] == '0' || picture[i] == '#'); ++i) {
            if (picture[i] == '0') {
                // maxDecimals above minDecimals means a '#' has already come, so a later '0' is
                // refused.
                if (p.maxDecimals > p.minDecimals) throw std::invalid_argument("'0' after '#'");
                ++p.minDecimals;
            }
            ++p.maxDecimals;
        }
    }
    if (i < picture.size() && picture[i] == '%') {
        p.percent = true;
        ++i;
    }
    if (i != picture.size() || picture.empty())
        throw std::invalid_argument("unsupported number picture: " + std::string(picture));
    return p;
}

} // namespace

// A blank sign, no zero before the point and a point separator: 0.5 gives " .5" and -0.25 gives
// "-.25".
std::string numberText(double value) {
    return layoutGeneral(value, {' ', false, '.'});
}

std::string formatGeneral(double value, char decimalSeparator) {
    return layoutGeneral(value, {'\0', true, decimalSeparator});
}

std::string formatSingle(double value, char decimalSeparator) {
    // The value is rounded to float first, so 1/3 becomes 0.333333343... and its 7 digits give
    // "0.3333333"; a double beyond float range turns infinite here and is refused.
    const float single = static_cast<float>(value);
    if (!std::isfinite(single)) throw CalcError(ErrOverflow);
    return layoutGeneral(single, {'\0', true, decimalSeparator}, 7);
}

std::string formatPicture(double value, std::string_view picture, char decimalSeparator) {
    const Picture p = parsePicture(picture);
    // The hundredfold value is what gets checked, so a large finite value that overflows when
    // multiplied also throws.
    if (p.percent) value *= 100;
    if (!std::isfinite(value)) throw CalcError(ErrOverflow);

    // Correctly rounded to the most decimals, then the optional ones that are zero go.
    char buf[400]; // the largest double has 309 integer digits
    // fabs keeps the sign out of the digits; the sign is added at the end only when something
    // nonzero remains.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::fixed, p.maxDecimals);
    std::string s(buf, res.ptr);
    const auto point = s.find('.');
    std::string integer = s.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : s.substr(point + 1);
    // Trailing zeros go down to the fixed places: with "##0.0#", 2.5 prints as "2.50" and becomes
    // "2.5", and 2 becomes "2.0".
    while (fraction.size() > static_cast<size_t>(p.minDecimals) && fraction.back() == '0')
        fraction.pop_back();

    // Leading zeros go and an all-zero integer part becomes empty; it is then padded back to the
    // fixed integer places. For 0.25, "#.00" gives ".25" and "0.00" gives "0.25".
    integer.erase(0, integer.find_first_not_of('0'));
    if (integer.size() < static_cast<size_t>(p.minIntegerDigits))
        integer.insert(0, static_cast<size_t>(p.minIntegerDigits) - integer.size(), '0');

    // A value that rounds to zero has no sign.
    const bool zero = (integer + fraction).find_first_not_of('0') == std::string::npos;
    // For example, -0.004 with "0.0#" rounds to "0.00", keeps "0.0" and prints without "-".
    std::string out = value < 0 && !zero ? "-" : "";
    out += integer;
    if (!fraction.empty()) out += decimalSeparator + fraction;
    if (p.percent) out += '%';
    return out;
}

double readFieldText(std::string_view text) {
    std::string s(text);
    // "1,5" reads as 1.5; with both marks, "1,234.5" becomes "1.234.5", whose second point ends
    // the number at 1.234.
    std::replace(s.begin(), s.end(), ',', '.');
    return readNumber(s);
}

double readNumber(std::string_view text) {
    std::string clean;
    // Blanks, tabs and line breaks are removed everywhere first, so "1 234" reads as 1234.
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
    // "", "-", "." and "abc" have no digit and read as 0.
    if (!anyDigit) return 0.0;

    long long exponent = 0;
    // 'D' counts as an exponent mark like 'E': "1.5D3" reads as 1500.
    if (i < clean.size() &&
        (clean[i] == 'E' || clean[i] == 'e' || clean[i] == 'D' || clean[i] == 'd')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < clean.size() && (clean[j] == '+' || clean[j] == '-')) {
            expNegative = clean[j] == '-';
            ++j;
        }
        for (; j < clean.size() && clean[j] >= '0' && clean[j] <= '9'; ++j) {
            // Exponent digits stop adding up once the value passes 100000, far beyond any range
            // checked below, so a long exponent cannot overflow the counter.
            if (exponent < 100000) exponent = exponent * 10 + (clean[j] - '0');
        }
        if (expNegative) exponent = -exponent;
    }

    // Where the first significant digit stands decides overflow against underflow.
    const auto firstNonZero = mantissa.find_first_not_of("0.");
    // A mantissa of only zeros and points reads as 0 whatever the sign or exponent, so "-0" gives
    // a positive zero.
    if (firstNonZero == std::string::npos) return 0.0;
    const auto pointPos = point ? mantissa.find('.') : mantissa.size();
    // magnitude is the number of integer digits of the value. "123" gives 3. "0.00123e5" has its
    // first digit at 4 and its point at 1, so 5 - 2 = 3, matching the value 123.
    const long long magnitude =
        exponent + (firstNonZero < pointPos ? static_cast<long long>(pointPos - firstNonZero)
                                            : -static_cast<long long>(firstNonZero - pointPos - 1));
    // More than 310 integer digits is past the largest double's 309 and throws; below -330 is past
    // the smallest subnormal and reads as 0. Between these bounds from_chars decides.
    if (magnitude > 310) throw CalcError(ErrOverflow);
    if (magnitude < -330) return 0.0;

    // The sign is kept apart and the exponent rewritten with 'e', so from_chars sees one form
    // whatever mark the text used.
    std::string number = mantissa + "e" + std::to_string(exponent);
    double value = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // An out-of-range result with no integer digits is an underflow and reads as 0.
        if (magnitude <= 0) return 0.0;
        // The largest doubles are written with 15 digits, which rounds them up past the
        // range; such a text still means the largest double.
        long double wide = 0;
        std::from_chars(number.data(), number.data() + number.size(), wide);
        constexpr long double kMax = std::numeric_limits<double>::max();
        // A value up to a relative 1e-14 above the largest double counts as the largest double,
        // with the text's sign.
        if (wide <= kMax * (1.0L + 1e-14L))
            return negative ? -std::numeric_limits<double>::max()
                            : std::numeric_limits<double>::max();
        throw CalcError(ErrOverflow);
    }
    return negative ? -value : value;
}

std::string cleanNumberText(const std::string& text) {
    std::string t;
    for (char c : text) {
        // "(1,5 kW)" loses its brackets and becomes "1.5 kW". Its blank stands at index 3, so
        // everything after the blank is cut, leaving "1.5". "12 345" has its blank at index 2, is
        // not cut, and gives "12345".
        if (std::string_view("()[]{}~DG").find(c) != std::string_view::npos) continue;
        t += c == ',' ? '.' : c;
    }
    const auto blank = t.find(' ');
    if (blank != std::string::npos && blank + 1 >= 4) t.erase(blank + 1);
    std::string out;
    for (char c : t)
        if (c != ' ') out += c;
    // A text made only of removed characters and blanks gives "0".
    return out.empty() ? "0" : out;
}

std::string alignRight(const std::string& text) {
    // Counts UTF-8 characters rather than bytes, so "ä" pads like one character.
    const size_t len = u8len(text);
    if (len >= 22) return text;
    return std::string(22 - len, ' ') + text;
}

} // namespace vuvovo
