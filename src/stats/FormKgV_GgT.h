#pragma once
// Prime factorisation of one whole number, or the LCM or GCD of two, up to ten digits.
#include "collection/ToolWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace vuvovo {

class FieldFlash;

class FormKgV_GgT : public ToolWindow {
    Q_OBJECT
public:
    explicit FormKgV_GgT(QWidget* parent = nullptr);

    // `Option1(mode)`: 1 factorisation, 2 LCM, 3 GCD.
    void chooseMode(int mode);
    int mode() const { return mode_; }
    void Calculate(); // `Command1`
    // The factorisation of Text(1) into `TextAusgabe`.
    void PrimeBer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRadioButton* options_[3];
    QLineEdit* texts_[3];
    QLabel* labels_[3];
    QPlainTextEdit* output_;
    QLabel* primeNote_;
    FieldFlash* flash_;
    int mode_ = 1;
};

} // namespace vuvovo
