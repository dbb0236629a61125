/*
 * Tests writeStackFile and readStackFile, which turn the Stack's 50 levels into quoted records,
 * seven per level, and back again. Writing ends each record with CR LF and doubles any quote
 * inside a field. Reading reports whether the text was damaged and how many whole levels it got.
 * The cases cover the record layout, a full round trip, the older LF-only layout with text after
 * level 50, cut or malformed input, and stray CR, NUL and high bytes surviving a write after a
 * read.
 */
#include "calc/StackFile.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

using namespace vuvovo;

namespace {
// Puts a quote inside level 3's text and two quote characters at level 50, so the writer has
// quotes to double.
Stack sample() {
    Stack s;
    s.clear(Base::DEC);
    s[1] = Row{kOpenLabel, "12.", "", "", "", "", " "};
    s[2] = Row{"  1: ", alignRight("3,4"), " Imag", "3", "4", "", "+"};
    s[3] = Row{"  2: ", "say \"hi\"", "", "", "", "", " "};
    s[50].text = "\"\"";
    return s;
}
} // namespace

TEST(StackFile, WritesThreeHundredFiftyQuotedRecords) {
    const std::string text = writeStackFile(sample());
    size_t lines = 0;
    for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    EXPECT_EQ(lines, 350u);
    // The file opens with level 1's records in field order: its label, the text "12.", then empty
    // records.
    EXPECT_EQ(text.substr(0, 23), "\"      \"\r\n\"12.\"\r\n\"\"\r\n\"\"");
    EXPECT_NE(text.find("\"say \"\"hi\"\"\"\r\n"), std::string::npos);
}

TEST(StackFile, RoundTripKeepsEveryField) {
    const Stack s = sample();
    Stack back;
    const auto r = readStackFile(writeStackFile(s), back);
    EXPECT_FALSE(r.damaged);
    EXPECT_EQ(r.levelsRead, 50);
    for (int n = 1; n <= 50; ++n)
        EXPECT_EQ(back[n], s[n]) << n;
}

TEST(StackFile, ReadsTheOldFormatAndIgnoresWhatFollows) {
    std::string text;
    for (int n = 1; n <= 50; ++n)
        text += "\"" + standardLabel(n) + "\"\n\"  " + std::to_string(n) +
                "\"\n\"\"\n\"\"\n\"\"\n\"\"\n\" \"\n";
    text += "trailing garbage\n";
    Stack s;
    const auto r = readStackFile(text, s);
    EXPECT_FALSE(r.damaged);
    EXPECT_EQ(s[50].text, "  50");
}

TEST(StackFile, DamagedFilesGiveTheLevelsThatCouldBeRead) {
    const std::string full = writeStackFile(sample());
    // The last case is built with an explicit length of 5, so the string keeps the NUL between the
    // quotes instead of stopping at it.
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {full.substr(0, 90), 1}, // cut inside level 2
        {"garbage\r\n" + full, 0},
        {full.substr(0, full.find("say")) + "unquoted\r\n", 2},
        {std::string("\"\0\"\r\n", 5), 0},
    };
    for (const auto& [text, levels] : cases) {
        Stack s;
        s.clear(Base::DEC);
        const auto r = readStackFile(text, s);
        EXPECT_TRUE(r.damaged);
        EXPECT_EQ(r.levelsRead, levels);
        EXPECT_EQ(s[levels + 1].label, standardLabel(levels + 1)); // the rest stays cleared
    }
}

TEST(StackFile, WhatWasReadIsWrittenBackTheSame) {
    // Stray CRs (old Mac line ends), NULs and Windows-1252 bytes in a hand-edited file.
    static const char kLevel[] = "\"a\rb\"\r\n\"\0\xC1\xA7\"\r\n\"c\r\"\r\n";
    // Subtracting 1 from sizeof drops only the terminating NUL and keeps the embedded one. Each
    // level is these three records plus four empty ones, seven in all.
    const std::string level(kLevel, sizeof kLevel - 1);
    std::string text;
    for (int n = 1; n <= 50; ++n)
        text += level + "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    Stack read;
    ASSERT_EQ(readStackFile(text, read).levelsRead, 50);
    Stack back;
    readStackFile(writeStackFile(read), back);
    for (int n = 1; n <= 50; ++n)
        EXPECT_EQ(back[n], read[n]) << n;
    // The bare CR inside the label is read as a blank.
    EXPECT_EQ(read[1].label, "a b");
}
