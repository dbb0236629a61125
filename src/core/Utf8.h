#pragma once
// Stack texts are UTF-8 (a cut 2D text ends in an ellipsis); lengths and cuts count characters.
#include <string>
#include <string_view>

namespace vuvovo {

inline bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

inline size_t u8len(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if (!isContinuationByte(c)) ++n;
    return n;
}

// Byte offset of character index `chars` (clamped to the end).
inline size_t u8offset(std::string_view s, size_t chars) {
    size_t i = 0;
    while (i < s.size() && chars > 0) {
        ++i;
        while (i < s.size() && isContinuationByte(s[i]))
            ++i;
        --chars;
    }
    return i;
}

inline std::string u8left(std::string_view s, size_t chars) {
    return std::string(s.substr(0, u8offset(s, chars)));
}

inline std::string u8right(std::string_view s, size_t chars) {
    const size_t len = u8len(s);
    return chars >= len ? std::string(s) : std::string(s.substr(u8offset(s, len - chars)));
}

inline std::string trimBlanks(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

} // namespace vuvovo
