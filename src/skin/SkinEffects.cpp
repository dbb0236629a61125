/*
 * Implements the designer's picture effects by editing the blue, green and red bytes of each
 * 32-bit pixel in place, after makeEditable has brought the picture into that layout. A gradient
 * is planned first by planGradient, which picks the line direction, lean and count, and then drawn
 * by fillGradient as parallel one-pixel lines through drawLine, each line coloured by
 * gradientColour. The frame and the colour shift build 256-entry lookup tables so each byte costs
 * one lookup. The typed-value readers check that a field starts with a number before handing it to
 * readNumber, and they clamp what the effects would not use anyway.
 */
#include "skin/SkinEffects.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vuvovo {

namespace {

// The effects work on the four bytes of a pixel in place: blue, green, red, then the byte
// they keep.
void makeEditable(QImage& image) {
    // ARGB32 is kept as it is, so its fourth byte survives. Any other format, a premultiplied one
    // included, becomes RGB32.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);
}

// Calls f(pixel bytes) for every pixel.
template <class F> void forEachPixel(QImage& image, F f) {
    // The conversion must come first so that every pixel is four bytes. Each row is fetched by
    // scanLine, so the loop never assumes that rows lie end to end.
    makeEditable(image);
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        uchar* p = image.scanLine(y);
        for (int x = 0; x < w; ++x, p += 4)
            f(p);
    }
}

uchar clampByte(int v) {
    return static_cast<uchar>(std::clamp(v, 0, 255));
}

uchar clampRound(double v) {
    return static_cast<uchar>(std::nearbyint(std::clamp(v, 0.0, 255.0)));
}

// floor(a / b) for b > 0.
long long floorDiv(long long a, long long b) {
    // C++ division truncates towards zero, so a negative quotient with a remainder is one too
    // high. For a = -3, b = 2, q is -1 and becomes -2, which is floor(-1.5).
    long long q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

// A one-pixel line that leaves out its end point. Every point is the start plus the step
// fraction rounded the same way, so parallel lines one pixel apart cover every pixel once.
void drawLine(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
    // n is the length along the longer axis. Point i is the start plus i*d/n rounded half up,
    // since floorDiv(2*i*d + n, 2*n) = floor(i*d/n + 1/2). With dx = 3, n = 4, i = 2 that gives
    // floor(16/8) = 2.
    const long long dx = x1 - x0, dy = y1 - y0;
    const long long n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0) return;
    const int w = image.width(), h = image.height();
    // The part of the line inside the picture along its main axis; the rest is skipped
    // without touching it (most lines of a steep gradient lie partly outside).
    long long first = 0, last = n - 1;
    // On the main axis each step moves exactly one pixel, so start + i (or start - i) must stay
    // within 0..size-1. That bounds i on both sides.
    auto limit = [&](long long start, long long delta, int size) {
        if (std::llabs(delta) != n) return; // not the main axis
        if (delta > 0) {
            first = std::max(first, -start);
            last = std::min(last, size - 1 - start);
        } else {
            first = std::max(first, start - (size - 1));
            last = std::min(last, start);
        }
    };
    limit(x0, dx, w);
    // A diagonal line is limited by x only. Its y values are still checked point by point below.
    if (std::llabs(dx) != n) limit(y0, dy, h);
    const auto c = static_cast<quint32>(colour);
    for (long long i = first; i <= last; ++i) {
        const long long x = x0 + floorDiv(2 * i * dx + n, 2 * n);
        const long long y = y0 + floorDiv(2 * i * dy + n, 2 * n);
        // The minor axis can still leave the picture at the ends of a leaning line.
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        // The whole 32-bit word is written, so the pixel's fourth byte takes the colour's alpha.
        reinterpret_cast<quint32*>(image.scanLine(int(y)))[x] = c;
    }
}

} // namespace

QImage makeCanvas(int width, int height, QRgb back) {
    // A zero or negative size gives a 1 x 1 canvas, never a null image.
    QImage canvas(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    canvas.fill(back);
    return canvas;
}

QImage pictureOnCanvas(const QImage& picture, int width, int height, QRgb back) {
    QImage canvas = makeCanvas(width, height, back);
    // The painter draws with source-over blending, which lets the background show through
    // transparent parts.
    QPainter painter(&canvas);
    painter.drawImage(0, 0, picture);
    return canvas;
}

// ---- gradient -------------------------------------------------------------------------------

GradientPlan planGradient(int width, int height, double angleDegrees) {
    GradientPlan plan;
    // Whole degrees, halves to even, folded into 0..359; fmod keeps huge values exact.
    double a = std::fmod(std::nearbyint(std::isfinite(angleDegrees) ? angleDegrees : 0.0), 360.0);
    if (a < 0) a += 360;
    plan.angle = static_cast<int>(a) % 360;
    plan.quadrant = plan.angle / 90;
    const int r = plan.angle - 90 * plan.quadrant;
    const bool oddQuadrant = plan.quadrant % 2 == 1;
    // Lines run across the width when the angle is within 45 degrees of 0 or 180, that is, for
    // 0..44, 135..224 and 315..359.
    plan.acrossWidth = (!oddQuadrant && r < 45) || (oddQuadrant && r >= 45);

    // This converts degrees to radians in single precision, since atan(1) is a quarter of pi.
    const float phi = static_cast<float>(plan.angle) * std::atan(1.0f) / 45.0f;
    const double slope = std::fabs(std::tan(static_cast<double>(phi)));
    if (plan.acrossWidth) {
        // This is how many rows a line climbs over the width. At 30 degrees on a 290-wide picture,
        // 290 * 0.577 rounds to 167, which gives 167 + 476 = 643 lines.
        plan.overhang = static_cast<int>(std::nearbyint(width * slope));
        plan.lines = plan.overhang + height;
        plan.reversed = plan.quadrant == 1 || plan.quadrant == 2;
    } else {
        // At 60 degrees on a 476-high picture, 476 / 1.732 rounds to 275, which gives 275 + 290 =
        // 565 lines.
        plan.overhang = phi == 0.0f ? 0 : static_cast<int>(std::nearbyint(height / slope));
        plan.lines = plan.overhang + width;
        plan.reversed = plan.quadrant == 2 || plan.quadrant == 3;
    }
    return plan;
}

QRgb gradientColour(QRgb colour1, QRgb colour2, int k, int lastEntry) {
    // A single line (lastEntry 0) takes colour 1. Midway between blues 255 and 192 lies 223.5,
    // which rounds to the even value 224.
    const float t = lastEntry > 0 ? static_cast<float>(k) / static_cast<float>(lastEntry) : 0.0f;
    auto mix = [t](int c1, int c2) {
        return static_cast<int>(std::nearbyint(c1 * (1.0 - double(t)) + c2 * double(t)));
    };
    return qRgb(mix(qRed(colour1), qRed(colour2)), mix(qGreen(colour1), qGreen(colour2)),
                mix(qBlue(colour1), qBlue(colour2)));
}

void fillGradient(QImage& image, QRgb colour1, QRgb colour2, double angleDegrees) {
    makeEditable(image);
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0) return;
    const GradientPlan plan = planGradient(w, h, angleDegrees);
    const int last = plan.lines - 1;
    const bool odd = plan.quadrant % 2 == 1;
    // Line k ends at row or column k and starts overhang earlier, so the first lines begin outside
    // the picture. Ending one pixel past the far edge, at -1 or w, makes drawLine's omitted end
    // point fall outside. At angle 0 this makes line k exactly row k.
    for (int k = 0; k <= last; ++k) {
        const QRgb c = gradientColour(colour1, colour2, plan.reversed ? last - k : k, last);
        if (plan.acrossWidth) {
            const int x0 = odd ? 0 : w - 1;
            const int x1 = x0 != 0 ? -1 : w;
            drawLine(image, x0, k - plan.overhang, x1, k, c);
        } else {
            const int y0 = odd ? 0 : h - 1;
            const int y1 = y0 != 0 ? -1 : h;
            drawLine(image, k - plan.overhang, y0, k, y1, c);
        }
    }
}

// ---- pixel effects --------------------------------------------------------------------------

void swapChannels(QImage& image, ChannelSwap swap) {
    // Each case gives the sources of the new red, green and blue, in that order. The fourth byte
    // is not touched.
    forEachPixel(image, [swap](uchar* p) {
        const uchar b = p[0], g = p[1], r = p[2];
        uchar nr = r, ng = g, nb = b;
        switch (swap) {
        case ChannelSwap::BGR:
            nr = b, ng = g, nb = r;
            break;
        case ChannelSwap::RBG:
            nr = r, ng = b, nb = g;
            break;
        case ChannelSwap::GBR:
            nr = g, ng = b, nb = r;
            break;
        case ChannelSwap::GRB:
            nr = g, ng = r, nb = b;
            break;
        case ChannelSwap::BRG:
            nr = b, ng = r, nb = g;
            break;
        }
        p[0] = nb, p[1] = ng, p[2] = nr;
    });
}

void negative(QImage& image) {
    forEachPixel(image, [](uchar* p) {
        p[0] = 255 - p[0];
        p[1] = 255 - p[1];
        p[2] = 255 - p[2];
    });
}

// Rows are reversed as 32-bit words, so the four bytes of a pixel move together.
void flipHorizontal(QImage& image) {
    makeEditable(image);
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        std::reverse(row, row + w);
    }
}

void flipVertical(QImage& image) {
    makeEditable(image);
    const int h = image.height();
    const qsizetype bytes = qsizetype(image.width()) * 4;
    std::vector<uchar> spare(static_cast<size_t>(bytes));
    // Only h / 2 row pairs are swapped, which leaves the middle row of an odd height in place.
    for (int y = 0; y < h / 2; ++y) {
        uchar* top = image.scanLine(y);
        uchar* bottom = image.scanLine(h - 1 - y);
        std::memcpy(spare.data(), top, size_t(bytes));
        std::memcpy(top, bottom, size_t(bytes));
        std::memcpy(bottom, spare.data(), size_t(bytes));
    }
}

void greyScale(QImage& image) {
    forEachPixel(image, [](uchar* p) {
        // The weights add up to 1, so white stays 255. A pure red of 255 gives 56.6, which becomes
        // 57.
        const uchar v = clampRound(0.222 * p[2] + 0.707 * p[1] + 0.071 * p[0]);
        p[0] = p[1] = p[2] = v;
    });
}

void colourShift(QImage& image, int red, int green, int blue) {
    // Beyond 255 a shift changes nothing more, and the limit keeps v + shift small.
    red = std::clamp(red, -255, 255);
    green = std::clamp(green, -255, 255);
    blue = std::clamp(blue, -255, 255);
    // One table per channel: the shifted value of each of the 256 inputs.
    uchar table[3][256];
    // The shifts are listed in byte order, blue first, to match p[0..2].
    const int shift[3] = {blue, green, red};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            table[c][v] = clampByte(v + shift[c]);
    forEachPixel(image, [&table](uchar* p) {
        p[0] = table[0][p[0]];
        p[1] = table[1][p[1]];
        p[2] = table[2][p[2]];
    });
}

void drawFrameBands(QImage& image, const FrameBands& frame) {
    makeEditable(image);
    const int w = image.width(), h = image.height();
    // A negative width is taken as 0. Working in long long keeps h - width - 1 from overflowing
    // for any int width.
    const long long width = std::max(frame.width, 0);
    // Both bands are computed from the picture as it was; where they overlap, the shadow wins.
    const QImage source = image.copy();
    auto band = [&](int y, double change) {
        const uchar* from = source.constScanLine(y);
        uchar* to = image.scanLine(y);
        // The change differs from row to row, so each row builds its own table.
        uchar table[256];
        for (int v = 0; v < 256; ++v)
            table[v] = clampRound(v + change);
        for (int x = 0; x < w; ++x) {
            to[4 * x] = table[from[4 * x]];
            to[4 * x + 1] = table[from[4 * x + 1]];
            to[4 * x + 2] = table[from[4 * x + 2]];
        }
    };
    // Light: row `width` gains one step, each row above one step more.
    for (long long y = std::min<long long>(width, h - 1); y >= 0; --y)
        band(int(y), double(width - y + 1) * frame.lightStep);
    // Shadow: row h - width - 1 loses one step, each row below one step more.
    const long long top = h - width - 1;
    // With h 476 and width 15, top is 460. Row 460 loses 3 and row 475 loses 16 * 3 = 48.
    for (long long y = std::max<long long>(top, 0); y < h; ++y)
        band(int(y), -double(y - top + 1) * frame.shadowStep);
}

// ---- typed values ---------------------------------------------------------------------------

std::optional<double> readLeadingNumber(const QString& text) {
    // Blanks and tabs are dropped only for the check of the first characters. That check allows a
    // sign, then a point, then an ASCII digit; other Unicode digits fail the test of being above
    // '9'. For example, " -.5" passes and "abc" or an empty text does not.
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    compact.remove(QLatin1Char('\t'));
    int i = 0;
    if (i < compact.size() && (compact[i] == QLatin1Char('+') || compact[i] == QLatin1Char('-')))
        ++i;
    if (i < compact.size() && compact[i] == QLatin1Char('.')) ++i;
    if (i >= compact.size() || !compact[i].isDigit() || compact[i].unicode() > '9') return {};
    try {
        // The number itself is read from the text as typed. A CalcError or a non-finite result
        // gives nothing.
        const double v = readNumber(text.toStdString());
        if (!std::isfinite(v)) return {};
        return v;
    } catch (const CalcError&) {
        return {};
    }
}

std::optional<double> readGradientAngle(const QString& text) {
    return readLeadingNumber(text);
}

std::optional<FrameBands> readFrameBands(const QString& width, const QString& lightStep,
                                         const QString& shadowStep) {
    const auto w = readLeadingNumber(width);
    const auto s = readLeadingNumber(lightStep);
    const auto d = readLeadingNumber(shadowStep);
    if (!w || !s || !d) return {};
    // The width is rounded before the sign test, so -0.4 becomes 0 and is accepted, while 2.5
    // rounds to 2.
    const double whole = std::nearbyint(*w);
    if (whole < 0 || *s < 0 || *d < 0) return {};
    FrameBands frame;
    frame.width = static_cast<int>(std::min(whole, double(kMaxFrameWidth)));
    frame.lightStep = std::min(*s, kMaxColourStep);
    frame.shadowStep = std::min(*d, kMaxColourStep);
    return frame;
}

QString formatPosition(double value, const QLocale& given) {
    if (!std::isfinite(value)) return {};
    QLocale locale = given;
    // Without group separators, 1234.5 reads "1234.5" rather than "1,234.5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Half a hundredth goes away from zero, as a number picture rounds.
    double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == 0) rounded = 0; // no "-0.0"
    QString text = locale.toString(rounded, 'f', 2);
    // Dropping one trailing zero gives "3.1" for 3.10 and "3.0" for 3.00, and leaves "3.25" as it
    // is.
    if (text.endsWith(QLatin1Char('0'))) text.chop(1);
    return text;
}

} // namespace vuvovo
