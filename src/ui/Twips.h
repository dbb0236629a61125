#pragma once
// Layout positions are kept in twips (1/1440 inch); at 96 dpi a pixel is 15 twips and Qt's
// high-dpi scaling does the rest.
#include "core/ColourNumber.h"

#include <QRect>

namespace vuvovo {

constexpr int kTwipsPerPixel = 15;
// A part of a pixel counts as a whole one, so a 4340-twip window is 290 pixels wide.
constexpr int px(int twips) {
    return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel;
}
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace vuvovo
