// Makes the installed theme icons from the program's own drawing:
//   icongen OUTDIR APP_ID  ->  OUTDIR/hicolor/NxN/apps/APP_ID.png, .../scalable/apps/APP_ID.svg
#include "options/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: icongen OUTDIR APP_ID\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor");
    const QString id = QString::fromLocal8Bit(argv[2]);
    // Each size gets its own folder, e.g. 48 writes OUTDIR/hicolor/48x48/apps/APP_ID.png; the
    // first failed save returns 1, leaving the smaller sizes already written.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        QDir().mkpath(dir);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's pixels are uninitialised, so clearing them keeps any pixel the drawing
        // leaves untouched transparent.
        image.fill(Qt::transparent);
        QPainter p(&image);
        vuvovo::paintProgramIcon(p, size);
        // The painter is ended before saving, so the saved image holds the finished drawing.
        p.end();
        if (!image.save(dir + QLatin1Char('/') + id + QStringLiteral(".png"))) return 1;
    }
    const QString dir = out + QStringLiteral("/scalable/apps");
    QDir().mkpath(dir);
    QSvgGenerator svg;
    svg.setFileName(dir + QLatin1Char('/') + id + QStringLiteral(".svg"));
    // Size and view box match the 256 passed to paintProgramIcon, so one drawing unit is one SVG
    // unit.
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Vuvovo"));
    QPainter p(&svg);
    vuvovo::paintProgramIcon(p, 256);
    // end() finishes writing the SVG, and its result decides the exit code.
    return p.end() ? 0 : 1;
}
