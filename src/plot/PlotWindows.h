#pragma once

namespace vuvovo {

// Binds the 2D and 3D plotters to their navigator leaves. Called once at start-up.
void registerPlotWindows();

} // namespace vuvovo
