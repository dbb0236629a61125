// Words that act on any window's controls as a person does, and look at them:
//   click | dblclick | rclick Form.Control   press and release at the control's centre
//   mouse Form.Control ACTION X Y            move, left, right, press, drag, release
//   set Form.Control TEXT                    types into a text box or editable combo box,
//                                            or moves a slider or scroll bar to TEXT
//   select Form.Control TEXT                 chooses an item of a list or combo box, or a tab
//   menu [Form.]mnuName                      chooses a menu entry
//   print Form.Control                       the control's text
//   state Form[.Control]                     visible, enabled, checked
//   pixel Form.Control X Y                   a pixel of the control's picture as #rrggbb
#include "driver/Driver.h"

#include "collection/DrawingArea.h"
#include "driver/CollectionWords.h"
#include "skin/Button.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <cmath>

namespace vuvovo {

namespace {

// A person can act only on what is shown and switched on; nullptr with the error told.
QWindow* reachable(Driver& d, QWidget* c) {
    if (!c->isVisible()) {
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

// Real press and release events at a point of the control, delivered through its window as
// the platform's pointer would: Qt finds the widget under the point, grabs the mouse for the
// release and maps the positions at the moment each event arrives.
// The centre of what can be seen of a control, in its window's coordinates: a picture strip
// shows one state through its frame.
QPoint visibleCentre(QWidget* c) {
    const QRect seen = c->visibleRegion().boundingRect();
    return c->mapTo(c->window(), (seen.isEmpty() ? c->rect() : seen).center());
}

void clickAt(Driver& d, QWindow* handle, Qt::MouseButton button, QPoint at, bool twice = false,
             QWidget* control = nullptr) {
    const QPointer<QWindow> alive(handle);
    const QPointer<QWidget> target(control);
    if (twice) {
        QTest::mouseDClick(handle, button, Qt::NoModifier, at);
    } else {
        QTest::mousePress(handle, button, Qt::NoModifier, at);
        d.settle();
        // Events between press and release may place the window anew (the collection lays
        // out its windows on a timer); a hand on the mouse stays on the control, so the
        // release goes where the control is now.
        if (target) at = visibleCentre(target);
        if (alive) QTest::mouseRelease(handle, button, Qt::NoModifier, at);
    }
}

void click(Driver& d, const QString& word, const QString& arg) {
    QWidget* c = d.control(arg);
    if (!c) return;
    QWindow* handle = reachable(d, c);
    if (!handle) return;
    // Pending layout first, so the press lands where the control will stay.
    const QPointer<QWidget> guard(c);
    d.settle();
    if (!guard) return;
    const Qt::MouseButton button =
        word == QLatin1String("rclick") ? Qt::RightButton : Qt::LeftButton;
    clickAt(d, handle, button, visibleCentre(c), word == QLatin1String("dblclick"), c);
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
    QWindow* handle = reachable(d, c);
    if (!handle) return;
    // A drawing has user coordinates; anything else is measured in pixels.
    QPointF local(x, y);
    if (auto* area = qobject_cast<DrawingArea*>(c)) local = area->toPixel(local);
    const QPoint at =
        c->mapTo(c->window(), QPoint(int(std::floor(local.x())), int(std::floor(local.y()))));
    const QString& action = parts[1];
    if (action == QLatin1String("left") || action == QLatin1String("right"))
        clickAt(d, handle, action == QLatin1String("left") ? Qt::LeftButton : Qt::RightButton, at);
    else if (action == QLatin1String("press"))
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
    else if (action == QLatin1String("release"))
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
    else // move, and drag with the button held since `press`: the platform's own pointer,
         // which also sends the enter and leave events of the widgets it passes
        QCursor::setPos(c->window()->mapToGlobal(at));
}

void set(Driver& d, const QString& rest) {
    const qsizetype sp = rest.indexOf(QLatin1Char(' '));
    const QString path = sp < 0 ? rest : rest.left(sp);
    const QString text = sp < 0 ? QString() : rest.mid(sp + 1);
    QWidget* c = d.control(path);
    if (!c) return;
    if (auto* le = qobject_cast<QLineEdit*>(c)) {
        le->selectAll();
        le->insert(text);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(c)) {
        pe->selectAll();
        pe->insertPlainText(text);
    } else if (auto* te = qobject_cast<QTextEdit*>(c)) {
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
            clickAt(d, handle, Qt::LeftButton, bar->mapTo(bar->window(), bar->tabRect(i).center()));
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
        clickAt(d, handle, Qt::LeftButton, view->viewport()->mapTo(view->window(), at));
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
    QString s = QStringLiteral("visible=%1 enabled=%2")
                    .arg(c->isVisible() ? 1 : 0)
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
