/*
 * Tests the skin picture effects and the skin picture reader by applying each operation to small
 * built pictures and comparing exact pixels, plans or parsed values with numbers worked out by
 * hand. The effects part covers channel swaps, negative, flips, grey scale, colour shift, the
 * gradient plan and fill, frame bands, typed-field parsing, position formatting and placing a
 * picture on the canvas. The reader part uses a fixture that writes crafted bytes into a temporary
 * folder. It checks that the content, not the file name, picks the format, and that the plain BMP
 * decoder matches Qt's own reader. It also checks that bad files are refused with a reason naming
 * the file. Every test builds its own pictures, so they can run in any order.
 */
#include "skin/SkinEffects.h"
#include "skin/SkinPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <set>

namespace vuvovo {
namespace {

// A small picture whose every pixel differs in all four bytes, so a swap, a flip or a lost
// fourth byte shows.
QImage fixture(int w = 7, int h = 5) {
    // ARGB32 keeps the fourth byte through every effect. At the default 7 x 5 size each channel
    // stays inside 0..255: red reaches at most 200, green falls to 132 at the lowest, blue peaks
    // at 171 and the fourth byte at 142.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(
                x, y, qRgba(10 + 31 * x + y, 200 - 17 * y + x, 3 + 7 * x * y, 100 + x + 9 * y));
    return image;
}

// Returns the packed 32-bit pixel, so one comparison checks all four bytes at once.
QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y);
}

// ---- round trips ----------------------------------------------------------------------------

struct RoundTrip {
    // Used only in failure messages, so a failing case can be told apart.
    const char* name;
    std::function<void(QImage&)> effect;
    // How many applications bring the picture back. Every smaller count must leave it changed.
    int restoresAfter;
};

TEST(SkinEffects, EffectsRestoreThePictureAfterTheirCycleAndNotBefore) {
    // GBR and BRG rotate all three channels, so they take three steps to return. Each other swap
    // exchanges two channels, and negative and the flips undo themselves, so they need two.
    const RoundTrip cases[] = {
        {"RGB->GBR", [](QImage& i) { swapChannels(i, ChannelSwap::GBR); }, 3},
        {"RGB->BRG", [](QImage& i) { swapChannels(i, ChannelSwap::BRG); }, 3},
        {"RGB->RBG", [](QImage& i) { swapChannels(i, ChannelSwap::RBG); }, 2},
        {"RGB->BGR", [](QImage& i) { swapChannels(i, ChannelSwap::BGR); }, 2},
        {"RGB->GRB", [](QImage& i) { swapChannels(i, ChannelSwap::GRB); }, 2},
        {"Negative", [](QImage& i) { negative(i); }, 2},
        {"Flip Horiz", [](QImage& i) { flipHorizontal(i); }, 2},
        {"Flip Vert", [](QImage& i) { flipVertical(i); }, 2},
    };
    for (const RoundTrip& c : cases) {
        const QImage original = fixture();
        QImage image = original;
        // Applies the effect one time fewer than its cycle and checks after each step that the
        // picture still differs. This proves the cycle is no shorter than claimed. For the
        // two-step cases the loop runs once.
        for (int n = 1; n < c.restoresAfter; ++n) {
            c.effect(image);
            EXPECT_NE(image, original) << c.name << " after " << n;
        }
        // The last application must complete the cycle exactly.
        c.effect(image);
        EXPECT_EQ(image, original) << c.name;
    }
}

// Reads a swap name as the source of each output slot in turn. For example, GBR puts source green
// into red, blue into green and red into blue, giving 20, 30, 10.
TEST(SkinEffects, ChannelSwapsTakeEachChannelFromItsPlace) {
    struct Case {
        ChannelSwap swap;
        QRgb want;
    };
    // Source red 10, green 20, blue 30; the fourth byte stays.
    const Case cases[] = {
        {ChannelSwap::BGR, qRgba(30, 20, 10, 77)}, {ChannelSwap::RBG, qRgba(10, 30, 20, 77)},
        {ChannelSwap::GBR, qRgba(20, 30, 10, 77)}, {ChannelSwap::GRB, qRgba(20, 10, 30, 77)},
        {ChannelSwap::BRG, qRgba(30, 10, 20, 77)},
    };
    for (const Case& c : cases) {
        // A single pixel is enough, because every swap treats each pixel the same way.
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(10, 20, 30, 77));
        swapChannels(image, c.swap);
        EXPECT_EQ(at(image, 0, 0), c.want) << int(c.swap);
    }
}

TEST(SkinEffects, FlipsMirrorAndNegativeInvertsKeepingTheFourthByte) {
    // On a 4 x 3 picture, the horizontal mirror of column x is 3 - x and the vertical mirror of
    // row y is 2 - y.
    const QImage source = fixture(4, 3);
    QImage h = source, v = source, n = source;
    flipHorizontal(h);
    flipVertical(v);
    negative(n);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(at(h, x, y), at(source, 3 - x, y));
            EXPECT_EQ(at(v, x, y), at(source, x, 2 - y));
            const QRgb s = at(source, x, y);
            // Negative subtracts each colour channel from 255 and leaves the fourth byte alone.
            EXPECT_EQ(at(n, x, y),
                      qRgba(255 - qRed(s), 255 - qGreen(s), 255 - qBlue(s), qAlpha(s)));
        }
}

// An RGB888 picture comes back converted to RGB32, with the effect applied: 255 - 10, 255 - 20 and
// 255 - 30 give 245, 235 and 225.
TEST(SkinEffects, OtherFormatsAreWorkedOnAsRgb32) {
    QImage image(3, 2, QImage::Format_RGB888);
    image.fill(QColor(10, 20, 30));
    negative(image);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(at(image, 2, 1), qRgb(245, 235, 225));
}

TEST(SkinEffects, GreyScaleWeighsTheChannelsAndRoundsHalvesToEven) {
    struct Case {
        int r, g, b, grey;
    };
    // The expected values fit weights of 0.222, 0.707 and 0.071. For 0, 18, 194 that gives 12.726
    // + 13.774 = 26.5, which rounds to even 26. For 0, 16, 228 it gives 11.312 + 16.188 = 27.5,
    // which rounds to 28.
    const Case cases[] = {
        {0, 0, 0, 0},     {255, 255, 255, 255}, {255, 0, 0, 57}, // 56.61
        {0, 255, 0, 180}, {0, 0, 255, 18},                       // 180.285, 18.105
        {0, 18, 194, 26},                                        // 26.5 -> 26
        {0, 16, 228, 28},                                        // 27.5 -> 28
    };
    for (const Case& c : cases) {
        // RGB32 is used, so the expected value needs no fourth byte to match.
        QImage image(1, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(c.r, c.g, c.b));
        greyScale(image);
        EXPECT_EQ(at(image, 0, 0), qRgb(c.grey, c.grey, c.grey)) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(SkinEffects, ColourShiftAccumulatesAndClamps) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(100, 100, 100, 5));
    image.setPixel(1, 0, qRgba(250, 3, 128, 6));
    // The red bar moved from 0 to 2 in two steps: each change adds all current shifts.
    colourShift(image, 1, 0, 0);
    // Each call adds its values to the current pixels, so 100 + 1 + 2 gives 103 rather than the
    // bar's final 2.
    colourShift(image, 2, 0, 0);
    EXPECT_EQ(at(image, 0, 0), qRgba(103, 100, 100, 5));
    // Red 103 + 2 gives 105 and green 100 - 10 gives 90. Blue is capped at 255 before it is added,
    // so 100 + 255 clamps to 255.
    colourShift(image, 2, -10, 300); // blue beyond the bar's range counts as 255
    EXPECT_EQ(at(image, 0, 0), qRgba(105, 90, 255, 5));
    // 250 + 1 + 2 + 2 clamps to 255, 3 - 10 clamps to 0, and 128 + 255 clamps to 255. The fourth
    // byte 6 is untouched.
    EXPECT_EQ(at(image, 1, 0), qRgba(255, 0, 255, 6));
}

// ---- gradient -------------------------------------------------------------------------------

constexpr QRgb kBlue = qRgb(0, 0, 255);
// The darker end, so every gradient between kBlue and kDark has red and green 0 and blue from 192
// to 255.
constexpr QRgb kDark = qRgb(0, 0, 192);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);

TEST(SkinEffects, GradientAtAngleZeroRunsFromColourOneAtTheTopToColourTwoAtTheBottom) {
    // At angle 0 every row must be one colour, running from colour 1 at row 0 to colour 2 at the
    // last row.
    QImage image = makeCanvas(30, 20);
    fillGradient(image, kRed, kGreen, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(at(image, x, y), at(image, 0, y)) << "row " << y << " is not one colour";
    EXPECT_EQ(at(image, 0, 0), kRed);
    EXPECT_EQ(at(image, 0, 19), kGreen);
    // Row 10 of 0..19 sits at t = 10/19.
    EXPECT_EQ(at(image, 0, 10), gradientColour(kRed, kGreen, 10, 19));
    // Worked number: red is 255 * 9/19 = 120.8, rounded to 121, and green is 255 * 10/19 = 134.2,
    // rounded to 134.
    EXPECT_EQ(gradientColour(kRed, kGreen, 10, 19), qRgb(121, 134, 0));
}

TEST(SkinEffects, GradientEndsAndDirectionFollowTheQuadrant) {
    struct Case {
        double angle;
        QPoint colour1At, colour2At;
    };
    const int w = 30, h = 20;
    // Each case names one pixel that must be exactly colour 1 and one that must be exactly colour
    // 2. A negative angle and angles above 360 must land on the same quadrant as their remainder.
    const Case cases[] = {
        {0, {5, 0}, {5, h - 1}},    // horizontal lines, colour 1 on top
        {90, {0, 5}, {w - 1, 5}},   // vertical lines, colour 1 on the left
        {180, {5, h - 1}, {5, 0}},  // horizontal, colour 1 at the bottom
        {270, {w - 1, 5}, {0, 5}},  // vertical, colour 1 on the right
        {360, {5, 0}, {5, h - 1}},  // as 0
        {-90, {w - 1, 5}, {0, 5}},  // as 270
        {720.4, {5, 0}, {5, h - 1}} // rounds to 720, as 0
    };
    for (const Case& c : cases) {
        QImage image = makeCanvas(w, h);
        // A fresh canvas per case, so no earlier fill can leak into the pixels checked.
        fillGradient(image, kBlue, kDark, c.angle);
        EXPECT_EQ(at(image, c.colour1At.x(), c.colour1At.y()), kBlue) << c.angle;
        EXPECT_EQ(at(image, c.colour2At.x(), c.colour2At.y()), kDark) << c.angle;
    }
}

TEST(SkinEffects, GradientOfMinusThirtyIsTheGradientOfThreeHundredThirty) {
    QImage a = makeCanvas(), b = makeCanvas();
    fillGradient(a, kBlue, kRed, -30);
    fillGradient(b, kBlue, kRed, 330);
    EXPECT_EQ(a, b);
    // The plan keeps the angle after it is brought into 0..360, so -30 is stored as 330.
    EXPECT_EQ(planGradient(kSkinWidth, kSkinHeight, -30).angle, 330);
}

TEST(SkinEffects, GradientPlanPicksTheLineModeAndLeanPerQuadrant) {
    struct Case {
        double angle;
        bool acrossWidth;
        int overhang;
        bool reversed;
    };
    // W = 290, H = 476: tan 30 = 0.57735 -> f = 167; tan 60 -> g = round(476 / 1.732) = 275.
    const Case cases[] = {
        {0, true, 0, false},      {30, true, 167, false},  {44, true, 280, false},
        {45, false, 476, false},  {60, false, 275, false}, {90, false, 0, false},
        {120, false, 275, false}, {135, true, 290, true},  {150, true, 167, true},
        {180, true, 0, true},     {225, false, 476, true}, {240, false, 275, true},
        {300, false, 275, true},  {315, true, 290, false}, {330, true, 167, false},
    };
    // For this width and height, the overhang matches the far side times the tangent, or divided
    // by it from 45 degrees on. For 44 degrees that is 290 * 0.9657 = 280, and at 45 and 135 it is
    // the whole height or width. The lines are the overhang plus the side they run across, so
    // slanted lines still reach every corner. Reversed holds from 135 through 300 in this table.
    for (const Case& c : cases) {
        const GradientPlan plan = planGradient(kSkinWidth, kSkinHeight, c.angle);
        EXPECT_EQ(plan.acrossWidth, c.acrossWidth) << c.angle;
        EXPECT_EQ(plan.overhang, c.overhang) << c.angle;
        EXPECT_EQ(plan.reversed, c.reversed) << c.angle;
        EXPECT_EQ(plan.lines, c.overhang + (c.acrossWidth ? kSkinHeight : kSkinWidth)) << c.angle;
    }
}

TEST(SkinEffects, GradientCoversEveryPixelAtEveryAngle) {
    // A colour no gradient from blue to dark blue can make marks the pixels left out.
    const QRgb hole = qRgb(255, 0, 255);
    // The huge positive and negative angles check that bringing any angle into range still leaves
    // no gap in the fill.
    for (double angle : {0.0,   1.0,   10.0,  30.0,  44.0,  45.0,  46.0,  60.0,  89.0, 90.0, 91.0,
                         135.0, 179.0, 200.0, 225.0, 269.0, 300.0, 315.0, 359.0, 1e9,  -1e12}) {
        QImage image = makeCanvas(kSkinWidth, kSkinHeight, hole);
        fillGradient(image, kBlue, kDark, angle);
        int holes = 0;
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Counts pixels still showing the hole colour. Any such pixel is one that no
                // gradient line touched.
                holes += at(image, x, y) == hole;
                colours.insert(at(image, x, y));
            }
        EXPECT_EQ(holes, 0) << angle;
        // Both ends of the palette show (blue 255 down to 192).
        EXPECT_TRUE(colours.count(kBlue) && colours.count(kDark)) << angle;
    }
}

TEST(SkinEffects, GradientFillsTinyPicturesToo) {
    const QRgb hole = qRgb(255, 0, 255);
    // Single rows, single columns and 1 x 1 pictures must still be fully covered, each pixel
    // getting a colour between kBlue and kDark.
    for (QSize size : {QSize(1, 1), QSize(1, 9), QSize(9, 1), QSize(2, 2)})
        for (double angle : {0.0, 37.0, 90.0, 300.0}) {
            QImage image = makeCanvas(size.width(), size.height(), hole);
            fillGradient(image, kBlue, kDark, angle);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb c = at(image, x, y);
                    EXPECT_TRUE(qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) >= 192)
                        << size.width() << "x" << size.height() << " at " << angle;
                }
        }
    // One line: its palette has a single entry, colour 1.
    QImage one = makeCanvas(1, 1);
    // With one line the palette has one entry, so the pixel must be colour 1 rather than a blend.
    fillGradient(one, kBlue, kDark, 0);
    EXPECT_EQ(at(one, 0, 0), kBlue);
}

// ---- frame ----------------------------------------------------------------------------------

int redAt(const QImage& image, int y) {
    // Samples column 3. The bands change whole rows, so one column stands for the row.
    return qRed(image.pixel(3, y));
}

TEST(SkinEffects, FrameLightensTheTopBandAndDarkensTheBottomBand) {
    QImage image(10, 40, QImage::Format_RGB32);
    image.fill(qRgb(100, 100, 100));
    // The band runs width + 1 rows. Row y at the top gains lightStep * (width + 1 - y), and the
    // bottom rows lose shadowStep the same way, counted from the bottom.
    drawFrameBands(image, {3, 6, 3});
    // Rows 3..0 gain 6, 12, 18, 24; rows 36..39 lose 3, 6, 9, 12.
    const std::pair<int, int> rows[] = {{0, 124},  {1, 118}, {2, 112}, {3, 106}, {4, 100},
                                        {35, 100}, {36, 97}, {37, 94}, {38, 91}, {39, 88}};
    for (auto [y, red] : rows)
        EXPECT_EQ(redAt(image, y), red) << "row " << y;
    // The far column of row 0 matches column 3, and all three colour channels gain alike.
    EXPECT_EQ(image.pixel(9, 0), qRgb(124, 124, 124));
}

TEST(SkinEffects, FrameClampsAndSurvivesWidthsBeyondThePicture) {
    QImage image(4, 10, QImage::Format_ARGB32);
    image.fill(qRgba(250, 5, 128, 33));
    // With width 0 only the outermost rows change, by one step each. 250 + 10 clamps to 255 and 5
    // - 10 clamps to 0, while the fourth byte 33 stays.
    drawFrameBands(image, {0, 10, 10}); // row 0 light, row 9 dark
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 15, 138, 33));
    EXPECT_EQ(image.pixel(0, 9), qRgba(240, 0, 118, 33));

    // The bands overlap everywhere; the shadow, drawn last, wins.
    QImage wide(4, 10, QImage::Format_RGB32);
    wide.fill(qRgb(200, 200, 200));
    // The band is far wider than the 10 rows, so both bands cover every row and the shadow, drawn
    // second, decides the result.
    drawFrameBands(wide, {kMaxFrameWidth, 1, 0.5});
    // Even the top row lies thousands of shadow steps below the band's first row.
    EXPECT_EQ(qRed(wide.pixel(0, 9)), 0);
    EXPECT_EQ(qRed(wide.pixel(0, 0)), 0);
}

TEST(SkinEffects, FrameStepsMayBeFractionsRoundedToEven) {
    QImage image(1, 10, QImage::Format_RGB32);
    image.fill(qRgb(100, 100, 100));
    // Steps are fractional and the sums are rounded half to even. Row 1 gets 100.5, rounded to
    // 100, and row 0 gets 101. At the bottom, row 8 gets 98.5, rounded to 98, and row 9 gets 100 -
    // 3 = 97.
    drawFrameBands(image, {1, 0.5, 1.5}); // row 1 +0.5 -> 100, row 0 +1 -> 101
    EXPECT_EQ(qRed(image.pixel(0, 0)), 101);
    EXPECT_EQ(qRed(image.pixel(0, 1)), 100);
    EXPECT_EQ(qRed(image.pixel(0, 8)), 98); // 100 - 1.5 -> 98.5 -> 98
    EXPECT_EQ(qRed(image.pixel(0, 9)), 97);
}

// ---- typed values ---------------------------------------------------------------------------

TEST(SkinEffects, TypedNumbersAreReadFromTheirStartOrRefused) {
    struct Case {
        const char* text;
        std::optional<double> want;
    };
    // The cases show leading spaces skipped, trailing text ignored and an inner space dropped, so
    // "1 2" reads as 12. A text with no digits, a value that overflows a double, and a digit
    // outside ASCII are all refused.
    const Case cases[] = {
        {"60", 60},    {" -30", -30},  {"15abc", 15}, {".5", 0.5}, {"+7", 7},
        {"1 2", 12},   {"abc", {}},    {"", {}},      {"-", {}},   {".", {}},
        {"1e999", {}}, {"\u0661", {}}, // an Arabic-Indic one is no number here
    };
    for (const Case& c : cases)
        EXPECT_EQ(readLeadingNumber(QString::fromUtf8(c.text)), c.want) << c.text;
}

TEST(SkinEffects, FrameFieldsRefuseNegativeAndClampHugeValues) {
    struct Case {
        const char *width, *light, *shadow;
        bool accepted;
        int w;
        double s, d;
    };
    // Each case gives the three frame fields as typed. The width is rounded half to even and every
    // value is capped at its maximum. A negative, empty or unreadable field refuses the whole set,
    // which leaves no values to compare.
    const Case cases[] = {
        {"15", "6", "3", true, 15, 6, 3},
        {"15.5", "6", "3", true, 16, 6, 3}, // halves to even
        {"14.5", "0.5", "0", true, 14, 0.5, 0},
        {"99999999999", "1000", "3", true, kMaxFrameWidth, kMaxColourStep, 3},
        {"-1", "6", "3", false, 0, 0, 0},
        {"15", "-6", "3", false, 0, 0, 0},
        {"15", "6", "x", false, 0, 0, 0},
        {"", "6", "3", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto frame = readFrameBands(c.width, c.light, c.shadow);
        ASSERT_EQ(frame.has_value(), c.accepted) << c.width << " " << c.light << " " << c.shadow;
        // A refused case has no fields to check.
        if (!frame) continue;
        EXPECT_EQ(frame->width, c.w) << c.width;
        EXPECT_EQ(frame->lightStep, c.s) << c.light;
        EXPECT_EQ(frame->shadowStep, c.d) << c.shadow;
    }
    // The angle parser returns nothing for text with no leading number.
    EXPECT_EQ(readGradientAngle("60"), 60.0);
    EXPECT_FALSE(readGradientAngle("sixty"));
}

TEST(SkinEffects, PositionsShowOneOrTwoDecimals) {
    // Positions show two decimals when the second is needed and one otherwise. A value that rounds
    // to zero shows as 0.0 with no minus sign.
    const std::pair<double, const char*> cases[] = {{5, "5.0"},      {12.25, "12.25"},
                                                    {3.5, "3.5"},    {0.004, "0.0"},
                                                    {-0.001, "0.0"}, {1234, "1234.0"}};
    for (auto [value, text] : cases)
        EXPECT_EQ(formatPosition(value, QLocale::c()), QString::fromLatin1(text)) << value;
    // The locale supplies the decimal comma, and 1234,0 shows that no group separator is added.
    EXPECT_EQ(formatPosition(7.5, QLocale(QLocale::German)), "7,5");
    EXPECT_EQ(formatPosition(1234, QLocale(QLocale::German)), "1234,0");
}

TEST(SkinEffects, PictureOnCanvasKeepsTheCanvasSizeAndShowsTheBackgroundThroughHoles) {
    QImage small(2, 2, QImage::Format_ARGB32);
    small.fill(Qt::transparent);
    small.setPixel(0, 0, qRgba(9, 8, 7, 255));
    // The result is always the full skin size, whatever the picture's size.
    const QImage canvas = pictureOnCanvas(small);
    EXPECT_EQ(canvas.size(), QSize(kSkinWidth, kSkinHeight));
    // An opaque pixel keeps its colour, and the result has no fourth byte to compare.
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(9, 8, 7));
    // A transparent pixel of the picture, and every pixel beyond it, shows the canvas background.
    EXPECT_EQ(canvas.pixel(1, 1), kCanvasBackColor);
    EXPECT_EQ(canvas.pixel(200, 300), kCanvasBackColor);
}

// ---- reading pictures -----------------------------------------------------------------------

class SkinPictureReader : public ::testing::Test {
protected:
    // Writes the bytes under the temporary folder and returns the path. A failed open is reported
    // but the path is still returned.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Encodes into memory with Qt's writer for the named format.
    static QByteArray encoded(const QImage& image, const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&buffer, format)) << format;
        return bytes;
    }
    // The headers of a 24-bit BMP of the given size, with no pixels after them.
    static QByteArray bmpHeader(qint32 w, qint32 h) {
        // 54 bytes: a 14-byte file header followed by a 40-byte info header. The file size at
        // offset 2 claims pixels that are never written, so only the stated size is sound.
        QByteArray b(54, '\0');
        auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
        auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
        b[0] = 'B';
        b[1] = 'M';
        put32(2, 54 + 3u * quint32(w) * quint32(h));
        put32(10, 54);
        put32(14, 40);
        put32(18, quint32(w));
        put32(22, quint32(h));
        put16(26, 1);
        put16(28, 24);
        return b;
    }
    // A PNG chunk with its length and checksum.
    static QByteArray pngChunk(const QByteArray& typeAndData) {
        // PNG's CRC-32, computed bit by bit over the chunk type and data. The mask 0 - (crc & 1)
        // is all ones exactly when the low bit is set.
        quint32 crc = 0xffffffffu;
        for (char ch : typeAndData) {
            crc ^= quint8(ch);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        char length[4], check[4];
        // The stored length counts only the data, not the 4-byte type in front of it.
        qToBigEndian(quint32(typeAndData.size() - 4), length);
        qToBigEndian(crc ^ 0xffffffffu, check);
        return QByteArray(length, 4) + typeAndData + QByteArray(check, 4);
    }
    // A grey PNG of the given size whose pixel data break off after two bytes.
    static QByteArray pngHeader(quint32 w, quint32 h) {
        // IHDR holds 13 data bytes after its type. Width and height sit at offsets 4 and 8 here,
        // because the type comes first.
        QByteArray header("IHDR");
        header.append(13, '\0');
        qToBigEndian(w, header.data() + 4);
        qToBigEndian(h, header.data() + 8);
        header[12] = 8; // bit depth; colour type 0, no interlace
        return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk(header) +
               pngChunk(QByteArray("IDAT\x78\x9c", 6));
    }
    // Removed with its files when each test ends.
    QTemporaryDir dir;
};

TEST_F(SkinPictureReader, ReadsPicturesByTheirContent) {
    const QImage picture = fixture(29, 47).convertToFormat(QImage::Format_RGB32);
    for (const char* format : {"BMP", "PNG"}) {
        // The name says JPEG; the content decides.
        const QString path =
            write(QStringLiteral("skin-%1.jpg").arg(format), encoded(picture, format));
        QString problem;
        const auto read = readSkinPicture(path, &problem);
        ASSERT_TRUE(read) << format << ": " << problem.toStdString();
        EXPECT_EQ(read->convertToFormat(QImage::Format_RGB32), picture) << format;
        // On success no reason is left behind.
        EXPECT_TRUE(problem.isEmpty());
    }
    // JPEG is lossy: only its size and a rough colour can be compared.
    QImage plain(30, 20, QImage::Format_RGB32);
    plain.fill(qRgb(40, 120, 200));
    // The reverse mix-up: a .bmp name on JPEG content.
    const auto jpeg = readSkinPicture(write("plain.bmp", encoded(plain, "JPEG")));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->size(), QSize(30, 20));
    // A tolerance of 4 allows for JPEG's loss on a flat colour.
    EXPECT_NEAR(qBlue(jpeg->pixel(15, 10)), 200, 4);
}

// A 24-bit BMP of `image` written by hand: rows bottom-up or top-down, `gap` bytes between the
// headers and the pixels, and the given resolution.
QByteArray plainBmp(const QImage& image, bool topDown, int gap, qint32 dpm) {
    const int w = image.width(), h = image.height();
    // Rows are padded to a multiple of 4 bytes. Width 5 needs 15 bytes and gets 16; width 1 needs
    // 3 and gets 4.
    const int stride = (w * 3 + 3) & ~3;
    const int dataAt = 54 + gap;
    // The filler byte makes padding and gap bytes non-zero, so a decoder that reads them as pixels
    // shows up.
    QByteArray b(dataAt + stride * h, '\x5a'); // padding and gap hold junk, not zeros
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, quint32(b.size()));
    put32(6, 0);
    put32(10, quint32(dataAt));
    put32(14, 40);
    put32(18, quint32(w));
    // A negative height marks top-down rows.
    put32(22, quint32(topDown ? -h : h));
    put16(26, 1);
    put16(28, 24);
    put32(30, 0);
    put32(34, quint32(stride * h));
    // The vertical resolution is half the horizontal one, so a decoder that mixes up the two
    // fields fails.
    put32(38, quint32(dpm));
    put32(42, quint32(dpm / 2));
    put32(46, 0);
    put32(50, 0);
    for (int y = 0; y < h; ++y) {
        // Bottom-up files store the last picture row first.
        char* row = b.data() + dataAt + stride * (topDown ? y : h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            // Pixels are stored blue, green, red.
            row[3 * x] = char(qBlue(c));
            row[3 * x + 1] = char(qGreen(c));
            row[3 * x + 2] = char(qRed(c));
        }
    }
    return b;
}

// What Qt's own reader makes of the bytes.
QImage qtRead(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is forced, so Qt does not guess it from the content.
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

// Compares format and resolution as well as pixels, because the plain decoder must give the same
// QImage that Qt's reader would.
void expectSameImage(const QImage& ours, const QImage& qt, const std::string& name) {
    ASSERT_FALSE(qt.isNull()) << name;
    EXPECT_EQ(ours.format(), qt.format()) << name;
    EXPECT_EQ(ours.size(), qt.size()) << name;
    EXPECT_EQ(ours, qt) << name;
    EXPECT_EQ(ours.dotsPerMeterX(), qt.dotsPerMeterX()) << name;
    EXPECT_EQ(ours.dotsPerMeterY(), qt.dotsPerMeterY()) << name;
}

TEST_F(SkinPictureReader, PlainBmpDecodesAsQtsReaderDoes) {
    struct Case {
        const char* name;
        int w, h;
        bool topDown;
        int gap;
        qint32 dpm;
    };
    // Widths 1 to 5 give every row padding; a gap and a resolution must be honoured.
    const Case cases[] = {
        {"1x1", 1, 1, false, 0, 2835},         {"2x3", 2, 3, false, 0, 0},
        {"3x2 top-down", 3, 2, true, 0, 3780}, {"4x4", 4, 4, false, 0, 2835},
        {"5x7 gap", 5, 7, false, 10, 2835},    {"29x47 top-down gap", 29, 47, true, 3, -5},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = plainBmp(fixture(c.w, c.h).convertToFormat(QImage::Format_RGB32),
                                          c.topDown, c.gap, c.dpm);
        const std::optional<QImage> ours = decodePlainBmp(bytes);
        ASSERT_TRUE(ours) << c.name;
        expectSameImage(*ours, qtRead(bytes), c.name);
        // The same bytes through the whole reader must also match Qt's result.
        const auto read = readSkinPicture(write(QStringLiteral("case.bmp"), bytes));
        ASSERT_TRUE(read) << c.name;
        expectSameImage(*read, qtRead(bytes), c.name);
    }
    // The pictures the program ships.
    const QDir shipped(QStringLiteral(VUVOVO_SOURCE_DATA_DIR "/Skins"));
    const QStringList skins = shipped.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    ASSERT_FALSE(skins.isEmpty());
    for (const QString& name : skins) {
        QFile f(shipped.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = f.readAll();
        const std::optional<QImage> ours = decodePlainBmp(bytes);
        ASSERT_TRUE(ours) << name.toStdString();
        expectSameImage(*ours, qtRead(bytes), name.toStdString());
    }
}

TEST_F(SkinPictureReader, OtherBmpsAreLeftToQtsReader) {
    const QImage picture = fixture(6, 4).convertToFormat(QImage::Format_RGB32);
    const QByteArray plain = plainBmp(picture, false, 0, 2835);
    // Copies the plain file with one 2- or 4-byte little-endian field overwritten.
    auto patched = [&](int at, quint32 v, int bytes) {
        QByteArray b = plain;
        if (bytes == 2)
            qToLittleEndian(quint16(v), b.data() + at);
        else
            qToLittleEndian(v, b.data() + at);
        return b;
    };
    // Each case breaks one thing: the bit depth, compression, header size, plane count, a data
    // offset inside the headers, the length, the width, the side limit, or the format itself. The
    // plain decoder must return nothing for every one of them.
    const std::pair<const char*, QByteArray> cases[] = {
        {"8-bit with palette", encoded(picture.convertToFormat(QImage::Format_Indexed8), "BMP")},
        {"32-bit", patched(28, 32, 2)},
        {"RLE compressed", patched(30, 1, 4)},
        {"version 4 header", patched(14, 108, 4)},
        {"two planes", patched(26, 2, 2)},
        {"pixels before the headers' end", patched(10, 40, 4)},
        {"one byte short", plain.left(plain.size() - 1)},
        {"no width", patched(18, 0, 4)},
        {"wider than allowed", patched(18, quint32(kMaxSkinPictureSide + 1), 4)},
        {"not a BMP", encoded(picture, "PNG")},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(decodePlainBmp(bytes)) << name;
    // Qt still reads what it can of them.
    const auto indexed = readSkinPicture(write(QStringLiteral("indexed.bmp"), cases[0].second));
    ASSERT_TRUE(indexed);
    expectSameImage(*indexed, qtRead(cases[0].second), "8-bit with palette");
}

TEST_F(SkinPictureReader, RefusesWhatIsNoUsablePictureWithAReason) {
    const QByteArray png = encoded(fixture(60, 60), "PNG");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // Each reason must contain its phrase and the file name. The huge headers and the 5000 x 1
    // picture are refused by their stated sizes. The 300 x 400 header is within the limits but has
    // no pixels, so it counts as damaged, as does the half PNG.
    const Case cases[] = {
        {"text.bmp", "This is not a picture at all.\n", "is not a BMP, GIF, JPEG or PNG picture"},
        {"empty.png", "", "is not a BMP, GIF, JPEG or PNG picture"},
        {"svg.png", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\"/>",
         "is not a BMP, GIF, JPEG or PNG picture"},
        {"huge.bmp", bmpHeader(10000, 10000), "is 10000 x 10000 pixels"},
        {"huge.png", pngHeader(100000, 100000), "is 100000 x 100000 pixels"},
        {"wide.bmp", bmpHeader(5000, 1), "is 5000 x 1 pixels"},
        {"truncated.png", png.left(png.size() / 2), "is damaged"},
        {"nopixels.bmp", bmpHeader(300, 400), "is damaged"},
    };
    for (const Case& c : cases) {
        const QString path = write(QLatin1String(c.name), c.bytes);
        QString problem;
        EXPECT_FALSE(readSkinPicture(path, &problem)) << c.name;
        EXPECT_TRUE(problem.contains(QLatin1String(c.reason)))
            << c.name << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(QLatin1String(c.name))) << c.name;
    }
    QString problem;
    // A missing file is reported as unreadable.
    EXPECT_FALSE(readSkinPicture(dir.filePath("missing.bmp"), &problem));
    EXPECT_TRUE(problem.contains("cannot be read")) << problem.toStdString();
    // A folder is refused, and a null reason pointer must still let the call return nothing.
    EXPECT_FALSE(readSkinPicture(dir.path(), nullptr)); // a folder, and no place for a reason
    // A pipe in the picture's place would block a reader that opened it.
    const QString pipe = dir.filePath("pipe.bmp");
    // mkfifo makes a named pipe under the picture's name. The reader must refuse it as unreadable
    // instead of waiting on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(readSkinPicture(pipe, &problem));
    EXPECT_TRUE(problem.contains("cannot be read")) << problem.toStdString();
}

} // namespace
} // namespace vuvovo
