#pragma once
// Which calculator key the keyboard reaches. Key codes are the classic virtual-key
// numbers (8 Backspace, 13 Enter, 37..40 arrows, 48..57 digits, 65..90 letters,
// 96..111 numeric pad, 188 comma, 190 point), so the table reads like the key list.
#include "core/CalculatorModes.h"

#include <optional>
#include <string>

namespace vuvovo {

namespace vk {
constexpr int Back = 8, Return = 13, Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
constexpr int F1 = 112, Equal = 187, Comma = 188, Period = 190;
} // namespace vk

struct KeyAction {
    std::string control;    // the key's control name, or a special target below
    bool onRelease = false; // arrows: pressed look on key-down, action on key-up
};

// Special targets that are not keys of the face.
inline const std::string kPopupMenuTarget = "mnuPopUp1";
inline const std::string kOptionsTarget = "FormOptionen";

// `shift` is true when Shift is the only modifier; `otherModifiers` when Ctrl, Alt or Meta
// is held (then nothing acts). `=` acts as Enter only in algebraic mode.
std::optional<KeyAction> keyboardAction(int code, bool shift, bool otherModifiers, Base base,
                                        bool hypLayout, bool algebraic = false);

} // namespace vuvovo
