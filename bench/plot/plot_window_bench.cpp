// The 2D plotter in a shown window: 10 000 samples with the value table, and how soon a key
// press stops a long plot. Prints milliseconds; run with QT_QPA_PLATFORM=offscreen.
#include "plot/FormGraphen.h"
#include "services/MessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vuvovo;

// Each time is read right after QTest::mouseClick returns, so it covers the plot only because the
// click comes back once the draw button's handler has finished.
int main(int argc, char** argv) {
    QTemporaryDir home; // no graph.dat of the user's is read or written
    // Both variables are set before the QApplication is built, so any path Qt works out from them
    // lies in the temporary folder.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    // With stdout unbuffered, each result line shows up the moment it is printed, even if the
    // program dies later.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // A box would wait for a click nobody gives.
    setMessageHandler([](QWidget*, const QString& text, const QString&, MessageIcon) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    auto* w = new FormGraphen;
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    auto* draw = w->findChild<QPushButton*>(QStringLiteral("CommandDo"));
    auto* step = w->findChild<QLineEdit*>(QStringLiteral("schritte"));
    auto* list = w->findChild<QListWidget*>(QStringLiteral("List1"));
    w->findChild<QComboBox*>(QStringLiteral("eingabe"))
        ->setEditText(QStringLiteral("3*Cos(3*x)*Sin(5*x)*Sin(x)"));

    // Seventeen significant digits let the text parse back to exactly the double 3.0 / 9999.
    step->setText(QString::number(3.0 / 9999, 'g', 17));
    std::vector<double> runs;
    // Seven timed runs, sorted: runs[7 / 2] = runs[3] is the fourth, the median, while front and
    // back give the minimum and maximum.
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(draw, Qt::LeftButton);
        runs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    // list->count() is read after the last run, so it gives the number of rows that run left in
    // the value table.
    std::printf("10000 samples with the value table (%d rows): median %.1f ms, min %.1f ms, "
                "max %.1f ms\n",
                list->count(), runs[runs.size() / 2], runs.front(), runs.back());

    std::vector<double> stops;
    for (int i = 0; i < 7; ++i) {
        step->setText(QStringLiteral("0.000004")); // 750 001 samples
        QElapsedTimer sinceKey;
        // The delays step through 100, 113, … 178 ms, so the key lands at a different point of the
        // plot each round; the lambda can only run while the plot lets events through inside the
        // click.
        QTimer::singleShot(100 + 13 * i, list, [list, &sinceKey] {
            sinceKey.start();
            QTest::keyClick(list, Qt::Key_Space);
        });
        QTest::mouseClick(draw, Qt::LeftButton);
        // sinceKey starts inside the timer, so this is the time from the key press until the click
        // returns.
        stops.push_back(sinceKey.nsecsElapsed() / 1e6);
    }
    std::sort(stops.begin(), stops.end());
    std::printf("key press to the end of the plot: median %.1f ms, max %.1f ms\n",
                stops[stops.size() / 2], stops.back());
    // The window is deleted here, while app still lives, because app is destroyed only at the end
    // of main.
    delete w;
    return 0;
}
