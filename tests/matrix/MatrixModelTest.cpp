/*
 * Tests the text-based matrix operations on MatrixTexts, grids of cell strings. Cells are read
 * leniently and written back as formatted numbers, and operations that go past the double range
 * throw CalcError instead of writing inf. Matrix files hold one number per line, 100 lines, read
 * strictly. Helpers build a top-left block from rows and check that every cell outside it holds a
 * given text, which shows which operations rewrite the whole grid and which leave it empty.
 */
#include "matrix/MatrixModel.h"
#include "core/CheckedMath.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

using namespace vuvovo;

namespace {

// The top-left block given row by row; every other cell empty.
MatrixTexts grid(std::initializer_list<std::initializer_list<const char*>> rows) {
    MatrixTexts t;
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (const char* cell : row)
            t[r][c++] = cell;
        ++r;
    }
    return t;
}

// Every cell outside the top-left block holds `rest`.
void expectBlock(const MatrixTexts& t,
                 std::initializer_list<std::initializer_list<const char*>> rows,
                 const std::string& rest) {
    const MatrixTexts want = grid(rows);
    const int nr = static_cast<int>(rows.size());
    // The block's width comes from the first row only.
    const int nc = static_cast<int>(rows.begin()->size());
    for (int r = 0; r < kMatrixSize; ++r)
        for (int c = 0; c < kMatrixSize; ++c)
            EXPECT_EQ(t[r][c], r < nr && c < nc ? want[r][c] : rest) << "cell " << r << "," << c;
}

// Reading returns 0 for empty or non-numeric text, accepts a comma as decimal point and a leading
// blank, and uses the number at the start of text followed by junk.
TEST(MatrixCells, ReadAndWriteAsTheFieldsDo) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"", 0}, {"abc", 0}, {"1,5", 1.5}, {"2.5x", 2.5}, {" -3", -3}, {"1E3", 1000}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(readCell(c.text), c.value) << c.text;
    EXPECT_EQ(cellText(1.5), "1.5");
    EXPECT_EQ(cellText(0), "0");
    // Small values are written with a two-digit exponent, e.g. -2E-05.
    EXPECT_EQ(cellText(-0.00002), "-2E-05");
    EXPECT_THROW(readCell("1e999"), CalcError);
}

TEST(MatrixOperations, AdditionAndSubtractionFillEveryCell) {
    const MatrixTexts a = grid({{"1", "2"}, {"3", "4"}});
    const MatrixTexts b = grid({{"1", "1"}, {"1", "1"}});
    // Cells outside the block read as 0 and are written as "0", so addition fills the whole grid;
    // the flag true subtracts.
    expectBlock(addMatrices(a, b, false), {{"2", "3"}, {"4", "5"}}, "0");
    expectBlock(addMatrices(a, b, true), {{"0", "1"}, {"2", "3"}}, "0");
}

TEST(MatrixOperations, MultiplicationOfSquareMatrices) {
    const MatrixTexts a = grid({{"1", "2"}, {"3", "4"}});
    const MatrixTexts b = grid({{"5", "6"}, {"7", "8"}});
    const MatrixTexts product = multiplyMatrices(a, b);
    // Unlike addition, multiplication leaves cells outside the product empty; 1 * 5 + 2 * 7 = 19.
    expectBlock(product, {{"19", "22"}, {"43", "50"}}, "");
    EXPECT_EQ(multiplyMatrices(product, grid({{"1", "0"}, {"0", "1"}})), product);
}

TEST(MatrixOperations, MultiplicationKeepsEveryRowOfA) {
    // 3 x 2 times 2 x 2: the third row of A is part of the product.
    const MatrixTexts a = grid({{"1", "2"}, {"3", "4"}, {"5", "6"}});
    const MatrixTexts b = grid({{"1", "0"}, {"0", "2"}});
    // The third row gives 5 * 1 and 6 * 2 = 12.
    expectBlock(multiplyMatrices(a, b), {{"1", "4"}, {"3", "8"}, {"5", "12"}}, "");
    // 1 x 3 times 3 x 1: one row, no rows of zeros below it.
    const MatrixTexts row = grid({{"1", "2", "3"}});
    const MatrixTexts column = grid({{"4"}, {"5"}, {"6"}});
    // 1 * 4 + 2 * 5 + 3 * 6 = 32, a single cell.
    expectBlock(multiplyMatrices(row, column), {{"32"}}, "");
    // B's rows below n are not part of B.
    MatrixTexts bigB = grid({{"1", "0"}, {"0", "1"}});
    // The 9 lies outside B's two rows, so the product is unchanged.
    bigB[5][7] = "9";
    expectBlock(multiplyMatrices(grid({{"1", "2"}, {"3", "4"}}), bigB), {{"1", "2"}, {"3", "4"}},
                "");
}

TEST(MatrixOperations, TransposeRewritesAllCells) {
    // The comma cell comes back as "5.5" and the empty cell as "0", showing every cell is read and
    // rewritten.
    MatrixTexts a = grid({{"1", "2", "3"}, {"4", "5,5", ""}});
    a[9][0] = "7";
    const MatrixTexts t = transposeMatrix(a);
    EXPECT_EQ(t[0][9], "7");
    EXPECT_EQ(t[2][0], "3");
    EXPECT_EQ(t[1][1], "5.5");
    EXPECT_EQ(t[2][1], "0");
    EXPECT_EQ(t[9][9], "0");
}

TEST(MatrixOperations, LineTransformations) {
    const MatrixTexts a = grid({{"1", "2"}, {"3", "4"}});
    // Row 2 plus 2 times row 1; the other cells of row 2 become 0, row 1 stays as typed.
    const MatrixTexts added = addMultipleOfLine(a, MatrixLine::Row, 1, 2, 2);
    EXPECT_EQ(added[0][0], "1");
    EXPECT_EQ(added[0][2], "");
    // Row 2 becomes 3 + 2 * 1 = 5 and 4 + 2 * 2 = 8.
    EXPECT_EQ(added[1][0], "5");
    EXPECT_EQ(added[1][1], "8");
    EXPECT_EQ(added[1][9], "0");
    // Column 1 plus column 2 times -1.
    const MatrixTexts cols = addMultipleOfLine(a, MatrixLine::Column, 2, 1, -1);
    // Column 1 becomes 1 - 2 = -1 and 3 - 4 = -1; the empty column 2 cell in row 10 shows other
    // columns are left alone.
    EXPECT_EQ(cols[0][0], "-1");
    EXPECT_EQ(cols[1][0], "-1");
    EXPECT_EQ(cols[9][0], "0");
    EXPECT_EQ(cols[9][1], "");

    MatrixTexts typed = grid({{"1,5", "x"}, {"2,5", "4"}});
    const MatrixTexts swapped = swapLines(typed, MatrixLine::Row, 1, 2);
    EXPECT_EQ(swapped[0][0], "2,5"); // texts move as they are
    EXPECT_EQ(swapped[1][1], "x");
    EXPECT_EQ(swapLines(typed, MatrixLine::Column, 2, 1)[0][0], "x");

    const MatrixTexts doubled = multiplyLine(typed, MatrixLine::Column, 1, 2);
    // 1,5 times 2 gives 3 and 2,5 times 2 gives 5.
    EXPECT_EQ(doubled[0][0], "3");
    EXPECT_EQ(doubled[1][0], "5");
    EXPECT_EQ(doubled[9][0], "0");
    EXPECT_EQ(doubled[0][1], "x"); // not in the column; commas cleaned only
    // Multiplying a row by 1 still rewrites it, turning "1,5" into "1.5".
    EXPECT_EQ(multiplyLine(typed, MatrixLine::Row, 2, 1)[0][0], "1.5");

    const MatrixTexts half = scaleMatrix(a, readCell("0,5"));
    expectBlock(half, {{"0.5", "1"}, {"1.5", "2"}}, "0");
}

TEST(MatrixOperations, OverflowThrowsInsteadOfWritingInf) {
    const MatrixTexts big = grid({{"1E308", "1e308"}, {"1", "1"}});
    // 1E308 + 1e308, 1e308 squared, and 10 times 1e308 each exceed the double range.
    EXPECT_THROW(addMatrices(big, big, false), CalcError);
    EXPECT_THROW(multiplyMatrices(big, big), CalcError);
    EXPECT_THROW(scaleMatrix(big, 10), CalcError);
    EXPECT_THROW(multiplyLine(big, MatrixLine::Row, 1, 10), CalcError);
    EXPECT_THROW(addMultipleOfLine(big, MatrixLine::Row, 1, 1, 1), CalcError);
    // Transposing and writing a file read every cell, so a cell past the range throws there too.
    EXPECT_THROW(transposeMatrix(grid({{"1e999"}})), CalcError);
    EXPECT_THROW(writeMatrixFile(grid({{"1e999"}})), CalcError);
    try {
        addMatrices(big, big, false);
    } catch (const CalcError& e) {
        // The error carries ErrOverflow.
        EXPECT_EQ(e.number(), ErrOverflow);
    }
}

// Every value, the last included, is followed by a newline.
std::string lines(const std::vector<std::string>& values) {
    std::string s;
    for (const std::string& v : values)
        s += v + "\n";
    return s;
}

TEST(MatrixFile, WritesHundredLinesAndReadsThemBack) {
    // An empty grid writes 100 lines of "0".
    EXPECT_EQ(writeMatrixFile(MatrixTexts{}), lines(std::vector<std::string>(100, "0")));
    MatrixTexts a = grid({{"1,5", "-2"}, {"", "1E-20"}});
    a[9][9] = "123456789012345";
    const std::string file = writeMatrixFile(a);
    // readMatrixFile returns an optional grid of doubles; the comma cell comes back as 1.5 and the
    // 15-digit integer exactly.
    const auto back = readMatrixFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0][0], 1.5);
    EXPECT_EQ((*back)[0][1], -2);
    EXPECT_EQ((*back)[1][1], 1e-20);
    EXPECT_EQ((*back)[9][9], 123456789012345.0);
    EXPECT_EQ((*back)[9][8], 0);
}

TEST(MatrixFile, TheLargestValuesOpenAgain) {
    // A cell shows the largest double with 15 digits, a text just past the double range.
    constexpr double kMax = std::numeric_limits<double>::max();
    MatrixTexts a;
    a[0][0] = cellText(kMax);
    a[0][1] = cellText(-kMax);
    const auto back = readMatrixFile(writeMatrixFile(a));
    ASSERT_TRUE(back);
    // Both extremes round-trip exactly.
    EXPECT_EQ((*back)[0][0], kMax);
    EXPECT_EQ((*back)[0][1], -kMax);
}

TEST(MatrixFile, RefusesBrokenFiles) {
    std::vector<std::string> good(100, "1");
    // The last line is made distinct to check that it lands in cell [9][9].
    good[99] = "100";
    ASSERT_TRUE(readMatrixFile(lines(good)));
    // More lines are ignored, CR LF and blanks around a number are taken, the last line
    // needs no line end.
    std::vector<std::string> more = good;
    more.push_back("junk");
    EXPECT_TRUE(readMatrixFile(lines(more)));
    std::string crlf;
    for (const std::string& v : good)
        crlf += " " + v + " \r\n";
    EXPECT_TRUE(readMatrixFile(crlf));
    std::string noEnd = lines(good);
    noEnd.pop_back();
    EXPECT_EQ((*readMatrixFile(noEnd))[9][9], 100);

    // The file reader is stricter than readCell: a comma, trailing junk, two numbers, hex, inf,
    // nan, an empty line and overflow each reject the whole file.
    const char* bad[] = {"1,5", "abc", "1e999", "-1e999", "inf", "nan", "", "1 2", "0x10", "2.5x"};
    for (const char* line : bad) {
        std::vector<std::string> broken = good;
        broken[57] = line;
        EXPECT_FALSE(readMatrixFile(lines(broken))) << line;
    }
    // 99 lines are too few, and an empty text is refused as well.
    std::vector<std::string> shortFile(99, "1");
    EXPECT_FALSE(readMatrixFile(lines(shortFile)));
    EXPECT_FALSE(readMatrixFile(""));
}

} // namespace
