/*
 * Tests the constants table of names (column 1) and values (column 2) in 40 rows, its file of 80
 * quoted lines, and pushConstant, which evaluates a value with the script engine and pushes the
 * result onto the calculator stack. fileOf and emptyLines build the expected file bytes. Reading
 * returns a ConstantsRead that reports the fields it read, the first damaged line and whether the
 * file was missing, rather than throwing. The PushConstant fixture pairs a Calculator with a
 * ScriptEngine.
 */
#include "options/Constants.h"

#include "calc/Calculator.h"
#include "formula/ScriptEngine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace vuvovo;

namespace {

// The 80 lines of a file, each already with its quotes.
std::string fileOf(const std::vector<std::string>& lines, const char* eol = "\r\n") {
    std::string s;
    for (const auto& l : lines)
        s += l + eol;
    return s;
}

// "\"\"" is an empty quoted field.
std::vector<std::string> emptyLines() {
    return std::vector<std::string>(80, "\"\"");
}

// A row is offered in the menu only when it has a name. Only columns 1 and 2 and rows 1 to 40 are
// valid; anything else throws out_of_range for both reading and writing.
TEST(ConstantsTable, MenuShowsExactlyTheNamedRows) {
    ConstantsTable t;
    EXPECT_FALSE(t.anyInMenu());
    t.setCell(2, 3, "42");     // a value without a name stays out of the menu
    t.setCell(1, 7, "answer"); // a name without a value is offered
    t.setCell(1, 40, "last");
    EXPECT_FALSE(t.inMenu(3));
    EXPECT_TRUE(t.inMenu(7));
    EXPECT_TRUE(t.inMenu(40));
    EXPECT_EQ(t.value(7), "");
    EXPECT_TRUE(t.anyInMenu());
    for (auto [column, row] : {std::pair{0, 1}, {3, 1}, {1, 0}, {2, 41}}) {
        EXPECT_THROW(t.cell(column, row), std::out_of_range) << column << "," << row;
        EXPECT_THROW(t.setCell(column, row, "x"), std::out_of_range) << column << "," << row;
    }
}

// Field n is the name of row n for n ≤ 40, and the value of row n − 40 after that. So lines[39]
// holds the name of row 40 and lines[40] the value of row 1. Quotes inside a field are doubled.
TEST(ConstantsFile, WritesEightyQuotedLinesNamesFirst) {
    const ConstantsTable empty;
    EXPECT_EQ(formatConstants(empty), fileOf(emptyLines()));

    ConstantsTable t;
    t.setCell(1, 1, "c (m/s)");
    t.setCell(2, 1, "299792458");
    t.setCell(1, 40, "say \"hi\"");
    t.setCell(2, 2, "2*3");
    std::vector<std::string> lines = emptyLines();
    lines[0] = "\"c (m/s)\"";
    lines[39] = "\"say \"\"hi\"\"\"";
    lines[40] = "\"299792458\"";
    lines[41] = "\"2*3\"";
    EXPECT_EQ(formatConstants(t), fileOf(lines));
}

// The texts fill name rows 1 to 12 and value rows 40 down to 29, covering quotes at every
// position, non-ASCII text, blanks and an empty field.
TEST(ConstantsFile, RoundTripKeepsEveryText) {
    ConstantsTable t;
    const char* texts[] = {"\"",
                           "\"\"",
                           "\"lead",
                           "trail\"",
                           "mid\"dle",
                           "a \"\" b",
                           "Größe ä ö ü Ü ß €",
                           "  blanks  ",
                           "x,y;z",
                           "",
                           "6.62607015E-34",
                           "(1+sqr(5))/2"};
    int i = 0;
    for (const char* text : texts) {
        t.setCell(1, 1 + i, text);
        t.setCell(2, 40 - i, text);
        ++i;
    }
    const ConstantsRead r = parseConstants(formatConstants(t));
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.fields, 80);
    EXPECT_EQ(r.table, t);
}

// The CR and LF inside the field come back as two spaces, so the field cannot add lines and all 80
// fields stay in place.
TEST(ConstantsFile, LineBreaksInAFieldCannotSplitTheFile) {
    ConstantsTable t;
    t.setCell(1, 1, "two\r\nlines");
    t.setCell(2, 1, "1");
    const ConstantsRead r = parseConstants(formatConstants(t));
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.table.name(1), "two  lines");
    EXPECT_EQ(r.table.value(1), "1");
}

// Bytes that are not valid UTF-8 are read as Windows-1252; valid UTF-8 is kept as it is.
TEST(ConstantsFile, ReadsOlderAndLooserFiles) {
    std::vector<std::string> lines = emptyLines();
    lines[0] = "\"Lichtgeschw. \xE4\""; // Windows-1252 ä of the older writer
    lines[1] = "\"Euro \x80\"";
    lines[2] = "\"sch\xC3\xB6n\""; // UTF-8 stays as it is
    lines[40] = "\"299792458\"";
    // LF line ends and a byte-order mark are accepted too.
    const ConstantsRead r = parseConstants("\xEF\xBB\xBF" + fileOf(lines, "\n"));
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.table.name(1), "Lichtgeschw. ä");
    EXPECT_EQ(r.table.name(2), "Euro €");
    EXPECT_EQ(r.table.name(3), "schön");
    EXPECT_EQ(r.table.value(1), "299792458");

    // Anything after the 80th field is not read.
    lines.push_back("\"extra\"");
    const ConstantsRead longer = parseConstants(fileOf(lines));
    EXPECT_TRUE(longer.complete());
    EXPECT_EQ(longer.table, r.table);
}

// A short file is not damaged: fields counts the lines read, the rest stay empty, and a missing
// final line end makes no difference. Field 45, for example, is column 2, row 5.
TEST(ConstantsFile, ShortFileGivesWhatItHas) {
    struct Case {
        int lines;
        bool endWithEol;
    } cases[] = {{0, true}, {1, false}, {40, true}, {45, true}, {79, true}, {79, false}};
    for (const Case& c : cases) {
        std::string bytes;
        for (int i = 1; i <= c.lines; ++i) {
            bytes += "\"f" + std::to_string(i) + "\"";
            if (i < c.lines || c.endWithEol) bytes += "\r\n";
        }
        const ConstantsRead r = parseConstants(bytes);
        EXPECT_FALSE(r.complete()) << c.lines;
        EXPECT_FALSE(r.missing);
        EXPECT_EQ(r.fields, c.lines);
        EXPECT_EQ(r.firstDamagedLine, 0) << c.lines;
        for (int field = 1; field <= 80; ++field) {
            const int column = field <= 40 ? 1 : 2, row = (field - 1) % 40 + 1;
            EXPECT_EQ(r.table.cell(column, row),
                      field <= c.lines ? "f" + std::to_string(field) : "")
                << c.lines << " lines, field " << field;
        }
    }
}

// The case line is field 5 and "after" is field 45, the value of row 5, to check that a damaged
// line does not shift the ones after it. firstDamagedLine is 1-based and is 0 when no line is
// damaged.
TEST(ConstantsFile, DamagedLinesAreReadAsFarAsPossible) {
    struct Case {
        const char* line;
        const char* text;
        bool damaged;
    } cases[] = {
        {"\"plain\"", "plain", false}, {"  \"indented\"  ", "indented", false}, {"\"\"", "", false},
        {"\"a\"b\"", "a", true}, // a quote the older writer did not double
        {"\"no end", "no end", true},  {"unquoted  ", "unquoted", true},        {"", "", true},
        {"\"x\",\"y\"", "x", true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = emptyLines();
        lines[4] = c.line;
        lines[44] = "\"after\"";
        const ConstantsRead r = parseConstants(fileOf(lines));
        EXPECT_EQ(r.fields, 80) << c.line;
        EXPECT_EQ(r.table.name(5), c.text) << c.line;
        EXPECT_EQ(r.table.value(5), "after") << c.line; // the following lines keep their places
        EXPECT_EQ(r.firstDamagedLine, c.damaged ? 5 : 0) << c.line;
        EXPECT_EQ(r.complete(), !c.damaged) << c.line;
    }
}

// The folder name includes the process id, and any Constant.dat left over is removed first, so the
// read really finds no file.
TEST(ConstantsFile, MissingFileIsReportedNotThrown) {
    // One folder per process: the German run of these tests runs at the same time.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("vuvovo_constants_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Constant.dat").string();
    std::remove(path.c_str());

    const ConstantsRead none = readConstantsFile(path);
    EXPECT_TRUE(none.missing);
    EXPECT_FALSE(none.complete());
    EXPECT_EQ(none.table, ConstantsTable{});

    ConstantsTable t;
    t.setCell(1, 2, "k (J/K)");
    t.setCell(2, 2, "1.380649E-23");
    std::ofstream(path, std::ios::binary) << formatConstants(t);
    const ConstantsRead read = readConstantsFile(path);
    EXPECT_TRUE(read.complete());
    EXPECT_EQ(read.table, t);
    std::filesystem::remove_all(dir);
}

// The read does not throw; it reports missing, gives a non-empty error text and returns an empty
// table.
TEST(ConstantsFile, AFileThatOpensButCannotBeReadIsReportedNotThrown) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("vuvovo_constants_folder_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // A folder in the file's place opens for reading; reading it fails.
    std::filesystem::create_directories(dir / "Constant.dat");
    ConstantsRead r;
    EXPECT_NO_THROW(r = readConstantsFile((dir / "Constant.dat").string()));
    EXPECT_TRUE(r.missing);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.table, ConstantsTable{});
    std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------------------------------

class PushConstant : public ::testing::Test {
protected:
    Calculator calc;
    ScriptEngine engine;
    // Types each digit on its own and then presses Enter, so level 1 holds a finished entry.
    void enterNumber(const char* digits) {
        for (const char* p = digits; *p; ++p)
            calc.typeChar(std::string(1, *p));
        calc.enter();
    }
};

// The pushed text is right-aligned to 22 characters, with a blank for the sign of a positive
// number and no leading zero: −(1+1)/4 shows as "-.5". The old level 1 moves up to level 2.
TEST_F(PushConstant, EvaluatesAndPushesRightAligned) {
    struct Case {
        const char* value;
        const char* pushed;
    } cases[] = {
        {"2*3", " 6"},       {"6.626E-34", " 6.626E-34"},           {"  sqr(16)  ", " 4"},
        {"-(1+1)/4", "-.5"}, {"(1+sqr(5))/2", " 1.61803398874989"}, {"299792458", " 299792458"},
    };
    for (const Case& c : cases) {
        enterNumber("7");
        ASSERT_FALSE(calc.stack().entryOpen());
        const Row before = calc.stack()[1];
        EXPECT_EQ(pushConstant(calc, engine, c.value), PushOutcome::Pushed) << c.value;
        const std::string text = calc.stack()[1].text;
        EXPECT_EQ(text.size(), 22u) << c.value;
        EXPECT_EQ(text, std::string(22 - std::string(c.pushed).size(), ' ') + c.pushed) << c.value;
        EXPECT_EQ(calc.stack()[1].tag, "");
        EXPECT_EQ(calc.stack()[2].text, before.text) << "the stack lifts";
        EXPECT_FALSE(calc.errorVisible());
        EXPECT_NE(calc.displayText().find(c.pushed), std::string::npos) << "display redrawn";
    }
}

// While an entry is being typed, pushConstant changes nothing and shows no error, even for "1/0",
// which would otherwise fail.
TEST_F(PushConstant, OpenEntryIsLeftAlone) {
    enterNumber("5");
    calc.typeChar("1");
    calc.typeChar("2");
    ASSERT_TRUE(calc.stack().entryOpen());
    const Stack::Rows before = calc.stack().rows();
    const std::string display = calc.displayText();
    for (const char* value : {"2*3", "1/0"}) {
        EXPECT_EQ(pushConstant(calc, engine, value), PushOutcome::EntryOpen) << value;
        EXPECT_EQ(calc.stack().rows(), before) << value;
        EXPECT_EQ(calc.displayText(), display) << value;
        EXPECT_FALSE(calc.errorVisible()) << value;
    }
}

// Each fault shows its own error caption and leaves every stack row as it was; RefreshDisplay is
// called before the next case.
TEST_F(PushConstant, EngineFaultShowsErrorLabelAndKeepsStack) {
    struct Case {
        const char* value;
        const char* caption;
    } cases[] = {
        {"1/0", " Error 11"}, {"sqr(-1)", " Error 5"}, {"2*", " Error 13"},
        {"pi", " Error 13"},  {"", " Error 13"},       {"1E308*10", " Error 6"},
    };
    for (const Case& c : cases) {
        enterNumber("3");
        const Stack::Rows before = calc.stack().rows();
        EXPECT_EQ(pushConstant(calc, engine, c.value), PushOutcome::Error) << c.value;
        EXPECT_EQ(calc.stack().rows(), before) << c.value;
        EXPECT_TRUE(calc.errorVisible()) << c.value;
        EXPECT_EQ(calc.errorCaption(), c.caption) << c.value;
        calc.RefreshDisplay();
    }
}

} // namespace
