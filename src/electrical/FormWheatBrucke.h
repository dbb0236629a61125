#pragma once
// The balanced Wheatstone bridge: R1/R2 = R3/R4 completed from what is given.
#include "collection/SolverWindow.h"

class QPixmap;

namespace vuvovo {

class FormWheatBrucke : public SolverWindow {
    Q_OBJECT
public:
    explicit FormWheatBrucke(QWidget* parent = nullptr);
    // The bridge with its four resistors and the balance condition below it.
    static QPixmap bridgePicture();
};

} // namespace vuvovo
