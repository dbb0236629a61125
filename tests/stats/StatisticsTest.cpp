#include "stats/Statistics.h"
#include "core/CheckedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vuvovo;

namespace {
using M = RegressionModel;

std::vector<DataRow> rowsOf(std::initializer_list<DataRow> rows) {
    return rows;
}
} // namespace

TEST(Statistics, DataCellIsOneNumberWithCommaOrPoint) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1,5", 1.5}, {"1.5", 1.5},  {" 2 ", 2.0},  {"-3e2", -300.0}, {"+4", 4.0},
        {"", {}},     {"abc", {}},   {"1,5x", {}},  {"1 5", {}},      {"inf", {}},
        {"nan", {}},  {"1,2,3", {}}, {"1e400", {}}, {"+", {}},        {"-0,25", -0.25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readDataCell(c.text), c.value) << '"' << c.text << '"';
}

TEST(Statistics, LinearExampleAndItsDeviations) {
    const Regression r = fitRegression(rowsOf({{1, 2, 1}, {2, 4, 1}, {3, 6, 1}}), M::Linear);
    const double expected[Regression::kValues] = {
        3, 6, 12, 14, 56, 28, 2, 4, 0.816496580927726, 1.63299316185545, 1, 2, 0, 2, 1};
    for (int i = 0; i < Regression::kValues; ++i) {
        ASSERT_TRUE(r.values[i]) << "row " << i + 1;
        EXPECT_NEAR(*r.values[i], expected[i], 1e-12) << "row " << i + 1;
    }
}

TEST(Statistics, FrequencyWeighsTheSameInNAndInTheSums) {
    // 2.5 rounds to 2 (halves to even) in n and in the sums alike; 0 and negative
    // frequencies do not count at all.
    const Regression r =
        fitRegression(rowsOf({{1, 10, 2.5}, {4, 40, 1}, {100, 7, 0}, {200, 9, -1}}), M::Linear);
    EXPECT_EQ(*r.values[0], 3);
    EXPECT_EQ(*r.values[1], 6);
    EXPECT_DOUBLE_EQ(*r.values[6], 2); // mean of x
    EXPECT_DOUBLE_EQ(*r.values[7], 20);
    EXPECT_DOUBLE_EQ(r.b, 10);
}

TEST(Statistics, TheFourModelsFitExactData) {
    const struct {
        M model;
        double a, b;
    } cases[] = {
        {M::Linear, 1.5, -2}, {M::Logarithmic, 2, 3}, {M::Exponential, 2, 0.5}, {M::Power, 3, 2}};
    for (const auto& c : cases) {
        std::vector<DataRow> rows;
        for (double x : {1.0, 2.0, 5.0, 10.0})
            rows.push_back({x, modelY(c.model, c.a, c.b, x), 1});
        const Regression r = fitRegression(rows, c.model);
        EXPECT_NEAR(r.a, c.a, 1e-9 * std::fabs(c.a)) << int(c.model);
        EXPECT_NEAR(r.b, c.b, 1e-9 * std::fabs(c.b)) << int(c.model);
        EXPECT_NEAR(*r.values[14], c.b > 0 ? 1 : -1, 1e-12) << int(c.model);
    }
    // The true logarithm: X of 10000 in the logarithmic model.
    const Regression r = fitRegression(rowsOf({{10000, 1, 1}, {1, 2, 1}}), M::Logarithmic);
    EXPECT_NEAR(*r.values[1], 9.21034037197618, 1e-13);
}

TEST(Statistics, ValuesWithoutALogarithmAreAFault) {
    const struct {
        M model;
        DataRow bad;
    } cases[] = {{M::Logarithmic, {0, 1, 1}},
                 {M::Power, {-1, 1, 1}},
                 {M::Exponential, {1, 0, 1}},
                 {M::Power, {1, -2, 1}}};
    for (const auto& c : cases) {
        RegressionFault fault = RegressionFault::None;
        fitRegression({{1, 1, 1}, c.bad}, c.model, &fault);
        EXPECT_EQ(fault, RegressionFault::NoLogarithm) << int(c.model);
    }
    // A row that does not count is not transformed.
    RegressionFault fault = RegressionFault::None;
    fitRegression({{1, 1, 1}, {2, 3, 1}, {-5, 1, 0}}, M::Logarithmic, &fault);
    EXPECT_EQ(fault, RegressionFault::None);
    // The linear model takes any value.
    fitRegression({{-1, -1, 1}, {0, 0, 1}}, M::Linear, &fault);
    EXPECT_EQ(fault, RegressionFault::None);
}

TEST(Statistics, FailingStepsStayEmpty) {
    // Equal x values have no slope: b, a and r fail, the rest stands.
    const Regression r = fitRegression(rowsOf({{2, 1, 1}, {2, 3, 1}}), M::Linear);
    for (int i : {0, 1, 2, 6, 7, 8, 9, 10, 11})
        EXPECT_TRUE(r.values[i]) << "row " << i + 1;
    EXPECT_EQ(*r.values[8], 0);
    for (int i : {12, 13, 14})
        EXPECT_FALSE(r.values[i]) << "row " << i + 1;
    EXPECT_EQ(r.bError, ErrDivisionByZero);
    const SolveText s = solveText(M::Linear, r, 5, true);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.error, ErrDivisionByZero);
    // No counted row at all: n is 0, every quotient fails.
    const Regression none = fitRegression(rowsOf({{1, 1, 0}, {2, 2, 0}}), M::Linear);
    EXPECT_EQ(*none.values[0], 0);
    EXPECT_FALSE(none.values[6]);
    // One counted row: the deviations with n - 1 fail.
    const Regression one = fitRegression(rowsOf({{1, 1, 1}, {2, 2, 0}}), M::Linear);
    EXPECT_TRUE(one.values[8]);
    EXPECT_FALSE(one.values[10]);
}

TEST(Statistics, SolveForXAndY) {
    Regression fit;
    const struct {
        M model;
        double a, b, v;
        bool forX;
        double value;
        int error;
    } cases[] = {
        {M::Linear, 1, 2, 5, true, 2, 0},
        {M::Linear, 1, 2, 5, false, 11, 0},
        {M::Linear, 1, 0, 5, true, 0, ErrDivisionByZero},
        {M::Logarithmic, 0, 1, 1, true, std::exp(1.0), 0},
        {M::Logarithmic, 0, 1, -1, false, 0, ErrInvalidArgument},
        {M::Exponential, 2, 1, 2, true, 0, 0},
        {M::Exponential, 2, 1, -2, true, 0, ErrInvalidArgument},
        {M::Power, 3, 2, 12, true, 2, 0},
        {M::Power, 3, 2, 2, false, 12, 0},
        {M::Linear, 1e300, 1e300, 1e10, false, 0, ErrOverflow},
        {M::Linear, 1e39, 0, 0, false, 0, ErrOverflow}, // beyond single precision
    };
    for (const auto& c : cases) {
        fit.a = c.a;
        fit.b = c.b;
        const SolveText s = solveText(c.model, fit, c.v, c.forX);
        EXPECT_EQ(s.error, c.error) << int(c.model) << " " << c.v;
        if (!c.error) {
            EXPECT_NEAR(s.value, c.value, 1e-12) << int(c.model) << " " << c.v;
        }
    }
}

TEST(Statistics, PlotRangeHoldsEveryPoint) {
    const struct {
        std::vector<DataRow> rows;
        PlotRange range;
    } cases[] = {
        {{{1, 2, 1}, {3, 6, 1}}, {0.95, 3.15, 1.9, 6.3}},
        // negative values: the span widened by 5 % on each side
        {{{-10, -4, 1}, {10, -2, 1}}, {-11, 11, -4.1, -1.9}},
        // all x equal: 5 % of the value still holds them
        {{{5, 1, 1}, {5, 3, 1}}, {4.75, 5.25, 0.95, 3.15}},
        // all y equal to 0: the range would be empty; widened by 1
        {{{1, 0, 1}, {2, 0, 1}}, {0.95, 2.1, -1, 1}},
        {{{0, 0, 1}, {0, 0, 1}}, {-1, 1, -1, 1}},
    };
    for (const auto& c : cases) {
        const PlotRange r = plotRange(c.rows);
        EXPECT_NEAR(r.left, c.range.left, 1e-12);
        EXPECT_NEAR(r.right, c.range.right, 1e-12);
        EXPECT_NEAR(r.bottom, c.range.bottom, 1e-12);
        EXPECT_NEAR(r.top, c.range.top, 1e-12);
    }
}

TEST(Statistics, CurveLeavesOutPointsBeforeTheFirstValue) {
    const auto line = fittedCurve(M::Linear, 1, 2, 0, 10);
    ASSERT_EQ(line.size(), 11u);
    EXPECT_DOUBLE_EQ(line[5][0], 5);
    EXPECT_DOUBLE_EQ(line[5][1], 11);
    // ln x has no value at -1 and 0: the curve starts at x = 1.
    const auto log = fittedCurve(M::Logarithmic, 0, 1, -1, 9);
    ASSERT_EQ(log.size(), 9u);
    EXPECT_DOUBLE_EQ(log[0][0], 1);
}

TEST(Statistics, DataFileIsReadWholeAndChecked) {
    const auto rows = parseDataFile("1,2,3\r\n1.5, -2e1 ,1\r\n\r\n4,5,6\r\n");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[1][0], "1.5");
    EXPECT_EQ((*rows)[1][1], "-2e1");
    // Fields run on over line ends, three to a row.
    const auto across = parseDataFile("1,2,3\n4,5\n6\n");
    ASSERT_TRUE(across);
    EXPECT_EQ(across->size(), 2u);

    const char* invalid[] = {
        "1,2\n3,4,5\n",   // one comma in the first line
        "1,2,3,4\n5,6\n", // three
        "1,2,3\n4,x,6\n", // not a number
        "1,2,3\n4,5\n",   // a row cut short
        "",               // empty
        "1,2,3\n4,,6\n",  // an empty field
    };
    for (const char* text : invalid)
        EXPECT_FALSE(parseDataFile(text)) << text;

    std::string many;
    for (int i = 0; i < 250; ++i)
        many += std::to_string(i) + ",1,1\r\n";
    EXPECT_EQ(parseDataFile(many)->size(), 200u);
}

TEST(Statistics, DataFileWritesPointsWhateverTheLocale) {
    EXPECT_EQ(formatDataFile({{1.5, -2, 1}, {1e20, 0.25, 3}}), "1.5,-2,1\r\n1E+20,0.25,3\r\n");
    const auto back = parseDataFile(formatDataFile({{1e20, 0.000025, 3}}));
    ASSERT_TRUE(back);
    EXPECT_EQ(readDataCell((*back)[0][1]), 0.000025);
    // The largest double is written with 15 digits, a text just past the double range.
    constexpr double kMax = std::numeric_limits<double>::max();
    const auto largest = parseDataFile(formatDataFile({{kMax, -kMax, 1}}));
    ASSERT_TRUE(largest);
    EXPECT_EQ(readDataCell((*largest)[0][0]), kMax);
    EXPECT_EQ(readDataCell((*largest)[0][1]), -kMax);
}

TEST(Statistics, EveryErrorNumberHasADescription) {
    EXPECT_STREQ(errorDescription(ErrDivisionByZero), "Division by zero");
    EXPECT_STREQ(errorDescription(ErrOverflow), "Overflow");
    EXPECT_STREQ(errorDescription(ErrInvalidArgument), "Invalid procedure call or argument");
}
