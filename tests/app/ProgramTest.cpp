// Start-up and shutdown against the files of the data folder: missing and damaged files.
#include "app/DataFolder.h"
#include "app/Program.h"
#include "app/Settings.h"
#include "skin/Button.h"
#include "calc/StackFile.h"
#include "ui/MessageService.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

class ProgramTest : public ::testing::Test {
protected:
    QStringList messages;
    void SetUp() override
    {
        setMessageHandler([this](QWidget*, const QString& text, const QString&, MessageIcon) { messages << text; });
        QFile::remove(dataFile(QStringLiteral("TEST")));
    }
    void TearDown() override
    {
        setMessageHandler({});
        QFile::remove(dataFile(QStringLiteral("TEST")));
        QFile::remove(dataFile(QStringLiteral("Constant.dat")));
    }
    static void writeData(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(writeFileAtomically(dataFile(name), bytes));
    }
};

} // namespace

TEST_F(ProgramTest, AFirstStartHasAClearedStackAndNoMessage)
{
    Program program;
    program.start();
    ASSERT_TRUE(program.calculator());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    const Stack& s = program.calculator()->model().stack();
    EXPECT_EQ(s[1].label, "  1: ");
    EXPECT_EQ(s[1].tag, "     ");
    EXPECT_EQ(program.calculator()->model().kalkMode(), "ALG");
    program.shutdown();
    QFile file(dataFile(QStringLiteral("TEST")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 350);
}

TEST_F(ProgramTest, ADamagedStackFileGivesWhatCouldBeReadAndOneMessage)
{
    Stack saved;
    saved.clear("DEC");
    for (int n = 1; n <= 3; ++n) saved[n].text = std::to_string(n * 11);
    const std::string text = writeStackFile(saved);
    // Three whole levels and a broken fourth.
    writeData(QStringLiteral("TEST"), QByteArray::fromStdString(text.substr(0, text.find("\"  4: \"")) + "\"  4: \"\r\nbroken\r\n"));
    Program program;
    program.start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QLatin1String("3"))) << messages[0].toStdString();
    const Stack& s = program.calculator()->model().stack();
    EXPECT_EQ(s[3].text, "33");
    EXPECT_EQ(s[4].text, std::string(22, ' '));
    EXPECT_EQ(s[4].label, "  4: ");
    program.shutdown();
}

TEST_F(ProgramTest, ADamagedConstantsFileIsReportedOnce)
{
    writeData(QStringLiteral("Constant.dat"), QByteArray("\"pi\"\r\n\"tw"));
    Program program;
    program.start();
    EXPECT_EQ(messages.size(), 1);
    program.shutdown();
}

TEST_F(ProgramTest, ChangesReachTheDiskWithinASecond)
{
    Program program;
    program.start();
    program.calculator()->runKey(QStringLiteral("Command1(6)")); // 7
    QTest::qWait(2000); // the save comes at most a second later; leave room on a busy machine
    QFile file(dataFile(QStringLiteral("TEST")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Stack back;
    back.clear("DEC");
    readStackFile(file.readAll().toStdString(), back);
    EXPECT_EQ(back[1].text, "7");
    EXPECT_EQ(AppSettings::value(QStringLiteral("KalkMode")), "ALG");
    program.shutdown();
}

TEST_F(ProgramTest, StoredModesAreTakenAsTheyStand)
{
    // Case matters: a lower-case angle unit is unknown and gives RAD.
    AppSettings::setValue(QStringLiteral("WinkelF"), QStringLiteral("deg"));
    // A stack saved in HEX is shown in HEX with the hex keypad, nothing converted.
    AppSettings::setValue(QStringLiteral("ZBasis"), QStringLiteral("HEX"));
    AppSettings::setValue(QStringLiteral("KalkMode"), QStringLiteral("RPN"));
    Stack saved;
    saved.clear("HEX");
    saved[1].text = std::string(20, ' ') + "FF";
    saved[1].tag = " Hex";
    writeData(QStringLiteral("TEST"), QByteArray::fromStdString(writeStackFile(saved)));

    Program program;
    program.start();
    FormRechner* form = program.calculator();
    EXPECT_EQ(form->model().winkelF(), "RAD");
    EXPECT_EQ(form->model().zBasis(), "HEX");
    EXPECT_EQ(form->model().stack()[1].text, std::string(20, ' ') + "FF");
    EXPECT_TRUE(form->key(QStringLiteral("CommandA"))->isVisible());
    EXPECT_FALSE(form->key(QStringLiteral("wurzel"))->isEnabled());
    program.shutdown();
    EXPECT_EQ(AppSettings::value(QStringLiteral("WinkelF")), "RAD");
    for (const char* k : {"WinkelF", "ZBasis", "KalkMode"}) AppSettings::setValue(QLatin1String(k), AppSettings::defaultValue(QLatin1String(k)));
}
