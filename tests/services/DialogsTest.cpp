/*
 * Checks how a save path takes the extension of the chosen file filter and how chooseSaveFile asks
 * before replacing a file. withFilterExtension runs over a table of path and filter pairs. The
 * fixture swaps the save dialog and the question box for lambdas through setSaveFileChooser and
 * setQuestionHandler, so chooseSaveFile runs with no window and each question it asks is recorded
 * as title|text. TearDown clears both hooks, because the lambdas capture the fixture.
 */
#include "services/Dialogs.h"

#include "services/MessageService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace vuvovo {
namespace {

TEST(SaveDialog, ABareNameTakesTheFiltersExtension) {
    struct Case {
        const char* path;
        const char* filter;
        const char* expected;
    };
    // An extension is added only when the last path part has no dot and the first filter names a
    // pattern with an extension; "*" and "*.*" add nothing.
    const Case cases[] = {
        {"/d/drawing1", "GeoCadFile (*.gca)", "/d/drawing1.gca"},
        {"/d/m", "MatrixFile (*.max)", "/d/m.max"},
        {"/d/rows", "Comma Delimited Text (*.csv *.txt)", "/d/rows.csv"}, // the first pattern
        {"/d/rows", "Comma Delimited Text (*.csv;*.txt)", "/d/rows.csv"},
        {"/d/rows", "Text (*.txt);;Comma (*.csv)", "/d/rows.txt"},    // the first filter
        {"/d/rows", "*.max", "/d/rows.max"},                          // patterns alone
        {"/d/drawing1.gca", "GeoCadFile (*.gca)", "/d/drawing1.gca"}, // given in full
        {"/d/drawing1.txt", "GeoCadFile (*.gca)", "/d/drawing1.txt"}, // another of the user's
        {"/d/v1.2 final", "MatrixFile (*.max)", "/d/v1.2 final"},     // a dot: as given
        {"/d.x/m", "MatrixFile (*.max)", "/d.x/m.max"},               // a dot in the folder
        {"/d/any", "All files (*)", "/d/any"},                        // no extension named
        {"/d/any", "All files (*.*)", "/d/any"},
        {"/d/any", "", "/d/any"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withFilterExtension(QString::fromUtf8(c.path), QString::fromUtf8(c.filter)),
                  QString::fromUtf8(c.expected))
            << c.path << " " << c.filter;
    QTemporaryDir dir; // a folder keeps its name: the save fails on it, as typed
    EXPECT_EQ(withFilterExtension(dir.path(), QStringLiteral("MatrixFile (*.max)")), dir.path());
}

class SaveChooser : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString given;
    std::vector<QString> questions;
    // What the question lambda answers; Yes unless a test sets another.
    Answer answer = Answer::Yes;

    void SetUp() override {
        // Hands back whatever path the test put in given, as if the user had typed it.
        setSaveFileChooser([this](QWidget*, const QString&, const QString&, const QString&) {
            return std::optional<QString>(given);
        });
        setQuestionHandler([this](QWidget*, const QString& text, const QString& title, bool) {
            questions.push_back(title + QLatin1Char('|') + text);
            return answer;
        });
    }
    void TearDown() override {
        // Empty hooks, so no later test calls into this destroyed fixture.
        setSaveFileChooser({});
        setQuestionHandler({});
    }
    // Saves with the MatrixFile filter, so a bare name gets ".max".
    std::optional<QString> save() {
        return chooseSaveFile(nullptr, QStringLiteral("Save"), dir.path(),
                              QStringLiteral("MatrixFile (*.max)"));
    }
    void touch(const QString& name) {
        // Creates an empty file; it is closed when f goes out of scope.
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(SaveChooser, ABareNameIsCompletedAndAFileItHitsIsReplacedOnlyAfterAYes) {
    given = dir.filePath(QStringLiteral("m"));
    EXPECT_EQ(save(), dir.filePath(QStringLiteral("m.max")));
    EXPECT_TRUE(questions.empty()); // nothing there yet

    touch(QStringLiteral("m.max"));
    // No and Cancel both end the save without a path.
    for (const Answer a : {Answer::No, Answer::Cancel}) {
        answer = a;
        EXPECT_EQ(save(), std::nullopt);
    }
    answer = Answer::Yes;
    EXPECT_EQ(save(), dir.filePath(QStringLiteral("m.max")));
    // One question each for No, Cancel and Yes, in the dialog's title and with the file name
    // alone.
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0], "Save|m.max already exists.\nDo you want to replace it?");

    // A name given in full was confirmed in the dialog; a cancelled dialog stays cancelled.
    questions.clear();
    given = dir.filePath(QStringLiteral("m.max"));
    // The file exists, yet a full name brings no question.
    EXPECT_EQ(save(), given);
    setSaveFileChooser(
        [](QWidget*, const QString&, const QString&, const QString&) { return std::nullopt; });
    EXPECT_EQ(save(), std::nullopt);
    EXPECT_TRUE(questions.empty());
}

} // namespace
} // namespace vuvovo
