/*
 * Renders one figure picture: a sketch of the figure in a kWidth × kFigureHeight band, labelled
 * with the symbols of the window's fields, with the figure's formulas as rich text beneath it.
 * solidFigurePicture first lays out the formula text to learn its height and sizes the pixmap from
 * that. drawFigure then paints the sketch through a Sketch, which keeps one set of pens, fills and
 * label font for every figure. Polygon pictures skip the sketch and hold the text alone.
 */
#include "geometry/SolidsPictures.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <cmath>

namespace vuvovo {

namespace {

// Width of the whole picture and of the formula text; every coordinate in drawFigure assumes this
// width and the band height below.
constexpr int kWidth = 300;
constexpr int kFigureHeight = 200;

// Outline and fill of the figure bodies; kMark colours dimension lines, angle arcs and a few
// highlighted symbols.
const QColor kOutline(0, 0, 128);
const QColor kFill(210, 225, 250);
const QColor kMark(192, 0, 0);

// The formulas under each figure, as rich text; symbols as in the fields beside them.
QString formulas(SolidFigure figure) {
    // Every enumerator has a case; <br> breaks lines and <sub> gives the subscripts of Ao and Am
    // when QTextDocument renders the text.
    switch (figure) {
    case SolidFigure::Circle:
        return QStringLiteral("d = 2·r<br>A = π·d²/4<br>U = π·d");
    case SolidFigure::Sector:
        return QStringLiteral("A = π·r²·α/360°<br>l = π·r·α/180°");
    case SolidFigure::Segment:
        return QStringLiteral("A = ½·r²·(α' − sin α')<br>α' = α·π/180°");
    case SolidFigure::Square:
        return QStringLiteral("A = a²<br>U = 4·a<br>d = a·√2");
    case SolidFigure::Rectangle:
        return QStringLiteral("A = a·b<br>U = 2·(a + b)<br>d = √(a² + b²)");
    case SolidFigure::Parallelogram:
        return QStringLiteral("A = a·h");
    case SolidFigure::Trapezoid:
        return QStringLiteral("A = (a + b)/2·h");
    case SolidFigure::Cube:
        return QStringLiteral("V = a³<br>A<sub>o</sub> = 6·a²<br>d = a·√3");
    case SolidFigure::Cuboid:
        return QStringLiteral("V = a·b·c<br>A<sub>o</sub> = 2·(a·b + a·c + b·c)<br>"
                              "d = √(a² + b² + c²)");
    case SolidFigure::Cylinder:
        return QStringLiteral("V = π·d²/4·h<br>A<sub>m</sub> = π·d·h<br>"
                              "A<sub>o</sub> = π·d·h + 2·π·d²/4");
    case SolidFigure::Cone:
        return QStringLiteral("V = π·d²/4·h/3<br>s = √(h² + d²/4)<br>A<sub>m</sub> = π·d/2·s");
    case SolidFigure::Pyramid:
        return QStringLiteral("V = a·b·h/3");
    case SolidFigure::Sphere:
        return QStringLiteral("V = π·d³/6<br>A<sub>o</sub> = π·d²");
    case SolidFigure::SphericalCap:
        return QStringLiteral("V = π·h·(s²/8 + h²/6)<br>A<sub>m</sub> = π/4·(s² + 4·h²)");
    case SolidFigure::Kite:
        return QStringLiteral("e = p + q<br>a² = p² + (f/2)²<br>b² = q² + (f/2)²<br>"
                              "A = e·f/2<br>U = 2·a + 2·b");
    case SolidFigure::Polygon:
        return QStringLiteral("φ = 180°/n<br>r = a/(2·tan φ)<br>R = a/(2·sin φ)<br>"
                              "A = n·a²/(4·tan φ)<br>U = n·a");
    }
    return {};
}

// Holds the painter by reference, so it must not outlive the QPainter it wraps. Its constructor
// turns on antialiasing and sets an italic font 15 % larger for the symbols, and these settings
// stay on the painter.
class Sketch {
public:
    explicit Sketch(QPainter& p) : p_(p) {
        p_.setRenderHint(QPainter::Antialiasing);
        QFont f = p_.font();
        f.setItalic(true);
        f.setPointSizeF(f.pointSizeF() * 1.15);
        p_.setFont(f);
    }
    // Every body shape goes through here, so all figures share the 1.6-wide outline pen; filled =
    // false draws the outline only, as for the sphere's equator.
    void outline(const QPainterPath& path, bool filled = true) {
        p_.setPen(QPen(kOutline, 1.6));
        p_.setBrush(filled ? QBrush(kFill) : Qt::NoBrush);
        p_.drawPath(path);
    }
    void polygon(std::initializer_list<QPointF> points, bool filled = true) {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points)));
        // closeSubpath adds the edge from the last point back to the first, so callers list each
        // corner once.
        path.closeSubpath();
        outline(path, filled);
    }
    // Dimension lines default to solid kMark; dashed lines mark heights and diameters inside a
    // body.
    void line(QPointF a, QPointF b, bool dashed = false, QColor colour = kMark) {
        p_.setPen(QPen(colour, 1.4, dashed ? Qt::DashLine : Qt::SolidLine));
        p_.drawLine(a, b);
    }
    void hidden(QPointF a, QPointF b) { line(a, b, true, kOutline); }
    void ellipse(QPointF centre, double rx, double ry, bool filled = true) {
        QPainterPath path;
        path.addEllipse(centre, rx, ry);
        outline(path, filled);
    }
    // A symbol centred on a point.
    void label(const QString& text, QPointF at, QColor colour = Qt::black) {
        p_.setPen(colour);
        // A 60 × 24 box centred on at, so the offsets that callers add move the symbol's centre.
        const QRectF box(at.x() - 30, at.y() - 12, 60, 24);
        p_.drawText(box, Qt::AlignCenter, text);
    }
    void arc(QPointF centre, double radius, double startDeg, double spanDeg) {
        p_.setPen(QPen(kMark, 1.2));
        p_.setBrush(Qt::NoBrush);
        // drawArc takes angles in sixteenths of a degree, 0° at three o'clock and
        // counter-clockwise positive, so 60° becomes 960.
        p_.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                   int(startDeg * 16), int(spanDeg * 16));
    }
    QPainter& painter() { return p_; }

private:
    QPainter& p_;
};

// Angles run counter-clockwise from the positive x axis, like Qt's arcs; the sine is subtracted
// because screen y grows downwards. Example: polar(c, 80, 90) lies 80 above c.
QPointF polar(QPointF centre, double radius, double degrees) {
    const double t = degrees * M_PI / 180;
    return {centre.x() + radius * std::cos(t), centre.y() - radius * std::sin(t)};
}

void drawFigure(SolidFigure figure, QPainter& painter) {
    Sketch s(painter);
    const QPointF c(kWidth / 2.0, kFigureHeight / 2.0);
    switch (figure) {
    case SolidFigure::Circle: {
        s.ellipse(c, 80, 80);
        s.line(polar(c, 80, 180), polar(c, 80, 0));
        s.line(c, polar(c, 80, 60));
        s.label(QStringLiteral("d"), c + QPointF(-40, 12));
        s.label(QStringLiteral("r"), polar(c, 40, 60) + QPointF(12, 4));
        s.label(QStringLiteral("A"), c + QPointF(0, 40));
        s.label(QStringLiteral("U"), polar(c, 94, 315));
        break;
    }
    case SolidFigure::Sector: {
        const QPointF o(90, 160);
        // The path starts at the tip o. arcTo first draws the radius out to the arc start at 0°
        // and sweeps 60°, then closeSubpath draws the other radius back, which gives a wedge of
        // radius 150.
        QPainterPath pie(o);
        pie.arcTo(QRectF(o.x() - 150, o.y() - 150, 300, 300), 0, 60);
        pie.closeSubpath();
        s.outline(pie);
        s.arc(o, 35, 0, 60);
        s.label(QStringLiteral("α"), polar(o, 48, 30));
        s.label(QStringLiteral("r"), polar(o, 75, 0) + QPointF(0, 12));
        s.label(QStringLiteral("A"), polar(o, 100, 30));
        s.label(QStringLiteral("l"), polar(o, 164, 30), kMark);
        break;
    }
    case SolidFigure::Segment: {
        // The centre lies near the top and r = 150, so only the cap below the chord shows: the arc
        // from 230° to 310° starts and ends near y 140 and reaches y 175 at 270°.
        const QPointF o(c.x(), 25);
        const double r = 150;
        // Starting the path at the arc start rather than at o keeps the radii out of the filled
        // shape; closeSubpath then draws the chord.
        QPainterPath seg(polar(o, r, 230));
        seg.arcTo(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), 230, 80);
        seg.closeSubpath();
        s.outline(seg);
        s.line(o, polar(o, r, 230), true);
        s.line(o, polar(o, r, 310), true);
        s.arc(o, 30, 230, 80);
        s.label(QStringLiteral("α"), polar(o, 44, 270));
        s.label(QStringLiteral("r"), polar(o, 60, 230) + QPointF(-12, 0));
        s.label(QStringLiteral("A"), polar(o, 130, 270));
        break;
    }
    case SolidFigure::Square: {
        const QRectF q(c.x() - 65, c.y() - 65, 130, 130);
        s.polygon({q.topLeft(), q.topRight(), q.bottomRight(), q.bottomLeft()});
        s.line(q.bottomLeft(), q.topRight());
        s.label(QStringLiteral("a"), QPointF(c.x(), q.bottom() + 14));
        s.label(QStringLiteral("d"), c + QPointF(10, 12));
        s.label(QStringLiteral("A"), c + QPointF(-28, -28));
        break;
    }
    case SolidFigure::Rectangle: {
        const QRectF q(c.x() - 95, c.y() - 55, 190, 110);
        s.polygon({q.topLeft(), q.topRight(), q.bottomRight(), q.bottomLeft()});
        s.line(q.bottomLeft(), q.topRight());
        s.label(QStringLiteral("a"), QPointF(c.x(), q.bottom() + 14));
        s.label(QStringLiteral("b"), QPointF(q.right() + 14, c.y()));
        s.label(QStringLiteral("d"), c + QPointF(10, 14));
        s.label(QStringLiteral("A"), c + QPointF(-50, -28));
        break;
    }
    case SolidFigure::Parallelogram: {
        const QPointF a(40, 160), b(210, 160), cc(260, 50), d(90, 50);
        s.polygon({a, b, cc, d});
        s.line(d, QPointF(d.x(), a.y()), true);
        s.label(QStringLiteral("a"), QPointF(125, 174));
        s.label(QStringLiteral("h"), QPointF(d.x() + 12, 105));
        s.label(QStringLiteral("A"), QPointF(160, 110));
        break;
    }
    case SolidFigure::Trapezoid: {
        const QPointF a(30, 160), b(270, 160), cc(200, 50), d(90, 50);
        s.polygon({a, b, cc, d});
        s.line(d, QPointF(d.x(), a.y()), true);
        s.label(QStringLiteral("a"), QPointF(150, 174));
        s.label(QStringLiteral("b"), QPointF(145, 38));
        s.label(QStringLiteral("h"), QPointF(d.x() + 12, 105));
        s.label(QStringLiteral("A"), QPointF(160, 110));
        break;
    }
    case SolidFigure::Cube:
    case SolidFigure::Cuboid: {
        // Cube and cuboid share one drawing; the cube uses a front width equal to its height and a
        // shorter depth offset, and it omits the b and c labels.
        const bool cube = figure == SolidFigure::Cube;
        const double w = cube ? 110 : 160, h = 110, dx = cube ? 50 : 60, dy = -40;
        // Front face corners run counter-clockwise from bottom left; back moves a corner up and
        // right to its partner on the rear face, e.g. for the cube f0 + back = (110, 135).
        const QPointF f0(60, 175), f1(60 + w, 175), f2(60 + w, 175 - h), f3(60, 175 - h);
        const QPointF back(dx, dy);
        s.polygon({f0, f1, f2, f3});
        s.polygon({f3, f2, f2 + back, f3 + back});
        s.polygon({f1, f1 + back, f2 + back, f2});
        s.hidden(f0, f0 + back);
        s.hidden(f0 + back, f1 + back);
        s.hidden(f0 + back, f3 + back);
        // The space diagonal d runs from the front bottom-left corner to the rear top-right
        // corner.
        s.line(f0, f2 + back);
        s.label(QStringLiteral("a"), QPointF(60 + w / 2, 188));
        if (!cube) {
            s.label(QStringLiteral("b"), f1 + back / 2 + QPointF(12, 6));
            s.label(QStringLiteral("c"),
                    QPointF(f2.x() + back.x() + 12, f2.y() + back.y() + h / 2));
        }
        s.label(QStringLiteral("d"), (f0 + f2 + back) / 2 + QPointF(-8, -12));
        break;
    }
    case SolidFigure::Cylinder: {
        const double rx = 70, ry = 18, top = 40, bottom = 170;
        QPainterPath body;
        body.moveTo(c.x() - rx, top);
        body.lineTo(c.x() - rx, bottom);
        // Sweeps the lower half of the base ellipse, from 180° through 270° to 360°, so the front
        // of the base is drawn solid.
        body.arcTo(QRectF(c.x() - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
        body.lineTo(c.x() + rx, top);
        s.outline(body);
        s.ellipse(QPointF(c.x(), top), rx, ry);
        s.line(QPointF(c.x() - rx, bottom), QPointF(c.x() + rx, bottom), true);
        s.line(QPointF(c.x() + rx + 14, top), QPointF(c.x() + rx + 14, bottom));
        s.label(QStringLiteral("d"), QPointF(c.x(), bottom - 12));
        s.label(QStringLiteral("h"), QPointF(c.x() + rx + 26, (top + bottom) / 2));
        break;
    }
    case SolidFigure::Cone: {
        const double rx = 80, ry = 18, bottom = 170;
        const QPointF apex(c.x(), 25);
        // Runs from the apex down the left side, along the front half of the base ellipse, and
        // closes back up the right side.
        QPainterPath body(apex);
        body.lineTo(c.x() - rx, bottom);
        body.arcTo(QRectF(c.x() - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
        body.closeSubpath();
        s.outline(body);
        s.line(QPointF(c.x() - rx, bottom), QPointF(c.x() + rx, bottom), true);
        s.line(apex, QPointF(c.x(), bottom), true);
        s.label(QStringLiteral("d"), QPointF(c.x() - 40, bottom - 12));
        s.label(QStringLiteral("h"), QPointF(c.x() + 10, 110));
        s.label(QStringLiteral("s"), QPointF(c.x() + rx / 2 + 16, 95));
        break;
    }
    case SolidFigure::Pyramid: {
        const QPointF b0(50, 175), b1(210, 175), back(60, -45);
        // Here the foot is (160, 152.5), the midpoint of b0 and the far corner b1 + back, and the
        // apex lies 125 above it at (160, 27.5).
        const QPointF foot = (b0 + b1 + back) / 2; // the middle of the base
        const QPointF apex = foot + QPointF(0, -125);
        // This polygon fills the whole silhouette first; the two front faces drawn over it then
        // add their inner edges.
        s.polygon({b0, b1, b1 + back, apex});
        s.polygon({b0, b1, apex});
        s.polygon({b1, b1 + back, apex});
        s.hidden(b0, b0 + back);
        s.hidden(b0 + back, b1 + back);
        s.hidden(b0 + back, apex);
        s.line(apex, QPointF(apex.x(), foot.y()), true);
        s.label(QStringLiteral("a"), QPointF((b0.x() + b1.x()) / 2, 188));
        s.label(QStringLiteral("b"), b1 + back / 2 + QPointF(14, 8));
        s.label(QStringLiteral("h"), QPointF(apex.x() + 10, (apex.y() + foot.y()) / 2));
        break;
    }
    case SolidFigure::Sphere: {
        s.ellipse(c, 85, 85);
        QPainterPath equator;
        equator.addEllipse(c, 85, 22);
        s.outline(equator, false);
        s.line(polar(c, 85, 180), polar(c, 85, 0));
        s.label(QStringLiteral("d"), c + QPointF(0, -12));
        break;
    }
    case SolidFigure::SphericalCap: {
        const QPointF o(c.x(), 195);
        const double r = 125, cut = 45; // the base lies 45 above the centre
        // Half the base chord: √(125² − 45²) ≈ 116.6.
        const double half = std::sqrt(r * r - cut * cut);
        // Angle of the right base end: acos(116.6/125) ≈ 21.1°. The arc sweeps 180 − 2·21.1 ≈
        // 137.8° over the top (y 70) to the left end, and closeSubpath draws the base.
        const double start = std::acos(half / r) * 180 / M_PI;
        QPainterPath cap(QPointF(o.x() + half, o.y() - cut));
        cap.arcTo(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), start, 180 - 2 * start);
        cap.closeSubpath();
        s.outline(cap);
        QPainterPath base;
        base.addEllipse(QPointF(o.x(), o.y() - cut), half, 14);
        s.outline(base, false);
        s.line(QPointF(o.x() - half, o.y() - cut), QPointF(o.x() + half, o.y() - cut), true);
        s.line(QPointF(o.x(), o.y() - cut), QPointF(o.x(), o.y() - r), true);
        s.label(QStringLiteral("s"), QPointF(o.x() - half / 2, o.y() - cut - 12));
        s.label(QStringLiteral("h"), QPointF(o.x() + 12, o.y() - (cut + r) / 2 - 6));
        break;
    }
    case SolidFigure::Kite: {
        // A and C end the long diagonal e, and B and D end the short one f. M is where they cross,
        // so p runs from A to M and q from M to C.
        const QPointF A(30, 100), C(270, 100), B(130, 30), D(130, 170), M(130, 100);
        s.polygon({A, B, C, D});
        s.line(A, C, true);
        s.line(B, D, true);
        s.label(QStringLiteral("a"), (A + B) / 2 + QPointF(-10, -12));
        s.label(QStringLiteral("a"), (A + D) / 2 + QPointF(-10, 12));
        s.label(QStringLiteral("b"), (C + B) / 2 + QPointF(10, -12));
        s.label(QStringLiteral("b"), (C + D) / 2 + QPointF(10, 12));
        s.label(QStringLiteral("p"), (A + M) / 2 + QPointF(0, 10));
        s.label(QStringLiteral("q"), (C + M) / 2 + QPointF(0, 10));
        s.label(QStringLiteral("f"), M + QPointF(10, -35));
        s.label(QStringLiteral("e"), M + QPointF(60, -10));
        s.label(QStringLiteral("α"), A + QPointF(26, -10), kMark);
        s.label(QStringLiteral("γ"), C + QPointF(-30, -10), kMark);
        s.label(QStringLiteral("β"), B + QPointF(-10, 20), kMark);
        s.label(QStringLiteral("β"), D + QPointF(-10, -20), kMark);
        break;
    }
    case SolidFigure::Polygon:
        break;
    }
}

} // namespace

QPixmap solidFigurePicture(SolidFigure figure) {
    QTextDocument text;
    QFont font = QApplication::font();
    // The formula font is the application font enlarged by 10 %, apart from the Sketch's symbol
    // font.
    font.setPointSizeF(font.pointSizeF() * 1.1);
    text.setDefaultFont(font);
    text.setHtml(QStringLiteral("<div style='line-height:130%'>") + formulas(figure) +
                 QStringLiteral("</div>"));
    // Fixing the text width first makes text.size() report the wrapped height, which then sizes
    // the pixmap.
    text.setTextWidth(kWidth);
    const bool drawn = figure != SolidFigure::Polygon;
    // The text starts 8 below the 200 band, at 208; with no sketch it starts at 0.
    const int top = drawn ? kFigureHeight + 8 : 0;
    const QSize size(kWidth, top + int(std::ceil(text.size().height())));

    // The buffer gets device pixels (size × ratio) while setDevicePixelRatio keeps painting in
    // logical units, so a ratio of 2 gives a 600-wide buffer drawn as 300. Without an application
    // object the ratio is 1.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    if (drawn) drawFigure(figure, p);
    // Shifts the origin so the text lays out below the sketch; drawFigure has to run before this.
    p.translate(0, top);
    text.drawContents(&p);
    return picture;
}

} // namespace vuvovo
