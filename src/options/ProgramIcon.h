#pragma once
// The program's picture: the about window, the window icons and the installed theme icons
// (PNG and SVG) are all painted by this one routine.
#include <QtGlobal>

class QPainter;

namespace vuvovo {

// Paints the icon into the square (0, 0, size, size) of the painter's coordinates.
void paintProgramIcon(QPainter& p, qreal size);

} // namespace vuvovo
