/*
 * Builds the two mappings a drawing area paints through: a fixed millimetre scale, and a stretch
 * of a user rectangle over pixels.
 */
#include "collection/DrawingScale.h"

namespace vuvovo {

QTransform millimetreTransform() {
    return QTransform::fromScale(kPixelsPerMm, kPixelsPerMm);
}

QTransform userTransform(const QRectF& user, const QSizeF& pixels) {
    if (user.width() == 0 || user.height() == 0 || pixels.isEmpty()) return {};
    const double sx = pixels.width() / user.width();
    const double sy = pixels.height() / user.height();
    // User (0, 10, 20, -10) on 200x100 gives sx 10 and sy -10; (0, 10) maps to (0, 0) and (20, 0)
    // to (200, 100).
    return QTransform(sx, 0, 0, sy, -user.left() * sx, -user.top() * sy);
}

} // namespace vuvovo
