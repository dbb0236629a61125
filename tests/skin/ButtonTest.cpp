/*
 * Checks the skin's Button key and its Element variant, pixel by pixel and through their signals.
 * looksLike compares a grab with a character grid; the legends derive every colour from a face
 * colour through shade, so the normal, pressed, disabled, hover and focus looks can be checked
 * exactly. Stage builds a shown window holding the key and a focus sink, and ButtonTest wires each
 * of the key's signals to counters or vectors. Further tests cover the mask under BtnRun, mouse
 * and keyboard handling, access and default keys, hover on first show, and Element's square frame,
 * rings and two-line caption.
 */
#include "skin/Button.h"
#include "skin/Shade.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vuvovo {
namespace {

// Frame and corner colours built from their red, green and blue parts.
constexpr int kFrame = colourNumber(0, 60, 115);
constexpr int kCorner = colourNumber(16, 77, 123);
constexpr int kFace = 12632256;   // the default BtnColor
constexpr int kHlFace = 16777152; // the default BtnHlColor
constexpr int kHlFrame = 33023;   // the default BtnHlFrameColor
// The base of the normal look: the face lightened by 48, which every colour of the normal legend
// is shaded from.
constexpr int kP = shade(kFace, 48);
// The base of the pressed look, kP darkened by 32; pressedLegend derives its q the same way.
constexpr int kQ = shade(kP, -32);

// A picture of a look: one character a pixel, '.' for a pixel left transparent, every other
// character a colour number from the legend.
using Grid = std::vector<std::string>;
using Legend = std::map<char, int>;

::testing::AssertionResult looksLike(const QImage& shot, const Grid& grid, const Legend& legend) {
    // Converting makes pixel() return ARGB whatever format the grab has, so alpha can be read.
    const QImage image = shot.convertToFormat(QImage::Format_ARGB32);
    // A size mismatch fails before the loop, which indexes the grid with the image's coordinates.
    if (image.height() != int(grid.size()) || image.width() != int(grid[0].size()))
        return ::testing::AssertionFailure() << "size " << image.width() << "x" << image.height()
                                             << ", want " << grid[0].size() << "x" << grid.size();
    auto failure = ::testing::AssertionFailure();
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb got = image.pixel(x, y);
            const char key = grid[size_t(y)][size_t(x)];
            bool ok;
            if (key == '.') {
                // A transparent pixel passes in any colour as long as its alpha is zero.
                ok = qAlpha(got) == 0;
            } else {
                const int c = legend.at(key);
                // qRgb has full alpha, so a legend pixel must be opaque as well as the right
                // colour.
                ok = got == qRgb(redOf(c), greenOf(c), blueOf(c));
            }
            // Only the first 8 wrong pixels are described; the total is still counted.
            if (!ok && ++wrong <= 8)
                failure << "(" << x << "," << y << ") want '" << key << "' got argb " << std::hex
                        << got << std::dec << "; ";
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return failure << wrong << " pixel(s) wrong";
}

QRgb pixelAt(Button& b, int x, int y) {
    // Grabs afresh each time, so it shows the key's current state.
    return b.grab().toImage().pixel(x, y);
}
QRgb rgbOf(int c) {
    // The colour number as an opaque pixel, for comparing with a grab.
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

// Letters shared by the 8 x 8 pictures: F frame, C corner, digits the gradient rows, the
// rest the bevel lines in the order of the looks' tables.
const Grid kNormal8 = {
    "..FFFF..", //
    ".CaaaaC.", //
    "FcbbbbDF", //
    "Fcd33EDF", //
    "Fcd44EDF", //
    "FcBBBBDF", //
    ".CAAAAC.", //
    "..FFFF..",
};

Legend normalLegend(int face) {
    // The face lightened by 48, as kP is for the default face.
    const int p = shade(face, 48);
    // 25 / 8 is exact: rows 3 and 4 step 9.375 -> 9 and 12.5 -> 12 (to even).
    return {{'F', kFrame},        {'C', kCorner},       {'3', shade(p, -9)},  {'4', shade(p, -12)},
            {'A', shade(p, -48)}, {'B', shade(p, -32)}, {'D', shade(p, -36)}, {'E', shade(p, -24)},
            {'a', shade(p, 16)},  {'b', shade(p, 10)},  {'c', shade(p, -5)},  {'d', shade(p, -10)}};
}

const Grid kPressed8 = {
    "..FFFF..", //
    ".CaaaaC.", //
    "FcdbbbDF", //
    "Fcd33EDF", //
    "Fcd44EDF", //
    "FcdBBBDF", //
    ".CAAAAC.", //
    "..FFFF..",
};

Legend pressedLegend(int face) {
    // The pressed base: face + 48, then -32, as kQ for the default face.
    const int q = shade(shade(face, 48), -32);
    // 15 / 8 is exact: row 3 is i = 5 (9.375 -> 9), row 4 is i = 4 (7.5 -> 8, to even).
    return {{'F', kFrame},        {'C', kCorner},       {'3', shade(q, -9)},  {'4', shade(q, -8)},
            {'A', shade(q, 16)},  {'B', shade(q, 10)},  {'D', shade(q, 5)},   {'E', q},
            {'a', shade(q, -32)}, {'b', shade(q, -24)}, {'c', shade(q, -32)}, {'d', shade(q, -22)}};
}

// Keeps the keys a window would see once a key passes them on.
class Window : public QWidget {
public:
    // Key codes that reach the window, showing which keys the button keeps and which it passes on.
    std::vector<int> pressed, released;

protected:
    void keyPressEvent(QKeyEvent* e) override { pressed.push_back(e->key()); }
    void keyReleaseEvent(QKeyEvent* e) override { released.push_back(e->key()); }
};

struct MouseCall {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int x, y;
    // Compares all four fields, so whole vectors of calls can be checked at once.
    bool operator==(const MouseCall&) const = default;
};

// A shown window with one 8 x 8 key in it, as on the calculator face (a hidden key would get
// its resize, which draws the normal look, only when first grabbed). A second focusable child
// holds the focus, so the key draws no focus ring unless a test gives it one.
struct Stage {
    Stage() {
        // The sink takes the focus so the key draws no focus ring.
        sink->setFocusPolicy(Qt::StrongFocus);
        sink->setGeometry(40, 40, 4, 4);
        button->setGeometry(0, 0, 8, 8);
        // The window sits at (300, 300) on the screen; the hover tests use this position.
        window.setGeometry(300, 300, 60, 60);
        sink->setFocus();
        window.show();
    }
    // Declared before the children, which are built with it as their parent; the window deletes
    // them when it goes.
    Window window;
    QWidget* sink = new QWidget(&window);
    Button* button = new Button(&window);
};

class ButtonTest : public ::testing::Test {
protected:
    // Every signal is recorded, so a test can check what was emitted and in what order.
    ButtonTest() {
        QObject::connect(button, &Button::clicked, [this] { ++clicks; });
        QObject::connect(button, &Button::mouseOut, [this] { ++outs; });
        QObject::connect(button, &Button::mouseDown,
                         [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                             downs.push_back({b, m, x, y});
                         });
        QObject::connect(button, &Button::mouseUp,
                         [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                             ups.push_back({b, m, x, y});
                         });
        QObject::connect(button, &Button::keyDown,
                         [this](int key, Qt::KeyboardModifiers) { keyDowns.push_back(key); });
        QObject::connect(button, &Button::keyUp,
                         [this](int key, Qt::KeyboardModifiers) { keyUps.push_back(key); });
    }

    void enter() {
        // Enters at (3, 3), inside the key.
        QEnterEvent e(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QApplication::sendEvent(button, &e);
    }
    void leave() {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(button, &e);
    }
    void focus(QEvent::Type type) {
        // Sends the focus event alone, without moving the real focus away from the sink.
        QFocusEvent e(type, Qt::TabFocusReason);
        QApplication::sendEvent(button, &e);
    }
    QImage shot() { return button->grab().toImage(); }

    // Declared before the members that refer to it, so the references bind to a built Stage.
    Stage stage;
    Window& window = stage.window;
    Button* button = stage.button;
    int clicks = 0;
    int outs = 0;
    std::vector<MouseCall> downs, ups;
    std::vector<int> keyDowns, keyUps;
};

// ---- looks ---------------------------------------------------------------------------------

TEST_F(ButtonTest, NormalLookPixelForPixel) {
    // The default face with no state change.
    EXPECT_TRUE(looksLike(shot(), kNormal8, normalLegend(kFace)));
}

TEST_F(ButtonTest, PressedLookPixelForPixel) {
    // The key-down flag alone gives the pressed look.
    button->setKeyDownFlag(true);
    EXPECT_TRUE(looksLike(shot(), kPressed8, pressedLegend(kFace)));
}

TEST_F(ButtonTest, FourPixelHighKeyDrawsNoGradientAndNoEmptyLines) {
    // Left and right frame lines run from row 2 to row 2 and draw nothing; the inner
    // columns run upwards from row 3 and cover rows 3 and 2.
    button->resize(8, 4);
    const Grid grid = {
        "..FFFF..", //
        ".eaaaaC.", //
        ".bcbbbC.", //
        "..cFFd..",
    };
    // The letters mean other colours than in normalLegend: e is kP - 32 on the left, d is kP - 24
    // at the bottom right.
    const Legend legend = {{'F', kFrame},        {'C', kCorner},        {'a', shade(kP, 16)},
                           {'b', shade(kP, 10)}, {'c', shade(kP, -10)}, {'d', shade(kP, -24)},
                           {'e', shade(kP, -32)}};
    EXPECT_TRUE(looksLike(shot(), grid, legend));
}

TEST_F(ButtonTest, DisabledLookCoversTheWholeKeyAndEnablingRestoresIt) {
    button->setEnabled(false);
    // No '.' anywhere: even the cut corners are drawn when disabled.
    const Grid grid = {"LLLLLLLL", "LffffffL", "LffffffL", "LffffffL",
                       "LffffffL", "LffffffL", "LffffffL", "LLLLLLLL"};
    // Frame lines kP - 84 and face kP - 24.
    EXPECT_TRUE(looksLike(shot(), grid, {{'L', shade(kP, -84)}, {'f', shade(kP, -24)}}));
    button->setEnabled(true);
    EXPECT_TRUE(looksLike(shot(), kNormal8, normalLegend(kFace)));
}

// Which look, the key height, the row sampled at column 20, and the expected darkening.
struct GradientCase {
    bool pressed;
    int h, row, step;
};

TEST_F(ButtonTest, GradientRoundsTheSinglePrecisionQuotientHalvesToEven) {
    // 25 / 30 in single precision is a little below 5 / 6, so row 9 steps 7.4999998 -> 7
    // where exact arithmetic would give 7.5 -> 8; 15 / 50 is a little above 0.3.
    const GradientCase cases[] = {
        {false, 30, 9, 7},  {false, 30, 21, 17}, {false, 30, 15, 12},
        {false, 50, 5, 2},  {false, 50, 7, 4},   {true, 30, 15, 8}, // i = 15: 7.5 -> 8
        {true, 30, 25, 2},                                          // i = 5: 2.5 -> 2
        {true, 50, 35, 5},                                          // i = 15: 4.5000002
        {true, 50, 15, 11},                                         // i = 35: 10.500000
    };
    for (const GradientCase& c : cases) {
        button->resize(40, c.h);
        button->setKeyDownFlag(c.pressed);
        // The expected pixel is the look's base darkened by the step.
        const int want = shade(c.pressed ? kQ : kP, -c.step);
        EXPECT_EQ(pixelAt(*button, 20, c.row), rgbOf(want))
            << (c.pressed ? "pressed" : "normal") << " h " << c.h << " row " << c.row;
    }
}

TEST_F(ButtonTest, HoverShowsHighlightFaceAndRingOnlyWhileBtnRun) {
    enter();
    // Without BtnRun, entering does not hover and leaving emits no mouseOut.
    EXPECT_FALSE(button->isHovered());
    EXPECT_TRUE(looksLike(shot(), kNormal8, normalLegend(kFace)));
    leave();
    EXPECT_EQ(outs, 0);

    button->setBtnRun(true);
    enter();
    EXPECT_TRUE(button->isHovered());
    const Grid hovered = {
        "..FFFF..", //
        ".CHHHHC.", //
        "FHHbbHHF", //
        "FHd33EHF", //
        "FHd44EHF", //
        "FHHBBHHF", //
        ".CHHHHC.", //
        "..FFFF..",
    };
    // The hover face gives the gradient and bevels; H marks the highlight ring in the frame
    // colour.
    Legend legend = normalLegend(kHlFace);
    legend['H'] = kHlFrame;
    EXPECT_TRUE(looksLike(shot(), hovered, legend));

    leave();
    EXPECT_FALSE(button->isHovered());
    // Leaving with BtnRun on emits mouseOut once and brings back the normal look.
    EXPECT_EQ(outs, 1);
    EXPECT_TRUE(looksLike(shot(), kNormal8, normalLegend(kFace)));
}

TEST_F(ButtonTest, EnteringWithTheLeftButtonDownDrawsPressed) {
    button->setBtnRun(true);
    enter();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(4, 4));
    // A press inside while hovering gives the pressed look.
    EXPECT_EQ(button->look(), Button::Pressed);
    leave();
    EXPECT_EQ(outs, 1);
    // Leaving with the button still held shows the normal look and reports mouseOut.
    EXPECT_EQ(button->look(), Button::Normal);
    enter();
    // Coming back with the button still held shows the pressed look again.
    EXPECT_EQ(button->look(), Button::Pressed);
    // The sunk gradient, in the highlight face.
    const Legend pressed = pressedLegend(kHlFace);
    EXPECT_EQ(pixelAt(*button, 3, 3), rgbOf(pressed.at('3')));
    EXPECT_EQ(pixelAt(*button, 4, 4), rgbOf(pressed.at('4')));
}

TEST_F(ButtonTest, FocusRingOnlyWhileFocused) {
    focus(QEvent::FocusIn);
    const Grid focused = {
        "..FFFF..", //
        ".CaaaaC.", //
        "FcbRRbDF", //
        "FcR33RDF", //
        "FcR44RDF", //
        "FcBRRBDF", //
        ".CAAAAC.", //
        "..FFFF..",
    };
    Legend legend = normalLegend(kFace);
    // The ring is drawn just inside the bevels, over the gradient's edge.
    legend['R'] = Button::focusColor();
    EXPECT_TRUE(looksLike(shot(), focused, legend));
    focus(QEvent::FocusOut);
    EXPECT_TRUE(looksLike(shot(), kNormal8, normalLegend(kFace)));
}

TEST_F(ButtonTest, CaptionInForeColorMovesTwoPixelsRightAndDownWhenPressed) {
    button->resize(40, 30);
    button->setForeColor(colourNumber(255, 0, 0));
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    button->setFont(font);
    // Full blocks, so the caption's pixels are solid colour and easy to find.
    button->setCaption(QString::fromUtf8("\u2588\u2588"));
    // The caption doubles as the accessible name.
    EXPECT_EQ(button->accessibleName(), button->caption());

    // The box of the pixels drawn wholly in a colour.
    auto box = [this](int colour) {
        // The bounding box of every pixel that is exactly this colour.
        const QImage image = shot().convertToFormat(QImage::Format_ARGB32);
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == rgbOf(colour)) r |= QRect(x, y, 1, 1);
        return r;
    };
    const QRect normal = box(button->foreColor());
    ASSERT_FALSE(normal.isEmpty());
    // QRect::center rounds down; adding half a pixel compares the true centre with 20, half of 40.
    EXPECT_NEAR(normal.center().x() + 0.5, 20.0, 1.0);
    button->setKeyDownFlag(true);
    // Pressed, the caption shifts 2 right and 2 down.
    EXPECT_EQ(box(button->foreColor()), normal.translated(2, 2));

    button->setEnabled(false);
    // Disabled, the caption is drawn in kP - 104 at its normal place, though the key-down flag is
    // still set.
    EXPECT_EQ(box(shade(kP, -104)), normal);
}

// ---- state changes that decide the look -----------------------------------------------------

struct LookCase {
    const char* name;
    std::function<void(Button&)> act;
    bool pressed;
};

TEST_F(ButtonTest, FlagsAndPropertiesEndInTheirLook) {
    // Each case runs on a fresh Stage, so flags from one case do not carry over.
    const LookCase cases[] = {
        {"KeyDownFlag true", [](Button& b) { b.setKeyDownFlag(true); }, true},
        {"KeyDownFlag true, false",
         [](Button& b) {
             b.setKeyDownFlag(true);
             b.setKeyDownFlag(false);
         },
         false},
        {"KeyUpFlag false", [](Button& b) { b.setKeyUpFlag(false); }, true},
        {"KeyUpFlag false, true",
         [](Button& b) {
             b.setKeyUpFlag(false);
             b.setKeyUpFlag(true);
         },
         false},
        {"pressed, Caption",
         [](Button& b) {
             b.setKeyDownFlag(true);
             b.setCaption("");
         },
         false},
        {"pressed, Refesh",
         [](Button& b) {
             b.setKeyDownFlag(true);
             b.Refesh();
         },
         false},
        {"pressed, BtnRun",
         [](Button& b) {
             b.setKeyDownFlag(true);
             b.setBtnRun(true);
         },
         false},
    };
    for (const LookCase& c : cases) {
        Stage fresh;
        c.act(*fresh.button);
        const QImage image = fresh.button->grab().toImage();
        if (c.pressed)
            EXPECT_TRUE(looksLike(image, kPressed8, pressedLegend(kFace))) << c.name;
        else
            EXPECT_TRUE(looksLike(image, kNormal8, normalLegend(kFace))) << c.name;
    }
}

TEST_F(ButtonTest, BtnColorRepaintsTheFace) {
    const int face = colourNumber(200, 100, 0);
    button->setBtnColor(face);
    // Every legend colour follows the new face.
    EXPECT_TRUE(looksLike(shot(), kNormal8, normalLegend(face)));
}

// ---- shape ---------------------------------------------------------------------------------

TEST_F(ButtonTest, BtnRunMasksTheCutCornersAndFollowsTheSize) {
    // Without BtnRun the key has no mask.
    EXPECT_TRUE(button->mask().isEmpty());
    button->setBtnRun(true);
    const QRegion mask = button->mask();
    // With BtnRun the mask holds exactly the drawn pixels of kNormal8: three cut at each corner.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(mask.contains(QPoint(x, y)), kNormal8[size_t(y)][size_t(x)] != '.')
                << x << "," << y;

    // The mask follows a resize: twelve corner pixels out, the inner rectangle whole.
    button->resize(10, 6);
    const QRegion resized = button->mask();
    EXPECT_EQ(resized.boundingRect(), QRect(0, 0, 10, 6));
    for (QPoint out :
         {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(9, 0), QPoint(8, 0), QPoint(9, 1),
          QPoint(0, 5), QPoint(1, 5), QPoint(0, 4), QPoint(9, 5), QPoint(8, 5), QPoint(9, 4)})
        EXPECT_FALSE(resized.contains(out)) << out.x() << "," << out.y();
    EXPECT_EQ(resized.intersected(QRect(1, 1, 8, 4)), QRegion(1, 1, 8, 4));
}

// ---- mouse ---------------------------------------------------------------------------------

TEST_F(ButtonTest, LeftClickGoesDownComesUpAndClicks) {
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 4));
    // mouseDown carries the button, the modifiers and the position in the key.
    EXPECT_EQ(downs, (std::vector<MouseCall>{{Qt::LeftButton, {}, 3, 4}}));
    EXPECT_EQ(button->look(), Button::Pressed);
    // (3, 1) is the top bevel: kQ - 32 when pressed, kP + 16 when normal.
    EXPECT_EQ(pixelAt(*button, 3, 1), rgbOf(shade(kQ, -32)));
    // The press alone does not click; the release inside does.
    EXPECT_EQ(clicks, 0);

    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(3, 4));
    EXPECT_EQ(ups, (std::vector<MouseCall>{{Qt::LeftButton, {}, 3, 4}}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pixelAt(*button, 3, 1), rgbOf(shade(kP, 16)));
}

TEST_F(ButtonTest, RightButtonReportsDownAndUpButNeverPressesOrClicks) {
    QTest::mousePress(button, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(downs, (std::vector<MouseCall>{{Qt::RightButton, {}, 5, 5}}));
    // A right press is reported but leaves the key in its normal look.
    EXPECT_EQ(button->look(), Button::Normal);
    EXPECT_EQ(pixelAt(*button, 3, 1), rgbOf(shade(kP, 16)));
    QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(ups.size(), 1u);

    // Nor does a right double click.
    QTest::mouseDClick(button, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(5, 5));
    // Only these two right presses came through mouseDown, and neither clicked.
    EXPECT_EQ(downs.size(), 2u);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->look(), Button::Normal);
}

TEST_F(ButtonTest, LeftReleaseOutsideIsNoClick) {
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 3));
    // (30, 3) lies outside the 8-pixel key, so the release reports mouseUp but gives no click.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(30, 3));
    EXPECT_EQ(ups.size(), 1u);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->look(), Button::Normal);
}

TEST_F(ButtonTest, DoubleClickClicksTwiceAndGoesDownShiftedAtOneOne) {
    // A widget sees a double click as press, release, double click, release.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 5));
    QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(4, 5));
    // The single click and the double click each click once.
    EXPECT_EQ(clicks, 2);
    // The double click comes through as a mouseDown with Shift at (1, 1), not at the real
    // position.
    EXPECT_EQ(downs.back(), (MouseCall{Qt::LeftButton, Qt::ShiftModifier, 1, 1}));
    EXPECT_EQ(button->look(), Button::Pressed);

    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(4, 5));
    // The release after the double click does not click again.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ups.size(), 2u);
    EXPECT_EQ(button->look(), Button::Normal);

    // The next single click counts again.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 5));
    // After the double click, a single click counts as usual.
    EXPECT_EQ(clicks, 3);
}

// ---- keyboard ------------------------------------------------------------------------------

TEST_F(ButtonTest, SpaceClicksAndIsKeptFromTheWindow) {
    // Space reports keyDown, clicks at once and shows the pressed look.
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(keyDowns, std::vector<int>{Qt::Key_Space});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->look(), Button::Pressed);

    // A held key repeats as release and press pairs marked as repeats: more clicks, but the
    // key stays down and reports no key-up until it is let go.
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        // Sent as auto-repeat events, as a held key would send them.
        QKeyEvent repeat(type, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(button, &repeat);
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(keyUps.empty());
    EXPECT_EQ(button->look(), Button::Pressed);

    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(keyUps, std::vector<int>{Qt::Key_Space});
    EXPECT_EQ(button->look(), Button::Normal);
    // Space is kept by the key; the window never sees it.
    EXPECT_TRUE(window.pressed.empty());
    EXPECT_TRUE(window.released.empty());
}

TEST_F(ButtonTest, ArrowKeysAreReportedAndPassedOnToTheWindow) {
    for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(button, Qt::Key(key));
    const std::vector<int> arrows = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    // Arrows are reported as keyDown and keyUp, reach the window as well, and never click.
    EXPECT_EQ(keyDowns, arrows);
    EXPECT_EQ(keyUps, arrows);
    EXPECT_EQ(window.pressed, arrows);
    EXPECT_EQ(window.released, arrows);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, MaskCoversEveryDrawnPixelWhateverItsColour) {
    // The caption is drawn in the colour a key's surroundings would have, over the middle of
    // the face; the shape still has no holes, only the twelve corner pixels are cut.
    button->resize(40, 30);
    // The window's background colour, so a caption drawn in it looks like a hole.
    const QColor back = window.palette().color(QPalette::Window);
    button->setForeColor(colourNumber(back.red(), back.green(), back.blue()));
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    button->setFont(font);
    button->setCaption(QString::fromUtf8("\u2588\u2588"));
    button->setBtnRun(true);
    int pixels = 0;
    for (const QRect& r : button->mask())
        pixels += r.width() * r.height();
    // 1200 pixels less the twelve corners: the mask is not cut by the caption's colour.
    EXPECT_EQ(pixels, 40 * 30 - 12);
}

TEST_F(ButtonTest, ACaptionReachingTheCutCornersShapesTheKey) {
    // Taller and wider than the key: the caption covers the corners the face leaves out.
    button->resize(40, 14);
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    button->setFont(font);
    button->setCaption(QString::fromUtf8("\u2588\u2588\u2588\u2588\u2588"));
    button->setBtnRun(true);
    // A caption bigger than the key fills the corners too, so the mask is the whole rectangle.
    EXPECT_EQ(button->mask(), QRegion(0, 0, 40, 14));
}

// ---- access key and default key ------------------------------------------------------------

TEST_F(ButtonTest, AccessKeyClicksAndShowsThePressedLookFor300Ms) {
    button->setCaption("&Go");
    // The '&' only marks the access key and is left out of the name.
    EXPECT_EQ(button->accessibleName(), "Go");
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->look(), Button::Pressed);
    // The single-shot timer that ends the pressed look after 300 ms.
    auto* reset = button->findChild<QTimer*>("TimerEnterKeyReset");
    ASSERT_TRUE(reset);
    EXPECT_TRUE(reset->isActive());
    EXPECT_EQ(reset->interval(), 300);
    EXPECT_TRUE(reset->isSingleShot());
    // Waits past the 300 ms so the timer can fire.
    QTest::qWait(400);
    EXPECT_EQ(button->look(), Button::Normal);

    // A new caption takes its own access key; the old one is free again.
    button->setCaption("&Run");
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    // Alt+G no longer clicks; Alt+R does.
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(clicks, 2);

    // "&&" is a plain "&" and no access key; a disabled key ignores its access key.
    button->setCaption("R&&D");
    EXPECT_EQ(button->accessibleName(), "R&D");
    QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
    button->setCaption("&Go");
    button->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, EnterClicksOnlyTheDefaultKey) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Return to another widget with no default key reaches the window and clicks nothing.
    QTest::keyClick(stage.sink, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(window.pressed, std::vector<int>{Qt::Key_Return});

    button->setDefault(true);
    QTest::keyClick(stage.sink, Qt::Key_Return);
    // As the default key, both Return and keypad Enter click it.
    QTest::keyClick(stage.sink, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->look(), Button::Pressed);

    button->setDefault(false);
    // No longer the default, Return does not click it.
    QTest::keyClick(stage.sink, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

// ---- hover when first shown ----------------------------------------------------------------

// Puts the cursor at a screen position for one test and back afterwards.
struct CursorAt {
    // Saves the old position first so the destructor can put the cursor back.
    explicit CursorAt(QPoint p) : old(QCursor::pos()) { QCursor::setPos(p); }
    ~CursorAt() { QCursor::setPos(old); }
    QPoint old;
};

TEST(ButtonHover, AKeyFirstShownUnderTheCursorHoversEvenWithoutBtnRun) {
    // The key of a Stage sits at (0, 0) of a window placed at (300, 300).
    for (bool btnRun : {false, true}) {
        // (304, 304) is inside the key at (0, 0) to (8, 8) of the window at (300, 300).
        CursorAt cursor(QPoint(304, 304));
        Window window;
        auto* key = new Button(&window);
        key->setGeometry(0, 0, 8, 8);
        key->setBtnRun(btnRun);
        window.setGeometry(300, 300, 60, 60);
        int outs = 0;
        QObject::connect(key, &Button::mouseOut, [&] { ++outs; });
        window.show();
        // Shown under the cursor, the key hovers whether or not BtnRun is on.
        EXPECT_TRUE(key->isHovered()) << btnRun;

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(key, &leave);
        EXPECT_FALSE(key->isHovered());
        // Leaving ends the hover and emits mouseOut once.
        EXPECT_EQ(outs, 1);

        // Shown again later, or entered again, it hovers only while BtnRun is on.
        key->hide();
        key->show();
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(303, 303));
        QApplication::sendEvent(key, &enter);
        // After that first show, hover follows BtnRun.
        EXPECT_EQ(key->isHovered(), btnRun);
    }
}

TEST(ButtonHover, AKeyShownAwayFromTheCursorDoesNotHover) {
    // (340, 340) is inside the window but outside the key.
    CursorAt cursor(QPoint(340, 340));
    Window window;
    auto* key = new Button(&window);
    key->setGeometry(0, 0, 8, 8);
    window.setGeometry(300, 300, 60, 60);
    window.show();
    EXPECT_FALSE(key->isHovered());
}

// ---- Element -------------------------------------------------------------------------------

// An 8 x 8 cell with the default key face, so the key's legends apply.
struct ElementStage {
    ElementStage() {
        element->setGeometry(0, 0, 8, 8);
        // The default key face, so normalLegend and pressedLegend apply.
        element->setBtnColor(kFace);
        window.setGeometry(300, 300, 60, 60);
        window.show();
    }
    Window window;
    Element* element = new Element(&window);
};

// Unlike the key: a full square frame with no cut corners, and the corner pixels set one pixel in.
const Grid kElementNormal8 = {
    "FFFFFFFF", //
    "FCaaaaCF", //
    "FcbbbbDF", //
    "Fcd33EDF", //
    "Fcd44EDF", //
    "FcBBBBDF", //
    "FCAAAACF", //
    "FFFFFFFF",
};
const Grid kElementPressed8 = {
    "FFFFFFFF", //
    "FCaaaaCF", //
    "FcdbbbDF", //
    "Fcd33EDF", //
    "Fcd44EDF", //
    "FcdBBBDF", //
    "FCAAAACF", //
    "FFFFFFFF",
};

TEST(ElementTest, StartsInTheButtonTextColourWithoutFocusOrShape) {
    Window window;
    Element element(&window);
    const QColor text = element.palette().color(QPalette::ButtonText);
    const int number = colourNumber(text.red(), text.green(), text.blue());
    // The face and the caption both start in the palette's button text colour.
    EXPECT_EQ(element.btnColor(), number);
    EXPECT_EQ(element.foreColor(), number);
    // No focus and no mask at the start.
    EXPECT_EQ(element.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(element.mask().isEmpty());
}

TEST(ElementTest, LooksHaveASquareFrameAndTheKeysBevels) {
    ElementStage stage;
    Element* e = stage.element;
    EXPECT_TRUE(looksLike(e->grab().toImage(), kElementNormal8, normalLegend(kFace)));

    // A left press shows the pressed look.
    QTest::mousePress(e, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(e->look(), Button::Pressed);
    EXPECT_TRUE(looksLike(e->grab().toImage(), kElementPressed8, pressedLegend(kFace)));
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(4, 4));

    // Disabled, nothing but the cleared background.
    e->setEnabled(false);
    const QImage disabled = e->grab().toImage();
    // Disabled, every pixel is the window background.
    const QRgb back = e->palette().color(QPalette::Window).rgb();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(disabled.pixel(x, y), back) << x << "," << y;
}

TEST(ElementTest, HoverDrawsTwoOrangeRingsNormalAndOnePressed) {
    ElementStage stage;
    Element* e = stage.element;
    std::vector<MouseCall> moves;
    int outs = 0;
    QObject::connect(e, &Element::mouseMove,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                         moves.push_back({b, m, x, y});
                     });
    QObject::connect(e, &Element::mouseOut, [&] { ++outs; });

    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(303, 303));
    QApplication::sendEvent(e, &enter);
    EXPECT_TRUE(e->isHovered());
    // Entering emits one mouseMove with no button at (0, 0).
    EXPECT_EQ(moves, (std::vector<MouseCall>{{Qt::NoButton, {}, 0, 0}}));
    const Grid hovered = {
        "FFFFFFFF", //
        "FCHHHHCF", //
        "FHHHHHHF", //
        "FHH33HHF", //
        "FHH44HHF", //
        "FHHHHHHF", //
        "FCHHHHCF", //
        "FFFFFFFF",
    };
    // The face stays kFace: H marks the two rings in place of the bevels.
    Legend legend = normalLegend(kFace); // no separate hover face
    legend['H'] = 33023;
    EXPECT_TRUE(looksLike(e->grab().toImage(), hovered, legend));

    QTest::mousePress(e, Qt::LeftButton, {}, QPoint(4, 4));
    const Grid pressed = {
        "FFFFFFFF", //
        "FCHHHHCF", //
        "FHHbbHHF", //
        "FHd33EHF", //
        "FHd44EHF", //
        "FHHBBHHF", //
        "FCHHHHCF", //
        "FFFFFFFF",
    };
    // Pressed, a single ring remains and the pressed bevels show inside it.
    Legend pressedColours = pressedLegend(kFace);
    pressedColours['H'] = 33023;
    EXPECT_TRUE(looksLike(e->grab().toImage(), pressed, pressedColours));
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(4, 4));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(e, &leave);
    EXPECT_FALSE(e->isHovered());
    EXPECT_EQ(outs, 1);
    // Leaving emits mouseOut and no further mouseMove.
    EXPECT_EQ(moves.size(), 1u);
    EXPECT_TRUE(looksLike(e->grab().toImage(), kElementNormal8, normalLegend(kFace)));
}

TEST(ElementTest, CaptionSplitsAtTheStarIntoTwoLines) {
    ElementStage stage;
    Element* e = stage.element;
    e->resize(40, 50);
    e->setForeColor(colourNumber(255, 0, 0));
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    e->setFont(font);
    // One block before the '*' and three after it.
    e->setCaption(QString::fromUtf8("\u2588*\u2588\u2588\u2588"));
    // The boxes of the red pixels above and below row 24.
    auto boxes = [e] {
        const QImage image = e->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QRect upper, lower;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(255, 0, 0))
                    (y < 25 ? upper : lower) |= QRect(x, y, 1, 1);
        return std::pair{upper, lower};
    };
    const auto [first, second] = boxes();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    // The upper line starts at row 10 or lower down; the lower line lies below row 24.
    EXPECT_GE(first.top(), 10);
    EXPECT_GE(second.top(), 25);
    EXPECT_LT(first.width(), second.width()); // one block above three
    EXPECT_NEAR(first.center().x() + 0.5, 20.0, 1.0);
    EXPECT_NEAR(second.center().x() + 0.5, 20.0, 1.0);

    QTest::mousePress(e, Qt::LeftButton, {}, QPoint(4, 4));
    const auto [firstPressed, secondPressed] = boxes();
    // Pressed, the first line shifts by (2, 2) and the second by (2, 4).
    EXPECT_EQ(firstPressed, first.translated(2, 2));
    EXPECT_EQ(secondPressed, second.translated(2, 4));
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(4, 4));

    // Without a star the caption is the first line alone.
    e->setCaption(QString::fromUtf8("\u2588"));
    const auto [only, none] = boxes();
    // Without a star the first line stays where it was and the second is empty.
    EXPECT_EQ(only, first);
    EXPECT_TRUE(none.isEmpty());
}

TEST(ElementTest, ClicksLikeTheKeyWithoutTheRightButton) {
    ElementStage stage;
    Element* e = stage.element;
    int clicks = 0;
    std::vector<MouseCall> downs;
    QObject::connect(e, &Element::clicked, [&] { ++clicks; });
    QObject::connect(e, &Element::mouseDown,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                         downs.push_back({b, m, x, y});
                     });
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(3, 3));
    // A left click clicks once and ends in the normal look.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(e->look(), Button::Normal);

    QTest::mousePress(e, Qt::RightButton, {}, QPoint(3, 3));
    // A right press does not press the element.
    EXPECT_EQ(e->look(), Button::Normal);
    QTest::mouseRelease(e, Qt::RightButton, {}, QPoint(3, 3));
    QTest::mousePress(e, Qt::LeftButton, {}, QPoint(3, 3));
    // (30, 3) lies outside the element, so there is no click.
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(30, 3)); // outside
    EXPECT_EQ(clicks, 1);

    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseDClick(e, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(3, 3));
    // The click gives 2 and the double click 3.
    EXPECT_EQ(clicks, 3); // the click, then the double click once more
    // As on the key, the double click comes through as a mouseDown with Shift at (1, 1).
    EXPECT_EQ(downs.back(), (MouseCall{Qt::LeftButton, Qt::ShiftModifier, 1, 1}));
    // The right press still went through mouseDown, second after the first left press.
    EXPECT_EQ(downs[1].button, Qt::RightButton);
}

} // namespace
} // namespace vuvovo
