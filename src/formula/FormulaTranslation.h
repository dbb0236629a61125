#pragma once
// From the user's formula notation to the script engine's language, and the names of the
// variables a formula uses. Users write log for the common logarithm, ln, asin, acos, sinh,
// cosh, tanh and pi; the engine gets only sin cos tan atn exp log(natural) sqr abs cint.
//
// Faults that the user must see are reported through a FormulaMessageSink, so the model needs
// no widgets: the windows turn the report into their message box.
#include <functional>
#include <string>
#include <vector>

namespace vuvovo {

// A message for the user: its text and its title. An empty title means the application's.
using FormulaMessageSink = std::function<void(const std::string& text, const std::string& title)>;

// Messages of the formula preparation, worded as the user sees them.
inline constexpr const char* kMsgUnmatchedBrackets = "Unmatched brackets";
inline constexpr const char* kMsgTooManyVariables = "Number of varibles limeted to 6";
inline constexpr const char* kMsgErrorTitle = "Error";

inline constexpr int kMaxVariables = 6;

// Trims the text, drops one leading "+" and removes every blank, in place.
void StripFormula(std::string& text);

// Everything before the first ":" (the rest is a description); the whole text without one.
std::string formulaWithoutDescription(const std::string& text);

// Every "," becomes "." (the engine's decimal separator is always a point).
std::string commasToPoints(std::string text);

// ASCII lower case; other bytes stay as they are.
std::string lowerCased(std::string text);

// Only the numbers of "(" and ")" are compared, not their order.
bool bracketsBalanced(const std::string& text);

// The bracket check of the preparation: reports "Unmatched brackets" when the counts differ.
bool checkBrackets(const std::string& text, const FormulaMessageSink& message);

// The engine text of a formula; empty text (after the bracket message) when the brackets
// do not balance. A function name whose argument bracket has no partner throws
// CalcError(13); the caller reports it with its own message.
std::string TranslateFormula(const std::string& text, const FormulaMessageSink& message = {});

// The variables of a formula that is already lower-cased and stripped, in the order of their
// first appearance: runs of the letters a to z once the known function names are blanked
// out, so "x1" is the name x. A seventh distinct name is reported ("Number of varibles
// limeted to 6") and ends the scan; `tooMany` then becomes true.
std::vector<std::string> CollectVariables(const std::string& formula,
                                          const FormulaMessageSink& message = {},
                                          bool* tooMany = nullptr);

} // namespace vuvovo
