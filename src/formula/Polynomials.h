#pragma once
// The models of the zeros, p-q and integration windows. Every division and every value that
// is not finite is a CalcError here, so a window shows its error message instead of "inf".
#include "formula/FormulaTranslation.h"

#include <string>
#include <vector>

namespace vuvovo {

class ScriptEngine;

inline constexpr int kMinCoefficients = 2;
inline constexpr int kMaxCoefficients = 200; // degree 199

// Lines that end a zeros calculation early; German in both languages.
inline constexpr const char* kLineOtherStartValues = "andere Startwerte nötig";
inline constexpr const char* kLineNoConvergence = "Keine Konvergenz nach 1000 Runden";

// How a window's calculation ended.
enum class FormulaStatus {
    Ok,
    UnmatchedBrackets, // the bracket message was shown; nothing else follows
    Invalid,           // the engine refused a formula, or a division or value failed
};

// The zeros of a0 + a1 x + ... + aN x^N (a[k] belongs to x^k, N = a.size() - 1 >= 1), one
// output line each: Bairstow's method splits off quadratic factors x^2 - r x - s, each from
// r = 1, s = -1, until a linear or quadratic rest remains. Complex zeros read "re + im*i" and
// "re - im*i". A vanishing determinant or 1000 rounds without convergence end the list with
// kLineOtherStartValues or kLineNoConvergence. Throws CalcError for a division by zero or a
// value that is not finite. Numbers are written in the general format (up to 15 significant
// digits) with `separator` as decimal separator.
std::vector<std::string> bairstowZeros(std::vector<double> a, char separator = '.');

// Clamps a typed number of coefficients to 2..200; text that is no number counts as 2, and a
// number beyond the double range counts as the end of the range on its side. Never throws.
int clampCoefficientCount(const std::string& text);

struct ZerosOutcome {
    FormulaStatus status = FormulaStatus::Invalid;
    std::string output; // every line ends with "\n"
};

// Calculate of the zeros window: each cell (a0 first) has its commas read as points, is
// translated and evaluated in `engine`; an empty cell is 0.
ZerosOutcome calculateZeros(ScriptEngine& engine, const std::vector<std::string>& cells,
                            const FormulaMessageSink& message, char separator = '.');

// x^2 + p x + q = 0.
enum class PqStatus { Ok, TooFewInputs, InputFault };
struct PqOutcome {
    PqStatus status = PqStatus::InputFault;
    bool complex = false;
    std::string x1, x2; // "-1 +2 i" and "-1 -2 i" for complex roots
    // Kept for the stack: the real roots, or for complex ones x1 = re + im i, x2 = re - im i.
    double value1 = 0, value2 = 0;
    double re = 0, im = 0;
};
// Both p and q must be non-zero (0 means "not given"). The texts use `separator`.
PqOutcome pqFormula(double p, double q, char separator = '.');

inline constexpr int kSimpsonIntervals = 100;

// Simpson's rule with 100 subintervals over the engine expression in X (assigned as "X"),
// 101 evaluations. Throws CalcError.
double simpson(ScriptEngine& engine, const std::string& expression, double a, double b);

struct SimpsonOutcome {
    FormulaStatus status = FormulaStatus::Invalid;
    double value = 0;
};
// Calculate of the integration window: the integrand with commas read as points,
// translated, then integrated from a to b.
SimpsonOutcome integrateSimpson(ScriptEngine& engine, const std::string& integrand, double a,
                                double b, const FormulaMessageSink& message);

} // namespace vuvovo
