/*
 * Builds the unit converter window, with every position given in twips. Picking a group fills both
 * unit lists, and each unit pick updates conversion_. Convert applies conversion_ to the
 * calculator's model and refreshes the calculator. One window per run is kept in theWindow and is
 * created again whenever the calculator window is a different one. It is placed beside the
 * calculator each time it is shown.
 */
#include "units/FormUnits.h"

#include "calc/FormRechner.h"
#include "collection/ToolKit.h"
#include "services/AppContext.h"
#include "services/WindowRegistry.h"
#include "skin/Button.h"
#include "ui/Twips.h"
#include "ui/WindowShape.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace vuvovo {

namespace {

// 3990 by 3180 twips is 266 by 212 pixels.
constexpr int kWidth = 3990, kHeight = 3180;

// A QPointer, so it reads null once the window is gone, for example when its calculator parent is
// deleted.
QPointer<FormUnits> theWindow;

QFont formFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8.25);
    return f;
}

Button* skinnedButton(QWidget* parent, const char* name) {
    auto* b = named(new Button(parent), QString::fromLatin1(name));
    b->setBtnHlColor(0xFFFFFF);
    b->setBtnRun(true);
    return b;
}

} // namespace

// Frameless, so the rounded mask from applyRoundedShape is the whole outline.
FormUnits::FormUnits(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormUnits"));
    setFont(formFont());
    setFixedSize(px(kWidth), px(kHeight));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 255));
    setPalette(pal);
    // Without autofill, the palette's Window colour would not be painted behind the children.
    setAutoFillBackground(true);

    title_ = named(new QLabel(this), "Label3");
    QFont big = font();
    big.setPointSizeF(12);
    big.setBold(true);
    title_->setFont(big);
    QPalette white = title_->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    title_->setPalette(white);
    // Example: twipsRect(240, 120, 3480, 375) is x 16, y 8, 232 by 25 pixels, with 375 twips
    // rounded up from 25 pixels exactly.
    title_->setGeometry(twipsRect(240, 120, 3480, 375));

    groups_ = named(new QComboBox(this), "Combo1");
    groups_->setGeometry(twipsRect(240, 600, 3480, 315));
    auto* in = named(new QLabel(QStringLiteral("In:"), this), "Label1");
    in->setGeometry(twipsRect(240, 1140, 600, 315));
    from_ = named(new QComboBox(this), "Combo2");
    from_->setGeometry(twipsRect(840, 1080, 2880, 315));
    auto* out = named(new QLabel(QStringLiteral("Out:"), this), "Label2");
    out->setGeometry(twipsRect(240, 1620, 600, 315));
    to_ = named(new QComboBox(this), "Combo3");
    to_->setGeometry(twipsRect(840, 1560, 2880, 315));
    for (QComboBox* list : {groups_, from_, to_})
        list->setMaxVisibleItems(20);

    convert_ = skinnedButton(this, "CommandUmrechnen");
    convert_->setGeometry(twipsRect(240, 2340, 1680, 480));
    done_ = skinnedButton(this, "CommandFertig");
    done_->setGeometry(twipsRect(2040, 2340, 1680, 480));

    // activated fires only on a user's pick, not on setCurrentIndex or clear, so the resets in
    // chooseGroup and fillGroups never reach conversion_.
    connect(groups_, &QComboBox::activated, this, &FormUnits::chooseGroup);
    connect(from_, &QComboBox::activated, this, [this](int i) { conversion_.chooseSource(i); });
    connect(to_, &QComboBox::activated, this, [this](int i) { conversion_.chooseTarget(i); });
    connect(convert_, &Button::clicked, this, &FormUnits::Umrechnen);
    connect(done_, &Button::clicked, this, &FormUnits::Fertig);

    // fillGroups also sets the captions, which is why it runs both here and on each language
    // change.
    fillGroups();
    // It comes after setFixedSize, so the mask matches the final size.
    applyRoundedShape(this);
}

FormUnits* FormUnits::loaded() {
    return theWindow;
}

void FormUnits::fillGroups() {
    setWindowTitle(tr("Units"));
    title_->setText(tr("Units"));
    convert_->setCaption(tr("Convert"));
    done_->setCaption(tr("Done"));
    // The unit lists and the conversion state stay as they are.
    const QSignalBlocker block(groups_);
    groups_->clear();
    groups_->setPlaceholderText(tr("Unit Group"));
    for (const UnitGroup& g : unitGroups())
        groups_->addItem(QCoreApplication::translate("vuvovo::FormUnits", g.name));
    // With no current entry, the placeholder shows; a language change thus shows no group, while
    // the unit lists keep their entries.
    groups_->setCurrentIndex(-1);
}

// An index outside the table, such as -1, still reaches conversion_ but leaves both unit lists
// empty. Unit names are UTF-8 because of µ, ² and ³.
void FormUnits::chooseGroup(int index) {
    from_->clear();
    to_->clear();
    conversion_.chooseGroup(index);
    if (index < 0 || index >= kUnitGroupCount) return;
    for (const Unit& u : unitGroups()[static_cast<size_t>(index)].units) {
        from_->addItem(QString::fromUtf8(u.name));
        to_->addItem(QString::fromUtf8(u.name));
    }
    // Nothing is chosen until the user chooses: the factors stay those of the last units.
    from_->setCurrentIndex(-1);
    to_->setCurrentIndex(-1);
}

// Does nothing while no calculator exists. After the model has converted, the form is synced and
// stateChanged is emitted so that the calculator's listeners see the new value.
void FormUnits::Umrechnen() {
    FormRechner* calc = calculatorForm();
    if (!calc) return;
    calc->model().Convert(conversion_);
    calc->syncFromModel();
    emit calc->stateChanged();
}

// Only hidden: the window, its lists and conversion_ stay for the next showUnits.
void FormUnits::Fertig() {
    hide();
}

void FormUnits::showUnits() {
    // This is also done here because show() on a window that is already visible sends no
    // showEvent, so only this call moves it back beside the calculator.
    placeBesideCalculator();
    show();
    raise();
}

void FormUnits::placeBesideCalculator() {
    const QWidget* c = AppContext::instance().calculatorWindow();
    if (!c) return;
    const QRect calc = c->frameGeometry();
    // px(30) and px(20) are both 2, so the right edge overlaps the calculator by 2 pixels and the
    // top sits 2 pixels higher.
    move(calc.left() - frameGeometry().width() + px(30), calc.top() - px(20));
}

void FormUnits::showEvent(QShowEvent* event) {
    placeBesideCalculator();
    QWidget::showEvent(event);
}

void FormUnits::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) fillGroups();
    QWidget::changeEvent(event);
}

void registerUnitsWindows() {
    registerWindow(QStringLiteral("FormUnits"), [] {
        // Created on first use, beside the calculator of this run; it goes with that window.
        QWidget* calc = AppContext::instance().calculatorWindow();
        // A calculator window created anew in this run gets a new converter; deleting the old one
        // is harmless when the pointer is already null.
        if (!theWindow || theWindow->parentWidget() != calc) {
            delete theWindow.data();
            theWindow = new FormUnits(calc);
        }
        theWindow->showUnits();
    });
}

} // namespace vuvovo
