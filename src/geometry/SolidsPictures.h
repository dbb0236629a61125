#pragma once
// The figure and formula pictures of the plane-figure, solid and kite windows, drawn by the
// program: the figure with the symbols of the window's fields, the formulas below it.
#include <QPixmap>

namespace vuvovo {

enum class SolidFigure {
    Circle,
    Sector,
    Segment,
    Square,
    Rectangle,
    Parallelogram,
    Trapezoid,
    Cube,
    Cuboid,
    Cylinder,
    Cone,
    Pyramid,
    Sphere,
    SphericalCap,
    Kite,
    Polygon, // formulas only: the polygon window draws its figure itself
};

QPixmap solidFigurePicture(SolidFigure figure);

} // namespace vuvovo
