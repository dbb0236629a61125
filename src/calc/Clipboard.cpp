/*
 * Bridges the calculator and the clipboard: copying takes level 1 of the stack as text, and
 * pasting trims the text, checks it against the current base, then either types it key by key into
 * a fresh entry or parses it and pushes the calculator's own writing of the value.
 */
#include "calc/Clipboard.h"

#include "calc/Calculator.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/Utf8.h"

#include <cctype>
#include <cmath>

namespace vuvovo {

std::string levelOneText(const Calculator& calc) {
    return trimBlanks(calc.stack()[1].text);
}

namespace {

bool allOf(const std::string& text, const char* allowed) {
    // An empty text fails here, so no digit set ever accepts it.
    return !text.empty() && text.find_first_not_of(allowed) == std::string::npos;
}

// [+-] digits [.,] digits [eE [+-] digits], with a digit before or after the separator.
bool isDecimalNumber(const std::string& text, bool& plain) {
    // plain stays true only without a sign or exponent. mantissa counts digits on both sides of
    // the separator, so "5." and ",5" pass but "." alone does not. "-1,5e3" passes with plain
    // false.
    size_t i = 0;
    const size_t n = text.size();
    auto digits = [&] {
        const size_t from = i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return i - from;
    };
    plain = true;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        plain = false;
        ++i;
    }
    size_t mantissa = digits();
    if (i < n && (text[i] == '.' || text[i] == ',')) {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        plain = false;
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        // "1e" and "1e+" fail, because an exponent needs at least one digit.
        if (digits() == 0) return false;
    }
    return i == n;
}

} // namespace

bool pasteNumber(Calculator& calc, const std::string& raw) {
    const size_t first = raw.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    std::string text = raw.substr(first, raw.find_last_not_of(" \t\r\n") - first + 1);

    auto type = [&calc](const std::string& chars) {
        // An open entry is closed first, so the paste starts a new entry instead of extending the
        // old one.
        if (calc.stack().entryOpen()) calc.CompleteEntry();
        for (char c : chars)
            calc.typeChar(std::string(1, c));
        return true;
    };
    const Base base = calc.zBasis();
    if (base != Base::DEC) {
        const char* digits = base == Base::HEX   ? "0123456789ABCDEFabcdef"
                             : base == Base::OCT ? "01234567"
                                                 : "01";
        if (!allOf(text, digits) || text.size() > Calculator::kEntryWidth) return false;
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return type(text);
    }

    bool plain = true;
    if (!isDecimalNumber(text, plain)) return false;
    for (char& c : text)
        if (c == ',') c = '.';
    // Only unsigned, exponent-free text that fits an entry is typed. Everything else is parsed and
    // pushed as the calculator writes it.
    if (plain && text.size() <= Calculator::kEntryWidth) return type(text);
    double value;
    try {
        value = readNumber(text);
    } catch (const CalcError&) {
        return false;
    }
    if (!std::isfinite(value)) return false;
    calc.PushText(numberText(value));
    return true;
}

} // namespace vuvovo
