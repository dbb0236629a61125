#pragma once
// Driver words of the formula collection and of the grids, lists and combo boxes of its
// windows:
//   leaf CAPTION                 presses the left button on the navigator leaf with this
//                                caption in the current language, opening the collection
//                                first if needed
//   cell Form.Grid ROW COL TEXT  types TEXT into a cell of a QTableWidget (ROW and COL as the
//                                grid counts them, from 0): through its GridCellEditor (opened
//                                with the text, committed with Enter) when it has one
//   print Form.Grid ROW COL      prints the text of a cell
//   print Form.List              for a list or combo box: its items, one a line
//   print Form.Grid              for a grid: every row, top row first, cells joined by "|"
// Windows are found among the top-level windows and the collection's child windows.
#include <QString>

#include <functional>

class QWidget;

namespace vuvovo {

using DriverOutput = std::function<void(const QString&)>;

// Runs `word` when it is one of the words above and returns true; false leaves the word
// (and every other form of `print`) to the caller, having printed nothing.
bool runCollectionWord(const QString& word, const QString& arg, const DriverOutput& print,
                       const DriverOutput& error);

// A window by its objectName: top-level windows first, then the collection's children.
QWidget* findFormWindow(const QString& name);
// "Form.Control", or nullptr.
QWidget* findFormControl(const QString& path);

// `print Form.Grid ROW COL`. False (with an error reported) when the arguments or the
// grid are wrong.
bool printGridCell(const QString& arg, const DriverOutput& print, const DriverOutput& error);
// `cell Form.Grid ROW COL TEXT`.
bool typeGridCell(const QString& arg, const DriverOutput& error);
// Prints the items of a list or combo box, one a line; false for any other control.
bool printItems(QWidget* control, const DriverOutput& print);
// Prints every row of a grid, cells joined by "|"; false for any other control.
bool printRows(QWidget* control, const DriverOutput& print);
// Types into an editable combo box as a user does; false for any other control.
bool setEditableCombo(QWidget* control, const QString& text);

} // namespace vuvovo
