/*
 * Builds the non-modal dialogs that the matrix window opens to work on its matrix A: determinant,
 * swapping two rows or columns, multiplying one line by a factor, adding a multiple of one line to
 * another, and scaling the whole matrix. Each one derives from MatrixDialog, which centres it over
 * the owner, keeps an open flag, reads factor boxes and builds the numbered pick boxes. The
 * transforming dialogs never touch the grid themselves: they hand the owner's changeA a lambda
 * that captures the line kind, indices and factor, and the owner either replaces A or reports the
 * overflow. Captions come only from applyTexts, which runs at construction and again on each
 * language change.
 */
#include "matrix/MatrixDialogs.h"

#include "core/CheckedMath.h"
#include "matrix/Determinant.h"
#include "matrix/FormMatrize.h"
#include "services/AppContext.h"
#include "services/MessageService.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vuvovo {

MatrixDialog::MatrixDialog(const QString& formName, FormMatrize* owner)
    : QDialog(owner), owner_(owner) {
    setObjectName(formName);
    // Non-modal, so A can still be edited in the matrix window between steps while a dialog stays
    // open.
    setModal(false);
    // CustomizeWindowHint with only these hints leaves just a title bar and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

void MatrixDialog::showCentred() {
    // The size is fixed first so that frameGeometry below already has its final size when it is
    // centred.
    adjustSize();
    QRect r = frameGeometry();
    r.moveCenter(owner_->frameGeometry().center());
    move(r.topLeft());
    openFlag_ = true;
    show();
    raise();
    activateWindow();
}

// Done and Cancel only hide the dialog, which does not pass through closeEvent, so the flag has to
// be cleared here as well; the widget and its picks survive for the next showCentred.
void MatrixDialog::finish() {
    openFlag_ = false;
    hide();
}

void MatrixDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) applyTexts();
}

void MatrixDialog::closeEvent(QCloseEvent* event) {
    // The title bar's close button takes this path instead, so the flag is cleared here too.
    openFlag_ = false;
    QDialog::closeEvent(event);
}

// Turns commas into points and writes the text back only when it changed, so "2,5" shows as "2.5"
// and gives 2.5. If readCell throws, factor keeps the caller's value, the owner shows "Overflow"
// with the error's number, and false tells the caller to stop before A is touched.
bool MatrixDialog::readFactor(QLineEdit* box, double& factor) {
    QString text = box->text();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text != box->text()) box->setText(text);
    try {
        factor = readCell(text.toStdString());
    } catch (const CalcError& e) {
        owner_->showRunTimeError(e.number(), QStringLiteral("Overflow"));
        return false;
    }
    return true;
}

QComboBox* MatrixDialog::numberBox(const QString& name) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    for (int k = 1; k <= kMatrixSize; ++k)
        box->addItem(QString::number(k));
    // With index -1 the placeholder text shows, and picked() reads this state as 0.
    box->setCurrentIndex(-1); // its text shows until a number is picked
    // Keeps the box about nine characters wide, enough for placeholders such as "Column 1".
    box->setMinimumContentsLength(9);
    return box;
}

// ---- determinant ----

FormDetermina::FormDetermina(FormMatrize* owner)
    : MatrixDialog(QStringLiteral("FormDetermina"), owner) {
    options_ = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    // Nine options for orders 2 to 10. Each button's id is its order, so size() can return
    // checkedId directly. Placing them at k % 3 and k / 3 fills columns of three: 2, 3, 4 in the
    // first, 5, 6, 7 in the second and 8, 9, 10 in the third.
    for (int k = 0; k <= 8; ++k) {
        const int n = k + 2;
        // The single digits are padded with spaces so their captions line up with "10 x 10".
        const QString caption =
            n < 10 ? QStringLiteral("  %1 x  %1").arg(n) : QStringLiteral("10 x 10");
        auto* option = new QRadioButton(caption, this);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(k));
        options_->addButton(option, n);
        grid->addWidget(option, k % 3, k / 3, Qt::AlignLeft);
    }
    // The exclusive group starts with order 2 checked, so size() always has a checked button to
    // report.
    options_->button(2)->setChecked(true);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    // Shows results only; copyToStack pushes whatever it holds.
    text1_->setReadOnly(true);
    text1_->setMinimumWidth(200);
    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    commandToStack_ = new QPushButton(this);
    commandToStack_->setObjectName(QStringLiteral("CommandToStack"));
    command2_ = new QPushButton(this);
    command2_->setObjectName(QStringLiteral("Command2"));
    // Enter triggers the calculation.
    command1_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command1_);
    buttons->addWidget(commandToStack_);
    buttons->addWidget(command2_);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(text1_);
    main->addLayout(buttons);
    // The dialog is fixed at its layout's size hint and cannot be resized.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(command1_, &QPushButton::clicked, this, &FormDetermina::Calculate);
    connect(commandToStack_, &QPushButton::clicked, this, &FormDetermina::copyToStack);
    connect(command2_, &QPushButton::clicked, this, &MatrixDialog::finish);
    applyTexts();
}

int FormDetermina::size() const {
    return options_->checkedId();
}

void FormDetermina::applyTexts() {
    setWindowTitle(tr("Determinant"));
    command1_->setText(tr("Calculate"));
    commandToStack_->setText(tr("Copy to Stack"));
    command2_->setText(tr("Done"));
}

void FormDetermina::Calculate() {
    // A's commas are turned into points first, so readMatrix gets point decimals.
    owner_->cleanUpA();
    text1_->clear(); // an error leaves no earlier value behind
    try {
        // The order comes from the checked option, and readMatrix parses the texts of the owner's
        // A.
        const double det = ModuleDetermi::Determinant(readMatrix(owner_->matrixA()), size());
        text1_->setText(QString::fromStdString(cellText(det)));
    } catch (const CalcError& e) {
        // The message text is the word Error followed by the error's number.
        showMessage(this, QStringLiteral("Error") + QString::number(e.number()),
                    QStringLiteral("AboutBox"), MessageIcon::Information);
    }
}

void FormDetermina::copyToStack() {
    // Nothing happens while the box is empty, which is the case before any calculation and after
    // an error, because Calculate clears the box first.
    if (!text1_->text().isEmpty()) AppContext::instance().calculator().PushText(text1_->text());
}

// ---- rows or columns ----

bool LineDialog::columns() const {
    // Id 1 is the column option. When the group does not exist yet, the answer is rows.
    return options_ && options_->checkedId() == 1;
}

QRadioButton* LineDialog::addModeButtons(QWidget* parent) {
    // The group's parent is always the dialog, while the buttons go to the given parent. Their
    // captions are set later, by applyTexts.
    options_ = new QButtonGroup(this);
    QRadioButton* first = nullptr;
    for (int k = 0; k < 2; ++k) {
        auto* option = new QRadioButton(parent);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(k));
        options_->addButton(option, k);
        if (!first) first = option;
    }
    // Rows are the default mode.
    first->setChecked(true);
    return first;
}

namespace {
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right edge.
    row->addStretch(1);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

QPushButton* button(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit* factorBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text1"));
    box->setMinimumWidth(120);
    return box;
}

// The number picked in a box (1..10), 0 for none.
int picked(const QComboBox* box) {
    // Index k holds the number k + 1, so index 4 gives 5 and the unset index -1 gives 0.
    return box->currentIndex() + 1;
}
} // namespace

// ---- swap ----

FormDetSwap::FormDetSwap(FormMatrize* owner) : LineDialog(QStringLiteral("FormDetSwap"), owner) {
    addModeButtons(this);
    combo1_ = numberBox(QStringLiteral("Combo1"));
    combo2_ = numberBox(QStringLiteral("Combo2"));
    commandTauschen_ = button(this, "CommandTauschen");
    commandAbbrechen_ = button(this, "CommandAbbrechen");
    auto* modes = new QHBoxLayout;
    modes->addWidget(options_->button(0));
    modes->addWidget(options_->button(1));
    modes->addStretch(1); // a click beside a short caption would miss the button
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(combo1_);
    boxes->addWidget(new QLabel(QStringLiteral("\u21C4"), this));
    boxes->addWidget(combo2_);
    auto* main = new QVBoxLayout(this);
    main->addLayout(modes);
    main->addLayout(boxes);
    main->addLayout(buttonRow({commandTauschen_, commandAbbrechen_}));
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Changing the mode clears both picks and switches the placeholders between row and column
    // wording.
    connect(options_, &QButtonGroup::idClicked, this, &FormDetSwap::modeChosen);
    // activated fires only when the user makes a choice, so the stored numbers change only on a
    // real pick and not when modeChosen resets the boxes.
    connect(combo1_, &QComboBox::activated, this, [this] { first_ = picked(combo1_); });
    connect(combo2_, &QComboBox::activated, this, [this] { second_ = picked(combo2_); });
    connect(commandTauschen_, &QPushButton::clicked, this, &FormDetSwap::swap);
    connect(commandAbbrechen_, &QPushButton::clicked, this, &MatrixDialog::finish);
    applyTexts();
}

void FormDetSwap::modeChosen() {
    // Resetting to -1 brings the placeholders back, and applyTexts then gives them the new mode's
    // wording.
    combo1_->setCurrentIndex(-1);
    combo2_->setCurrentIndex(-1);
    applyTexts();
}

void FormDetSwap::applyTexts() {
    setWindowTitle(tr("Swap row/column"));
    options_->button(0)->setText(tr("Row"));
    options_->button(1)->setText(tr("Column"));
    combo1_->setPlaceholderText(columns() ? tr("Column 1") : tr("Row 1"));
    combo2_->setPlaceholderText(columns() ? tr("Column 2") : tr("Row 2"));
    commandTauschen_->setText(tr("Swap"));
    commandAbbrechen_->setText(tr("Done"));
}

void FormDetSwap::swap() {
    // Nothing is done until both boxes have been picked.
    if (first_ == 0 || second_ == 0) return;
    const MatrixLine line = columns() ? MatrixLine::Column : MatrixLine::Row;
    // The lambda captures plain copies, so it does not read the dialog's fields while changeA runs
    // it.
    const int i = first_, j = second_;
    // The texts move as they stand: no clean-up.
    owner_->changeA([=](const MatrixTexts& a) { return swapLines(a, line, i, j); }, false);
}

// ---- multiply a line ----

FormDetMul::FormDetMul(FormMatrize* owner) : LineDialog(QStringLiteral("FormDetMul"), owner) {
    addModeButtons(this);
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    combo1_ = numberBox(QStringLiteral("Combo1"));
    text1_ = factorBox(this);
    commandDetMulOK_ = button(this, "CommandDetMulOK");
    command2_ = button(this, "Command2");
    auto* grid = new QGridLayout;
    grid->addWidget(options_->button(0), 0, 0, Qt::AlignLeft);
    grid->addWidget(options_->button(1), 1, 0, Qt::AlignLeft);
    grid->addWidget(label1_, 0, 1);
    grid->addWidget(combo1_, 1, 1);
    grid->addWidget(label2_, 0, 2);
    grid->addWidget(text1_, 1, 2);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttonRow({commandDetMulOK_, command2_}));
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(combo1_, &QComboBox::activated, this, [this] { line_ = picked(combo1_); });
    connect(commandDetMulOK_, &QPushButton::clicked, this, &FormDetMul::multiply);
    connect(command2_, &QPushButton::clicked, this, &MatrixDialog::finish);
    applyTexts();
}

void FormDetMul::applyTexts() {
    setWindowTitle(tr("Multiply R/C with factor"));
    options_->button(0)->setText(tr("Rows"));
    options_->button(1)->setText(tr("Colums"));
    label1_->setText(tr("R/C"));
    label2_->setText(tr("Factor"));
    combo1_->setPlaceholderText(tr("R/C"));
    commandDetMulOK_->setText(tr("Calculate"));
    command2_->setText(tr("Done"));
}

void FormDetMul::multiply() {
    // A line must be picked. A factor that cannot be read returns before A changes.
    if (line_ == 0) return;
    double factor = 0;
    if (!readFactor(text1_, factor)) return;
    const MatrixLine line = columns() ? MatrixLine::Column : MatrixLine::Row;
    const int k = line_;
    // changeA's default clean-up turns A's commas into points after the multiplication.
    owner_->changeA([=](const MatrixTexts& a) { return multiplyLine(a, line, k, factor); });
}

// ---- add a multiple ----

FormDetMulFaktor::FormDetMulFaktor(FormMatrize* owner)
    : LineDialog(QStringLiteral("FormDetMulFaktor"), owner) {
    addModeButtons(this);
    combo1_ = numberBox(QStringLiteral("Combo1"));
    combo2_ = numberBox(QStringLiteral("Combo2"));
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    text1_ = factorBox(this);
    commandBerechnen_ = button(this, "CommandBerechnen");
    commandAbbrechen_ = button(this, "CommandAbbrechen");
    auto* modes = new QHBoxLayout;
    modes->addWidget(options_->button(0));
    modes->addWidget(options_->button(1));
    modes->addStretch(1); // a click beside a short caption would miss the button
    auto* boxes = new QGridLayout;
    boxes->addWidget(combo1_, 0, 0);
    boxes->addWidget(label1_, 0, 1);
    boxes->addWidget(text1_, 0, 2);
    boxes->addWidget(new QLabel(QStringLiteral("\u2192"), this), 0, 3);
    boxes->addWidget(combo2_, 0, 4);
    auto* main = new QVBoxLayout(this);
    main->addLayout(modes);
    main->addLayout(boxes);
    main->addLayout(buttonRow({commandBerechnen_, commandAbbrechen_}));
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(options_, &QButtonGroup::idClicked, this, &FormDetMulFaktor::modeChosen);
    connect(combo1_, &QComboBox::activated, this, [this] { source_ = picked(combo1_); });
    connect(combo2_, &QComboBox::activated, this, [this] { target_ = picked(combo2_); });
    connect(commandBerechnen_, &QPushButton::clicked, this, &FormDetMulFaktor::Calculate);
    connect(commandAbbrechen_, &QPushButton::clicked, this, &MatrixDialog::finish);
    applyTexts();
}

void FormDetMulFaktor::modeChosen() {
    combo1_->setCurrentIndex(-1);
    combo2_->setCurrentIndex(-1);
    applyTexts();
}

void FormDetMulFaktor::applyTexts() {
    setWindowTitle(tr("add the multiple of a row/column to a r/c"));
    options_->button(0)->setText(tr("rows"));
    options_->button(1)->setText(tr("columns"));
    combo1_->setPlaceholderText(columns() ? tr("Column 1") : tr("Row 1"));
    combo2_->setPlaceholderText(columns() ? tr("Column 2") : tr("Row 2"));
    label1_->setText(tr("times"));
    commandBerechnen_->setText(tr("Calculate"));
    commandAbbrechen_->setText(tr("Done"));
}

void FormDetMulFaktor::Calculate() {
    // Both lines must be picked. For example, rows mode, source 1, factor 2 and target 3 pass
    // addMultipleOfLine(a, Row, 1, 3, 2.0).
    if (source_ == 0 || target_ == 0) return;
    double factor = 0;
    if (!readFactor(text1_, factor)) return;
    const MatrixLine line = columns() ? MatrixLine::Column : MatrixLine::Row;
    const int i = source_, j = target_;
    owner_->changeA([=](const MatrixTexts& a) { return addMultipleOfLine(a, line, i, j, factor); });
}

// ---- scalar ----

FormDetSkalarProd::FormDetSkalarProd(FormMatrize* owner)
    : MatrixDialog(QStringLiteral("FormDetSkalarProd"), owner) {
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    text1_ = factorBox(this);
    commandSkalarProd_ = button(this, "CommandSkalarProd");
    command2_ = button(this, "Command2");
    auto* row = new QHBoxLayout;
    row->addWidget(label1_);
    row->addWidget(text1_);
    auto* main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addLayout(buttonRow({commandSkalarProd_, command2_}));
    main->setSizeConstraint(QLayout::SetFixedSize);
    connect(commandSkalarProd_, &QPushButton::clicked, this, &FormDetSkalarProd::multiply);
    connect(command2_, &QPushButton::clicked, this, &MatrixDialog::finish);
    applyTexts();
}

void FormDetSkalarProd::applyTexts() {
    setWindowTitle(tr("Scalar-Product"));
    label1_->setText(tr("Scalar factor:"));
    commandSkalarProd_->setText(tr("OK"));
    command2_->setText(tr("Done"));
}

void FormDetSkalarProd::multiply() {
    // No line is needed; only the factor is read, and every cell of A goes through scaleMatrix.
    double factor = 0;
    if (!readFactor(text1_, factor)) return;
    owner_->changeA([=](const MatrixTexts& a) { return scaleMatrix(a, factor); });
}

} // namespace vuvovo
