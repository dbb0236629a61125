/*
 * Clips the window to its current rectangle with rounded corners by turning a rounded-rect path
 * into a polygon mask, so call it after the window has its final size.
 */
#include "ui/WindowShape.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace vuvovo {

void applyRoundedShape(QWidget* window) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    QPainterPath path;
    path.addRoundedRect(QRectF(window->rect()), 7.5, 7.5);
    window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

} // namespace vuvovo
