/*
 * Converts between doubles and the texts of whole numbers in HEX, OCT and BIN, and computes NOT
 * and EQV with a bit width taken from the values themselves. Output rounds and range-checks to
 * 32-bit signed, then reinterprets the bits as unsigned, so negative values print as two's
 * complement. Input reads the digits back into a decimal number text without that
 * reinterpretation.
 */
#include "calc/Bases.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/Utf8.h"

#include <cmath>

namespace vuvovo {

bool isBase(Base b) {
    // Every mode except DEC counts as a base.
    return b != Base::DEC;
}

int radixOf(Base b) {
    return b == Base::HEX ? 16 : b == Base::OCT ? 8 : b == Base::BIN ? 2 : 10;
}

static std::string hexText(std::uint32_t u) {
    static const char* digits = "0123456789ABCDEF";
    if (u == 0) return "0";
    std::string s;
    for (; u; u >>= 4)
        s.insert(s.begin(), digits[u & 15]);
    return s;
}

std::string valueToBaseText(double v, Base base) {
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0) throw CalcError(ErrOverflow);
    // The cast through int32 keeps the bit pattern: -1 becomes 0xFFFFFFFF, written "FFFFFFFF" in
    // HEX and 32 ones in BIN.
    const auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(r));
    if (base == Base::OCT) {
        if (u == 0) return "0";
        std::string s;
        for (std::uint32_t w = u; w; w >>= 3)
            s.insert(s.begin(), static_cast<char>('0' + (w & 7)));
        return s;
    }
    const std::string hex = hexText(u);
    if (base != Base::BIN) return hex;
    std::string bin;
    // Each hex digit becomes exactly four bits, so the leading digit keeps its zeros: 5 gives
    // "0101".
    for (char c : hex) {
        const int d = c <= '9' ? c - '0' : c - 'A' + 10;
        for (int bit = 3; bit >= 0; --bit)
            bin += (d >> bit) & 1 ? '1' : '0';
    }
    return bin;
}

std::string baseTextToValue(const std::string& text, Base base) {
    const std::string t = trimBlanks(text);
    if (t.empty() || t == "0") return "";
    const double radix = radixOf(base);
    double value = 0;
    for (unsigned char c : t) {
        int digit;
        // Any character above '@' is taken as a letter digit ('A' is 65, minus 55 gives 10), and a
        // blank counts as a zero digit.
        if (c > 64)
            digit = c - 55;
        else if (c == ' ')
            digit = 0;
        else if (c >= '0' && c <= '9')
            digit = c - '0';
        else
            throw CalcError(ErrTypeMismatch);
        // Horner accumulation in double: hex "1F" gives 1*16+15 = 31.
        value = value * radix + digit;
    }
    return numberText(checked(value));
}

std::int32_t toInt32(double v) {
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || r > 2147483647.0 || r < -2147483648.0) throw CalcError(ErrOverflow);
    return static_cast<std::int32_t>(r);
}

static int significantBits(std::int64_t v) {
    int n = 0;
    // Only the low 32 bits are counted, so a negative value is measured by its 32-bit pattern.
    for (auto u = static_cast<std::uint64_t>(v) & 0xFFFFFFFFu; u; u >>= 1)
        ++n;
    return n;
}

std::int64_t bitNot(std::int64_t v) {
    const int hexDigits = (significantBits(v) + 3) / 4;
    int w = 4 * (hexDigits == 0 ? 1 : hexDigits);
    // The width is whole hex digits of the value, capped at 31. For example, bitNot(5) finds 3
    // significant bits, which is one hex digit, so w is 4, and ~5 & 15 gives 10.
    if (w == 32) w = 31;
    return ~v & ((std::int64_t{1} << w) - 1);
}

std::int64_t bitEqv(std::int64_t a, std::int64_t b) {
    const int w = std::max(significantBits(a), significantBits(b));
    // Two zeros have no bits, so the result is 0. Otherwise, for example, bitEqv(5,3) takes w = 3;
    // 5^3 is 6, and ~6 & 7 gives 1.
    if (w == 0) return 0;
    return ~(a ^ b) & ((std::int64_t{1} << w) - 1);
}

} // namespace vuvovo
