// The driver's words where no window of the program has the control yet: questions and
// Retry/Cancel boxes, and a drawing area's user coordinates.
#include "driver/Driver.h"

#include "collection/DrawingArea.h"
#include "services/MessageService.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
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

} // namespace
} // namespace vuvovo
