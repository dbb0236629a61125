#pragma once
// Copy and paste of the calculator: what Ctrl+C puts on the clipboard and what Ctrl+V
// makes of a text.
#include <string>

namespace vuvovo {

class Calculator;

// Level 1 as the display shows it, without its level label and alignment blanks.
std::string levelOneText(const Calculator& calc);

// A text that reads wholly as one number becomes a new entry, as if typed: digits with at
// most one decimal point or comma (in HEX, OCT and BIN only the base's digits). A sign, an
// exponent or more places than an entry holds come onto the stack as the calculator writes
// the number. Anything else (group separators, words, a second number, a value beyond the
// double range) changes nothing and gives false.
bool pasteNumber(Calculator& calc, const std::string& text);

} // namespace vuvovo
