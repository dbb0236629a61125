#include "ui/GridCellEditor.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace vuvovo {
namespace {

// A window with a 3 x 2 grid and the cell editor on it, as the tool windows have them.
struct GridWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QTableWidget* grid = new QTableWidget(3, 2, window.get());
    GridCellEditor* editor = new GridCellEditor(grid);

    GridWindow() {
        (new QVBoxLayout(window.get()))->addWidget(grid);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                grid->setItem(r, c, new QTableWidgetItem(QString::number(10 * r + c)));
        window->resize(300, 200);
        window->show();
        window->activateWindow();
        grid->setFocus();
    }
    QPoint cellCentre(int row, int column) const {
        return grid->visualRect(grid->model()->index(row, column)).center();
    }
    QString cell(int row, int column) const { return cellText(grid->model(), row, column); }
};

TEST(GridCellEditor, OpensByMouseOrKeyAndCommitsOrDrops) {
    GridWindow g;
    QSignalSpy committed(g.editor, &GridCellEditor::committed);
    QTest::mouseDClick(g.grid->viewport(), Qt::LeftButton, {}, g.cellCentre(1, 1));
    ASSERT_TRUE(g.editor->isEditing());
    EXPECT_EQ(g.editor->editRow(), 1);
    EXPECT_EQ(g.editor->lineEdit()->text(), QStringLiteral("11"));
    QTest::keyClicks(g.editor->lineEdit(), QStringLiteral("5"));
    QTest::keyClick(g.editor->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("115"));
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(g.grid->currentIndex().row(), 2);

    // A key typed on the grid replaces the text; Esc drops it.
    QTest::keyClick(g.grid, Qt::Key_7);
    ASSERT_TRUE(g.editor->isEditing());
    EXPECT_EQ(g.editor->lineEdit()->text(), QStringLiteral("7"));
    QTest::keyClick(g.editor->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(g.editor->isEditing());
    EXPECT_EQ(g.cell(2, 1), QStringLiteral("21"));
    EXPECT_EQ(committed.count(), 1);
}

// A window closing with an edit under way: the grid and its viewport send their last events
// while they are destroyed, and the editor's filter must ask them nothing then (the
// sanitizer build reports a call on a half-destroyed grid).
TEST(GridCellEditor, AGridDestroyedWhileEditingIsLeftAlone) {
    for (bool wholeWindow : {true, false}) {
        GridWindow g;
        QTest::mouseDClick(g.grid->viewport(), Qt::LeftButton, {}, g.cellCentre(0, 0));
        ASSERT_TRUE(g.editor->isEditing());
        QTest::keyClicks(g.editor->lineEdit(), QStringLiteral("9"));
        if (wholeWindow)
            g.window.reset();
        else
            delete g.grid;
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace vuvovo
