#pragma once
// The figure pictures beside the fields of the intercept theorem and the triangles, painted
// by the program in the colours of the fields' labels.
#include <QColor>
#include <QPixmap>

namespace vuvovo {

QPixmap interceptFigure();
QPixmap rightTriangleFigure();
QPixmap generalTriangleFigure();

// The sides' colours in the labels, the figures and the drawings.
QColor sideColour(int side);      // 0 a (pink), 1 b (green), 2 c (blue): the labels' colours
QColor drawnSideColour(int side); // the drawing's pure colours
// The intercept theorem's lengths ZA, ZB, ZC, ZD, AB, DC, AD, BC (0 ... 7).
QColor segmentColour(int index);

} // namespace vuvovo
