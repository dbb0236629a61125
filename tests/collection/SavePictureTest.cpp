// "Save picture" of every drawing window, as a user reaches it: the right button's menu (or
// Geo CAD's button, where the right button selects), a save dialog, and a file that shows
// exactly what the window shows: a PNG equal to the area's grab at device pixels, or an SVG.
#include "app/Program.h"
#include "collection/DrawingArea.h"
#include "collection/MDIFormMain.h"
#include "services/Dialogs.h"
#include "services/Language.h"
#include "services/MessageService.h"
#include "services/WindowRegistry.h"
#include "support/WindowKit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

// The menu entry a right click on the area offers, or nullptr.
QAction* savePictureEntry(DrawingArea* area) {
    QTest::mouseClick(area, Qt::RightButton, {}, area->rect().center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("mnuSavePicture") && a->isVisible()) return a;
    menu->close();
    return nullptr;
}

} // namespace

TEST(SavePicture, EveryDrawingWindowSavesWhatItShows) {
    MessageRecorder messages;
    QTemporaryDir dir;
    QString answer;
    setSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString& filter) {
        return std::optional<QString>(withFilterExtension(dir.filePath(answer), filter));
    });
    Program program;
    program.start();
    program.setTipps(false); // the tips window would close an open menu on a slow machine
    setLanguage(QStringLiteral("Deu"));
    QApplication::processEvents();

    const struct {
        const char* window;
        const char* area;
        const char* button; // where the right button selects
    } windows[] = {{"FormGraphen", "Grafik", nullptr},
                   {"Form3DGraph", "picDisplay", nullptr},
                   {"FormGeoCAD", "PictureBox", "CommandBild"},
                   {"FormHeyland", "PictureGrafik", nullptr},
                   {"FormStatistik", "PictureBox", nullptr}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        ASSERT_TRUE(openWindow(QString::fromLatin1(w.window)));
        QTest::qWait(200); // the frame places its windows on a timer
        QPointer<QWidget> window = shownWindow(QString::fromLatin1(w.window));
        ASSERT_TRUE(window);
        if (auto* draw = window->findChild<QAbstractButton*>(QStringLiteral("CommandDo")))
            QTest::mouseClick(draw, Qt::LeftButton);
        auto* area = window->findChild<DrawingArea*>(QString::fromLatin1(w.area));
        ASSERT_TRUE(area);
        QImage shown; // the area as it is when the picture is saved
        const auto save = [&](const char* name) {
            answer = QString::fromLatin1(name);
            if (w.button) {
                auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(w.button));
                ASSERT_TRUE(b && b->isVisible());
                EXPECT_EQ(b->text(), QString::fromUtf8("Bild speichern\u2026"));
                QTest::mouseClick(b, Qt::LeftButton);
                shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
            } else {
                QAction* entry = savePictureEntry(area);
                ASSERT_TRUE(entry);
                EXPECT_EQ(entry->text(), QString::fromUtf8("Bild speichern\u2026"));
                entry->trigger();
                shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
                if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
            }
            QApplication::processEvents();
        };
        // A bare name gets ".png", and the file is the area as shown, pixel for pixel.
        save("picture");
        QImage saved(dir.filePath(QStringLiteral("picture.png")));
        ASSERT_FALSE(saved.isNull());
        saved = saved.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(saved.size(), shown.size());
        EXPECT_TRUE(saved == shown);
        // An SVG name gives a drawing with the picture in it.
        save("drawing.svg");
        QFile svg(dir.filePath(QStringLiteral("drawing.svg")));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
        EXPECT_TRUE(text.contains("<image")) << text.left(200).toStdString();
        QFile::remove(dir.filePath(QStringLiteral("picture.png")));
        QFile::remove(dir.filePath(QStringLiteral("drawing.svg")));
        closeFormulaCollection();
        QApplication::processEvents();
    }
    EXPECT_TRUE(messages.messages.empty()) << messages.texts().join('\n').toStdString();

    // A picture that cannot be written says so.
    ASSERT_TRUE(openWindow(QStringLiteral("FormGraphen")));
    QApplication::processEvents();
    auto* area = shownWindow(QStringLiteral("FormGraphen"))->findChild<DrawingArea*>("Grafik");
    answer = QStringLiteral("no/such/folder/picture.png");
    QAction* entry = savePictureEntry(area);
    ASSERT_TRUE(entry);
    entry->trigger();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("no/such/folder")));
    closeFormulaCollection();
    program.shutdown();
    setSaveFileChooser({});
    setLanguage(QStringLiteral("Eng"));
}
