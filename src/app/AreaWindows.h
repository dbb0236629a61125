#pragma once
// Registers the windows of every window group (plotters, matrix, converter, ...) with the
// window registry; generated from the groups the build knows.

namespace vuvovo {

void registerAreaWindows();

} // namespace vuvovo
