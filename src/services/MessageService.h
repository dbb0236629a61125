#pragma once
// Every window shows its messages through showMessage; tests and the driver install a
// recorder instead of the modal box.
#include <QString>
#include <functional>

class QWidget;

namespace vuvovo {

enum class MessageIcon { None, Information, Warning, Critical, Question };

using MessageHandler = std::function<void(QWidget* parent, const QString& text,
                                          const QString& title, MessageIcon icon)>;

void showMessage(QWidget* parent, const QString& text, const QString& title,
                 MessageIcon icon = MessageIcon::Information);

// Replaces the modal box; an empty handler brings the box back.
void setMessageHandler(MessageHandler handler);

QString messageIconName(MessageIcon icon);

// The text of the box that reports a failed save or sum: `lead` (a window may translate it),
// the error number, "': ", two line breaks and the error's description.
QString runTimeErrorText(int number, const QString& description,
                         const QString& lead = QStringLiteral("Run-time error '"));

// A box with Retry and Cancel: true when the user chose Retry.
bool askRetry(QWidget* parent, const QString& text, const QString& title,
              MessageIcon icon = MessageIcon::Warning);
using RetryHandler = std::function<bool(QWidget* parent, const QString& text, const QString& title,
                                        MessageIcon icon)>;
void setRetryHandler(RetryHandler handler); // empty: the real box

// A question with Yes, No and Cancel (or only Yes and No); Escape or the close box cancel,
// and where there is no Cancel button that counts as No.
enum class Answer { Yes, No, Cancel };
Answer askQuestion(QWidget* parent, const QString& text, const QString& title,
                   bool withCancel = true);
using QuestionHandler = std::function<Answer(QWidget* parent, const QString& text,
                                             const QString& title, bool withCancel)>;
void setQuestionHandler(QuestionHandler handler); // empty: the real box

} // namespace vuvovo
