#pragma once
// x^2 + px + q = 0 by the p-q formula, complex roots included. p and q are the solver
// fields Text(1) and Text(2); the roots x1 and x2 are Text(3) and Text(4), below the buttons.
// A complex root is pushed onto the calculator stack as a 2D value.
#include "collection/SolverWindow.h"

namespace vuvovo {

class FormpqFormel : public SolverWindow {
    Q_OBJECT
public:
    explicit FormpqFormel(QWidget* parent = nullptr);

    // Text(3) and Text(4).
    QLineEdit* rootField(int index) const { return field(index); }
    FieldFlash* rootFlash() const { return flash(); }
    // Double click on x1 (3) or x2 (4): a complex root as a 2D value, a real one as text.
    void pushRoot(int index);
    void pushField(int index, int group = 0) override;

protected:
    void solved(const SolverOutcome& outcome, int group) override;

private:
    // The parts of the last complex result: x1 = re + im i, x2 = re - im i.
    double re_ = 0;
    double im_ = 0;
};

} // namespace vuvovo
