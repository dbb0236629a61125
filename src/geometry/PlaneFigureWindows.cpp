/*
 * Builds the plane-figure windows. Each constructor hands SolverWindow a window name and a solver
 * declaration, then sets the shared minimum size, the title and hint texts, and the figure
 * picture. The sector window carries its arc block in moreGroups, so one window shows two
 * independent blocks. The circle window also couples its d and r fields, so typing in one writes
 * the other.
 */
#include "geometry/PlaneFigureWindows.h"

#include "collection/ToolKit.h"
#include "geometry/PlaneFigures.h"
#include "geometry/SolidsPictures.h"
#include "ui/Twips.h"

#include <QGridLayout>
#include <QLineEdit>

namespace vuvovo {

namespace {
// All seven windows share this one minimum size of 10000 by 10000 before px.
void standardFrame(SolverWindow* window) {
    window->setMinimumSize(px(10000), px(10000));
}
} // namespace

FormKreis::FormKreis(QWidget* parent)
    : SolverWindow(QStringLiteral("FormKreis"), circleDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Circle"), tr("Given one of the elements the others will be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Circle));
    // textEdited comes from the user's typing only, so the partner's update never echoes.
    auto couple = [this](int from, int to, double factor) {
        // Each edit of field `from` rewrites field `to` with the typed value times `factor`. When
        // circlePartnerText returns empty text, for unreadable or non-finite input, the partner
        // field is cleared.
        connect(field(from), &QLineEdit::textEdited, this, [this, to, factor](const QString& t) {
            writeField(field(to), QString::fromStdString(circlePartnerText(
                                      t.toStdString(), factor, userDecimalSeparator())));
        });
    };
    // Editing d (field 1) writes r = d/2, so typing 10 gives 5. Editing r (field 2) writes d = 2r.
    couple(1, 2, 0.5);
    couple(2, 1, 2);
}

FormKreisausschnitt::FormKreisausschnitt(QWidget* parent)
    : SolverWindow(
          QStringLiteral("FormKreisausschnitt"),
          [] {
              SolverDeclaration d = sectorDeclaration();
              // The arc declaration keeps its own field name, suffix and timer, so its fields stay
              // apart from the area block's.
              d.moreGroups = {sectorArcDeclaration()};
              return d;
          }(),
          parent) {
    standardFrame(this);
    setTexts(tr("Cycle Sector"), tr("Given two of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Sector));
}

FormKreisabschnitt::FormKreisabschnitt(QWidget* parent)
    : SolverWindow(QStringLiteral("FormKreisabschnitt"), segmentDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Circle Segment"), tr("Given two of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Segment));
}

FormQuadrat::FormQuadrat(QWidget* parent)
    : SolverWindow(QStringLiteral("FormQuadrat"), squareDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Square"), tr("Given one of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Square));
}

FormRechteck::FormRechteck(QWidget* parent)
    : SolverWindow(QStringLiteral("FormRechteck"), rectangleDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Rectangel"), tr("Given two of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Rectangle));
}

FormParallelo::FormParallelo(QWidget* parent)
    : SolverWindow(QStringLiteral("FormParallelo"), parallelogramDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Parallelogram"), tr("Given two of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Parallelogram));
}

FormTrapez::FormTrapez(QWidget* parent)
    : SolverWindow(QStringLiteral("FormTrapez"), trapezoidDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Trapezoid"), tr("Given three of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Trapezoid));
}

} // namespace vuvovo
