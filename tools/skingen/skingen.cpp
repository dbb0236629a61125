// Makes the skins shipped in data/Skins with the designer's own effects, so every shipped
// picture can be made again (and changed) from this file:
//
//     skingen OUTPUT_FOLDER
//
// Each skin is the calculator's size. The display covers (8, 24, 273 x 153); the keys stand
// from row 184 down, so the skin shows in the title strip, around the display and between
// the keys. Each skin is a gradient lit by the top-button frame, with a raised panel behind the
// keypad, and then recoloured by the channel effects.
#include "skin/SkinEffects.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>
#include <functional>

using namespace vuvovo;

namespace {

// Runs an effect on one rectangle of the picture only.
void inRect(QImage& image, const QRect& r, const std::function<void(QImage&)>& effect) {
    QImage part = image.copy(r);
    effect(part);
    QPainter painter(&image);
    painter.drawImage(r.topLeft(), part);
}

// The panels every skin shares: a bezel around the display and a raised keypad plate. Both are
// top-button frames on a part of the gradient, the keypad's run the other way for depth.
void panels(QImage& image, int bezelStep, int plateStep) {
    inRect(image, QRect(3, 19, 284, 163), [&](QImage& p) {
        drawFrameBands(p, {4, double(bezelStep), double(bezelStep)});
    });
    inRect(image, QRect(4, 180, 282, 292), [&](QImage& p) {
        flipVertical(p);
        drawFrameBands(p, {6, double(plateStep) / 2, double(plateStep)});
        flipVertical(p);
    });
}

// The strip above the display's bezel, where the menu, minimise and close pictures stand. The
// menu picture is drawn light and half transparent, so a light skin darkens its strip to keep
// the pictures legible; the line where the strip meets the bezel reads as a title bar.
constexpr int kTitleStripHeight = 19;
void darkerTitleStrip(QImage& image, int step) {
    inRect(image, QRect(0, 0, image.width(), kTitleStripHeight),
           [step](QImage& p) { colourShift(p, -step, -step, -step); });
}

// A base skin: gradient, lit frame, panels.
QImage base(QRgb from, QRgb to, double angle, int frameWidth, double light, double shadow,
            int bezelStep = 10, int plateStep = 4) {
    QImage image = makeCanvas();
    fillGradient(image, from, to, angle);
    drawFrameBands(image, {frameWidth, light, shadow});
    panels(image, bezelStep, plateStep);
    return image;
}

bool save(const QImage& image, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    return file.commit();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skingen OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "skingen: cannot make %s\n", argv[1]);
        return 1;
    }

    // The default: a warm sand gradient turned negative, a deep night blue.
    QImage blue = base(qRgb(255, 226, 150), qRgb(205, 165, 70), 60, 15, 6, 3);
    negative(blue);

    // The same picture with its channels turned: green and wine red.
    QImage green = blue;
    swapChannels(green, ChannelSwap::GBR);
    colourShift(green, -10, -20, 0);
    QImage red = blue;
    swapChannels(red, ChannelSwap::BRG);
    colourShift(red, -10, 0, 0);

    // Graphite: the blue in grey, with a breath of blue left.
    QImage graphite = blue;
    greyScale(graphite);
    colourShift(graphite, 0, 4, 14);

    // Silver: a light brushed metal, darkened at the bottom, under a slate title strip.
    QImage silver = base(qRgb(200, 205, 215), qRgb(128, 134, 150), 0, 12, 1.5, 4, 12, 6);
    darkerTitleStrip(silver, 130);

    // Dusk: violet over orange, the gradient mirrored so the light comes from the left.
    QImage dusk = base(qRgb(60, 30, 110), qRgb(190, 90, 60), 120, 15, 5, 3);
    flipHorizontal(dusk);
    darkerTitleStrip(dusk, 80);

    // Ocean: a cool teal gradient at a shallow angle.
    QImage ocean = base(qRgb(10, 110, 130), qRgb(5, 35, 60), 20, 15, 5, 3);
    darkerTitleStrip(ocean, 60);

    const std::pair<const char*, const QImage*> skins[] = {
        {"blue1neg.bmp", &blue},     {"green1.bmp", &green},  {"red1.bmp", &red},
        {"graphite.bmp", &graphite}, {"silver.bmp", &silver}, {"dusk.bmp", &dusk},
        {"ocean.bmp", &ocean},
    };
    for (const auto& [name, image] : skins) {
        const QString path = out + QLatin1Char('/') + QLatin1String(name);
        if (!save(*image, path)) {
            std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
