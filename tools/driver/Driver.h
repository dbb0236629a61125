#pragma once
// The headless UI driver: reads a script of words, acts on the real windows as a user
// would, and prints what it is asked to print.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <iosfwd>
#include <memory>

namespace vuvovo {

class FormRechner;
class Program;

class Driver {
public:
    Driver(std::ostream& out);
    ~Driver();

    // Runs every line; returns 0, or 2 when any line was in error.
    int run(std::istream& in);
    void runLine(const QString& line);
    bool hadError() const { return hadError_; }

private:
    void error(const QString& reason);
    void print(const QString& text);
    QWidget* window(const QString& name);
    QWidget* control(const QString& path);
    FormRechner* calculator();
    void settle();

    void open(const QString& arg);
    void key(const QString& arg);
    void mouse(const QString& word, const QString& arg);
    void set(const QString& arg);
    void printWord(const QString& arg);
    void state(const QString& arg);
    void stack(const QString& arg);
    void messages();
    void shot(const QString& arg);
    void mode(const QString& arg);
    void wait(const QString& arg);
    void menu(const QString& arg);
    void settings();
    void restart();
    void file(const QString& arg);

    std::ostream& out_;
    bool hadError_ = false;
    std::unique_ptr<Program> program_;
    QStringList messages_;
};

} // namespace vuvovo
