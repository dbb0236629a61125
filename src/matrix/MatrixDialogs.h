#pragma once
// The small non-modal windows of the matrix calculator that work on A in place: the
// determinant of the top-left block, swapping, multiplying and adding lines, and the scalar
// product. Each is centred on the matrix window when it shows; its open flag is set then
// and cleared when Done hides it.
#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vuvovo {

class FormMatrize;

class MatrixDialog : public QDialog {
    Q_OBJECT
public:
    MatrixDialog(const QString& formName, FormMatrize* owner);

    bool openFlag() const { return openFlag_; }
    // Shows the window centred on the matrix window and sets the open flag.
    void showCentred();
    // Done: hides the window and clears the flag.
    void finish();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    virtual void applyTexts() = 0;
    // The factor box as read: its commas become points first. Nothing (and the overflow
    // box) beyond the double range.
    bool readFactor(QLineEdit* box, double& factor);
    // A number box listing "1" to "10", showing `placeholder` until one is picked.
    QComboBox* numberBox(const QString& name);

    FormMatrize* owner_;

private:
    bool openFlag_ = false;
};

// The determinant of the top-left n x n block of A.
class FormDetermina : public MatrixDialog {
    Q_OBJECT
public:
    explicit FormDetermina(FormMatrize* owner);
    QLineEdit* result() const { return text1_; }
    int size() const; // the chosen n, 2..10
    void Calculate();
    void copyToStack();

protected:
    void applyTexts() override;

private:
    QButtonGroup* options_;
    QLineEdit* text1_;
    QPushButton* command1_;
    QPushButton* commandToStack_;
    QPushButton* command2_;
};

// Rows or columns: the mode buttons `Option1(0)` / `Option1(1)` and the chosen numbers.
class LineDialog : public MatrixDialog {
    Q_OBJECT
public:
    using MatrixDialog::MatrixDialog;
    bool columns() const;

protected:
    QButtonGroup* options_ = nullptr;
    QRadioButton* addModeButtons(QWidget* parent);
};

class FormDetSwap : public LineDialog {
    Q_OBJECT
public:
    explicit FormDetSwap(FormMatrize* owner);
    void swap();

protected:
    void applyTexts() override;

private:
    void modeChosen();
    QComboBox* combo1_;
    QComboBox* combo2_;
    int first_ = 0; // the numbers picked, kept until the window unloads
    int second_ = 0;
    QPushButton* commandTauschen_;
    QPushButton* commandAbbrechen_;
};

class FormDetMul : public LineDialog {
    Q_OBJECT
public:
    explicit FormDetMul(FormMatrize* owner);
    void multiply();

protected:
    void applyTexts() override;

private:
    QLabel* label1_;
    QLabel* label2_;
    QComboBox* combo1_;
    QLineEdit* text1_;
    int line_ = 0;
    QPushButton* commandDetMulOK_;
    QPushButton* command2_;
};

class FormDetMulFaktor : public LineDialog {
    Q_OBJECT
public:
    explicit FormDetMulFaktor(FormMatrize* owner);
    void Calculate();

protected:
    void applyTexts() override;

private:
    void modeChosen();
    QComboBox* combo1_;
    QComboBox* combo2_;
    QLabel* label1_;
    QLineEdit* text1_;
    int source_ = 0;
    int target_ = 0;
    QPushButton* commandBerechnen_;
    QPushButton* commandAbbrechen_;
};

class FormDetSkalarProd : public MatrixDialog {
    Q_OBJECT
public:
    explicit FormDetSkalarProd(FormMatrize* owner);
    void multiply();

protected:
    void applyTexts() override;

private:
    QLabel* label1_;
    QLineEdit* text1_;
    QPushButton* commandSkalarProd_;
    QPushButton* command2_;
};

} // namespace vuvovo
