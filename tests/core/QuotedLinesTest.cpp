/*
 * Checks the quoted list lines, the text decoding and the colour numbers. listLine writes one text
 * as one line, quoting it and doubling quotes where needed. textLines splits file text into lines,
 * lineFields parses a line into fields and marks each as well formed or not, and readListLines
 * combines the two. The shipped data files must survive a read and a write byte for byte.
 * isValidUtf8 and utf8FromFileText tell UTF-8 from Windows-1252, and the colour functions pack
 * red, green and blue into one number.
 */
#include "core/QuotedLines.h"
#include "core/ColourNumber.h"
#include "core/FileRead.h"
#include "core/TextDecoding.h"

#include "formula/EquationList.h"
#include "options/Constants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vuvovo;

TEST(ListFile, WritesOneQuotedFieldALine) {
    EXPECT_EQ(listLine("plain"), "\"plain\"\r\n");
    EXPECT_EQ(listLine(""), "\"\"\r\n");
    // Inner quotes are doubled, and each CR or LF inside becomes a blank, which is why the CRLF
    // below turns into two blanks.
    EXPECT_EQ(listLine("say \"hi\""), "\"say \"\"hi\"\"\"\r\n");
    EXPECT_EQ(listLine("two\r\nlines"), "\"two  lines\"\r\n"); // one field stays one line
    // The third argument replaces the default CRLF line ending.
    EXPECT_EQ(listLine("x", Quoting::Always, "\n"), "\"x\"\n");
}

TEST(ListFile, QuotesWhenNeededOnlyWhereTheBareTextWouldNotReadBack) {
    // WhenNeeded leaves text bare unless reading it back would change it. A comma, a leading
    // quote, leading or trailing blanks or tabs, empty text, or leading byte-order-mark bytes
    // force quotes, while a quote in the middle stays bare and undoubled. In "cr\rlf\n" the CR and
    // LF become blanks, and the trailing blank then forces quotes.
    const std::pair<const char*, const char*> cases[] = {
        {"x^2=2 : root", "x^2=2 : root\r\n"},
        {"mid\"quote", "mid\"quote\r\n"},
        {"a,b", "\"a,b\"\r\n"},
        {"\"lead", "\"\"\"lead\"\r\n"},
        {" blank", "\" blank\"\r\n"},
        {"tab\t", "\"tab\t\"\r\n"},
        {"", "\"\"\r\n"},
        {"cr\rlf\n", "\"cr lf \"\r\n"},
        {"\xEF\xBB\xBFx", "\"\xEF\xBB\xBFx\"\r\n"}, // not the file's byte-order mark
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(listLine(text, Quoting::WhenNeeded), line) << text;
}

TEST(ListFile, SplitsLines) {
    using Lines = std::vector<std::string_view>;
    // Empty input gives no lines, and a final line ending adds no empty line; a leading UTF-8
    // byte-order mark is dropped.
    EXPECT_EQ(textLines(""), Lines{});
    EXPECT_EQ(textLines("a\r\nb\n\nc"), (Lines{"a", "b", "", "c"}));
    EXPECT_EQ(textLines("\xEF\xBB\xBF\"a\"\r\n"), Lines{"\"a\""});
    EXPECT_EQ(textLines("a\r\r\n"), Lines{"a\r"}); // only the CR before the LF goes
}

TEST(ListFile, ReadsAFieldAsFarAsItCan) {
    struct Case {
        const char* line;
        char separator;
        std::vector<std::string> texts;
        std::vector<bool> wellFormed;
    };
    // A separator of '\0' reads one field per line. A field is well formed only when it is quoted,
    // closed, and followed by nothing but blanks, tabs or the separator. Anything after the
    // closing quote is dropped and clears the flag, and bare fields are trimmed but never well
    // formed. A CR inside a field reads as a blank.
    const Case cases[] = {
        {"\"plain\"", '\0', {"plain"}, {true}},
        {"  \"indented\" \t", '\0', {"indented"}, {true}},
        {"\"a\"\"b\"", '\0', {"a\"b"}, {true}},
        {"\"\"\"\"", '\0', {"\""}, {true}},
        {"\"a\"b\"", '\0', {"a"}, {false}}, // an undoubled quote ends the field
        {"\"no end", '\0', {"no end"}, {false}},
        {"  bare  ", '\0', {"bare"}, {false}},
        {"", '\0', {""}, {false}},
        {"\"x\",\"y\"", '\0', {"x"}, {false}},
        {"y=a*x, line", ',', {"y=a*x", "line"}, {false, false}},
        {"\"a,b\" tail, c", ',', {"a,b", "c"}, {false, false}},
        {"\"a,b\"  , \"c\"", ',', {"a,b", "c"}, {true, true}},
        {"a,", ',', {"a", ""}, {false, false}},
        {"\"unclosed, quote", ',', {"unclosed, quote"}, {false}},
        {"\"cr\rinside\"", '\0', {"cr inside"}, {true}}, // as the writer makes it
        {"bare\r", '\0', {"bare"}, {false}},
        {"a\rb, c\r", ',', {"a b", "c"}, {false, false}},
    };
    for (const Case& c : cases) {
        const std::vector<ListField> fields = lineFields(c.line, c.separator);
        ASSERT_EQ(fields.size(), c.texts.size()) << c.line;
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].text, c.texts[i]) << c.line << " #" << i;
            EXPECT_EQ(fields[i].wellFormed, c.wellFormed[i]) << c.line << " #" << i;
        }
    }
}

TEST(ListFile, EveryTextComesBack) {
    const std::vector<std::string> texts = {
        "\"", "\"\"", "\"lead", "trail\"", "a \"\" b", "Größe € ß", "  blanks  ", "x,y", "", "\t",
    };
    // Each text goes through listLine with default quoting. All must come back from readListLines
    // in order and well formed, including lone quotes, blanks, a tab, an empty text and non-ASCII
    // letters.
    std::string file;
    for (const std::string& t : texts)
        file += listLine(t);
    const std::vector<ListField> back = readListLines(file);
    ASSERT_EQ(back.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(back[i].text, texts[i]);
        EXPECT_TRUE(back[i].wellFormed) << texts[i];
    }
}

// The files that come with the program, written by the writers as they were, read back and
// are written again byte for byte.
TEST(ListFile, ShippedFilesReadBackAndWriteAgainUnchanged) {
    // VUVOVO_SOURCE_DATA_DIR names the folder the data files are read from. Each file is parsed
    // and formatted again, and the result must equal the bytes on disk.
    const FileRead constants = readWholeFile(VUVOVO_SOURCE_DATA_DIR "/Constant.dat");
    ASSERT_TRUE(constants.ok) << constants.error;
    const ConstantsRead table = parseConstants(constants.bytes);
    EXPECT_TRUE(table.complete());
    EXPECT_EQ(formatConstants(table.table), constants.bytes);

    const FileRead equations = readWholeFile(VUVOVO_SOURCE_DATA_DIR "/EQNSolve.txt");
    ASSERT_TRUE(equations.ok) << equations.error;
    const std::vector<std::string> entries = parseEquationList(equations.bytes);
    // More than five entries shows the list was really parsed and not read as empty.
    EXPECT_GT(entries.size(), 5u);
    EXPECT_EQ(formatEquationList(entries), equations.bytes);
}

TEST(TextDecoding, TellsUtf8FromTheOlderCodePage) {
    // Bytes that break UTF-8 rules are rejected: overlong forms, surrogates, code points past
    // U+10FFFF and sequences cut short. A lone 0xE4, as Windows-1252 writes ä, is invalid, which
    // lets older files be told apart.
    const std::pair<const char*, bool> cases[] = {
        {"plain", true},
        {"sch\xC3\xB6n", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xC0\x80", false},         // overlong
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"a\xC3", false},            // cut short
        {"\xE4", false},
    };
    for (const auto& [bytes, valid] : cases)
        EXPECT_EQ(isValidUtf8(bytes), valid) << bytes;
}

TEST(TextDecoding, ConvertsWindows1252AndKeepsUtf8) {
    // Valid UTF-8 is returned as it is; anything else is decoded byte by byte as Windows-1252.
    EXPECT_EQ(utf8FromFileText("sch\xC3\xB6n"), "schön");
    EXPECT_EQ(utf8FromFileText("Gr\xF6\xDF"
                               "e \xE4\xFC"),
              "Größe äü");
    // The code page differs from Latin-1 in 0x80 to 0x9F; unassigned places stay controls.
    EXPECT_EQ(utf8FromFileText("\x80 \x84 \x99 \x9F"), "€ „ ™ Ÿ");
    // 0x81 has no character in the code page and maps to the control U+0081, written as C2 81.
    EXPECT_EQ(utf8FromFileText("\x81"), "\xC2\x81");
    EXPECT_EQ(utf8FromFileText(""), "");
}

TEST(ColourNumber, ComponentsAndQColorBothWays) {
    // The number is red + 256 * green + 65536 * blue: 0, 128, 255 gives 32768 + 16711680 =
    // 16744448.
    const struct {
        int r, g, b, number;
    } cases[] = {{0, 0, 0, 0},          {255, 0, 0, 255},          {0, 255, 0, 65280},
                 {0, 0, 255, 16711680}, {255, 255, 255, 16777215}, {0, 128, 255, 16744448}};
    for (const auto& c : cases) {
        EXPECT_EQ(colourNumber(c.r, c.g, c.b), c.number);
        EXPECT_EQ(redOf(c.number), c.r);
        EXPECT_EQ(greenOf(c.number), c.g);
        EXPECT_EQ(blueOf(c.number), c.b);
        EXPECT_EQ(colourFromNumber(c.number), QColor(c.r, c.g, c.b)) << c.number;
        EXPECT_EQ(numberFromColour(QColor(c.r, c.g, c.b)), c.number);
    }
    // A number beyond 24 bits (a damaged setting) keeps its low 24 bits: a valid colour.
    EXPECT_EQ(colourFromNumber(-1), QColor(255, 255, 255));
    // 0x7F000080 keeps 0x000080 in its low 24 bits, so red is 128 and green and blue are 0. -1 has
    // all 24 bits set and gives white.
    EXPECT_EQ(colourFromNumber(0x7F000080), QColor(128, 0, 0));
}
