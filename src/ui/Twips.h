#pragma once
// Layout positions are kept in twips (1/1440 inch); at 96 dpi a pixel is 15 twips and Qt's
// high-dpi scaling does the rest.
#include <QColor>
#include <QRect>

namespace vuvovo {

constexpr int kTwipsPerPixel = 15;
// A part of a pixel counts as a whole one, so a 4340-twip window is 290 pixels wide.
constexpr int px(int twips) { return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Colour numbers are red + 256*green + 65536*blue.
inline QColor colourFromNumber(int c) { return QColor(c % 256, (c / 256) % 256, (c / 65536) % 256); }
inline int numberFromColour(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

} // namespace vuvovo
