#pragma once
// The neutral current of a star-connected load: the three phase currents added as phasors,
// drawn one after the other; the drawings pile up until "Reset Plot".
#include "collection/SolverWindow.h"

class QPushButton;

namespace vuvovo {

class FormFormelIn : public SolverWindow {
    Q_OBJECT
public:
    explicit FormFormelIn(QWidget* parent = nullptr);
    QPushButton* resetPlotButton() const { return resetPlot_; }

protected:
    void solved(const SolverOutcome& out, int group) override;
    void resetExtras(int group) override;

private:
    void showResult(bool shown);
    QPushButton* resetPlot_;
};

} // namespace vuvovo
