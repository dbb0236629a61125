#pragma once

namespace vuvovo {

// Binds the Heyland, compensation, Wheatstone, star-wiring and Geo CAD windows to their
// navigator leaves. Called once at start-up.
void registerElectricalWindows();

} // namespace vuvovo
