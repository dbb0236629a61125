/*
 * Checks the number formatting functions. formatGeneral writes up to 15 significant digits with
 * the chosen separator and switches to an exponent for large and small values. formatPicture lays
 * a value out by a picture of '#', '0', a point and an optional trailing '%'. formatSingle writes
 * single precision, and readFieldText reads a field's leading number with either separator.
 * Failures surface as CalcError numbers, caught through errorNumber, or as std::invalid_argument
 * for a bad picture.
 */
#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace vuvovo;

namespace {

struct Case {
    double value;
    char separator;
    const char* text;
};

// Runs f and returns the number of the CalcError it throws, or 0 when it returns normally; other
// exceptions pass through.
int errorNumber(auto f) {
    try {
        f();
    } catch (const CalcError& e) {
        return e.number();
    }
    return 0;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(NumberFormat, General) {
    // The cases show the switch to exponent form. 123456789012345 fits in 15 digits, while 1e15
    // and 999999999999999.9, which rounds up to it, both give "1E+15". 0.0001 stays plain and
    // 0.00001 becomes "1E-05". At 15 digits, 0.1 + 0.2 shows as 0.3.
    const Case cases[] = {
        {1.5, '.', "1.5"},
        {1.5, ',', "1,5"},
        {0.5, '.', "0.5"},
        {-0.25, ',', "-0,25"},
        {0, '.', "0"},
        {-0.0, '.', "0"},
        {3, ',', "3"},
        {1234567.25, ',', "1234567,25"}, // never a group separator
        {123456789012345, '.', "123456789012345"},
        {1e15, '.', "1E+15"},
        {999999999999999.9, '.', "1E+15"},
        {2.0 / 3.0, '.', "0.666666666666667"},
        {2.0 / 3.0, ',', "0,666666666666667"},
        {0.1 + 0.2, '.', "0.3"},
        {0.0001, ',', "0,0001"},
        {0.00001, '.', "1E-05"},
        {1.5e-7, ',', "1,5E-07"},
        {-1e100, '.', "-1E+100"},
        {3.14159265358979 * 100, '.', "314.159265358979"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatGeneral(c.value, c.separator), c.text) << c.value;
}

// The general format and the calculator's number text lay out the same digits; only the
// sign blank, the zero before the point and the separator differ.
TEST(NumberFormat, GeneralHasTheDigitsOfTheNumberText) {
    for (double v : {0.5, -0.25, 1234.5678, 1e15, 9.87654321e-12, -2.0 / 3.0, 1e-4, 7.0}) {
        // Each numberText is turned into the general form: drop the blank sign, put a 0 before a
        // point that opens the number or follows the minus, and swap the point for a comma. For
        // -0.25, "-.25" becomes "-0.25" and then "-0,25".
        std::string text = numberText(v);
        if (text[0] == ' ') text.erase(0, 1);
        const auto point = text.find('.');
        if (point != std::string::npos && (point == 0 || text[point - 1] == '-'))
            text.insert(point, "0");
        std::replace(text.begin(), text.end(), '.', ',');
        EXPECT_EQ(formatGeneral(v, ','), text) << v;
    }
}

TEST(NumberFormat, RefusesWhatIsNotFinite) {
    for (double v : {kInf, -kInf, kNaN}) {
        // Infinity and NaN are refused with ErrOverflow by both formats rather than written as
        // text.
        EXPECT_EQ(errorNumber([v] { formatGeneral(v); }), ErrOverflow) << v;
        EXPECT_EQ(errorNumber([v] { formatPicture(v, "####0.0#"); }), ErrOverflow) << v;
    }
    // Finite, but not a hundred times over.
    EXPECT_EQ(errorNumber([] { formatPicture(1.7e308, "00.00%"); }), ErrOverflow);
}

TEST(NumberFormat, Pictures) {
    struct PictureCase {
        const char* picture;
        double value;
        char separator;
        const char* text;
    };
    // '0' forces a digit and '#' allows one, so "####0.0#" keeps one or two decimals: 12 gives
    // "12.0" and 12.256 rounds to "12.26". Integer digits beyond the picture are still all
    // written. A trailing '%' multiplies by 100, so 0.05 in "00.00%" gives 5, padded to "05,00%".
    // A value that rounds to zero, such as -0.001, loses its sign.
    const PictureCase cases[] = {
        // Coordinates of the drawing areas: one or two decimals.
        {"####0.0#", 0, '.', "0.0"},
        {"####0.0#", 12, '.', "12.0"},
        {"####0.0#", 12.5, ',', "12,5"},
        {"####0.0#", 12.25, '.', "12.25"},
        {"####0.0#", 12.256, '.', "12.26"},
        {"####0.0#", -3.1, ',', "-3,1"},
        {"####0.0#", -0.001, '.', "0.0"},        // rounds to zero: no sign
        {"####0.0#", 123456.7, '.', "123456.7"}, // more integer digits than places
        {"####0.0#", 0.04, '.', "0.04"},
        {"####0.0#", 0.999, '.', "1.0"},
        {"####0.0#", 1e20, '.', "100000000000000000000.0"},
        // Results of the electrical windows: one to four decimals.
        {"##0.0###", 42.131589, ',', "42,1316"},
        {"##0.0###", 1234.5, '.', "1234.5"},
        {"##0.0###", 0.00004, '.', "0.0"},
        {"##0.0###", 0.00006, '.', "0.0001"},
        {"##0.0###", -2.5, '.', "-2.5"},
        // Fractions: up to seven decimals.
        {"##0.0######", 1.0 / 3.0, '.', "0.3333333"},
        {"##0.0######", 22.0 / 7.0, ',', "3,1428571"},
        {"##0.0######", 0.25, '.', "0.25"},
        // Probabilities: at least two integer digits, exactly two decimals, percent.
        {"00.00%", 0.5, '.', "50.00%"},
        {"00.00%", 0.05, ',', "05,00%"},
        {"00.00%", 1, '.', "100.00%"},
        {"00.00%", 0.123456, '.', "12.35%"},
        {"00.00%", 0, '.', "00.00%"},
        {"00.00%", 0.00004, '.', "00.00%"},
        // Plot value tables, slopes and radii.
        {"####0.0", 3.14159, '.', "3.1"},
        {"####0.0", -0.04, '.', "0.0"},
        {"#0.0000", 0.5, '.', "0.5000"},
        {"#0.0000", -1.23456, ',', "-1,2346"},
        {"#0.0", 12, '.', "12.0"},
        {"0", 2.4, '.', "2"},
        // Cumulated probabilities: the standard format with two decimals.
        {"0.00", 0.5, ',', "0,50"},
        {"0.00", 1, '.', "1.00"},
        {"0.00", 0.999, '.', "1.00"},
        {"0", -0.4, '.', "0"},
        {"#.##", 0.5, '.', ".5"},
    };
    for (const PictureCase& c : cases)
        EXPECT_EQ(formatPicture(c.value, c.picture, c.separator), c.text)
            << c.picture << " " << c.value;
}

TEST(NumberFormat, SinglePrecision) {
    // Single precision keeps 7 significant digits: 1/3 gives "0.3333333" and 12345678 turns to
    // exponent form. 16777217 is 2^24 + 1, which a float cannot hold, so it rounds to 16777216 and
    // shows as "1.677722E+07".
    const Case cases[] = {
        {1.0 / 3.0, '.', "0.3333333"},
        {2.0 / 3.0, ',', "0,6666667"},
        {-1234567.0, '.', "-1234567"},
        {12345678.0, '.', "1.234568E+07"},
        {0.1, '.', "0.1"}, // the float nearest 0.1 shows as 0.1
        {0.00001, '.', "1E-05"},
        {0, '.', "0"},
        {16777217.0, '.', "1.677722E+07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatSingle(c.value, c.separator), c.text) << c.value;
    // 1e39 lies beyond the largest float, so it overflows just as NaN does.
    EXPECT_EQ(errorNumber([] { formatSingle(1e39); }), ErrOverflow);
    EXPECT_EQ(errorNumber([] { formatSingle(kNaN); }), ErrOverflow);
}

TEST(NumberFormat, RefusesAPictureItCannotShow) {
    // The refused pictures are: empty, '#' after '0' before the point, '0' after '#' behind the
    // point, a group comma, an unknown character, and a digit after '%'.
    for (const char* picture : {"", "0#.0", "0.#0", "#,##0.00", "0.0x", "0%0"})
        EXPECT_THROW(formatPicture(1, picture), std::invalid_argument) << picture;
}

TEST(NumberFormat, ReadingAField) {
    struct ReadCase {
        const char* text;
        double value;
    };
    // Point and comma both read as the decimal separator, and blanks inside are skipped (" 2 5" is
    // 25). Reading stops at the first character that cannot continue the number ("1,5,7" is 1.5,
    // "12abc" is 12), and text without a leading number reads as 0.
    const ReadCase cases[] = {
        {"1,5", 1.5}, {"1.5", 1.5},      {"12abc", 12},  {"abc", 0},  {"0", 0},        {"", 0},
        {" 2 5", 25}, {"-3,25e2", -325}, {"1,5,7", 1.5}, {",5", 0.5}, {"1E+3x", 1000},
    };
    for (const ReadCase& c : cases)
        EXPECT_DOUBLE_EQ(readFieldText(c.text), c.value) << c.text;
    // A value beyond the double range is an overflow rather than infinity.
    EXPECT_EQ(errorNumber([] { readFieldText("1e400"); }), ErrOverflow);
}
