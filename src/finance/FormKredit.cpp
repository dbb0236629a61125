/*
 * Builds the loan window and the helpers that fill its table schedule. FormKredit places six input
 * fields, a Calculate button and a framed grid at fixed twip coordinates. Calculate copies the
 * field texts into a LoanInput and lets planLoan turn them into a list of grid steps. It then
 * writes back the three fields planLoan may have filled and replays the steps through SetGridSize,
 * WriteGridCell and cellItem. The grid's first row and column act as fixed cells, coloured when
 * cellItem creates them. Key presses in the fields and the grid pass through eventFilter, which
 * limits what may be typed and edits cells from the keyboard while the grid's own editors are off.
 */
#include "finance/FormKredit.h"

#include "collection/ToolKit.h"
#include "core/ColourNumber.h"
#include "finance/Loan.h"
#include "services/MessageService.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace vuvovo {

namespace {

// Layout in twips: the inputs in rows beside their labels, the button, then the frame.
constexpr int kLabelLeft = 240, kLabelWidth = 5400;
constexpr int kFieldLeft = 5760, kFieldWidth = 2400, kRowTop = 840, kRowStep = 420;
// Works out to 840 + 7 · 420 + 120 = 3900 twips, below the button on row 6 (top 3360, height 375).
constexpr int kFrameTop = kRowTop + 7 * kRowStep + 120;
// The most characters the principal field accepts; see text3Changed.
constexpr int kText3Limit = 12;

QColor fixedColour(const QTableWidget* grid) {
    return grid->palette().color(QPalette::Mid);
}

// Items are created on demand, and only a new item gets the fixed colour, so a background set
// later by a Background step is kept.
QTableWidgetItem* cellItem(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        if (row == 0 || column == 0) item->setBackground(fixedColour(grid));
        grid->setItem(row, column, item);
    }
    return item;
}

QFont cellFont(const QTableWidgetItem* item, const QTableWidget* grid) {
    const QVariant f = item->data(Qt::FontRole);
    // The cell's own font if it has one, otherwise the grid's, so a size or style set earlier on
    // the cell carries over.
    return f.isValid() ? f.value<QFont>() : grid->font();
}

// Amounts stand right, words left, as a grid aligns them by itself.
void alignCell(QTableWidgetItem* item) {
    bool number = false;
    item->text().toDouble(&number);
    item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
}

} // namespace

// A count of 0 keeps the current one; SetGridSize(grid, 5, 0) changes only the columns.
void SetGridSize(QTableWidget* grid, int columns, int rows) {
    if (columns != 0) grid->setColumnCount(columns);
    if (rows != 0) grid->setRowCount(rows);
    // The first row and column are the grid's fixed cells.
    for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->rowCount() > 0) cellItem(grid, 0, c);
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->columnCount() > 0) cellItem(grid, r, 0);
}

void FitGridCell(QTableWidget* grid, int column, int row, const QString& fontName, int fontSize,
                 const QString& text, QWidget* window) {
    // Writing moves the grid's current cell to the written cell.
    grid->setCurrentCell(row, column);
    QTableWidgetItem* item = cellItem(grid, row, column);
    QFont font = cellFont(item, grid);
    // An empty family name keeps the cell's family, and a size of 1 keeps its size; WriteGridCell
    // relies on the latter.
    if (!fontName.isEmpty() && font.family() != fontName) font.setFamily(fontName);
    if (fontSize != 1 && font.pointSize() != fontSize) font.setPointSize(fontSize);
    item->setFont(font);
    item->setText(text);
    alignCell(item);
    // Empty text stops before measuring, so an empty cell never widens its column or row.
    if (text.isEmpty()) return;
    // The window's font at the cell's size, bold and italic as the cell is: measured plain, a
    // bold text would be cut off at the edge of its column.
    QFont measure = window->font();
    measure.setPointSize(font.pointSize());
    measure.setBold(font.bold());
    measure.setItalic(font.italic());
    const QFontMetrics fm(measure);
    // The width is in twips: the pixel advance converted, plus the font's weight value as a margin
    // that grows with boldness.
    const int width = fm.horizontalAdvance(text) * kTwipsPerPixel + measure.weight();
    const int height = fm.height() * kTwipsPerPixel + 50;
    // Columns and rows only grow. A column narrower than the text becomes text plus 50 twips, and
    // wider ones stay as they are.
    if (width >= grid->columnWidth(column) * kTwipsPerPixel)
        grid->setColumnWidth(column, px(width + 50));
    if (height >= grid->rowHeight(row) * kTwipsPerPixel) grid->setRowHeight(row, px(height));
}

void WriteGridCell(QTableWidget* grid, int column, int row, bool bold, bool italic, int fontSize,
                   bool fit, const QString& value, QWidget* window, const QColor& colour) {
    grid->setCurrentCell(row, column);
    QTableWidgetItem* item = cellItem(grid, row, column);
    QFont font = cellFont(item, grid);
    font.setBold(bold);
    font.setItalic(italic);
    item->setForeground(colour);
    // With fit, the bold and italic font is stored first, so FitGridCell's cellFont picks it up
    // and measures the styled text; the size then goes through FitGridCell.
    if (fit) {
        item->setFont(font);
        FitGridCell(grid, column, row, QString(), fontSize, value, window);
        return;
    }
    // Without fit, the size is set directly and no column or row is resized.
    font.setPointSize(fontSize);
    item->setFont(font);
    item->setText(value);
    alignCell(item);
}

FormKredit::FormKredit(QWidget* parent) : ToolWindow(QStringLiteral("FormKredit"), parent) {
    setMinimumSize(px(10000), px(10000));
    auto* title = titleLabel(this, QStringLiteral("Kredit"), QStringLiteral("LabelTitel"));
    title->setGeometry(twipsRect(kLabelLeft, 180, 6000, 500));

    const char* labels[] = {
        "Length of Loan ",        "Annual Interest Rate ",
        "Principal Loan Balance", "Annual Property Tax and Insurance Other Expanses",
        "Annual Insur:",          "Year To Start the payment"};
    for (int i = 0; i < 6; ++i) {
        const int top = kRowTop + i * kRowStep;
        auto* label = named(new QLabel(QString::fromLatin1(labels[i]), this),
                            QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(twipsRect(kLabelLeft, top, kLabelWidth, 315));
        auto* edit = named(new QLineEdit(this), QStringLiteral("Text%1").arg(i + 1));
        edit->setGeometry(twipsRect(kFieldLeft, top, kFieldWidth, 315));
        edit->installEventFilter(this);
        label->setBuddy(edit);
        // text_[0] to text_[5] are the fields Text1 to Text6, in the label order above;
        // eventFilter checks their keys.
        text_[static_cast<size_t>(i)] = edit;
    }
    // The start-year field defaults to the current year.
    text_[5]->setText(QString::number(QDate::currentDate().year()));
    connect(text_[2], &QLineEdit::textChanged, this, &FormKredit::text3Changed);

    command1_ =
        named(new QPushButton(QStringLiteral("Calculate"), this), QStringLiteral("Command1"));
    command1_->setGeometry(twipsRect(kFieldLeft, kRowTop + 6 * kRowStep, 1500, 375));
    connect(command1_, &QPushButton::clicked, this, &FormKredit::Calculate);

    // Kept from the designed window, hidden: the schedule is always produced, at size 10.
    check1_ = named(new QCheckBox(QStringLiteral("Show Me Summary For Each Month "), this),
                    QStringLiteral("Check1"));
    check1_->setChecked(true);
    check1_->hide();
    combo1_ = named(new QComboBox(this), QStringLiteral("Combo1"));
    for (int size = 6; size <= 25; ++size)
        combo1_->addItem(QString::number(size));
    // Index 4 is size 10, since the items start at 6; this matches the grid font set below, and
    // the combo's handler sets index + 6.
    combo1_->setCurrentIndex(4);
    combo1_->hide();

    frame_ =
        named(new QGroupBox(QStringLiteral("Morgage Calculator"), this), QStringLiteral("Frame1"));
    grid_ = named(new QTableWidget(frame_), QStringLiteral("MSHFlexGrid1"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // No cell editor opens; gridKey handles typing instead.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont gridFont = grid_->font();
    gridFont.setPointSize(10);
    grid_->setFont(gridFont);
    grid_->horizontalHeader()->setDefaultSectionSize(px(1200));
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(gridFont).height() + 4);
    // The grid starts as 2 × 2: one fixed row, one fixed column and one plain cell.
    SetGridSize(grid_, 2, 2);
    grid_->installEventFilter(this);
    // Hidden until the first Calculate.
    grid_->hide();
    connect(combo1_, &QComboBox::activated, this, [this](int index) {
        QFont f = grid_->font();
        f.setPointSize(index + 6);
        grid_->setFont(f);
    });
    // Places the frame and grid for the window's size at construction.
    applyResizeRule();
}

// Passed to planLoan, and used for any Cell step that carries no size of its own.
int FormKredit::gridFontSize() const {
    return grid_->font().pointSize();
}

void FormKredit::Calculate() {
    grid_->show();
    LoanInput in;
    // The pointer order maps text_[i] onto the inputs: years, rate, principal, tax, insurance,
    // start year.
    std::string* texts[] = {&in.years, &in.rate,      &in.principal,
                            &in.tax,   &in.insurance, &in.startYear};
    for (size_t i = 0; i < 6; ++i)
        *texts[i] = text_[i]->text().toStdString();
    const LoanPlan plan = planLoan(in, gridFontSize());
    if (!plan.ok) {
        // No schedule of earlier inputs may stand beside the message.
        grid_->clearContents();
        SetGridSize(grid_, 2, 2);
        showMessage(this, QString::fromLatin1(kLoanMissingText),
                    QString::fromLatin1(kLoanMissingTitle), MessageIcon::None);
        return;
    }
    // Tax, insurance and start year (text_[3] to text_[5]) may be filled in by planLoan. Only
    // fields whose text differs are rewritten, so the others keep their cursor and undo history.
    const std::string* written[] = {&plan.fields.tax, &plan.fields.insurance,
                                    &plan.fields.startYear};
    for (size_t i = 0; i < 3; ++i)
        if (text_[i + 3]->text().toStdString() != *written[i])
            text_[i + 3]->setText(QString::fromStdString(*written[i]));

    // With updates off, the many cell writes cause a single repaint.
    grid_->setUpdatesEnabled(false);
    for (const LoanGridStep& s : plan.steps) {
        switch (s.kind) {
        case LoanGridStep::Kind::Size:
            SetGridSize(grid_, s.columns, s.rows);
            break;
        case LoanGridStep::Kind::Cell:
            WriteGridCell(grid_, s.column, s.row, s.bold, s.italic,
                          s.fontSize ? s.fontSize : gridFontSize(), s.fit,
                          QString::fromStdString(s.text), this, colourFromNumber(s.colour));
            break;
        case LoanGridStep::Kind::Background:
            cellItem(grid_, s.row, s.column)->setBackground(colourFromNumber(s.colour));
            break;
        }
    }
    grid_->setUpdatesEnabled(true);
    // Writing moves the current cell, not the view: the schedule is seen from its top.
    grid_->scrollToTop();
    grid_->horizontalScrollBar()->setValue(0);
    int width = 0;
    // Columns 0 to 4 plus 30% of column 4 as margin; five 80-pixel columns give 400 + 24 = 424
    // pixels.
    for (int c = 0; c < 5; ++c)
        width += grid_->columnWidth(c);
    width += grid_->columnWidth(4) * 3 / 10;
    // Never wider than the frame leaves room for: wide amounts scroll inside the grid
    // instead of being cut off at the window's edge.
    if (frame_->width() > 0) width = std::min(width, std::max(0, frame_->width() - px(200)));
    grid_->resize(width, grid_->height());
}

void FormKredit::applyResizeRule() {
    // A width or height of 0 keeps that dimension of the frame and the grid as it is.
    const int w = width(), h = height();
    const int top = px(kFrameTop);
    if (w != 0) frame_->setGeometry(0, top, w, frame_->height());
    if (h != 0) frame_->resize(frame_->width(), std::max(0, h - top));
    const int gridWidth = w != 0 ? std::max(0, w - px(200)) : grid_->width();
    const int gridHeight = h != 0 ? std::max(0, h - top - px(400)) : grid_->height();
    // The grid is inset 100 twips from the frame's left, 300 from its top, and 200 narrower and
    // 400 lower than the space it is given, clamped at 0.
    grid_->setGeometry(px(100), px(300), gridWidth, gridHeight);
}

void FormKredit::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    applyResizeRule();
}

void FormKredit::text3Changed(const QString& text) {
    // Example: a 13th character beeps and the field keeps its previous 12. setText re-emits
    // textChanged with the restored text, which passes the check and is stored again.
    if (text.size() > kText3Limit) {
        QApplication::beep();
        text_[2]->setText(lastText3_);
        text_[2]->setCursorPosition(static_cast<int>(lastText3_.size()));
        return;
    }
    lastText3_ = text;
}

bool FormKredit::gridKey(const QKeyEvent* event) {
    const int row = grid_->currentRow(), column = grid_->currentColumn();
    // Both are -1 when there is no current cell; the key is then left to the base filter.
    if (row < 0 || column < 0) return false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter moves right. Past the last column it wraps to column 0 of the next row, and past
        // the last row it goes back to row 1, skipping the fixed row.
        int r = row, c = column + 1;
        if (c >= grid_->columnCount()) {
            c = 0;
            ++r;
        }
        if (r >= grid_->rowCount()) r = 1;
        grid_->setCurrentCell(r, c);
        return true;
    }
    if (event->key() == Qt::Key_Backspace) {
        // Backspace drops the last character of the current cell, fixed cells included.
        QTableWidgetItem* item = cellItem(grid_, row, column);
        QString t = item->text();
        t.chop(1);
        item->setText(t);
        return true;
    }
    const QString typed = event->text();
    // A printable character is appended only to plain cells, but it is consumed either way, so
    // fixed cells never receive typing.
    if (typed.size() == 1 && typed.at(0).isPrint()) {
        if (row != 0 && column != 0) {
            QTableWidgetItem* item = cellItem(grid_, row, column);
            item->setText(item->text() + typed);
        }
        return true;
    }
    return false;
}

bool FormKredit::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are filtered; every other event goes to the base class.
    if (event->type() != QEvent::KeyPress) return ToolWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == grid_) return gridKey(key) || ToolWindow::eventFilter(watched, event);
    for (size_t i = 0; i < text_.size(); ++i) {
        if (watched != text_[i]) continue;
        const QString typed = key->text();
        // Tab moves on to the next field before any filter sees it.
        if (typed.isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab ||
            key->key() == Qt::Key_Backtab)
            break;
        // Digits and ":" everywhere, "." and "/" too where a fraction may stand; Backspace.
        const char16_t c = typed.at(0).unicode();
        // Fields 1 and 6 (years, start year) take the range from '0' to ':'. The other fields
        // start at '.', which adds '.' and '/'. Backspace always passes; any other character,
        // Return's carriage return included, is swallowed by returning true.
        const char16_t lowest = (i == 0 || i == 5) ? 48 : 46;
        if (c != 8 && (c < lowest || c > 58)) return true;
        break;
    }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace vuvovo
