// The intercept theorem and triangle windows of the formula collection, bound to their
// navigator leaves at start-up.
#include "collection/ToolWindow.h"
#include "geometry/FormStrahlenSatz.h"
#include "geometry/TriangleWindow.h"

namespace vuvovo {

void registerGeometryWindows() {
    registerToolWindow<FormStrahlenSatz>(QStringLiteral("FormStrahlenSatz"));
    registerToolWindow<FormDreieckRechtW>(QStringLiteral("FormDreieckRechtW"));
    registerToolWindow<FormDreieckBel>(QStringLiteral("FormDreieckBel"));
}

} // namespace vuvovo
