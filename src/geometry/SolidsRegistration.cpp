// Start-up binds the navigator's leaves of the plane figures, solids, kite and polygon to
// their windows.
#include "geometry/SolidsRegistration.h"

#include "collection/ToolWindow.h"
#include "geometry/FormDrachen.h"
#include "geometry/FormVieleck.h"
#include "geometry/PlaneFigureWindows.h"
#include "geometry/SolidWindows.h"

namespace vuvovo {

// Each class is registered under the same string its constructor passes to SolverWindow as the
// form name (FormWurfel for FormWurfel, and so on), so a leaf name and a window name must change
// together.
void registerSolidWindows() {
    registerToolWindow<FormKreis>(QStringLiteral("FormKreis"));
    registerToolWindow<FormKreisausschnitt>(QStringLiteral("FormKreisausschnitt"));
    registerToolWindow<FormKreisabschnitt>(QStringLiteral("FormKreisabschnitt"));
    registerToolWindow<FormQuadrat>(QStringLiteral("FormQuadrat"));
    registerToolWindow<FormRechteck>(QStringLiteral("FormRechteck"));
    registerToolWindow<FormParallelo>(QStringLiteral("FormParallelo"));
    registerToolWindow<FormTrapez>(QStringLiteral("FormTrapez"));
    registerToolWindow<FormWurfel>(QStringLiteral("FormWurfel"));
    registerToolWindow<FormQuader>(QStringLiteral("FormQuader"));
    registerToolWindow<FormZylinder>(QStringLiteral("FormZylinder"));
    registerToolWindow<FormKegel>(QStringLiteral("FormKegel"));
    registerToolWindow<FormPyramide>(QStringLiteral("FormPyramide"));
    registerToolWindow<FormKugel>(QStringLiteral("FormKugel"));
    registerToolWindow<FormKugelabschnitt>(QStringLiteral("FormKugelabschnitt"));
    // The kite and polygon windows come from FormDrachen.h and FormVieleck.h and are bound in the
    // same way as the others.
    registerToolWindow<FormDrachen>(QStringLiteral("FormDrachen"));
    registerToolWindow<FormVieleck>(QStringLiteral("FormVieleck"));
}

} // namespace vuvovo
