#pragma once
// Fractions: two mixed numbers added, subtracted, multiplied or divided; the operands as used,
// the reduced result, the result as a mixed number and as a decimal, and Continue, which makes
// the result the first operand of the next calculation.
#include "collection/ToolWindow.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace vuvovo {

class FieldFlash;

class FormBruchRechnung : public ToolWindow {
    Q_OBJECT
public:
    explicit FormBruchRechnung(QWidget* parent = nullptr);

    void Calculate(); // `CommandBerechnen`
    void Continue();  // `CommandWeiter`

    QLineEdit* box(int index) const { return boxes_[index - 1]; }       // `Text(1)` ... `Text(6)`
    QLabel* resultLabel(int index) const { return labels_[index - 1]; } // `Label1(1)` ... (10)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideResults();
    void flashLabel(QLabel* label);

    QLineEdit* boxes_[6];
    QLabel* labels_[10];
    QLabel* equals_[3]; // Label3, Label4, Label5
    QLabel* operator_;  // Label2
    QFrame* bars_[4];   // Line3 ... Line6
    QComboBox* function_;
    QPushButton* continue_;
    FieldFlash* boxFlash_;
    QTimer* labelTimer_;
    QList<QColor> labelColours_;
    int whole_ = 0; // k of the last calculation
};

} // namespace vuvovo
