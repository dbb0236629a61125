/*
 * Turns a classic key code plus the modifier state into the control name of a calculator key, or
 * into nothing when that key has no effect in the current mode. Digits from the main row and from
 * the numeric pad both go through digitKey, which maps a digit to its indexed control name. All
 * other keys come from one fixed switch. The letters S, C and T, shifted or not, reach
 * trigonometric controls only in decimal base, and they pick the hyperbolic control while the
 * hyperbolic layout is on.
 */
#include "calc/KeyboardMap.h"

namespace vuvovo {

// Example: digit 5 gives "Command1(4)" and digit 0 gives "Command1(9)".
static std::string digitKey(int digit) {
    // The digit keys' array index is not the digit: 1..9 are 0..8 and 0 is 9.
    return "Command1(" + std::to_string(digit == 0 ? 9 : digit - 1) + ")";
}

std::optional<KeyAction> keyboardAction(int code, bool shift, bool otherModifiers, Base base,
                                        bool hyp, bool algebraic) {
    // Checked before Shift, so a combination like Ctrl+S never reaches the sine key.
    if (otherModifiers) return std::nullopt;
    const bool dec = base == Base::DEC;
    // With Shift held, only S, C and T act, and only in decimal base. Every other shifted key,
    // shifted digits included, yields nothing instead of falling through to the unshifted table
    // below.
    if (shift) {
        if (!dec) return std::nullopt;
        switch (code) {
        case 'S':
            return KeyAction{hyp ? "CommandASIH" : "asinus"};
        case 'C':
            return KeyAction{hyp ? "CommandACOH" : "acosinus"};
        case 'T':
            return KeyAction{hyp ? "CommandATAH" : "atangens"};
        default:
            return std::nullopt;
        }
    }
    if (code >= '0' && code <= '9') return KeyAction{digitKey(code - '0')};
    // The pad codes 96..105 are mapped by offset. Example: code 101 gives digit 5, which gives
    // "Command1(4)".
    if (code >= vk::Numpad0 && code <= vk::Numpad0 + 9)
        return KeyAction{digitKey(code - vk::Numpad0)};
    switch (code) {
    case vk::Back:
        return KeyAction{"DEL"};
    case vk::Return:
        return KeyAction{"CommandEnter"};
    case vk::Equal:
        // Outside algebraic mode the equals key does nothing at all.
        return algebraic ? std::optional(KeyAction{"CommandEnter"}) : std::nullopt;
    case vk::F1:
        return KeyAction{"CommandFormula"};
    // The four arrows set onRelease, so their key-down only shows the pressed look and the action
    // waits for key-up.
    case vk::Left:
        return KeyAction{"CommandLeft", true};
    case vk::Up:
        return KeyAction{"Up", true};
    case vk::Right:
        return KeyAction{"CommandRight", true};
    case vk::Down:
        return KeyAction{"Down", true};
    case 'C':
        return dec ? std::optional(KeyAction{hyp ? "CommandCOSH" : "cosinus"}) : std::nullopt;
    case 'S':
        return dec ? std::optional(KeyAction{hyp ? "CommandSINH" : "sinus"}) : std::nullopt;
    case 'T':
        return dec ? std::optional(KeyAction{hyp ? "CommandTANH" : "tangens"}) : std::nullopt;
    case 'D':
        return KeyAction{"Drop"};
    case 'F':
        return KeyAction{"fakul"};
    // H reaches the same control as F1.
    case 'H':
        return KeyAction{"CommandFormula"};
    case 'L':
        return KeyAction{"Last"};
    case 'M':
        return KeyAction{kPopupMenuTarget};
    case 'O':
        return KeyAction{kOptionsTarget};
    case 'P':
        return KeyAction{"Schieb"};
    case 'R':
        return KeyAction{"CLR"};
    case 'W':
        return KeyAction{"Swap"};
    case vk::Multiply:
        return KeyAction{"CommandMul"};
    case vk::Add:
        return KeyAction{"CommandAdd"};
    case vk::Subtract:
        return KeyAction{"CommandSub"};
    case vk::Divide:
        return KeyAction{"CommandDiv"};
    // The pad decimal key, comma and period all give index 10, one past the indices 0..9 that
    // digitKey produces.
    case vk::Decimal:
    case vk::Comma:
    case vk::Period:
        return KeyAction{"Command1(10)"};
    default:
        return std::nullopt;
    }
}

} // namespace vuvovo
