/*
 * Checks numberText, which writes a double in the calculator's number form, and readNumber and
 * cleanNumberText, which read that form back or tidy tool window results. It also checks
 * alignRight, which pads text to 22 characters, and the error numbers of the checked math
 * functions. Errors arrive as CalcError carrying ErrOverflow, ErrDivisionByZero or
 * ErrInvalidArgument.
 */
#include "core/NumberText.h"
#include "core/CheckedMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vuvovo;

struct FormatCase {
    double value;
    const char* text;
};

TEST(NumberText, WritesTheCalculatorsNumberText) {
    // numberText puts a blank where a minus would go, drops the zero before the point, keeps 15
    // significant digits and writes exponents as E+15 or E-05; negative zero shows as " 0".
    const FormatCase cases[] = {
        {0.5, " .5"},
        {-0.25, "-.25"},
        {3, " 3"},
        {0, " 0"},
        {-0.0, " 0"},
        {42, " 42"},
        {12.5, " 12.5"},
        {-12345.678, "-12345.678"},
        {1e15, " 1E+15"},
        {123456789012345, " 123456789012345"},
        {999999999999999.9, " 1E+15"}, // rounding to 15 digits carries into the exponent
        {2.0 / 3.0, " .666666666666667"},
        {0.1 + 0.2, " .3"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {1.5e-7, " 1.5E-07"},
        {-1e100, "-1E+100"},
        {3.23108914886517e-15, " 3.23108914886517E-15"},
        {1.7976931348623157e308, " 1.79769313486232E+308"},
        {-1.2345678901234567e-100, "-1.23456789012346E-100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, NeverLongerThan22AndRoundTrips) {
    // The longest case, -1.2345678901234567e-100, gives "-1.23456789012346E-100": the sign, 16
    // characters of mantissa and E-100 make exactly 22.
    const double values[] = {1.7976931348623157e308,
                             -1.7976931348623157e308,
                             -1.2345678901234567e-100,
                             1 / 3.0,
                             -2 / 3.0 * 1e-5,
                             123456.789012345678,
                             -9.87654321098765e299,
                             4.9e-324,
                             1e22,
                             0.000123456789012345};
    for (double v : values) {
        const std::string t = numberText(v);
        EXPECT_LE(t.size(), 22u) << t;
        // Reading a text back and writing it again must give the same text, so the written form is
        // stable under readNumber.
        EXPECT_EQ(numberText(readNumber(t)), t);
    }
}

TEST(NumberText, RefusesValuesThatAreNotFinite) {
    for (double v : {INFINITY, -INFINITY, NAN}) {
        try {
            numberText(v);
            FAIL() << "no error for " << v;
        } catch (const CalcError& e) {
            EXPECT_EQ(e.number(), ErrOverflow);
        }
    }
}

struct ReadCase {
    const char* text;
    double value;
};

TEST(NumberText, ReadsTheLeadingNumber) {
    // readNumber ignores blanks anywhere ("1 234" is 1234, "- 3" is -3) and takes only a point as
    // decimal separator ("3,4" is 3). It accepts E or D as the exponent letter and drops an
    // exponent with no digits ("2E+" is 2). A value too small for a double ("1E-400") reads as 0,
    // as does text with no leading number.
    const ReadCase cases[] = {
        {"3,4", 3},
        {"5<30", 5},
        {"1 234", 1234},
        {"abc", 0},
        {"", 0},
        {"  -.5", -0.5},
        {"1.2.3", 1.2},
        {"007", 7},
        {"1.", 1},
        {"1E3", 1000},
        {"1D3", 1000},
        {"1e-2", 0.01},
        {"2E", 2},
        {"2E+", 2},
        {"- 3", -3},
        {"+4", 4},
        {"1E-400", 0},
        {".", 0},
        {"-", 0},
        {"E5", 0},
        {"1 E 2", 100},
        {" 1E+15", 1e15},
        {" Hex", 0},
        {"12.5 cm", 12.5},
        {"                    42", 42},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, ReadingBeyondTheDoubleRangeIsAnOverflow) {
    // Each text lies beyond the largest double, 1.8E308 only just, and raises ErrOverflow rather
    // than giving infinity.
    for (const char* t : {"1E400", "1.8E308", "-1D999999999999"}) {
        try {
            readNumber(t);
            FAIL() << "no error for " << t;
        } catch (const CalcError& e) {
            EXPECT_EQ(e.number(), ErrOverflow);
        }
    }
}

TEST(NumberText, CleansToolWindowResults) {
    // cleanNumberText keeps the leading number, drops units and brackets, writes a comma as a
    // point, and turns empty or blank text into "0".
    const std::pair<const char*, const char*> cases[] = {
        {"12.5 cm", "12.5"}, {"(3,25)", "3.25"}, {"1 234", "1234"},
        {"45 G", "45"},      {"(3,5) D", "3.5"}, {"", "0"},
        {"   ", "0"},        {"[7]~", "7"},      {"-1,5 kWh", "-1.5"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(cleanNumberText(in), out) << '"' << in << '"';
}

TEST(NumberText, AlignsToTwentyTwoCharacters) {
    // " 42" already has one blank, so 19 are added, giving 20 before the digits. Text longer than
    // 22 characters is returned unchanged.
    EXPECT_EQ(alignRight(" 42"), std::string(20, ' ') + "42");
    EXPECT_EQ(alignRight(""), std::string(22, ' '));
    const std::string long23(23, '1');
    EXPECT_EQ(alignRight(long23), long23);
    // An ellipsis counts as one character.
    EXPECT_EQ(alignRight("1,2\u2026"), std::string(18, ' ') + "1,2\u2026");
}

TEST(CheckedMath, RaisesTheErrorNumbers) {
    // Returns the CalcError number, or 0 when the call succeeds.
    auto number = [](auto f) {
        try {
            f();
        } catch (const CalcError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(number([] { checkedDiv(1, 0); }), ErrDivisionByZero);
    EXPECT_EQ(number([] { checkedSqrt(-1); }), ErrInvalidArgument);
    EXPECT_EQ(number([] { checkedLog(0); }), ErrInvalidArgument);
    // A negative base is refused with a fractional exponent but allowed with a whole one, giving
    // -8 for (-2)^3. Zero to a negative power is refused, and results past the double range
    // overflow.
    EXPECT_EQ(number([] { checkedPow(-8, 1.0 / 3); }), ErrInvalidArgument);
    EXPECT_EQ(number([] { checkedPow(0, -1); }), ErrInvalidArgument);
    EXPECT_EQ(number([] { checkedPow(10, 400); }), ErrOverflow);
    EXPECT_EQ(number([] { checkedDiv(1e308, 1e-308); }), ErrOverflow);
    EXPECT_EQ(number([] { checkedPow(-2, 3); }), 0);
    EXPECT_DOUBLE_EQ(checkedPow(-2, 3), -8);
}
