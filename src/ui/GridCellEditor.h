#pragma once
// In-place editing for the item views (grids, tables): the view's item delegate, with one
// borderless line edit laid exactly over the cell being edited. A double click or a key typed
// on the grid opens it (a printable key replaces the text with itself; space, Enter and
// Backspace keep the cell's text, caret at the end). In the editor, Esc drops the edit;
// Enter, Up and Down commit it, and Up and Down then move the current row. Whenever the grid
// takes the focus back or its current cell changes while the editor shows, the editor's text
// goes into the cell it was opened on. The view's own edit triggers are off: every edit
// passes through here.
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemModel;
class QAbstractItemView;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

namespace vuvovo {

// A cell's text as the model holds it ("" for a cell without one).
QString cellText(const QAbstractItemModel* model, int row, int column);

class GridCellEditor : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Becomes the item delegate of `view` (and lives as long as it does). The line edit gets
    // `editorName` as its objectName; it exists, hidden, while no cell is edited.
    explicit GridCellEditor(QAbstractItemView* view,
                            const QString& editorName = QStringLiteral("txtEdit"));

    QLineEdit* lineEdit() const;
    QAbstractItemView* view() const { return view_; }
    bool isEditing() const;
    // The cell being edited; -1 while the editor is closed.
    int editRow() const;
    int editColumn() const;

    // Opens the editor over the current cell with this text, caret at the end.
    void open(const QString& text);
    // Opens it as a typed character does: a printable one replaces the cell's text, a
    // control character or blank starts from the cell's text. False for no current cell.
    bool openForKey(QChar typed);
    // Writes the editor's text into its cell and hides it; nothing when it is hidden.
    void commit();
    // Hides the editor and drops its text.
    void cancel();

    // The delegate's side: the view shows, fills, places, reads and puts away this one editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

signals:
    void committed(int row, int column, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool gridKey(const QKeyEvent* event);
    bool editorKey(const QKeyEvent* event);
    bool doubleClick(const QMouseEvent* event);
    void moveRow(int delta);

    QAbstractItemView* view_;
    // Kept from the start: the filter tells its objects apart by address alone, since the
    // view sends it events while it is being destroyed and may then be asked nothing.
    QWidget* viewport_;
    QPointer<QLineEdit> edit_;
    mutable QPersistentModelIndex editing_;
};

} // namespace vuvovo
