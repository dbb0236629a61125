// Answers for the dialogs that would wait for a person:
//   answer open FILE | answer save FILE   the next file dialog of that kind returns FILE of
//                                         the data folder
//   answer colour #rrggbb                 the next colour dialog returns that colour
//   answer retry                          the next Retry/Cancel box returns Retry
//   answer yes | answer no                the next question returns Yes / No
//   answer open|save|colour|retry|question cancel
//                                         the next dialog of that kind is cancelled
// Answers wait in order, one queue per kind. A dialog with no answer waiting is cancelled;
// Retry/Cancel boxes and questions are recorded for `messages` either way, as
// TITLE|ICON|TEXT like every message.
#include "driver/Driver.h"

#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"

#include <QColor>
#include <QHash>
#include <QRegularExpression>

#include <deque>
#include <optional>

namespace vuvovo {

namespace {

// What waits for the next dialog of a kind; an empty optional is "cancel".
QHash<QString, std::deque<std::optional<QString>>>& answers() {
    static QHash<QString, std::deque<std::optional<QString>>> a;
    return a;
}

std::optional<QString> nextAnswer(const QString& kind) {
    auto& queue = answers()[kind];
    if (queue.empty()) return std::nullopt;
    // Copied out as a flag and a text: GCC 12 takes a copied optional<QString> for unset.
    const bool cancel = !queue.front().has_value();
    const QString text = queue.front().value_or(QString());
    queue.pop_front();
    if (cancel) return std::nullopt;
    return text;
}

void record(Driver* driver, const QString& title, MessageIcon icon, const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\\n"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    driver->recordMessage(title + QLatin1Char('|') + messageIconName(icon) + QLatin1Char('|') + t);
}

void answer(Driver& d, const QString& arg) {
    const QStringList parts = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString kind = parts.value(0);
    const QString value = parts.mid(1).join(QLatin1Char(' '));
    static const QStringList kinds = {QStringLiteral("open"), QStringLiteral("save"),
                                      QStringLiteral("colour"), QStringLiteral("retry"),
                                      QStringLiteral("question")};
    if ((kind == QLatin1String("yes") || kind == QLatin1String("no")) && parts.size() == 1) {
        answers()[QStringLiteral("question")].push_back(kind);
        return;
    }
    if (!kinds.contains(kind))
        return d.error(QStringLiteral("answer takes open, save, colour, retry, yes, no or "
                                      "question: ") +
                       arg);
    if (value == QLatin1String("cancel")) {
        answers()[kind].push_back(std::nullopt);
        return;
    }
    if (kind == QLatin1String("retry") && value.isEmpty()) {
        answers()[kind].push_back(QStringLiteral("retry"));
        return;
    }
    if (kind == QLatin1String("retry") || kind == QLatin1String("question"))
        return d.error(QStringLiteral("answer ") + kind + QStringLiteral(" takes cancel: ") + arg);
    if (kind == QLatin1String("colour")) {
        static const QRegularExpression rgb(QStringLiteral("^#[0-9a-fA-F]{6}$"));
        if (!rgb.match(value).hasMatch())
            return d.error(QStringLiteral("a colour is #rrggbb: ") + value);
        answers()[kind].push_back(value.toLower());
        return;
    }
    if (value.isEmpty() || value.contains(QLatin1String("..")) ||
        value.startsWith(QLatin1Char('/')))
        return d.error(QStringLiteral("not a file of the data folder: ") + value);
    answers()[kind].push_back(value);
}

std::optional<QString> fileAnswer(const QString& kind) {
    const std::optional<QString> name = nextAnswer(kind);
    if (!name) return std::nullopt;
    return dataFolder() + QLatin1Char('/') + *name;
}

} // namespace

void installDialogAnswers(Driver* driver) {
    answers().clear();
    if (!driver) {
        setOpenFileChooser({});
        setSaveFileChooser({});
        setColourChooser({});
        setRetryHandler({});
        setQuestionHandler({});
        return;
    }
    setOpenFileChooser([](QWidget*, const QString&, const QString&, const QString&) {
        return fileAnswer(QStringLiteral("open"));
    });
    setSaveFileChooser([](QWidget*, const QString&, const QString&, const QString&) {
        return fileAnswer(QStringLiteral("save"));
    });
    setColourChooser([](QWidget*, const QColor&) -> std::optional<QColor> {
        const std::optional<QString> c = nextAnswer(QStringLiteral("colour"));
        if (!c) return std::nullopt;
        return QColor::fromString(*c);
    });
    setRetryHandler(
        [driver](QWidget*, const QString& text, const QString& title, MessageIcon icon) {
            record(driver, title, icon, text);
            return nextAnswer(QStringLiteral("retry")).has_value();
        });
    setQuestionHandler([driver](QWidget*, const QString& text, const QString& title, bool) {
        record(driver, title, MessageIcon::Question, text);
        const std::optional<QString> a = nextAnswer(QStringLiteral("question"));
        if (!a) return Answer::Cancel;
        return *a == QLatin1String("yes") ? Answer::Yes : Answer::No;
    });
}

void registerDialogWords(DriverWords& words) {
    words.add(QStringLiteral("answer"), [](Driver& d, const QString& arg, const QString&) {
        answer(d, arg);
        return true;
    });
}

} // namespace vuvovo
