/*
 * Runs a fraction calculator: six line edits hold the whole part, numerator and denominator of two
 * operands, with an operator combo between them. Calculate strips separators from the boxes,
 * passes them to calculateFraction and spreads the result over ten labels in three rows: the
 * operands as used, the reduced fraction, the mixed number and the decimal. Continue copies that
 * result back into the first operand and clears the second, using whole_ and the label texts left
 * by the last Calculate. Double-clicking a box or a result label pushes its text and flashes it.
 */
#include "stats/FormBruchRechnung.h"

#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "services/MessageService.h"
#include "stats/Fractions.h"
#include "ui/Twips.h"
#include "ui/TypedComboBox.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vuvovo {

namespace {

// Fraction bar: a plain horizontal line two pixels thick, placed between a numerator and a
// denominator.
QFrame* bar(QWidget* parent, const QString& name) {
    auto* line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(2);
    return line;
}

// Centred bold label, used for the operator sign and the three "=" signs.
QLabel* boldLabel(QWidget* parent, const QString& text, const QString& name) {
    auto* label = named(new QLabel(text, parent), name);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Result values as the labels show them, formatted by numberText.
QString text(double value) {
    return QString::fromStdString(numberText(value));
}

} // namespace

FormBruchRechnung::FormBruchRechnung(QWidget* parent)
    : ToolWindow(QStringLiteral("FormBruchRechnung"), parent) {
    auto* title = titleLabel(this, tr("Fractions"), QStringLiteral("Label10"));

    // boxes_[0..5] become Text(1)..Text(6): whole part, numerator and denominator of the first
    // operand, then of the second. The event filter lets double-clicks reach eventFilter.
    for (int i = 0; i < 6; ++i) {
        boxes_[i] = named(new QLineEdit(this), QStringLiteral("Text(%1)").arg(i + 1));
        boxes_[i]->setFixedSize(px(1215), px(300));
        boxes_[i]->setAlignment(Qt::AlignCenter);
        boxes_[i]->installEventFilter(this);
    }
    function_ = named(new QComboBox(this), QStringLiteral("txtFunction"));
    makeTypedComboBox(function_);
    // The selected item's text is what Calculate passes to calculateFraction as the operator, and
    // it is also what the operator label shows.
    function_->addItems(
        {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral("/")});
    function_->setCurrentIndex(0);
    QFont bold = function_->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    function_->setFont(bold);
    function_->setFixedWidth(px(800));
    auto* calculate =
        named(new QPushButton(tr("Calculate"), this), QStringLiteral("CommandBerechnen"));

    // Inputs: the whole part left of numerator over bar over denominator, twice.
    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(px(120));
    inputs->setVerticalSpacing(px(30));
    // Each whole part spans rows 0 to 2, so it sits centred beside its stacked numerator, bar and
    // denominator. Column 6 takes the spare width, which keeps the fields packed to the left.
    inputs->addWidget(boxes_[0], 0, 0, 3, 1, Qt::AlignVCenter);
    inputs->addWidget(boxes_[1], 0, 1);
    inputs->addWidget(bar(this, QStringLiteral("Line1")), 1, 1);
    inputs->addWidget(boxes_[2], 2, 1);
    inputs->addWidget(function_, 0, 2, 3, 1, Qt::AlignVCenter);
    inputs->addWidget(boxes_[3], 0, 3, 3, 1, Qt::AlignVCenter);
    inputs->addWidget(boxes_[4], 0, 4);
    inputs->addWidget(bar(this, QStringLiteral("Line2")), 1, 4);
    inputs->addWidget(boxes_[5], 2, 4);
    inputs->addWidget(calculate, 0, 5, 3, 1, Qt::AlignVCenter);
    inputs->setColumnStretch(6, 1);

    // Label roles: 0/1 are the first operand's numerator and denominator, 2/3 the second's, 4/5
    // the reduced result, 6 the whole part k, 7/8 the remainder over the denominator, and 9 the
    // decimal. Auto-filled backgrounds are needed so that the Window colour set by flashLabel is
    // visible.
    for (int i = 0; i < 10; ++i) {
        labels_[i] = named(new QLabel(this), QStringLiteral("Label1(%1)").arg(i + 1));
        labels_[i]->setAlignment(Qt::AlignCenter);
        labels_[i]->setMinimumWidth(px(1215));
        labels_[i]->setAutoFillBackground(true);
        labels_[i]->installEventFilter(this);
    }
    operator_ = boldLabel(this, QString(), QStringLiteral("Label2"));
    for (int i = 0; i < 3; ++i)
        equals_[i] = boldLabel(this, QStringLiteral("="), QStringLiteral("Label%1").arg(i + 3));
    for (int i = 0; i < 4; ++i)
        bars_[i] = bar(this, QStringLiteral("Line%1").arg(i + 3));

    // Three result rows with their "=" in one column: operands = N/D, = k r/D, = decimal.
    auto* results = new QGridLayout;
    results->setHorizontalSpacing(px(120));
    results->setVerticalSpacing(px(30));
    // Stacks one fraction in a column: top, bar and bottom in three consecutive rows starting at
    // `row`.
    auto fraction = [results](QLabel* top, QFrame* line, QLabel* bottom, int row, int column) {
        results->addWidget(top, row, column);
        results->addWidget(line, row + 1, column);
        results->addWidget(bottom, row + 2, column);
    };
    fraction(labels_[0], bars_[0], labels_[1], 0, 0);
    results->addWidget(operator_, 0, 1, 3, 1);
    fraction(labels_[2], bars_[1], labels_[3], 0, 2);
    results->addWidget(equals_[0], 0, 3, 3, 1);
    fraction(labels_[4], bars_[2], labels_[5], 0, 4);
    // The mixed-number row starts at row 3. The "=" and k span three rows so that k lines up with
    // the middle of r over D.
    results->addWidget(equals_[1], 3, 3, 3, 1);
    results->addWidget(labels_[6], 3, 4, 3, 1);
    fraction(labels_[7], bars_[3], labels_[8], 3, 5);
    // The decimal row, row 6, is a single line with a minimum height.
    results->addWidget(equals_[2], 6, 3);
    results->addWidget(labels_[9], 6, 4, 1, 2, Qt::AlignLeft);
    results->setColumnStretch(6, 1);
    results->setRowMinimumHeight(6, px(300));

    // Continue is only offered after a successful Calculate, which shows it; a failed one hides it
    // again.
    continue_ = named(new QPushButton(tr("Continue"), this), QStringLiteral("CommandWeiter"));
    continue_->hide();
    auto* continueRow = new QHBoxLayout;
    continueRow->addWidget(continue_);
    continueRow->addStretch(1);

    QVBoxLayout* main = standardLayout(this);
    main->addWidget(title);
    main->addLayout(inputs);
    main->addSpacing(px(240));
    main->addLayout(results);
    main->addLayout(continueRow);
    main->addStretch(1);

    // The boxes flash through FieldFlash. The labels use their own single-shot timer of the same
    // length, whose timeout puts back the Window colours that flashLabel saved in labelColours_.
    boxFlash_ =
        new FieldFlash(this, QList<QLineEdit*>(boxes_, boxes_ + 6), QStringLiteral("Timer1"));
    labelTimer_ = named(new QTimer(this), QStringLiteral("Timer2"));
    labelTimer_->setSingleShot(true);
    labelTimer_->setInterval(FieldFlash::kFlashMs);
    connect(labelTimer_, &QTimer::timeout, this, [this] {
        // flashLabel stores all ten colours before it starts the timer. The size guard covers a
        // timeout with fewer colours saved.
        for (int i = 0; i < 10 && i < labelColours_.size(); ++i) {
            QPalette pal = labels_[i]->palette();
            pal.setColor(QPalette::Window, labelColours_[i]);
            labels_[i]->setPalette(pal);
        }
    });

    connect(calculate, &QPushButton::clicked, this, &FormBruchRechnung::Calculate);
    connect(continue_, &QPushButton::clicked, this, &FormBruchRechnung::Continue);
    // Nothing of the result area shows until the first Calculate.
    hideResults();
}

// Hides every result widget but keeps its text, because Continue reads the texts of labels 4 to 8
// after the call.
void FormBruchRechnung::hideResults() {
    for (QLabel* l : labels_)
        l->hide();
    operator_->hide();
    for (QLabel* l : equals_)
        l->hide();
    for (QFrame* b : bars_)
        b->hide();
}

void FormBruchRechnung::Calculate() {
    // Hiding first means a failed calculation leaves no stale result on screen.
    hideResults();
    FractionInput in;
    for (int i = 0; i < 6; ++i) {
        // The separator-free text is written back, so the boxes show exactly what was computed.
        in.texts[i] = withoutSeparators(boxes_[i]->text().toStdString());
        boxes_[i]->setText(QString::fromStdString(in.texts[i]));
    }
    in.op = function_->currentText().toStdString();
    FractionResult r;
    try {
        r = calculateFraction(in);
    } catch (const CalcError&) {
        // Nothing half-done to carry over.
        continue_->hide();
        showMessage(this, tr("Input fault"), QStringLiteral("Error"), MessageIcon::Information);
        return;
    }
    continue_->show();
    // Continue uses this to decide between the mixed-number row and the plain reduced fraction.
    whole_ = r.whole;
    for (int i = 0; i < 4; ++i)
        labels_[i]->setText(text(r.operands[i]));
    operator_->setText(function_->currentText().trimmed());
    labels_[4]->setText(text(r.numerator));
    labels_[5]->setText(text(r.denominator));
    // The mixed-number row appears only for a nonzero whole part, and the remainder fraction only
    // for a nonzero remainder. For example, whole 2 with remainder 0 shows just "= 2".
    if (r.whole != 0) {
        labels_[6]->setText(text(r.whole));
        labels_[7]->setText(text(r.remainder));
        labels_[8]->setText(text(r.denominator));
        labels_[6]->show();
        if (r.remainder != 0) {
            labels_[7]->show();
            labels_[8]->show();
            bars_[3]->show();
        }
        equals_[1]->show();
    }
    labels_[9]->setText(QString::fromStdString(
        formatPicture(r.numerator / r.denominator, "##0.0######", userDecimalSeparator())));
    for (int i : {0, 1, 2, 3, 4, 5, 9})
        labels_[i]->show();
    for (int i = 0; i < 3; ++i)
        bars_[i]->show();
    operator_->show();
    equals_[0]->show();
    equals_[2]->show();
}

// With a whole part, the next first operand is k and r over D; the numerator and denominator stay
// empty when the shown remainder reads as 0. Without one, the reduced fraction becomes the operand
// and the whole part is cleared. The operator is kept in every case.
void FormBruchRechnung::Continue() {
    if (whole_ != 0) {
        boxes_[0]->setText(labels_[6]->text());
        const bool noRest = readNumber(labels_[7]->text().toStdString()) == 0;
        boxes_[1]->setText(noRest ? QString() : labels_[7]->text());
        boxes_[2]->setText(noRest ? QString() : labels_[8]->text());
    } else {
        boxes_[0]->clear();
        boxes_[1]->setText(labels_[4]->text());
        boxes_[2]->setText(labels_[5]->text());
    }
    // The second operand is cleared and waits for new input.
    for (int i = 3; i < 6; ++i)
        boxes_[i]->clear();
    hideResults();
}

// Paints one label in the flash colour and (re)starts the shared timer. At timeout all ten labels
// get their saved colours back, so flashing a second label during a flash extends the flash for
// both.
void FormBruchRechnung::flashLabel(QLabel* label) {
    if (!labelTimer_->isActive()) { // a flash running already remembers the true colours
        labelColours_.clear();
        for (QLabel* l : labels_)
            labelColours_ << l->palette().color(QPalette::Window);
    }
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, FieldFlash::colour());
    label->setPalette(pal);
    labelTimer_->start();
}

// A double-click on any of the six boxes or ten labels pushes its text, flashes that widget and
// consumes the event. Every other event goes to the base class.
bool FormBruchRechnung::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (QLineEdit* b : boxes_)
            if (watched == b) {
                pushNumberText(b->text());
                boxFlash_->flash(b);
                return true;
            }
        for (QLabel* l : labels_)
            if (watched == l) {
                pushNumberText(l->text());
                flashLabel(l);
                return true;
            }
    }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace vuvovo
