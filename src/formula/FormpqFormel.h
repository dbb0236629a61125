#pragma once
// x^2 + px + q = 0 by the p-q formula, complex roots included. p and q are the solver
// fields Text(1) and Text(2); the roots x1 and x2 go to Text(3) and Text(4). A complex root
// is pushed onto the calculator stack as a 2D value.
#include "collection/SolverWindow.h"

namespace vuvovo {

class FieldFlash;

class FormpqFormel : public SolverWindow {
    Q_OBJECT
public:
    explicit FormpqFormel(QWidget* parent = nullptr);

    // Text(3) and Text(4).
    QLineEdit* rootField(int index) const { return index == 3 ? x1_ : x2_; }
    FieldFlash* rootFlash() const { return flash_; }
    // Double click on x1 (3) or x2 (4): a complex root as a 2D value, a real one as text.
    void pushRoot(int index);

protected:
    void calculate(SolverValues& values) override;
    void resetExtras() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* x1_;
    QLineEdit* x2_;
    FieldFlash* flash_;
    // The parts of the last complex result: x1 = re + im i, x2 = re - im i.
    double re_ = 0;
    double im_ = 0;
};

} // namespace vuvovo
