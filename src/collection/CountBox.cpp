/*
 * Shows a line edit with two stacked arrow buttons and turns its text into a count through the
 * window's rule. Leaving the edit, a button press, or, once setRewriteWhileTyping() has been
 * called, every change of the text runs apply(). apply() writes the rule's result back into the
 * edit and emits applied(). step() adds its delta to that result before writing it.
 */
#include "collection/CountBox.h"

#include "ui/Twips.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vuvovo {

CountBox::CountBox(const QString& editName, const QString& upDownName, Rule rule,
                   const QString& initial, QWidget* parent)
    : QWidget(parent), rule_(std::move(rule)) {
    edit_ = new QLineEdit(initial, this);
    edit_->setObjectName(editName);
    edit_->setFixedWidth(px(900));
    auto* upDown = new QWidget(this);
    upDown->setObjectName(upDownName);
    up_ = new QToolButton(upDown);
    up_->setObjectName(upDownName + QStringLiteral("Up"));
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(upDown);
    down_->setObjectName(upDownName + QStringLiteral("Down"));
    down_->setArrowType(Qt::DownArrow);
    auto* buttons = new QVBoxLayout(upDown);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    for (QToolButton* b : {up_, down_}) {
        b->setFixedSize(px(300), px(180));
        buttons->addWidget(b);
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit_);
    row->addWidget(upDown);

    connect(edit_, &QLineEdit::editingFinished, this, &CountBox::apply);
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void CountBox::setRewriteWhileTyping(Rewrite rewrite) {
    rewrite_ = std::move(rewrite);
    // Connected only here, so without a rewrite, typing alone applies nothing until the edit loses
    // focus or Return is pressed.
    connect(edit_, &QLineEdit::textChanged, this, &CountBox::apply);
}

int CountBox::apply() {
    const int count = rule_(edit_->text());
    const QString text = rewrite_ ? rewrite_(edit_->text()) : QString::number(count);
    // With a rule that caps at 200, the text "500" gives count 200 and text "200", which differs,
    // so the edit is rewritten.
    if (edit_->text() != text) {
        edit_->setText(text);
        // While typing, the change of the text has applied the rewritten text already.
        if (rewrite_) return count;
    }
    emit applied(count);
    return count;
}

void CountBox::step(int delta) {
    const QString text = QString::number(rule_(edit_->text()) + delta);
    // When the new text equals the old one, as at the rule's limit, setText() fires no change. So
    // apply() must then be called directly below.
    if (rewrite_ && text != edit_->text()) {
        edit_->setText(text); // applied by the change
        return;
    }
    edit_->setText(text);
    apply();
}

} // namespace vuvovo
