// Whole numbers in HEX, OCT and BIN: texts, the stack switch, arithmetic and bit logic.
#include "calc/Bases.h"
#include "CalcFixture.h"
#include "core/CheckedMath.h"

using namespace vuvovo;

// Negatives are written in 32-bit two's complement, so -1 is FFFFFFFF in HEX and 37777777777 in
// OCT. BIN pads to whole groups of four digits (5 → 0101, 16 → 00010000). A half goes to the even
// neighbour: 12.5 → 12 = C, 13.5 → 14 = E.
TEST(BaseTexts, WritingValues) {
    const std::tuple<double, Base, const char*> cases[] = {
        {255, Base::HEX, "FF"},
        {0, Base::HEX, "0"},
        {-1, Base::HEX, "FFFFFFFF"},
        {-1, Base::OCT, "37777777777"},
        {8, Base::OCT, "10"},
        {5, Base::BIN, "0101"},
        {16, Base::BIN, "00010000"},
        {0, Base::BIN, "0000"},
        {12.5, Base::HEX, "C"},
        {13.5, Base::HEX, "E"},
        {2147483647, Base::HEX, "7FFFFFFF"},
        {-2147483648.0, Base::HEX, "80000000"},
    };
    for (auto [v, base, text] : cases)
        EXPECT_EQ(valueToBaseText(v, base), text) << v << ' ' << modeText(base);
    EXPECT_EQ(valueToBaseText(-1, Base::BIN), std::string(32, '1'));
    // Accepted values run from -2147483648 to 2147483647; one past either end, and 2^32, throw
    // CalcError.
    for (double v : {4294967296.0, 2147483648.0, -2147483649.0})
        EXPECT_THROW(valueToBaseText(v, Base::HEX), CalcError);
}

TEST(BaseTexts, ReadingDigits) {
    // Read values come back as decimal text with a leading blank; zero and an all-blank text come
    // back empty.
    EXPECT_EQ(baseTextToValue("  FF", Base::HEX), " 255");
    EXPECT_EQ(baseTextToValue("FFFFFFFF", Base::HEX), " 4294967295");
    EXPECT_EQ(baseTextToValue("0101", Base::BIN), " 5");
    EXPECT_EQ(baseTextToValue("17", Base::OCT), " 15");
    EXPECT_EQ(baseTextToValue("0", Base::HEX), "");
    EXPECT_EQ(baseTextToValue("      ", Base::HEX), "");
    EXPECT_THROW(baseTextToValue("1.5", Base::HEX), CalcError); // a point is no digit
}

TEST(BaseTexts, BitNotAndEqvAreWidthLimited) {
    // These expectations fit an inverse over the value's width rounded up to whole groups of four
    // bits: 7 = 0111 → 1000 = 8, 0 → 1111 = 15, 16 = 0001 0000 → 1110 1111 = EF.
    EXPECT_EQ(bitNot(7), 8);
    EXPECT_EQ(bitNot(0), 15);
    EXPECT_EQ(bitNot(16), 0xEF);
    EXPECT_EQ(bitNot(0x7FFFFFFF), 0); // 32 bits wide: only 31 kept
    // EQV instead fits a width equal to the larger operand's bit length. 8 and 1 use four bits:
    // 1000 XOR 0001 = 1001, inverted 0110 = 6. 5 and 3 use three: 101 XOR 011 = 110, inverted 001
    // = 1.
    EXPECT_EQ(bitEqv(5, 3), 1);
    EXPECT_EQ(bitEqv(0, 0), 0);
    EXPECT_EQ(bitEqv(8, 1), 6);
}

namespace {
class BaseTest : public CalcTest {};
} // namespace

TEST_F(BaseTest, ArithmeticAndBitLogicInRpn) {
    c.selectBase(Base::HEX);
    keys("1 Enter 2 -");
    EXPECT_EQ(text(1), "FFFFFFFF");
    EXPECT_EQ(c.stack()[1].tag, " Hex");
    keys("1 +");
    EXPECT_EQ(text(1), ""); // 4294967296 cannot be written
    EXPECT_EQ(error(), "");
    keys("Last"); // the 1 was still being typed when + was pressed
    EXPECT_EQ(text(1), "FFFFFFFF");

    // NOR and NAND invert in four-bit groups like bitNot: 5 OR 2 = 0111 → 1000 = 8, and 5 AND 3 =
    // 0001 → 1110 = E. Quotients round half to even: 7/2 = 3.5 → 4 and 5/2 = 2.5 → 2.
    const std::pair<const char*, const char*> cases[] = {
        {"#F Enter 1 AND", "1"}, {"5 Enter 2 NOR", "8"},   {"5 Enter 3 EQV", "1"},
        {"#C Enter 3 OR", "F"},  {"#A Enter 3 XOR", "9"},  {"7 Enter 2 /", "4"},
        {"5 Enter 2 /", "2"},    {"#FF Enter 2 *", "1FE"}, {"5 Enter 3 NAND", "E"},
    };
    for (auto [seq, expected] : cases) {
        c.press("CLR");
        keys(seq);
        EXPECT_EQ(text(1), expected) << seq;
        EXPECT_EQ(c.stack()[1].tag, " Hex") << seq;
        EXPECT_EQ(c.stack()[2].label, "  2: ") << seq;
    }
    c.press("CLR");
    // In HEX a zero divisor raises Error 11, whereas decimal RPN refuses it silently; 0/0 gives
    // Error 6.
    keys("5 Enter 0 /");
    EXPECT_EQ(error(), " Error 11");
    c.press("CLR");
    keys("0 Enter 0 /");
    EXPECT_EQ(error(), " Error 6");
}

TEST_F(BaseTest, BinaryAddition) {
    c.selectBase(Base::BIN);
    keys("101 Enter 11 +");
    EXPECT_EQ(text(1), "1000");
}

TEST_F(BaseTest, SwitchingConvertsTheStack) {
    // Levels 5 to 3 get 255, 12.5 and 13.5; the square root of -2 is a 2D value, and the last
    // Enter duplicates it into levels 2 and 1.
    keys("255 Enter 12.5 Enter 13.5 Enter 2 PlusMinus wurzel Enter");
    c.selectBase(Base::HEX);
    EXPECT_EQ(text(5), "FF");
    EXPECT_EQ(text(4), "C");
    EXPECT_EQ(text(3), "E");
    EXPECT_EQ(text(2), ""); // the 2D value has no base text
    EXPECT_EQ(c.stack()[2].tag, " Hex");
    c.selectBase(Base::DEC);
    EXPECT_EQ(text(5), "255");
    EXPECT_EQ(c.stack()[5].tag, "");
}

TEST_F(BaseTest, ZeroBecomesABlankLevelThatCountsAsZero) {
    c.selectBase(Base::HEX);
    // HEX writes zero as an empty text, so after the switch back the level is blank, yet it still
    // adds as zero.
    keys("0 Enter");
    c.selectBase(Base::DEC);
    EXPECT_EQ(c.stack()[1].text, std::string(22, ' '));
    EXPECT_EQ(c.stack()[1].tag, "");
    keys("5 +");
    EXPECT_EQ(text(1), "5");
}

TEST_F(BaseTest, AnOpenEntryIsConvertedOnceAndCompleted) {
    // 16 is still open when the base changes; the switch converts it once to 10 and completes it,
    // so it gets the level-1 label and 7 moves up to level 2.
    keys("7 Enter 16");
    c.selectBase(Base::HEX);
    EXPECT_EQ(text(1), "10");
    EXPECT_EQ(c.stack()[1].label, "  1: ");
    EXPECT_EQ(text(2), "7");
    EXPECT_EQ(c.stack()[2].label, "  2: ");
    // Typing after the switch starts a new entry: A reads back as 10 and the converted 16 moves to
    // level 2.
    keys("#A");
    c.selectBase(Base::DEC);
    EXPECT_EQ(text(1), "10");
    EXPECT_EQ(text(2), "16");
}

TEST_F(BaseTest, LastRestoresTheBase) {
    std::optional<Base> restored;
    c.onBaseRestore = [&](Base b) {
        restored = b;
        c.selectBase(b);
    };
    keys("1 Enter 2");
    keys("Enter");
    c.selectBase(Base::HEX);
    keys("Last");
    EXPECT_EQ(restored, Base::DEC);
    EXPECT_EQ(c.zBasis(), Base::DEC);
    EXPECT_EQ(text(1), "1"); // the copy of the second Enter, whose 2 was still open
    EXPECT_EQ(c.stack()[1].tag, "");
}

TEST_F(BaseTest, AlgebraicBitLogicComesFirst) {
    c.OptionALG();
    c.selectBase(Base::HEX);
    // #A OR 5 + 1 works as (A OR 5) + 1 = F + 1 = 10; taking + first would give A OR 6 = E.
    keys("#A OR 5 + 1 =");
    EXPECT_EQ(text(1), "10");
    keys("CLR 1 + 2 OR 4 =");
    EXPECT_EQ(text(1), "7");
    keys("CLR #F AND 3 XOR 1 * 2 =");
    EXPECT_EQ(text(1), "4"); // (F AND 3) XOR 1 = 2, times 2
}

TEST_F(BaseTest, KeyLayoutFollowsTheBase) {
    auto layout = c.keyLayout();
    // DEC puts sinus at 120 and CommandOr at 4560, and OCT swaps them; digit keys beyond the base
    // are disabled.
    EXPECT_EQ(layout["sinus"].left, 120);
    EXPECT_EQ(layout["CommandOr"].left, 4560);
    EXPECT_FALSE(layout["CommandA"].visible);
    EXPECT_TRUE(layout["Command1(10)"].enabled);
    c.selectBase(Base::OCT);
    layout = c.keyLayout();
    EXPECT_EQ(layout["sinus"].left, 4560);
    EXPECT_EQ(layout["CommandNor"].left, 120);
    EXPECT_FALSE(layout["CommandA"].visible);
    EXPECT_FALSE(layout["Command1(7)"].enabled); // 8
    EXPECT_TRUE(layout["Command1(6)"].enabled);  // 7
    EXPECT_FALSE(layout["wurzel"].enabled);
    c.selectBase(Base::BIN);
    layout = c.keyLayout();
    EXPECT_FALSE(layout["Command1(1)"].enabled); // 2
    c.selectBase(Base::DEC);
    c.setHypLayout(true);
    layout = c.keyLayout();
    EXPECT_EQ(layout["CommandSINH"].left, 120);
    EXPECT_EQ(layout["sinus"].left, 6600);
}

// One model place keeps base and key layout together; every window asks it.
TEST_F(BaseTest, HyperbolicLayoutAndBaseLockEachOther) {
    keys("255");
    ASSERT_TRUE(c.selectBase(Base::HEX));
    EXPECT_FALSE(c.canSetHypLayout(true));
    EXPECT_FALSE(c.setHypLayout(true)); // the layout exists only in decimal
    EXPECT_FALSE(c.hypLayout());
    EXPECT_TRUE(c.setHypLayout(false));

    ASSERT_TRUE(c.selectBase(Base::DEC));
    ASSERT_TRUE(c.setHypLayout(true));
    const Stack::Rows before = c.stack().rows();
    for (Base other : {Base::HEX, Base::OCT, Base::BIN}) {
        EXPECT_FALSE(c.canSelectBase(other));
        EXPECT_FALSE(c.selectBase(other)) << modeText(other);
    }
    EXPECT_EQ(c.zBasis(), Base::DEC);
    EXPECT_EQ(c.stack().rows(), before); // a refused switch converts nothing
    // Selecting the base already in force is accepted even with the Hyp layout on.
    EXPECT_TRUE(c.selectBase(Base::DEC));
    ASSERT_TRUE(c.setHypLayout(false));
    EXPECT_TRUE(c.selectBase(Base::OCT));
}
