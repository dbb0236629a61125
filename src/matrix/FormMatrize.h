#pragma once
// The matrix calculator: the matrix A (`Fg2`), the second operand B (`Fg3`, shown while an
// addition, subtraction or multiplication waits for its result) and, in the n-equations
// mode, the right-hand side b (`Fgi4`). It owns the determinant and transformation dialogs,
// which work on A in place, and opens the linear-system window in the formula collection.
#include "matrix/MatrixModel.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolBar;
class QToolButton;

namespace vuvovo {

class GridCellEditor;
class MatrixDialog;

class FormMatrize : public QMainWindow {
    Q_OBJECT
public:
    enum class Pending { None, Plus, Minus, Mul };

    explicit FormMatrize(QWidget* parent = nullptr);
    ~FormMatrize() override;

    // The window-open flag: the window of this run while it is loaded, else nullptr.
    static FormMatrize* loaded();
    // Creates the window on first use (beside the calculator's window, which takes it along
    // when it goes), then shows and raises it.
    static FormMatrize* showMatrix();

    QTableWidget* gridA() const { return fg2_; }
    QTableWidget* gridB() const { return fg3_; }
    QTableWidget* gridVector() const { return fgi4_; }
    QToolButton* toolButton(int position) const;
    Pending pending() const { return pending_; }
    bool equationsMode() const { return equations_; }

    MatrixTexts matrixA() const;
    void setMatrixA(const MatrixTexts& texts);
    MatrixTexts matrixB() const;
    VectorTexts vectorB() const;
    void setVectorB(const VectorTexts& texts);
    // Commas become points in A's cells.
    void cleanUpA();
    // Replaces A by what `op` makes of it, then (unless told not to) turns commas into
    // points. An overflow leaves A as it was and is reported; false then.
    bool changeA(const std::function<MatrixTexts(const MatrixTexts&)>& op, bool cleanUp = true);

    // The toolbar's and the menus' actions.
    void startAddition();
    void startSubtraction();
    void startMultiplication();
    void showResult();
    void transpose();
    void clearMatrices();
    void setEquationsMode(bool on);
    void save();
    void load();
    void help();
    // Hides the window and closes the formula collection (and the linear-system window in it).
    void exitMatrix();
    void openDeterminant();
    void openSwap();
    void openMultiplyLine();
    void openAddMultiple();
    void openScalar();
    void openLinearSystem();

    // The dialogs once loaded, else nullptr.
    MatrixDialog* dialog(const QString& formName) const;

    // The "Run-time error" box of the save and of an overflow.
    void showRunTimeError(int number, const QString& description);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    template <class D> D* openDialog();
    void applyTexts();
    void fitWindow();
    void showB(int rows);
    void hideB();
    void hideDialogs();

    QTableWidget* fg2_;
    QTableWidget* fg3_;
    QTableWidget* fgi4_;
    GridCellEditor* txtEdit_;
    GridCellEditor* txtEdit2_;
    GridCellEditor* txtNN_;
    QLabel* text1_;
    QPushButton* commandnxn_;
    QToolBar* toolbar_;
    QList<QToolButton*> toolButtons_; // by position 1..23; nullptr at the separators

    QMenu* mnuFile_;
    QMenu* mnuOperationen_;
    QMenu* mnuUmformungen_;
    QAction* mnuHilfe_;
    QAction* mnuExit_;
    QAction* mnuSpeichern_;
    QAction* mnuLaden_;
    QAction* mnuLoeschen_;
    QAction* mnuAddition_;
    QAction* mnuSubtraktion_;
    QAction* mnuMultiplikation_;
    QAction* mnuErgebnis_;
    QAction* mnuTransponierte_;
    QAction* mnuDeterminante_;
    QAction* mnuTauschen_;
    QAction* mnuMultiZP_;
    QAction* mnuMulFaktor_;
    QAction* mnuSkalarprodukt_;
    QAction* mnuNXN_;

    Pending pending_ = Pending::None;
    bool equations_ = false;
    QList<QPointer<MatrixDialog>> dialogs_;
};

} // namespace vuvovo
