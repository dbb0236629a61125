/*
 * Builds the widgets of a solver window from its `SolverDeclaration` and turns a Calculate press
 * into a call to `solve`. The main declaration and each entry of `moreGroups` become a `Group`: a
 * grid of labelled fields, Calculate and Reset buttons, and a `FieldFlash`. Each group is
 * addressed by its index, counted from 0. Calculate writes the outcome's texts and colours back
 * into the fields, then shows the verdict's message or calls `solved`. `calculating`, `solved` and
 * `resetExtras` are the hooks a derived window uses to add its own work.
 */
#include "collection/SolverWindow.h"

#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "services/MessageService.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vuvovo {

struct SolverWindow::Group {
    // Points at `declaration_` or at one of its `moreGroups`, which are owned by this window.
    const SolverDeclaration* declaration;
    std::vector<QLineEdit*> fields;
    std::vector<QLabel*> symbols;
    QGridLayout* grid;
    QPushButton* calculate;
    QPushButton* reset;
    FieldFlash* flash;
};

SolverWindow::SolverWindow(const QString& formName, SolverDeclaration declaration, QWidget* parent)
    : ToolWindow(formName, parent), declaration_(std::move(declaration)) {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(px(240), px(180), px(240), px(180));
    main->setSpacing(px(120));

    title_ = vuvovo::titleLabel(this, QString(), QStringLiteral("LabelTitel"));
    hint_ = named(new QLabel(this), QStringLiteral("LabelHinweis"));
    hint_->setWordWrap(true);
    main->addWidget(title_);
    main->addWidget(hint_);

    auto* body = new QHBoxLayout;
    body->setSpacing(px(360));
    auto* left = new QVBoxLayout;
    body->addLayout(left);
    figure_ = named(new QLabel(this), QStringLiteral("ImageFigur"));
    figure_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body->addWidget(figure_, 0, Qt::AlignTop);
    body->addStretch(1);
    main->addLayout(body);
    groups_.reserve(1 + declaration_.moreGroups.size());
    // The main group goes in the column beside the figure; each further group gets its own column
    // below that row.
    addGroup(declaration_, left);
    for (const SolverDeclaration& more : declaration_.moreGroups) {
        auto* column = new QVBoxLayout;
        main->addLayout(column);
        addGroup(more, column);
    }

    drawingBox_ = new QVBoxLayout;
    main->addLayout(drawingBox_);
    extra_ = new QVBoxLayout;
    main->addLayout(extra_);
    main->addStretch(1);

    // Defaults that `setMessageTexts` can replace.
    tooFew_ = tr("Too few inputs");
    tooMany_ = tr("Too many inputs");
    inputFault_ = tr("Input fault");
}

SolverWindow::~SolverWindow() = default;

void SolverWindow::addGroup(const SolverDeclaration& d, QVBoxLayout* into) {
    // The index this group will have once it is pushed at the end; the button lambdas capture it
    // instead of the `Group` itself.
    const int group = static_cast<int>(groups_.size());
    Group g{&d, {}, {}, new QGridLayout, nullptr, nullptr, nullptr};
    into->setSpacing(px(90));
    g.grid->setHorizontalSpacing(px(120));
    g.grid->setVerticalSpacing(px(90));
    g.grid->setColumnMinimumWidth(1, px(2400));
    // The fields keep their width wherever a window lays the group: an empty column takes
    // what is left over.
    g.grid->setColumnStretch(2, 1);
    const QString fieldName = QString::fromStdString(d.fieldName);
    for (int i = 1; i <= d.fieldCount(); ++i) {
        auto* label = named(
            new QLabel(QString::fromStdString(d.fields[static_cast<size_t>(i - 1)].symbol), this),
            QStringLiteral("LabelSymbol") + QString::fromStdString(d.suffix) +
                QStringLiteral("(%1)").arg(i));
        // The names follow the declaration's pattern, for example `Text2(3)` for the third field
        // of a group whose `fieldName` is `Text2`.
        auto* edit = named(new QLineEdit(this), fieldName + QStringLiteral("(%1)").arg(i));
        // The window watches every field so that a double click on it reaches `eventFilter`.
        edit->installEventFilter(this);
        fitFieldTo(edit, widestGeneralText());
        label->setBuddy(edit);
        g.grid->addWidget(label, i - 1, 0, Qt::AlignRight | Qt::AlignVCenter);
        g.grid->addWidget(edit, i - 1, 1);
        g.fields.push_back(edit);
        g.symbols.push_back(label);
    }
    into->addLayout(g.grid);

    const QString suffix = QString::fromStdString(d.suffix);
    auto* buttons = new QHBoxLayout;
    g.calculate =
        named(new QPushButton(tr("Calculate"), this), QStringLiteral("CommandBerechnen") + suffix);
    g.reset =
        named(new QPushButton(tr("Reset inputs"), this), QStringLiteral("CommandLosch") + suffix);
    buttons->addWidget(g.calculate);
    buttons->addWidget(g.reset);
    buttons->addStretch(1);
    into->addSpacing(px(120));
    into->addLayout(buttons);
    into->addStretch(1);

    g.flash = new FieldFlash(this, QList<QLineEdit*>(g.fields.begin(), g.fields.end()),
                             QStringLiteral("Timer%1").arg(d.timerNumber));
    connect(g.calculate, &QPushButton::clicked, this, [this, group] { Calculate(group); });
    connect(g.reset, &QPushButton::clicked, this, [this, group] { Reset(group); });
    groups_.push_back(std::move(g));
}

int SolverWindow::groupCount() const {
    return static_cast<int>(groups_.size());
}

int SolverWindow::fieldCount(int group) const {
    return static_cast<int>(groups_.at(static_cast<size_t>(group)).fields.size());
}

QLineEdit* SolverWindow::field(int index, int group) const {
    return groups_.at(static_cast<size_t>(group)).fields.at(static_cast<size_t>(index - 1));
}

QLabel* SolverWindow::symbolLabel(int index, int group) const {
    return groups_.at(static_cast<size_t>(group)).symbols.at(static_cast<size_t>(index - 1));
}

QPushButton* SolverWindow::calculateButton(int group) const {
    return groups_.at(static_cast<size_t>(group)).calculate;
}

QPushButton* SolverWindow::resetButton(int group) const {
    return groups_.at(static_cast<size_t>(group)).reset;
}

FieldFlash* SolverWindow::flash(int group) const {
    return groups_.at(static_cast<size_t>(group)).flash;
}

QTimer* SolverWindow::flashTimer(int group) const {
    return flash(group)->timer();
}

QGridLayout* SolverWindow::fieldGrid() const {
    return groups_.front().grid;
}

void SolverWindow::setTexts(const QString& title, const QString& hint) {
    title_->setText(title);
    hint_->setText(hint);
}

void SolverWindow::setButtonTexts(const QString& calculate, const QString& reset) {
    for (const Group& g : groups_) {
        g.calculate->setText(calculate);
        g.reset->setText(reset);
    }
}

void SolverWindow::setMessageTexts(const QString& tooFew, const QString& tooMany,
                                   const QString& inputFault) {
    tooFew_ = tooFew;
    tooMany_ = tooMany;
    inputFault_ = inputFault;
}

void SolverWindow::setFigure(const QPixmap& picture) {
    figure_->setPixmap(picture);
}

// Only one drawing area is made; a later call returns the first one and ignores the sizes it is
// given.
DrawingArea* SolverWindow::addDrawingArea(int widthTwips, int heightTwips) {
    if (drawing_) return drawing_;
    drawing_ = new DrawingArea(this);
    drawing_->setFixedSize(px(widthTwips), px(heightTwips));
    drawing_->setMillimetres();
    coordinates_ = named(new QLabel(this), QStringLiteral("LabelKoordinaten"));
    coordinates_->setMinimumWidth(px(1500));
    auto* row = new QHBoxLayout;
    row->addWidget(drawing_);
    row->addWidget(coordinates_, 0, Qt::AlignTop);
    row->addStretch(1);
    drawingBox_->addLayout(row);
    connect(drawing_, &DrawingArea::mouseMovedTo, this, [this](double x, double y) {
        // A scale beyond the doubles (a drawing of huge values) has no point to show.
        try {
            // Each coordinate is written with the picture `####0.0#` and the user's decimal
            // separator.
            coordinates_->setText(QStringLiteral("x = ") + formatCoordinate(x) + QLatin1Char('\n') +
                                  QStringLiteral("y = ") + formatCoordinate(y));
        } catch (const CalcError&) {
            coordinates_->clear();
        }
    });
    return drawing_;
}

double SolverWindow::readField(const QString& text) {
    return readFieldText(text.toStdString());
}

QString SolverWindow::formatResult(double value) {
    return generalText(value);
}

QString SolverWindow::formatCoordinate(double value) {
    return QString::fromStdString(formatPicture(value, "####0.0#", userDecimalSeparator()));
}

QColor SolverWindow::givenColour() {
    return vuvovo::givenColour();
}

QColor SolverWindow::fieldColour() {
    return vuvovo::fieldColour();
}

QColor SolverWindow::flashColour() {
    return FieldFlash::colour();
}

QColor SolverWindow::fieldBackground(int index, int group) const {
    return vuvovo::fieldBackground(field(index, group));
}

void SolverWindow::setFieldBackground(int index, const QColor& colour, int group) {
    vuvovo::setFieldBackground(field(index, group), colour);
}

void SolverWindow::showError(const QString& text) {
    showMessage(this, text, QStringLiteral("Error"), MessageIcon::Information);
}

void SolverWindow::Calculate(int group) {
    // The hook runs before the field texts are read, so a derived window can still change them.
    calculating(group);
    const Group& g = groups_.at(static_cast<size_t>(group));
    std::vector<std::string> texts;
    for (QLineEdit* f : g.fields)
        texts.push_back(f->text().toStdString());
    const SolverOutcome out = solve(*g.declaration, texts, userDecimalSeparator());
    // Colours are cleared before they are set again, so with this switch the only coloured fields
    // are the ones given in this run.
    if (g.declaration->clearColoursFirst)
        for (int i = 1; i <= fieldCount(group); ++i)
            setFieldBackground(i, fieldColour(), group);
    for (int i = 1; i <= fieldCount(group); ++i) {
        const QString text = QString::fromStdString(out.texts[static_cast<size_t>(i - 1)]);
        // Inputs are written back (their start in view); results only where they changed.
        if (i <= g.declaration->inputCount() || text != field(i, group)->text())
            writeField(field(i, group), text);
        // The texts and colours are written before the verdict is looked at, so a failed count or
        // an input fault still shows the normalised inputs and the given colour.
        if (g.declaration->colourGiven && out.given[static_cast<size_t>(i - 1)])
            setFieldBackground(i, givenColour(), group);
    }
    switch (out.verdict) {
    case SolverVerdict::TooFew:
        showError(tooFew_);
        break;
    case SolverVerdict::TooMany:
        showError(tooMany_);
        break;
    case SolverVerdict::InputFault:
        showError(inputFault_);
        break;
    case SolverVerdict::Refused:
        showError(QString::fromStdString(out.message));
        break;
    case SolverVerdict::Stopped:
        // The formula's helper has already told the user why it stopped, so no message is shown
        // here.
        break;
    case SolverVerdict::Solved:
        solved(out, group);
        break;
    }
}

void SolverWindow::Reset(int group) {
    // The flash is restored first so that it cannot later put an old colour back on the cleared
    // fields.
    flash(group)->restore();
    for (int i = 1; i <= fieldCount(group); ++i) {
        field(i, group)->clear();
        setFieldBackground(i, fieldColour(), group);
    }
    // Only the first group clears the drawing, and only while `resetClearsDrawing_` is set.
    if (drawing_ && group == 0 && resetClearsDrawing_) drawing_->clear();
    resetExtras(group);
}

void SolverWindow::pushField(int index, int group) {
    // The field's text is pushed as it stands, without being read as a number first.
    pushNumberText(field(index, group)->text());
    flash(group)->flash(field(index, group));
}

bool SolverWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int group = 0; group < groupCount(); ++group)
            for (int i = 1; i <= fieldCount(group); ++i)
                if (watched == field(i, group)) {
                    pushField(i, group);
                    // The double click is passed on to the base filter rather than consumed, so
                    // the field still gets its normal handling.
                    return ToolWindow::eventFilter(watched, event);
                }
    }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace vuvovo
