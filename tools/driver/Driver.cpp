/*
 * Runs a script one line at a time. Each line is split into a word and its argument, and the
 * word's handlers from the table are tried in order until one takes the line; queued events run
 * before and after each word. The constructor installs the message recorder and the dialog
 * answers, then fills the table in a fixed order. The destructor shuts the program down while both
 * are still in place, prints what that shutdown showed, and then removes them. Any error prints
 * "error: " and makes run return 2.
 */
#include "driver/Driver.h"

#include "app/Program.h"
#include "calc/FormRechner.h"
#include "driver/CollectionWords.h"
#include "services/DataFolder.h"
#include "services/MessageService.h"
#include "services/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>

#include <istream>
#include <ostream>
#include <string>

namespace vuvovo {

void DriverWords::add(const QString& word, DriverWord handler) {
    // Appending keeps the order of registration, so when several groups add the same word, the
    // handler of the group registered first is tried first.
    words_[word].push_back(std::move(handler));
}

const std::vector<DriverWord>* DriverWords::find(const QString& word) const {
    const auto it = words_.constFind(word);
    return it == words_.constEnd() ? nullptr : &*it;
}

std::optional<QSize> screenSize(const QString& arg) {
    const QStringList parts = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool okW = false, okH = false;
    const int w = parts.value(0).toInt(&okW);
    const int h = parts.value(1).toInt(&okH);
    // Both numbers must parse and lie in range. "1024 768" gives 1024 by 768. "1024" fails because
    // the missing height does not parse, "300 200" is too small, and "1 2 3" is rejected for
    // having three parts.
    if (parts.size() != 2 || !okW || !okH || w < 320 || h < 240 || w > 16384 || h > 16384)
        return std::nullopt;
    return QSize(w, h);
}

namespace {
// A word that takes every form of its arguments.
template <class F> DriverWord always(F f) {
    // Always reports the line as taken, so no later form of the word is tried, even when the
    // handler has reported an error.
    return [f](Driver& d, const QString& arg, const QString& rest) {
        f(d, arg, rest);
        return true;
    };
}

// The words that drive the program itself and look at its files.
void registerProgramWords(DriverWords& words) {
    words.add(QStringLiteral("open"), always([](Driver& d, const QString& arg, const QString&) {
                  if (arg != QLatin1String("FormRechner"))
                      return d.error(QStringLiteral("unknown window: ") + arg);
                  d.openCalculator();
              }));
    words.add(QStringLiteral("screen"), always([](Driver& d, const QString& arg, const QString&) {
                  // The driver's main sets the screen from the script's first words.
                  const std::optional<QSize> size = screenSize(arg);
                  if (!size)
                      return d.error(QStringLiteral("screen takes a width and a height in "
                                                    "pixels (320 x 240 or more): ") +
                                     arg);
                  const QScreen* screen = QGuiApplication::primaryScreen();
                  // This word cannot resize anything; it only checks that the primary screen
                  // already has the size asked for.
                  if (!screen || screen->geometry().size() != *size)
                      d.error(QStringLiteral("screen comes before every other word: ") + arg);
              }));
    words.add(QStringLiteral("restart"), always([](Driver& d, const QString&, const QString&) {
                  if (!d.restartProgram()) d.error(QStringLiteral("nothing to restart"));
              }));
    words.add(QStringLiteral("wait"), always([](Driver& d, const QString& arg, const QString&) {
                  bool ok = false;
                  const int ms = arg.toInt(&ok);
                  if (!ok || ms < 0)
                      return d.error(QStringLiteral("wait takes milliseconds: ") + arg);
                  QElapsedTimer t;
                  t.start();
                  // WaitForMoreEvents with a 10 ms limit lets the loop sleep between events
                  // instead of spinning; "wait 0" returns at once.
                  while (t.elapsed() < ms)
                      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
              }));
    words.add(QStringLiteral("messages"), always([](Driver& d, const QString&, const QString&) {
                  for (const QString& m : d.takeMessages())
                      d.print(m);
              }));
    words.add(QStringLiteral("settings"), always([](Driver& d, const QString&, const QString&) {
                  AppSettings::sync();
                  for (const QString& line : AppSettings::dump())
                      d.print(line);
              }));
    words.add(QStringLiteral("file"), always([](Driver& d, const QString& arg, const QString&) {
                  // The same path rule as the file answers: rejects empty names, any "..", and
                  // names starting with a slash.
                  if (arg.isEmpty() || arg.contains(QLatin1String("..")) ||
                      arg.startsWith(QLatin1Char('/')))
                      return d.error(QStringLiteral("not a file of the data folder: ") + arg);
                  QFile f(dataFolder() + QLatin1Char('/') + arg);
                  if (!f.open(QIODevice::ReadOnly))
                      return d.error(QStringLiteral("no such file: ") + arg);
                  QString text = QString::fromUtf8(f.readAll());
                  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
                  // CRLF becomes LF and one final newline is dropped, so "a\nb\n" prints two
                  // lines, not three. An empty file prints one empty line.
                  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
                  for (const QString& line : text.split(QLatin1Char('\n')))
                      d.print(line);
              }));
    words.add(QStringLiteral("shot"), always([](Driver& d, const QString& arg, const QString&) {
                  const QStringList parts = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                  if (parts.size() != 2)
                      return d.error(QStringLiteral("shot takes a window and a file: ") + arg);
                  QWidget* w = d.window(parts[0]);
                  // window() has already reported the error.
                  if (!w) return;
                  // With no format given, save picks the image format from the file's suffix.
                  if (!w->grab().save(parts[1]))
                      d.error(QStringLiteral("cannot write ") + parts[1]);
              }));
}
} // namespace

Driver::Driver(std::ostream& out) : out_(out) {
    setMessageHandler(
        [this](QWidget*, const QString& text, const QString& title, MessageIcon icon) {
            // Each message must stay on one output line, so line breaks become a literal
            // backslash-n: "A\r\nB" is recorded as TITLE|ICON|A\nB.
            QString t = text;
            t.replace(QLatin1String("\r\n"), QLatin1String("\\n"))
                .replace(QLatin1Char('\n'), QLatin1String("\\n"));
            recordMessage(title + QLatin1Char('|') + messageIconName(icon) + QLatin1Char('|') + t);
        });
    // Put in place before any word runs, so no file, colour, retry or question dialog blocks the
    // script.
    installDialogAnswers(this);
    // The specific forms of a word first, the general ones (any control) last.
    registerCalcWords(words_);
    registerOptionsWords(words_);
    registerCollectionWords(words_);
    registerDialogWords(words_);
    registerProgramWords(words_);
    registerControlWords(words_);
}

Driver::~Driver() {
    // The normal shutdown while the recorder and the answers are in place: nothing it shows
    // may wait for a person. What it shows is printed as `messages` prints it.
    const qsizetype before = messages_.size();
    program_.reset();
    // Objects whose deletion was deferred during shutdown are deleted now, while the recorder
    // still catches what they show.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only messages added since the shutdown began are printed; earlier ones not taken by
    // `messages` stay unprinted.
    for (qsizetype i = before; i < messages_.size(); ++i)
        print(messages_[i]);
    setMessageHandler({});
    installDialogAnswers(nullptr);
}

int Driver::run(std::istream& in) {
    std::string line;
    while (std::getline(in, line))
        runLine(QString::fromStdString(line));
    return hadError_ ? 2 : 0;
}

void Driver::print(const QString& text) {
    out_ << text.toStdString() << '\n' << std::flush;
}

void Driver::error(const QString& reason) {
    hadError_ = true;
    print(QStringLiteral("error: ") + reason);
}

void Driver::settle() {
    QCoreApplication::processEvents();
}

void Driver::recordMessage(const QString& line) {
    messages_ << line;
}

QStringList Driver::takeMessages() {
    // The list is handed out and left empty, so each message is printed by `messages` once.
    return std::exchange(messages_, {});
}

void Driver::runLine(const QString& raw) {
    QString line = raw;
    // getline leaves the CR of a CRLF line in place.
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString trimmed = line.trimmed();
    // Blank lines and lines starting with # are skipped without settling.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return;
    const qsizetype sp = trimmed.indexOf(QLatin1Char(' '));
    const QString word = sp < 0 ? trimmed : trimmed.left(sp);
    const QString arg = sp < 0 ? QString() : trimmed.mid(sp + 1);
    // The rest of the line as written, blanks included.
    const qsizetype at = line.indexOf(word) + word.size();
    const QString rest = sp < 0 ? QString() : line.mid(at + 1);

    // What fell due while the line was on its way (a timer, a queued layout) runs before the
    // word, not between the events the word sends.
    settle();
    const std::vector<DriverWord>* handlers = words_.find(word);
    if (!handlers) {
        error(QStringLiteral("unknown word: ") + word);
    } else {
        bool taken = false;
        for (const DriverWord& handler : *handlers)
            if ((taken = handler(*this, arg, rest))) break;
        // The word exists, but every handler declined the line.
        if (!taken) error(QStringLiteral("cannot ") + word + QStringLiteral(": ") + arg);
    }
    settle();
}

QWidget* Driver::window(const QString& name) {
    // calculator() reports its own error, so no second one is added below.
    if (name == QLatin1String("FormRechner")) return calculator();
    // The other windows are found among the program's top-level windows, shown or hidden.
    if (program_)
        if (QWidget* w = findFormWindow(name)) return w;
    error(QStringLiteral("window not open: ") + name);
    return nullptr;
}

QWidget* Driver::control(const QString& path) {
    // The split is at the first dot: "FormOptionen.CheckHyp" gives window FormOptionen and control
    // CheckHyp. Later dots stay in the control name, which findChild searches for at any depth.
    const qsizetype dot = path.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        error(QStringLiteral("expected Form.Control: ") + path);
        return nullptr;
    }
    QWidget* w = window(path.left(dot));
    if (!w) return nullptr;
    const QString name = path.mid(dot + 1);
    if (QWidget* c = w->findChild<QWidget*>(name)) return c;
    error(QStringLiteral("unknown control: ") + path);
    return nullptr;
}

FormRechner* Driver::calculator() {
    if (program_ && program_->calculator()) return program_->calculator();
    error(QStringLiteral("window not open: FormRechner"));
    return nullptr;
}

void Driver::openCalculator() {
    // The Program is made once; start runs only while no calculator exists, so a second `open`
    // just shows and activates the window.
    if (!program_) program_ = std::make_unique<Program>();
    if (!program_->calculator()) program_->start();
    program_->calculator()->show();
    program_->calculator()->activateWindow();
    settle();
    finishPendingLayout();
}

bool Driver::restartProgram() {
    if (!program_) return false;
    program_.reset(); // the normal shutdown
    // The old program's deferred deletions finish before the new program creates its windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program_ = std::make_unique<Program>();
    program_->start();
    settle();
    finishPendingLayout();
    return true;
}

} // namespace vuvovo
