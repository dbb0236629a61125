#include "driver/CollectionWords.h"

#include "collection/MDIFormMain.h"
#include "driver/Driver.h"
#include "ui/GridCellEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTableWidget>

namespace vuvovo {

namespace {
struct CellAddress {
    QTableWidget* grid = nullptr;
    int row = -1;
    int column = -1;
    QString text;
};

// "Form.Grid ROW COL[ TEXT]"; the text is the rest of the line, blanks included.
bool parseCell(const QString& arg, bool withText, CellAddress& out, const DriverOutput& error) {
    const QStringList parts = arg.split(QLatin1Char(' '));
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
    if (out.row < 0 || out.row >= out.grid->rowCount() || out.column < 0 ||
        out.column >= out.grid->columnCount()) {
        error(QStringLiteral("no such cell: ") + arg);
        return false;
    }
    if (withText) out.text = parts.mid(3).join(QLatin1Char(' '));
    return true;
}

bool looksLikeCell(const QString& arg) {
    const QStringList parts = arg.split(QLatin1Char(' '));
    if (parts.size() != 3) return false;
    bool a = false, b = false;
    parts[1].toInt(&a);
    parts[2].toInt(&b);
    return a && b;
}
} // namespace

QWidget* findFormWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    if (MDIFormMain* frame = MDIFormMain::current())
        if (QWidget* w = frame->findChild<QWidget*>(name)) return w;
    return nullptr;
}

QWidget* findFormControl(const QString& path) {
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0) return nullptr;
    QWidget* w = findFormWindow(path.left(dot));
    return w ? w->findChild<QWidget*>(path.mid(dot + 1)) : nullptr;
}

bool printGridCell(const QString& arg, const DriverOutput& print, const DriverOutput& error) {
    CellAddress cell;
    if (!parseCell(arg, false, cell, error)) return false;
    const QTableWidgetItem* item = cell.grid->item(cell.row, cell.column);
    print(item ? item->text() : QString());
    return true;
}

bool typeGridCell(const QString& arg, const DriverOutput& error) {
    CellAddress cell;
    if (!parseCell(arg, true, cell, error)) return false;
    cell.grid->setCurrentCell(cell.row, cell.column);
    if (auto* editor = cell.grid->findChild<GridCellEditor*>()) {
        editor->open(cell.text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(editor->lineEdit(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(editor->lineEdit(), &release);
        return true;
    }
    QTableWidgetItem* item = cell.grid->item(cell.row, cell.column);
    if (!item) {
        item = new QTableWidgetItem;
        cell.grid->setItem(cell.row, cell.column, item);
    }
    item->setText(cell.text);
    return true;
}

bool printItems(QWidget* control, const DriverOutput& print) {
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        for (int i = 0; i < list->count(); ++i)
            print(list->item(i)->text());
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            print(combo->itemText(i));
        return true;
    }
    return false;
}

bool printRows(QWidget* control, const DriverOutput& print) {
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

bool runCollectionWord(const QString& word, const QString& arg, const DriverOutput& print,
                       const DriverOutput& error) {
    if (word == QLatin1String("leaf")) {
        if (!clickNavigatorLeaf(arg)) error(QStringLiteral("no navigator node: ") + arg);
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
        if (QWidget* c = findFormControl(arg)) return printItems(c, print) || printRows(c, print);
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
