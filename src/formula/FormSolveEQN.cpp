/*
 * Runs the equation solver window. Prepare takes the combo text, drops the description,
 * lower-cases and strips it, checks its brackets, stores the result in prepared_ and puts each
 * variable it finds on one of six label and field rows. Calculate passes prepared_ and the typed
 * values to solveByNewton, solving for the first variable whose value is empty, and lists every
 * step. Any edit or pick in the combo runs clearFields, which locks Calculate, so Prepare has to
 * run again after the equation changes. The list buttons add and delete combo entries and save or
 * load EQNSolve.txt in the data folder.
 */
#include "formula/FormSolveEQN.h"

#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "formula/EquationList.h"
#include "formula/FormulaWindowSupport.h"
#include "formula/GlobalSolver.h"
#include "formula/ScriptEngine.h"
#include "services/DataFolder.h"
#include "ui/Twips.h"
#include "ui/TypedComboBox.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vuvovo {

namespace {

// Locked value fields get the palette's button face colour, and open ones get its light colour
// (below).
QColor buttonFaceColour() {
    return QApplication::palette().color(QPalette::Button);
}
QColor highlight3DColour() {
    return QApplication::palette().color(QPalette::Light);
}

} // namespace

FormSolveEQN::FormSolveEQN(QWidget* parent)
    : ToolWindow(QStringLiteral("FormSolveEQN"), parent),
      engine_(std::make_unique<ScriptEngine>()) {
    auto* title = titleLabel(this, tr("Equation Solver"), QStringLiteral("Label5"));

    eingabe_ = named(new QComboBox(this), QStringLiteral("Eingabe"));
    makeTypedComboBox(eingabe_); // only "Add" stores an equation
    eingabe_->setMaxVisibleItems(20);
    eingabe_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // These four keep their captions in both languages.
    auto* add = named(new QPushButton(QStringLiteral("Add"), this), QStringLiteral("cmdADD"));
    auto* save = named(new QPushButton(QStringLiteral("Save"), this), QStringLiteral("cmdSAVE"));
    auto* load = named(new QPushButton(QStringLiteral("Load"), this), QStringLiteral("cmdLOAD"));
    auto* del =
        named(new QPushButton(QStringLiteral("Del. Item"), this), QStringLiteral("cmdCLEAR"));

    command1_ = named(new QPushButton(tr("Prepare"), this), QStringLiteral("Command1"));
    command2_ = named(new QPushButton(tr("Calculate"), this), QStringLiteral("Command2"));

    auto* label4 = named(new QLabel(QStringLiteral("Variable:"), this), QStringLiteral("Label4"));
    auto* label6 = named(new QLabel(tr("Value:"), this), QStringLiteral("Label6"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(px(240));
    grid->setVerticalSpacing(px(90));
    grid->addWidget(label4, 0, 0);
    grid->addWidget(label6, 0, 1);
    // Variable rows take grid rows 1 ... 6 under the headings, and their object names count from
    // 1.
    for (int i = 0; i < kVariables; ++i) {
        label1_[i] = named(new QLabel(this), QStringLiteral("Label1(%1)").arg(i + 1));
        label1_[i]->setMinimumWidth(px(1200));
        text1_[i] = named(new QLineEdit(this), QStringLiteral("Text1(%1)").arg(i + 1));
        grid->addWidget(label1_[i], i + 1, 0);
        grid->addWidget(text1_[i], i + 1, 1);
    }
    auto* label2 = named(new QLabel(tr("Startvalue:"), this), QStringLiteral("Label2"));
    text2_ = named(new QLineEdit(QStringLiteral("0.1"), this), QStringLiteral("Text2"));
    grid->addWidget(label2, kVariables + 1, 0);
    grid->addWidget(text2_, kVariables + 1, 1);
    auto* label3 = named(new QLabel(tr("Result"), this), QStringLiteral("Label3"));
    // The seventh slot of text1_ is the result field, so text1_ holds the six value fields plus
    // the result; grid row kVariables + 2 is left free for the button row.
    text1_[kResultField - 1] = named(new QLineEdit(this), QStringLiteral("Text1(7)"));
    fitFieldTo(text1_[kResultField - 1], widestGeneralText());
    grid->addWidget(label3, kVariables + 3, 0);
    grid->addWidget(text1_[kResultField - 1], kVariables + 3, 1);
    label7_ = named(new QLabel(this), QStringLiteral("Label7"));
    grid->addWidget(label7_, kVariables + 4, 1);
    grid->setColumnMinimumWidth(1, px(3000));

    auto* run = new QHBoxLayout;
    run->addWidget(command1_);
    run->addWidget(command2_);
    run->addStretch(1);
    // Prepare and Calculate sit between the start value and the result.
    grid->addLayout(run, kVariables + 2, 0, 1, 2);

    list1_ = named(new QListWidget(this), QStringLiteral("List1"));
    list1_->setUniformItemSizes(true);
    list1_->setMinimumWidth(px(4200));

    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : {add, save, load, del})
        listButtons->addWidget(b);
    listButtons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->setSpacing(px(90));
    left->addLayout(grid);
    left->addStretch(1);
    auto* body = new QHBoxLayout;
    body->setSpacing(px(360));
    body->addLayout(left);
    body->addWidget(list1_, 1);

    QVBoxLayout* main = standardLayout(this);
    main->addWidget(title);
    main->addWidget(eingabe_);
    main->addLayout(listButtons);
    main->addSpacing(px(120));
    main->addLayout(body, 1);

    // All seven text1_ fields, the result included, can flash and be pushed by double click.
    QList<QLineEdit*> pushable(std::begin(text1_), std::end(text1_));
    flash_ = new FieldFlash(this, pushable);
    for (QLineEdit* f : pushable)
        f->installEventFilter(this);

    // Both a typed change and a pick from the list void the last preparation, because clearFields
    // disables Calculate until Prepare runs again.
    connect(eingabe_, &QComboBox::editTextChanged, this, &FormSolveEQN::clearFields);
    connect(eingabe_, qOverload<int>(&QComboBox::activated), this, &FormSolveEQN::clearFields);
    connect(command1_, &QPushButton::clicked, this, &FormSolveEQN::Prepare);
    connect(command2_, &QPushButton::clicked, this, &FormSolveEQN::Calculate);
    connect(add, &QPushButton::clicked, this, &FormSolveEQN::addEntry);
    connect(del, &QPushButton::clicked, this, &FormSolveEQN::deleteEntry);
    connect(save, &QPushButton::clicked, this, &FormSolveEQN::saveList);
    connect(load, &QPushButton::clicked, this, &FormSolveEQN::loadList);

    // clearFields runs after the load so the window always starts with no names, locked fields and
    // Calculate disabled.
    loadList();
    clearFields();
}

FormSolveEQN::~FormSolveEQN() = default;

// Indices are 1-based, as in the object names: 1 ... 7 for valueField and 1 ... 6 for nameLabel.
QLineEdit* FormSolveEQN::valueField(int index) const {
    return text1_[index - 1];
}
QLabel* FormSolveEQN::nameLabel(int index) const {
    return label1_[index - 1];
}

// prepared_ is left as it is; only the disabled Calculate button keeps it from being used.
void FormSolveEQN::clearFields() {
    command2_->setEnabled(false);
    for (int i = 0; i < kVariables; ++i) {
        label1_[i]->clear();
        text1_[i]->clear();
        text1_[i]->setEnabled(false);
        setFieldBackground(text1_[i], buttonFaceColour());
    }
    text1_[kResultField - 1]->clear();
    label7_->clear();
}

void FormSolveEQN::Prepare() {
    // The description is cut off before lower-casing and stripping, so only the formula part is
    // changed.
    std::string text = lowerCased(formulaWithoutDescription(eingabe_->currentText().toStdString()));
    StripFormula(text);
    const FormulaMessageSink sink = messageBoxSink(this);
    checkBrackets(text, sink);
    // Old names and values are cleared before the new variable list fills the rows.
    clearFields();
    prepared_ = QString::fromStdString(text);
    bool tooMany = false;
    const std::vector<std::string> names = CollectVariables(text, sink, &tooMany);
    // Found names fill the rows in order, and each one's field is enabled and given the light
    // colour.
    for (std::size_t i = 0; i < names.size(); ++i) {
        label1_[i]->setText(QString::fromStdString(names[i]));
        text1_[i]->setEnabled(true);
        setFieldBackground(text1_[i], highlight3DColour());
    }
    // With more variables than the window can take, the names are still shown but Calculate stays
    // locked.
    command2_->setEnabled(!tooMany);
}

void FormSolveEQN::Calculate() {
    // Calculate is public and can be called directly, so it also refuses to run while the button
    // is disabled.
    if (!command2_->isEnabled()) return;
    list1_->clear();
    // A failed run must not leave the result of an earlier one standing as if it were its own.
    text1_[kResultField - 1]->clear();
    label7_->clear();

    std::vector<std::string> names, values;
    std::string unknown;
    // Reading stops at the first empty name label, so only prepared rows count. unknown is the
    // first name whose value is empty; with names v, s, t and s left empty, the run solves for s.
    // Later empty values are passed on as empty strings.
    for (int i = 0; i < kVariables && !label1_[i]->text().isEmpty(); ++i) {
        names.push_back(label1_[i]->text().toStdString());
        values.push_back(text1_[i]->text().toStdString());
        if (values.back().empty() && unknown.empty()) unknown = names.back();
    }
    const FormulaMessageSink sink = messageBoxSink(this);
    double start = 0;
    try {
        start = readFieldText(text2_->text().toStdString());
    } catch (const CalcError&) {
        sink(kMsgInputFault, "");
        return;
    }

    QStringList lines;
    const QString name = QString::fromStdString(unknown);
    // Each step is collected as a line and added to the list after the run finishes, so a failed
    // run still shows the steps it took.
    const NewtonRun run = solveByNewton(
        *engine_, prepared_.toStdString(), names, values, start, sink, [&](int step, double x) {
            lines << QStringLiteral(" Step ") + QString::number(step) + QStringLiteral(".  ") +
                         QStringLiteral("  ") + name + QStringLiteral(" = ") + generalText(x);
        });
    list1_->addItems(lines);
    // After a failure the steps stay listed, while the result and the step count remain empty.
    if (!run.ok) return;
    writeField(text1_[kResultField - 1], generalText(run.result));
    label7_->setText(QStringLiteral("Iter. Steps = ") + QString::number(run.steps));
}

void FormSolveEQN::addEntry() {
    const QString text = eingabe_->currentText();
    // Any non-empty text is appended, even if the same equation is already in the list.
    if (!text.isEmpty()) eingabe_->addItem(text);
}

void FormSolveEQN::deleteEntry() {
    // Selected means picked from the list and not edited since.
    const int index = eingabe_->currentIndex();
    // Example: pick entry 2 and then edit its text; the current text no longer equals item 2, so
    // nothing is removed.
    if (index >= 0 && eingabe_->itemText(index) == eingabe_->currentText())
        eingabe_->removeItem(index);
}

bool FormSolveEQN::saveList() {
    // An empty list writes nothing and gives no message, so the file on disk keeps its entries.
    if (eingabe_->count() == 0) return false;
    std::vector<std::string> entries;
    for (int i = 0; i < eingabe_->count(); ++i)
        entries.push_back(eingabe_->itemText(i).toStdString());
    const std::string text = formatEquationList(entries);
    // A failed write is reported with the same message as a failed load.
    if (writeFileAtomically(dataFile(QString::fromLatin1(kEquationListFile)),
                            QByteArray::fromStdString(text)))
        return true;
    reportFileError();
    return false;
}

bool FormSolveEQN::loadList() {
    // The combo is emptied first, so after a load it holds only what the file gave.
    eingabe_->clear();
    const EquationListRead read = readEquationListFile(
        QFile::encodeName(dataFile(QString::fromLatin1(kEquationListFile))).toStdString());
    for (const std::string& entry : read.entries)
        eingabe_->addItem(QString::fromStdString(entry));
    // Selecting the first entry also fires the clearing connections.
    if (eingabe_->count() > 0) eingabe_->setCurrentIndex(0);
    // Entries that could be read stay in the list even when the read failed or was cut short; the
    // message follows.
    if (!read.ok) reportFileError();
    return read.ok;
}

void FormSolveEQN::reportFileError() {
    showFormulaMessage(this,
                       QStringLiteral("Cannot open or error in EQNSolve.txt") + QLatin1Char('\n') +
                           QStringLiteral("Must be in same Folder as Application"),
                       QStringLiteral("Error"));
}

void FormSolveEQN::pushField(int index) {
    pushNumberText(text1_[index - 1]->text());
    flash_->flash(text1_[index - 1]);
}

bool FormSolveEQN::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Covers all seven fields; i + 1 turns the array slot into pushField's 1-based index.
        for (int i = 0; i < kResultField; ++i)
            if (watched == text1_[i]) pushField(i + 1);
    }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace vuvovo
