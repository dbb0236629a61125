#pragma once
// The kite: three of a, b, e, f, p, q give the others, the area, the perimeter and the
// angles; what they leave open shows "undefined".
#include "collection/SolverWindow.h"

namespace vuvovo {

class FormDrachen : public SolverWindow {
    Q_OBJECT
public:
    explicit FormDrachen(QWidget* parent = nullptr);
};

} // namespace vuvovo
