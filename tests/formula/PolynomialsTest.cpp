/*
 * Tests the polynomial tools: bairstowZeros turns coefficients a0 up to the leading one into one
 * text line per zero, or ends with kLineNoConvergence or kLineOtherStartValues. The helpers below
 * read those lines back into complex numbers and build test polynomials from chosen zeros, so most
 * results are checked as a set within a tolerance rather than as exact text. pqFormula,
 * calculateZeros, clampCoefficientCount and integrateSimpson are checked for their texts, statuses
 * and values. A Recorder collects the messages a call sends to its sink; only the
 * unmatched-bracket cases expect one.
 */
#include "formula/Polynomials.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "formula/ScriptEngine.h"
#include "support/FormulaMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

using namespace vuvovo;

namespace {

using Complex = std::complex<double>;

double parse(const std::string& text) {
    double v = 0;
    // from_chars must use up the whole text; a leftover character fails the test, but the value
    // read so far is still returned.
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_EQ(res.ptr, text.data() + text.size()) << "not a number: '" << text << "'";
    return v;
}

// "re", "re + im*i" or "re - im*i".
Complex parseZero(const std::string& line) {
    // The first separator found decides; a leading minus of the real part has no blanks around it,
    // so it is never taken for the separator.
    for (const char* sign : {" + ", " - "}) {
        const auto pos = line.find(sign);
        if (pos == std::string::npos) continue;
        EXPECT_EQ(line.substr(line.size() - 2), "*i") << line;
        // The 5 is the three characters of the separator plus the trailing "*i": for "-1 + 2*i"
        // (size 8, pos 2) this reads one character, "2".
        const double im = parse(line.substr(pos + 3, line.size() - pos - 5));
        // sign[1] is the '+' or '-' between the blanks.
        return {parse(line.substr(0, pos)), sign[1] == '+' ? im : -im};
    }
    // No separator: a real zero.
    return {parse(line), 0};
}

// Coefficients a0..an of the monic polynomial with these zeros.
std::vector<double> fromZeros(const std::vector<Complex>& zeros) {
    // Each zero multiplies p by (x - z); p[k] moves up to k+1 and -z*p[k] stays at k. Zeros 2 then
    // 3: {1} becomes {-2, 1}, then {6, -5, 1}, i.e. x^2 - 5x + 6.
    std::vector<Complex> p{1};
    for (const Complex& z : zeros) {
        std::vector<Complex> next(p.size() + 1);
        for (std::size_t k = 0; k < p.size(); ++k) {
            next[k + 1] += p[k];
            next[k] -= z * p[k];
        }
        p = next;
    }
    // Only real parts are kept; every caller here passes real zeros or conjugate pairs, whose
    // imaginary parts cancel up to rounding.
    std::vector<double> a;
    for (const Complex& c : p)
        a.push_back(c.real());
    return a;
}

// Every expected zero is found exactly once (within tol) among the output lines.
void expectZeros(const std::vector<std::string>& lines, std::vector<Complex> expected, double tol) {
    // The counts must match first, so a missing or extra line fails before any matching.
    ASSERT_EQ(lines.size(), expected.size());
    for (const std::string& line : lines) {
        const Complex z = parseZero(line);
        // The first expected zero within tol is taken and erased, so a double zero must appear on
        // two lines and no expected zero can match two lines.
        const auto it = std::find_if(expected.begin(), expected.end(),
                                     [&](const Complex& e) { return std::abs(e - z) < tol; });
        ASSERT_NE(it, expected.end()) << "unexpected zero " << line;
        expected.erase(it);
    }
}

} // namespace

TEST(ResultTexts, UseTheGivenDecimalSeparator) {
    // Only the decimal character changes; the " + ", "*i" and " i" parts stay as they are.
    EXPECT_EQ(bairstowZeros({2, 3}, ','), std::vector<std::string>{"-0,666666666666667"});
    EXPECT_EQ(bairstowZeros({1.25, 1, 1}, ','),
              (std::vector<std::string>{"-0,5 + 1*i", "-0,5 - 1*i"}));
    const auto pq = pqFormula(1, 1, ',');
    EXPECT_EQ(pq.x1, "-0,5 +0,866025403784439 i");
    EXPECT_EQ(pq.x2, "-0,5 -0,866025403784439 i");
    EXPECT_EQ(pqFormula(1, -0.75, ',').x2, "-1,5");
}

TEST(BairstowZeros, LinearQuadraticAndCubic) {
    // The exact vectors also pin the order of the lines: 3 before 1 and 2 for x^3 - 6x^2 + 11x -
    // 6.
    EXPECT_EQ(bairstowZeros({-6, 11, -6, 1}), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(bairstowZeros({2, 3}), std::vector<std::string>{"-0.666666666666667"});
    EXPECT_EQ(bairstowZeros({6, -5, 1}), (std::vector<std::string>{"3", "2"}));
    // 5 + 2x + x^2 gives -1 ± 2i; a pair is written as the + line, then the - line.
    EXPECT_EQ(bairstowZeros({5, 2, 1}), (std::vector<std::string>{"-1 + 2*i", "-1 - 2*i"}));
}

TEST(BairstowZeros, XToTheFourPlusOneGivesTwoComplexPairs) {
    const auto lines = bairstowZeros({1, 0, 0, 0, 1});
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Even lines carry " + ", odd lines " - ": each factor gives its pair in that order.
        EXPECT_NE(lines[i].find(i % 2 == 0 ? " + " : " - "), std::string::npos) << lines[i];
        const Complex z = parseZero(lines[i]);
        EXPECT_NEAR(std::abs(z.real()), std::sqrt(0.5), 1e-13) << lines[i];
        EXPECT_NEAR(std::abs(z.imag()), std::sqrt(0.5), 1e-13) << lines[i];
    }
    // The leading 14 characters lie inside the real part's text, so both lines of the first factor
    // share it.
    EXPECT_EQ(lines[0].substr(0, 14), lines[1].substr(0, 14)); // one factor, conjugate pair
}

TEST(BairstowZeros, DegreeTenWithRealAndComplexZeros) {
    const std::vector<Complex> zeros = {1, 2, 3, 4, -1.5, -3, {1, 2}, {1, -2}, {-2, 1}, {-2, -1}};
    expectZeros(bairstowZeros(fromZeros(zeros)), zeros, 1e-6);
}

namespace {

// Conjugate pairs at evenly spread angles on a circle of this radius.
std::vector<Complex> circleZeros(int pairs, double radius) {
    std::vector<Complex> zeros;
    for (int k = 1; k <= pairs; ++k) {
        // Angles pi*k/(pairs+1) for k = 1..pairs lie strictly between 0 and pi, so no zero is real
        // and no two pairs coincide; for 10 pairs they run from pi/11 to 10pi/11.
        const Complex z = std::polar(radius, 3.14159265358979 * k / (pairs + 1));
        zeros.push_back(z);
        zeros.push_back(std::conj(z));
    }
    return zeros;
}

} // namespace

TEST(BairstowZeros, DeflatesFactorByFactorToTheEnd) {
    // Twenty zeros on the unit circle: 21 coefficients, ten quadratic factors to deflate.
    const auto zeros = circleZeros(10, 1.0);
    expectZeros(bairstowZeros(fromZeros(zeros)), zeros, 1e-6);
}

TEST(BairstowZeros, NoConvergenceKeepsTheZerosFoundBefore) {
    // The first factor is the start x^2 - x + 1 itself; the rest defeats the fixed start.
    EXPECT_EQ(bairstowZeros(fromZeros(circleZeros(10, 1.5))),
              std::vector<std::string>{kLineNoConvergence});
    auto zeros = circleZeros(10, 1.5);
    zeros.push_back(std::polar(1.0, 3.14159265358979 / 3));
    zeros.push_back(std::polar(1.0, -3.14159265358979 / 3));
    const auto lines = bairstowZeros(fromZeros(zeros));
    ASSERT_EQ(lines.size(), 3u);
    // 0.5 ± sqrt(0.75)i are the zeros of x^2 - x + 1.
    expectZeros({lines[0], lines[1]}, {{0.5, std::sqrt(0.75)}, {0.5, -std::sqrt(0.75)}}, 1e-9);
    EXPECT_EQ(lines[2], kLineNoConvergence);
}

TEST(BairstowZeros, TwoHundredCoefficientsRunToAnEnd) {
    // 99 pairs and -1 are 199 zeros, so 200 coefficients.
    auto zeros = circleZeros(99, 1.0);
    zeros.push_back(-1);
    const auto a = fromZeros(zeros);
    ASSERT_EQ(a.size(), 200u);
    // A CalcError also counts as an end; otherwise no line may show inf or nan.
    try {
        const auto lines = bairstowZeros(a);
        ASSERT_FALSE(lines.empty());
        for (const auto& line : lines) {
            EXPECT_EQ(line.find("inf"), std::string::npos) << line;
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        }
        // 199 lines mean every zero was found; fewer must end with one of the two stop lines.
        EXPECT_TRUE(lines.size() == 199u || lines.back() == kLineNoConvergence ||
                    lines.back() == kLineOtherStartValues);
    } catch (const CalcError&) {
    }
}

TEST(BairstowZeros, VanishingDeterminantAsksForOtherStartValues) {
    EXPECT_EQ(bairstowZeros({0, 0, 0, 0}), std::vector<std::string>{kLineOtherStartValues});
    // Found factors stay before the line: x^2 + 1 splits off, then the zero rest stops.
    const auto lines = bairstowZeros({0, 0, 0, 1, 0, 1, 0, 0});
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), kLineOtherStartValues);
}

TEST(BairstowZeros, DivisionsAndOverflowsAreErrorsNotInfOrNan) {
    // Each of these must throw a CalcError; clean texts without an error still fail the test.
    const std::vector<std::vector<double>> faults = {
        {1, 0},       // 0x + 1: division by zero
        {1, 2, 0},    // quadratic with a vanishing leading coefficient
        {1, 1, 1, 0}, // the leading zero survives deflation into a linear rest
        {1e300, 1e300, 1e300, 1e-300},
    };
    for (const auto& a : faults) {
        try {
            const auto lines = bairstowZeros(a);
            for (const auto& line : lines) {
                EXPECT_EQ(line.find("inf"), std::string::npos) << line;
                EXPECT_EQ(line.find("nan"), std::string::npos) << line;
            }
            // Reached only when bairstowZeros returned without throwing.
            ADD_FAILURE() << "no error for a0 = " << a[0] << ", " << a.size() << " coefficients";
        } catch (const CalcError&) {
        }
    }
}

TEST(ZerosWindowModel, CellsAreTranslatedEvaluatedAndEmptyMeansZero) {
    ScriptEngine engine;
    Recorder rec;
    // x^2 - sqr(2)^2 (written with a comma and functions) has the zeros ±sqr(2).
    auto out = calculateZeros(engine, {"-sqr(2)^2", "", "2,0/2"}, rec.sink());
    EXPECT_EQ(out.status, FormulaStatus::Ok);
    // Real zeros come one per line, each followed by a newline.
    EXPECT_EQ(out.output, "1.4142135623731\n-1.4142135623731\n");
    // pi/2 * x + pi: the zero is -2.
    out = calculateZeros(engine, {"pi", "pi/2"}, rec.sink());
    EXPECT_EQ(out.output, "-2\n");
    // Neither call sent a message to the sink.
    EXPECT_TRUE(rec.texts.empty());
}

TEST(ZerosWindowModel, FaultsGiveTheirStatusAndNoOutput) {
    ScriptEngine engine;
    Recorder rec;
    // The missing bracket has its own status and is the one fault here that sends a message.
    auto out = calculateZeros(engine, {"1", "sqr(2"}, rec.sink());
    EXPECT_EQ(out.status, FormulaStatus::UnmatchedBrackets);
    EXPECT_EQ(rec.texts, std::vector<std::string>{"Unmatched brackets"});
    for (const std::vector<std::string>& cells : std::vector<std::vector<std::string>>{
             {"1", "abc"}, {"1", "0"}, {"1/0", "1"}, {"1", "2^"}}) {
        out = calculateZeros(engine, cells, rec.sink());
        EXPECT_EQ(out.status, FormulaStatus::Invalid) << cells[0] << " " << cells[1];
        EXPECT_EQ(out.output, "");
    }
}

TEST(CoefficientCount, ClampedToTwoThroughTwoHundred) {
    // 400 nines lie beyond the double range.
    const std::string digits400(400, '9');
    const struct {
        std::string text;
        int count;
    } cases[] = {{"2", 2},
                 {"10", 10},
                 {"200", 200},
                 {"201", 200},
                 {"5000", 200},
                 {"1", 2},
                 {"-3", 2},
                 {"abc", 2},
                 {"", 2},
                 {"12abc", 12},
                 // beyond the double range: the end of the range on the number's side
                 {"1e400", 200},
                 {"-1e400", 2},
                 {" - 1E400", 2},
                 {"1,5D999", 200},
                 {digits400, 200},
                 {"-" + digits400, 2},
                 {"1e-400", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(clampCoefficientCount(c.text), c.count) << c.text;
}

TEST(PqFormula, RealAndComplexRoots) {
    // For x^2 + px + q with p = 2, q = 5: -1 ± sqrt(1 - 5) = -1 ± 2i; re and im hold the parts as
    // numbers.
    auto r = pqFormula(2, 5);
    ASSERT_EQ(r.status, PqStatus::Ok);
    EXPECT_TRUE(r.complex);
    EXPECT_EQ(r.x1, "-1 +2 i");
    EXPECT_EQ(r.x2, "-1 -2 i");
    EXPECT_EQ(r.re, -1);
    EXPECT_EQ(r.im, 2);

    // -(-3)/2 ± sqrt(2.25 - 2) = 1.5 ± 0.5; x1 takes the + root.
    r = pqFormula(-3, 2);
    ASSERT_EQ(r.status, PqStatus::Ok);
    EXPECT_FALSE(r.complex);
    EXPECT_EQ(r.x1, "2");
    EXPECT_EQ(r.x2, "1");

    // -0.5 ± sqrt(0.25 + 0.75) = -0.5 ± 1.
    r = pqFormula(1, -0.75);
    EXPECT_EQ(r.x1, "0.5");
    EXPECT_EQ(r.x2, "-1.5");

    r = pqFormula(2, 1); // D = 0: a double root
    EXPECT_EQ(r.x1, "-1");
    EXPECT_EQ(r.x2, "-1");
}

TEST(PqFormula, ZeroIsNotGivenAndOverflowIsAFault) {
    // A zero p or q counts as not given.
    EXPECT_EQ(pqFormula(0, 5).status, PqStatus::TooFewInputs);
    EXPECT_EQ(pqFormula(2, 0).status, PqStatus::TooFewInputs);
    // (p/2)^2 = 1e400 overflows, and no root text is left.
    const auto r = pqFormula(1e200, 1);
    EXPECT_EQ(r.status, PqStatus::InputFault);
    EXPECT_EQ(r.x1, "");
    // (1/2)^2 - (-1e308) stays finite; with q = 1e308 the discriminant is negative but finite, so
    // complex roots.
    EXPECT_EQ(pqFormula(1, -1e308).status, PqStatus::Ok);
    EXPECT_EQ(pqFormula(1, 1e308).status, PqStatus::Ok);
    // (p/2)^2 = 2.5e615 overflows.
    EXPECT_EQ(pqFormula(-1e308, -1e308).status, PqStatus::InputFault);
}

TEST(Simpson, KnownIntegrals) {
    ScriptEngine engine;
    Recorder rec;
    const double pi = 3.14159265358979;
    const struct {
        const char* integrand;
        double a, b;
        double value;
        double tol;
    } cases[] = {
        {"2*x^2", 1, 2, 14.0 / 3, 1e-14},
        {"sin(x)", 0, pi, 2.0000000108, 1e-10},
        {"10*x^4-12*x^3", 0, 1, -1, 1e-7},
        {"exp(x)", 0, 1, std::exp(1.0) - 1, 1e-10},
        {"1/x", 1, std::exp(1.0), 1, 1e-8},
        {"log(x)", 1, 10, 10 - 9 / std::log(10.0), 1e-6}, // common logarithm
        {"3*Cos(3*x)*Sin(5*x)*Sin(x)", 0, pi, 0, 1e-9},
        {"2*x^2", 2, 1, -14.0 / 3, 1e-14}, // bounds high to low
        {"2,5*x", 0, 2, 5, 1e-14},         // a decimal comma
        {"x", 3, 3, 0, 0},
    };
    for (const auto& c : cases) {
        const auto out = integrateSimpson(engine, c.integrand, c.a, c.b, rec.sink());
        ASSERT_EQ(out.status, FormulaStatus::Ok) << c.integrand;
        EXPECT_NEAR(out.value, c.value, c.tol) << c.integrand;
    }
    // formatGeneral writes the value to 15 significant digits.
    EXPECT_EQ(formatGeneral(integrateSimpson(engine, "2*x^2", 1, 2, rec.sink()).value),
              "4.66666666666667");
    EXPECT_TRUE(rec.texts.empty());
}

TEST(Simpson, FaultsAreReportedNotInfOrNan) {
    ScriptEngine engine;
    Recorder rec;
    const struct {
        const char* integrand;
        double a, b;
    } cases[] = {
        {"1/x", -1, 1},        // the abscissa 0 is evaluated
        {"log(x)", 0, 1},      // logarithm of 0
        {"sqr(x)", -1, 1},     // root of a negative number
        {"x^", 0, 1},          // syntax
        {"y*x", 0, 1},         // a name the engine does not know
        {"", 0, 1},            // nothing to integrate
        {"1e300*x", 0, 1e300}, // overflow of the sum
    };
    for (const auto& c : cases)
        EXPECT_EQ(integrateSimpson(engine, c.integrand, c.a, c.b, rec.sink()).status,
                  FormulaStatus::Invalid)
            << c.integrand;
    // None of the Invalid faults sent a message to the sink.
    EXPECT_TRUE(rec.texts.empty());
    EXPECT_EQ(integrateSimpson(engine, "sin(x", 0, 1, rec.sink()).status,
              FormulaStatus::UnmatchedBrackets);
    EXPECT_EQ(rec.texts, std::vector<std::string>{"Unmatched brackets"});
}

TEST(Simpson, UsesAHundredSubintervals) {
    // Simpson's error for x^4 over 0..1 is h^4 * 24 / 180: it tells the number of intervals.
    ScriptEngine engine;
    const auto out = integrateSimpson(engine, "x^4", 0, 1, {});
    // With h = 0.01, h^4 is 1e-8; 50 or 200 intervals would change the error sixteenfold, well
    // outside the 1e-15 tolerance.
    EXPECT_NEAR(out.value, 0.2 + 1e-8 * 24 / 180, 1e-15);
}
