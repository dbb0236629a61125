/*
 * Builds the finance solver windows on top of SolverWindow. Each constructor hands its declaration
 * from FinanceFormulas to the base, then sets the title, rearranges the field grid and draws its
 * formula pictures. FinanceSolverWindow adds the shared layout of caption, symbol and field. It
 * also adds a picture panel, created on first use, that takes the figure label's place in the
 * window layout so more pictures can be stacked under it. The interest and annuity windows give
 * their declarations lambdas that read the combo box or radio buttons when Calculate runs, not
 * when the window is built. The rule-of-three window derives from SolverWindow directly and keeps
 * its worked result hidden until a solve succeeds.
 */
#include "finance/FinanceWindows.h"

#include "collection/ToolKit.h"
#include "finance/FormKredit.h"
#include "finance/FormulaPicture.h"
#include "ui/Twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vuvovo {

namespace {
// Typographic multiplication dot and minus sign for the formula pictures, used in place of ASCII
// '*' and '-'.
const QString kTimes = QStringLiteral("\u00B7");
const QString kMinus = QStringLiteral("\u2212");
// "corresponds to": an equals sign with a hat.
const QString kCorresponds = QStringLiteral("\u2259");
} // namespace

// ---- the family's frame ----

FinanceSolverWindow::FinanceSolverWindow(const QString& formName, SolverDeclaration declaration,
                                         QWidget* parent)
    : SolverWindow(formName, std::move(declaration), parent) {
    // The minimum size is given in twips and converted to pixels by px.
    setMinimumSize(px(10000), px(10000));
    // No finance window uses the base window's hint line; the captions added by setCaptions
    // describe the fields instead.
    hintLabel()->hide();
}

// Looks the caption up by object name, so it only finds one after setCaptions has created it;
// before that, or for an index without a caption, the result is null.
QLabel* FinanceSolverWindow::captionLabel(int index) const {
    return findChild<QLabel*>(QStringLiteral("LabelBezeichnung(%1)").arg(index));
}

// Field i is laid out again on grid row i - 1, with the caption in column 0, the right-aligned
// symbol in column 1 and the field in column 2. A list with fewer captions than fields gives empty
// caption texts through QStringList::value.
void FinanceSolverWindow::setCaptions(const QStringList& captions) {
    QGridLayout* grid = fieldGrid();
    // Column 1 is sized by its symbols alone, while column 2 keeps at least 2400 twips so the
    // fields stay usable next to long captions.
    grid->setColumnMinimumWidth(1, 0);
    grid->setColumnMinimumWidth(2, px(2400));
    for (int i = 1; i <= fieldCount(); ++i) {
        grid->removeWidget(symbolLabel(i));
        grid->removeWidget(field(i));
        auto* caption = named(new QLabel(captions.value(i - 1), this),
                              QStringLiteral("LabelBezeichnung(%1)").arg(i));
        // The buddy makes the caption's mnemonic move focus to its field.
        caption->setBuddy(field(i));
        grid->addWidget(caption, i - 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(symbolLabel(i), i - 1, 1, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(field(i), i - 1, 2);
    }
}

QGridLayout* FinanceSolverWindow::picturePanel() {
    // Built on the first call only; later calls return the same grid, so several pictures can be
    // added to it.
    if (panel_) return panel_;
    auto* panel = new QWidget(this);
    panel_ = new QGridLayout(panel);
    panel_->setContentsMargins(0, 0, 0, 0);
    panel_->setHorizontalSpacing(px(240));
    panel_->setVerticalSpacing(px(120));
    // replaceWidget hands back the layout item that held the figure label, which the caller owns,
    // so it is deleted here. The label itself is then re-added inside the panel at row 0, column
    // 0.
    delete layout()->replaceWidget(figureLabel(), panel);
    panel_->addWidget(figureLabel(), 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // A stretch on row 10, below every row the windows use, keeps the pictures packed at the top
    // of the panel.
    panel_->setRowStretch(10, 1);
    return panel_;
}

QLabel* FinanceSolverWindow::pictureLabel(QWidget* parent, const QString& name,
                                          const QPixmap& picture) {
    auto* label = named(new QLabel(parent), name);
    label->setPixmap(picture);
    return label;
}

QFont FinanceSolverWindow::formulaFont() const {
    QFont f = font();
    // Formulas are drawn at 1.4 times the window's point size.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    return f;
}

// ---- percentage and per mill ----

FormProzentRechnung::FormProzentRechnung(QWidget* parent)
    : FinanceSolverWindow(QStringLiteral("FormProzentRechnung"), percentDeclaration(), parent) {
    setTexts(tr("Percentage"), QString());
    // The caption order follows the declaration's fields: Text(1) W, Text(2) G, Text(3) p.
    setCaptions({tr("Percent-Value"), tr("Base"), tr("% Percentage")});
    setFigure(formulaPicture(
        {{QStringLiteral("P =")}, {QStringLiteral("G ") + kTimes + " p", "100"}}, formulaFont()));
}

// Same layout as the percentage window; only the declaration, the captions and the base 1000 in
// the picture differ.
FormPromilleRechnung::FormPromilleRechnung(QWidget* parent)
    : FinanceSolverWindow(QStringLiteral("FormPromilleRechnung"), perMillDeclaration(), parent) {
    setTexts(tr("Per Mill"), QString());
    setCaptions({tr("Per Mill-Value"), tr("Base"), tr("°/oo Per Mill")});
    setFigure(formulaPicture(
        {{QStringLiteral("P =")}, {QStringLiteral("G ") + kTimes + " p", "1000"}}, formulaFont()));
}

// ---- simple interest ----

FormZinsRechnung::FormZinsRechnung(QWidget* parent)
    : FinanceSolverWindow(QStringLiteral("FormZinsRechnung"),
                          interestDeclaration([this] { return referencePeriod(); }), parent) {
    // The lambda passed to interestDeclaration calls referencePeriod only when Calculate runs. By
    // then eingabe_, created below, exists; called during base construction, it would read an
    // unset pointer.
    setTexts(tr("Interest"), QString());
    setCaptions({tr("Interest Value"), tr("Capital"), tr("Interest Rate"), tr("Duration")});

    // The reference period is no field: it is neither counted nor written back.
    eingabe_ = named(new QComboBox(this), QStringLiteral("Eingabe"));
    // The item order must match the periods table in referencePeriod: index 0 gives 1, index 1
    // gives 12, index 2 gives 360.
    eingabe_->addItems({tr("1 Year"), tr("12 Month"), tr("360 Days")});
    eingabe_->setPlaceholderText(tr("Please select"));
    // With no entry selected the placeholder shows, and referencePeriod falls back to 1.
    eingabe_->setCurrentIndex(-1);
    QGridLayout* grid = fieldGrid();
    // The row after the last field row, since setCaptions puts the fields on rows 0 to
    // fieldCount() - 1.
    const int row = fieldCount();
    grid->addWidget(
        named(new QLabel(tr("Refered Duration Basis"), this), QStringLiteral("LabelBezugszeit")),
        row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(named(new QLabel(QStringLiteral("tb"), this), QStringLiteral("LabelTb")), row,
                    1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(eingabe_, row, 2);

    const QFont f = formulaFont();
    // The picture reads Z = K · p / 100 · ta / tb.
    setFigure(formulaPicture({{QStringLiteral("Z =")},
                              {QStringLiteral("K ") + kTimes + " p", "100"},
                              {kTimes},
                              {QStringLiteral("ta"), QStringLiteral("tb")}},
                             f));
    // Panel row 1 holds the duration-factor caption beside its own ta / tb picture.
    QGridLayout* panel = picturePanel();
    auto* factor =
        named(new QLabel(tr("Duration Faktor"), this), QStringLiteral("LabelZeitfaktor"));
    auto* row2 = new QHBoxLayout;
    row2->setSpacing(px(120));
    row2->addWidget(factor);
    row2->addWidget(
        pictureLabel(this, QStringLiteral("ImageZeitfaktor"),
                     formulaPicture({{QStringLiteral("ta"), QStringLiteral("tb")}}, f)));
    row2->addStretch(1);
    panel->addLayout(row2, 1, 0);
}

// Example: with "360 Days" selected the index is 2 and the result is 360. Index -1, meaning no
// choice yet, or any other index outside 0 to 2 gives 1.
double FormZinsRechnung::referencePeriod() const {
    static const double periods[] = {1, 12, 360};
    const int i = eingabe_->currentIndex();
    return i >= 0 && i < 3 ? periods[i] : 1;
}

// ---- compound interest ----

FormZinsesZins::FormZinsesZins(QWidget* parent)
    : FinanceSolverWindow(QStringLiteral("FormZinsesZins"), compoundDeclaration(), parent) {
    setTexts(tr("Compound Interest"), QString());
    setCaptions(
        {tr("Final Asset"), tr("Capital Invested"), tr("Interest Rate"), tr("Duration (years)")});
    const QFont f = formulaFont();
    // The superscript n draws q to the power n.
    setFigure(
        formulaPicture({{QStringLiteral("Kn = K0 ") + kTimes + QStringLiteral(" q\u207F")}}, f));
    // Panel row 1 defines the interest factor q used in the figure.
    picturePanel()->addWidget(
        pictureLabel(
            this, QStringLiteral("ImageZinsfaktor"),
            formulaPicture({{QStringLiteral("q = 1 +")}, {QStringLiteral("p"), "100"}}, f)),
        1, 0, Qt::AlignLeft);
}

// ---- annuity ----

FormRentenrechnung::FormRentenrechnung(QWidget* parent)
    : FinanceSolverWindow(QStringLiteral("FormRentenrechnung"),
                          annuityDeclaration([this] { return mode(); }), parent) {
    // The disambiguation texts give the window title and the yearly-payment caption separate
    // translations, although both read "Annuity".
    setTexts(tr("Annuity", "title"), QString());
    setCaptions({tr("Final Asset"), tr("Capital Invested"), tr("Interest Rate"),
                 tr("Duration (years)"), tr("Annuity", "yearly payment")});

    // Two groups of options below the fields: when the payments fall, and which way they go.
    auto optionFrame = [this](const QString& name, QRadioButton* first, QRadioButton* second) {
        auto* frame = named(new QFrame(this), name);
        frame->setFrameShape(QFrame::StyledPanel);
        auto* box = new QVBoxLayout(frame);
        box->addWidget(first);
        box->addWidget(second);
        // Each pair gets its own exclusive group, so a choice in one frame leaves the other
        // frame's choice as it is.
        auto* group = new QButtonGroup(frame);
        group->addButton(first);
        group->addButton(second);
        // Checking the first button gives in-advance and added, matching the defaults of
        // AnnuityMode.
        first->setChecked(true);
        return frame;
    };
    optionVor_ = named(new QRadioButton(tr("in advanced"), this), QStringLiteral("OptionVor"));
    optionNach_ = named(new QRadioButton(tr("subsequent"), this), QStringLiteral("OptionNach"));
    optionZuzahlen_ =
        named(new QRadioButton(tr("in additional"), this), QStringLiteral("OptionZuzahlen"));
    optionAbziehen_ =
        named(new QRadioButton(tr("substract"), this), QStringLiteral("OptionAbziehen"));
    auto* options = new QHBoxLayout;
    options->addWidget(optionFrame(QStringLiteral("FrameZeitpunkt"), optionVor_, optionNach_));
    options->addWidget(
        optionFrame(QStringLiteral("FrameRichtung"), optionZuzahlen_, optionAbziehen_));
    options->addStretch(1);
    // The options row sits below the field rows and spans all three columns.
    fieldGrid()->addLayout(options, fieldCount(), 0, 1, 3);

    const QFont f = formulaFont();
    // Both formula pictures share this start; ± stands for the added or withdrawn direction.
    const QString start =
        QStringLiteral("Kn = K0 ") + kTimes + QStringLiteral(" q\u207F \u00B1 r ");
    // The shared fraction (qⁿ − 1) / (q − 1).
    const FormulaPiece payments{QStringLiteral("q\u207F ") + kMinus + QStringLiteral(" 1"),
                                QStringLiteral("q ") + kMinus + QStringLiteral(" 1")};
    QGridLayout* panel = picturePanel();
    panel->addWidget(
        named(new QLabel(tr("subsequent"), this), QStringLiteral("LabelNachschuessig")), 1, 0);
    // The figure label now shows the subsequent-payment formula and is placed at panel row 2,
    // under its caption on row 1.
    figureLabel()->setPixmap(formulaPicture({{start + kTimes}, payments}, f));
    panel->addWidget(figureLabel(), 2, 0, Qt::AlignLeft);
    panel->addWidget(
        named(new QLabel(tr("in advanced"), this), QStringLiteral("LabelVorschuessig")), 3, 0);
    // The in-advance formula carries an extra factor q; rows 3 and 4 hold its caption and picture,
    // and row 5 holds the interest factor.
    panel->addWidget(pictureLabel(this, QStringLiteral("ImageVorschuessig"),
                                  formulaPicture({{start + kTimes + " q " + kTimes}, payments}, f)),
                     4, 0, Qt::AlignLeft);
    auto* factor = new QHBoxLayout;
    factor->setSpacing(px(120));
    factor->addWidget(
        named(new QLabel(tr("Interest factor"), this), QStringLiteral("LabelZinsfaktor")));
    factor->addWidget(pictureLabel(
        this, QStringLiteral("ImageZinsfaktor"),
        formulaPicture({{QStringLiteral("q = 1 +")}, {QStringLiteral("p"), "100"}}, f)));
    factor->addStretch(1);
    panel->addLayout(factor, 5, 0);
}

// The state is read on every call, so the declaration's lambda sees the buttons as they stand when
// Calculate is pressed.
AnnuityMode FormRentenrechnung::mode() const {
    return {optionNach_->isChecked() ? AnnuityTiming::Subsequent : AnnuityTiming::InAdvance,
            optionAbziehen_->isChecked() ? AnnuityDirection::Withdrawn : AnnuityDirection::Added};
}

// ---- rule of three ----

FormDreiSatz::FormDreiSatz(QWidget* parent)
    : SolverWindow(QStringLiteral("FormDreiSatz"), ruleOfThreeDeclaration(), parent) {
    // This window derives from SolverWindow directly, so it repeats the size and hint setup of
    // FinanceSolverWindow and sets its own button and message texts.
    setMinimumSize(px(10000), px(10000));
    setTexts(tr("Rule of Three"), QString());
    hintLabel()->hide();
    figureLabel()->hide();
    setButtonTexts(tr("Calculate"), tr("Reset Inputs"));
    setMessageTexts(tooFewText(), tooManyText(), QStringLiteral("Error"));

    QGridLayout* grid = fieldGrid();
    // Every field is taken out of the grid and every symbol is hidden; the fields are re-added at
    // the positions below.
    for (int i = 1; i <= fieldCount(); ++i) {
        grid->removeWidget(symbolLabel(i));
        grid->removeWidget(field(i));
        symbolLabel(i)->hide();
    }
    grid->setColumnMinimumWidth(1, 0);
    // Makes the large centred signs between the fields, at 1.6 times the label font.
    auto sign = [this](const QString& text, const QString& name) {
        auto* label = named(new QLabel(text, this), name);
        QFont f = label->font();
        f.setPointSizeF(f.pointSizeF() * 1.6);
        label->setFont(f);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    auto* line = named(new QFrame(this), QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setLineWidth(2);
    // These two signs are kept in variables because they also go into worked_.
    QLabel* corresponds3 = sign(kCorresponds, QStringLiteral("LabelEntspricht(3)"));
    QLabel* times = sign(QStringLiteral("*"), QStringLiteral("LabelMal"));
    // Row map: 0 holds Text(1) ≙ Text(2), 1 holds Text(3) ≙ ?, 2 is a spacer, 3 holds Text(4) *
    // Text(5), 4 holds the bar, 5 holds Text(6) centred across all columns, 6 is a spacer and 7
    // holds Text(7) ≙ Text(8).
    grid->addWidget(field(1), 0, 0);
    grid->addWidget(sign(kCorresponds, QStringLiteral("LabelEntspricht(1)")), 0, 1);
    grid->addWidget(field(2), 0, 2);
    grid->addWidget(field(3), 1, 0);
    grid->addWidget(sign(kCorresponds, QStringLiteral("LabelEntspricht(2)")), 1, 1);
    grid->addWidget(sign(QStringLiteral("?"), QStringLiteral("LabelFrage")), 1, 2,
                    Qt::AlignLeft | Qt::AlignVCenter);
    grid->setRowMinimumHeight(2, px(240));
    grid->addWidget(field(4), 3, 0);
    grid->addWidget(times, 3, 1);
    grid->addWidget(field(5), 3, 2);
    grid->addWidget(line, 4, 0, 1, 3);
    grid->addWidget(field(6), 5, 0, 1, 3, Qt::AlignHCenter);
    grid->setRowMinimumHeight(6, px(240));
    grid->addWidget(field(7), 7, 0);
    grid->addWidget(corresponds3, 7, 1);
    grid->addWidget(field(8), 7, 2);

    // The reset button is in this list too, so it stays hidden until a result is shown.
    worked_ = {field(4), times,        field(5), line,         field(6),
               field(7), corresponds3, field(8), resetButton()};
    // Called from the constructor so the worked line starts hidden and coloured; the group
    // argument is not used.
    resetExtras(0);
}

void FormDreiSatz::showWorked(bool shown) {
    for (QWidget* w : std::as_const(worked_))
        w->setVisible(shown);
}

// Any successful solve shows the worked controls; the outcome and group are ignored.
void FormDreiSatz::solved(const SolverOutcome&, int) {
    showWorked(true);
}

// Fields 4 onward get the button colour, and the worked controls are hidden again until the next
// solve.
void FormDreiSatz::resetExtras(int) {
    // The worked fields show the button face, as labels would.
    for (int i = 4; i <= fieldCount(); ++i)
        setFieldBackground(i, palette().color(QPalette::Button));
    showWorked(false);
}

// Each name matches the form name its window passes to its base constructor.
void registerFinanceWindows() {
    registerToolWindow<FormKredit>(QStringLiteral("FormKredit"));
    registerToolWindow<FormRentenrechnung>(QStringLiteral("FormRentenrechnung"));
    registerToolWindow<FormZinsesZins>(QStringLiteral("FormZinsesZins"));
    registerToolWindow<FormZinsRechnung>(QStringLiteral("FormZinsRechnung"));
    registerToolWindow<FormProzentRechnung>(QStringLiteral("FormProzentRechnung"));
    registerToolWindow<FormPromilleRechnung>(QStringLiteral("FormPromilleRechnung"));
    registerToolWindow<FormDreiSatz>(QStringLiteral("FormDreiSatz"));
}

} // namespace vuvovo
