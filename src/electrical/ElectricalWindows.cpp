/*
 * Registers each electrical tool window class with registerToolWindow, under a name string.
 */
#include "electrical/ElectricalWindows.h"

#include "electrical/FormFormelIn.h"
#include "electrical/FormGeoCAD.h"
#include "electrical/FormHeyland.h"
#include "electrical/FormKompensation.h"
#include "electrical/FormWheatBrucke.h"

namespace vuvovo {

// Each name string is spelled exactly like its class, so renaming a class leaves its registered
// name as it was unless the string changes too.
void registerElectricalWindows() {
    registerToolWindow<FormHeyland>(QStringLiteral("FormHeyland"));
    registerToolWindow<FormKompensation>(QStringLiteral("FormKompensation"));
    registerToolWindow<FormWheatBrucke>(QStringLiteral("FormWheatBrucke"));
    registerToolWindow<FormFormelIn>(QStringLiteral("FormFormelIn"));
    registerToolWindow<FormGeoCAD>(QStringLiteral("FormGeoCAD"));
}

} // namespace vuvovo
