/*
 * Checks how keyboardAction turns a key code, the Shift state, the number base and the hyperbolic
 * switch into the name of a control on the calculator face, and whether that control fires on key
 * release. Every table row goes through the same call. A row whose expected control is empty
 * requires that no action comes back.
 */
#include "calc/KeyboardMap.h"

#include <gtest/gtest.h>

using namespace vuvovo;

TEST(KeyboardMap, ReachesTheKeysOfTheFace) {
    struct Case {
        int code;
        bool shift;
        Base base;
        bool hyp;
        const char* control; // "" for nothing
        bool onRelease;
    };
    // Top-row and numpad digits map to an index one below the digit, with '0' wrapping to 9, so
    // Numpad0 + 9 gives Command1(8). Comma, period and the numpad decimal key share index 10. Only
    // the four arrow keys act on release.
    const Case cases[] = {
        {'0', false, Base::DEC, false, "Command1(9)", false},
        {'1', false, Base::DEC, false, "Command1(0)", false},
        {vk::Numpad0 + 9, false, Base::DEC, false, "Command1(8)", false},
        {vk::Back, false, Base::DEC, false, "DEL", false},
        {vk::Return, false, Base::DEC, false, "CommandEnter", false},
        {vk::Left, false, Base::DEC, false, "CommandLeft", true},
        {vk::Up, false, Base::DEC, false, "Up", true},
        {vk::Down, false, Base::DEC, false, "Down", true},
        {vk::Right, false, Base::DEC, false, "CommandRight", true},
        {'C', false, Base::DEC, false, "cosinus", false},
        {'C', false, Base::DEC, true, "CommandCOSH", false},
        {'C', false, Base::HEX, false, "", false}, // no COS outside decimal
        {'D', false, Base::HEX, false, "Drop", false},
        {'S', true, Base::DEC, false, "asinus", false},
        {'C', true, Base::DEC, true, "CommandACOH", false},
        {'T', true, Base::OCT, false, "", false},
        {'D', true, Base::DEC, false, "", false},  // Shift only with S, C, T
        {'A', false, Base::HEX, false, "", false}, // letters do not type hex digits
        {'P', false, Base::DEC, false, "Schieb", false},
        {'R', false, Base::DEC, false, "CLR", false},
        {'W', false, Base::DEC, false, "Swap", false},
        {'L', false, Base::DEC, false, "Last", false},
        {'F', false, Base::DEC, false, "fakul", false},
        {'M', false, Base::DEC, false, "mnuPopUp1", false},
        {vk::Multiply, false, Base::DEC, false, "CommandMul", false},
        {vk::Subtract, false, Base::DEC, false, "CommandSub", false},
        {vk::Comma, false, Base::DEC, false, "Command1(10)", false},
        {vk::Period, false, Base::DEC, false, "Command1(10)", false},
        {vk::Decimal, false, Base::DEC, false, "Command1(10)", false},
        {'X', false, Base::DEC, false, "", false},
    };
    for (const Case& c : cases) {
        const auto a = keyboardAction(c.code, c.shift, false, c.base, c.hyp);
        // A control with no characters marks a key that must map to nothing, and the row ends
        // here.
        if (!*c.control) {
            EXPECT_FALSE(a) << c.code << " shift " << c.shift << ' ' << modeText(c.base);
            continue;
        }
        // ASSERT ends the test before a->control is read from an empty result.
        ASSERT_TRUE(a) << c.code;
        EXPECT_EQ(a->control, c.control) << c.code;
        EXPECT_EQ(a->onRelease, c.onRelease) << c.code;
    }
    // With the third argument true, even a digit that maps to a control above gives nothing.
    EXPECT_FALSE(keyboardAction('1', false, true, Base::DEC, false)); // Ctrl or Alt held
}
