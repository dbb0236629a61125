#include "matrix/FormMatrize.h"
#include "services/WindowRegistry.h"

namespace vuvovo {

void registerMatrixWindows() {
    // The calculator's matrix key and popup entry open it by this id; it is created on
    // first use and then stays loaded with its matrices.
    registerWindow(QStringLiteral("FormMatrize"), [] { FormMatrize::showMatrix(); });
}

} // namespace vuvovo
