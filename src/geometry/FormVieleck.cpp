/*
 * Builds the regular-polygon window: a count box for n beside a pixel drawing of the polygon,
 * added to the shared solver fields. The solver declaration reads sides_ through a callback on
 * each calculation, so it uses the count last applied. Every applied count stores n, writes 180/n
 * into field 6 and redraws the picture. The picture marks side a, the circumradius R and the
 * inradius r in the colours of their symbols.
 */
#include "geometry/FormVieleck.h"

#include "collection/CountBox.h"
#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "core/ColourNumber.h"
#include "core/NumberText.h"
#include "geometry/KitePolygon.h"
#include "geometry/SolidsPictures.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace vuvovo {

FormVieleck::FormVieleck(QWidget* parent)
    : SolverWindow(QStringLiteral("FormVieleck"), polygonDeclaration([this] { return sides_; }),
                   parent) {
    setMinimumSize(px(10000), px(10000));
    setTexts(tr("Polygon"), tr("Given one of elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Polygon));
    // Each symbol in the colour of the line it names in the drawing.
    const int symbolColours[] = {kPolygonSideColour, kPolygonInradiusColour,
                                 kPolygonCircumradiusColour};
    for (int i = 1; i <= 3; ++i)
        symbolLabel(i)->setStyleSheet(
            QStringLiteral("color: %1").arg(colourFromNumber(symbolColours[i - 1]).name()));

    auto* frame = named(new QGroupBox(QStringLiteral("n"), this), QStringLiteral("Frame1"));
    // The parse callback turns the box text into n through polygonSides, clamped to the allowed
    // range and rounded to a whole count.
    count_ = new CountBox(
        QStringLiteral("txtn"), QStringLiteral("UpDown1"),
        [](const QString& text) { return polygonSides(text.toStdString()); }, QStringLiteral("3"),
        frame);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(count_);
    frameLayout->addStretch(1);

    picture_ = named(new DrawingArea(this), QStringLiteral("PictureBox"));
    picture_->setFixedSize(px(4000), px(4000));
    // Logical coordinates equal the area's pixels, so polygonPicture can work directly in its
    // width and height.
    picture_->setScale(0, 0, px(4000), px(4000));
    picture_->setCopyMenuEnabled(false);

    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(frame);
    left->addStretch(1);
    row->addLayout(left);
    row->addWidget(picture_);
    row->addStretch(1);
    extraLayout()->addLayout(row);

    // n follows every change of the text, typing included; a text beyond 3 ... 1000 is
    // rewritten at once.
    connect(count_, &CountBox::applied, this, &FormVieleck::sidesChanged);
    count_->setRewriteWhileTyping([](const QString& text) {
        return QString::fromStdString(polygonCountText(text.toStdString()));
    });
    // Applies the initial text once, so sides_, field 6 and the drawing agree with the box before
    // any input.
    sidesChanged(count_->apply());
}

void FormVieleck::sidesChanged(int sides) {
    sides_ = sides;
    writeField(field(6), generalText(180.0 / sides));
    drawPolygon();
}

void FormVieleck::drawPolygon() {
    // The geometry is recomputed from the area's current size on every redraw.
    const PolygonPicture polygon = polygonPicture(sides_, picture_->width(), picture_->height());
    picture_->clear();
    picture_->draw([&polygon](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        auto pen = [&p](const QColor& colour) {
            QPen pen(colour);
            // A cosmetic pen stays one device pixel wide whatever scale the drawing area sets.
            pen.setCosmetic(true);
            p.setPen(pen);
        };
        auto point = [](const PolygonPoint& v) { return QPointF(v.x, v.y); };
        const auto& v = polygon.vertices;
        // The first side, v[0] to v[1], is the one drawn in the side colour. Both circumradius
        // lines and the inradius to its midpoint meet it below, so together they form the triangle
        // of a, R and r.
        for (size_t i = 1; i < v.size(); ++i) {
            pen(i == 1 ? colourFromNumber(kPolygonSideColour) : QColor(Qt::black));
            p.drawLine(point(v[i - 1]), point(v[i]));
        }
        pen(Qt::black);
        // The closing side, from the last vertex back to the first, is not part of the loop above.
        p.drawLine(point(v.back()), point(v.front()));
        pen(colourFromNumber(kPolygonCircumradiusColour));
        p.drawLine(point(polygon.centre), point(v[0]));
        p.drawLine(point(polygon.centre), point(v[1]));
        pen(colourFromNumber(kPolygonInradiusColour));
        p.drawLine(point(polygon.centre), point(polygon.midpoint));
    });
}

} // namespace vuvovo
