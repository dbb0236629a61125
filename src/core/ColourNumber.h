#pragma once
// Colour numbers, as the settings store and the skins keep them: red + 256*green + 65536*blue.
#include <QColor>

namespace vuvovo {

constexpr int colourNumber(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}
// The low 24 bits hold the colour: a stored number beyond them (a negative one from a
// damaged file) still gives a colour, never an invalid one.
constexpr int redOf(int c) {
    return c & 0xFF;
}
constexpr int greenOf(int c) {
    return (c >> 8) & 0xFF;
}
constexpr int blueOf(int c) {
    return (c >> 16) & 0xFF;
}

inline QColor colourFromNumber(int c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline int numberFromColour(const QColor& c) {
    return colourNumber(c.red(), c.green(), c.blue());
}

} // namespace vuvovo
