/*
 * Builds the Simpson integration window: the upper bound, an integral sign and the lower bound are
 * stacked in one column, next to an editable integrand list and a result field. Calculate reads
 * both bounds, passes them with the integrand text to integrateSimpson, and then writes the value
 * or shows an error. The ScriptEngine is owned by the window and reused across runs. An event
 * filter on the bound fields and the result field pushes the result on double click and scrolls a
 * bound back to its start when focus leaves it.
 */
#include "formula/FormSimpson.h"

#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "formula/FormulaWindowSupport.h"
#include "formula/Polynomials.h"
#include "formula/ScriptEngine.h"
#include "ui/Twips.h"
#include "ui/TypedComboBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vuvovo {

// The entries the combo box lists; the window opens with the edit text "2*x^2", which is not among
// them.
QStringList FormSimpson::integrands() {
    return {QStringLiteral("x^2"),
            QStringLiteral("10*x^4-12*x^3"),
            QStringLiteral("2*x^2-3*x+1"),
            QStringLiteral("1/2*x^2-x-1.5"),
            QStringLiteral("log(x)"),
            QStringLiteral("exp(x)"),
            QStringLiteral("sqr(x)"),
            QStringLiteral("abs(x)"),
            QStringLiteral("sin(x)"),
            QStringLiteral("cos(x)"),
            QStringLiteral("tan(x)"),
            QStringLiteral("atn(x)"),
            QStringLiteral("3*Cos(3*x)*Sin(5*x)*Sin(x)")};
}

FormSimpson::FormSimpson(QWidget* parent)
    : ToolWindow(QStringLiteral("FormSimpson"), parent), engine_(std::make_unique<ScriptEngine>()) {
    auto* title = titleLabel(this, tr("Numeric integration according to Simpson rule"),
                             QStringLiteral("Label5"));
    title->setWordWrap(true);

    // The upper bound is created first because it stands at the top of the column, above the sign.
    txtb_ = named(new QLineEdit(QStringLiteral("2"), this), QStringLiteral("txtb"));
    txta_ = named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("txta"));
    for (QLineEdit* bound : {txtb_, txta_}) {
        // A bound as long as pi in 15 digits shows whole; a longer one shows its start once
        // the field is left (see eventFilter).
        fitFieldTo(bound, QStringLiteral("-3.14159265358979"));
        // The width is fixed at the minimum fitFieldTo just set, so a longer bound scrolls inside
        // its field instead of widening the column.
        bound->setFixedWidth(bound->minimumWidth());
        bound->setAlignment(Qt::AlignCenter);
        bound->installEventFilter(this);
    }
    auto* sign = named(new QLabel(QStringLiteral("\u222B"), this), QStringLiteral("LabelIntegral"));
    QFont signFont = sign->font();
    // The integral sign is drawn at five times the label's font size.
    signFont.setPointSizeF(signFont.pointSizeF() * 5);
    sign->setFont(signFont);
    sign->setAlignment(Qt::AlignCenter);

    txtFuction_ = named(new QComboBox(this), QStringLiteral("txtFuction"));
    makeTypedComboBox(txtFuction_);
    txtFuction_->addItems(integrands());
    txtFuction_->setEditText(QStringLiteral("2*x^2"));
    txtFuction_->setMinimumWidth(px(3600));
    auto* dx = named(new QLabel(QStringLiteral("dx  ="), this), QStringLiteral("LabelDx"));
    QFont bigger = dx->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
    dx->setFont(bigger);

    textBoxErgebnis_ = named(new QLineEdit(this), QStringLiteral("TextBoxErgebnis"));
    textBoxErgebnis_->setMinimumWidth(px(2700));
    fitFieldTo(textBoxErgebnis_, widestGeneralText());
    auto* calculate = named(new QPushButton(tr("Calculate"), this), QStringLiteral("cmdCalcu"));

    // Column 0 stacks b, the sign and a as in the written integral; row 1 holds the integrand, "dx
    // =" and the result; column 4 takes any extra width.
    auto* integral = new QGridLayout;
    integral->setHorizontalSpacing(px(120));
    integral->addWidget(txtb_, 0, 0, Qt::AlignCenter);
    integral->addWidget(sign, 1, 0, Qt::AlignCenter);
    integral->addWidget(txta_, 2, 0, Qt::AlignCenter);
    integral->addWidget(txtFuction_, 1, 1);
    integral->addWidget(dx, 1, 2);
    integral->addWidget(textBoxErgebnis_, 1, 3);
    integral->setColumnStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addStretch(1);

    QVBoxLayout* main = standardLayout(this);
    main->setSpacing(px(240));
    main->addWidget(title);
    main->addLayout(integral);
    main->addLayout(buttons);
    main->addStretch(1);

    // The result field is the only one that flashes, and its filter catches the double click that
    // pushes it.
    flash_ = new FieldFlash(this, {textBoxErgebnis_});
    textBoxErgebnis_->installEventFilter(this);
    connect(calculate, &QPushButton::clicked, this, &FormSimpson::Calculate);
}

FormSimpson::~FormSimpson() = default;

void FormSimpson::Calculate() {
    const QString invalid = QStringLiteral("Invalid function");
    textBoxErgebnis_->clear(); // never an earlier result beside a new error
    // Both bounds are read before the integrand is touched; a CalcError in either gives the same
    // message and stops before integrateSimpson runs.
    double a = 0, b = 0;
    try {
        a = readFieldText(txta_->text().toStdString());
        b = readFieldText(txtb_->text().toStdString());
    } catch (const CalcError&) {
        showFormulaMessage(this, invalid, QStringLiteral("Error"));
        return;
    }
    // The integrand goes in as the combo's current text, typed or picked, without any preparation
    // here.
    const SimpsonOutcome out = integrateSimpson(*engine_, txtFuction_->currentText().toStdString(),
                                                a, b, messageBoxSink(this));
    switch (out.status) {
    case FormulaStatus::Ok:
        writeField(textBoxErgebnis_, generalText(out.value));
        break;
    case FormulaStatus::Invalid:
        showFormulaMessage(this, invalid, QStringLiteral("Error"));
        break;
    // Unmatched brackets add no message here; the result field stays cleared.
    case FormulaStatus::UnmatchedBrackets:
        break;
    }
}

// Pushes the text as displayed, so the value on the stack is the formatted one, not the full
// double of the last run.
void FormSimpson::pushResult() {
    pushNumberText(textBoxErgebnis_->text());
    flash_->flash(textBoxErgebnis_);
}

bool FormSimpson::eventFilter(QObject* watched, QEvent* event) {
    // The event is not consumed; it still passes on to ToolWindow::eventFilter and so to the
    // field.
    if (watched == textBoxErgebnis_ && event->type() == QEvent::MouseButtonDblClick) pushResult();
    // Putting the cursor at 0 makes a bound longer than its fixed width show its beginning once
    // focus leaves the field.
    if ((watched == txta_ || watched == txtb_) && event->type() == QEvent::FocusOut)
        static_cast<QLineEdit*>(watched)->setCursorPosition(0);
    return ToolWindow::eventFilter(watched, event);
}

} // namespace vuvovo
