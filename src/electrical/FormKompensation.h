#pragma once
// The capacitor bank that raises a load's power factor: P, cos φ1, cos φ2 give Qc.
#include "collection/SolverWindow.h"

namespace vuvovo {

class FormKompensation : public SolverWindow {
    Q_OBJECT
public:
    explicit FormKompensation(QWidget* parent = nullptr);

protected:
    void solved(const SolverOutcome& out, int group) override;

private:
    // Qc stands disabled on the button face until a result is shown.
    void disableResult();
    void fixedColours();
};

} // namespace vuvovo
