// Start-up and shutdown against the files of the data folder and the settings file: missing,
// damaged, unreadable and unwritable files.
#include "app/Program.h"
#include "calc/StackFile.h"
#include "services/DataFolder.h"
#include "services/Language.h"
#include "services/MessageService.h"
#include "services/Settings.h"
#include "skin/Button.h"
#include "support/WindowKit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace vuvovo;

namespace {

class ProgramTest : public ::testing::Test {
protected:
    MessageRecorder recorder;
    // Removing the stack file before the test makes each test begin as a first start, even when an
    // earlier run left a file behind.
    void SetUp() override { removePath(stackPath()); }
    // The settings file is removed along with the data files, because several tests store values
    // in it and those values would otherwise reach the next test through the disk.
    void TearDown() override {
        removePath(stackPath());
        removePath(dataFolder() + QStringLiteral("/Constant.dat"));
        removePath(AppSettings::fileName());
        AppSettings::sync();
    }
    static void writeData(const QString& name, const QByteArray& bytes) {
        // ASSERT_TRUE inside a void helper returns only from the helper, so a failed write stops
        // this helper but lets the calling test go on.
        ASSERT_TRUE(writeFileAtomically(dataFile(name), bytes));
    }
    // The stack file is named TEST in the data folder; this is the same path that
    // dataFile(QStringLiteral("TEST")) gives in the tests.
    static QString stackPath() { return dataFolder() + QStringLiteral("/TEST"); }
    // A file or the folder that a test put in its place.
    static void removePath(const QString& path) {
        // A folder has to be told apart from a file here, because QFile::remove cannot delete the
        // folders that blockWithFolder leaves at a file's path.
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    // A folder put where the file belongs can be opened, but every read fails and every write
    // fails with EISDIR, which gives a test an unreadable or unwritable file on demand.
    static void blockWithFolder(const QString& path) {
        removePath(path);
        ASSERT_TRUE(QDir().mkpath(path));
    }
    // What a new process would read: the bytes on disk.
    static std::string onDisk(const QString& path) { return readFile(path).bytes; }
    // The leading newline lets the first line match as well, and the trailing newline means only a
    // whole line counts: "ZBasis=HEX" does not match a longer "ZBasis=HEXA". A last line with no
    // line end is never found.
    static bool settingOnDisk(const char* line) {
        const std::string text = onDisk(AppSettings::fileName());
        return ("\n" + text).find(std::string("\n") + line + "\n") != std::string::npos;
    }
    static Stack stackOnDisk() {
        // The stack is cleared in DEC before reading, so any level the file does not hold keeps
        // its cleared values.
        Stack s;
        s.clear(Base::DEC);
        readStackFile(onDisk(stackPath()), s);
        return s;
    }
    static void chooseBase(Program& program, const char* option) {
        // If no radio button has this name, nothing is clicked; the caller's later check of zBasis
        // then fails.
        if (auto* button = child<QRadioButton>(program.options(), option)) button->click();
    }
};

} // namespace

TEST_F(ProgramTest, AFirstStartHasAClearedStackAndNoMessage) {
    Program program;
    program.start();
    ASSERT_TRUE(program.calculator());
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join('|').toStdString();
    const Stack& s = program.calculator()->model().stack();
    EXPECT_EQ(s[1].label, "  1: ");
    EXPECT_EQ(s[1].tag, "     ");
    EXPECT_EQ(modeText(program.calculator()->model().kalkMode()), "ALG");
    // SetUp removed the stack file, so the file read below can only have been written by the
    // shutdown, even though nothing changed.
    program.shutdown();
    QFile file(dataFile(QStringLiteral("TEST")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The count of line ends fixes the whole layout of a freshly saved stack file.
    EXPECT_EQ(file.readAll().count("\r\n"), 350);
}

TEST_F(ProgramTest, ADamagedStackFileGivesWhatCouldBeReadAndOneMessage) {
    Stack saved;
    saved.clear(Base::DEC);
    // Levels 1 to 3 hold "11", "22" and "33". The cut keeps everything before the quoted label of
    // level 4, then adds that label and a line that cannot be parsed.
    for (int n = 1; n <= 3; ++n)
        saved[n].text = std::to_string(n * 11);
    const std::string text = writeStackFile(saved);
    // Three whole levels and a broken fourth.
    writeData(QStringLiteral("TEST"),
              QByteArray::fromStdString(text.substr(0, text.find("\"  4: \"")) +
                                        "\"  4: \"\r\nbroken\r\n"));
    Program program;
    program.start();
    ASSERT_EQ(recorder.texts().size(), 1);
    EXPECT_TRUE(recorder.texts()[0].contains(QLatin1String("3")))
        << recorder.texts()[0].toStdString();
    const Stack& s = program.calculator()->model().stack();
    EXPECT_EQ(s[3].text, "33");
    // The broken level comes back cleared: 22 blanks, with its label intact.
    EXPECT_EQ(s[4].text, std::string(22, ' '));
    EXPECT_EQ(s[4].label, "  4: ");
    program.shutdown();
}

TEST_F(ProgramTest, ADamagedConstantsFileIsReportedOnce) {
    // The second quoted entry is cut off before its closing quote and line end.
    writeData(QStringLiteral("Constant.dat"), QByteArray("\"pi\"\r\n\"tw"));
    Program program;
    program.start();
    EXPECT_EQ(recorder.texts().size(), 1);
    program.shutdown();
}

TEST_F(ProgramTest, ChangesReachTheDiskWithinASecond) {
    Program program;
    program.start();
    program.calculator()->runKey(QStringLiteral("Command1(6)")); // 7
    // The wait runs the event loop, which lets the delayed save fire; the calculator's state is
    // not written at the moment of the keypress.
    QTest::qWait(2000); // the save comes at most a second later; leave room on a busy machine
    QFile file(dataFile(QStringLiteral("TEST")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Stack back;
    back.clear(Base::DEC);
    readStackFile(file.readAll().toStdString(), back);
    EXPECT_EQ(back[1].text, "7");
    // The same save also stores the calculator mode in the settings.
    EXPECT_EQ(AppSettings::value(QStringLiteral("KalkMode")), "ALG");
    program.shutdown();
}

TEST_F(ProgramTest, StoredModesAreTakenAsTheyStand) {
    // Case matters: a lower-case angle unit is unknown and gives RAD.
    AppSettings::setValue(QStringLiteral("WinkelF"), QStringLiteral("deg"));
    // A stack saved in HEX is shown in HEX with the hex keypad, nothing converted.
    AppSettings::setValue(QStringLiteral("ZBasis"), QStringLiteral("HEX"));
    AppSettings::setValue(QStringLiteral("KalkMode"), QStringLiteral("RPN"));
    Stack saved;
    saved.clear(Base::HEX);
    saved[1].text = std::string(20, ' ') + "FF";
    saved[1].tag = " Hex";
    writeData(QStringLiteral("TEST"), QByteArray::fromStdString(writeStackFile(saved)));

    Program program;
    program.start();
    FormRechner* form = program.calculator();
    EXPECT_EQ(modeText(form->model().winkelF()), "RAD");
    EXPECT_EQ(modeText(form->model().zBasis()), "HEX");
    EXPECT_EQ(form->model().stack()[1].text, std::string(20, ' ') + "FF");
    // CommandA is a key of the hex keypad, and it is visible only because the stored base was
    // taken as HEX.
    EXPECT_TRUE(form->key(QStringLiteral("CommandA"))->isVisible());
    // The square-root key is disabled while the base is HEX.
    EXPECT_FALSE(form->key(QStringLiteral("wurzel"))->isEnabled());
    program.shutdown();
    // The shutdown stores the angle mode in force, so the unknown "deg" is replaced by RAD.
    EXPECT_EQ(AppSettings::value(QStringLiteral("WinkelF")), "RAD");
    // TearDown only deletes the settings file, so these three values are also set back to their
    // defaults here for any later test.
    for (const char* k : {"WinkelF", "ZBasis", "KalkMode"})
        AppSettings::setValue(QLatin1String(k), AppSettings::defaultValue(QLatin1String(k)));
}

TEST_F(ProgramTest, FilesThatOpenButCannotBeReadGiveTheirMessageAndTheReason) {
    // A folder in the place of each file: it can be opened, and every read fails.
    const QString reason = QString::fromLocal8Bit(std::strerror(EISDIR));
    for (const char* name : {"Constant.dat", "TEST"}) {
        SCOPED_TRACE(name);
        recorder.clear();
        const QString path = dataFolder() + QLatin1Char('/') + QLatin1String(name);
        // Only one of the two files is blocked on each turn, so each start reports exactly one
        // message.
        blockWithFolder(path);
        Program program;
        ASSERT_NO_THROW(program.start());
        ASSERT_EQ(recorder.texts().size(), 1);
        EXPECT_TRUE(recorder.texts()[0].contains(path)) << recorder.texts()[0].toStdString();
        EXPECT_TRUE(recorder.texts()[0].contains(reason)) << recorder.texts()[0].toStdString();
        // A stack file that cannot be read leaves level 1 cleared to 22 blanks.
        EXPECT_EQ(program.calculator()->model().stack()[1].text, std::string(22, ' '));
        program.shutdown();
        // The folder is removed before the next turn; otherwise two files would be blocked and two
        // messages would come.
        removePath(path);
    }
}

TEST_F(ProgramTest, AnUnknownLanguageStartsInEnglishAndIsStoredBackAsEng) {
    AppSettings::setValue(QStringLiteral("LangMode"), QStringLiteral("Fra"));
    Program program;
    program.start();
    // An unknown language is not kept: the language in force becomes Eng, and the setting in
    // memory says so as well.
    EXPECT_EQ(languageMode(), "Eng");
    EXPECT_EQ(AppSettings::value(QStringLiteral("LangMode")), "Eng");
    // saveState writes the settings file at once, so the check below reads what a new process
    // would see.
    EXPECT_TRUE(program.saveState());
    EXPECT_TRUE(settingOnDisk("LangMode=Eng")) << onDisk(AppSettings::fileName());
    program.shutdown();
}

TEST_F(ProgramTest, AStoredOpacityThatIsNoWholeNumberShowsErrorTransparenz) {
    const struct {
        const char* stored;
        bool error;
        int opacity;
    } cases[] = {{"128", false, 128}, {"abc", true, 255}, {"12.5", true, 255}, {"", true, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        recorder.clear();
        AppSettings::setValue(QStringLiteral("CalcTransp"), QLatin1String(c.stored));
        Program program;
        program.start();
        EXPECT_EQ(program.calculator()->calcTransp(), c.opacity);
        if (c.error) {
            // A bad value gives two boxes, both with the program's title: a fixed "Error
            // Transparenz" and a second one that quotes the stored text.
            ASSERT_EQ(recorder.texts().size(), 2);
            EXPECT_EQ(recorder.texts()[0], "Error Transparenz");
            EXPECT_TRUE(recorder.texts()[1].contains(QLatin1String(c.stored)))
                << recorder.texts()[1].toStdString();
            EXPECT_EQ(recorder.titles(), QStringList({"Orvel-Calculator", "Orvel-Calculator"}));
        } else {
            EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join('|').toStdString();
        }
        program.shutdown();
        // The shutdown stores the opacity in force, so the next start is quiet again.
        EXPECT_EQ(AppSettings::value(QStringLiteral("CalcTransp")), QString::number(c.opacity));
    }
    // Put back here because the loop leaves the value of the last case in the settings.
    AppSettings::setValue(QStringLiteral("CalcTransp"), QStringLiteral("255"));
}

TEST_F(ProgramTest, AStackFileThatCannotBeWrittenIsReportedOnceAndTriedAgain) {
    Program program;
    // The test starts with no message at all, so the one counted below can only come from the
    // failed save.
    program.start();
    ASSERT_TRUE(recorder.texts().isEmpty());
    blockWithFolder(stackPath());
    // Command1(n) enters the digit n + 1, so this key puts 7 on level 1.
    program.calculator()->runKey(QStringLiteral("Command1(6)")); // 7
    EXPECT_FALSE(program.saveState());
    ASSERT_EQ(recorder.texts().size(), 1);
    EXPECT_TRUE(recorder.texts()[0].contains(stackPath())) << recorder.texts()[0].toStdString();
    EXPECT_TRUE(recorder.texts()[0].contains(QString::fromLocal8Bit(std::strerror(EISDIR))));
    // Every further save fails as well, without a word more.
    program.calculator()->runKey(QStringLiteral("Command1(7)")); // 78
    EXPECT_FALSE(program.saveState());
    // A failure that repeats is not reported again, so the count stays at one message.
    EXPECT_EQ(recorder.texts().size(), 1);

    // The next change tries again, and succeeds once the file can be written.
    removePath(stackPath());
    program.calculator()->runKey(QStringLiteral("Command1(8)")); // 789
    // No call saves here; the change schedules a save. The loop polls up to 60 times at 50 ms,
    // about three seconds, until the file shows up.
    for (int i = 0; i < 60 && !QFileInfo::exists(stackPath()); ++i)
        QTest::qWait(50);
    EXPECT_EQ(stackOnDisk()[1].text, "789");
    // A save that succeeds shows nothing.
    EXPECT_EQ(recorder.texts().size(), 1);

    // A new failure after a success is shown again; the shutdown tries once more.
    blockWithFolder(stackPath());
    program.calculator()->runKey(QStringLiteral("Command1(0)")); // 7891
    EXPECT_FALSE(program.saveState());
    // Because a success came in between, this failure counts as new and brings a second message.
    EXPECT_EQ(recorder.texts().size(), 2);
    removePath(stackPath());
    // The shutdown saves again, and since the folder is gone this save succeeds without a further
    // message.
    program.shutdown();
    EXPECT_EQ(stackOnDisk()[1].text, "7891");
    EXPECT_EQ(recorder.texts().size(), 2);
}

TEST_F(ProgramTest, TheStackFileOnDiskAlwaysMatchesTheBaseOnDisk) {
    Program program;
    program.start();
    // Command1(1), (4), (4) enter 2, 5, 5, and Enter pushes 255.
    for (const char* key : {"Command1(1)", "Command1(4)", "Command1(4)", "CommandEnter"}) // 255
        program.calculator()->runKey(QLatin1String(key));
    ASSERT_TRUE(program.saveState());
    const QString settings = AppSettings::fileName();

    // The settings cannot be written: the stack file stays decimal, as the settings on disk
    // (none at all here) say.
    blockWithFolder(settings);
    chooseBase(program, "OptionHex");
    ASSERT_EQ(modeText(program.calculator()->model().zBasis()), "HEX");
    EXPECT_FALSE(program.saveState());
    ASSERT_EQ(recorder.texts().size(), 1);
    EXPECT_TRUE(recorder.texts()[0].contains(settings)) << recorder.texts()[0].toStdString();
    // A decimal level carries an empty tag; a hex level carries " Hex", as seen below.
    EXPECT_EQ(stackOnDisk()[1].tag, "") << stackOnDisk()[1].text;
    EXPECT_EQ(QString::fromStdString(stackOnDisk()[1].text).trimmed(), "255");

    // Writable again: both change together.
    removePath(settings);
    // Once the settings can be written, one save writes the HEX base and the hex stack ("FF")
    // together.
    ASSERT_TRUE(program.saveState());
    EXPECT_TRUE(settingOnDisk("ZBasis=HEX")) << onDisk(settings);
    EXPECT_EQ(stackOnDisk()[1].tag, " Hex");
    EXPECT_EQ(QString::fromStdString(stackOnDisk()[1].text).trimmed(), "FF");

    // The stack file cannot be written: the settings on disk go back to the stack's base.
    blockWithFolder(stackPath());
    chooseBase(program, "OptionDec");
    EXPECT_FALSE(program.saveState());
    EXPECT_EQ(recorder.texts().size(), 2);
    EXPECT_TRUE(settingOnDisk("ZBasis=HEX")) << onDisk(settings);
    removePath(stackPath());
    // With both files writable, the shutdown writes DEC and the decimal 255 together.
    program.shutdown();
    EXPECT_TRUE(settingOnDisk("ZBasis=DEC")) << onDisk(settings);
    EXPECT_EQ(stackOnDisk()[1].tag, "");
    EXPECT_EQ(QString::fromStdString(stackOnDisk()[1].text).trimmed(), "255");
}

TEST_F(ProgramTest, StartUpRemovesTheLeftoversOfItsOwnInterruptedSaves) {
    const QString data = dataFolder();
    // The settings file's folder is made here, because the leftover named after the settings file
    // has to live beside it.
    const QString config = QFileInfo(AppSettings::fileName()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(config));
    const struct {
        QString path;
        bool leftover;
    } files[] = {
        {data + QStringLiteral("/TEST.aB3dEf"), true},
        {data + QStringLiteral("/Constant.dat.QwErTy"), true},
        {data + QStringLiteral("/EQNSolve.txt.zzzzzz"), true},
        {config + QStringLiteral("/Vuvovo.ini.Xy12Zq"), true},
        {data + QStringLiteral("/TEST.abc"), false}, // not QSaveFile's pattern
        {data + QStringLiteral("/TEST.abcdefg"), false},
        {data + QStringLiteral("/TESTX.abcdef"), false},     // another file's name
        {data + QStringLiteral("/notes.txt.abcdef"), false}, // not a file of the program
        {config + QStringLiteral("/Vuvovo.ini.bak"), false},
    };
    for (const auto& f : files) {
        QFile file(f.path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Every file gets the same content, so only its name decides whether start-up deletes it.
        file.write(QByteArray(700, '"'));
    }
    Program program;
    program.start();
    for (const auto& f : files)
        EXPECT_EQ(QFileInfo::exists(f.path), !f.leftover) << f.path.toStdString();
    program.shutdown();
    // The files that start-up kept are removed here, since TearDown does not know them.
    for (const auto& f : files)
        QFile::remove(f.path);
}

TEST_F(ProgramTest, ExitInThePopupMenuEndsTheProgramOnceTheMenuIsDone) {
    Program program;
    bool finished = false;
    QObject::connect(&program, &Program::finished, [&] { finished = true; });
    program.start();
    // The popup menu opens at a point inside the calculator window, given in screen coordinates.
    program.options()->showPopupMenu(program.calculator()->mapToGlobal(QPoint(30, 30)));
    auto* popup = child<QMenu>(program.options(), "mnuPopUp1");
    auto* file = child<QMenu>(program.options(), "mnuFile");
    ASSERT_TRUE(popup && file);
    // A click on the File entry opens its submenu; QTRY_VERIFY then runs the event loop until the
    // submenu shows.
    QTest::mouseClick(popup, Qt::LeftButton, {},
                      popup->actionGeometry(file->menuAction()).center());
    QTRY_VERIFY(file->isVisible());
    // The shutdown deletes the menus; inside the submenu's own release event it would pull
    // the menu from under the code that still runs there.
    auto* exit = child<QAction>(program.options(), "mnuExit");
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(exit).center());
    // The click returns before the program ends, so the shutdown does not run while the submenu's
    // release event is still being handled.
    EXPECT_FALSE(finished);
    // QTRY_VERIFY keeps the event loop running until the delayed shutdown emits finished.
    QTRY_VERIFY(finished);
    // After the shutdown, options() gives nothing back, because the options window and its menus
    // are gone.
    EXPECT_FALSE(program.options());
}
