/*
 * Computes the results of the zeros, p-q and integration windows. calculateZeros and
 * integrateSimpson put the typed text through translated, evaluate it in the caller's engine and
 * pass the numbers to bairstowZeros or simpson; pqFormula works on numbers alone. Each outcome
 * starts as its failing default, is reset to it on any CalcError, and gets Ok only as its last
 * step.
 */
#include "formula/Polynomials.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "formula/ScriptEngine.h"

#include <cmath>

namespace vuvovo {

namespace {

constexpr int kBairstowRounds = 1000;
constexpr double kBairstowTolerance = 1e-12;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void complexPair(std::vector<std::string>& lines, double re, double im, char separator) {
    lines.push_back(formatGeneral(re, separator) + " + " + formatGeneral(im, separator) + "*i");
    lines.push_back(formatGeneral(re, separator) + " - " + formatGeneral(im, separator) + "*i");
}

// Translation and evaluation of one typed formula; empty after the bracket message.
bool translated(const std::string& text, const FormulaMessageSink& message, std::string& out) {
    out = trimmed(TranslateFormula(commasToPoints(text), message));
    // False only when the translation is empty because the typed text's brackets do not balance;
    // an empty balanced cell gives true with an empty `out`, which calculateZeros reads as 0.
    return !(out.empty() && !bracketsBalanced(text));
}

} // namespace

std::vector<std::string> bairstowZeros(std::vector<double> a, char separator) {
    std::vector<std::string> lines;
    if (a.size() < 2) throw CalcError(ErrInvalidArgument);
    for (double v : a)
        checked(v);
    // n is the degree still to split; each pass lowers it by two from above 2, so it ends at 1 or
    // 2, e.g. degree 5 goes to 3 and then to 1.
    std::size_t n = a.size() - 1;
    std::vector<double> b(a.size()), c(a.size());

    while (n > 2) {
        double r = 1, s = -1;
        int rounds = 0;
        bool converged = false;
        do {
            // b is a divided by x^2 - r x - s from the top down (k runs from n-2 to 0); b[1] and
            // b[0] form the remainder that must vanish.
            b[n] = a[n];
            b[n - 1] = checked(a[n - 1] + r * b[n]);
            for (std::size_t k = n - 1; k-- > 0;)
                b[k] = checked(a[k] + r * b[k + 1] + s * b[k + 2]);
            // c repeats the division on b, giving the derivatives of b[0] and b[1] with respect to
            // r and s for the Newton step below.
            c[n] = b[n];
            c[n - 1] = checked(b[n - 1] + r * c[n]);
            for (std::size_t k = n - 1; k-- > 0;)
                c[k] = checked(b[k] + r * c[k + 1] + s * c[k + 2]);

            // d is the determinant of that step; when it is zero, the zeros found so far stay
            // ahead of the closing line.
            const double d = checked(c[2] * c[2] - c[1] * c[3]);
            if (d == 0.0) {
                lines.push_back(kLineOtherStartValues);
                return lines;
            }
            r = checked(r + checkedDiv(b[0] * c[3] - b[1] * c[2], d));
            s = checked(s + checkedDiv(b[1] * c[1] - b[0] * c[2], d));
            // The b of this round's start decide, although r and s have moved on once more.
            converged = std::fabs(b[0]) + std::fabs(b[1]) < kBairstowTolerance;
            ++rounds;
        } while (!converged && rounds < kBairstowRounds);
        if (!converged) {
            lines.push_back(kLineNoConvergence);
            return lines;
        }

        // x^2 - r x - s has the zeros r/2 ± sqrt(r^2 + 4s)/2: r = 3, s = -2 gives f = 1 and the
        // zeros 2 and 1.
        const double e = r / 2;
        const double f = checked(r * r + 4 * s);
        if (f < 0) {
            complexPair(lines, e, checkedSqrt(-f) / 2, separator);
        } else {
            lines.push_back(formatGeneral(e + checkedSqrt(f) / 2, separator));
            lines.push_back(formatGeneral(e - checkedSqrt(f) / 2, separator));
        }
        // The quotient b[2..n] becomes a[0..n-2], the polynomial two degrees lower; the higher
        // entries are no longer read.
        for (std::size_t k = 2; k <= n; ++k)
            a[k - 2] = b[k];
        n -= 2;
    }

    if (n == 1) {
        // a0 + a1 x gives -a0/a1, e.g. a = {-6, 2} gives 3; a1 = 0 throws as a division by zero.
        lines.push_back(formatGeneral(-checkedDiv(a[0], a[1]), separator));
    } else {
        const double c2 = -checkedDiv(a[1], 2 * a[2]);
        const double d = checked(a[1] * a[1] - 4 * a[2] * a[0]);
        if (d < 0) {
            complexPair(lines, c2, checkedDiv(checkedSqrt(-d), 2 * a[2]), separator);
        } else {
            lines.push_back(formatGeneral(c2 + checkedDiv(checkedSqrt(d), 2 * a[2]), separator));
            lines.push_back(formatGeneral(c2 - checkedDiv(checkedSqrt(d), 2 * a[2]), separator));
        }
    }
    return lines;
}

int clampCoefficientCount(const std::string& text) {
    double v = 0;
    try {
        v = readFieldText(text);
    } catch (const CalcError&) {
        // Beyond the double range the count is still far out on one side: the sign that the
        // reader takes (the first character that is not blank) says which.
        const auto first = text.find_first_not_of(" \t\r\n");
        v = first != std::string::npos && text[first] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    // The infinities from the catch land here: +HUGE_VAL gives 200, -HUGE_VAL gives 2.
    if (v > kMaxCoefficients) return kMaxCoefficients;
    if (v < kMinCoefficients) return kMinCoefficients;
    return static_cast<int>(v);
}

ZerosOutcome calculateZeros(ScriptEngine& engine, const std::vector<std::string>& cells,
                            const FormulaMessageSink& message, char separator) {
    ZerosOutcome outcome;
    try {
        std::vector<double> a;
        // a0 comes first, so a[k] belongs to x^k; the first cell with unbalanced brackets ends the
        // loop before later cells are translated.
        for (const std::string& cell : cells) {
            std::string expression;
            if (!translated(cell, message, expression)) {
                outcome.status = FormulaStatus::UnmatchedBrackets;
                return outcome;
            }
            a.push_back(expression.empty() ? 0.0 : engine.Eval(expression));
        }
        for (const std::string& line : bairstowZeros(std::move(a), separator))
            outcome.output += line + "\n";
        outcome.status = FormulaStatus::Ok;
    } catch (const CalcError&) {
        outcome = ZerosOutcome{};
    }
    return outcome;
}

PqOutcome pqFormula(double p, double q, char separator) {
    PqOutcome out;
    // 0 stands for a field not given, so either one being 0 gives TooFewInputs before any
    // arithmetic.
    if (p == 0.0 || q == 0.0) {
        out.status = PqStatus::TooFewInputs;
        return out;
    }
    try {
        const double half = checked(-p / 2);
        // With half = -p/2 the roots are half ± sqrt(half^2 - q): p = -3, q = 2 gives half = 1.5,
        // d = 0.25 and the roots 2 and 1.
        const double d = checked(half * half - q);
        if (d >= 0) {
            const double root = checkedSqrt(d);
            out.value1 = checked(half + root);
            out.value2 = checked(half - root);
            out.x1 = formatGeneral(out.value1, separator);
            out.x2 = formatGeneral(out.value2, separator);
        } else {
            out.complex = true;
            out.re = half;
            out.im = checkedSqrt(-d);
            out.x1 =
                formatGeneral(half, separator) + " +" + formatGeneral(out.im, separator) + " i";
            // x2's minus sign comes from formatting -im, so only a blank goes before it.
            out.x2 =
                formatGeneral(half, separator) + " " + formatGeneral(-out.im, separator) + " i";
        }
        out.status = PqStatus::Ok;
    } catch (const CalcError&) {
        out = PqOutcome{};
    }
    return out;
}

double simpson(ScriptEngine& engine, const std::string& expression, double a, double b) {
    // h is negative when b < a, which gives the signed integral; a = b gives h = 0 and the result
    // 0.
    const double h = checked((b - a) / kSimpsonIntervals);
    auto f = [&](int k) {
        // The last abscissa is b itself rather than a + 100h, which rounding could move off b.
        engine.setVariable("X", k == kSimpsonIntervals ? b : a + k * h);
        return engine.Eval(expression);
    };
    double odd = 0, even = 0;
    // k = 1, 3, ..., 99 are the 50 points weighted 4 and k = 2, ..., 98 the 49 weighted 2; with
    // both ends that makes 101 evaluations.
    for (int k = 1; k < kSimpsonIntervals; k += 2)
        odd = checked(odd + f(k));
    for (int k = 2; k < kSimpsonIntervals; k += 2)
        even = checked(even + f(k));
    return checked(h / 3 * checked(f(0) + 4 * odd + 2 * even + f(kSimpsonIntervals)));
}

SimpsonOutcome integrateSimpson(ScriptEngine& engine, const std::string& integrand, double a,
                                double b, const FormulaMessageSink& message) {
    SimpsonOutcome outcome;
    try {
        std::string expression;
        if (!translated(integrand, message, expression)) {
            outcome.status = FormulaStatus::UnmatchedBrackets;
            return outcome;
        }
        outcome.value = simpson(engine, expression, a, b);
        outcome.status = FormulaStatus::Ok;
    } catch (const CalcError&) {
        outcome = SimpsonOutcome{};
    }
    return outcome;
}

} // namespace vuvovo
