#pragma once
// The equation solver: the user picks or types an equation in up to six variables, fills in
// all but one, and the window solves for the one left empty by Newton's method, listing
// each step. The stored equations come from "EQNSolve.txt" in the data folder.
#include "collection/ToolWindow.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vuvovo {

class FieldFlash;
class ScriptEngine;

class FormSolveEQN : public ToolWindow {
    Q_OBJECT
public:
    static constexpr int kVariables = 6;
    static constexpr int kResultField = 7;

    explicit FormSolveEQN(QWidget* parent = nullptr);
    ~FormSolveEQN() override;

    QComboBox* equationBox() const { return eingabe_; }
    QLineEdit* valueField(int index) const; // Text1(1) ... Text1(7)
    QLabel* nameLabel(int index) const;     // Label1(1) ... Label1(6)
    QLineEdit* startField() const { return text2_; }
    QLabel* stepsLabel() const { return label7_; }
    QListWidget* stepList() const { return list1_; }
    QPushButton* calculateButton() const { return command2_; }
    FieldFlash* flash() const { return flash_; }
    // The formula as the last Prepare left it (cut at ":", lower-cased, stripped).
    QString preparedFormula() const { return prepared_; }

    // `Command1`: cut, lower-case and strip the equation, check its brackets, find its
    // variables and open their value fields.
    void Prepare();
    // `Command2`: solve for the variable whose value is empty.
    void Calculate();
    // Empties names, values, result and step count and locks Calculate and the value fields.
    void clearFields();
    // `cmdADD`, `cmdCLEAR`, `cmdSAVE`, `cmdLOAD`.
    void addEntry();
    void deleteEntry();
    bool saveList();
    bool loadList();
    // Double click on Text1(index): the value onto the calculator stack, and the flash.
    void pushField(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportFileError();

    std::unique_ptr<ScriptEngine> engine_;
    QString prepared_;
    QComboBox* eingabe_;
    QPushButton* command1_;
    QPushButton* command2_;
    QLineEdit* text1_[kResultField];
    QLabel* label1_[kVariables];
    QLineEdit* text2_;
    QLabel* label7_;
    QListWidget* list1_;
    FieldFlash* flash_;
};

} // namespace vuvovo
