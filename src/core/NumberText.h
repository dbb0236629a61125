#pragma once
// The calculator's number text: locale-independent in both directions.
#include <string>
#include <string_view>

namespace vuvovo {

// " .5", "-.25", " 3", " 1E+15": a blank for values that are not negative, no zero before
// the point, at most 15 significant digits, exponent form for very large and small values.
// Throws CalcError(6) for a value that is not finite.
std::string numberText(double value);

// Reads the leading number of a text: blanks are skipped wherever they stand, then sign,
// digits, one point and an "E" or "D" exponent are taken as far as they fit. A text with
// no number reads as 0. A magnitude beyond the double range throws CalcError(6).
double readNumber(std::string_view text);

// Prepares a result text of a tool window for the stack: brackets, "~", "D" and "G" go,
// a comma becomes a point, a unit after a blank at position 4 or later is cut, blanks go.
std::string cleanNumberText(const std::string& text);

// Blank-pads on the left to 22 characters; a longer text is returned as it is.
std::string alignRight(const std::string& text);

} // namespace vuvovo
