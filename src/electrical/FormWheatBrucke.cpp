/*
 * Sets up a solver window from wheatstoneDeclaration, showing a figure painted at run time instead
 * of loaded from a file. bridgePicture draws four resistor branches between four nodes, the
 * galvanometer across the left and right nodes, and the supply running round the right edge. Below
 * the circuit it writes the balance ratio as two fractions.
 */
#include "electrical/FormWheatBrucke.h"

#include "electrical/ElectricalFormulas.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace vuvovo {

FormWheatBrucke::FormWheatBrucke(QWidget* parent)
    : SolverWindow(QStringLiteral("FormWheatBrucke"), wheatstoneDeclaration(), parent) {
    setTexts(tr("Wheatstone Bridge"), QString());
    hintLabel()->hide();
    setButtonTexts(tr("Calculate"), tr("Reset Inputs"));
    setFigure(bridgePicture());
}

QPixmap FormWheatBrucke::bridgePicture() {
    // The 300 × 300 picture starts transparent so it sits on any window background; coordinates
    // are pixels with y growing downwards.
    QPixmap pm(300, 300);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 2);
    p.setPen(pen);
    const QPointF top(150, 20), left(40, 130), right(260, 130), bottom(150, 240);
    // A resistor as a box halfway along its branch, turned with the branch.
    auto branch = [&](QPointF a, QPointF b, const QString& name, QPointF labelAt) {
        // The box is drawn in a frame moved to the branch middle and turned by the branch angle,
        // so its 44 × 16 rectangle lies along the branch. For top to left, dx = -110 and dy = 110,
        // an angle of 135°. restore() undoes the turn before the label, which is placed upright.
        p.drawLine(a, b);
        const QPointF mid = (a + b) / 2;
        p.save();
        p.translate(mid);
        p.rotate(qRadiansToDegrees(std::atan2(b.y() - a.y(), b.x() - a.x())));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-22, -8, 44, 16));
        p.restore();
        p.drawText(QRectF(labelAt, QSizeF(40, 20)), Qt::AlignCenter, name);
    };
    branch(top, left, QStringLiteral("R1"), QPointF(45, 50));
    branch(left, bottom, QStringLiteral("R2"), QPointF(45, 190));
    branch(top, right, QStringLiteral("R3"), QPointF(215, 50));
    branch(right, bottom, QStringLiteral("R4"), QPointF(215, 190));
    // The galvanometer across the middle reads zero when the bridge is balanced.
    p.drawLine(left, QPointF(130, 130));
    p.drawLine(QPointF(170, 130), right);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(150, 130), 20, 20);
    p.drawText(QRectF(130, 110, 40, 40), Qt::AlignCenter, QStringLiteral("G"));
    // A black brush fills the dots marking the four nodes.
    p.setBrush(Qt::black);
    for (QPointF node : {top, left, right, bottom})
        p.drawEllipse(node, 3, 3);
    // The supply from top to bottom, round the right.
    p.setBrush(Qt::NoBrush);
    p.drawLine(top, QPointF(290, 20));
    p.drawLine(QPointF(290, 20), QPointF(290, 122));
    // Two bars across a gap in the vertical wire, the longer at y 122 and the shorter at y 132,
    // form the supply symbol.
    p.drawLine(QPointF(280, 122), QPointF(300, 122));
    p.drawLine(QPointF(285, 132), QPointF(295, 132));
    p.drawLine(QPointF(290, 132), QPointF(290, 240));
    p.drawLine(QPointF(290, 240), bottom);
    // The balance condition as two fractions.
    QFont f = p.font();
    // The fractions are drawn 1.3 times the painter's default font size so they read clearly below
    // the circuit.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    p.setFont(f);
    p.drawText(QRectF(80, 250, 40, 22), Qt::AlignCenter, QStringLiteral("R1"));
    p.drawText(QRectF(80, 276, 40, 22), Qt::AlignCenter, QStringLiteral("R2"));
    p.drawLine(QPointF(80, 274), QPointF(120, 274));
    p.drawText(QRectF(130, 263, 30, 22), Qt::AlignCenter, QStringLiteral("="));
    p.drawText(QRectF(170, 250, 40, 22), Qt::AlignCenter, QStringLiteral("R3"));
    p.drawText(QRectF(170, 276, 40, 22), Qt::AlignCenter, QStringLiteral("R4"));
    p.drawLine(QPointF(170, 274), QPointF(210, 274));
    return pm;
}

} // namespace vuvovo
