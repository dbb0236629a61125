/*
 * Runs a number-theory window with three modes chosen by radio buttons: the prime factorisation of
 * Text(1), or the LCM or GCD of Text(1) and Text(2). chooseMode stores mode_ and shows the second
 * field only in modes 2 and 3. Calculate cuts each input to ten characters, validates it, strips
 * its separators and writes it back. It then either calls PrimeBer, which fills the read-only
 * output from factorisationText, or writes lcmExact or gcdExact into Text(3). Double-clicking any
 * field pushes its text and flashes it.
 */
#include "stats/FormKgV_GgT.h"

#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "services/MessageService.h"
#include "stats/Fractions.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vuvovo {

namespace {

// Number of characters kept in each input; Calculate cuts longer text before any check.
constexpr int kMaxDigits = 10;

// The value a box's text is checked with before its separators go: the leading number, or
// nothing where it is beyond the double range.
std::optional<double> leadingValue(const QString& text) {
    // When readNumber throws CalcError this returns nothing, which Calculate treats like a value
    // below 1.
    try {
        return readNumber(text.toStdString());
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

} // namespace

FormKgV_GgT::FormKgV_GgT(QWidget* parent) : ToolWindow(QStringLiteral("FormKgV_GgT"), parent) {
    auto* frame = named(new QGroupBox(tr("Selection"), this), QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    const QString names[3] = {tr("Primfactorization"), tr("LCM"), tr("GCD")};
    for (int i = 0; i < 3; ++i) {
        options_[i] =
            named(new QRadioButton(names[i], frame), QStringLiteral("Option1(%1)").arg(i + 1));
        frameLayout->addWidget(options_[i], 0, Qt::AlignLeft);
        // Radio index 0..2 maps to modes 1..3.
        connect(options_[i], &QRadioButton::clicked, this, [this, i] { chooseMode(i + 1); });
    }
    // Matches the default mode_ of 1, which is why only Text(1) is shown at the end of the
    // constructor.
    options_[0]->setChecked(true);

    const QString captions[3] = {tr("1.Number"), tr("2.Number"), tr("Result:")};
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(px(120));
    for (int i = 0; i < 3; ++i) {
        labels_[i] = named(new QLabel(captions[i], this), QStringLiteral("Label%1").arg(i + 1));
        texts_[i] = named(new QLineEdit(this), QStringLiteral("Text(%1)").arg(i + 1));
        texts_[i]->setFixedSize(px(2385), px(300));
        texts_[i]->installEventFilter(this);
        fields->addWidget(labels_[i], i, 0);
        fields->addWidget(texts_[i], i, 1);
    }
    fields->setColumnStretch(2, 1);

    output_ = named(new QPlainTextEdit(this), QStringLiteral("TextAusgabe"));
    output_->setReadOnly(true);
    output_->setLineWrapMode(QPlainTextEdit::NoWrap);
    output_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A fixed-width font keeps the factorisation text aligned; wrapping is off and the horizontal
    // scroll bar is always shown.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(9.75);
    output_->setFont(mono);
    output_->setFixedSize(px(5160), px(705));
    primeNote_ = named(new QLabel(tr("is a Prime Number"), this), QStringLiteral("Label5"));
    auto* calculate = named(new QPushButton(tr("Calculate"), this), QStringLiteral("Command1"));

    QVBoxLayout* main = standardLayout(this);
    main->addWidget(frame, 0, Qt::AlignLeft);
    main->addLayout(fields);
    main->addWidget(output_);
    main->addWidget(primeNote_);
    main->addWidget(calculate, 0, Qt::AlignLeft);
    main->addStretch(1);

    flash_ = new FieldFlash(this, QList<QLineEdit*>(texts_, texts_ + 3), QStringLiteral("Timer1"));
    connect(calculate, &QPushButton::clicked, this, &FormKgV_GgT::Calculate);

    labels_[1]->hide();
    texts_[1]->hide();
    labels_[2]->hide();
    texts_[2]->hide();
    output_->hide();
    primeNote_->hide();
}

// Also checks the radio button, so a call from code keeps the selection in step. The result field
// is hidden on every change. Output and prime note are hidden only for modes 2 and 3, so choosing
// mode 1 leaves them as they were.
void FormKgV_GgT::chooseMode(int mode) {
    mode_ = mode;
    options_[mode - 1]->setChecked(true);
    labels_[2]->hide();
    texts_[2]->hide();
    const bool two = mode != 1;
    labels_[1]->setVisible(two);
    texts_[1]->setVisible(two);
    if (two) {
        primeNote_->hide();
        output_->hide();
    }
}

void FormKgV_GgT::Calculate() {
    primeNote_->hide();
    // The cut stays in the box even when the checks below return early; "12345678901" becomes
    // "1234567890".
    for (int i = 0; i < 2; ++i)
        if (texts_[i]->text().size() > kMaxDigits)
            texts_[i]->setText(texts_[i]->text().left(kMaxDigits));

    // A value below 1 (checked with the separators still in the text), and one that is no
    // whole number up to ten digits once they are gone, change nothing.
    const int count = mode_ == 1 ? 1 : 2;
    std::uint64_t values[2] = {0, 0};
    QString stripped[2];
    // Every input is checked before any is written back, so an invalid second value leaves the
    // first box untouched as well.
    for (int i = 0; i < count; ++i) {
        const auto v = leadingValue(texts_[i]->text());
        if (!v || *v < 1) return;
        stripped[i] = QString::fromStdString(withoutSeparators(texts_[i]->text().toStdString()));
        const auto whole = wholeInRange(stripped[i].toStdString());
        if (!whole) return;
        values[i] = *whole;
    }
    for (int i = 0; i < count; ++i)
        texts_[i]->setText(stripped[i]);

    if (mode_ == 1) {
        PrimeBer();
        labels_[2]->show();
        output_->show();
        return;
    }
    // Both functions take whole numbers; the result goes through double for generalText.
    const double result = mode_ == 2 ? static_cast<double>(lcmExact(values[0], values[1]))
                                     : static_cast<double>(gcdExact(values[0], values[1]));
    texts_[2]->setText(generalText(result));
    labels_[2]->show();
    texts_[2]->show();
}

// Reads Text(1) again, because this can also be called directly. Text that is not a whole number
// in range is ignored. The value 1 is refused with a warning, and the box is cleared and focused.
void FormKgV_GgT::PrimeBer() {
    const auto value = wholeInRange(texts_[0]->text().toStdString());
    if (!value) return;
    if (*value == 1) {
        showMessage(this, tr("1 is not prime by definition!"), QStringLiteral("ERROR"),
                    MessageIcon::Warning);
        texts_[0]->clear();
        texts_[0]->setFocus();
        return;
    }
    bool prime = false;
    output_->setPlainText(
        QString::fromStdString(factorisationText(static_cast<double>(*value), &prime)));
    if (prime) primeNote_->show();
}

// A double-click on any of the three fields pushes its text, flashes it and consumes the event.
bool FormKgV_GgT::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick)
        for (QLineEdit* t : texts_)
            if (watched == t) {
                pushNumberText(t->text());
                flash_->flash(t);
                return true;
            }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace vuvovo
