#pragma once
// The rounded outline of the calculator, options, about and skin windows: the client area with
// corners rounded by a 15 by 15 pixel ellipse.
class QWidget;

namespace vuvovo {

// Shapes the window; does nothing on a platform without window shapes (offscreen), which
// would only warn.
void applyRoundedShape(QWidget* window);

} // namespace vuvovo
