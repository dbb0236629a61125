#pragma once
// Statistics: up to 200 rows of x, y and frequency, their sums, means and deviations, four
// regression models with a plot of the points and the fitted curve, solving the fit for x or
// y, and the rows as a comma-separated file.
#include "collection/ToolWindow.h"
#include "stats/Statistics.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace vuvovo {

class CountBox;
class DrawingArea;
class GridCellEditor;

class FormStatistik : public ToolWindow {
    Q_OBJECT
public:
    explicit FormStatistik(QWidget* parent = nullptr);

    void Calculate();         // `cmdCalculate`
    void SolveFor(bool forX); // `cmdSolveForX`, `cmdSolveForY`
    void New();               // `cmdNew`
    bool Save();              // `cmdSave`; true when the rows were written
    void Open();              // `cmdOpen`
    void chooseModel(int index);

    bool dataSaved() const { return saved_; }
    bool needsCalculation() const { return needsCalc_; }
    int dataRows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setRows(int rows);
    // Every data row read, or the first row (1-based) with a cell that is not a number.
    bool readRows(std::vector<DataRow>& rows);
    void clearResults();
    // New and Open ask before they drop unsaved rows; false when the user stopped.
    bool mayDropData();
    void warn(const QString& text);

    CountBox* count_;
    QTableWidget* data_;
    GridCellEditor* editor_;
    QTableWidget* results_;
    DrawingArea* plot_;
    QLabel* coordinates_;
    QLabel* label5_;
    QLabel* label6_;
    QLineEdit* solveInput_;
    QLabel* solveOut_;
    QRadioButton* models_[4];

    RegressionModel model_ = RegressionModel::Linear;
    Regression fit_;
    bool needsCalc_ = true;
    bool saved_ = true;
};

} // namespace vuvovo
