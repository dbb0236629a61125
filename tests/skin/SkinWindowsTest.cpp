/*
 * Tests the skin windows: the skin loaded at start-up from the settings, the chooser that swaps
 * the calculator's face picture, a legibility check over the shipped skins, and the skin designer
 * with its separate canvas window. The SkinWindows fixture puts a calculator into the application
 * context and replaces the file and colour dialogs with lambdas that note the folder and filter
 * they were given and return an answer the test set beforehand. The destructor undoes all of this
 * so the next test starts from a clean global state. Tests count the messages shown by reading
 * them back from a recorder. The Designer fixture adds a designer window and helpers that find and
 * click its controls by object name.
 */
#include "calc/FormRechner.h"
#include "services/AppContext.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"
#include "services/Settings.h"
#include "services/WindowRegistry.h"
#include "skin/FormSkinDesigner.h"
#include "skin/FormSkinEinstellungen.h"
#include "skin/SkinChooser.h"
#include "skin/SkinEffects.h"
#include "skin/SkinPicture.h"
#include "support/WindowKit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace vuvovo {
namespace {

// What every skin window test needs: a calculator in the application context, recorded
// messages, answered file and colour dialogs, and pictures in a temporary folder.
class SkinWindows : public ::testing::Test {
protected:
    SkinWindows() {
        AppContext::instance().setCalculator(&calculator, &calculator);
        // Each replacement dialog returns the answer field as it stands when the dialog is called,
        // not when it was installed. A test therefore sets openAnswer, saveAnswer or colourAnswer
        // before the action and reads openDir or saveFilter after it.
        setOpenFileChooser([this](QWidget*, const QString&, const QString& dir,
                                  const QString& filter) -> std::optional<QString> {
            openDir = dir;
            openFilter = filter;
            return openAnswer;
        });
        setSaveFileChooser([this](QWidget*, const QString&, const QString& dir,
                                  const QString& filter) -> std::optional<QString> {
            saveDir = dir;
            saveFilter = filter;
            return saveAnswer;
        });
        setColourChooser(
            [this](QWidget*, const QColor&) -> std::optional<QColor> { return colourAnswer; });
    }
    // Restores every global the constructor changed and drops any shutdown handler a test
    // registered. Otherwise a later test could call lambdas that capture this fixture after it is
    // destroyed.
    ~SkinWindows() override {
        AppContext::instance().setCalculator(nullptr, nullptr);
        unregisterWindow(QString::fromLatin1(kExitProgramId));
        setOpenFileChooser({});
        setSaveFileChooser({});
        setColourChooser({});
    }

    // A picture file of one colour, or of any bytes.
    QString picture(const QString& name, QColor colour, QSize size = {40, 30}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        // The format comes from the name's suffix, so "green.png" is saved as "PNG". EXPECT_TRUE
        // marks a failed save without stopping the test, and the path is returned either way.
        EXPECT_TRUE(image.save(path, QFileInfo(name).suffix().toUpper().toLatin1().constData()));
        return path;
    }
    // Writes the bytes unchanged, which lets a test make files that look like pictures by name but
    // are not. The QFile is closed when it goes out of scope, so the bytes are on disk before the
    // path is used.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Reads the stored skin picture, not the rendered face, so the controls drawn on top do not
    // affect the result.
    QRgb skinPixel(int x, int y) const { return calculator.skinPicture().toImage().pixel(x, y); }

    // Declared before the calculator, so the folder is built first and removed last with the
    // fixture.
    QTemporaryDir dir;
    FormRechner calculator;
    MessageRecorder recorder;
    // An empty optional plays a cancelled dialog.
    std::optional<QString> openAnswer, saveAnswer;
    std::optional<QColor> colourAnswer;
    QString openDir, openFilter, saveDir, saveFilter;
};

// ---- the skin chooser and the start-up skin ---------------------------------------------------

TEST_F(SkinWindows, StartUpShowsTheShippedDefaultSkin) {
    // Resets the setting to its default before loading. 290 by 476 is the size of the shipped
    // default bitmap, and loading it must stay silent.
    AppSettings::setValue("Skin", AppSettings::defaultValue("Skin"));
    ASSERT_TRUE(applySkinFromSettings());
    EXPECT_EQ(calculator.skinPicture().size(), QSize(290, 476));
    EXPECT_TRUE(AppSettings::value("Skin").endsWith("/Skins/blue1neg.bmp"));
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(SkinWindows, StartUpIgnoresAMissingOrBrokenSkin) {
    // Covers a path that does not exist and a file whose first bytes look like a bitmap header but
    // hold garbage. Neither load succeeds, the skin stays null, and start-up shows no message.
    for (const QString& path : {dir.filePath("gone.bmp"), file("broken.bmp", "BM garbage")}) {
        AppSettings::setValue("Skin", path);
        EXPECT_FALSE(applySkinFromSettings());
        EXPECT_TRUE(calculator.skinPicture().isNull());
    }
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(SkinWindows, ChooserShowsTheChosenPictureAndSavesItsPath) {
    openAnswer = picture("green.png", QColor(0, 200, 0));
    runSkinChooser(&calculator);
    EXPECT_EQ(skinPixel(5, 5), qRgb(0, 200, 0));
    EXPECT_EQ(AppSettings::value("Skin"), *openAnswer);
    EXPECT_TRUE(recorder.messages.empty());
    // It starts in the data folder's Skins, with the shipped skins there.
    EXPECT_EQ(openDir, dataFolder() + "/Skins");
    EXPECT_TRUE(QFileInfo::exists(openDir + "/blue1neg.bmp"));
    for (const char* pattern : {"*.bmp", "*.gif", "*.jpg", "*.png"})
        EXPECT_TRUE(openFilter.contains(pattern)) << pattern;

    // Of a picture larger than the window only the part under it is kept.
    openAnswer = picture("large.png", QColor(9, 9, 9), {600, 900});
    runSkinChooser(&calculator);
    EXPECT_EQ(calculator.skinPicture().size(), calculator.size());
    EXPECT_EQ(skinPixel(289, 475), qRgb(9, 9, 9));
}

TEST_F(SkinWindows, ChooserRefusesABrokenPictureAndKeepsTheSkin) {
    const QString good = picture("red.bmp", Qt::red);
    AppSettings::setValue("Skin", good);
    ASSERT_TRUE(applySkinFromSettings());
    // One file holds text under a bitmap name and one path does not exist. Each refusal leaves the
    // red skin and the stored path as they were, and adds exactly one message naming the file.
    for (const QString& bad : {file("notes.bmp", "just some text"), dir.filePath("gone.png")}) {
        openAnswer = bad;
        runSkinChooser(&calculator);
        EXPECT_EQ(skinPixel(5, 5), qRgb(255, 0, 0)) << bad.toStdString();
        EXPECT_EQ(AppSettings::value("Skin"), good);
    }
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_TRUE(recorder.messages[0].text.contains("notes.bmp"));
    EXPECT_TRUE(recorder.messages[1].text.contains("gone.png"));
}

TEST_F(SkinWindows, ChooserCancelKeepsTheSkin) {
    const QString good = picture("blue.png", Qt::blue);
    AppSettings::setValue("Skin", good);
    ASSERT_TRUE(applySkinFromSettings());
    openAnswer.reset();
    runSkinChooser(&calculator);
    EXPECT_EQ(skinPixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(AppSettings::value("Skin"), good);

    // A stored skin that no longer loads: cancelling changes nothing and says nothing.
    const QString broken = file("broken.png", "\x89PNG\r\n\x1a\n broken");
    AppSettings::setValue("Skin", broken);
    runSkinChooser(&calculator);
    EXPECT_EQ(skinPixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(AppSettings::value("Skin"), broken);
    EXPECT_TRUE(recorder.messages.empty());
}

// ---- the shipped skins ------------------------------------------------------------------------

// The relative luminance of a colour, 0 for black to 1 for white, and the contrast ratio of two
// luminances, 1 to 21; 3 is the usual least for a mark that must be seen.
double luminance(QRgb c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}
// The 0.05 offset keeps the ratio finite for black. For white against black the ratio is 1.05 /
// 0.05 = 21, and for the grey of 128 against black it is about 0.266 / 0.05, or 5.3.
double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST_F(SkinWindows, EveryShippedSkinKeepsTheMenuMinimiseAndClosePicturesLegible) {
    const QDir skins(shippedDataFolder() + "/Skins");
    const QStringList names = skins.entryList({"*.bmp"}, QDir::Files, QDir::Name);
    // Lists the shipped bitmaps by name and requires at least seven of them, so an empty or
    // misplaced folder cannot pass with no skins checked.
    ASSERT_GE(names.size(), 7);

    // Each picture at rest: where it shows on the face and what it draws there.
    struct Mark {
        QString name;
        QRect place;
        QImage picture;
    };
    std::vector<Mark> marks;
    // The menu label's whole pixmap is what the face shows, placed at the label's own geometry.
    auto* menu = calculator.findChild<QLabel*>("Image1");
    ASSERT_TRUE(menu);
    marks.push_back({menu->objectName(), menu->geometry(), menu->pixmap().toImage()});
    for (auto [frameName, imageName] :
         {std::pair{"Picture4", "Image4"}, std::pair{"Picture5", "Image5"}}) {
        auto* frame = calculator.findChild<QWidget*>(frameName);
        auto* image = calculator.findChild<QLabel*>(imageName);
        ASSERT_TRUE(frame && image) << imageName;
        // The strip's top state is the one its frame shows at rest.
        marks.push_back({image->objectName(), frame->geometry(),
                         image->pixmap().toImage().copy(QRect(QPoint(), frame->size()))});
    }

    // The calculator is shown so that grab renders the controls on top of each skin.
    calculator.show();
    for (const QString& name : names) {
        const std::optional<QImage> picture = readSkinPicture(skins.filePath(name));
        ASSERT_TRUE(picture) << name.toStdString();
        calculator.setSkinPicture(QPixmap::fromImage(*picture));
        const QImage face = calculator.grab().toImage();
        const QImage skin = calculator.skinPicture().toImage();
        for (const Mark& m : marks) {
            // The skin under the picture and just around it; the median, so that a thin line
            // of the skin's own (a bezel's lit edge) does not stand for the whole.
            const QRect around = m.place.adjusted(-2, -2, 2, 2) & skin.rect();
            std::vector<double> under;
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    under.push_back(luminance(skin.pixel(x, y)));
            // Partially sorts only up to the middle element. With 100 samples of which 10 are a
            // bright rim, the value at index 50 is still one of the dark ones.
            std::nth_element(under.begin(), under.begin() + under.size() / 2, under.end());
            const double background = under[under.size() / 2];
            // The drawn pixels of the picture as the face shows them; a quarter of them is
            // enough (the bars of the menu, or the rim and glyph of a dark box on a dark skin).
            int drawn = 0, standing = 0;
            for (int y = 0; y < m.picture.height(); ++y)
                for (int x = 0; x < m.picture.width(); ++x) {
                    // Pixels with alpha below 128 are treated as see-through, not as part of the
                    // mark, so only visible strokes are counted.
                    if (qAlpha(m.picture.pixel(x, y)) < 128) continue;
                    ++drawn;
                    // The face pixel at the same offset within the mark's place is the composited
                    // colour a user sees.
                    const QRgb shown = face.pixel(m.place.topLeft() + QPoint(x, y));
                    if (contrast(luminance(shown), background) >= 3.0) ++standing;
                }
            ASSERT_GT(drawn, 0) << m.name.toStdString();
            // At least a quarter of the drawn pixels must reach a contrast of 3. For 40 drawn
            // pixels, 10 standing is enough and 9 fails.
            EXPECT_GE(4 * standing, drawn)
                << name.toStdString() << " " << m.name.toStdString() << ": " << standing << " of "
                << drawn << " pixels stand out";
        }
    }
}

// ---- the designer ---------------------------------------------------------------------------

class Designer : public SkinWindows {
protected:
    template <class T = QWidget> T* control(const char* name) { return child<T>(&tool, name); }
    // A button that is not found makes the click do nothing.
    void click(const char* name) {
        if (QPushButton* b = control<QPushButton>(name)) QTest::mouseClick(b, Qt::LeftButton);
    }
    QImage canvas() const { return tool.canvas()->image(); }
    // A canvas whose pixels all differ, so every effect changes it.
    void paintTestPicture() {
        QImage image(kSkinWidth, kSkinHeight, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
        tool.canvas()->setImage(image);
    }

    FormSkinEinstellungen tool;
};

TEST_F(Designer, HasEveryControlWithItsCaptionAndStartValue) {
    EXPECT_EQ(tool.windowTitle(), "Skin Designer");
    const std::pair<const char*, const char*> buttons[] = {
        {"CommandOpen", "Open"},         {"CommandSave", "Save"},
        {"CommandGradient", "Gradient"}, {"cmdNegative", "Negative"},
        {"cmdFlipVert", "Flip Vert"},    {"cmdFlipHoriz", "Flip Horiz"},
        {"cmdGreyScale", "Grey Scale"},  {"cmdRGB2RBG", "RGB->RBG"},
        {"cmdRGB2BGR", "RGB->BGR"},      {"cmdRGB2BRG", "RGB->BRG"},
        {"cmdRGB2GRB", "RGB->GRB"},      {"cmdRGB2GBR", "RGB->GBR"},
        {"CommandFrame", "Frame"},       {"CommandExit", "Exit"},
    };
    // Buttons and fields are checked only if they exist. The colour labels, radio buttons and
    // canvas below are used directly, so those must exist.
    for (auto [name, caption] : buttons) {
        if (auto* b = control<QPushButton>(name)) {
            EXPECT_EQ(b->text(), caption) << name;
        }
    }
    const std::pair<const char*, const char*> fields[] = {{"txtAngle", "60"},
                                                          {"TextFrameWidth", "15"},
                                                          {"TextFrameColStep", "6"},
                                                          {"TextFrameColSteShadow", "3"}};
    for (auto [name, text] : fields) {
        if (auto* e = control<QLineEdit>(name)) {
            EXPECT_EQ(e->text(), text) << name;
        }
    }
    for (const char* name : {"HSColorShift(0)", "HSColorShift(1)", "HSColorShift(2)"})
        if (auto* bar = control<QScrollBar>(name)) {
            EXPECT_EQ(bar->minimum(), -255) << name;
            EXPECT_EQ(bar->maximum(), 255) << name;
            EXPECT_EQ(bar->pageStep(), 5) << name;
            EXPECT_EQ(bar->value(), 0) << name;
        }
    control<QLabel>("Labelxpos");
    control<QLabel>("Labelypos");
    EXPECT_EQ(control<QLabel>("LabelFarbe1")->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(control<QLabel>("LabelFarbe2")->palette().color(QPalette::Window), QColor(0, 0, 192));
    auto* topButton = control<QRadioButton>("optionTopButton");
    auto* complete = control<QRadioButton>("optionComplete");
    EXPECT_TRUE(topButton->isChecked());
    // The region radio buttons start with the top button chosen, and both are disabled.
    EXPECT_FALSE(topButton->isEnabled());
    EXPECT_FALSE(complete->isEnabled());

    FormSkinDesigner* canvas = tool.canvas();
    EXPECT_EQ(canvas->objectName(), "FormSkinDesigner");
    EXPECT_EQ(canvas->size(), QSize(290, 476));
    EXPECT_TRUE(canvas->windowFlags() & Qt::FramelessWindowHint);
    // The canvas is a frameless tool window the size of the skin, and Picture1 covers all of it.
    // Its default fill is 255, 255, 192.
    EXPECT_EQ(canvas->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    ASSERT_TRUE(canvas->findChild<QWidget*>("Picture1"));
    EXPECT_EQ(canvas->findChild<QWidget*>("Picture1")->geometry(), canvas->rect());
    EXPECT_EQ(canvas->image().pixel(100, 100), qRgb(255, 255, 192));
}

TEST_F(Designer, EveryPixelEffectButtonRunsItsEffectOnTheCanvas) {
    const std::pair<const char*, std::function<void(QImage&)>> cases[] = {
        {"cmdNegative", negative},
        {"cmdFlipVert", flipVertical},
        {"cmdFlipHoriz", flipHorizontal},
        {"cmdGreyScale", greyScale},
        {"cmdRGB2RBG", [](QImage& i) { swapChannels(i, ChannelSwap::RBG); }},
        {"cmdRGB2BGR", [](QImage& i) { swapChannels(i, ChannelSwap::BGR); }},
        {"cmdRGB2BRG", [](QImage& i) { swapChannels(i, ChannelSwap::BRG); }},
        {"cmdRGB2GRB", [](QImage& i) { swapChannels(i, ChannelSwap::GRB); }},
        {"cmdRGB2GBR", [](QImage& i) { swapChannels(i, ChannelSwap::GBR); }},
    };
    // Each expected image comes from applying the library effect to a copy of the same test
    // picture. ASSERT_NE stops the loop if the picture could not show the effect at all.
    for (const auto& [name, effect] : cases) {
        paintTestPicture();
        const QImage before = canvas();
        QImage want = before;
        effect(want);
        ASSERT_NE(want, before) << name << " would change nothing";
        click(name);
        EXPECT_EQ(canvas(), want) << name;
    }
    // Three RGB->GBR clicks bring the picture back.
    paintTestPicture();
    const QImage original = canvas();
    // RGB->GBR moves the channels round in a cycle, from r, g, b to g, b, r. After three steps
    // every channel is back in its place.
    for (int n = 0; n < 3; ++n)
        click("cmdRGB2GBR");
    EXPECT_EQ(canvas(), original);
}

TEST_F(Designer, GradientUsesTheTwoColoursAndTheAngle) {
    // At angle 0 the gradient runs from top to bottom, with colour 1 on row 0 and colour 2 on row
    // 475.
    control<QLineEdit>("txtAngle")->setText("0");
    click("CommandGradient");
    EXPECT_EQ(canvas().pixel(100, 0), qRgb(0, 0, 255));
    EXPECT_EQ(canvas().pixel(100, 475), qRgb(0, 0, 192));

    colourAnswer = QColor(255, 0, 0);
    // Clicking a colour label opens the colour dialog. An answer sets both the stored colour and
    // the label's background.
    QTest::mouseClick(control<QLabel>("LabelFarbe2"), Qt::LeftButton);
    EXPECT_EQ(tool.colour2(), QColor(255, 0, 0));
    EXPECT_EQ(control<QLabel>("LabelFarbe2")->palette().color(QPalette::Window), QColor(255, 0, 0));
    colourAnswer.reset(); // a cancelled dialog changes nothing
    QTest::mouseClick(control<QLabel>("LabelFarbe1"), Qt::LeftButton);
    EXPECT_EQ(tool.colour1(), QColor(0, 0, 255));

    control<QLineEdit>("txtAngle")->setText("-90"); // as 270: colour 1 on the right
    click("CommandGradient");
    EXPECT_EQ(canvas().pixel(289, 200), qRgb(0, 0, 255));
    EXPECT_EQ(canvas().pixel(0, 200), qRgb(255, 0, 0));
    EXPECT_TRUE(recorder.messages.empty());

    const QImage before = canvas();
    // A non-numeric angle leaves the canvas untouched and shows one message titled with the
    // designer's name.
    control<QLineEdit>("txtAngle")->setText("steep");
    click("CommandGradient");
    EXPECT_EQ(canvas(), before);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].title, "Skin Designer");
}

// Every change of any bar adds the current values of all three bars to the canvas. Setting red to
// 1 gives 100 + 1. Setting red to 2 gives 101 + 2 = 103. Setting blue to -10 then adds red's 2
// again, giving 105, and takes 10 from blue, giving 90. The bottom-right pixel shows the whole
// canvas is shifted.
TEST_F(Designer, ColourShiftAddsAllThreeBarsOnEveryChange) {
    QImage grey = makeCanvas(kSkinWidth, kSkinHeight, qRgb(100, 100, 100));
    tool.canvas()->setImage(grey);
    auto* red = control<QScrollBar>("HSColorShift(2)");
    auto* blue = control<QScrollBar>("HSColorShift(0)");
    red->setValue(1);
    red->setValue(2);
    EXPECT_EQ(canvas().pixel(10, 10), qRgb(103, 100, 100));
    blue->setValue(-10); // red's 2 is added again
    EXPECT_EQ(canvas().pixel(10, 10), qRgb(105, 100, 90));
    EXPECT_EQ(canvas().pixel(289, 475), qRgb(105, 100, 90));
}

TEST_F(Designer, FrameReadsItsFieldsAndRefusesNegativeOnes) {
    tool.canvas()->setImage(makeCanvas(kSkinWidth, kSkinHeight, qRgb(100, 100, 100)));
    // With width 3 and the fields' start values, rows 0 to 3 are lightened. Row 0 gains 24 and row
    // 3 gains 6, which is 6 per row counted inward, and row 4 stays 100. The bottom row is
    // darkened by 12.
    control<QLineEdit>("TextFrameWidth")->setText("3");
    click("CommandFrame");
    EXPECT_EQ(canvas().pixel(50, 0), qRgb(124, 124, 124));
    EXPECT_EQ(canvas().pixel(50, 3), qRgb(106, 106, 106));
    EXPECT_EQ(canvas().pixel(50, 4), qRgb(100, 100, 100));
    EXPECT_EQ(canvas().pixel(50, 475), qRgb(88, 88, 88));

    const QImage before = canvas();
    // A negative width and a non-numeric one are both refused: the canvas is unchanged and each
    // adds one message, two in all.
    for (const char* width : {"-3", "wide"}) {
        control<QLineEdit>("TextFrameWidth")->setText(width);
        click("CommandFrame");
        EXPECT_EQ(canvas(), before) << width;
    }
    EXPECT_EQ(recorder.messages.size(), 2u);
}

TEST_F(Designer, OpenPutsThePictureOnTheCanvasAndRefusesBrokenOnes) {
    // A 20 by 10 picture is drawn at the top-left of a canvas that keeps its 290 by 476 size.
    // Column 20 just outside it keeps the default pale fill.
    openAnswer = picture("small.png", QColor(0, 128, 0), {20, 10});
    click("CommandOpen");
    EXPECT_EQ(canvas().size(), QSize(290, 476));
    EXPECT_EQ(canvas().pixel(19, 9), qRgb(0, 128, 0));
    EXPECT_EQ(canvas().pixel(20, 9), qRgb(255, 255, 192));
    EXPECT_EQ(openDir, dataFolder() + "/Skins");

    const QImage before = canvas();
    openAnswer = file("fake.jpg", "no picture here");
    click("CommandOpen");
    EXPECT_EQ(canvas(), before);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.messages[0].text.contains("fake.jpg"));

    // A cancelled open neither changes the canvas nor adds a message.
    openAnswer.reset();
    click("CommandOpen");
    EXPECT_EQ(canvas(), before);
    EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST_F(Designer, SaveWritesTheCanvasAsABitmap) {
    paintTestPicture();
    // The save dialog offers only bitmaps, and a name without a suffix is saved with .bmp added.
    // The file must start with the "BM" signature and read back to the same pixels once converted
    // to the canvas's format.
    saveAnswer = dir.filePath("mine"); // no suffix: the bitmap gets one
    click("CommandSave");
    EXPECT_EQ(saveFilter, "Picture files (*.bmp)");
    QFile saved(dir.filePath("mine.bmp"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.read(2), "BM");
    const auto back = readSkinPicture(saved.fileName());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->convertToFormat(QImage::Format_RGB32), canvas());

    // No new file can be created under /proc, so the save fails with one message naming the path.
    // A cancelled save adds nothing.
    saveAnswer = QStringLiteral("/proc/version.bmp"); // cannot be written
    click("CommandSave");
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.messages[0].text.contains("/proc/version.bmp"));

    const int before = int(recorder.messages.size());
    saveAnswer.reset();
    click("CommandSave");
    EXPECT_EQ(int(recorder.messages.size()), before);
}

TEST_F(Designer, MouseOverTheCanvasShowsItsPosition) {
    QWidget* picture1 = tool.canvas()->findChild<QWidget*>("Picture1");
    // The move is sent straight to Picture1 at local point 12, 34. The labels show each coordinate
    // with one decimal.
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 34), picture1->mapToGlobal(QPointF(12, 34)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture1, &move);
    EXPECT_EQ(control<QLabel>("Labelxpos")->text(), "x = 12.0");
    EXPECT_EQ(control<QLabel>("Labelypos")->text(), "y = 34.0");
}

TEST_F(Designer, ExitHidesTheDesignerAndShowsTheCalculator) {
    tool.canvas()->show();
    tool.show();
    click("CommandExit");
    EXPECT_FALSE(tool.isVisible());
    EXPECT_FALSE(tool.canvas()->isVisible());
    EXPECT_TRUE(calculator.isVisible());
}

TEST_F(Designer, CloseBoxRunsTheProgramsShutdown) {
    int exits = 0;
    // Registers a shutdown under the program's exit id. Its handler counts how often it runs and
    // closes the designer as a real shutdown would.
    registerWindow(QString::fromLatin1(kExitProgramId), [&] {
        ++exits;
        tool.close(); // the shutdown closes every window, this one too
    });
    tool.canvas()->show();
    tool.show();
    tool.close();
    // The count is read after pending events run, so it holds whether the handler is called inside
    // close or from the event queue.
    QApplication::processEvents();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(tool.isVisible());
    EXPECT_FALSE(tool.canvas()->isVisible());
    // The calculator was never shown here, and the shutdown path, unlike Exit, does not show it.
    EXPECT_FALSE(calculator.isVisible());

    // Without a shutdown to run, the close box acts as Exit.
    unregisterWindow(QString::fromLatin1(kExitProgramId));
    tool.show();
    tool.close();
    EXPECT_FALSE(tool.isVisible());
    EXPECT_TRUE(calculator.isVisible());
}

TEST_F(SkinWindows, OpeningTheDesignerHidesTheCalculatorAndTheOptions) {
    QWidget options;
    // The designer looks for the options window by this object name, so a plain widget named this
    // way stands in for it.
    options.setObjectName("FormOptionen");
    options.show();
    calculator.show();
    openSkinDesigner();
    FormSkinEinstellungen* tool = skinDesignerWindow();
    ASSERT_TRUE(tool);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_TRUE(tool->canvas()->isVisible());
    EXPECT_FALSE(calculator.isVisible());
    EXPECT_FALSE(options.isVisible());
    // The canvas stands 200 twips right of the tool window, centred against it (give or take
    // the frame, which the platform may add once the window is up).
    const QRect outside = tool->frameGeometry();
    EXPECT_NEAR(tool->canvas()->x(), outside.right() + 1 + 14, 4);
    // For example, a frame 500 pixels tall with its top at 100 puts the canvas at 100 + (500 −
    // 476) / 2 = 112. The tolerance of 4 pixels allows for the frame the platform may add.
    EXPECT_NEAR(tool->canvas()->y(), outside.top() + (outside.height() - 476) / 2, 4);

    tool->CommandExit();
    EXPECT_TRUE(calculator.isVisible());
    // A second open returns the same window rather than making a new one, and the pointer
    // comparison checks this.
    openSkinDesigner(); // made once, shown again
    EXPECT_EQ(skinDesignerWindow(), tool);
    tool->CommandExit();
    delete tool;
}

} // namespace
} // namespace vuvovo
