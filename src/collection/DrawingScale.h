#pragma once
// The user-to-pixel mapping of a drawing area, as one transform: the painter draws through
// it, the mouse position is read back through its inverse.
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace vuvovo {

// 96 pixels an inch (1440 twips at 15 twips a pixel), 25.4 mm an inch.
inline constexpr double kPixelsPerMm = 96.0 / 25.4;

// Millimetres from the top-left corner, x to the right, y downwards.
QTransform millimetreTransform();

// The user rectangle `user` (left, top, width, height; a negative height makes y point
// upwards) onto an area of `pixels`: user.topLeft() lands on (0, 0) and the opposite corner
// on (width, height). An empty rectangle or area maps as the identity.
QTransform userTransform(const QRectF& user, const QSizeF& pixels);

} // namespace vuvovo
