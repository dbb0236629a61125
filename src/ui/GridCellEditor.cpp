#include "ui/GridCellEditor.h"

#include "ui/Twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>

namespace vuvovo {

GridCellEditor::GridCellEditor(QTableWidget* table, const QString& editorName)
    : QObject(table), table_(table) {
    setObjectName(editorName + QStringLiteral("Editor"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // A child of the viewport scrolls along with the cell it covers.
    edit_ = new QLineEdit(table_->viewport());
    edit_->setObjectName(editorName);
    edit_->setFrame(false);
    edit_->setFont(table_->font());
    edit_->hide();

    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
    edit_->installEventFilter(this);
    connect(table_, &QTableWidget::currentCellChanged, this, [this] { commit(); });
}

bool GridCellEditor::isEditing() const {
    return !edit_->isHidden();
}

void GridCellEditor::open(const QString& text) {
    commit(); // an edit still open belongs to its own cell
    const int row = table_->currentRow(), column = table_->currentColumn();
    if (row < 0 || column < 0) return;
    row_ = row;
    column_ = column;
    // Exactly over the cell, a little smaller so the grid lines stay visible.
    const QRect cell = table_->visualRect(table_->model()->index(row, column));
    edit_->setGeometry(cell.adjusted(0, 0, -px(8), -px(8)));
    edit_->setText(text);
    edit_->end(false);
    edit_->show();
    edit_->raise();
    edit_->setFocus();
}

bool GridCellEditor::openForKey(QChar typed) {
    if (table_->currentRow() < 0 || table_->currentColumn() < 0) return false;
    if (typed.unicode() <= 32) {
        const QTableWidgetItem* item = table_->currentItem();
        open(item ? item->text() : QString());
    } else {
        open(QString(typed));
    }
    return true;
}

void GridCellEditor::commit() {
    if (!isEditing()) return;
    const QString text = edit_->text();
    const int row = row_, column = column_;
    close();
    if (row < 0 || row >= table_->rowCount() || column < 0 || column >= table_->columnCount())
        return;
    QTableWidgetItem* item = table_->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table_->setItem(row, column, item);
    }
    item->setText(text);
    emit committed(row, column, text);
}

void GridCellEditor::cancel() {
    if (isEditing()) close();
}

void GridCellEditor::close() {
    row_ = column_ = -1;
    // Hiding the focused editor would pass the focus on through the grid's tab navigation,
    // which moves the current cell; the grid takes it first.
    if (table_->window()->focusWidget() == edit_) {
        closing_ = true;
        table_->setFocus();
        closing_ = false;
    }
    edit_->hide();
    edit_->clear();
}

void GridCellEditor::moveRow(int delta) {
    const int row = table_->currentRow() + delta;
    if (row >= 0 && row < table_->rowCount()) table_->setCurrentCell(row, table_->currentColumn());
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

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Escape:
            cancel();
            table_->setFocus();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The grid taking the focus commits; the explicit call covers an inactive window,
            // where no focus event arrives.
            table_->setFocus();
            commit();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int delta = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up ? -1 : 1;
            table_->setFocus();
            commit();
            moveRow(delta);
            return true;
        }
        default:
            return false;
        }
    }
    if (watched == table_) {
        if (event->type() == QEvent::FocusIn) {
            if (!closing_) commit();
        } else if (event->type() == QEvent::KeyPress && !isEditing()) {
            if (gridKey(static_cast<QKeyEvent*>(event))) return true;
        }
        return false;
    }
    if (watched == table_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex index = table_->indexAt(me->position().toPoint());
        if (me->button() == Qt::LeftButton && index.isValid()) {
            table_->setCurrentCell(index.row(), index.column());
            openForKey(QLatin1Char(' '));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vuvovo
