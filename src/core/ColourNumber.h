#pragma once
// Colour numbers, as the settings store and the skins keep them: red + 256*green + 65536*blue.
#include <QColor>

namespace vuvovo {

constexpr int colourNumber(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}
constexpr int redOf(int c) {
    return c % 256;
}
constexpr int greenOf(int c) {
    return (c / 256) % 256;
}
constexpr int blueOf(int c) {
    return (c / 65536) % 256;
}

inline QColor colourFromNumber(int c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline int numberFromColour(const QColor& c) {
    return colourNumber(c.red(), c.green(), c.blue());
}

} // namespace vuvovo
