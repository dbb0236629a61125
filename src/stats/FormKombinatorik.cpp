/*
 * Builds the combinatorics window on SolverWindow using combinatoricsDeclaration. One CombiState
 * is shared by the window, which writes it, and the declaration, which reads it when Calculate
 * runs. Two radio groups call chooseCase, which updates the state, the explanation, the formula
 * picture and the visible fields, then resets. A group-size grid appears only for permutation with
 * repetition. A CountBox sets its row count, and readGroups copies the cells into state_->groups
 * on an edit commit, a row change or a press of Calculate.
 */
#include "stats/FormKombinatorik.h"

#include "collection/CountBox.h"
#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "ui/GridCellEditor.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vuvovo {

namespace {

// Upper bound on the number of group rows.
constexpr int kMaxGroups = 200;

// Parses the requested row count. Unreadable text counts as the maximum, values are clamped to
// 1..200, and the rest is rounded: "0" gives 1, "500" gives 200, and "2.5" gives 2 under the
// default round-to-nearest-even mode.
int clampGroups(const QString& text) {
    double v = 0;
    try {
        v = readNumber(text.toStdString());
    } catch (const CalcError&) {
        v = kMaxGroups;
    }
    if (v > kMaxGroups) return kMaxGroups;
    if (v < 1) return 1;
    return static_cast<int>(std::nearbyint(v));
}

// The formula of each case, "A = " and a fraction of numerator over denominator (or a
// plain term), in the order permutation, combination, variation, each with repetition first.
struct Formula {
    // A null denominator marks a plain term drawn on one line without a bar.
    const char* numerator; // UTF-8
    const char* denominator;
};
// Indexed by caseIndex, so the order must stay the same as in explanation.
const Formula kFormulas[6] = {
    {"N!", "k\u2081! \u00b7 k\u2082! \u00b7 \u2026 \u00b7 k\u2099!"},
    {"N!", nullptr},
    {"(N + k \u2212 1)!", "(N \u2212 1)! \u00b7 k!"},
    {"N!", "k! \u00b7 (N \u2212 k)!"},
    {"N\u1d4f", nullptr},
    {"N!", "(N \u2212 k)!"},
};

// The formula drawn as a picture: the fraction with its bar, as it would be written.
QPixmap formulaPicture(const Formula& f, const QFont& base) {
    QFont font = base;
    // The formula is drawn at 1.6 times the window font size.
    font.setPointSizeF(base.pointSizeF() * 1.6);
    const QFontMetrics m(font);
    const QString lead = QStringLiteral("A = ");
    const QString top = QString::fromUtf8(f.numerator);
    const QString bottom = f.denominator ? QString::fromUtf8(f.denominator) : QString();
    // A quarter line height separates the lines from the bar and pads the width on both sides.
    const int gap = m.height() / 4;
    const int fracWidth = std::max(m.horizontalAdvance(top), m.horizontalAdvance(bottom));
    const int width = m.horizontalAdvance(lead) + fracWidth + 2 * gap;
    // A fraction needs two text lines plus two gaps; a plain term needs one line plus one gap.
    const int height = f.denominator ? 2 * m.height() + 2 * gap : m.height() + gap;
    // The pixmap is sized in device pixels and tagged with the ratio, so it shows at its logical
    // size without blur on high-density screens.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(QSize(width, height) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    p.setPen(Qt::black);
    const int x = m.horizontalAdvance(lead);
    if (!f.denominator) {
        p.drawText(0, m.ascent(), lead + top);
        return pixmap;
    }
    const int barY = m.height() + gap;
    // Shifts the "A = " baseline by half the ascent less half the descent, which centres the text
    // vertically on the bar.
    p.drawText(0, barY + m.ascent() / 2 - m.descent() / 2, lead);
    // Numerator and denominator are each centred over the bar, whose width is that of the wider of
    // the two.
    p.drawText(x + (fracWidth - m.horizontalAdvance(top)) / 2, m.ascent(), top);
    p.drawLine(x, barY, x + fracWidth, barY);
    p.drawText(x + (fracWidth - m.horizontalAdvance(bottom)) / 2, barY + gap + m.ascent(), bottom);
    return pixmap;
}

// Two slots per kind, with repetition first. For example, combination without repetition gives (2
// − 1)·2 + 1 = 3, which selects the Lotto text and kFormulas[3].
int caseIndex(CombiCase kind, bool withRepetition) {
    return (static_cast<int>(kind) - 1) * 2 + (withRepetition ? 0 : 1);
}

} // namespace

// The default branch serves index 5, variation without repetition.
QString FormKombinatorik::explanation(CombiCase kind, bool withRepetition) {
    switch (caseIndex(kind, withRepetition)) {
    case 0:
        return tr("Permutation with Repetition:\n"
                  "How many different words are possible using the letters of the word "
                  "'ANAGRAMM'?\n"
                  "Some of the letters in this word occur several times.");
    case 1:
        return tr("Permutation without Repetition:\n"
                  "8 runners on a 100-meter-competition pass the finsh line in a certain order. "
                  "On the display board the runners names are shown according to their ranking. "
                  "The actual ranking of the runners is equivalent a possible order.\n"
                  "How many different orders are possible?");
    case 2:
        return tr("Combination with Repetition:\n"
                  "3 packets of cigarettes from a cigarette automat.\n"
                  "You can choose 15 different cigarette kinds. It doesn't matter which sort. How "
                  "many different combination are possible with 3 cartons of cigarettes.\n"
                  "Important:\n"
                  "For each drawing all kinds are possible. The same kind can occure several "
                  "times (with repetition). The order in which the cartons are drawn is "
                  "irrelevant.");
    case 3:
        return tr("Combination without Repetition:\n"
                  "Drawing of Lotto numbers.\n"
                  "6 numbers out of 49 are drawn. How many possible combinations exist?\n"
                  "Important:\n"
                  "Only some of multible numbers are drawn. A drawn number occurs only once. The "
                  "order in which the numbers are drawn is irrelevant. ");
    case 4:
        return tr("Variation with Repetition:\n"
                  "Number Lock\n"
                  "A number loch with 5 differnt numbers. How many combinations are possible?\n"
                  "Important:\n"
                  "* On each dial the numbers 0 to 9 can be chosen (N=10). The number can occure "
                  "repetited (=with epetition)\n"
                  "* The order is crucial (01557 is different to 75510)");
    default:
        return tr("Variation without Repetition:\n"
                  "Gold, Silver, Bronze\n"
                  "8 runners are in the final of the Olympic Games. How many combinations are "
                  "possible, for the 8 runners to split up Gold, Silver und Bronze.\n"
                  "* Gold, Silver and Bronze can be assigned only once (= without repetition).\n"
                  "* The order is crucial. If the runners a, b, c who get the medals are known "
                  "there are serveral combinations possibe of - who got which metal (order "
                  "crucial).");
    }
}

// A window made this way owns a fresh state that no one else holds.
FormKombinatorik::FormKombinatorik(QWidget* parent)
    : FormKombinatorik(std::make_shared<CombiState>(), parent) {}

// The same state object goes to the declaration and into state_, so the values chooseCase and
// readGroups write are the ones the solver reads.
FormKombinatorik::FormKombinatorik(std::shared_ptr<CombiState> state, QWidget* parent)
    : SolverWindow(QStringLiteral("FormKombinatorik"), combinatoricsDeclaration(state), parent),
      state_(std::move(state)) {
    setMinimumSize(px(10000), px(10000));
    setTexts(tr("Kombinatorik"), QString());
    titleLabel()->setObjectName(QStringLiteral("Label1"));
    hintLabel()->hide();
    figureLabel()->setObjectName(QStringLiteral("PictureMain"));
    figureLabel()->setMinimumWidth(px(4000));

    auto* kindBox = named(new QGroupBox(this), QStringLiteral("FrameKombi"));
    auto* kindLayout = new QVBoxLayout(kindBox);
    const QString kindNames[3] = {tr("Permutation"), tr("Combination"), tr("Variation")};
    for (int i = 0; i < 3; ++i) {
        kinds_[i] = named(new QRadioButton(kindNames[i], kindBox),
                          QStringLiteral("OptionKombi(%1)").arg(i + 1));
        kindLayout->addWidget(kinds_[i], 0, Qt::AlignLeft);
    }
    auto* repBox = named(new QGroupBox(this), QStringLiteral("FrameWh"));
    auto* repLayout = new QVBoxLayout(repBox);
    const QString repNames[2] = {tr("With Repetition"), tr("Without Repetition")};
    for (int i = 0; i < 2; ++i) {
        repetition_[i] =
            named(new QRadioButton(repNames[i], repBox), QStringLiteral("OptionWh(%1)").arg(i + 1));
        repLayout->addWidget(repetition_[i], 0, Qt::AlignLeft);
    }
    kinds_[0]->setChecked(true);
    repetition_[0]->setChecked(true);
    auto* options = new QHBoxLayout;
    options->addWidget(kindBox);
    options->addWidget(repBox);
    options->addStretch(1);

    text1_ = named(new QPlainTextEdit(this), QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setMinimumHeight(px(1800));

    frame_ = named(new QGroupBox(tr("Quantity n"), this), QStringLiteral("frmPlotIntv"));
    // The CountBox uses clampGroups to turn its text into a row count, starting from "1"; its
    // applied signal carries that count.
    count_ = new CountBox(QStringLiteral("TextBoxAnzahl"), QStringLiteral("UpDown1"), clampGroups,
                          QStringLiteral("1"), frame_);
    groups_ = named(new QTableWidget(0, 1, this), QStringLiteral("Fg2"));
    groups_->setHorizontalHeaderLabels({QStringLiteral("k")});
    groups_->verticalHeader()->setFixedWidth(px(600));
    groups_->setColumnWidth(0, px(1200));
    groups_->setSelectionMode(QAbstractItemView::SingleSelection);
    groups_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + px(90));
    groups_->setFixedWidth(px(600 + 1200 + 360));
    groups_->setMinimumHeight(px(2000));
    editor_ = new GridCellEditor(groups_, QStringLiteral("txtEdit"));
    auto* frameLayout = new QVBoxLayout(frame_);
    frameLayout->addWidget(count_);
    frameLayout->addWidget(groups_);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(px(240));
    lower->addWidget(text1_, 1);
    lower->addWidget(frame_);
    extraLayout()->addLayout(options);
    extraLayout()->addLayout(lower);

    // A kind button keeps the current repetition choice, and a repetition button keeps the current
    // kind.
    for (int i = 0; i < 3; ++i)
        connect(kinds_[i], &QRadioButton::clicked, this,
                [this, i] { chooseCase(static_cast<CombiCase>(i + 1), state_->withRepetition); });
    for (int i = 0; i < 2; ++i)
        connect(repetition_[i], &QRadioButton::clicked, this,
                [this, i] { chooseCase(state_->kind, i == 0); });
    connect(count_, &CountBox::applied, this, &FormKombinatorik::setGroupRows);
    connect(editor_, &GridCellEditor::committed, this, &FormKombinatorik::readGroups);
    // The group sizes as they stand when Calculate is pressed.
    connect(calculateButton(), &QPushButton::pressed, this, &FormKombinatorik::readGroups);

    // One group row first, so state_->groups has an entry before chooseCase resets the fields.
    setGroupRows(1);
    chooseCase(CombiCase::Permutation, true);
}

// Permutations take only N, so field 2 and its symbol are hidden for them. The group frame shows
// only for permutation with repetition. Reset runs last, after the new case is in place.
void FormKombinatorik::chooseCase(CombiCase kind, bool withRepetition) {
    state_->kind = kind;
    state_->withRepetition = withRepetition;
    kinds_[static_cast<int>(kind) - 1]->setChecked(true);
    repetition_[withRepetition ? 0 : 1]->setChecked(true);
    text1_->setPlainText(explanation(kind, withRepetition));
    figureLabel()->setPixmap(formulaPicture(kFormulas[caseIndex(kind, withRepetition)], font()));
    const bool permutation = kind == CombiCase::Permutation;
    field(2)->setVisible(!permutation);
    symbolLabel(2)->setVisible(!permutation);
    frame_->setVisible(permutation && withRepetition);
    Reset();
}

// The editor is committed before the row count changes. Rows are named "1k", "2k", and so on.
// readGroups then rebuilds the state, so it holds exactly one entry per row.
void FormKombinatorik::setGroupRows(int rows) {
    editor_->commit();
    groups_->setRowCount(rows);
    QStringList names;
    for (int r = 1; r <= rows; ++r)
        names << QStringLiteral("%1k").arg(r);
    groups_->setVerticalHeaderLabels(names);
    readGroups();
}

// Rebuilds the list from scratch in row order. A row with no cell item is read as empty text.
void FormKombinatorik::readGroups() {
    state_->groups.clear();
    for (int r = 0; r < groups_->rowCount(); ++r) {
        const QTableWidgetItem* item = groups_->item(r, 0);
        double v = 0;
        try {
            v = readFieldText(item ? item->text().toStdString() : std::string());
        } catch (const CalcError&) {
            v = HUGE_VAL; // beyond the double range: the count fails as an input fault
        }
        state_->groups.push_back(v);
    }
}

} // namespace vuvovo
