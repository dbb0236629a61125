/*
 * Shows the solution of A · x = b in the formula collection's frame: ten rows of Di over D, equals
 * xi, each with a button. showFor creates or finds the window and records the matrix window.
 * activate reads A and b from that window, derives n, computes D, writes the cleaned texts back
 * and fills the rows from solveCramer. n_ and d_ keep the last result, and clearRows and
 * copyToStack use n_ to tell which rows are in use.
 */
#include "matrix/FormDetNxN.h"

#include "collection/MDIFormMain.h"
#include "core/CheckedMath.h"
#include "matrix/Determinant.h"
#include "matrix/FormMatrize.h"
#include "services/AppContext.h"
#include "services/MessageService.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vuvovo {

namespace {
// Window size and the frame's extra width, in twips; activate sizes the frame around the placed
// window with the extra width.
constexpr int kHeightTwips = 11520;
constexpr int kWidthTwips = 7200;
constexpr int kFrameExtraTwips = 510;

// Every value field is read-only, because the window only shows results.
QLineEdit* field(QWidget* parent, const QString& name) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(name);
    f->setReadOnly(true);
    f->setAlignment(Qt::AlignCenter);
    return f;
}
} // namespace

FormDetNxN::FormDetNxN(QWidget* parent) : ToolWindow(QStringLiteral("FormDetNxN"), parent) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(px(120));
    grid->setVerticalSpacing(px(60));
    for (int i = 1; i <= kMatrixSize; ++i) {
        auto* name = new QLabel(QStringLiteral("x%1  =").arg(i), this);
        name->setObjectName(QStringLiteral("LabelX(%1)").arg(i));
        auto* di = field(this, QStringLiteral("TextD(%1)").arg(i));
        auto* d = field(this, QStringLiteral("TextDA(%1)").arg(i));
        auto* bar = new QFrame(this);
        bar->setFrameShape(QFrame::HLine);
        auto* fraction = new QVBoxLayout;
        fraction->setSpacing(0);
        fraction->addWidget(di);
        fraction->addWidget(bar);
        fraction->addWidget(d);
        auto* equals = new QLabel(QStringLiteral("="), this);
        auto* x = field(this, QStringLiteral("Textx(%1)").arg(i));
        auto* push = new QPushButton(this);
        push->setObjectName(QStringLiteral("CommandToStack(%1)").arg(i));
        const int row = i - 1;
        grid->addWidget(name, row, 0);
        grid->addLayout(fraction, row, 1);
        grid->addWidget(equals, row, 2);
        grid->addWidget(x, row, 3);
        grid->addWidget(push, row, 4);
        textD_ << di;
        textDA_ << d;
        textx_ << x;
        toStack_ << push;
        // i is captured counting from 1, matching the accessors textD(i) and toStack(i).
        connect(push, &QPushButton::clicked, this, [this, i] { copyToStack(i); });
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    commandExit_ = new QToolButton(this);
    commandExit_->setObjectName(QStringLiteral("CommandExit"));
    commandExit_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    commandExit_->setToolTip(QStringLiteral("Exit"));
    connect(commandExit_, &QToolButton::clicked, this, [] { closeFormulaCollection(); });

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(px(240), px(120), px(240), px(120));
    main->addWidget(commandExit_, 0, Qt::AlignRight);
    main->addLayout(grid);
    main->addStretch(1);
    resize(px(kWidthTwips), px(kHeightTwips));
    // With n_ still 0, every row starts with its placeholders D1, D and x1 and a disabled button.
    clearRows();
    applyTexts();
}

FormDetNxN* FormDetNxN::current() {
    MDIFormMain* frame = MDIFormMain::current();
    // Null when there is no frame or the frame holds no such window.
    return frame ? frame->findChild<FormDetNxN*>() : nullptr;
}

FormDetNxN* FormDetNxN::showFor(FormMatrize* matrix) {
    MDIFormMain* frame = MDIFormMain::current();
    FormDetNxN* w = current();
    if (!w) {
        // The result has a frame of its own: the navigator's frame would hide it.
        if (frame && frame->navigator()) {
            closeFormulaCollection();
            frame = nullptr;
        }
        // The navigator's frame was closed above, so a new frame is made whenever none is left.
        if (!frame) frame = new MDIFormMain;
        w = new FormDetNxN;
        QMdiSubWindow* sub = frame->addToolWindow(w);
        sub->setGeometry(0, 0, w->width(), w->height());
        sub->show();
        // Becoming the active window of the frame again is an activation; the frame's own
        // activation (after a message box, say) is not, or an error box would come back.
        connect(frame->mdiArea(), &QMdiArea::subWindowActivated, w, [w](QMdiSubWindow* s) {
            if (!s) return;
            // Only a return counts: the first activation merely records the sub-window, and
            // activating the same one again does nothing. Example: this window, then another, then
            // this one again runs activate on the third.
            const bool again = s == w->placedWidget() && w->lastActive_ && w->lastActive_ != s;
            w->lastActive_ = s;
            if (again) w->activate();
        });
    }
    // Each call points the window at the given matrix window; being a QPointer, it becomes null if
    // that window is destroyed.
    w->matrix_ = matrix;
    frame->show();
    frame->raise();
    frame->activateWindow();
    w->activate();
    return w;
}

void FormDetNxN::applyTexts() {
    for (QPushButton* b : std::as_const(toStack_))
        b->setText(tr("Copy to Stack"));
}

void FormDetNxN::clearRows() {
    for (int i = 1; i <= kMatrixSize; ++i) {
        const bool used = i <= n_;
        textD(i)->setText(used ? QString() : QStringLiteral("D%1").arg(i));
        textDA(i)->setText(used ? QString() : QStringLiteral("D"));
        textX(i)->setText(used ? QString() : QStringLiteral("x%1").arg(i));
        toStack(i)->setEnabled(used);
    }
}

void FormDetNxN::activate() {
    applyTexts();
    // The frame is resized only when it holds this window. The new width is the placed window's
    // width plus kFrameExtraTwips, and the new height is the placed height plus what the frame
    // uses outside its MDI area.
    if (MDIFormMain* frame = MDIFormMain::current(); frame && frame->isAncestorOf(this)) {
        frame->setWindowTitle(tr("Result"));
        const QWidget* placed = placedWidget();
        frame->resize(placed->width() + px(kFrameExtraTwips),
                      placed->height() + (frame->height() - frame->mdiArea()->height()));
    }
    // Without a recorded matrix window the loaded one is used; with neither, nothing changes.
    FormMatrize* matrix = matrix_ ? matrix_.data() : FormMatrize::loaded();
    if (!matrix) return;

    auto overflow = [this](const CalcError& e) {
        showMessage(this, QStringLiteral("Error") + QString::number(e.number()),
                    QStringLiteral("AboutBox"), MessageIcon::Information);
    };
    // A's texts are rewritten with commas replaced before they are read as numbers.
    matrix->cleanUpA();
    MatrixValues a{};
    try {
        a = readMatrix(matrix->matrixA());
    } catch (const CalcError& e) {
        // A failed read leaves no unknowns, so every row shows its placeholders again.
        n_ = 0;
        d_ = 0;
        clearRows();
        overflow(e);
        return;
    }
    // The number of unknowns comes from lastNonZeroColumn of A.
    n_ = lastNonZeroColumn(a);
    d_ = 0;
    // Rows 1 to n are blanked and enabled before anything is computed, so an error below leaves
    // them empty rather than showing an older result.
    clearRows();

    VectorTexts bTexts = matrix->vectorB();
    replaceCommas(bTexts);
    CramerSolution s;
    try {
        s.n = n_;
        // n = 0 skips the determinant, which leaves D = 0 and ends in the message below.
        if (n_ > 0) s.d = ModuleDetermi::Determinant(a, n_);
    } catch (const CalcError& e) {
        overflow(e);
        return;
    }
    d_ = s.d;
    const QString dText = QString::fromStdString(cellText(d_));
    for (int i = 1; i <= n_; ++i)
        textDA(i)->setText(dText);
    // D = 0 means there is no single solution: the message shows, then closeFormulaCollection
    // runs, and the used rows hold D only.
    if (d_ == 0.0) {
        showMessage(this, tr("No exact result because of D = 0"),
                    QStringLiteral("Orvel-Calculator"), MessageIcon::Information);
        closeFormulaCollection();
        return;
    }
    // The cleaned A and b go back to the matrix window before solving, so it shows what was
    // calculated.
    matrix->setMatrixA(matrixTexts(a));
    matrix->setVectorB(bTexts);
    try {
        // solveCramer computes D again, along with each Di and xi.
        s = solveCramer(a, readVector(bTexts), n_);
    } catch (const CalcError& e) {
        overflow(e);
        return;
    }
    for (int i = 1; i <= n_; ++i) {
        textD(i)->setText(QString::fromStdString(cellText(s.di[i - 1])));
        textX(i)->setText(QString::fromStdString(cellText(s.x[i - 1])));
    }
}

void FormDetNxN::copyToStack(int i) {
    // textX is null for i outside 1 to 10.
    const QString text = textX(i) ? textX(i)->text() : QString();
    // Only a row in use that holds a value pushes anything.
    if (!text.isEmpty() && toStack(i)->isEnabled())
        AppContext::instance().calculator().PushText(text);
}

} // namespace vuvovo
