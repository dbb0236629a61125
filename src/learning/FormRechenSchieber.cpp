#include "learning/FormRechenSchieber.h"

#include "collection/ToolKit.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vuvovo {

using namespace slide_rule;

namespace {

// Pixels from twips, as a fraction: the marks stand where the logarithms put them.
double pxF(double twips) {
    return twips / vuvovo::kTwipsPerPixel;
}

QPixmap canvas(const Place& p, const QColor& colour) {
    QPixmap pix(px(p.width), px(p.height));
    pix.fill(colour);
    return pix;
}

enum class Edge { Top, Bottom };

// A logarithmic scale along one edge: marks from `from` to `to` (the red continuations
// beyond 1 and beyond the last decade included), numbers at the main marks.
void drawScale(QPainter& p, const Place& place, Edge edge, int decades, const QString& name,
               const std::vector<std::pair<double, QString>>& extra) {
    const double index = pxF(indexIn(place));
    const double length = pxF(kDecade) / decades;
    const double h = px(place.height);
    auto x = [&](double v) { return index + length * std::log10(v); };
    auto tick = [&](double v, double size, bool red) {
        const double y0 = edge == Edge::Top ? 0 : h - size;
        p.setPen(QPen(red ? Qt::red : Qt::black, 0));
        p.drawLine(QPointF(x(v), y0), QPointF(x(v), y0 + size));
    };
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(decades == 1 ? 11 : 9);
    p.setFont(f);
    auto number = [&](double v, const QString& t, bool red) {
        const double y = edge == Edge::Top ? 26 : h - 16;
        p.setPen(red ? Qt::red : Qt::black);
        p.drawText(QRectF(x(v) - 15, y - 10, 30, 12), Qt::AlignCenter, t);
    };
    const double top = std::pow(10.0, decades);
    // Red before the left index: 8 and 9 of the decade below.
    for (double v = 0.8; v < 1 - 1e-9; v += 0.02)
        tick(v, std::abs(std::fmod(v * 10, 1)) < 1e-6 ? 12 : 6, true);
    number(0.8, QStringLiteral("8"), true);
    number(0.9, QStringLiteral("9"), true);
    for (double decade = 1; decade < top; decade *= 10) {
        for (int i = 0; i < 90; ++i) {
            const double v = decade * (1 + i * 0.1);
            const bool whole = i % 10 == 0, half = i % 10 == 5;
            // The upper part of a decade is divided more coarsely, as on a real rule.
            if (!whole && !half && v / decade >= 5 && i % 2) continue;
            tick(v, whole ? 14 : half ? 10 : 6, false);
            if (whole) {
                const int shown = static_cast<int>(std::lround(v));
                number(v, QString::number(shown), false);
            }
        }
    }
    tick(top, 14, false);
    number(top, QString::number(static_cast<int>(top)), false);
    // Red after the right index.
    for (double v = top * 1.05; v <= top * 1.2 + 1e-9; v += top * 0.05)
        tick(v, 8, true);
    number(top * 1.2, QString::number(decades == 1 ? 12 : 120), true);
    for (const auto& [v, label] : extra) {
        tick(v, 16, false);
        const double y = edge == Edge::Top ? 38 : h - 28;
        p.setPen(Qt::darkBlue);
        p.drawText(QRectF(x(v) - 10, y - 8, 20, 11), Qt::AlignCenter, label);
    }
    // The scale's letter at its left end, in the row of the marks, clear of the numbers.
    p.setPen(Qt::black);
    QFont big = f;
    big.setPixelSize(11);
    big.setBold(true);
    p.setFont(big);
    p.drawText(QRectF(2, edge == Edge::Top ? 1 : h - 14, 14, 13), Qt::AlignLeft, name);
}

} // namespace

QPixmap FormRechenSchieber::upperPicture() {
    QPixmap pix = canvas(kUpper, QColor(250, 248, 235));
    QPainter p(&pix);
    // Centimetres 0 to 14 along the top edge, millimetres between.
    const double cm = pxF(kTwipsPerCm), left = 8;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    p.setFont(f);
    for (int mm = 0; mm <= 140; ++mm) {
        const double x = left + cm * mm / 10;
        p.drawLine(QPointF(x, 0), QPointF(x, mm % 10 == 0 ? 10 : mm % 5 == 0 ? 7 : 4));
        if (mm % 10 == 0)
            p.drawText(QRectF(x - 10, 10, 20, 11), Qt::AlignCenter, QString::number(mm / 10));
    }
    drawScale(p, kUpper, Edge::Bottom, 2, QStringLiteral("A"),
              {{M_PI, QStringLiteral("\u03C0")}, {M_PI * 10, QStringLiteral("\u03C0")}});
    return pix;
}

QPixmap FormRechenSchieber::slidePicture() {
    QPixmap pix = canvas(kSlide, QColor(255, 255, 245));
    QPainter p(&pix);
    drawScale(p, kSlide, Edge::Top, 2, QStringLiteral("B"),
              {{M_PI, QStringLiteral("\u03C0")}, {M_PI * 10, QStringLiteral("\u03C0")}});
    drawScale(p, kSlide, Edge::Bottom, 1, QStringLiteral("C"),
              {{M_PI, QStringLiteral("\u03C0")},
               {1.128, QStringLiteral("c")},
               {3.568, QStringLiteral("c1")}});
    p.setPen(QColor(120, 120, 120));
    p.drawRect(pix.rect().adjusted(0, 0, -1, -1));
    return pix;
}

QPixmap FormRechenSchieber::lowerPicture() {
    QPixmap pix = canvas(kLower, QColor(250, 248, 235));
    QPainter p(&pix);
    drawScale(p, kLower, Edge::Top, 1, QStringLiteral("D"), {{M_PI, QStringLiteral("\u03C0")}});
    return pix;
}

QPixmap FormRechenSchieber::cursorPicture() {
    QPixmap pix(px(kCursor.width), px(kCursor.height));
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.drawRect(QRectF(1, 1, pix.width() - 2, pix.height() - 2));
    p.setPen(QPen(Qt::red, 1));
    const int mid = pix.width() / 2;
    p.drawLine(mid, 2, mid, pix.height() - 3);
    return pix;
}

namespace {

// A picture that shows the drawn scale; the slide and the cursor carry the rule's pointer.
QLabel* picture(QWidget* parent, const char* name, const QPixmap& pix, const Place& place) {
    auto* l = named(new QLabel(parent), QString::fromLatin1(name));
    l->setPixmap(pix);
    l->setGeometry(twipsRect(place.left, place.top, place.width, place.height));
    return l;
}

// The pointer over the slide and the cursor: a 32 x 32 double arrow.
QCursor dragPointer() {
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(4, 16, 28, 16);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(4, 16, 28, 16);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(1, 16), QPointF(9, 9), QPointF(9, 23)}));
    p.drawPolygon(QPolygonF({QPointF(31, 16), QPointF(23, 9), QPointF(23, 23)}));
    return QCursor(pix, 16, 16);
}

} // namespace

FormRechenSchieber::FormRechenSchieber(QWidget* parent)
    : ToolWindow(QStringLiteral("FormRechenSchieber"), parent) {
    setMinimumSize(px(13400), px(10000));
    picture(this, "Image1", upperPicture(), kUpper);
    image2_ = picture(this, "Image2", slidePicture(), kSlide);
    picture(this, "Image3", lowerPicture(), kLower);
    laufer_ = picture(this, "ImageLaufer", cursorPicture(), kCursor);
    laufer_->raise();
    const QCursor pointer = dragPointer();
    for (QWidget* w : {image2_, laufer_}) {
        w->setCursor(pointer);
        w->installEventFilter(this);
    }
}

void FormRechenSchieber::place(QWidget* w, double left, int top) {
    w->move(static_cast<int>(std::lround(pxF(left))), px(top));
}

bool FormRechenSchieber::eventFilter(QObject* watched, QEvent* event) {
    if (watched != image2_ && watched != laufer_) return ToolWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::UngrabMouse:
        // A release that never arrived must neither block the other part nor make the next
        // drag jump: every press, release and lost grab starts afresh.
        drag_.reset();
        break;
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(event);
        const bool slide = watched == image2_;
        const int x = static_cast<int>(std::lround(m->globalPosition().x()));
        const auto step =
            drag_.move(slide ? SlideRuleDrag::Part::Slide : SlideRuleDrag::Part::Cursor,
                       m->buttons() & Qt::LeftButton, x);
        if (step) {
            if (slide) {
                slideLeft_ += *step;
                place(image2_, slideLeft_, kSlide.top);
            } else {
                cursorLeft_ += *step;
                place(laufer_, cursorLeft_, kCursor.top);
            }
        }
        break;
    }
    default:
        break;
    }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace vuvovo
