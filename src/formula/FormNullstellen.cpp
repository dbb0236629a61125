/*
 * Builds and runs the polynomial zeros window. The count box decides how many coefficient rows the
 * grid has, and setRows resizes the grid to match. Calculate commits any open cell edit, reads one
 * cell text per row and hands them, with the user's decimal separator, to calculateZeros, which
 * parses the formulas and finds the zeros. The window only shows that text output or an error. The
 * ScriptEngine is owned by the window and reused for every run.
 */
#include "formula/FormNullstellen.h"

#include "collection/CountBox.h"
#include "collection/ToolKit.h"
#include "formula/FormulaWindowSupport.h"
#include "formula/Polynomials.h"
#include "formula/ScriptEngine.h"
#include "ui/GridCellEditor.h"
#include "ui/Twips.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vuvovo {

FormNullstellen::FormNullstellen(QWidget* parent)
    : ToolWindow(QStringLiteral("FormNullstellen"), parent),
      engine_(std::make_unique<ScriptEngine>()) {
    auto* label1 =
        titleLabel(this, tr("Calculate the zeros of a normal form polynomial (polynomial=0)"),
                   QStringLiteral("Label1"), 1.2);
    label1->setWordWrap(true);

    auto* picture = named(new QLabel(this), QStringLiteral("ImagePolynom"));
    picture->setTextFormat(Qt::RichText);
    picture->setText(QStringLiteral("<span style='font-size:large'>a<sub>0</sub> + a<sub>1</sub>x "
                                    "+ a<sub>2</sub>x<sup>2</sup> + "
                                    "a<sub>3</sub>x<sup>3</sup> + a<sub>4</sub>x<sup>4</sup> + ... "
                                    "a<sub>n</sub>x<sup>n</sup> = 0</span>"));

    auto* frame =
        named(new QGroupBox(tr("Number of coefficients"), this), QStringLiteral("frmPlotIntv"));
    // Typed text is clamped through clampCoefficientCount, and the box starts at "2"; its applied
    // signal, connected below, resizes the grid.
    count_ = new CountBox(
        QStringLiteral("TextBoxAnzahl"), QStringLiteral("UpDown1"),
        [](const QString& text) { return clampCoefficientCount(text.toStdString()); },
        QStringLiteral("2"), frame);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(count_);
    frameLayout->addStretch(1);

    auto* label2 = named(new QLabel(tr("Input:"), this), QStringLiteral("Label2"));
    fg2_ = named(new QTableWidget(0, 1, this), QStringLiteral("Fg2"));
    fg2_->setHorizontalHeaderLabels({tr("Coefficient")});
    fg2_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fg2_->horizontalHeader()->setStretchLastSection(true);
    fg2_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fg2_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fg2_->verticalHeader()->setMinimumWidth(px(700));
    fg2_->setSelectionMode(QAbstractItemView::SingleSelection);
    fg2_->setMinimumWidth(px(3600));
    // The cell editor sits on fg2_; it is committed before rows change and before cells are read,
    // so text still being typed is not lost.
    editor_ = new GridCellEditor(fg2_, QStringLiteral("txtEdit"));

    auto* calculate =
        named(new QPushButton(tr("Calculate"), this), QStringLiteral("CommandBerechnen"));
    auto* label3 = named(new QLabel(tr("Output:"), this), QStringLiteral("Label3"));
    textAusgabe_ = named(new QPlainTextEdit(this), QStringLiteral("TextAusgabe"));
    textAusgabe_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    textAusgabe_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textAusgabe_->setReadOnly(true);

    auto* input = new QVBoxLayout;
    input->setSpacing(px(90));
    input->addWidget(frame);
    input->addWidget(label2);
    input->addWidget(fg2_, 1);
    auto* outputBox = new QVBoxLayout;
    outputBox->setSpacing(px(90));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(calculate);
    buttonRow->addStretch(1);
    outputBox->addLayout(buttonRow);
    outputBox->addWidget(label3);
    outputBox->addWidget(textAusgabe_, 1);
    auto* body = new QHBoxLayout;
    body->setSpacing(px(360));
    body->addLayout(input, 2);
    body->addLayout(outputBox, 3);

    QVBoxLayout* main = standardLayout(this);
    main->addWidget(label1);
    main->addWidget(picture);
    main->addLayout(body, 1);

    // Connected before the applyCount call below, so the first apply already creates the grid rows
    // through setRows.
    connect(count_, &CountBox::applied, this, &FormNullstellen::setRows);
    connect(calculate, &QPushButton::clicked, this, &FormNullstellen::Calculate);

    // Builds the initial rows from the box's starting count: with "2", rows x^0 and x^1.
    applyCount();
}

FormNullstellen::~FormNullstellen() = default;

QLineEdit* FormNullstellen::countField() const {
    return count_->lineEdit();
}

int FormNullstellen::applyCount() {
    return count_->apply();
}

void FormNullstellen::setRows(int count) {
    // A count equal to the current row count leaves the grid and the open editor untouched.
    if (fg2_->rowCount() == count) return;
    // The open edit is written into its cell before rows are added or dropped.
    editor_->commit();
    const int before = fg2_->rowCount();
    fg2_->setRowCount(count);
    // Only the new rows get fresh items, so the coefficients already typed in the remaining rows
    // stay. Example: going from 2 to 4 rows creates items in rows 2 and 3 and relabels the rows
    // x^0 ... x^3.
    for (int r = before; r < count; ++r)
        fg2_->setItem(r, 0, new QTableWidgetItem);
    QStringList names;
    for (int r = 0; r < count; ++r)
        names << QStringLiteral("x^%1").arg(r);
    fg2_->setVerticalHeaderLabels(names);
}

void FormNullstellen::Calculate() {
    // A value still in the cell editor is what the user means to calculate with.
    editor_->commit();
    textAusgabe_->clear();
    // Re-applying the count field makes a typed but unapplied count take effect before the cells
    // are read. Example: the field says 5 and the grid has 3 rows; setRows(5) adds two empty rows,
    // and five cell texts are then read.
    const int count = applyCount();
    std::vector<std::string> cells;
    for (int r = 0; r < count; ++r)
        cells.push_back(cellText(fg2_->model(), r, 0).toStdString());
    const ZerosOutcome out =
        calculateZeros(*engine_, cells, messageBoxSink(this), userDecimalSeparator());
    switch (out.status) {
    case FormulaStatus::Ok:
        textAusgabe_->setPlainText(QString::fromStdString(out.output));
        break;
    case FormulaStatus::Invalid:
        showFormulaMessage(this, QStringLiteral("Invalid function"), QStringLiteral("Error"));
        break;
    // Nothing further is shown for unmatched brackets; the output stays cleared.
    case FormulaStatus::UnmatchedBrackets:
        break;
    }
}

} // namespace vuvovo
