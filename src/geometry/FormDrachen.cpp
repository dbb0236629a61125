/*
 * Opens the kite solver as a window: kiteDeclaration receives the translated "undefined" to show
 * for values left open, and the constructor then sets the size, texts and picture.
 */
#include "geometry/FormDrachen.h"

#include "geometry/KitePolygon.h"
#include "geometry/SolidsPictures.h"
#include "ui/Twips.h"

namespace vuvovo {

FormDrachen::FormDrachen(QWidget* parent)
    : SolverWindow(QStringLiteral("FormDrachen"), kiteDeclaration(tr("undefined").toStdString()),
                   parent) {
    setMinimumSize(px(10000), px(10000));
    setTexts(tr("Kite"), tr("Given three of the elements the others will be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Kite));
}

} // namespace vuvovo
