#include "plot/PlotWindows.h"

#include "plot/FormGraphen.h"

namespace vuvovo {

void registerPlotWindows() {
    registerToolWindow<FormGraphen>(QStringLiteral("FormGraphen"));
}

} // namespace vuvovo
