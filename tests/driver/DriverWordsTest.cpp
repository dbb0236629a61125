// The driver's words where no window of the program has the control yet: questions and
// Retry/Cancel boxes, and a drawing area's user coordinates.
#include "driver/Driver.h"

#include "collection/DrawingArea.h"
#include "services/DataFolder.h"
#include "services/MessageService.h"
#include "ui/GridCellEditor.h"

#include <QApplication>
#include <QDir>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

namespace vuvovo {
namespace {

struct DriverStage {
    std::ostringstream out;
    Driver driver{out};
    std::string take() { return std::exchange(out, std::ostringstream{}).str(); }
};

TEST(DriverWords, QuestionsAndRetryBoxesTakeTheirAnswersInOrderAndAreRecorded) {
    DriverStage s;
    for (const char* line : {"answer yes", "answer no", "answer question cancel", "answer retry",
                             "answer retry cancel"})
        s.driver.runLine(QString::fromLatin1(line));
    EXPECT_EQ(askQuestion(nullptr, "Save?", "Q1"), Answer::Yes);
    EXPECT_EQ(askQuestion(nullptr, "Save?", "Q2"), Answer::No);
    EXPECT_EQ(askQuestion(nullptr, "Save?", "Q3"), Answer::Cancel);
    // None waiting: cancelled; a box without Cancel takes that as No.
    EXPECT_EQ(askQuestion(nullptr, "Save?", "Q4"), Answer::Cancel);
    EXPECT_EQ(askQuestion(nullptr, "Keep?", "Q5", false), Answer::No);
    EXPECT_TRUE(askRetry(nullptr, "Disk full", "R1"));
    EXPECT_FALSE(askRetry(nullptr, "Disk full", "R2", MessageIcon::Critical));
    EXPECT_FALSE(askRetry(nullptr, "Disk full\nagain", "R3"));

    s.driver.runLine(QStringLiteral("messages"));
    EXPECT_EQ(s.take(), "Q1|question|Save?\nQ2|question|Save?\nQ3|question|Save?\n"
                        "Q4|question|Save?\nQ5|question|Keep?\nR1|warning|Disk full\n"
                        "R2|critical|Disk full\nR3|warning|Disk full\\nagain\n");
    EXPECT_FALSE(s.driver.hadError());
}

TEST(DriverWords, MouseOnADrawingAreaTakesUserCoordinates) {
    DriverStage s;
    s.driver.runLine(QStringLiteral("open FormRechner"));
    QWidget form;
    form.setObjectName(QStringLiteral("FormProbe"));
    auto* area = new DrawingArea(&form);
    area->setObjectName(QStringLiteral("Picture1"));
    area->setGeometry(10, 10, 200, 100);
    area->setScale(-10, 5, 20, -10);      // x from -10 to 10, y from 5 down to -5
    form.setGeometry(540, 440, 240, 140); // clear of the calculator, for the pointer
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    std::vector<QPointF> moves;
    QObject::connect(area, &DrawingArea::mouseMovedTo,
                     [&](double x, double y) { moves.emplace_back(x, y); });

    s.driver.runLine(QStringLiteral("mouse FormProbe.Picture1 move 5 -2.5"));
    ASSERT_FALSE(moves.empty());
    EXPECT_NEAR(moves.back().x(), 5, 0.1);
    EXPECT_NEAR(moves.back().y(), -2.5, 0.1);

    // Pixels of a control without a scale.
    s.driver.runLine(QStringLiteral("pixel FormProbe.Picture1 0 0"));
    EXPECT_EQ(s.take().substr(0, 1), "#");
    area->hide();
    s.driver.runLine(QStringLiteral("mouse FormProbe.Picture1 left 0 0"));
    EXPECT_EQ(s.take(), "error: not visible\n");
}

// A box that no recorder took would wait for a person: note it and close it.
struct ModalWatch {
    QStringList boxes;
    QTimer timer;
    ModalWatch() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                boxes << modal->metaObject()->className();
                modal->close();
            }
        });
        timer.start();
    }
};

TEST(DriverWords, TheShutdownAtTheEndOfAScriptIsRecordedAndWaitsForNobody) {
    ModalWatch watch;
    std::ostringstream out;
    const QString stack = dataFolder() + QStringLiteral("/TEST");
    {
        Driver driver(out);
        driver.runLine(QStringLiteral("open FormRechner"));
        driver.runLine(QStringLiteral("key 7"));
        driver.runLine(QStringLiteral("messages"));
        // A folder where the stack file goes: the shutdown's save fails.
        QFile::remove(stack);
        ASSERT_TRUE(QDir().mkpath(stack));
    }
    QDir(stack).removeRecursively();
    EXPECT_TRUE(watch.boxes.isEmpty()) << watch.boxes.join(' ').toStdString();
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("Calculator|warning|Your work could not be saved.", 0), 0u) << text;
    EXPECT_NE(text.find(QDir::toNativeSeparators(stack).toStdString()), std::string::npos) << text;
}

TEST(DriverWords, TimersThatFallDueBetweenLinesRunBeforeTheNextWord) {
    DriverStage s;
    s.driver.runLine(QStringLiteral("open FormRechner"));
    s.driver.runLine(QStringLiteral("mode KalkMode RPN"));
    // The tips window's timer falls due while the next line is on its way; it opens before
    // the click, not between its press and release (which would lose the click).
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    s.driver.runLine(QStringLiteral("click FormRechner.Command1(7)"));
    s.driver.runLine(QStringLiteral("state FormTipps"));
    s.driver.runLine(QStringLiteral("stack 1")); // the entry that the click opened
    EXPECT_EQ(s.take(), "visible=1\n\"      \"|\"8\"|\"\"|\"\"|\"\"|\"\"|\" \"\n");
}

TEST(DriverWords, ACellWhoseTextIsDroppedAfterItsEditIsAnError) {
    DriverStage s;
    s.driver.runLine(QStringLiteral("open FormRechner"));
    QWidget form;
    form.setObjectName(QStringLiteral("FormProbe"));
    auto* grid = new QTableWidget(3, 2, &form);
    grid->setObjectName(QStringLiteral("Fg2"));
    grid->setGeometry(10, 10, 300, 120);
    auto* editor = new GridCellEditor(grid);
    form.setGeometry(540, 440, 320, 140);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    s.driver.runLine(QStringLiteral("cell FormProbe.Fg2 1 1 42"));
    s.driver.runLine(QStringLiteral("print FormProbe.Fg2 1 1"));
    EXPECT_EQ(s.take(), "42\n");
    // A window that rebuilds its grid once the edit is in: the text is lost, and said so.
    QObject::connect(editor, &GridCellEditor::committed, grid,
                     [grid] { QTimer::singleShot(0, grid, [grid] { grid->clearContents(); }); });
    s.driver.runLine(QStringLiteral("cell FormProbe.Fg2 2 0 7"));
    EXPECT_EQ(s.take(), "error: text did not arrive: FormProbe.Fg2 2 0\n");
    grid->hide();
    s.driver.runLine(QStringLiteral("cell FormProbe.Fg2 0 0 1"));
    EXPECT_EQ(s.take(), "error: not visible\n");
}

} // namespace
} // namespace vuvovo
