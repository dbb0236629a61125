#pragma once
// The skin designer's picture effects as plain image operations (QtGui only, no widgets), so
// the designer, the skin generator, the tests and the benchmarks all run the same code.
//
// Every effect works on a 32-bit picture: per pixel the bytes blue, green, red and a fourth
// byte that no effect changes. A picture in another format is converted to RGB32 first.
#include <QImage>
#include <QLocale>
#include <QRgb>
#include <QString>

#include <optional>

namespace vuvovo {

// The canvas of the designer and the size of every shipped skin: the calculator window.
constexpr int kSkinWidth = 290;
constexpr int kSkinHeight = 476;
// The canvas colour before anything is drawn or loaded: pale yellow.
constexpr QRgb kCanvasBackColor = 0xffffffc0;

// A new canvas in the designer's background colour.
QImage makeCanvas(int width = kSkinWidth, int height = kSkinHeight, QRgb back = kCanvasBackColor);

// The picture as the canvas holds it: the canvas size, the picture at the top left over the
// background colour (transparent parts show the background), the rest background.
QImage pictureOnCanvas(const QImage& picture, int width = kSkinWidth, int height = kSkinHeight,
                       QRgb back = kCanvasBackColor);

// ---- gradient -------------------------------------------------------------------------------

// Which way the lines of a gradient run, and how many there are; exposed for the tests.
struct GradientPlan {
    int angle = 0;           // 0..359
    int quadrant = 0;        // angle div 90
    bool acrossWidth = true; // mode A: lines run across the width; otherwise across the height
    int overhang = 0;        // f (mode A) or g (mode B): how far the lines lean
    int lines = 0;           // E + 1
    bool reversed = false;   // line k takes palette entry E - k
};
GradientPlan planGradient(int width, int height, double angleDegrees);

// The gradient's colour of palette entry k of E + 1 entries.
QRgb gradientColour(QRgb colour1, QRgb colour2, int k, int lastEntry);

// Fills the whole picture with one-pixel lines from colour 1 to colour 2 at the angle in
// degrees (any finite value; it is taken modulo 360). Angle 0 gives horizontal lines, colour 1
// at the top; the picture's fourth bytes become opaque where a line is drawn.
void fillGradient(QImage& image, QRgb colour1, QRgb colour2, double angleDegrees);

// ---- pixel effects --------------------------------------------------------------------------

// The channel swaps, named by the order red, green and blue are taken from.
enum class ChannelSwap { RBG, BGR, GBR, GRB, BRG };
void swapChannels(QImage& image, ChannelSwap swap);
void negative(QImage& image);
void flipHorizontal(QImage& image);
void flipVertical(QImage& image);
// Weights 0.222, 0.707 and 0.071 for red, green and blue; halves round to the even neighbour.
void greyScale(QImage& image);
// Adds the three shifts (each limited to -255..255) to every pixel, clamped to 0..255.
void colourShift(QImage& image, int red, int green, int blue);

// The "Top Button" frame: a light band over rows width..0 that grows lighter by lightStep per
// row towards the top, and a shadow band over the bottom width + 1 rows that grows darker by
// shadowStep per row towards the bottom. A width beyond the picture only affects the rows that
// exist.
struct FrameBands {
    int width = 15;
    double lightStep = 6;
    double shadowStep = 3;
};
void drawFrameBands(QImage& image, const FrameBands& frame);

// ---- typed values ---------------------------------------------------------------------------

// Largest accepted frame width and colour step; more changes nothing more on any picture.
constexpr int kMaxFrameWidth = 10000;
constexpr double kMaxColourStep = 255;

// The leading number of a typed field (blanks skipped, a point as decimal separator), or
// nothing when the text does not start with a number or the number is out of range.
std::optional<double> readLeadingNumber(const QString& text);

// The gradient angle typed by the user; nothing for a text that is not a number.
std::optional<double> readGradientAngle(const QString& text);

// The frame's three fields: the width as a whole number, the steps as numbers. Nothing when a
// field is not a number or is negative; values above the limits are clamped to them.
std::optional<FrameBands> readFrameBands(const QString& width, const QString& lightStep,
                                         const QString& shadowStep);

// A mouse position in the "####0.0#" picture: one or two decimals, in the given locale.
QString formatPosition(double value, const QLocale& locale = QLocale());

} // namespace vuvovo
