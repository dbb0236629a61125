/*
 * Provides the matrix window: grid A, an operand grid B, and a vector b for linear systems, driven
 * by a toolbar and menus that share the same slots. One window exists at a time; it is held in
 * theWindow and returned by loaded and showMatrix. Binary operations take two steps: starting one
 * shows B and records pending_, and showResult applies it to A through changeA, which leaves A
 * unchanged when the arithmetic throws. Grid shapes change through setRows, and fitWindow must
 * follow any change to what is shown.
 */
#include "matrix/FormMatrize.h"

#include "collection/MDIFormMain.h"
#include "core/CheckedMath.h"
#include "matrix/FormDetNxN.h"
#include "matrix/MatrixDialogs.h"
#include "services/AppContext.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"
#include "ui/GridCellEditor.h"
#include "ui/HelpWindow.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vuvovo {

namespace {

// The single matrix window. As a QPointer it becomes null when that window is destroyed, and the
// destructor also clears it.
QPointer<FormMatrize>& theWindow() {
    static QPointer<FormMatrize> window;
    return window;
}

// Toolbar positions count from 1, separators included; toolButtons_ is indexed by position.
constexpr int kToolbarPositions = 23;
// Width of each grid column, in twips.
constexpr int kColumnTwips = 720;

// The toolbar's pictures, drawn here: a symbol on a light square.
QIcon toolIcon(int position) {
    // Each icon is drawn at 32 x 32 pixels; the toolbar shows it at 24 x 24.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 90, 130), 1));
    p.setBrush(QColor(235, 240, 250));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
    const QColor ink(20, 40, 110);
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    // Draws a bold symbol centred on the whole square, at the given pixel size.
    auto text = [&](const QString& s, double size) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(int(size));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, s);
    };
    // Every button position has its own case; a position without one would get just the empty
    // rounded square.
    switch (position) {
    case 1: // a door with an arrow out of it
        p.drawRect(QRectF(7, 6, 12, 20));
        p.drawLine(QPointF(14, 16), QPointF(27, 16));
        p.drawLine(QPointF(23, 12), QPointF(27, 16));
        p.drawLine(QPointF(23, 20), QPointF(27, 16));
        break;
    case 3: // a disk
        p.drawRect(QRectF(7, 7, 18, 18));
        p.fillRect(QRectF(11, 8, 10, 6), ink);
        p.drawRect(QRectF(11, 18, 10, 6));
        break;
    case 4: // an open folder
        p.drawPolygon(QPolygonF({QPointF(5, 10), QPointF(12, 10), QPointF(14, 12), QPointF(26, 12),
                                 QPointF(26, 25), QPointF(5, 25)}));
        p.drawLine(QPointF(5, 25), QPointF(9, 16));
        p.drawLine(QPointF(9, 16), QPointF(28, 16));
        p.drawLine(QPointF(28, 16), QPointF(26, 25));
        break;
    case 6: // an eraser
        p.drawPolygon(QPolygonF(
            {QPointF(6, 20), QPointF(17, 9), QPointF(26, 18), QPointF(19, 25), QPointF(11, 25)}));
        p.drawLine(QPointF(12, 14), QPointF(21, 23));
        break;
    case 8:
        text(QStringLiteral("|A|"), 13);
        break;
    case 10:
        text(QStringLiteral("\u21C5"), 20);
        break;
    case 11:
        text(QStringLiteral("k\u00B7r"), 13);
        break;
    case 12:
        text(QStringLiteral("+k\u00B7"), 12);
        break;
    case 13:
        text(QStringLiteral("A\u1D40"), 15);
        break;
    case 14:
        text(QStringLiteral("\u03BBA"), 15);
        break;
    case 16:
        text(QStringLiteral("+"), 22);
        break;
    case 17:
        text(QStringLiteral("\u2212"), 22);
        break;
    case 18:
        text(QStringLiteral("\u00D7"), 22);
        break;
    case 19:
        text(QStringLiteral("="), 22);
        break;
    case 21:
        text(QStringLiteral("x\u2099"), 17);
        break;
    case 23:
        text(QStringLiteral("?"), 20);
        break;
    }
    return QIcon(pm);
}

QTableWidget* makeGrid(QWidget* parent, const QString& name, int rows, int columns) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    // No scroll bars: fitGrid sizes the grid so that every cell stays visible.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Fixed sections keep each column at kColumnTwips, the width fitGrid adds up.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setDefaultSectionSize(px(kColumnTwips));
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The row numbers' column at half the width of a cell column.
    grid->verticalHeader()->setFixedWidth(px(kColumnTwips / 2));
    for (int c = 0; c < columns; ++c)
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::number(c + 1)));
    return grid;
}

void setRows(QTableWidget* grid, int rows) {
    // Rows dropped by a smaller count lose their items, so their texts are gone when the rows come
    // back.
    grid->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        grid->setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
        // Missing items are created, so item() is never null inside the range, and existing items
        // keep their text.
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!grid->item(r, c)) grid->setItem(r, c, new QTableWidgetItem);
    }
}

// The grid as large as its cells, with room for ten rows whatever it holds.
void fitGrid(QTableWidget* grid) {
    const int frame = 2 * grid->frameWidth();
    // The width counts only the columns actually present, plus the row-number column unless it is
    // hidden, as it is in b.
    int width = frame + (grid->verticalHeader()->isHidden() ? 0 : grid->verticalHeader()->width());
    for (int c = 0; c < grid->columnCount(); ++c)
        width += grid->columnWidth(c);
    const int height = frame + grid->horizontalHeader()->height() +
                       kMatrixSize * grid->verticalHeader()->defaultSectionSize();
    grid->setFixedSize(width, height);
}

QString text(const QTableWidget* grid, int r, int c) {
    const QTableWidgetItem* item = grid->item(r, c);
    return item ? item->text() : QString();
}

void setText(QTableWidget* grid, int r, int c, const std::string& s) {
    // Rows beyond the grid's current count are skipped: writing ten rows into a B of three rows
    // keeps three.
    if (r >= grid->rowCount()) return;
    QTableWidgetItem* item = grid->item(r, c);
    if (!item) grid->setItem(r, c, item = new QTableWidgetItem);
    item->setText(QString::fromStdString(s));
}

MatrixTexts readGrid(const QTableWidget* grid) {
    MatrixTexts t;
    // Rows past rowCount stay empty strings in the result.
    for (int r = 0; r < std::min(grid->rowCount(), kMatrixSize); ++r)
        for (int c = 0; c < kMatrixSize; ++c)
            t[r][c] = text(grid, r, c).toStdString();
    return t;
}

void writeGrid(QTableWidget* grid, const MatrixTexts& t) {
    for (int r = 0; r < std::min(grid->rowCount(), kMatrixSize); ++r)
        for (int c = 0; c < kMatrixSize; ++c)
            setText(grid, r, c, t[r][c]);
}

QString appTitle() {
    return QGuiApplication::applicationDisplayName();
}

} // namespace

FormMatrize::FormMatrize(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FormMatrize"));
    // A fixed border with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* toolbar = toolbar_ = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(24, 24));
    addToolBar(Qt::TopToolBarArea, toolbar);
    // These positions become separators; they get no button and keep nullptr in toolButtons_.
    const QList<int> separators = {2, 5, 7, 9, 15, 20, 22};
    // The size is 24 so that toolButtons_[k] is the button at position k; index 0 is unused.
    toolButtons_.fill(nullptr, kToolbarPositions + 1);
    for (int k = 1; k <= kToolbarPositions; ++k) {
        if (separators.contains(k)) {
            toolbar->addSeparator();
            continue;
        }
        auto* b = new QToolButton(toolbar);
        b->setObjectName(QStringLiteral("Toolbar1(%1)").arg(k));
        b->setIcon(toolIcon(k));
        b->setAutoRaise(true);
        toolbar->addWidget(b);
        toolButtons_[k] = b;
    }
    // Position 21 shows the equations mode through its checked state.
    toolButtons_[21]->setCheckable(true);

    auto* central = new QWidget(this);
    fg2_ = makeGrid(central, QStringLiteral("Fg2"), kMatrixSize, kMatrixSize);
    fg3_ = makeGrid(central, QStringLiteral("Fg3"), kMatrixSize, kMatrixSize);
    fgi4_ = makeGrid(central, QStringLiteral("Fgi4"), kMatrixSize, 1);
    fgi4_->verticalHeader()->hide(); // its header column has no width
    setRows(fg2_, kMatrixSize);
    setRows(fg3_, kMatrixSize);
    setRows(fgi4_, kMatrixSize);
    // This comes after b's header is hidden, so fitGrid leaves out b's row-number column.
    for (QTableWidget* g : {fg2_, fg3_, fgi4_})
        fitGrid(g);
    // Each grid gets its own editor, and the slots commit or cancel the one whose grid they read
    // or change.
    txtEdit_ = new GridCellEditor(fg2_, QStringLiteral("txtEdit"));
    txtEdit2_ = new GridCellEditor(fg3_, QStringLiteral("txtEdit2"));
    txtNN_ = new GridCellEditor(fgi4_, QStringLiteral("txtNN"));

    text1_ = new QLabel(QStringLiteral("="), central);
    text1_->setObjectName(QStringLiteral("Text1"));
    QFont big = text1_->font();
    // The equals sign is drawn at twice the normal size, in bold.
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    text1_->setFont(big);
    commandnxn_ = new QPushButton(QStringLiteral("xn"), central);
    commandnxn_->setObjectName(QStringLiteral("Commandnxn"));

    auto* equations = new QVBoxLayout;
    equations->addWidget(fgi4_);
    equations->addWidget(commandnxn_);
    equations->addStretch(1);
    // Left to right: A, the equals sign, b above the xn button, then B.
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(px(120), px(120), px(120), px(120));
    row->setSpacing(px(120));
    row->addWidget(fg2_, 0, Qt::AlignTop);
    row->addWidget(text1_, 0, Qt::AlignVCenter);
    row->addLayout(equations);
    row->addWidget(fg3_, 0, Qt::AlignTop);
    row->addStretch(1); // the grids stay at the left under a wider toolbar
    setCentralWidget(central);

    // Menus.
    auto action = [this](QMenu* menu, const char* name, auto slot) {
        // Texts start empty and come from applyTexts, so a language change can set them again.
        auto* a = menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    auto topMenu = [this](const char* name) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        // The menu's own action carries the same object name as the menu.
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    mnuFile_ = topMenu("mnuFile");
    mnuExit_ = action(mnuFile_, "mnuExit", &FormMatrize::exitMatrix);
    mnuSpeichern_ = action(mnuFile_, "mnuSpeichern", &FormMatrize::save);
    mnuLaden_ = action(mnuFile_, "mnuLaden", &FormMatrize::load);
    mnuLoeschen_ = action(mnuFile_, "mnuLoeschen", &FormMatrize::clearMatrices);
    mnuOperationen_ = topMenu("mnuOperationen");
    mnuAddition_ = action(mnuOperationen_, "mnuAddition", &FormMatrize::startAddition);
    mnuSubtraktion_ = action(mnuOperationen_, "mnuSubtraktion", &FormMatrize::startSubtraction);
    mnuMultiplikation_ =
        action(mnuOperationen_, "mnuMultiplikation", &FormMatrize::startMultiplication);
    mnuErgebnis_ = action(mnuOperationen_, "mnuErgebnis", &FormMatrize::showResult);
    mnuTransponierte_ = action(mnuOperationen_, "mnuTransponierte", &FormMatrize::transpose);
    mnuDeterminante_ = action(mnuOperationen_, "mnuDeterminante", &FormMatrize::openDeterminant);
    mnuUmformungen_ = topMenu("mnuUmformungen");
    mnuTauschen_ = action(mnuUmformungen_, "mnuTauschen", &FormMatrize::openSwap);
    mnuMultiZP_ = action(mnuUmformungen_, "mnuMultiZP", &FormMatrize::openMultiplyLine);
    mnuMulFaktor_ = action(mnuUmformungen_, "mnuMulFaktor", &FormMatrize::openAddMultiple);
    mnuSkalarprodukt_ = action(mnuUmformungen_, "mnuSkalarprodukt", &FormMatrize::openScalar);
    mnuNXN_ = mnuUmformungen_->addAction(QString());
    mnuNXN_->setObjectName(QStringLiteral("mnuNXN"));
    mnuNXN_->setCheckable(true);
    // The menu entry and toolbar button 21 both flip the mode; setEquationsMode keeps their checks
    // in step.
    connect(mnuNXN_, &QAction::triggered, this, [this] { setEquationsMode(!equations_); });
    mnuHilfe_ = menuBar()->addAction(QString());
    mnuHilfe_->setObjectName(QStringLiteral("mnuHilfe"));
    connect(mnuHilfe_, &QAction::triggered, this, &FormMatrize::help);

    // The toolbar's buttons.
    const std::pair<int, void (FormMatrize::*)()> buttons[] = {
        {1, &FormMatrize::exitMatrix},
        {3, &FormMatrize::save},
        {4, &FormMatrize::load},
        {6, &FormMatrize::clearMatrices},
        {8, &FormMatrize::openDeterminant},
        {10, &FormMatrize::openSwap},
        {11, &FormMatrize::openMultiplyLine},
        {12, &FormMatrize::openAddMultiple},
        {13, &FormMatrize::transpose},
        {14, &FormMatrize::openScalar},
        {16, &FormMatrize::startAddition},
        {17, &FormMatrize::startSubtraction},
        {18, &FormMatrize::startMultiplication},
        {19, &FormMatrize::showResult},
        {23, &FormMatrize::help}};
    // Positions without an entry here are separators or button 21, which is wired below.
    for (const auto& [position, slot] : buttons)
        connect(toolButtons_[position], &QToolButton::clicked, this, slot);
    // The button shows the mode; a click asks for the other one.
    connect(toolButtons_[21], &QToolButton::clicked, this,
            [this] { setEquationsMode(!equations_); });
    // xn opens the Cramer solution for A and b.
    connect(commandnxn_, &QPushButton::clicked, this, &FormMatrize::openLinearSystem);

    // The load step: B, b, "=", "xn" and the edit boxes hidden.
    fg3_->hide();
    fgi4_->hide();
    text1_->hide();
    commandnxn_->hide();
    // applyTexts dereferences the toolbar buttons and menus, so it must follow their creation.
    applyTexts();
    // The window is sized with B, b, the equals sign and xn hidden, so it opens at A's size.
    fitWindow();
    theWindow() = this;
}

FormMatrize::~FormMatrize() {
    // Open dialogs are finished before the window goes.
    hideDialogs();
    // Only this window is unregistered; another window registered meanwhile stays.
    if (theWindow() == this) theWindow() = nullptr;
}

FormMatrize* FormMatrize::loaded() {
    return theWindow();
}

FormMatrize* FormMatrize::showMatrix() {
    FormMatrize* w = theWindow();
    if (!w) {
        // Created as a child of the calculator window from AppContext.
        w = new FormMatrize(AppContext::instance().calculatorWindow());
        // Centred on the screen the first time; where the user leaves it afterwards.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // adjustSize runs first so the frame geometry used for centring has its real size;
            // this happens only when the window is created.
            w->adjustSize();
            QRect r = w->frameGeometry();
            r.moveCenter(screen->availableGeometry().center());
            w->move(r.topLeft());
        }
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

QToolButton* FormMatrize::toolButton(int position) const {
    // QList::value gives nullptr for separators and for positions outside 0 to 23.
    return toolButtons_.value(position);
}

void FormMatrize::applyTexts() {
    setWindowTitle(tr("Matrix"));
    // Tooltips go to button positions only; separators have none.
    const std::pair<int, QString> tips[] = {{1, tr("Exit")},
                                            {3, tr("Save")},
                                            {4, tr("Load")},
                                            {6, tr("Clear")},
                                            {8, tr("Determinant")},
                                            {10, tr("Swap row/column")},
                                            {11, tr("multiply row/column by factor")},
                                            {12, tr("add the multiple of a row/column to a r/c")},
                                            {13, tr("Transpose")},
                                            {14, tr("scalar product")},
                                            {16, tr("Matrix addition")},
                                            {17, tr("Matrix  subtraction")},
                                            {18, tr("Matrix  multiplycation")},
                                            {19, tr("Result")},
                                            {21, tr("Calculate n Equ. with n unknown")},
                                            {23, tr("Help")}};
    for (const auto& [position, tip] : tips)
        toolButtons_[position]->setToolTip(tip);
    mnuFile_->setTitle(tr("File"));
    mnuExit_->setText(tr("Exit"));
    mnuSpeichern_->setText(tr("Save"));
    mnuLaden_->setText(tr("Load"));
    // The context "menu" keeps this translation apart from the tooltip "Clear".
    mnuLoeschen_->setText(tr("Clear", "menu"));
    mnuOperationen_->setTitle(tr("Operations"));
    mnuAddition_->setText(tr("Addition"));
    mnuSubtraktion_->setText(tr("Substraction"));
    mnuMultiplikation_->setText(tr("Multiplication"));
    mnuErgebnis_->setText(tr("Result"));
    mnuTransponierte_->setText(tr("Transpose"));
    mnuDeterminante_->setText(tr("Determinant"));
    mnuUmformungen_->setTitle(tr("Transformations"));
    mnuTauschen_->setText(tr("Swap"));
    mnuMultiZP_->setText(tr("Multiply C/R"));
    mnuMulFaktor_->setText(tr("Add multiple"));
    mnuSkalarprodukt_->setText(tr("Scalar-product"));
    mnuNXN_->setText(tr("n Eq with n unknown"));
    mnuHilfe_->setText(tr("Help"));
}

void FormMatrize::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A language change sets every text again.
    if (event->type() == QEvent::LanguageChange) applyTexts();
}

void FormMatrize::closeEvent(QCloseEvent* event) {
    // The window stays loaded with its matrices; what it opened goes.
    hideDialogs();
    closeFormulaCollection();
    QMainWindow::closeEvent(event);
}

MatrixTexts FormMatrize::matrixA() const {
    // Only rows present in the grid are read; A always has kMatrixSize rows.
    return readGrid(fg2_);
}

void FormMatrize::setMatrixA(const MatrixTexts& texts) {
    writeGrid(fg2_, texts);
}

MatrixTexts FormMatrize::matrixB() const {
    return readGrid(fg3_);
}

VectorTexts FormMatrize::vectorB() const {
    VectorTexts v;
    // b is read from its single column; a missing item reads as empty.
    for (int r = 0; r < kMatrixSize; ++r)
        v[r] = text(fgi4_, r, 0).toStdString();
    return v;
}

void FormMatrize::setVectorB(const VectorTexts& texts) {
    for (int r = 0; r < kMatrixSize; ++r)
        setText(fgi4_, r, 0, texts[r]);
}

void FormMatrize::cleanUpA() {
    // A round trip through the texts: read them, replace commas, write them back.
    MatrixTexts a = matrixA();
    replaceCommas(a);
    setMatrixA(a);
}

void FormMatrize::showRunTimeError(int number, const QString& description) {
    showMessage(this, runTimeErrorText(number, description), appTitle(), MessageIcon::Warning);
}

bool FormMatrize::changeA(const std::function<MatrixTexts(const MatrixTexts&)>& op, bool cleanUp) {
    txtEdit_->commit(); // an edit under way belongs to A
    MatrixTexts result;
    try {
        // op gets A as texts and returns the new texts; it may throw CalcError.
        result = op(matrixA());
    } catch (const CalcError& e) {
        // ErrOverflow is reported as an overflow, and any other number as division by zero.
        showRunTimeError(e.number(), e.number() == ErrOverflow
                                         ? QStringLiteral("Overflow")
                                         : QStringLiteral("Division by zero"));
        return false;
    }
    // Commas in the result are replaced only when cleanUp is set.
    if (cleanUp) replaceCommas(result);
    setMatrixA(result);
    return true;
}

void FormMatrize::fitWindow() {
    // The border is fixed: the window takes the size of what it shows.
    centralWidget()->layout()->activate();
    layout()->invalidate();
    layout()->activate();
    // Never narrower than the toolbar, whose buttons would go into an overflow menu.
    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), toolbar_->sizeHint().width()), hint.height());
    // Grown by B, it moves back onto the screen rather than hide its right part.
    if (!isVisible()) return;
    const QScreen* at = screen();
    if (!at) return;
    const QRect room = at->availableGeometry();
    QRect frame = frameGeometry();
    // The right edge is pulled in first and the left edge second, so a window wider than the
    // screen ends up with its left edge on screen.
    if (frame.right() > room.right()) frame.moveRight(room.right());
    if (frame.left() < room.left()) frame.moveLeft(room.left());
    // The window moves only when a shift was needed.
    if (frame.topLeft() != frameGeometry().topLeft()) move(frame.topLeft());
}

void FormMatrize::showB(int rows) {
    // B's edit is cancelled before its rows change.
    txtEdit2_->cancel();
    setRows(fg3_, rows);
    fg3_->show();
    fitWindow();
}

void FormMatrize::hideB() {
    txtEdit2_->cancel();
    fg3_->hide();
    fitWindow();
}

void FormMatrize::startAddition() {
    // Addition and subtraction use all ten rows of B.
    showB(kMatrixSize);
    pending_ = Pending::Plus;
}

void FormMatrize::startSubtraction() {
    showB(kMatrixSize);
    pending_ = Pending::Minus;
}

void FormMatrize::startMultiplication() {
    txtEdit_->commit();
    int n = 0;
    try {
        // B gets as many rows as lastNonZeroColumn reports for A; A is only read here, not
        // cleaned.
        n = lastNonZeroColumn(readMatrix(matrixA()));
    } catch (const CalcError& e) {
        showRunTimeError(e.number(), QStringLiteral("Overflow"));
        return;
    }
    showB(n);
    pending_ = Pending::Mul;
}

void FormMatrize::showResult() {
    // An edit of B is committed before B is read.
    txtEdit2_->commit();
    const Pending op = pending_;
    // With nothing pending, Result only commits and cleans A.
    if (op == Pending::None) {
        txtEdit_->commit();
        cleanUpA();
        return;
    }
    const MatrixTexts b = matrixB();
    const bool done = changeA([op, &b](const MatrixTexts& a) {
        MatrixTexts cleaned = a;
        replaceCommas(cleaned);
        // Only A is cleaned here; B is passed as typed.
        return op == Pending::Mul ? multiplyMatrices(cleaned, b)
                                  : addMatrices(cleaned, b, op == Pending::Minus);
    });
    if (!done) return; // A, B and the operation stay as they were
    // B is emptied and hidden, and the operation ended, only after A took the result.
    writeGrid(fg3_, MatrixTexts{});
    hideB();
    pending_ = Pending::None;
}

void FormMatrize::transpose() {
    changeA(transposeMatrix);
}

void FormMatrize::clearMatrices() {
    // The edit of A is cancelled so it cannot write into the cleared grid.
    txtEdit_->cancel();
    setMatrixA(MatrixTexts{});
    // B goes back to ten rows before it is cleared, because writeGrid writes only the rows it has.
    setRows(fg3_, kMatrixSize);
    writeGrid(fg3_, MatrixTexts{});
    hideB();
    pending_ = Pending::None;
}

void FormMatrize::setEquationsMode(bool on) {
    equations_ = on;
    // Leaving the mode drops an edit of b.
    if (!on) txtNN_->cancel();
    text1_->setVisible(on);
    fgi4_->setVisible(on);
    commandnxn_->setVisible(on);
    // The button and the menu entry are both set, whichever of them asked.
    toolButtons_[21]->setChecked(on);
    mnuNXN_->setChecked(on);
    fitWindow();
}

void FormMatrize::save() {
    txtEdit_->commit();
    const std::optional<QString> path =
        chooseSaveFile(this, tr("Save"), dataFolder(), QStringLiteral("MatrixFile (*.max)"));
    // No choice, or an empty path, saves nothing.
    if (!path || path->isEmpty()) return;
    std::string content;
    try {
        // Building the file text can throw an overflow, and then nothing is written.
        content = writeMatrixFile(matrixA());
    } catch (const CalcError& e) {
        showRunTimeError(e.number(), QStringLiteral("Overflow"));
        return;
    }
    // The number of the system's error, as the failed call left it (a folder in the file's
    // place is refused before any call).
    errno = 0;
    if (writeFileAtomically(*path, QByteArray::fromStdString(content))) return;
    // A folder gives EISDIR; otherwise the number is the errno the call left, or EIO when it left
    // none. The number and its system text go to the message.
    const int number = QFileInfo(*path).isDir() ? EISDIR : errno != 0 ? errno : EIO;
    showRunTimeError(number, QString::fromLocal8Bit(std::strerror(number)));
}

void FormMatrize::load() {
    const std::optional<QString> path =
        chooseOpenFile(this, tr("Load"), dataFolder(), QStringLiteral("MatrixFile (*.max)"));
    if (!path || path->isEmpty()) return;
    const FileRead file = readFile(*path, std::size_t{1} << 20); // 100 numbers are 3 kB at most
    const std::optional<MatrixValues> values =
        file.ok ? readMatrixFile(file.bytes) : std::optional<MatrixValues>();
    if (!values) {
        showMessage(this, QStringLiteral("File Open Error!"), appTitle(), MessageIcon::Warning);
        return;
    }
    // The edit of A is cancelled so it cannot overwrite the loaded values.
    txtEdit_->cancel();
    setMatrixA(matrixTexts(*values));
}

void FormMatrize::help() {
    HelpWindow::showHelp(this);
}

void FormMatrize::exitMatrix() {
    // The window is only hidden, so it stays loaded with its matrices.
    hideDialogs();
    hide();
    closeFormulaCollection();
}

void FormMatrize::hideDialogs() {
    // Only dialogs still alive and open are finished.
    for (const QPointer<MatrixDialog>& d : std::as_const(dialogs_))
        if (d && d->openFlag()) d->finish();
}

MatrixDialog* FormMatrize::dialog(const QString& formName) const {
    // Finds a dialog by object name; the result is null when no live dialog has that name.
    for (const QPointer<MatrixDialog>& d : dialogs_)
        if (d && d->objectName() == formName) return d;
    return nullptr;
}

template <class D> D* FormMatrize::openDialog() {
    // One dialog per type: an existing one is shown again rather than made anew.
    for (const QPointer<MatrixDialog>& d : std::as_const(dialogs_))
        if (auto* found = qobject_cast<D*>(d.data())) {
            found->showCentred();
            return found;
        }
    auto* d = new D(this);
    // New dialogs are kept in dialogs_ so that hideDialogs and dialog can reach them.
    dialogs_ << d;
    d->showCentred();
    return d;
}

void FormMatrize::openDeterminant() {
    openDialog<FormDetermina>();
}

void FormMatrize::openSwap() {
    openDialog<FormDetSwap>();
}

void FormMatrize::openMultiplyLine() {
    openDialog<FormDetMul>();
}

void FormMatrize::openAddMultiple() {
    openDialog<FormDetMulFaktor>();
}

void FormMatrize::openScalar() {
    openDialog<FormDetSkalarProd>();
}

void FormMatrize::openLinearSystem() {
    // The edits of both A and b are committed, because the solution window reads both grids.
    txtEdit_->commit();
    txtNN_->commit();
    // showFor runs the calculation through activate.
    FormDetNxN::showFor(this);
}

} // namespace vuvovo
