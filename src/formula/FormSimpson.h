#pragma once
// Numerical integration of a typed formula f(x) from a to b by Simpson's rule with 100
// subintervals.
#include "collection/ToolWindow.h"

#include <memory>

class QComboBox;
class QLineEdit;

namespace vuvovo {

class FieldFlash;
class ScriptEngine;

class FormSimpson : public ToolWindow {
    Q_OBJECT
public:
    explicit FormSimpson(QWidget* parent = nullptr);
    ~FormSimpson() override;

    // The integrands the list offers.
    static QStringList integrands();

    QComboBox* integrandBox() const { return txtFuction_; }
    QLineEdit* lowerBound() const { return txta_; }
    QLineEdit* upperBound() const { return txtb_; }
    QLineEdit* result() const { return textBoxErgebnis_; }
    FieldFlash* flash() const { return flash_; }

    // `cmdCalcu`.
    void Calculate();
    // Double click on the result: onto the calculator stack, and the flash.
    void pushResult();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<ScriptEngine> engine_;
    QLineEdit* txtb_;
    QLineEdit* txta_;
    QComboBox* txtFuction_;
    QLineEdit* textBoxErgebnis_;
    FieldFlash* flash_;
};

} // namespace vuvovo
