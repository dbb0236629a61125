// Words that act on any window's controls as a person does, and look at them:
//   click | dblclick | rclick Form.Control   press and release where the control takes clicks
//   mouse Form.Control ACTION X Y            move, left, right, press, drag, release
//   set Form.Control TEXT                    types into a text box or editable combo box,
//                                            or moves a slider or scroll bar to TEXT
//   select Form.Control TEXT                 chooses an item of a list or combo box, or a tab
//   menu [Form.]mnuName                      chooses a menu entry
//   print Form.Control                       the control's text or drawn caption
//   state Form[.Control]                     visible (shows on the screen), enabled, checked
//   pixel Form.Control X Y                   a pixel of the control's picture as #rrggbb
// A control that does not show or is disabled cannot be acted on: an error says so.
#include "driver/Driver.h"

#include "collection/DrawingArea.h"
#include "driver/CollectionWords.h"
#include "driver/Pointer.h"
#include "skin/Button.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWindow>

#include <cmath>

namespace vuvovo {

namespace {

// A person can act only on what shows on the screen and is switched on; nullptr with the
// error told.
QWindow* reachable(Driver& d, QWidget* c) {
    if (pointer::seenRect(c).isEmpty()) {
        d.error(QStringLiteral("not visible"));
        return nullptr;
    }
    if (!c->isEnabled()) {
        d.error(QStringLiteral("not enabled"));
        return nullptr;
    }
    QWindow* handle = c->window()->windowHandle();
    if (!handle) d.error(QStringLiteral("not visible"));
    return handle;
}

// Press and release (or a double click) at a point of the control's window, as the
// platform's pointer would: Qt finds the widget under the point, grabs the mouse for the
// release and maps the positions at the moment each event arrives.
void clickAt(QWindow* handle, Qt::MouseButton button, QPoint at, bool twice = false,
             QWidget* control = nullptr) {
    const QPointer<QWindow> alive(handle);
    const QPointer<QWidget> target(control);
    if (twice) {
        pointer::doubleClick(handle, button, at);
        return;
    }
    pointer::press(handle, button, at);
    // What the press posted runs before the release; timers wait until the click is done
    // (a window that opened in between would take the focus and cancel the click, an
    // auto-repeating button would step again), as for a quick hand.
    QCoreApplication::sendPostedEvents();
    // A hand on the mouse stays on the control, so the release goes where the control is
    // now.
    if (target)
        if (const std::optional<QPoint> now = pointer::aim(target)) at = *now;
    if (alive) pointer::release(handle, button, at);
}

void click(Driver& d, const QString& word, const QString& arg) {
    QWidget* c = d.control(arg);
    if (!c) return;
    // Pending layout first, so the press lands where the control will stay.
    const QPointer<QWidget> guard(c);
    d.settle();
    if (!guard) return;
    QWindow* handle = reachable(d, c);
    if (!handle) return;
    // Covered wholly, or no point of it takes a click.
    const std::optional<QPoint> at = pointer::aim(c);
    if (!at) return d.error(QStringLiteral("not visible"));
    const Qt::MouseButton button =
        word == QLatin1String("rclick") ? Qt::RightButton : Qt::LeftButton;
    clickAt(handle, button, *at, word == QLatin1String("dblclick"), c);
}

void mouse(Driver& d, const QString& arg) {
    const QStringList parts = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QStringList actions = {QStringLiteral("move"),  QStringLiteral("left"),
                                        QStringLiteral("right"), QStringLiteral("press"),
                                        QStringLiteral("drag"),  QStringLiteral("release")};
    bool okX = false, okY = false;
    const double x = parts.value(2).toDouble(&okX);
    const double y = parts.value(3).toDouble(&okY);
    if (parts.size() != 4 || !actions.contains(parts[1]) || !okX || !okY)
        return d.error(QStringLiteral("expected Form.Control move|left|right|press|drag|release "
                                      "X Y: ") +
                       arg);
    QWidget* c = d.control(parts[0]);
    if (!c) return;
    const QString& action = parts[1];
    // With the button held the hand goes on wherever the control went (a slide dragged out of
    // its window); everything else needs a control that shows.
    const bool held = action == QLatin1String("drag") || action == QLatin1String("release");
    QWindow* handle = held ? c->window()->windowHandle() : reachable(d, c);
    if (!handle) {
        if (held) d.error(QStringLiteral("not visible"));
        return;
    }
    // A drawing has user coordinates; anything else is measured in pixels.
    QPointF local(x, y);
    if (auto* area = qobject_cast<DrawingArea*>(c)) local = area->toPixel(local);
    const QPoint pixel(int(std::floor(local.x())), int(std::floor(local.y())));
    const QPoint at = c->mapTo(c->window(), pixel);
    // A button goes down only where the control shows; a move or a release may be anywhere.
    const bool down = action == QLatin1String("left") || action == QLatin1String("right") ||
                      action == QLatin1String("press");
    if (down && !pointer::seenRect(c).contains(pixel))
        return d.error(QStringLiteral("not visible"));
    if (action == QLatin1String("left") || action == QLatin1String("right"))
        clickAt(handle, action == QLatin1String("left") ? Qt::LeftButton : Qt::RightButton, at);
    else if (action == QLatin1String("press"))
        pointer::press(handle, Qt::LeftButton, at);
    else if (action == QLatin1String("release"))
        pointer::release(handle, Qt::LeftButton, at);
    else // move, and drag with the button held since `press`
        pointer::moveTo(handle, at);
}

void set(Driver& d, const QString& rest) {
    const qsizetype sp = rest.indexOf(QLatin1Char(' '));
    const QString path = sp < 0 ? rest : rest.left(sp);
    const QString text = sp < 0 ? QString() : rest.mid(sp + 1);
    QWidget* c = d.control(path);
    if (!c) return;
    // Typing needs a box a person can reach that takes text.
    const bool typed = qobject_cast<QLineEdit*>(c) || qobject_cast<QPlainTextEdit*>(c) ||
                       qobject_cast<QTextEdit*>(c) || qobject_cast<QComboBox*>(c);
    if (typed && !reachable(d, c)) return;
    if (auto* le = qobject_cast<QLineEdit*>(c)) {
        if (le->isReadOnly()) return d.error(QStringLiteral("read only"));
        le->selectAll();
        le->insert(text);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(c)) {
        if (pe->isReadOnly()) return d.error(QStringLiteral("read only"));
        pe->selectAll();
        pe->insertPlainText(text);
    } else if (auto* te = qobject_cast<QTextEdit*>(c)) {
        if (te->isReadOnly()) return d.error(QStringLiteral("read only"));
        te->selectAll();
        te->insertPlainText(text);
    } else if (setEditableCombo(c, text)) {
        // typed into the combo's line edit
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(c)) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok) return d.error(QStringLiteral("not a whole number: ") + text);
        if (!reachable(d, c)) return;
        // As a drag of the handle: pressed, moved (the range stops it), let go.
        slider->setSliderDown(true);
        slider->setSliderPosition(value);
        slider->setSliderDown(false);
    } else {
        d.error(QStringLiteral("not a text box: ") + path);
    }
}

QString withoutMnemonic(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

void select(Driver& d, const QString& arg) {
    const qsizetype sp = arg.indexOf(QLatin1Char(' '));
    if (sp < 0) return d.error(QStringLiteral("expected Form.Control TEXT: ") + arg);
    const QString path = arg.left(sp);
    const QString text = arg.mid(sp + 1);
    QWidget* c = d.control(path);
    if (!c) return;
    QWindow* handle = reachable(d, c);
    if (!handle) return;
    const QString missing = QStringLiteral("no item \"") + text + QStringLiteral("\" in ") + path;
    if (auto* combo = qobject_cast<QComboBox*>(c)) {
        const int i = combo->findText(text, Qt::MatchExactly);
        if (i < 0) return d.error(missing);
        // What choosing it in the open list does.
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        emit combo->textActivated(combo->itemText(i));
        return;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
        QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (withoutMnemonic(bar->tabText(i)) != text) continue;
            if (!bar->isTabVisible(i)) return d.error(QStringLiteral("not visible"));
            if (!bar->isTabEnabled(i)) return d.error(QStringLiteral("not enabled"));
            clickAt(handle, Qt::LeftButton, bar->mapTo(bar->window(), bar->tabRect(i).center()));
            return;
        }
        return d.error(missing);
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(c)) {
        const QAbstractItemModel* model = view->model();
        const QModelIndexList found =
            model ? model->match(model->index(0, 0, view->rootIndex()), Qt::DisplayRole, text, 1,
                                 Qt::MatchExactly | Qt::MatchRecursive)
                  : QModelIndexList();
        if (found.isEmpty()) return d.error(missing);
        view->scrollTo(found.first());
        const QPoint at = view->visualRect(found.first()).center();
        clickAt(handle, Qt::LeftButton, view->viewport()->mapTo(view->window(), at));
        return;
    }
    d.error(QStringLiteral("not a list, combo box or tab: ") + path);
}

void menu(Driver& d, const QString& arg) {
    // "Form.mnuName" looks in that window only; a plain name in every window.
    const qsizetype dot = arg.indexOf(QLatin1Char('.'));
    const QString name = dot < 0 ? arg : arg.mid(dot + 1);
    QList<QWidget*> windows;
    if (dot < 0) {
        windows = QApplication::topLevelWidgets();
    } else {
        QWidget* w = d.window(arg.left(dot));
        if (!w) return;
        windows = {w};
    }
    for (QWidget* w : std::as_const(windows))
        for (QAction* a : w->findChildren<QAction*>(name))
            if (a->objectName() == name) {
                if (!a->isVisible() || !a->isEnabled()) return; // a user cannot choose it
                a->trigger();
                return;
            }
    d.error(QStringLiteral("unknown menu entry: ") + arg);
}

void print(Driver& d, const QString& arg) {
    QWidget* c = d.control(arg);
    if (!c) return;
    QString text;
    if (auto* b = qobject_cast<Button*>(c))
        text = b->caption();
    else if (auto* e = qobject_cast<Element*>(c))
        // A cell draws the part before "*" over the part after it.
        text = e->caption().replace(QLatin1Char('*'), QLatin1Char(' ')).trimmed();
    else if (auto* l = qobject_cast<QLabel*>(c))
        text = l->text();
    else if (auto* le = qobject_cast<QLineEdit*>(c))
        text = le->text();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(c))
        text = pe->toPlainText();
    else if (auto* te = qobject_cast<QTextEdit*>(c))
        text = te->toPlainText();
    else if (auto* ab = qobject_cast<QAbstractButton*>(c))
        text = ab->text();
    else if (auto* cb = qobject_cast<QComboBox*>(c))
        text = cb->currentText();
    else if (auto* s = qobject_cast<QAbstractSlider*>(c))
        text = QString::number(s->value());
    else if (auto* t = qobject_cast<QTabWidget*>(c))
        text = withoutMnemonic(t->tabText(t->currentIndex()));
    else
        text = c->windowTitle();
    d.print(text);
}

void state(Driver& d, const QString& arg) {
    // A window alone: is it shown?
    if (!arg.contains(QLatin1Char('.'))) {
        bool shown = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == arg && w->isVisible()) shown = true;
        if (QWidget* w = findFormWindow(arg); w && w->isVisible()) shown = true;
        d.print(QStringLiteral("visible=%1").arg(shown ? 1 : 0));
        return;
    }
    QWidget* c = d.control(arg);
    if (!c) return;
    // Visible: some of it shows on the screen, not only shown in its window's terms.
    QString s = QStringLiteral("visible=%1 enabled=%2")
                    .arg(pointer::seenRect(c).isEmpty() ? 0 : 1)
                    .arg(c->isEnabled() ? 1 : 0);
    if (auto* ab = qobject_cast<QAbstractButton*>(c); ab && ab->isCheckable())
        s += QStringLiteral(" checked=%1").arg(ab->isChecked() ? 1 : 0);
    d.print(s);
}

void pixel(Driver& d, const QString& arg) {
    const QStringList parts = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool okX = false, okY = false;
    const int x = parts.value(1).toInt(&okX);
    const int y = parts.value(2).toInt(&okY);
    if (parts.size() != 3 || !okX || !okY)
        return d.error(QStringLiteral("expected Form.Control X Y: ") + arg);
    QWidget* c = d.control(parts[0]);
    if (!c) return;
    const QImage picture = c->grab().toImage();
    // The picture may be drawn at a higher density than the control's pixels.
    const double scale = picture.devicePixelRatio();
    const QPoint at(int(x * scale), int(y * scale));
    if (x < 0 || y < 0 || !picture.rect().contains(at))
        return d.error(QStringLiteral("no such pixel: ") + arg);
    d.print(picture.pixelColor(at).name());
}

template <class F> DriverWord always(F f) {
    return [f](Driver& d, const QString& arg, const QString& rest) {
        f(d, arg, rest);
        return true;
    };
}

} // namespace

void registerControlWords(DriverWords& words) {
    for (const QString& word :
         {QStringLiteral("click"), QStringLiteral("dblclick"), QStringLiteral("rclick")})
        words.add(word, always([word](Driver& d, const QString& arg, const QString&) {
                      click(d, word, arg);
                  }));
    words.add(QStringLiteral("mouse"),
              always([](Driver& d, const QString& arg, const QString&) { mouse(d, arg); }));
    words.add(QStringLiteral("set"),
              always([](Driver& d, const QString&, const QString& rest) { set(d, rest); }));
    words.add(QStringLiteral("select"),
              always([](Driver& d, const QString& arg, const QString&) { select(d, arg); }));
    words.add(QStringLiteral("menu"),
              always([](Driver& d, const QString& arg, const QString&) { menu(d, arg); }));
    words.add(QStringLiteral("print"),
              always([](Driver& d, const QString& arg, const QString&) { print(d, arg); }));
    words.add(QStringLiteral("state"),
              always([](Driver& d, const QString& arg, const QString&) { state(d, arg); }));
    words.add(QStringLiteral("pixel"),
              always([](Driver& d, const QString& arg, const QString&) { pixel(d, arg); }));
}

} // namespace vuvovo
