/*
 * Configures the generic solver window for compensation from compensationDeclaration: a formula
 * figure, kW units on rows 0 and 3, and no hint or reset button. The result field Qc, field 4,
 * stays disabled on the button face until solved() reports a result. Editing an input, or the end
 * of a flash, puts back fixed colours on all four fields.
 */
#include "electrical/FormKompensation.h"

#include "collection/ToolKit.h"
#include "electrical/ElectricalFormulas.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

namespace vuvovo {

namespace {
QColor buttonFace() {
    return QPalette().color(QPalette::Button);
}
} // namespace

FormKompensation::FormKompensation(QWidget* parent)
    : SolverWindow(QStringLiteral("FormKompensation"), compensationDeclaration(), parent) {
    setTexts(tr("Compensation"), QString());
    hintLabel()->hide();
    resetButton()->hide();
    setMessageTexts(tr("Too few inputs"), tr("Too many inputs"), tr("Input fault"));
    figureLabel()->setTextFormat(Qt::RichText);
    figureLabel()->setText(QStringLiteral(
        "<p style='font-size:large'>Q<sub>c</sub> = P &middot; (tan &phi;<sub>1</sub> &minus; "
        "tan &phi;<sub>2</sub>)</p><p>cos &phi;<sub>1</sub> &rarr; cos &phi;<sub>2</sub></p>"));
    fieldGrid()->addWidget(
        named(new QLabel(QStringLiteral("kW"), this), QStringLiteral("LabelEinheit(1)")), 0, 2);
    fieldGrid()->addWidget(
        named(new QLabel(QStringLiteral("kW"), this), QStringLiteral("LabelEinheit(4)")), 3, 2);

    // Calculate starts with an empty, disabled Qc, whatever the count then says.
    disconnect(calculateButton(), nullptr, this, nullptr);
    connect(calculateButton(), &QPushButton::clicked, this, [this] {
        field(4)->clear();
        disableResult();
        Calculate();
    });
    for (int i = 1; i <= 3; ++i)
        connect(field(i), &QLineEdit::textEdited, this, [this] {
            for (int j = 1; j <= 3; ++j)
                setFieldBackground(j, fieldColour());
            disableResult();
        });
    // The flash gives back fixed colours, not the ones it found.
    connect(flashTimer(), &QTimer::timeout, this, &FormKompensation::fixedColours);
    disableResult();
}

void FormKompensation::disableResult() {
    field(4)->setEnabled(false);
    setFieldBackground(4, buttonFace());
}

void FormKompensation::fixedColours() {
    // The inputs get the normal field colour and Qc the button face, whatever colours the flash
    // had found.
    for (int i = 1; i <= 3; ++i)
        setFieldBackground(i, fieldColour());
    setFieldBackground(4, buttonFace());
}

// Runs after a solve succeeds and re-enables Qc; neither the outcome nor the group is needed for
// that.
void FormKompensation::solved(const SolverOutcome&, int) {
    field(4)->setEnabled(true);
}

} // namespace vuvovo
