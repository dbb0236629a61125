#pragma once
// What the two triangle windows share: the drawing area with the triangle, its circumcircle
// and incircle, and the four circle fields beside it (`TextMPAussenKreis`, `TextAKRadius`,
// `TextMPInnenKreis`, `TextIKRadius`), hidden until a triangle has been solved.
#include "collection/SolverWindow.h"

#include "geometry/Triangles.h"

#include <optional>

class QLineEdit;
class QPainter;

namespace vuvovo {

class TriangleWindow : public SolverWindow {
    Q_OBJECT
public:
    TriangleWindow(const QString& formName, SolverDeclaration declaration, QWidget* parent);

    QLineEdit* circumCentreField() const { return circumCentre_; }
    QLineEdit* circumRadiusField() const { return circumRadius_; }
    QLineEdit* inCentreField() const { return inCentre_; }
    QLineEdit* inRadiusField() const { return inRadius_; }
    QWidget* circleBox() const { return circles_; }

protected:
    void calculating(int group) override;
    void solved(const SolverOutcome& outcome, int group) override;
    void resetExtras(int group) override;
    // The second solution's side and construction circle, where there is one: drawn after
    // the triangle and before its circles, and inside the drawing with them.
    virtual std::optional<SecondConstruction> secondSolution(const SolverOutcome&) const {
        return std::nullopt;
    }
    // The labels of a, b and c in the sides' colours.
    void colourSideLabels();

private:
    QWidget* circles_;
    QLineEdit* circumCentre_;
    QLineEdit* circumRadius_;
    QLineEdit* inCentre_;
    QLineEdit* inRadius_;
};

// The right-angled triangle: any two of a, b, c, α, β, h, p, q and A.
class FormDreieckRechtW : public TriangleWindow {
    Q_OBJECT
public:
    explicit FormDreieckRechtW(QWidget* parent = nullptr);
};

// The general triangle: three of a, b, c, α, β, γ; the second solution of an ambiguous set
// in `Text(7)` ... `Text(12)`, shown where it differs, with its side and construction circle.
class FormDreieckBel : public TriangleWindow {
    Q_OBJECT
public:
    explicit FormDreieckBel(QWidget* parent = nullptr);

protected:
    void calculating(int group) override;
    void solved(const SolverOutcome& outcome, int group) override;
    void resetExtras(int group) override;
    std::optional<SecondConstruction> secondSolution(const SolverOutcome& outcome) const override;

private:
    void hideSecondSolution();
};

} // namespace vuvovo
