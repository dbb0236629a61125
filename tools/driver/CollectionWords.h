#pragma once
// Driver words of the formula collection and of the grids, lists and combo boxes of its
// windows:
//   leaf CAPTION                 presses the left button on the navigator leaf with this
//                                caption in the current language, opening the collection
//                                first if needed, and lets the frame's layout finish
//   cell Form.Grid ROW COL TEXT  clicks the cell of a QTableWidget (ROW and COL as the grid
//                                counts them, from 0), then types TEXT through its
//                                GridCellEditor (opened with the text, committed with Enter)
//                                when it has one; an error when the text did not arrive
//   print Form.Grid ROW COL      prints the text of a cell
//   print Form.List              for a list or list-only combo box: its items, one a line
//   print Form.Combo items       the items of any combo box (an editable one prints its text
//                                with a plain `print`)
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
// Runs the layout the collection's frame has pending (after a resize, on a timer), so that
// its windows have their final places and sizes.
void finishPendingLayout();

// `print Form.Grid ROW COL`. False (with an error reported) when the arguments or the
// grid are wrong.
bool printGridCell(const QString& arg, const DriverOutput& print, const DriverOutput& error);
// `cell Form.Grid ROW COL TEXT`.
bool typeGridCell(const QString& arg, const DriverOutput& error);
// Prints the items of a list or list-only combo box (`editableToo`: of an editable one as
// well), one a line; false for any other control.
bool printItems(QWidget* control, const DriverOutput& print, bool editableToo);
// Prints every row of a grid, cells joined by "|"; false for any other control.
bool printRows(QWidget* control, const DriverOutput& print);
// Types into an editable combo box as a user does; false for any other control.
bool setEditableCombo(QWidget* control, const QString& text);

} // namespace vuvovo
