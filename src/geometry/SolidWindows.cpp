/*
 * Builds the seven solid windows on the SolverWindow base. Each constructor hands the base its
 * form name and the matching declaration from Solids.cpp. It then applies the shared minimum size,
 * sets the title and hint texts, and sets the picture that solidFigurePicture draws for its
 * figure. The declaration decides which fields count and which combinations are solved; the texts
 * only describe that to the user.
 */
#include "geometry/SolidWindows.h"

#include "geometry/Solids.h"
#include "geometry/SolidsPictures.h"
#include "ui/Twips.h"

namespace vuvovo {

namespace {
// Shared by all seven constructors, so every solid window gets the same minimum size and one
// change here reaches them all.
void standardFrame(SolverWindow* window) {
    window->setMinimumSize(px(10000), px(10000));
}
} // namespace

FormWurfel::FormWurfel(QWidget* parent)
    : SolverWindow(QStringLiteral("FormWurfel"), cubeDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Cube"), tr("Given one of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Cube));
}

FormQuader::FormQuader(QWidget* parent)
    : SolverWindow(QStringLiteral("FormQuader"), cuboidDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Cuboid"), tr("Given three of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Cuboid));
}

FormZylinder::FormZylinder(QWidget* parent)
    : SolverWindow(QStringLiteral("FormZylinder"), cylinderDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Cylinder"), tr("Given two of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Cylinder));
}

FormKegel::FormKegel(QWidget* parent)
    : SolverWindow(QStringLiteral("FormKegel"), coneDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Cone"), tr("Given two of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Cone));
}

FormPyramide::FormPyramide(QWidget* parent)
    : SolverWindow(QStringLiteral("FormPyramide"), pyramidDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Pyramid"), tr("Given three of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Pyramid));
}

FormKugel::FormKugel(QWidget* parent)
    : SolverWindow(QStringLiteral("FormKugel"), sphereDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Sphere"), tr("Given one of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::Sphere));
}

FormKugelabschnitt::FormKugelabschnitt(QWidget* parent)
    : SolverWindow(QStringLiteral("FormKugelabschnitt"), sphericalCapDeclaration(), parent) {
    standardFrame(this);
    setTexts(tr("Sphere Sector"), tr("Given two of the elements the remaining be calculated"));
    setFigure(solidFigurePicture(SolidFigure::SphericalCap));
}

} // namespace vuvovo
