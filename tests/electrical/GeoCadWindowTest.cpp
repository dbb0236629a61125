#include "collection/DrawingArea.h"
#include "electrical/FormGeoCAD.h"
#include "services/Dialogs.h"
#include "services/Language.h"

#include "support/WindowKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace vuvovo;

namespace {

class GeoCadWindow : public ::testing::Test {
protected:
    MessageRecorder recorder;
    QTemporaryDir dir;
    std::unique_ptr<FormGeoCAD> w;

    void SetUp() override {
        setLanguage(QStringLiteral("Eng"));
        QLocale::setDefault(QLocale::c());
        w = std::make_unique<FormGeoCAD>();
        w->resize(w->sizeHint());
        w->show();
    }
    void TearDown() override {
        w.reset();
        setOpenFileChooser({});
        setSaveFileChooser({});
        setColourChooser({});
        setLanguage(QStringLiteral("Eng"));
    }
    template <class T = QWidget> T* c(const char* name) { return child<T>(w.get(), name); }
    void setLimits(const QString& a, const QString& b, const QString& y) {
        c<QLineEdit>("x1t")->setText(a);
        c<QLineEdit>("x2t")->setText(b);
        c<QLineEdit>("yup")->setText(y);
        QTest::mouseClick(c<QPushButton>("Command2"), Qt::LeftButton);
    }
    QStringList limitTexts() {
        QStringList out;
        for (const char* n : {"x1t", "x2t", "yup", "ydown"})
            out << c<QLineEdit>(n)->text();
        return out;
    }
    // A real press and release on the drawing at user coordinates.
    void mouse(Qt::MouseButton b, double x, double y) {
        QTest::mouseClick(w->area(), b, {}, w->area()->toPixel(QPointF(x, y)).toPoint());
    }
    void line(double x1, double y1, double x2, double y2) {
        w->leftClick(x1, y1);
        w->leftClick(x2, y2);
    }
    void chooseItem(const char* combo, const QString& text) {
        auto* box = c<QComboBox>(combo);
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    QPoint handleCentre(int i) {
        QLabel* h = c<QLabel>(i == 1 ? "LabelSelect(1)" : "LabelSelect(2)");
        return h->geometry().center();
    }
};

TEST_F(GeoCadWindow, StartsWithItsDefaults) {
    EXPECT_EQ(c<QComboBox>("Combo1(0)")->currentText(), "Line");
    EXPECT_EQ(c<QComboBox>("Combo1(1)")->currentText(), "1");
    EXPECT_EQ(c<QComboBox>("Combo1(2)")->currentText(), "1 - Line");
    EXPECT_FALSE(c("ydown")->isEnabled());
    EXPECT_FALSE(c("Check1(2)")->isEnabled());
    EXPECT_FALSE(c("Command1(4)")->isEnabled());
    EXPECT_FALSE(c("PicXSkala")->isVisible());
    EXPECT_EQ(limitTexts(), (QStringList{"0", "10", "0", "10"}));
    EXPECT_EQ(w->area()->scale(), QRectF(0, 10, 10, -10));
}

TEST_F(GeoCadWindow, ApplySwapsAndRefuses) {
    setLimits("10", "0", "-2,5");
    EXPECT_EQ(limitTexts(), (QStringList{"0", "10", "-2.5", "7.5"}));
    line(1, 1, 2, 2);
    setLimits("3", "3", "0");
    EXPECT_EQ(recorder.texts(), QStringList{"Error x Limit"});
    EXPECT_EQ(recorder.titles(), QStringList{"Error"});
    EXPECT_EQ(w->area()->scale(), QRectF(0, 7.5, 10, -10));
    EXPECT_EQ(w->drawing().lines.size(), 1u);
    recorder.clear();
    setLimits("-1e308", "1e308", "0");
    EXPECT_EQ(recorder.texts(), QStringList{"Error x Limit"});
    // The objects keep their world coordinates when the area moves.
    setLimits("-50", "50", "-50");
    EXPECT_EQ(w->drawing().lines[0].x2, 2.0f);
    EXPECT_EQ(w->area()->scale(), QRectF(-50, 50, 100, -100));
}

TEST_F(GeoCadWindow, GridSpacingScaleBarsAndSnapping) {
    c<QCheckBox>("Check1(1)")->setChecked(true);
    EXPECT_TRUE(c("Check1(2)")->isEnabled());
    EXPECT_TRUE(c("PicXSkala")->isVisible());
    EXPECT_TRUE(c("PicYSkala")->isVisible());
    EXPECT_EQ(w->gridStep(), 1);
    // A solid cyan line at x = 3.
    const QImage pic = w->area()->picture();
    const QPointF at = w->area()->toPixel(QPointF(3, 5)) * pic.devicePixelRatio();
    EXPECT_EQ(pic.pixelColor(at.toPoint()), QColor(0, 255, 255));

    c<QCheckBox>("Check1(2)")->setChecked(true);
    w->leftClick(2.3, 2.25);
    w->mouseMove(6, 6);
    EXPECT_TRUE(c("Label1")->isVisible());
    w->leftClick(2.75, 6.9);
    EXPECT_FALSE(c("Label1")->isVisible());
    const GeoLine& l = w->drawing().lines.at(0);
    EXPECT_EQ(l.x1, 2.5f);
    EXPECT_EQ(l.y1, 2.0f);
    EXPECT_EQ(l.x2, 3.0f);
    EXPECT_EQ(l.y2, 7.0f);

    setLimits("-50", "50", "-50");
    EXPECT_EQ(w->gridStep(), 10);
    // Turning the grid off takes snapping with it.
    c<QCheckBox>("Check1(1)")->setChecked(false);
    EXPECT_FALSE(c<QCheckBox>("Check1(2)")->isChecked());
    EXPECT_FALSE(c("Check1(2)")->isEnabled());
    EXPECT_FALSE(c("PicXSkala")->isVisible());

    // Areas far out or too wide: the grid comes at once, with one line or none.
    c<QCheckBox>("Check1(1)")->setChecked(true);
    QElapsedTimer clock;
    clock.start();
    setLimits("1e15", "1000000000000010", "0");
    setLimits("-1e300", "1e300", "0");
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join("|").toStdString();
}

TEST_F(GeoCadWindow, DrawsWithTheMouseAndMeasures) {
    w->leftClick(1, 1);
    w->mouseMove(1, 4);
    EXPECT_EQ(c<QLabel>("Label1")->text().toStdString(),
              "x1 = 1   y1 = 1   xRel = 0   yRel = 3   l = 3   m = 0.0000   w = 0\u00b0");
    mouse(Qt::LeftButton, 1, 4);
    ASSERT_EQ(w->drawing().lines.size(), 1u);
    EXPECT_FALSE(c("Label1")->isVisible());
    EXPECT_NEAR(w->drawing().lines[0].y2, 4, 0.05);

    chooseItem("Combo1(0)", "Circle");
    w->leftClick(5, 5);
    w->mouseMove(7, 5);
    EXPECT_EQ(c<QLabel>("Label1")->text(), "x1 = 5.0   y1 = 5.0   r = 2.0   d = 4.0");
    w->leftClick(5, 7.5);
    ASSERT_EQ(w->drawing().circles.size(), 1u);
    EXPECT_DOUBLE_EQ(w->drawing().circles[0].r(), 2.5);
    w->mouseMove(2.34, 7.06);
    EXPECT_EQ(c<QLabel>("koordinaten")->text(), "x = 2.3   y = 7.1");
}

// A circle drawn with the mouse keeps the centre it was given however long the pointer
// moves, and a snapped one is saved on its grid points (single precision: a centre taken
// back from the bounding square at every move would wander off them).
TEST_F(GeoCadWindow, CircleKeepsItsSnappedCentreWhileDrawnAndMoved) {
    c<QCheckBox>("Check1(1)")->setChecked(true);
    c<QCheckBox>("Check1(2)")->setChecked(true);
    chooseItem("Combo1(0)", "Circle");
    auto pixel = [this](double x, double y) { return w->area()->toPixel(QPointF(x, y)).toPoint(); };
    auto sweep = [&](double cx, double cy, int steps) {
        for (int i = 1; i <= steps; ++i) {
            const double r = 0.3 + 4.6 * i / steps, t = 0.7 * i;
            QTest::mouseMove(w->area(), pixel(cx + r * std::cos(t), cy + r * std::sin(t)));
        }
    };
    mouse(Qt::LeftButton, 5.1, 4.9); // the centre snaps to (5, 5)
    sweep(5, 5, 60);
    ASSERT_EQ(w->drawing().circles.size(), 1u);
    EXPECT_EQ(c<QLabel>("Label1")->text().left(19), "x1 = 5.0   y1 = 5.0");
    mouse(Qt::LeftButton, 10.1, 5.1); // the radius snaps to 5
    const GeoCircle& circle = w->drawing().circles[0];
    EXPECT_EQ(circle.left, 0.0f);
    EXPECT_EQ(circle.top, 10.0f);
    EXPECT_EQ(circle.width, 10.0f);

    // The radius handle carried about keeps the centre too.
    mouse(Qt::RightButton, 10, 5);
    ASSERT_EQ(w->selection().kind, GeoKind::Circle);
    QTest::mouseClick(c("LabelSelect(2)"), Qt::LeftButton);
    sweep(5, 5, 60);
    QTest::mouseMove(w->area(), pixel(8.1, 5.2));
    QTest::mouseClick(c("LabelSelect(2)"), Qt::LeftButton); // the radius snaps to 3
    EXPECT_EQ(w->drawing().circles[0].r(), 3.0);

    const QString path = dir.filePath(QStringLiteral("circle.gca"));
    setSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>(path);
    });
    QTest::mouseClick(c<QPushButton>("Command1(1)"), Qt::LeftButton);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(saved.readAll()).split(QLatin1Char('\n')).value(3),
              QStringLiteral("2,8,6,0,1,1,#TRUE#"));
}

TEST_F(GeoCadWindow, RightClickSelectsAndTheSelectionKeepsItsKind) {
    line(0, 5, 10, 5);
    line(0, 5, 10, 5);
    chooseItem("Combo1(2)", "3 - Dotted");
    line(2, 0, 2, 10);
    chooseItem("Combo1(0)", "Circle");
    w->leftClick(8, 5);
    w->leftClick(10, 5);

    mouse(Qt::RightButton, 4, 5);
    EXPECT_EQ(w->selection().kind, GeoKind::Line);
    EXPECT_EQ(w->selection().index, 1); // the later of the two
    EXPECT_EQ(c<QComboBox>("Combo1(0)")->currentText(), "Line");
    EXPECT_TRUE(c("LabelSelect(1)")->isVisible());
    EXPECT_TRUE(c("Command1(4)")->isEnabled());
    EXPECT_EQ(handleCentre(1), w->area()->toPixel(QPointF(0, 5)).toPoint());

    w->rightClick(10, 5); // on the circle and the lines: the circle
    EXPECT_EQ(w->selection().kind, GeoKind::Circle);
    EXPECT_EQ(c<QComboBox>("Combo1(0)")->currentText(), "Circle");

    w->rightClick(2, 8);
    EXPECT_EQ(w->selection().index, 2);
    EXPECT_EQ(c<QComboBox>("Combo1(2)")->currentText(), "3 - Dotted");
    // Attributes go to the selected object, whatever the type list shows now.
    chooseItem("Combo1(0)", "Circle");
    chooseItem("Combo1(1)", "4");
    setColourChooser([](QWidget*, const QColor&) { return std::optional<QColor>(Qt::red); });
    QTest::mouseClick(c("LabelFarbe1"), Qt::LeftButton);
    EXPECT_EQ(w->drawing().lines[2].penWidth, 4);
    EXPECT_EQ(w->drawing().lines[2].colour, 255);
    EXPECT_EQ(w->drawing().circles[0].penWidth, 1);
    QTest::mouseClick(c<QPushButton>("Command1(4)"), Qt::LeftButton);
    EXPECT_FALSE(w->drawing().lines[2].visible);
    EXPECT_TRUE(w->drawing().circles[0].visible);
    EXPECT_FALSE(c("LabelSelect(1)")->isVisible());
    EXPECT_FALSE(c("Command1(4)")->isEnabled());

    w->rightClick(2, 8); // a deleted line is not selectable
    EXPECT_EQ(w->selection().kind, GeoKind::None);
}

TEST_F(GeoCadWindow, HandlesMoveAndSnapTheSelection) {
    c<QCheckBox>("Check1(1)")->setChecked(true);
    c<QCheckBox>("Check1(2)")->setChecked(true);
    line(1, 1, 4, 1);
    w->rightClick(2, 1);
    ASSERT_EQ(w->selection().kind, GeoKind::Line);
    // Picked up by a release over it, carried, put down by a release again.
    QTest::mouseClick(c("LabelSelect(2)"), Qt::LeftButton);
    EXPECT_TRUE(c("Label1")->isVisible());
    w->mouseMove(7.3, 8.2);
    EXPECT_EQ(w->drawing().lines[0].x2, 7.3f);
    QTest::mouseClick(c("LabelSelect(2)"), Qt::LeftButton);
    EXPECT_EQ(w->drawing().lines[0].x2, 7.5f);
    EXPECT_EQ(w->drawing().lines[0].y2, 8.0f);
    EXPECT_FALSE(c("Label1")->isVisible());
    EXPECT_EQ(handleCentre(2), w->area()->toPixel(QPointF(7.5, 8)).toPoint());

    chooseItem("Combo1(0)", "Circle");
    w->leftClick(5, 5);
    w->leftClick(6, 5);
    w->rightClick(6, 5);
    ASSERT_EQ(w->selection().kind, GeoKind::Circle);
    w->handleReleased(2); // the radius handle
    w->mouseMove(5, 7.2);
    w->handleReleased(2);
    EXPECT_DOUBLE_EQ(w->drawing().circles[0].r(), 2);
    EXPECT_DOUBLE_EQ(w->drawing().circles[0].cx(), 5);
    w->handleReleased(1); // the centre handle moves the circle
    w->mouseMove(2.2, 3.9);
    w->handleReleased(1);
    EXPECT_DOUBLE_EQ(w->drawing().circles[0].cx(), 2);
    EXPECT_DOUBLE_EQ(w->drawing().circles[0].cy(), 4);
    EXPECT_DOUBLE_EQ(w->drawing().circles[0].r(), 2);
    EXPECT_EQ(handleCentre(2), w->area()->toPixel(QPointF(4, 4)).toPoint());
    w->grab().save(QStringLiteral("geocad.png"));
}

TEST_F(GeoCadWindow, SaveLoadRoundTripAndFailuresLoseNothing) {
    line(1, 2, 3, 4);
    line(5, 5, 6, 6);
    chooseItem("Combo1(0)", "Circle");
    w->leftClick(5, 5);
    w->leftClick(6, 5);
    w->rightClick(5.5, 5.5);
    QTest::mouseClick(c<QPushButton>("Command1(4)"), Qt::LeftButton); // the second line, hidden
    setLimits("-5", "15", "-5");
    const QString path = dir.filePath(QStringLiteral("d.gca"));
    setSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString& filter) {
        EXPECT_EQ(filter, "GeoCadFile (*.gca)");
        return std::optional<QString>(path);
    });
    QTest::mouseClick(c<QPushButton>("Command1(1)"), Qt::LeftButton);
    const GeoDrawing saved = w->drawing();
    ASSERT_EQ(saved.lines.size(), 2u);
    EXPECT_FALSE(saved.lines[1].visible);

    QTest::mouseClick(c<QPushButton>("Command1(3)"), Qt::LeftButton);
    setLimits("0", "10", "0");
    EXPECT_TRUE(w->drawing().lines.empty());
    setOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>(path);
    });
    QTest::mouseClick(c<QPushButton>("Command1(2)"), Qt::LeftButton);
    EXPECT_EQ(writeGca(w->drawing()), writeGca(saved));
    EXPECT_EQ(limitTexts(), (QStringList{"-5", "15", "-5", "15"}));

    // A cancelled or failed load keeps the drawing.
    setOpenFileChooser([](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>();
    });
    QTest::mouseClick(c<QPushButton>("Command1(2)"), Qt::LeftButton);
    EXPECT_EQ(w->drawing().lines.size(), 2u);
    QFile broken(dir.filePath(QStringLiteral("broken.gca")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("0,10,10,0\n3\n0,1,0,1,0,1,1,#TRUE#\n");
    broken.close();
    setOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>(broken.fileName());
    });
    QTest::mouseClick(c<QPushButton>("Command1(2)"), Qt::LeftButton);
    EXPECT_EQ(recorder.texts(), QStringList{"File Open Error!"});
    EXPECT_EQ(recorder.messages.at(0).icon, MessageIcon::Warning);
    EXPECT_EQ(writeGca(w->drawing()), writeGca(saved));
    recorder.clear();

    // A file in place of the folder: the run-time error with the system's reason.
    setSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>(path + QStringLiteral("/inside.gca"));
    });
    QTest::mouseClick(c<QPushButton>("Command1(1)"), Qt::LeftButton);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.texts()[0].startsWith("Run-time error '"))
        << recorder.texts()[0].toStdString();
    EXPECT_TRUE(recorder.texts()[0].contains("': \n\n"));
    EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Warning);
}

TEST_F(GeoCadWindow, CopyHasTheVisibleObjectsOnly) {
    chooseItem("Combo1(1)", "5");
    line(1, 5, 9, 5);
    line(5, 1, 5, 9);
    w->rightClick(5, 8);
    QTest::mouseClick(c<QPushButton>("Command1(4)"), Qt::LeftButton);
    QTest::mouseClick(c<QPushButton>("Command1(0)"), Qt::LeftButton);
    const QImage img = QApplication::clipboard()->image();
    ASSERT_FALSE(img.isNull());
    const double ratio = w->area()->picture().devicePixelRatio();
    auto at = [&](double x, double y) {
        return img.pixelColor((w->area()->toPixel(QPointF(x, y)) * ratio).toPoint());
    };
    EXPECT_EQ(at(3, 5), QColor(Qt::black));
    EXPECT_EQ(at(5, 7), QColor(Qt::white)); // the deleted line
}

// The finished objects are drawn once and kept; a repaint shows exactly what painting every
// object again shows, pixel for pixel, in every state that changes what is kept or what is
// painted over it.
class GeoCadKeptPicture : public GeoCadWindow {
protected:
    int step = 0;
    // The area's picture with the kept objects, by painting them all, and as saved.
    void same(const char* what) {
        SCOPED_TRACE(what);
        QApplication::processEvents();
        const QImage kept = w->area()->grab().toImage();
        const QString saved = dir.filePath(QStringLiteral("shown%1.png").arg(++step));
        ASSERT_TRUE(w->area()->writePicture(saved));
        w->setPaintCache(false);
        const QImage full = w->area()->grab().toImage();
        w->setPaintCache(true);
        w->area()->grab(); // kept again now: the next step must find out what it changed
        ASSERT_FALSE(full.isNull());
        EXPECT_TRUE(kept == full) << differing(kept, full);
        EXPECT_TRUE(QImage(saved).convertToFormat(full.format()) == full);
    }
    // The whole window, the area at its place in it.
    void sameWindow(const char* what) {
        SCOPED_TRACE(what);
        QApplication::processEvents();
        const QImage kept = w->grab().toImage();
        w->setPaintCache(false);
        const QImage full = w->grab().toImage();
        w->setPaintCache(true);
        w->area()->grab();
        EXPECT_TRUE(kept == full) << differing(kept, full);
    }
    static std::string differing(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return "sizes differ";
        int n = 0;
        QPoint first;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0) first = QPoint(x, y);
        return std::to_string(n) + " pixels differ, the first at " + std::to_string(first.x()) +
               "," + std::to_string(first.y());
    }
    void move(double x, double y) {
        QTest::mouseMove(w->area(), w->area()->toPixel(QPointF(x, y)).toPoint());
    }
    // Lines and circles of every style, width and many colours over each other, one hidden;
    // `inside` keeps them off the area's edges.
    void drawMany(bool inside) {
        const char* styles[] = {"1 - Line", "2 - Dashed", "3 - Dotted", "4 - Dot-Dash"};
        int colour = 0;
        setColourChooser([&colour](QWidget*, const QColor&) {
            return std::optional<QColor>(QColor::fromRgb(QRgb(colour)));
        });
        const double k = inside ? 0.5 : 1;
        for (int i = 0; i < 24; ++i) {
            chooseItem("Combo1(0)", i % 3 == 2 ? "Circle" : "Line");
            chooseItem("Combo1(1)", QString::number(i % 5 + 1));
            chooseItem("Combo1(2)", styles[i % 4]);
            colour = (i * 0x2468ac + 0x3311) & 0xffffff;
            QTest::mouseClick(c("LabelFarbe1"), Qt::LeftButton);
            const double a = 5 + k * (0.37 * i - 5), b = 5 + k * (4.6 - 0.41 * i);
            if (i % 3 == 2) {
                w->leftClick(a, b);
                w->leftClick(a + k * (1.3 + i % 4), b);
            } else {
                line(a - 2 * k, b, 5 + k * (6 - 0.37 * i), 5 + k * (0.3 * i - 4));
            }
        }
        select(GeoKind::Line, 3);
        QTest::mouseClick(c<QPushButton>("Command1(4)"), Qt::LeftButton);
        setColourChooser({});
    }
    // A right click on the object, where no other is hit first.
    void select(GeoKind kind, int index) {
        const GeoLimits& lim = w->drawing().limits;
        const double t = 0.02 * (lim.ymax - lim.ymin);
        for (double f = 0.05; f < 1; f += 0.05) {
            QPointF at;
            if (kind == GeoKind::Line) {
                const GeoLine& l = w->drawing().lines.at(size_t(index));
                at = QPointF(l.x1 + f * (l.x2 - l.x1), l.y1 + f * (l.y2 - l.y1));
            } else {
                const GeoCircle& c = w->drawing().circles.at(size_t(index));
                at = QPointF(c.cx() + c.r() * std::cos(6.28 * f),
                             c.cy() + c.r() * std::sin(6.28 * f));
            }
            const GeoHit hit = hitTest(w->drawing(), at.x(), at.y(), t);
            if (hit.kind == kind && hit.index == index) {
                w->rightClick(at.x(), at.y());
                return;
            }
        }
        FAIL() << "no place selects it";
    }
    // Every state of the drawing that changes what is kept or what is painted over it.
    template <class Check> void throughEveryState(Check check) {
        check("a drawing");
        c<QCheckBox>("Check1(1)")->setChecked(true);
        check("the grid on");
        c<QCheckBox>("Check1(0)")->setChecked(true);
        move(4.2, 6.1);
        check("the trace");

        // A line being drawn lies under the circles drawn before it, as always.
        chooseItem("Combo1(0)", "Line");
        chooseItem("Combo1(1)", "3");
        chooseItem("Combo1(2)", "2 - Dashed");
        mouse(Qt::LeftButton, 0.5, 0.5);
        move(8.7, 9.1);
        check("a line being drawn");
        mouse(Qt::LeftButton, 9.1, 8.2);
        check("the line drawn");
        chooseItem("Combo1(0)", "Circle");
        mouse(Qt::LeftButton, 5, 5);
        move(7.4, 6);
        check("a circle being drawn");
        mouse(Qt::LeftButton, 7.4, 6);

        // A handle carried: its object between those before and after it.
        select(GeoKind::Line, 5);
        ASSERT_EQ(w->selection().kind, GeoKind::Line);
        check("a line selected, with its handles");
        QTest::mouseClick(c("LabelSelect(2)"), Qt::LeftButton);
        move(3.3, 1.7);
        check("a line's handle carried");
        QTest::mouseClick(c("LabelSelect(2)"), Qt::LeftButton);
        check("the handle put down");
        select(GeoKind::Circle, 2);
        ASSERT_EQ(w->selection().kind, GeoKind::Circle);
        QTest::mouseClick(c("LabelSelect(1)"), Qt::LeftButton);
        move(6.2, 2.9);
        check("a circle carried by its centre");
        QTest::mouseClick(c("LabelSelect(1)"), Qt::LeftButton);
        check("the circle put down");
        chooseItem("Combo1(1)", "5");
        check("the selected circle's width changed");

        setLimits("-1", "11", "-1");
        check("new limits");
        w->area()->setFixedSize(w->area()->width() - 37, w->area()->height() - 21);
        check("a smaller area");
        QTest::mouseClick(c<QPushButton>("Command1(4)"), Qt::LeftButton);
        check("the circle deleted");
        c<QCheckBox>("Check1(1)")->setChecked(false);
        check("the grid off");
        QTest::mouseClick(c<QPushButton>("Command1(3)"), Qt::LeftButton);
        check("cleared");
    }
};

TEST_F(GeoCadKeptPicture, ShowsWhatPaintingEveryObjectShows) {
    drawMany(false);
    throughEveryState([this](const char* what) { same(what); });
}

// A large drawing is kept in two parts painted at once; laid over each other they are still
// exactly the full repaint, whichever object is live.
TEST_F(GeoCadKeptPicture, ALargeDrawingKeptInTwoParts) {
    GeoDrawing d;
    GeoLine first; // alone at the top: a right click there selects it
    first.x1 = 1, first.y1 = 9.8f, first.x2 = 9, first.y2 = 9.7f, first.penWidth = 3;
    d.lines.push_back(first);
    for (int i = 0; i < 1500; ++i) {
        GeoLine l;
        l.x1 = float(i % 37) * 0.3f - 0.5f, l.y1 = float(i % 23) * 0.35f;
        l.x2 = l.x1 + float(i % 7) - 3.5f, l.y2 = l.y1 + float(i % 5) * 0.7f - 1.4f;
        l.colour = i * 7919 % 0xFFFFFF, l.style = i % 4 + 1, l.penWidth = i % 5 + 1;
        l.visible = i % 11 != 0;
        d.lines.push_back(l);
        GeoCircle c = GeoCircle::around(i % 41 * 0.25, i % 25 * 0.28, 0.1 + i % 9 * 0.3);
        c.colour = i * 104729 % 0xFFFFFF, c.style = i % 3 + 1, c.penWidth = i % 4 + 1;
        d.circles.push_back(c);
    }
    const QString path = dir.filePath(QStringLiteral("large.gca"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(writeGca(d)));
    file.close();
    setOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>(path);
    });
    QTest::mouseClick(c<QPushButton>("Command1(2)"), Qt::LeftButton);
    ASSERT_EQ(w->drawing().circles.size(), 1500u);
    same("loaded");
    c<QCheckBox>("Check1(1)")->setChecked(true);
    same("the grid on");
    w->rightClick(5, 9.75);
    ASSERT_EQ(w->selection().kind, GeoKind::Line);
    ASSERT_EQ(w->selection().index, 0);
    QTest::mouseClick(c("LabelSelect(1)"), Qt::LeftButton);
    move(2.5, 4.5);
    same("the first line carried under all the others");
    QTest::mouseClick(c("LabelSelect(1)"), Qt::LeftButton);
    same("put down");
}

// With nothing cut by the area's edge, the area at its place in the window is the same too.
TEST_F(GeoCadKeptPicture, TheWindowShowsWhatPaintingEveryObjectShows) {
    drawMany(true);
    throughEveryState([this](const char* what) { sameWindow(what); });
}

// Where the area's edge cuts a dotted circle, the dots the window shows depend on the
// picture they are drawn into; the kept picture is the area's own, so the window shows
// exactly what Save picture writes.
TEST_F(GeoCadKeptPicture, TheWindowShowsTheSavedPicture) {
    chooseItem("Combo1(0)", "Circle");
    chooseItem("Combo1(2)", "3 - Dotted");
    for (double r : {2.7, 3.9, 5.3}) {
        w->leftClick(0.6, 8.9);
        w->leftClick(0.6 + r, 8.9);
    }
    QApplication::processEvents();
    const QString path = dir.filePath(QStringLiteral("shown.png"));
    ASSERT_TRUE(w->area()->writePicture(path));
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QImage window = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = window.devicePixelRatio();
    const QImage inWindow =
        window.copy(QRectF(QPointF(w->area()->mapTo(w.get(), QPoint(0, 0))) * ratio,
                           QSizeF(w->area()->size()) * ratio)
                        .toRect());
    EXPECT_TRUE(inWindow == saved) << differing(inWindow, saved);
}

// The pointer moving while a line is drawn paints that line and the trace over the kept
// objects: they are not drawn again until they change.
TEST_F(GeoCadKeptPicture, APointerMoveKeepsTheFinishedObjects) {
    drawMany(false);
    c<QCheckBox>("Check1(0)")->setChecked(true);
    mouse(Qt::LeftButton, 1, 1);
    move(2, 2);
    QApplication::processEvents();
    DrawingArea* area = w->area();
    const int builds = area->layerBuilds();
    for (int i = 0; i < 20; ++i) {
        move(2 + 0.3 * i, 7 - 0.2 * i);
        area->repaint();
    }
    EXPECT_EQ(area->layerBuilds(), builds);
    EXPECT_NEAR(w->drawing().lines.back().x2, 7.7, 0.05);
    mouse(Qt::LeftButton, 7.7, 3.2); // the line is finished: kept from now on
    area->repaint();
    EXPECT_EQ(area->layerBuilds(), builds + 1);
}

// Written as a drawing, the picture has the kept objects as lines of their own colour.
TEST_F(GeoCadKeptPicture, TheSvgHasTheKeptObjects) {
    setColourChooser([](QWidget*, const QColor&) { return std::optional<QColor>(Qt::magenta); });
    QTest::mouseClick(c("LabelFarbe1"), Qt::LeftButton);
    line(1, 1, 9, 9);
    const QString path = dir.filePath(QStringLiteral("drawing.svg"));
    ASSERT_TRUE(w->area()->writePicture(path));
    QFile svg(path);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("stroke=\"#ff00ff\""));
}

// Squeezed to its smallest, the window still shows the whole drawing and its scale bar.
TEST_F(GeoCadWindow, NeverNarrowerThanTheDrawing) {
    FormGeoCAD small;
    small.resize(1, 1);
    small.show();
    QApplication::processEvents();
    const QRect area(w->area()->mapTo(w.get(), QPoint(0, 0)), w->area()->size());
    const QRect inSmall(small.area()->mapTo(&small, QPoint(0, 0)), small.area()->size());
    EXPECT_TRUE(small.rect().contains(inSmall)) << small.width() << " " << inSmall.right();
    EXPECT_EQ(inSmall.size(), area.size());
}

TEST_F(GeoCadWindow, GermanTexts) {
    setLanguage(QStringLiteral("Deu"));
    FormGeoCAD de;
    EXPECT_EQ(child<QComboBox>(&de, "Combo1(0)")->currentText(), "Linie");
    EXPECT_EQ(child<QComboBox>(&de, "Combo1(2)")->itemText(3), "4 - Strich-Punkt");
    EXPECT_EQ(child<QPushButton>(&de, "Command2")->text(), "Übernehmen");
    EXPECT_EQ(child<QPushButton>(&de, "Command1(4)")->text(), "Delete");
}

} // namespace
