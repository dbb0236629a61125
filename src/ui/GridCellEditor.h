#pragma once
// In-place editing for a QTableWidget: a borderless line edit laid exactly over the current
// cell. A double click or a key typed on the grid opens it (a printable key replaces the
// text with itself; space, Enter and Backspace keep the cell's text, caret at the end).
// In the editor, Esc drops the edit; Enter, Up and Down commit it, and Up and Down then move
// the current row. Whenever the grid takes the focus back or its current cell changes while
// the editor shows, the editor's text goes into the cell it was opened on.
// The grid's own editing is switched off: all edits pass through here.
#include <QObject>

class QKeyEvent;
class QLineEdit;
class QTableWidget;

namespace vuvovo {

class GridCellEditor : public QObject {
    Q_OBJECT
public:
    // Attaches to `table` (and lives as long as it does). The line edit gets `editorName`
    // as its objectName.
    explicit GridCellEditor(QTableWidget* table,
                            const QString& editorName = QStringLiteral("txtEdit"));

    QLineEdit* lineEdit() const { return edit_; }
    QTableWidget* table() const { return table_; }
    bool isEditing() const;
    // The cell being edited; -1 while the editor is closed.
    int editRow() const { return row_; }
    int editColumn() const { return column_; }

    // Opens the editor over the current cell with this text, caret at the end.
    void open(const QString& text);
    // Opens it as a typed character does: a printable one replaces the cell's text, a
    // control character or blank starts from the cell's text. False for no current cell.
    bool openForKey(QChar typed);
    // Writes the editor's text into its cell and hides it; nothing when it is hidden.
    void commit();
    // Hides the editor and drops its text.
    void cancel();

signals:
    void committed(int row, int column, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool gridKey(const QKeyEvent* event);
    void moveRow(int delta);
    void close();

    QTableWidget* table_;
    QLineEdit* edit_;
    int row_ = -1;
    int column_ = -1;
    bool closing_ = false;
};

} // namespace vuvovo
