/*
 * Driver words for the formula collection's windows: it finds windows and "Form.Control" paths,
 * reads and types grid cells, prints list, combo and table contents, and runs the frame's pending
 * layout. runCollectionWord sends each word to these helpers, and registerCollectionWords binds
 * the three words to it through the driver's print and error outputs. Typing into a cell runs in a
 * fixed order: parseCell checks the address, a simulated click moves the focus, then the grid's
 * editor opens with the text and commits on Enter. A signal hook confirms the commit. QPointer
 * guards are used because processing events can rebuild or delete the grid.
 */
#include "driver/CollectionWords.h"

#include "collection/FormChildTree.h"
#include "collection/MDIFormMain.h"
#include "driver/Driver.h"
#include "driver/Pointer.h"
#include "ui/GridCellEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <QWindow>

namespace vuvovo {

namespace {
// A parsed and checked cell address; grid is nullptr and row and column are -1 until parseCell
// fills them in.
struct CellAddress {
    QTableWidget* grid = nullptr;
    int row = -1;
    int column = -1;
    QString text;
};

// "Form.Grid ROW COL[ TEXT]"; the text is the rest of the line, blanks included.
bool parseCell(const QString& arg, bool withText, CellAddress& out, const DriverOutput& error) {
    // split keeps empty parts, so blanks inside the text survive the later join. For example, "F.G
    // 1 2 a  b" splits into F.G, 1, 2, a, an empty part and b, and joins back to "a  b".
    const QStringList parts = arg.split(QLatin1Char(' '));
    // Without text there must be exactly three parts. With text, three parts are still enough, and
    // the text is then empty.
    if (parts.size() < 3 || (!withText && parts.size() != 3)) {
        error(QStringLiteral("expected Form.Grid ROW COL") +
              (withText ? QStringLiteral(" TEXT") : QString()) + QStringLiteral(": ") + arg);
        return false;
    }
    bool okRow = false, okColumn = false;
    out.row = parts[1].toInt(&okRow);
    out.column = parts[2].toInt(&okColumn);
    if (!okRow || !okColumn) {
        error(QStringLiteral("row and column are numbers: ") + arg);
        return false;
    }
    QWidget* c = findFormControl(parts[0]);
    if (!c) {
        error(QStringLiteral("unknown control: ") + parts[0]);
        return false;
    }
    out.grid = qobject_cast<QTableWidget*>(c);
    if (!out.grid) {
        error(QStringLiteral("not a grid: ") + parts[0]);
        return false;
    }
    // The bounds are checked against the grid's size at the moment of parsing.
    if (out.row < 0 || out.row >= out.grid->rowCount() || out.column < 0 ||
        out.column >= out.grid->columnCount()) {
        error(QStringLiteral("no such cell: ") + arg);
        return false;
    }
    if (withText) out.text = parts.mid(3).join(QLatin1Char(' '));
    return true;
}

// Tells the cell form of print, "Form.Grid ROW COL", apart from the others: exactly three parts,
// the last two whole numbers.
bool looksLikeCell(const QString& arg) {
    const QStringList parts = arg.split(QLatin1Char(' '));
    if (parts.size() != 3) return false;
    bool a = false, b = false;
    parts[1].toInt(&a);
    parts[2].toInt(&b);
    return a && b;
}
} // namespace

// The first top-level window with the name wins. Only when there is none are the current frame's
// descendants searched.
QWidget* findFormWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    if (MDIFormMain* frame = MDIFormMain::current())
        if (QWidget* w = frame->findChild<QWidget*>(name)) return w;
    return nullptr;
}

void finishPendingLayout() {
    // The frame lays out on its navigator's timer; the driver does what that tick would do
    // now, once the resizes still queued (a maximised frame's size) have arrived.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents();
        MDIFormMain* frame = MDIFormMain::current();
        if (!frame || !frame->navigator() || !frame->layoutPending()) return;
        frame->navigator()->FormPos();
        frame->navigator()->PositionOpenWindows();
        frame->setLayoutPending(false);
    }
}

QWidget* findFormControl(const QString& path) {
    // Everything after the first dot is the child's object name. A path without a dot finds
    // nothing.
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0) return nullptr;
    QWidget* w = findFormWindow(path.left(dot));
    return w ? w->findChild<QWidget*>(path.mid(dot + 1)) : nullptr;
}

bool printGridCell(const QString& arg, const DriverOutput& print, const DriverOutput& error) {
    CellAddress cell;
    if (!parseCell(arg, false, cell, error)) return false;
    const QTableWidgetItem* item = cell.grid->item(cell.row, cell.column);
    // A cell with no item prints an empty line.
    print(item ? item->text() : QString());
    return true;
}

bool typeGridCell(const QString& arg, const DriverOutput& error) {
    CellAddress cell;
    if (!parseCell(arg, true, cell, error)) return false;
    // Processing events below may rebuild or delete the grid; the QPointer then reads as null
    // instead of dangling.
    QPointer<QTableWidget> grid = cell.grid;
    const QString name = arg.section(QLatin1Char(' '), 0, 0);
    // The error messages name the cell as it was asked for: the path and the checked row and
    // column.
    const QString where = name + QStringLiteral(" %1 %2").arg(cell.row).arg(cell.column);
    // A click on the cell first, as a person makes: the focus leaves the field it was in
    // (which may rebuild the grid) before anything is typed.
    grid->scrollTo(grid->model()->index(cell.row, cell.column));
    QCoreApplication::processEvents();
    if (!grid) return false;
    QWidget* viewport = grid->viewport();
    const QRect rect = grid->visualRect(grid->model()->index(cell.row, cell.column));
    // No point is returned when no part of the cell can take a click, for example when it is
    // covered.
    const std::optional<QPoint> at = pointer::aim(viewport, rect);
    if (!at) {
        error(QStringLiteral("not visible"));
        return false;
    }
    if (!grid->isEnabled()) {
        error(QStringLiteral("not enabled"));
        return false;
    }
    QWindow* handle = viewport->window()->windowHandle();
    const QPointer<QWindow> alive(handle);
    pointer::press(handle, Qt::LeftButton, *at);
    QCoreApplication::sendPostedEvents(); // timers wait until the click is done
    // The release is sent only if the window survived the press and the events it posted.
    if (alive) pointer::release(handle, Qt::LeftButton, *at);
    QCoreApplication::processEvents();
    // The click may have rebuilt the grid, so the cell is looked up again.
    if (!grid || cell.row >= grid->rowCount() || cell.column >= grid->columnCount()) {
        error(QStringLiteral("no such cell after the click: ") + where);
        return false;
    }
    grid->setCurrentCell(cell.row, cell.column);
    auto* editor = grid->findChild<GridCellEditor*>();
    // A grid without a GridCellEditor gets the text set straight on the item, creating the item if
    // needed. This path reports success without checking what the window makes of the text.
    if (!editor) {
        QTableWidgetItem* item = grid->item(cell.row, cell.column);
        if (!item) {
            item = new QTableWidgetItem;
            grid->setItem(cell.row, cell.column, item);
        }
        item->setText(cell.text);
        return true;
    }
    // The text arrived when the editor wrote it into this cell and the cell still holds
    // what the window made of it once every event has run.
    std::optional<QString> written;
    // The hook records the cell's model text only for a commit of this very cell with exactly the
    // typed text. It captures locals by reference, so it is disconnected before they go out of
    // scope.
    const QMetaObject::Connection watch = QObject::connect(
        editor, &GridCellEditor::committed, [&](int row, int column, const QString& text) {
            if (row == cell.row && column == cell.column && text == cell.text)
                written = cellText(grid->model(), row, column);
        });
    editor->open(cell.text);
    // Enter on the editor's line edit is what commits the text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(editor->lineEdit(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(editor->lineEdit(), &release);
    QObject::disconnect(watch);
    QCoreApplication::processEvents();
    // The typing fails if no matching commit came, if the grid is gone or has shrunk, or if events
    // after the commit changed the cell's text.
    if (!written || !grid || cell.row >= grid->rowCount() || cell.column >= grid->columnCount() ||
        cellText(grid->model(), cell.row, cell.column) != *written) {
        error(QStringLiteral("text did not arrive: ") + where);
        return false;
    }
    return true;
}

// A QListWidget prints every item. A combo box prints its items only when it is list-only, unless
// editableToo is set.
bool printItems(QWidget* control, const DriverOutput& print, bool editableToo) {
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        for (int i = 0; i < list->count(); ++i)
            print(list->item(i)->text());
        return true;
    }
    // An editable combo box shows its text; its list is `print Form.Combo items`.
    if (auto* combo = qobject_cast<QComboBox*>(control);
        combo && (editableToo || !combo->isEditable())) {
        for (int i = 0; i < combo->count(); ++i)
            print(combo->itemText(i));
        return true;
    }
    return false;
}

bool printRows(QWidget* control, const DriverOutput& print) {
    // Any QTableView with a model qualifies. A model with no rows prints nothing but still counts
    // as done.
    auto* view = qobject_cast<QTableView*>(control);
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model) return false;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data(Qt::DisplayRole).toString();
        print(cells.join(QLatin1Char('|')));
    }
    return true;
}

bool setEditableCombo(QWidget* control, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo || !combo->isEditable()) return false;
    // Through the line edit, so the combo's own edit signals fire as they do for typing.
    if (QLineEdit* le = combo->lineEdit()) {
        le->selectAll();
        le->insert(text);
    } else {
        combo->setEditText(text);
    }
    return true;
}

// "leaf" and "cell" always claim their word; their failures go through error. "print" claims the
// cell form and the " items" form. A plain path is claimed only when its control is a list, combo
// box or table.
bool runCollectionWord(const QString& word, const QString& arg, const DriverOutput& print,
                       const DriverOutput& error) {
    if (word == QLatin1String("leaf")) {
        if (!clickNavigatorLeaf(arg)) error(QStringLiteral("no navigator node: ") + arg);
        // The layout is finished even when no leaf was found, so a pending resize is never left
        // unapplied.
        finishPendingLayout();
        return true;
    }
    if (word == QLatin1String("cell")) {
        typeGridCell(arg, error);
        return true;
    }
    if (word == QLatin1String("print")) {
        if (looksLikeCell(arg)) {
            printGridCell(arg, print, error);
            return true;
        }
        if (arg.endsWith(QLatin1String(" items"))) {
            // chopped(6) removes " items". Trimming tolerates extra blanks before it.
            const QString path = arg.chopped(6).trimmed();
            QWidget* c = findFormControl(path);
            if (!c) {
                error(QStringLiteral("unknown control: ") + path);
                return true;
            }
            if (!printItems(c, print, true))
                error(QStringLiteral("not a list or combo box: ") + path);
            return true;
        }
        if (QWidget* c = findFormControl(arg))
            return printItems(c, print, false) || printRows(c, print);
    }
    return false;
}

void registerCollectionWords(DriverWords& words) {
    for (const QString& word :
         {QStringLiteral("leaf"), QStringLiteral("cell"), QStringLiteral("print")})
        words.add(word, [word](Driver& d, const QString& arg, const QString&) {
            return runCollectionWord(
                word, arg, [&d](const QString& s) { d.print(s); },
                [&d](const QString& s) { d.error(s); });
        });
}

} // namespace vuvovo
