#pragma once
// The plane-figure windows of the formula collection: each is its declaration (geometry/
// PlaneFigures.h), its texts and its picture on the solver-window base.
#include "collection/SolverWindow.h"

namespace vuvovo {

// d, r, A, U; typing d fills r with d/2, typing r fills d with 2r.
class FormKreis : public SolverWindow {
    Q_OBJECT
public:
    explicit FormKreis(QWidget* parent = nullptr);
};

// Two independent blocks: A, r, α and, below, arc length l, r, α (`Text2(i)`).
class FormKreisausschnitt : public SolverWindow {
    Q_OBJECT
public:
    explicit FormKreisausschnitt(QWidget* parent = nullptr);
};

class FormKreisabschnitt : public SolverWindow {
    Q_OBJECT
public:
    explicit FormKreisabschnitt(QWidget* parent = nullptr);
};

class FormQuadrat : public SolverWindow {
    Q_OBJECT
public:
    explicit FormQuadrat(QWidget* parent = nullptr);
};

class FormRechteck : public SolverWindow {
    Q_OBJECT
public:
    explicit FormRechteck(QWidget* parent = nullptr);
};

class FormParallelo : public SolverWindow {
    Q_OBJECT
public:
    explicit FormParallelo(QWidget* parent = nullptr);
};

class FormTrapez : public SolverWindow {
    Q_OBJECT
public:
    explicit FormTrapez(QWidget* parent = nullptr);
};

} // namespace vuvovo
