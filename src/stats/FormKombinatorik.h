#pragma once
// Combinatorics: permutations, combinations and variations, with or without repetition, each
// explained with an example and its formula; N in Text(1), k in Text(2), the count in Text(3),
// the group sizes of a permutation with repetition in the grid `Fg2`.
#include "collection/SolverWindow.h"
#include "stats/Combinatorics.h"

#include <memory>

class QPlainTextEdit;
class QGroupBox;
class QRadioButton;
class QTableWidget;

namespace vuvovo {

class CountBox;
class GridCellEditor;

class FormKombinatorik : public SolverWindow {
    Q_OBJECT
public:
    explicit FormKombinatorik(QWidget* parent = nullptr);

    // `OptionKombi(kind)`, `OptionWh(1 with | 2 without)`: the case, its text and picture.
    void chooseCase(CombiCase kind, bool withRepetition);
    const CombiState& state() const { return *state_; }
    // The explanation of a case in the language of the moment.
    static QString explanation(CombiCase kind, bool withRepetition);

private:
    FormKombinatorik(std::shared_ptr<CombiState> state, QWidget* parent);
    void setGroupRows(int rows);
    void readGroups();

    std::shared_ptr<CombiState> state_;
    QRadioButton* kinds_[3];
    QRadioButton* repetition_[2];
    QPlainTextEdit* text1_;
    QGroupBox* frame_;
    CountBox* count_;
    QTableWidget* groups_;
    GridCellEditor* editor_;
};

} // namespace vuvovo
