#pragma once
// The intercept theorem: eight lengths on two rays from Z with AD parallel to BC. Three or
// four given lengths choose a path that computes the others; each step writes a line of
// explanation into `Label11` ... `Label14`.
#include "collection/SolverWindow.h"

#include <array>

class QLabel;

namespace vuvovo {

class FormStrahlenSatz : public SolverWindow {
    Q_OBJECT
public:
    explicit FormStrahlenSatz(QWidget* parent = nullptr);

    // `Label11` ... `Label15`: index 1 to 5.
    QLabel* explanation(int index) const { return lines_.at(static_cast<size_t>(index - 1)); }

protected:
    void calculating(int group) override;
    void solved(const SolverOutcome& outcome, int group) override;
    void resetExtras(int group) override;

private:
    void clearLines();
    std::array<QLabel*, 5> lines_{};
};

} // namespace vuvovo
