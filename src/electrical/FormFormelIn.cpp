/*
 * Draws the phasor diagram of a star-connected load once the solver of the star-wiring declaration
 * returns a result. Each phase current is drawn from the origin in its own colour, the three are
 * then laid head to tail, and a black line closes the chain back to the origin. The solver base
 * class supplies the inputs, buttons and messages. This window recolours the labels and hides the
 * result field until a solution exists. It also keeps earlier drawings, because resetting the
 * inputs leaves the drawing alone, so only Reset Plot clears it.
 */
#include "electrical/FormFormelIn.h"

#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "electrical/ElectricalFormulas.h"
#include "ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace vuvovo {

FormFormelIn::FormFormelIn(QWidget* parent)
    : SolverWindow(QStringLiteral("FormFormelIn"), starWiringDeclaration(), parent) {
    titleLabel()->hide();
    hintLabel()->hide();
    setButtonTexts(tr("Calculate"), tr("Reset Inputs"));
    setMessageTexts(tr("Too few inputs"), tr("Too many inputs"), tr("Input fault"));
    // The first three symbol labels take the colours of the phases they belong to.
    const QColor phase[3] = {QColor(0, 0, 255), QColor(0, 160, 0), QColor(255, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        QPalette pal = symbolLabel(i + 1)->palette();
        pal.setColor(QPalette::WindowText, phase[i]);
        symbolLabel(i + 1)->setPalette(pal);
    }
    // Symbols 4 to 6 get a degree unit, so their fields read as angles.
    for (int i = 4; i <= 6; ++i)
        symbolLabel(i)->setText(symbolLabel(i)->text() + QStringLiteral(" [°]"));

    resetPlot_ =
        named(new QPushButton(tr("Reset Plot"), this), QStringLiteral("CommandGrafikClear"));
    auto* row = new QHBoxLayout;
    row->addWidget(resetPlot_);
    row->addStretch(1);
    extraLayout()->addLayout(row);

    DrawingArea* area = addDrawingArea(5000, 5000);
    area->setCopyText(QStringLiteral("Kopieren"));
    // Resetting the inputs keeps the plot, so drawings from several calculations build up.
    setResetClearsDrawing(false);
    connect(resetPlot_, &QPushButton::clicked, area, &DrawingArea::clear);
    showResult(false);
    coordinatesLabel()->hide();
}

void FormFormelIn::showResult(bool shown) {
    field(7)->setVisible(shown);
    symbolLabel(7)->setVisible(shown);
}

void FormFormelIn::solved(const SolverOutcome& out, int) {
    showResult(true);
    coordinatesLabel()->show();
    // e is the extent that every point of the diagram fits within, used for both axes.
    const double e = out.numbers.at(kStarExtent);
    // No current at all: nothing to draw, and no area to scale to.
    if (e == 0) return;
    double x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = out.numbers.at(kStarX[i]);
        y[i] = out.numbers.at(kStarY[i]);
    }
    // The margin is a fifth of the extent on each side. For e = 10, m = 2, so x runs from -12 over
    // a width of 24 and y from 12 down by 24; the negative height makes y grow upward.
    const double m = 0.2 * e;
    DrawingArea* area = drawingArea();
    area->setScale(-e - m, e + m, 2 * e + 2 * m, -2 * (e + m));
    const QColor blue(0, 0, 255), green(0, 255, 0), pink(255, 0, 255);
    area->draw([&](QPainter& p) {
        auto line = [&p](double x1, double y1, double x2, double y2, const QColor& c) {
            QPen pen(c);
            pen.setCosmetic(true);
            p.setPen(pen);
            p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        };
        line(0, 0, x[0], y[0], blue);
        line(0, 0, x[1], y[1], green);
        line(0, 0, x[2], y[2], pink);
        // (sx, sy) is the sum of the three phasors, where the head-to-tail chain ends.
        const double sx = x[0] + x[1] + x[2], sy = y[0] + y[1] + y[2];
        line(x[0], y[0], x[0] + x[1], y[0] + y[1], green);
        line(x[0] + x[1], y[0] + y[1], sx, sy, pink);
        line(sx, sy, 0, 0, Qt::black);
    });
}

// A reset of the inputs hides the result again until the next solution.
void FormFormelIn::resetExtras(int) {
    showResult(false);
}

} // namespace vuvovo
