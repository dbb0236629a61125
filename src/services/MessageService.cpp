/*
 * Shows messages, Retry/Cancel boxes and questions, each through a handler kept in a
 * function-local static. When that handler is empty, a modal QMessageBox is built instead.
 * boxIconOf and messageIconName map MessageIcon to Qt's icons and to lower-case names.
 */
#include "services/MessageService.h"

#include <QMessageBox>

namespace vuvovo {

static MessageHandler& handler() {
    static MessageHandler h;
    return h;
}

static RetryHandler& retryHandler() {
    static RetryHandler h;
    return h;
}

static QuestionHandler& questionHandler() {
    static QuestionHandler h;
    return h;
}

// None, and any value outside the enum, falls through to NoIcon.
static QMessageBox::Icon boxIconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString runTimeErrorText(int number, const QString& description, const QString& lead) {
    // For example, number 53 with the description "File not found" gives "Run-time error '53': ",
    // then two line breaks, then "File not found".
    return lead + QString::number(number) + QStringLiteral("': \n\n") + description;
}

void setMessageHandler(MessageHandler h) {
    handler() = std::move(h);
}
void setRetryHandler(RetryHandler h) {
    retryHandler() = std::move(h);
}
void setQuestionHandler(QuestionHandler h) {
    questionHandler() = std::move(h);
}

bool askRetry(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) {
    if (retryHandler()) return retryHandler()(parent, text, title, icon);
    QMessageBox box(boxIconOf(icon), title, text, QMessageBox::Retry | QMessageBox::Cancel, parent);
    // Enter chooses Retry and Escape chooses Cancel; only an explicit Retry returns true.
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Retry;
}

Answer askQuestion(QWidget* parent, const QString& text, const QString& title, bool withCancel) {
    if (questionHandler()) {
        const Answer a = questionHandler()(parent, text, title, withCancel);
        // A handler that answers Cancel where no Cancel button exists is read as No, as Escape
        // would be for the real box.
        return a == Answer::Cancel && !withCancel ? Answer::No : a;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    // Escape maps to Cancel when that button exists, and to No otherwise.
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Any other result is read as Cancel, or as No when the box has no Cancel.
    default:
        return withCancel ? Answer::Cancel : Answer::No;
    }
}

void showMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) {
    if (handler()) {
        handler()(parent, text, title, icon);
        return;
    }
    QMessageBox box(boxIconOf(icon), title, text, QMessageBox::Ok, parent);
    // The box has only OK, so its result is not needed.
    box.exec();
}

QString messageIconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QStringLiteral("information");
    case MessageIcon::Warning:
        return QStringLiteral("warning");
    case MessageIcon::Critical:
        return QStringLiteral("critical");
    case MessageIcon::Question:
        return QStringLiteral("question");
    case MessageIcon::None:
        break;
    }
    // None and any unknown value give "none".
    return QStringLiteral("none");
}

} // namespace vuvovo
