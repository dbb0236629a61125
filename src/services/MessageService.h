#pragma once
// Every window shows its messages through showMessage; tests and the driver install a
// recorder instead of the modal box.
#include <QString>
#include <functional>

class QWidget;

namespace vuvovo {

enum class MessageIcon { None, Information, Warning, Critical, Question };

using MessageHandler =
    std::function<void(QWidget* parent, const QString& text, const QString& title, MessageIcon icon)>;

void showMessage(QWidget* parent, const QString& text, const QString& title,
                 MessageIcon icon = MessageIcon::Information);

// Replaces the modal box; an empty handler brings the box back.
void setMessageHandler(MessageHandler handler);

QString messageIconName(MessageIcon icon);

} // namespace vuvovo
