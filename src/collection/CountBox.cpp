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

int CountBox::apply() {
    const int count = rule_(edit_->text());
    const QString text = QString::number(count);
    if (edit_->text() != text) edit_->setText(text);
    emit applied(count);
    return count;
}

void CountBox::step(int delta) {
    edit_->setText(QString::number(rule_(edit_->text()) + delta));
    apply();
}

} // namespace vuvovo
