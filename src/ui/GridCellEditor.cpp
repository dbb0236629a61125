#include "ui/GridCellEditor.h"

#include "ui/Twips.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace vuvovo {

QString cellText(const QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data(Qt::EditRole).toString();
}

GridCellEditor::GridCellEditor(QAbstractItemView* view, const QString& editorName)
    : QStyledItemDelegate(view), view_(view), viewport_(view->viewport()) {
    setObjectName(editorName + QStringLiteral("Editor"));
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setItemDelegate(this);

    // A child of the viewport scrolls along with the cell it covers.
    edit_ = new QLineEdit(viewport_);
    edit_->setObjectName(editorName);
    edit_->setFrame(false);
    edit_->setFont(view_->font());
    edit_->hide();

    view_->installEventFilter(this);
    viewport_->installEventFilter(this);
}

QLineEdit* GridCellEditor::lineEdit() const {
    return edit_;
}

bool GridCellEditor::isEditing() const {
    // Open while the view holds it: the view lets go of its editor before it moves the focus.
    return editing_.isValid() && edit_ && view_->indexWidget(editing_) == edit_;
}

int GridCellEditor::editRow() const {
    return isEditing() ? editing_.row() : -1;
}

int GridCellEditor::editColumn() const {
    return isEditing() ? editing_.column() : -1;
}

QWidget* GridCellEditor::createEditor(QWidget*, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const {
    editing_ = index;
    return edit_;
}

void GridCellEditor::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // The view refills the editor whenever the model changes; an edit under way stays.
    if (isEditing()) return;
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

void GridCellEditor::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    const QString text = static_cast<QLineEdit*>(editor)->text();
    model->setData(index, text, Qt::EditRole);
    emit const_cast<GridCellEditor*>(this)->committed(index.row(), index.column(), text);
}

void GridCellEditor::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex&) const {
    // Exactly over the cell, a little smaller so the grid lines stay visible.
    editor->setGeometry(option.rect.adjusted(0, 0, -px(8), -px(8)));
}

void GridCellEditor::destroyEditor(QWidget* editor, const QModelIndex&) const {
    // The one editor is kept for the next cell; the view has hidden it.
    editing_ = QPersistentModelIndex();
    static_cast<QLineEdit*>(editor)->clear();
}

void GridCellEditor::open(const QString& text) {
    commit(); // an edit still open belongs to its own cell
    const QModelIndex index = view_->currentIndex();
    if (!index.isValid()) return;
    view_->edit(index);
    if (!isEditing()) return;
    edit_->setText(text);
    edit_->end(false);
    edit_->raise();
    edit_->setFocus();
}

bool GridCellEditor::openForKey(QChar typed) {
    const QModelIndex index = view_->currentIndex();
    if (!index.isValid()) return false;
    open(typed.unicode() <= 32 ? index.data(Qt::EditRole).toString() : QString(typed));
    return true;
}

void GridCellEditor::commit() {
    if (!isEditing()) return;
    // The view writes through setModelData, then closes: the grid takes the focus first, so
    // hiding the editor never passes it on through the grid's tab navigation.
    emit commitData(edit_);
    emit closeEditor(edit_, QAbstractItemDelegate::NoHint);
}

void GridCellEditor::cancel() {
    if (isEditing()) emit closeEditor(edit_, QAbstractItemDelegate::RevertModelCache);
}

void GridCellEditor::moveRow(int delta) {
    const QModelIndex current = view_->currentIndex();
    const QModelIndex next = current.siblingAtRow(current.row() + delta);
    if (next.isValid()) view_->setCurrentIndex(next);
}

bool GridCellEditor::gridKey(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return false; // focus chain, window keys: not typing
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty()) return false; // arrows and other keys move in the grid
    const QChar c = text.at(0);
    if (c.unicode() > 32 && !c.isPrint()) return false;
    return openForKey(c);
}

bool GridCellEditor::editorKey(const QKeyEvent* event) {
    // Only these keys end an edit; leaving the editor otherwise keeps it open until the grid
    // takes the focus back (the base class would commit on every focus change).
    const int key = event->key();
    switch (key) {
    case Qt::Key_Escape:
        cancel();
        view_->setFocus();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        view_->setFocus();
        commit();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        view_->setFocus();
        commit();
        moveRow(key == Qt::Key_Up ? -1 : 1);
        return true;
    default:
        return false;
    }
}

bool GridCellEditor::doubleClick(const QMouseEvent* event) {
    const QModelIndex index = view_->indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid()) return false;
    view_->setCurrentIndex(index);
    openForKey(QLatin1Char(' '));
    return true;
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the view and its viewport go on sending events while they are
    // destroyed (child removals, hiding), and none of those may reach a call on them.
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == edit_) return editorKey(key);
        if (watched == view_ && !isEditing()) return gridKey(key);
        return false;
    }
    case QEvent::FocusIn:
        if (watched == view_) commit();
        return false;
    case QEvent::MouseButtonDblClick:
        return watched == viewport_ && doubleClick(static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

} // namespace vuvovo
