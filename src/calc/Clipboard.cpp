#include "calc/Clipboard.h"

#include "calc/Calculator.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/Utf8.h"

#include <cctype>
#include <cmath>
#include <regex>

namespace vuvovo {

std::string levelOneText(const Calculator& calc) {
    return trimBlanks(calc.stack()[1].text);
}

bool pasteNumber(Calculator& calc, const std::string& raw) {
    std::string text = raw;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    const size_t first = text.find_first_not_of(" \t\r\n");
    text = first == std::string::npos ? std::string() : text.substr(first);
    if (text.empty()) return false;

    auto type = [&calc](const std::string& chars) {
        if (calc.stack().entryOpen()) calc.CompleteEntry();
        for (char c : chars)
            calc.typeChar(std::string(1, c));
        return true;
    };
    const Base base = calc.zBasis();
    if (base != Base::DEC) {
        static const std::regex hex("[0-9A-Fa-f]+"), oct("[0-7]+"), bin("[01]+");
        const std::regex& digits = base == Base::HEX ? hex : base == Base::OCT ? oct : bin;
        if (!std::regex_match(text, digits) || text.size() > Calculator::kEntryWidth) return false;
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return type(text);
    }

    static const std::regex plain("[0-9]*[.,]?[0-9]*");
    static const std::regex number("[+-]?([0-9]+[.,]?[0-9]*|[.,][0-9]+)([eE][+-]?[0-9]+)?");
    if (!std::regex_match(text, number)) return false;
    for (char& c : text)
        if (c == ',') c = '.';
    if (std::regex_match(text, plain) && text.size() <= Calculator::kEntryWidth) return type(text);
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
