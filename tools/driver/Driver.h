#pragma once
// The headless UI driver: reads a script of words, acts on the real windows as a user
// would, and prints what it is asked to print.
//
// Its words live in a table. Each window group registers its own in a file of its own
// (CalcWords.cpp, OptionsWords.cpp, CollectionWords.cpp, ControlWords.cpp, DialogWords.cpp);
// this file keeps the table, the reading of lines and the words that drive the program.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QSize>

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

namespace vuvovo {

class Driver;
class FormRechner;
class Program;

// One way of running a word. `arg` is the rest of the line after the word, trimmed; `rest`
// is the same untrimmed (texts keep their blanks). A handler that does not take this form of
// the word returns false, having printed nothing, and the next handler of the word is tried.
using DriverWord = std::function<bool(Driver& driver, const QString& arg, const QString& rest)>;

class DriverWords {
public:
    // Handlers of one word are tried in the order they were added.
    void add(const QString& word, DriverWord handler);
    const std::vector<DriverWord>* find(const QString& word) const;

private:
    QHash<QString, std::vector<DriverWord>> words_;
};

// The window groups' words, in the order the table asks them: the specific forms before the
// general ones.
void registerCalcWords(DriverWords& words);
void registerOptionsWords(DriverWords& words);
void registerCollectionWords(DriverWords& words);
void registerDialogWords(DriverWords& words);
void registerControlWords(DriverWords& words);
// Puts the driver's answers in place of the file, colour, retry and question dialogs, so that
// none waits for a person; nullptr brings the real dialogs back.
void installDialogAnswers(Driver* driver);

// "WIDTH HEIGHT" of the `screen` word, in pixels; nothing for any other text.
std::optional<QSize> screenSize(const QString& arg);

class Driver {
public:
    Driver(std::ostream& out);
    ~Driver();

    // Runs every line; returns 0, or 2 when any line was in error.
    int run(std::istream& in);
    void runLine(const QString& line);
    bool hadError() const { return hadError_; }

    // For the words.
    void print(const QString& text);
    void error(const QString& reason);
    // Lets queued events run, as after every word.
    void settle();
    // The program of this run, or nullptr before `open FormRechner`.
    Program* program() const { return program_.get(); }
    // A window by its objectName, or nullptr with "window not open: NAME" reported.
    QWidget* window(const QString& name);
    // "Form.Control", or nullptr with the error reported.
    QWidget* control(const QString& path);
    FormRechner* calculator();
    // Keeps a line for the next `messages`, and hands them out.
    void recordMessage(const QString& line);
    QStringList takeMessages();
    // Starts the program unless it runs, and shows the calculator.
    void openCalculator();
    // The normal shutdown and a new start; false when nothing runs.
    bool restartProgram();

private:
    std::ostream& out_;
    bool hadError_ = false;
    std::unique_ptr<Program> program_;
    QStringList messages_;
    DriverWords words_;
};

} // namespace vuvovo
