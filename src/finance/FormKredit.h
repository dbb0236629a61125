#pragma once
// The loan window: the monthly payment of an annuity loan and its amortisation schedule in
// the grid `MSHFlexGrid1`. Not a solver window: its inputs `Text1` to `Text6` take only the
// keys of numbers, and its result is the grid. Its texts are English in both languages.
#include "collection/ToolWindow.h"

#include <QColor>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vuvovo {

// The grid helpers. Rows and columns count from 0; colours are the cells' text colours.
// Writes a cell: bold and italic, then (fit off) font size, colour and text, or (fit on)
// colour and the text through FitGridCell.
void WriteGridCell(QTableWidget* grid, int column, int row, bool bold, bool italic, int fontSize,
                   bool fit, const QString& value, QWidget* window, const QColor& colour);
// Writes a cell's text in the font and size asked for (size 1: the cell's own) and widens its
// column and heightens its row where the text, measured in the window's font, needs it.
void FitGridCell(QTableWidget* grid, int column, int row, const QString& fontName, int fontSize,
                 const QString& text, QWidget* window);
// Sets the column and row counts, each only when it is not 0.
void SetGridSize(QTableWidget* grid, int columns, int rows);

class FormKredit : public ToolWindow {
    Q_OBJECT
public:
    explicit FormKredit(QWidget* parent = nullptr);

    // `Command1`.
    void Calculate();

    QLineEdit* input(int index) const { return text_.at(static_cast<size_t>(index - 1)); }
    QTableWidget* grid() const { return grid_; }
    QGroupBox* frame() const { return frame_; }
    int gridFontSize() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyResizeRule();
    // Enter, Backspace and printable keys on the grid; false for any other key.
    bool gridKey(const QKeyEvent* event);
    void text3Changed(const QString& text);

    std::array<QLineEdit*, 6> text_{};
    QPushButton* command1_;
    QGroupBox* frame_;
    QTableWidget* grid_;
    QCheckBox* check1_;
    QComboBox* combo1_;
    QString lastText3_;
};

} // namespace vuvovo
