#pragma once
// The solid windows of the formula collection: each is its declaration (geometry/Solids.h),
// its texts and its picture on the solver-window base.
#include "collection/SolverWindow.h"

namespace vuvovo {

class FormWurfel : public SolverWindow {
    Q_OBJECT
public:
    explicit FormWurfel(QWidget* parent = nullptr);
};

class FormQuader : public SolverWindow {
    Q_OBJECT
public:
    explicit FormQuader(QWidget* parent = nullptr);
};

class FormZylinder : public SolverWindow {
    Q_OBJECT
public:
    explicit FormZylinder(QWidget* parent = nullptr);
};

class FormKegel : public SolverWindow {
    Q_OBJECT
public:
    explicit FormKegel(QWidget* parent = nullptr);
};

class FormPyramide : public SolverWindow {
    Q_OBJECT
public:
    explicit FormPyramide(QWidget* parent = nullptr);
};

class FormKugel : public SolverWindow {
    Q_OBJECT
public:
    explicit FormKugel(QWidget* parent = nullptr);
};

class FormKugelabschnitt : public SolverWindow {
    Q_OBJECT
public:
    explicit FormKugelabschnitt(QWidget* parent = nullptr);
};

} // namespace vuvovo
