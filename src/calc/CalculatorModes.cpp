// The calculator's modes: the angle factor, the locks between base and key layout, and where
// the keys sit in each base and layout.
#include "calc/Calculator.h"

namespace vuvovo {

void Calculator::setWinkelF(AngleUnit unit) {
    winkelF_ = unit;
    // The factor turns the current unit into radians: 1 for RAD, pi/200 for GRAD, and pi/180
    // otherwise. For example, 90 degrees times pi/180 gives pi/2.
    angleFactor_ = unit == AngleUnit::RAD ? 1.0 : (unit == AngleUnit::GRAD ? kPi / 200 : kPi / 180);
}

bool Calculator::setHypLayout(bool on) {
    // Turning the layout off always succeeds. Turning it on is refused outside decimal.
    if (!canSetHypLayout(on)) return false;
    hypLayout_ = on;
    return true;
}

std::map<std::string, KeyPlace> Calculator::keyLayout() const {
    std::map<std::string, KeyPlace> m;
    const bool dec = zBasis_ == Base::DEC, hyp = dec && hypLayout_;
    const int columns[3] = {120, 720, 1320};
    const int outOfView[3] = {4560, 5160, 5760};
    const int hypColumns[3] = {6600, 7200, 7800};
    const char* trig[2][3] = {{"asinus", "acosinus", "atangens"}, {"sinus", "cosinus", "tangens"}};
    const char* hypKeys[2][3] = {{"CommandASIH", "CommandACOH", "CommandATAH"},
                                 {"CommandSINH", "CommandCOSH", "CommandTANH"}};
    const char* bits[2][3] = {{"CommandOr", "CommandAnd", "CommandXor"},
                              {"CommandNor", "CommandNand", "CommandEqv"}};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) {
            // The trig, hyperbolic and bit keys share the three visible columns. In decimal, trig
            // sits there and hyp sits at hypColumns. With the hyp layout the two swap. In a base,
            // the bits take the columns and trig moves out of view.
            m[trig[row][i]] = {dec ? (hyp ? hypColumns[i] : columns[i]) : outOfView[i], true, true};
            m[hypKeys[row][i]] = {hyp ? columns[i] : hypColumns[i], true, true};
            m[bits[row][i]] = {dec ? outOfView[i] : columns[i], true, true};
        }
    for (const char* hex : {"CommandA", "CommandB", "CommandC", "CommandD", "CommandE", "CommandF"})
        m[hex] = {-1, zBasis_ == Base::HEX, true};
    // These decimal-only keys stay visible in every base but are disabled outside DEC.
    for (const char* k : {"CommandUnitsShow", "fakul", "PlusMinus", "KehrWert", "wurzel",
                          "xWurzely", "Quadrat", "xHochy", "loga", "logn", "zehnHochx", "eHochx",
                          "XYWinkel", "Imaginaer", "Vektor", "PiTaste", "Command1(10)"})
        m[k] = {-1, true, dec};
    for (int i = 1; i <= 8; ++i) {
        // Command1(7) and Command1(8) are enabled only in DEC or HEX. Command1(1) to (6) are
        // enabled in every base except BIN.
        const bool enabled = i >= 7 ? (dec || zBasis_ == Base::HEX) : zBasis_ != Base::BIN;
        m["Command1(" + std::to_string(i) + ")"] = {-1, true, enabled};
    }
    // The bracket keys show only in algebraic mode.
    m["ButtonKlAuf"] = {-1, kalkMode_ == CalcMode::ALG, true};
    m["ButtonKlZu"] = {-1, kalkMode_ == CalcMode::ALG, true};
    return m;
}

} // namespace vuvovo
