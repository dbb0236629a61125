#pragma once
// The percentage, per mill, simple interest, compound interest, annuity and rule-of-three
// windows: solver windows whose tables and formulas live in finance/FinanceFormulas.h. Each
// field has a caption left of its symbol; the formula pictures are drawn by the program.
#include "collection/SolverWindow.h"
#include "finance/FinanceFormulas.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QRadioButton;

namespace vuvovo {

class FinanceSolverWindow : public SolverWindow {
    Q_OBJECT
public:
    FinanceSolverWindow(const QString& formName, SolverDeclaration declaration,
                        QWidget* parent = nullptr);
    // `LabelBezeichnung(i)`, the caption of Text(i).
    QLabel* captionLabel(int index) const;

protected:
    // Captions, symbols and fields in three columns.
    void setCaptions(const QStringList& captions);
    // Puts the figure into a grid of its own (at row 0, column 0) where further pictures and
    // their labels go.
    QGridLayout* picturePanel();
    static QLabel* pictureLabel(QWidget* parent, const QString& name, const QPixmap& picture);
    QFont formulaFont() const;

private:
    QGridLayout* panel_ = nullptr;
};

class FormProzentRechnung : public FinanceSolverWindow {
    Q_OBJECT
public:
    explicit FormProzentRechnung(QWidget* parent = nullptr);
};

class FormPromilleRechnung : public FinanceSolverWindow {
    Q_OBJECT
public:
    explicit FormPromilleRechnung(QWidget* parent = nullptr);
};

class FormZinsRechnung : public FinanceSolverWindow {
    Q_OBJECT
public:
    explicit FormZinsRechnung(QWidget* parent = nullptr);
    // `Eingabe`: no choice yet is tb = 1.
    QComboBox* referenceList() const { return eingabe_; }
    double referencePeriod() const;

private:
    QComboBox* eingabe_;
};

class FormZinsesZins : public FinanceSolverWindow {
    Q_OBJECT
public:
    explicit FormZinsesZins(QWidget* parent = nullptr);
};

class FormRentenrechnung : public FinanceSolverWindow {
    Q_OBJECT
public:
    explicit FormRentenrechnung(QWidget* parent = nullptr);
    AnnuityMode mode() const;

private:
    QRadioButton* optionVor_;
    QRadioButton* optionNach_;
    QRadioButton* optionZuzahlen_;
    QRadioButton* optionAbziehen_;
};

// Rule of three: `Text(1)` ≙ `Text(2)`, `Text(3)` ≙ ?; after Calculate the worked line
// `Text(4)` * `Text(5)` over `Line1` over `Text(6)`, and the answer `Text(7)` ≙ `Text(8)`.
class FormDreiSatz : public SolverWindow {
    Q_OBJECT
public:
    explicit FormDreiSatz(QWidget* parent = nullptr);
    // The worked line, the answer line, their signs, the bar and the reset button.
    QList<QWidget*> workedControls() const { return worked_; }

protected:
    void solved(const SolverOutcome&, int group) override;
    void resetExtras(int group) override;

private:
    void showWorked(bool shown);
    QList<QWidget*> worked_;
};

// Binds the windows of this group, the loan window included, to their navigator leaves.
void registerFinanceWindows();

} // namespace vuvovo
