/*
 * Registers the 2D and 3D plot windows as tool windows named FormGraphen and Form3DGraph.
 */
#include "plot/PlotWindows.h"

#include "plot/Form3DGraph.h"
#include "plot/FormGraphen.h"

namespace vuvovo {

void registerPlotWindows() {
    registerToolWindow<FormGraphen>(QStringLiteral("FormGraphen"));
    registerToolWindow<Form3DGraph>(QStringLiteral("Form3DGraph"));
}

} // namespace vuvovo
