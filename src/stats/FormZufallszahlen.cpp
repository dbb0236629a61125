/*
 * Builds a tool window with fields for the maximum, minimum and quantity, a Yes/No choice for
 * repetition, a calculate button and an output list. Clicking the button runs Calculate, which
 * reads the three fields and passes them, the repetition choice and a draw function on the shared
 * RandomSource to randomList. Depending on the verdict, it either shows a message or fills the
 * list with the returned texts.
 */
#include "stats/FormZufallszahlen.h"

#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/RandomSource.h"
#include "services/MessageService.h"
#include "stats/Combinatorics.h"
#include "ui/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace vuvovo {

FormZufallszahlen::FormZufallszahlen(QWidget* parent)
    : ToolWindow(QStringLiteral("FormZufallszahlen"), parent) {
    auto* title = titleLabel(this, tr("Random Numbers"), QStringLiteral("Label1"));
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(px(120));
    // Puts the label in column 0 and the field in column 1 of the next grid row, and returns the
    // field so the caller can keep it as a member.
    auto addField = [&](int row, const QString& label, const char* labelName,
                        const char* fieldName) {
        auto* l = named(new QLabel(label, this), QString::fromLatin1(labelName));
        auto* f = named(new QLineEdit(this), QString::fromLatin1(fieldName));
        f->setFixedWidth(px(2400));
        fields->addWidget(l, row, 0);
        fields->addWidget(f, row, 1);
        return f;
    };
    max_ = addField(0, tr("Maximum Value:"), "Label2", "TextMax");
    min_ = addField(1, tr("Minimum Value:"), "Label4", "TextMin");
    count_ = addField(2, tr("Quantity:"), "Label5", "TextAnz");
    // The empty third column takes all spare width, so the two used columns keep their natural
    // size.
    fields->setColumnStretch(2, 1);

    auto* frame = named(new QGroupBox(tr("Repetition?"), this), QStringLiteral("FrameGriff"));
    auto* frameLayout = new QHBoxLayout(frame);
    const QString answers[2] = {tr("Yes"), tr("No")};
    for (int i = 0; i < 2; ++i) {
        repeat_[i] = named(new QRadioButton(answers[i], frame),
                           QStringLiteral("OptionWiederholen(%1)").arg(i + 1));
        frameLayout->addWidget(repeat_[i]);
    }
    // Index 0 is "Yes", so repetition is allowed until the user picks "No".
    repeat_[0]->setChecked(true);

    // The caption is "Berechnen" in both languages.
    auto* calculate = named(new QPushButton(QStringLiteral("Berechnen"), this),
                            QStringLiteral("CommandBerechnen"));
    auto* output = named(new QLabel(tr("Output:"), this), QStringLiteral("Label3"));
    list_ = named(new QListWidget(this), QStringLiteral("List1"));
    list_->setFixedWidth(px(3000));
    list_->setUniformItemSizes(true); // 10000 lines are laid out at once

    auto* row = new QHBoxLayout;
    row->addWidget(frame);
    row->addWidget(calculate, 0, Qt::AlignBottom);
    row->addStretch(1);
    QVBoxLayout* main = standardLayout(this);
    main->addWidget(title);
    main->addLayout(fields);
    main->addLayout(row);
    main->addWidget(output);
    main->addWidget(list_, 1, Qt::AlignLeft);

    connect(calculate, &QPushButton::clicked, this, &FormZufallszahlen::Calculate);
}

void FormZufallszahlen::Calculate() {
    // Cleared first, so a click that ends in a message leaves an empty list and not the previous
    // result.
    list_->clear();
    double quantity = 0, maximum = 0, minimum = 0;
    try {
        // The fields are read in this order; if one throws, the values not yet read stay at 0.
        quantity = readFieldText(count_->text().toStdString());
        maximum = readFieldText(max_->text().toStdString());
        minimum = readFieldText(min_->text().toStdString());
    } catch (const CalcError&) {
        quantity = HUGE_VAL; // beyond the double range: an input fault below
    }
    RandomSource& source = RandomSource::instance();
    // repeat_[0] being checked means "Yes", so repetition is allowed; the lambda holds the source
    // by reference and draws one uniform value per call.
    const RandomList out = randomList(minimum, maximum, quantity, repeat_[0]->isChecked(),
                                      [&source] { return source.uniform(); });
    // Both fault verdicts show their message and return before the list is filled.
    switch (out.verdict) {
    case RandomVerdict::InputFault:
        showMessage(this, tr("Input fault"), QStringLiteral("Error"), MessageIcon::Information);
        return;
    case RandomVerdict::RangeTooSmall:
        showMessage(this, tr("Difference Max-Min < Numbers"),
                    QGuiApplication::applicationDisplayName(), MessageIcon::Warning);
        return;
    case RandomVerdict::Ok:
        break;
    }
    // Converts every text at once, so the list receives all items in a single addItems call.
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(out.texts.size()));
    for (const std::string& t : out.texts)
        texts << QString::fromStdString(t);
    list_->addItems(texts);
}

} // namespace vuvovo
