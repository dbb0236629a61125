/*
 * Paints the fixed reference figures shown beside the solver fields: the intercept figure and the
 * right and general triangles. Each starts from a white pixmap at the screen's density and draws
 * round-capped coloured segments and centred text labels in logical pixel coordinates. The colour
 * tables tie each segment or side to the colour of its field label.
 */
#include "geometry/GeometryFigures.h"

#include "geometry/InterceptTheorem.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace vuvovo {

namespace {

// A picture at the screen's pixel density, white, with an antialiased painter.
QPixmap blankPicture(int width, int height) {
    // Without a running application there is no screen to ask, so the ratio falls back to 1. The
    // pixmap holds ratio times the pixels, while painting stays in the given logical size.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(width, height) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    return pixmap;
}

void label(QPainter& p, QPointF at, const QString& text, const QColor& colour = Qt::black) {
    p.setPen(colour);
    // Centres the text in a 40 by 20 box around the point, so each label is placed by its middle.
    const QRectF box(at.x() - 20, at.y() - 10, 40, 20);
    p.drawText(box, Qt::AlignCenter, text);
}

void segment(QPainter& p, QPointF a, QPointF b, const QColor& colour, qreal width = 2.5) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// Linear interpolation: t = 0 gives from, t = 1 gives to and t = 0.5 the midpoint.
QPointF along(QPointF from, QPointF to, qreal t) {
    return from + (to - from) * t;
}

// A point moved sideways from the line a -> b, by `d` pixels to its left.
QPointF aside(QPointF a, QPointF b, QPointF point, qreal d) {
    // (v.y, -v.x) is v turned a quarter to the left on a screen whose y grows downwards; for a
    // line pointing right, v = (1, 0), it points up. A negative d moves to the right. a and b must
    // differ, or len is zero.
    const QPointF v = b - a;
    const qreal len = std::hypot(v.x(), v.y());
    return point + QPointF(v.y(), -v.x()) / len * d;
}

} // namespace

QColor sideColour(int side) {
    static const QColor colours[] = {QColor(255, 128, 255), QColor(0, 192, 0), QColor(0, 0, 255)};
    return colours[side];
}

QColor drawnSideColour(int side) {
    static const QColor colours[] = {QColor(255, 0, 255), QColor(0, 255, 0), QColor(0, 0, 255)};
    return colours[side];
}

QPixmap interceptFigure() {
    QPixmap pixmap = blankPicture(300, 190);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    // A and D lie at the same fraction 0.38 of their rays and B and C at 0.88, so ZA/ZB = ZD/ZC
    // and AD is parallel to BC by construction.
    const QPointF Z(22, 150), end1(290, 20), end2(290, 168);
    const QPointF A = along(Z, end1, 0.38), B = along(Z, end1, 0.88);
    const QPointF D = along(Z, end2, 0.38), C = along(Z, end2, 0.88);
    auto colour = [](Segment s) { return segmentColour(static_cast<int>(s)); };
    // The rays' parts on the rays, the whole lengths ZB and ZC beside them.
    segment(p, Z, A, colour(Segment::ZA));
    segment(p, A, B, colour(Segment::AB));
    segment(p, Z, D, colour(Segment::ZD));
    segment(p, D, C, colour(Segment::DC));
    // ZB lies 7 pixels above the upper ray and ZC 7 pixels below the lower one, so the whole
    // lengths show beside the parts ZA, AB and ZD, DC.
    segment(p, aside(Z, end1, Z, 7), aside(Z, end1, B, 7), colour(Segment::ZB));
    segment(p, aside(Z, end2, Z, -7), aside(Z, end2, C, -7), colour(Segment::ZC));
    segment(p, A, D, colour(Segment::AD));
    segment(p, B, C, colour(Segment::BC));
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(B, end1);
    p.drawLine(C, end2);
    p.setBrush(Qt::black);
    for (QPointF point : {Z, A, B, C, D})
        p.drawEllipse(point, 2.5, 2.5);
    label(p, Z + QPointF(-12, 0), QStringLiteral("Z"));
    label(p, A + QPointF(-6, -14), QStringLiteral("A"));
    label(p, B + QPointF(-6, -14), QStringLiteral("B"));
    label(p, D + QPointF(0, 13), QStringLiteral("D"));
    label(p, C + QPointF(0, 13), QStringLiteral("C"));
    return pixmap;
}

QColor segmentColour(int index) {
    // &H00FF00FF& ... as blue-green-red: the labels' colours.
    static const QColor colours[kSegmentCount] = {
        QColor(255, 0, 255), QColor(0, 0, 255), QColor(255, 255, 0), QColor(255, 0, 0),
        QColor(128, 0, 128), QColor(128, 0, 0), QColor(0, 128, 0),   QColor(0, 255, 0)};
    // Indexed in Segment order, 0 to 7.
    return colours[index];
}

QPixmap rightTriangleFigure() {
    QPixmap pixmap = blankPicture(260, 180);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // c on the base, the right angle at C above it; q beside A, p beside B.
    const QPointF A(20, 140), B(240, 140);
    // b = c cos α is the leg next to A in a right triangle with hypotenuse c, so placing C that
    // far from A at angle α makes the angle at C right. With c = 220 and α = 34°, b is about 182
    // and C about (171, 38).
    const double c = B.x() - A.x(), alpha = 34 * M_PI / 180;
    const double b = c * std::cos(alpha);
    const QPointF C(A.x() + b * std::cos(alpha), A.y() - b * std::sin(alpha));
    // The foot of the height on c splits c into q next to A and p next to B.
    const QPointF foot(C.x(), A.y());
    segment(p, A, B, drawnSideColour(2));
    segment(p, A, C, sideColour(1));
    segment(p, B, C, sideColour(0));
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    p.drawLine(C, foot);
    p.setPen(QPen(Qt::black, 1));
    // the right angle's mark
    const QPointF toA = (A - C) / std::hypot((A - C).x(), (A - C).y()) * 12;
    const QPointF toB = (B - C) / std::hypot((B - C).x(), (B - C).y()) * 12;
    p.drawPolyline(QPolygonF{C + toA, C + toA + toB, C + toB});
    label(p, A + QPointF(-10, 6), QStringLiteral("A"));
    label(p, B + QPointF(10, 6), QStringLiteral("B"));
    label(p, C + QPointF(0, -12), QStringLiteral("C"));
    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    // p and q under the base, c further down between them
    label(p, along(A, B, 0.5) + QPointF(0, 24), QStringLiteral("c"), drawnSideColour(2));
    label(p, along(A, C, 0.5) + QPointF(-8, -8), QStringLiteral("b"), sideColour(1));
    label(p, along(B, C, 0.5) + QPointF(8, -8), QStringLiteral("a"), sideColour(0));
    label(p, along(C, foot, 0.55) + QPointF(8, 0), QStringLiteral("h"));
    label(p, along(A, foot, 0.5) + QPointF(0, 10), QStringLiteral("q"));
    label(p, along(foot, B, 0.5) + QPointF(0, 10), QStringLiteral("p"));
    label(p, A + QPointF(26, -7), QStringLiteral("α"));
    label(p, B + QPointF(-14, -8), QStringLiteral("β"));
    return pixmap;
}

QPixmap generalTriangleFigure() {
    QPixmap pixmap = blankPicture(260, 170);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF A(20, 140), B(240, 140), C(90, 30);
    segment(p, A, B, drawnSideColour(2));
    segment(p, A, C, sideColour(1));
    segment(p, B, C, sideColour(0));
    label(p, A + QPointF(-10, 6), QStringLiteral("A"));
    label(p, B + QPointF(10, 6), QStringLiteral("B"));
    label(p, C + QPointF(0, -12), QStringLiteral("C"));
    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    label(p, along(A, B, 0.5) + QPointF(0, 14), QStringLiteral("c"), drawnSideColour(2));
    label(p, along(A, C, 0.5) + QPointF(-10, -4), QStringLiteral("b"), sideColour(1));
    label(p, along(B, C, 0.5) + QPointF(10, -6), QStringLiteral("a"), sideColour(0));
    label(p, A + QPointF(28, -9), QStringLiteral("α"));
    label(p, B + QPointF(-28, -7), QStringLiteral("β"));
    label(p, C + QPointF(0, 20), QStringLiteral("γ"));
    return pixmap;
}

} // namespace vuvovo
