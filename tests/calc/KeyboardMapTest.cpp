#include "calc/KeyboardMap.h"

#include <gtest/gtest.h>

using namespace vuvovo;

TEST(KeyboardMap, ReachesTheKeysOfTheFace)
{
    struct Case {
        int code;
        bool shift;
        const char* base;
        bool hyp;
        const char* control; // "" for nothing
        bool onRelease;
    };
    const Case cases[] = {
        {'0', false, "DEC", false, "Command1(9)", false},
        {'1', false, "DEC", false, "Command1(0)", false},
        {vk::Numpad0 + 9, false, "DEC", false, "Command1(8)", false},
        {vk::Back, false, "DEC", false, "DEL", false},
        {vk::Return, false, "DEC", false, "CommandEnter", false},
        {vk::Left, false, "DEC", false, "CommandLeft", true},
        {vk::Up, false, "DEC", false, "Up", true},
        {vk::Down, false, "DEC", false, "Down", true},
        {vk::Right, false, "DEC", false, "CommandRight", true},
        {'C', false, "DEC", false, "cosinus", false},
        {'C', false, "DEC", true, "CommandCOSH", false},
        {'C', false, "HEX", false, "", false}, // no COS outside decimal
        {'D', false, "HEX", false, "Drop", false},
        {'S', true, "DEC", false, "asinus", false},
        {'C', true, "DEC", true, "CommandACOH", false},
        {'T', true, "OCT", false, "", false},
        {'D', true, "DEC", false, "", false}, // Shift only with S, C, T
        {'A', false, "HEX", false, "", false}, // letters do not type hex digits
        {'P', false, "DEC", false, "Schieb", false},
        {'R', false, "DEC", false, "CLR", false},
        {'W', false, "DEC", false, "Swap", false},
        {'L', false, "DEC", false, "Last", false},
        {'F', false, "DEC", false, "fakul", false},
        {'M', false, "DEC", false, "mnuPopUp1", false},
        {vk::Multiply, false, "DEC", false, "CommandMul", false},
        {vk::Subtract, false, "DEC", false, "CommandSub", false},
        {vk::Comma, false, "DEC", false, "Command1(10)", false},
        {vk::Period, false, "DEC", false, "Command1(10)", false},
        {vk::Decimal, false, "DEC", false, "Command1(10)", false},
        {'X', false, "DEC", false, "", false},
    };
    for (const Case& c : cases) {
        const auto a = keyboardAction(c.code, c.shift, false, c.base, c.hyp);
        if (!*c.control) {
            EXPECT_FALSE(a) << c.code << " shift " << c.shift << ' ' << c.base;
            continue;
        }
        ASSERT_TRUE(a) << c.code;
        EXPECT_EQ(a->control, c.control) << c.code;
        EXPECT_EQ(a->onRelease, c.onRelease) << c.code;
    }
    EXPECT_FALSE(keyboardAction('1', false, true, "DEC", false)); // Ctrl or Alt held
}
