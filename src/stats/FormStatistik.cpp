/*
 * Builds the statistics window and runs its work: a grid of x, y and frequency rows, a row-count
 * box, four regression models with their formula and its inverse, a solve box, a plot and a
 * results grid. Calculate reads every grid row, fits the chosen model with fitRegression, draws
 * the points as crosses and the fitted curve, and fills the results column; SolveFor works only
 * from the stored fit_ while needsCalc_ is false. Choosing a model, New, Open and a failed fit set
 * needsCalc_. A changed row count or a committed cell clears saved_, and New, Open and a
 * successful Save set it again. New and Open first pass through mayDropData, which may call Save.
 */
#include "stats/FormStatistik.h"

#include "collection/CountBox.h"
#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"
#include "ui/GridCellEditor.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace vuvovo {

namespace {

// The fewest rows the grid shows: clampRows, New and Open never go below it.
constexpr int kMinRows = 2;

// Row r of the results grid shows this label beside fit.values[r], so the order here must follow
// the order of Regression's values.
const char* const kResultLabels[Regression::kValues] = {
    "n",         "Sum of x",   "Sum of y",   "Sum of x^2", "Sum of y^2",
    "Sum of xy", "Sum of x/n", "Sum of y/n", "x o n",      "y o n",
    "x o n-1",   "y o n-1",    "a",          "b",          "r"};

// The model's formula and the one solved for x.
const char* const kModelText[4] = {"y = a + b * x", "y = a + b * Ln(x)", "y = a * Exp(b * x)",
                                   "y = a * x ^ b"};
// Both tables are indexed by the model number that chooseModel casts to RegressionModel, so their
// order must match the radio buttons and that enum.
const char* const kSolvedText[4] = {"x = (y - a) / b", "x = Exp((y - a) / b)", "x = Ln(y / a) / b",
                                    "x = (y / a) ^ (1 / b)"};

// Turns the count box text into a row count between kMinRows and kMaxDataRows. In the default
// rounding mode "3.6" gives 4 and "2.5" gives 2 (ties go to even), "1" gives kMinRows, and
// anything above the maximum gives the maximum.
int clampRows(const QString& text) {
    double v = 0;
    try {
        v = readNumber(text.toStdString());
    } catch (const CalcError&) {
        // Text that readNumber rejects counts as too large, so it ends up as the maximum and not
        // the minimum.
        v = kMaxDataRows;
    }
    if (v > kMaxDataRows) return kMaxDataRows;
    if (v < kMinRows) return kMinRows;
    return static_cast<int>(std::nearbyint(v));
}

// A cell that has no item, as setRowCount leaves the cells of new rows, reads as an empty string,
// never a null dereference.
QString dataText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// Builds the widgets, lays them out and connects them. It then gives the grid its first rows, and
// checking the first model fires toggled, which fills the formula labels through chooseModel(0).
FormStatistik::FormStatistik(QWidget* parent)
    : ToolWindow(QStringLiteral("FormStatistik"), parent) {
    setMinimumSize(px(10920), px(10590));

    auto* open = named(new QPushButton(tr("Open"), this), QStringLiteral("cmdOpen"));
    auto* save = named(new QPushButton(tr("Save"), this), QStringLiteral("cmdSave"));
    auto* fresh = named(new QPushButton(tr("New"), this), QStringLiteral("cmdNew"));

    auto* frame = named(new QGroupBox(tr("Data Sets"), this), QStringLiteral("frmPlotIntv"));
    // clampRows parses the box's text, so applied always delivers a count already in range; "2"
    // matches kMinRows.
    count_ = new CountBox(QStringLiteral("TextBoxAnzahl"), QStringLiteral("UpDown1"), clampRows,
                          QStringLiteral("2"), frame);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(count_);
    frameLayout->addStretch(1);

    // The grid starts with no rows; the setRows call at the end of the constructor gives it
    // kMinRows.
    data_ = named(new QTableWidget(0, 3, this), QStringLiteral("Fg2"));
    data_->setHorizontalHeaderLabels({tr("x data"), tr("y data"), tr("frequency")});
    data_->verticalHeader()->setFixedWidth(px(600));
    data_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    data_->setColumnWidth(0, px(1500));
    data_->setColumnWidth(1, px(1500));
    data_->setColumnWidth(2, px(1200));
    data_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both grids share this height, so the results grid's fixed height below fits exactly
    // Regression::kValues rows.
    const int rowHeight = fontMetrics().height() + px(90);
    data_->verticalHeader()->setDefaultSectionSize(rowHeight);
    // The minimum width is the row header plus the three column widths above, with 360 more for
    // the frame and scroll bar.
    data_->setMinimumWidth(px(600 + 1500 + 1500 + 1200 + 360));
    // readRows and setRows commit this editor first, so a value still being typed counts; its
    // committed signal marks the data unsaved.
    editor_ = new GridCellEditor(data_, QStringLiteral("txtEdit"));

    auto* calculate = named(new QPushButton(tr("Calculate"), this), QStringLiteral("cmdCalculate"));
    QFont bold = calculate->font();
    bold.setBold(true);
    calculate->setFont(bold);

    auto* modelFrame = named(new QGroupBox(tr("Regression"), this), QStringLiteral("Frame1"));
    auto* modelLayout = new QVBoxLayout(modelFrame);
    const QString modelNames[4] = {tr("Linear"), tr("Logarithmic"), tr("Exponential"), tr("Power")};
    for (int i = 0; i < 4; ++i) {
        models_[i] = named(new QRadioButton(modelNames[i], modelFrame),
                           QStringLiteral("optRegressionModel(%1)").arg(i));
        modelLayout->addWidget(models_[i], 0, Qt::AlignLeft);
        // toggled fires for the button that turns off as well as the one that turns on; acting
        // only on `on` runs chooseModel once per change.
        connect(models_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseModel(i);
        });
    }
    label6_ = named(new QLabel(this), QStringLiteral("Label6"));
    label5_ = named(new QLabel(this), QStringLiteral("Label5"));

    auto* solveFor =
        named(new QLabel(tr("Enter value here:"), this), QStringLiteral("lblSolveFor"));
    solveInput_ = named(new QLineEdit(this), QStringLiteral("txtSolve"));
    solveInput_->installEventFilter(this);
    auto* solveX = named(new QPushButton(tr("Solve for x"), this), QStringLiteral("cmdSolveForX"));
    auto* solveY = named(new QPushButton(tr("Solve for y"), this), QStringLiteral("cmdSolveForY"));
    solveOut_ = named(new QLabel(this), QStringLiteral("lblSolveOut"));
    solveOut_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Arguments go left, top, width, height, as in Calculate; a negative height puts the top above
    // the bottom, so this first scale runs x from 0 to 1 and y from 1 down to 0.
    plot_ = named(new DrawingArea(this), QStringLiteral("PictureBox"));
    plot_->setFixedSize(px(5000), px(5000));
    plot_->setCursor(Qt::CrossCursor);
    plot_->setCopyText(tr("Copy"));
    plot_->setScale(0, 1, 1, -1);
    coordinates_ = named(new QLabel(this), QStringLiteral("koordinaten"));

    results_ =
        named(new QTableWidget(Regression::kValues, 2, this), QStringLiteral("MSFlexGrid(1)"));
    results_->horizontalHeader()->hide();
    results_->verticalHeader()->hide();
    // The value column holds the widest general text whole; the labels stay on one line.
    results_->setWordWrap(false);
    results_->verticalHeader()->setDefaultSectionSize(rowHeight);
    // The label column fits its longest label, "Sum of x^2", plus padding, and is never narrower
    // than px(1020).
    results_->setColumnWidth(
        0, std::max(px(1020),
                    fontMetrics().horizontalAdvance(QStringLiteral("Sum of x^2")) + px(180)));
    // Word wrap is off and there is no horizontal scroll bar, so this column must fit the widest
    // text formatGeneral can produce.
    results_->setColumnWidth(
        1, std::max(px(1800), fontMetrics().horizontalAdvance(widestGeneralText()) + px(180)));
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Label cells are enabled but not selectable; only value cells can be selected.
    for (int r = 0; r < Regression::kValues; ++r) {
        auto* label = new QTableWidgetItem(QString::fromLatin1(kResultLabels[r]));
        label->setFlags(Qt::ItemIsEnabled);
        label->setBackground(palette().button());
        results_->setItem(r, 0, label);
        auto* value = new QTableWidgetItem;
        value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        results_->setItem(r, 1, value);
    }
    // The fixed size is exactly the two columns plus the frame, and with both scroll bars off
    // every result row shows without scrolling.
    results_->setFixedWidth(results_->columnWidth(0) + results_->columnWidth(1) +
                            2 * results_->frameWidth());
    results_->setFixedHeight(rowHeight * Regression::kValues + 2 * results_->frameWidth());
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Left: files, rows, the grid, the model and solving; right: plot and results.
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(open);
    fileRow->addWidget(save);
    fileRow->addWidget(fresh);
    fileRow->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addLayout(fileRow);
    left->addWidget(frame);
    left->addWidget(data_, 1);
    auto* calcRow = new QHBoxLayout;
    calcRow->addWidget(calculate);
    calcRow->addStretch(1);
    left->addLayout(calcRow);
    auto* modelRow = new QHBoxLayout;
    modelRow->addWidget(modelFrame);
    auto* formulas = new QVBoxLayout;
    formulas->addStretch(1);
    formulas->addWidget(label6_);
    formulas->addWidget(label5_);
    formulas->addStretch(1);
    modelRow->addLayout(formulas, 1);
    left->addLayout(modelRow);
    auto* solveRow = new QHBoxLayout;
    solveRow->addWidget(solveFor);
    solveRow->addWidget(solveInput_, 1);
    left->addLayout(solveRow);
    auto* solveButtons = new QHBoxLayout;
    solveButtons->addWidget(solveX);
    solveButtons->addWidget(solveY);
    solveButtons->addWidget(solveOut_, 1);
    left->addLayout(solveButtons);

    auto* right = new QVBoxLayout;
    right->addWidget(plot_);
    right->addWidget(coordinates_);
    right->addWidget(results_, 0, Qt::AlignLeft);
    right->addStretch(1);

    auto* body = new QHBoxLayout;
    body->setSpacing(px(240));
    body->addLayout(left, 1);
    body->addLayout(right);
    standardLayout(this)->addLayout(body, 1);

    // Only a real change of count marks the data unsaved; setRows keeps the cells of the rows that
    // remain.
    connect(count_, &CountBox::applied, this, [this](int rows) {
        if (rows != dataRows()) saved_ = false;
        setRows(rows);
    });
    connect(editor_, &GridCellEditor::committed, this, [this] { saved_ = false; });
    connect(calculate, &QPushButton::clicked, this, &FormStatistik::Calculate);
    connect(solveX, &QPushButton::clicked, this, [this] { SolveFor(true); });
    connect(solveY, &QPushButton::clicked, this, [this] { SolveFor(false); });
    connect(fresh, &QPushButton::clicked, this, &FormStatistik::New);
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    connect(open, &QPushButton::clicked, this, &FormStatistik::Open);
    // The plot reports the pointer in its user scale; both coordinates are shown with one decimal
    // in the user's separator.
    connect(plot_, &DrawingArea::mouseMovedTo, this, [this](double x, double y) {
        const char sep = userDecimalSeparator();
        coordinates_->setText(
            QStringLiteral("x = ") + QString::fromStdString(formatPicture(x, "####0.0", sep)) +
            QStringLiteral("   y = ") + QString::fromStdString(formatPicture(y, "####0.0", sep)));
    });

    setRows(kMinRows);
    // The button starts unchecked, so this check fires toggled and runs chooseModel(0).
    models_[0]->setChecked(true);
}

int FormStatistik::dataRows() const {
    return data_->rowCount();
}

// Commits any open cell edit first, so the value is neither lost nor left over a row that is
// removed. The vertical header numbers rows from 1: for 3 rows it reads "1", "2", "3".
void FormStatistik::setRows(int rows) {
    editor_->commit();
    data_->setRowCount(rows);
    QStringList numbers;
    for (int r = 1; r <= rows; ++r)
        numbers << QString::number(r);
    data_->setVerticalHeaderLabels(numbers);
}

// index must lie between 0 and 3, the size of every model table. Setting the button checked from
// here fires toggled and calls this again with the same index; that call finds the button already
// checked, so there is no loop.
void FormStatistik::chooseModel(int index) {
    model_ = static_cast<RegressionModel>(index);
    label6_->setText(QString::fromLatin1(kModelText[index]));
    label5_->setText(QString::fromLatin1(kSolvedText[index]));
    // A new model makes the stored fit useless for solving until Calculate runs again.
    needsCalc_ = true;
    if (!models_[index]->isChecked()) models_[index]->setChecked(true);
}

void FormStatistik::warn(const QString& text) {
    showMessage(this, text, QGuiApplication::applicationDisplayName(), MessageIcon::Warning);
}

// Stops at the first cell of any column, frequency included, that readDataCell gives no value for.
// It warns and returns false, possibly leaving earlier rows in `rows`.
bool FormStatistik::readRows(std::vector<DataRow>& rows) {
    editor_->commit();
    rows.clear();
    for (int r = 0; r < data_->rowCount(); ++r) {
        std::optional<double> v[3];
        for (int c = 0; c < 3; ++c) {
            v[c] = readDataCell(dataText(data_, r, c).toStdString());
            if (!v[c]) {
                warn(tr("Input Data incomplete"));
                return false;
            }
        }
        rows.push_back({*v[0], *v[1], *v[2]});
    }
    return true;
}

// Only the value column is emptied; the constructor created an item in every row, so item(r, 1) is
// never null.
void FormStatistik::clearResults() {
    for (int r = 0; r < Regression::kValues; ++r)
        results_->item(r, 1)->setText(QString());
}

// readRows warns on its own when it fails, so Calculate just returns. An empty vector comes only
// from a grid with no rows.
void FormStatistik::Calculate() {
    std::vector<DataRow> rows;
    if (!readRows(rows)) return;
    if (rows.empty()) {
        warn(tr("There's nothing to compute. Either enter data or load data from a CSV file."));
        return;
    }
    needsCalc_ = false;
    if (rows.size() == 1) {
        warn(tr("You must have more than one set of data. Calculculation cannot continue."));
        return;
    }
    RegressionFault fault = RegressionFault::None;
    // fitRegression reports a failure through `fault`; fit_ is replaced only after a fit without
    // one.
    const Regression fit = fitRegression(rows, model_, &fault);
    if (fault != RegressionFault::None) {
        // No fit to solve with: the coefficients of an earlier one would not belong to the rows.
        needsCalc_ = true;
        warn(tr("Input Data incomplete"));
        return;
    }
    fit_ = fit;

    // The scale is set before anything is drawn, so the points and the curve use the range of
    // these rows.
    const PlotRange range = plotRange(rows);
    plot_->setScale(range.left, range.top, range.right - range.left, range.bottom - range.top);
    plot_->clear();
    // Each arm of a point's cross is a fortieth of the span: x from 0 to 20 gives arms of 0.5, a
    // cross 1 unit wide.
    const double armX = (range.right - range.left) / 40;
    const double armY = (range.top - range.bottom) / 40;
    plot_->draw([&](QPainter& p) {
        for (const DataRow& d : rows) {
            p.drawLine(QPointF(d.x - armX, d.y), QPointF(d.x + armX, d.y));
            p.drawLine(QPointF(d.x, d.y - armY), QPointF(d.x, d.y + armY));
        }
    });

    const char sep = userDecimalSeparator();
    // A value the fit left without a number shows as an empty cell rather than a stale one.
    for (int r = 0; r < Regression::kValues; ++r) {
        const auto& v = fit.values[static_cast<size_t>(r)];
        results_->item(r, 1)->setText(v ? QString::fromStdString(formatGeneral(*v, sep))
                                        : QString());
    }

    // The statistics stay shown even when the curve cannot be drawn.
    if (fit.aError || fit.bError) return; // no curve without a and b
    // Consecutive curve points are joined by straight segments; with fewer than two points nothing
    // is drawn.
    const auto curve = fittedCurve(model_, fit.a, fit.b, range.left, range.right);
    plot_->draw([&](QPainter& p) {
        for (size_t i = 1; i < curve.size(); ++i)
            p.drawLine(QPointF(curve[i - 1][0], curve[i - 1][1]),
                       QPointF(curve[i][0], curve[i][1]));
    });
}

// Solves the stored fit for x or y at the entered value. solveText gives a value or an error code,
// and the error is shown as its translated description in angle brackets. The focus then returns
// to the input, whose filter selects all of its text.
void FormStatistik::SolveFor(bool forX) {
    if (needsCalc_) {
        warn(forX ? tr("Press \"Calculate\" first before solving for X.")
                  : tr("Press \"Calculate\" first before solving for Y."));
        return;
    }
    const auto v = readDataCell(solveInput_->text().toStdString());
    if (!v) {
        warn(tr("A value must be entered in the \"Enter value here:\" box."));
        return;
    }
    const SolveText s = solveText(model_, fit_, *v, forX);
    if (s.ok)
        solveOut_->setText((forX ? QStringLiteral("x = ") : QStringLiteral("y = ")) +
                           QString::fromStdString(formatSingle(s.value, userDecimalSeparator())));
    else
        solveOut_->setText(
            QLatin1Char('<') +
            QCoreApplication::translate("vuvovo::ErrorText", errorDescription(s.error)) +
            QLatin1Char('>'));
    solveInput_->setFocus();
}

// Deferred to the event loop so the selection happens after the edit has handled the focus change
// and any click that caused it. The event is always passed on to the base class.
bool FormStatistik::eventFilter(QObject* watched, QEvent* event) {
    // The input's whole text is selected when it takes the focus, so a new value replaces it.
    if (watched == solveInput_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, solveInput_, [edit = solveInput_] { edit->selectAll(); });
    return ToolWindow::eventFilter(watched, event);
}

// Yes proceeds only when Save actually wrote the file, so a cancelled save dialog keeps the rows.
// No proceeds without saving, and Cancel stops.
bool FormStatistik::mayDropData() {
    if (saved_) return true;
    switch (askQuestion(this, tr("The existing data has not been saved. Save Data first?"),
                        QGuiApplication::applicationDisplayName())) {
    case Answer::Yes:
        return Save();
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

// Cancelling drops any half-typed cell instead of committing it. Clearing to zero rows before
// setRows removes every old item, so the two rows that follow are empty.
void FormStatistik::New() {
    if (!mayDropData()) return;
    editor_->cancel();
    data_->setRowCount(0);
    count_->lineEdit()->setText(QStringLiteral("2"));
    setRows(kMinRows);
    needsCalc_ = true;
    data_->setToolTip(tr("Double-click the rows in this grid to modify data."));
    // An empty grid has nothing to lose, so it counts as saved.
    saved_ = true;
    solveInput_->clear();
    solveOut_->clear();
    clearResults();
}

// Every cell must read as a number before a file is chosen. A cancelled dialog or an empty path
// returns false without writing.
bool FormStatistik::Save() {
    if (data_->rowCount() == 0) {
        warn(tr("Nothing to save. Either enter data or load data from a CSV file."));
        return false;
    }
    std::vector<DataRow> rows;
    if (!readRows(rows)) return false;
    const auto path =
        chooseSaveFile(this, tr("Save"), dataFolder(), tr("Comma Delimited Text (*.csv *.txt)"));
    if (!path || path->isEmpty()) return false;
    QString reason;
    // Cleared so that only a value set during the write is reported, not one left from an earlier
    // call.
    errno = 0;
    if (!writeFileAtomically(*path, QByteArray::fromStdString(formatDataFile(rows)), &reason)) {
        // The system's number where it left one; else the number of a file access error.
        const int number = errno ? errno : 75;
        warn(runTimeErrorText(number, reason, tr("Run-time error '")));
        return false;
    }
    saved_ = true;
    return true;
}

// The file must be read whole (ok and not truncated) and accepted by parseDataFile; otherwise the
// grid is left as it was.
void FormStatistik::Open() {
    if (!mayDropData()) return;
    const auto path =
        chooseOpenFile(this, tr("Open"), dataFolder(), tr("Comma Delimited Text (*.txt *.csv)"));
    if (!path || path->isEmpty()) return;
    const FileRead file = readFile(*path);
    const auto rows = file.ok && !file.truncated ? parseDataFile(file.bytes) : std::nullopt;
    if (!rows) {
        warn(tr("It appears that the file selected is not a valid Comma Delimited Text file."));
        return;
    }
    editor_->cancel();
    // Clearing first drops every old item, so no old cell survives in a row the file does not
    // fill.
    data_->setRowCount(0);
    // A one-row file gives a grid of 2 rows whose second row is empty; a file of 7 rows gives 7.
    const int count = std::max(kMinRows, static_cast<int>(rows->size()));
    setRows(count);
    for (int r = 0; r < static_cast<int>(rows->size()); ++r)
        for (int c = 0; c < 3; ++c)
            data_->setItem(
                r, c, new QTableWidgetItem(QString::fromStdString((*rows)[size_t(r)][size_t(c)])));
    // The box text is set to match the grid without emitting applied, so saved_ stays as set here.
    count_->lineEdit()->setText(QString::number(count));
    saved_ = true;
    data_->setToolTip(tr("Double-click the rows in this grid to modify data."));
    // The old fit and results belonged to the previous rows, so both are discarded.
    needsCalc_ = true;
    solveInput_->clear();
    solveOut_->clear();
    clearResults();
}

} // namespace vuvovo
