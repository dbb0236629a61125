#pragma once
// The zeros of a polynomial of degree 1 to 199, real and complex, by Bairstow's method with
// deflation. The coefficients a0 ... an are typed into a grid (formulas allowed); the zeros
// are listed one a line.
#include "collection/ToolWindow.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace vuvovo {

class CountBox;
class GridCellEditor;
class ScriptEngine;

class FormNullstellen : public ToolWindow {
    Q_OBJECT
public:
    explicit FormNullstellen(QWidget* parent = nullptr);
    ~FormNullstellen() override;

    QTableWidget* grid() const { return fg2_; }
    GridCellEditor* cellEditor() const { return editor_; }
    QLineEdit* countField() const;
    CountBox* countBox() const { return count_; }
    QPlainTextEdit* output() const { return textAusgabe_; }

    // The number of coefficients as the count field gives it, clamped to 2 ... 200; the field
    // is rewritten with the clamped number and the grid gets that many coefficient rows.
    int applyCount();
    // `CommandBerechnen`.
    void Calculate();

private:
    void setRows(int count);

    std::unique_ptr<ScriptEngine> engine_;
    CountBox* count_;
    QTableWidget* fg2_;
    GridCellEditor* editor_;
    QPlainTextEdit* textAusgabe_;
};

} // namespace vuvovo
