#pragma once

namespace vuvovo {

// Registers the plane-figure, solid, kite and polygon windows with their navigator leaves.
void registerSolidWindows();

} // namespace vuvovo
