/*
 * Tests the learning models without any window. The periodic-table file is read and split into
 * records and fields, and its cells are placed on a long-period layout. The multiplication trainer
 * deals tasks from the shared random source and judges answers, and the slide-rule scales and drag
 * rule are checked by their numbers. Damaged copies of the shipped table are made by replacing one
 * line, and the trainer tests seed the random source so that their runs repeat.
 */
#include "core/CheckedMath.h"
#include "core/FileRead.h"
#include "core/RandomSource.h"
#include "learning/PseTable.h"
#include "learning/SlideRule.h"
#include "learning/Trainer.h"

#include <gtest/gtest.h>

#include <QRect>

#include <set>
#include <string>

using namespace vuvovo;

namespace {

std::string shippedPse() {
    return readWholeFile(VUVOVO_SOURCE_DATA_DIR "/PSE.csv").bytes;
}

// The shipped file with line `line` (from 1) replaced.
std::string withLine(int line, const std::string& replacement) {
    std::string text = shippedPse();
    size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = text.find('\n', start) + 1;
    const size_t end = text.find('\n', start);
    return text.replace(start, end - start, replacement);
}

} // namespace

TEST(PseTable, TheShippedFileHasEveryRecord) {
    const PseTable t = readPseTable(shippedPse());
    // A firstBadLine of 0 means every line was read.
    EXPECT_EQ(t.firstBadLine, 0);
    for (int k = 0; k < kPseRecords; ++k)
        EXPECT_TRUE(t.isValid(k)) << k;
    // Field 1 of each element holds its number as text.
    for (int z = 1; z <= kPseElements; ++z)
        EXPECT_EQ(t.field(z, 1), std::to_string(z));
    EXPECT_EQ(t.field(26, 3), "Eisen");
    EXPECT_EQ(t.field(26, 4), "Iron");
    EXPECT_EQ(t.field(26, 5), "Fe");
    EXPECT_EQ(t.field(80, 7), "Liquid");
    EXPECT_EQ(pseConfiguration(t, 26), "[Ar] 3d6  4s2    ");
}

TEST(PseTable, SplittingFollowsTheCommaSeparatedRules) {
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    };
    // Unquoted fields are trimmed, quotes keep commas and blanks, and text after a closing quote
    // is dropped. Trailing commas give empty fields, and an empty line gives one empty field.
    const Case cases[] = {
        {"a,b", {"a", "b"}},
        {"  a b  , c ", {"a b", "c"}},
        {"\"4,22\",5", {"4,22", "5"}},
        {" \" x \" ,y", {" x ", "y"}},
        {"\"q\"junk,z", {"q", "z"}},
        {"a,,", {"a", "", ""}},
        {"", {""}},
    };
    std::vector<std::string> got;
    for (const Case& c : cases) {
        EXPECT_TRUE(splitPseLine(c.line, got)) << c.line;
        EXPECT_EQ(got, c.fields) << c.line;
    }
    // A quote that is never closed makes the whole line fail.
    EXPECT_FALSE(splitPseLine("\"open,b", got));
}

TEST(PseTable, ADamagedRecordIsReportedAndShiftsNothing) {
    struct Case {
        const char* what;
        std::string text;
        int firstBad;
        std::set<int> invalid;
    };
    const std::string shipped = shippedPse();
    const Case cases[] = {
        {"a field short", withLine(27, "\"26\",\"4\",\"Eisen\""), 27, {26}},
        {"a field more", withLine(10, std::string(17, ',')), 10, {9}},
        {"an open quote", withLine(3, "\"2,\"1\""), 3, {2}},
        {"no file", "", 1, {}},
        {"cut after element 50", shipped.substr(0, shipped.find("\n\"51\",") + 1), 52, {}},
    };
    for (const Case& c : cases) {
        const PseTable t = readPseTable(c.text);
        EXPECT_EQ(t.firstBadLine, c.firstBad) << c.what;
        for (int k : c.invalid)
            EXPECT_FALSE(t.isValid(k)) << c.what;
    }
    // The records after a damaged one keep their places.
    const PseTable t = readPseTable(withLine(27, "\"26\",\"4\""));
    EXPECT_EQ(t.field(27, 5), "Co");
    EXPECT_EQ(t.field(26, 5), "");
    EXPECT_EQ(t.field(25, 5), "Mn");
    // In the cut file records up to 50 stay valid, and those beyond are invalid.
    const PseTable cut = readPseTable(shipped.substr(0, shipped.find("\n\"51\",") + 1));
    EXPECT_TRUE(cut.isValid(50));
    EXPECT_FALSE(cut.isValid(51));
    EXPECT_FALSE(cut.isValid(109));
}

TEST(PseTable, CellsStandInTheLongPeriodLayout) {
    struct Case {
        int z, left, top, colour;
    };
    const int blue = 0xFFFF80, green = 0x80FF80, yellow = 0x80FFFF;
    // Columns step 555 from left 765 and rows step 765 from top 930, so element 26 at column
    // offset 7 in the fourth row sits at 765 + 555 * 7 = 4650, top 3225. The sixth row starts only
    // 750 lower, and the two separate rows begin at left 2415.
    const Case cases[] = {
        {1, 765, 930, blue},
        {2, 765 + 555 * 17, 930, blue},
        {5, 765 + 555 * 12, 1695, blue},
        {13, 765 + 555 * 12, 2460, blue},
        {21, 765 + 555 * 2, 3225, green},
        {26, 765 + 555 * 7, 3225, green},
        {54, 765 + 555 * 17, 3990, blue},
        {57, 765 + 555 * 2, 4740, green},
        {58, 2415, 5655, yellow},
        {71, 2415 + 555 * 13, 5655, yellow},
        {72, 765 + 555 * 3, 4740, green},
        {86, 765 + 555 * 17, 4740, blue},
        {89, 765 + 555 * 2, 6570, green},
        {90, 2415, 7485, yellow},
        {103, 2415 + 555 * 13, 7485, yellow},
        {109, 765 + 555 * 8, 6570, green},
    };
    for (const Case& c : cases) {
        const PseCell cell = pseCell(c.z);
        EXPECT_EQ(cell.left, c.left) << c.z;
        EXPECT_EQ(cell.top, c.top) << c.z;
        EXPECT_EQ(cell.colour, c.colour) << c.z;
    }
    // Cells in the fifth row are 750 high, those in the fourth are 765.
    EXPECT_EQ(pseCell(40).height, 750);
    EXPECT_EQ(pseCell(26).height, 765);
    // No two cells share a place.
    for (int a = 1; a <= kPseElements; ++a)
        for (int b = a + 1; b <= kPseElements; ++b) {
            // Every pair of elements is compared, so any overlap anywhere in the table fails with
            // its two numbers.
            const PseCell p = pseCell(a), q = pseCell(b);
            EXPECT_FALSE(QRect(p.left, p.top, p.width, p.height)
                             .intersects(QRect(q.left, q.top, q.width, q.height)))
                << a << " and " << b;
        }
}

TEST(PseTable, GermanStateWords) {
    EXPECT_EQ(pseGermanState("Solid"), "Fest");
    EXPECT_EQ(pseGermanState("Liquid"), "Flüssig");
    EXPECT_EQ(pseGermanState("Gas"), "Gasförmig");
    EXPECT_EQ(pseGermanState("Plasma"), "gasf");
}

TEST(Trainer, FactorsCoverTheirRangeAndNeverLeaveIt) {
    struct Case {
        int option, lowest, highest;
    };
    // Options give the factor ranges 2 to 10, 10 to 20 and 2 to 20. With seed 42 and 200 rounds
    // every value in the range must occur and both task kinds must appear, and c is a * b for
    // either kind.
    for (const Case c : {Case{1, 2, 10}, Case{2, 10, 20}, Case{3, 2, 20}}) {
        RandomSource::instance().seed(42);
        std::set<int> seen;
        std::set<int> kinds;
        for (int round = 0; round < 200; ++round)
            for (const TrainerTask& t : generateTasks(c.option, RandomSource::instance())) {
                for (int f : {t.a, t.b}) {
                    EXPECT_GE(f, c.lowest) << c.option;
                    EXPECT_LE(f, c.highest) << c.option;
                    seen.insert(f);
                }
                EXPECT_EQ(t.c, t.a * t.b);
                kinds.insert(t.kind);
            }
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << c.option;
        EXPECT_EQ(kinds, std::set<int>({1, 2}));
    }
}

TEST(Trainer, TheSameSeedDealsTheSameTasks) {
    RandomSource::instance().seed(7);
    const auto first = generateTasks(3, RandomSource::instance());
    // The second call continues the same random sequence and so deals different tasks; only
    // reseeding with 7 repeats the first.
    const auto second = generateTasks(3, RandomSource::instance());
    RandomSource::instance().seed(7);
    const auto again = generateTasks(3, RandomSource::instance());
    auto texts = [](const auto& tasks) {
        std::string all;
        for (const TrainerTask& t : tasks)
            all += taskText(t) + ";";
        return all;
    };
    EXPECT_EQ(texts(first), texts(again));
    EXPECT_NE(texts(first), texts(second)); // a second Generate deals new tasks
}

TEST(Trainer, TasksAndAnswers) {
    // The fields are a, b, c and kind: kind 1 asks a x b, and kind 2 asks c / a with b as its
    // answer.
    const TrainerTask product{7, 8, 56, 1}, quotient{7, 8, 56, 2};
    EXPECT_EQ(taskText(product), " 7 x 8");
    EXPECT_EQ(taskText(quotient), " 56 / 7");
    struct Case {
        const TrainerTask& task;
        const char* answer;
        bool right;
    };
    // Blanks and text after the number are ignored, so 56abc counts and 8.0 equals 8. Empty,
    // non-numeric or wrong answers fail.
    const Case cases[] = {
        {product, "56", true},    {product, " 56 ", true}, {product, "56abc", true},
        {product, "55", false},   {product, "", false},    {product, "abc", false},
        {quotient, "8", true},    {quotient, "", false},   {quotient, "8.0", true},
        {quotient, "7,9", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerRight(c.task, c.answer), c.right) << taskText(c.task) << " " << c.answer;
    // 1E999 lies beyond the range of a double, which ends in a CalcError rather than a plain wrong
    // answer.
    EXPECT_THROW(answerRight(product, "1E999"), CalcError);
}

TEST(SlideRule, ScalesMultiplyDivideAndSquare) {
    using namespace slide_rule;
    // The indices of all scales stand one above the other at the design positions.
    EXPECT_DOUBLE_EQ(kUpper.left + indexIn(kUpper), kSlide.left + indexIn(kSlide));
    EXPECT_DOUBLE_EQ(kSlide.left + indexIn(kSlide), kLower.left + indexIn(kLower));
    // 10 on C and D and 100 on A and B sit at the same offset 10600, so A covers two decades in
    // the length of one.
    EXPECT_NEAR(cdOffset(10), 10600, 1e-9);
    EXPECT_NEAR(abOffset(100), 10600, 1e-9);
    // 1 on C over 2 on D puts 3 on C over 6 on D; A holds the squares of D.
    const double shift = cdOffset(2);
    // Offsets add like logarithms, cdOffset(2) + cdOffset(3) = cdOffset(6), which is how the slide
    // multiplies 2 by 3.
    EXPECT_NEAR(shift + cdOffset(3), cdOffset(6), 1e-9);
    EXPECT_NEAR(abOffset(4), cdOffset(2), 1e-9);
    // The whole scales and their red continuations lie inside their pictures.
    EXPECT_GT(indexIn(kSlide) + cdOffset(0.8), 0);
    EXPECT_LT(indexIn(kSlide) + cdOffset(12), kSlide.width);
    EXPECT_LT(indexIn(kLower) + cdOffset(12), kLower.width);
}

TEST(SlideRule, DragRule) {
    using Part = SlideRuleDrag::Part;
    SlideRuleDrag d;
    EXPECT_FALSE(d.move(Part::Slide, false, 100)); // no button: nothing
    EXPECT_FALSE(d.move(Part::Slide, true, 100));  // the first move only takes the start
    // Each move returns the distance since the previous move times 15.015: 110 after 100 gives 10
    // * 15.015 = 150.15, and 105 after 110 gives -75.075.
    EXPECT_DOUBLE_EQ(*d.move(Part::Slide, true, 110), 150.15);
    EXPECT_DOUBLE_EQ(*d.move(Part::Slide, true, 105), -75.075);
    // While the slide is dragged, the cursor does not move.
    EXPECT_FALSE(d.move(Part::Cursor, true, 140));
    EXPECT_TRUE(d.slideDragging());
    // A press, a release or a lost grab ends the drag: the next starts afresh.
    d.reset();
    EXPECT_FALSE(d.slideDragging());
    // After a reset the cursor drag starts afresh: 300 only takes the start and 301 gives 15.015.
    // The slide stays still while the cursor is dragged.
    EXPECT_FALSE(d.move(Part::Cursor, true, 300));
    EXPECT_DOUBLE_EQ(*d.move(Part::Cursor, true, 301), 15.015);
    EXPECT_FALSE(d.move(Part::Slide, true, 500));
}
