#include "services/MessageService.h"

#include <QMessageBox>

namespace vuvovo {

static MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}

void setMessageHandler(MessageHandler h) { handler() = std::move(h); }

void showMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon)
{
    if (handler()) {
        handler()(parent, text, title, icon);
        return;
    }
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MessageIcon::Information: boxIcon = QMessageBox::Information; break;
    case MessageIcon::Warning: boxIcon = QMessageBox::Warning; break;
    case MessageIcon::Critical: boxIcon = QMessageBox::Critical; break;
    case MessageIcon::Question: boxIcon = QMessageBox::Question; break;
    case MessageIcon::None: break;
    }
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

QString messageIconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QStringLiteral("information");
    case MessageIcon::Warning: return QStringLiteral("warning");
    case MessageIcon::Critical: return QStringLiteral("critical");
    case MessageIcon::Question: return QStringLiteral("question");
    case MessageIcon::None: break;
    }
    return QStringLiteral("none");
}

} // namespace vuvovo
