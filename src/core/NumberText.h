#pragma once
// Number texts: the calculator's own, the general format and the fixed pictures of the tool
// windows, and the reader of a text's leading number. None of them depends on the locale.
#include <string>
#include <string_view>

namespace vuvovo {

// " .5", "-.25", " 3", " 1E+15": a blank for values that are not negative, no zero before
// the point, at most 15 significant digits, exponent form for very large and small values.
// Throws CalcError(6) for a value that is not finite.
std::string numberText(double value);

// General format of the tool windows: numberText's digits with a zero before the
// separator and no blank for values that are not negative ("0.5", "-1.5E+15", "2E-05");
// never a group separator. Throws CalcError(6) for a value that is not finite.
std::string formatGeneral(double value, char decimalSeparator = '.');

// The general format of a single-precision value: the value rounded to single precision,
// then at most 7 significant digits ("0.3333333", "1.234568E+07"). Throws CalcError(6) where
// single precision overflows.
std::string formatSingle(double value, char decimalSeparator = '.');

// A fixed picture such as "####0.0#", "##0.0###", "#0.0000", "00.00%" or "0": "0" places
// always show a digit, "#" places only a significant one; the value is correctly rounded to
// the fraction places; "%" shows the value times 100. A value that rounds to zero has no
// sign; integer digits beyond the places are all shown. Throws CalcError(6) for a value (or
// hundredfold value) that is not finite, std::invalid_argument for any other picture.
std::string formatPicture(double value, std::string_view picture, char decimalSeparator = '.');

// Reads the leading number of a text: blanks are skipped wherever they stand, then sign,
// digits, one point and an "E" or "D" exponent are taken as far as they fit. A text with
// no number reads as 0. A magnitude beyond the double range throws CalcError(6).
double readNumber(std::string_view text);

// A tool window field's text as read: commas become points, then the leading number.
// Throws CalcError(6) beyond the double range.
double readFieldText(std::string_view text);

// Prepares a result text of a tool window for the stack: brackets, "~", "D" and "G" go,
// a comma becomes a point, a unit after a blank at position 4 or later is cut, blanks go.
std::string cleanNumberText(const std::string& text);

// Blank-pads on the left to 22 characters; a longer text is returned as it is.
std::string alignRight(const std::string& text);

} // namespace vuvovo
