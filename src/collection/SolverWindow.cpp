#include "collection/SolverWindow.h"

#include "services/AppContext.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "collection/DrawingArea.h"
#include "services/MessageService.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>

namespace vuvovo {

namespace {
char userDecimalSeparator() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString point = locale.decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.';
}
// QLineEdit keeps this many pixels between its frame and its text on either side.
constexpr int kLineEditTextMargin = 2;
} // namespace

// ---- result fields ----

void writeField(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}

QString widestGeneralText() {
    return QStringLiteral("-8.88888888888888E+888"); // "+" is wider than "-"
}

void fitFieldTo(QLineEdit* field, const QString& sample) {
    // The text, QLineEdit's own margins and the text margins, then the frame as the style
    // adds it around a line edit's contents; a blank more, so that the text does not touch
    // the frame and the cursor has room after it.
    const QMargins tm = field->textMargins();
    const QFontMetrics fm = field->fontMetrics();
    const int text = fm.horizontalAdvance(sample) + fm.horizontalAdvance(QLatin1Char(' ')) +
                     2 * kLineEditTextMargin + tm.left() + tm.right();
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = QRect(QPoint(0, 0), QSize(text, field->sizeHint().height()));
    QStyle* style = field->style();
    option.lineWidth =
        field->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QSize size =
        style->sizeFromContents(QStyle::CT_LineEdit, &option, option.rect.size(), field);
    if (size.width() > field->minimumWidth()) field->setMinimumWidth(size.width());
}

// ---- SolverValues ----

int SolverValues::givenCount() const {
    int n = 0;
    for (size_t i = 1; i < given_.size(); ++i)
        n += given_[i] ? 1 : 0;
    return n;
}

void SolverValues::set(int index, double value) {
    const QString text = SolverWindow::formatResult(value); // throws for inf and nan
    values_.at(static_cast<size_t>(index)) = value;
    set_.at(static_cast<size_t>(index)) = true;
    writeField(window_->field(index), text);
}

void SolverValues::setText(int index, const QString& text) {
    set_.at(static_cast<size_t>(index)) = true;
    writeField(window_->field(index), text);
}

// ---- SolverWindow ----

SolverWindow::SolverWindow(const QString& formName, QWidget* parent)
    : ToolWindow(formName, parent) {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(px(240), px(180), px(240), px(180));
    main->setSpacing(px(120));

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("LabelTitel"));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    title_->setFont(titleFont);
    QPalette titlePalette = title_->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    title_->setPalette(titlePalette);
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("LabelHinweis"));
    hint_->setWordWrap(true);
    main->addWidget(title_);
    main->addWidget(hint_);

    auto* body = new QHBoxLayout;
    body->setSpacing(px(360));
    auto* left = new QVBoxLayout;
    left->setSpacing(px(90));
    fieldGrid_ = new QGridLayout;
    fieldGrid_->setHorizontalSpacing(px(120));
    fieldGrid_->setVerticalSpacing(px(90));
    fieldGrid_->setColumnMinimumWidth(1, px(2400));
    left->addLayout(fieldGrid_);
    auto* buttons = new QHBoxLayout;
    calculate_ = new QPushButton(tr("Calculate"), this);
    calculate_->setObjectName(QStringLiteral("CommandBerechnen"));
    reset_ = new QPushButton(tr("Reset inputs"), this);
    reset_->setObjectName(QStringLiteral("CommandLosch"));
    buttons->addWidget(calculate_);
    buttons->addWidget(reset_);
    buttons->addStretch(1);
    left->addSpacing(px(120));
    left->addLayout(buttons);
    left->addStretch(1);
    body->addLayout(left);
    figure_ = new QLabel(this);
    figure_->setObjectName(QStringLiteral("ImageFigur"));
    figure_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body->addWidget(figure_, 0, Qt::AlignTop);
    body->addStretch(1);
    main->addLayout(body);

    drawingBox_ = new QVBoxLayout;
    main->addLayout(drawingBox_);
    extra_ = new QVBoxLayout;
    main->addLayout(extra_);
    main->addStretch(1);

    tooFew_ = tr("Too few inputs");
    tooMany_ = tr("Too many inputs");
    inputFault_ = tr("Input fault");

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setSingleShot(true);
    timer1_->setInterval(kFlashMs);
    connect(timer1_, &QTimer::timeout, this, &SolverWindow::restoreColours);
    connect(calculate_, &QPushButton::clicked, this, &SolverWindow::Calculate);
    connect(reset_, &QPushButton::clicked, this, &SolverWindow::Reset);
}

QLineEdit* SolverWindow::field(int index) const {
    return fields_.at(static_cast<size_t>(index - 1));
}

QLabel* SolverWindow::symbolLabel(int index) const {
    return symbols_.at(static_cast<size_t>(index - 1));
}

QLineEdit* SolverWindow::addField(const QString& symbol) {
    const int index = fieldCount() + 1;
    auto* label = new QLabel(symbol, this);
    label->setObjectName(QStringLiteral("LabelSymbol(%1)").arg(index));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("Text(%1)").arg(index));
    edit->installEventFilter(this);
    fitFieldTo(edit, widestGeneralText());
    label->setBuddy(edit);
    fieldGrid_->addWidget(label, index - 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    fieldGrid_->addWidget(edit, index - 1, 1);
    fields_.push_back(edit);
    symbols_.push_back(label);
    return edit;
}

void SolverWindow::setTexts(const QString& title, const QString& hint) {
    title_->setText(title);
    hint_->setText(hint);
}

void SolverWindow::setButtonTexts(const QString& calculate, const QString& reset) {
    calculate_->setText(calculate);
    reset_->setText(reset);
}

void SolverWindow::setMessageTexts(const QString& tooFew, const QString& tooMany,
                                   const QString& inputFault) {
    tooFew_ = tooFew;
    tooMany_ = tooMany;
    inputFault_ = inputFault;
}

void SolverWindow::setGivenRange(int min, int max) {
    minGiven_ = min;
    maxGiven_ = max;
}

void SolverWindow::setFigure(const QPixmap& picture) {
    figure_->setPixmap(picture);
}

DrawingArea* SolverWindow::addDrawingArea(int widthTwips, int heightTwips) {
    if (drawing_) return drawing_;
    drawing_ = new DrawingArea(this);
    drawing_->setFixedSize(px(widthTwips), px(heightTwips));
    drawing_->setMillimetres();
    coordinates_ = new QLabel(this);
    coordinates_->setObjectName(QStringLiteral("LabelKoordinaten"));
    coordinates_->setMinimumWidth(px(1500));
    auto* row = new QHBoxLayout;
    row->addWidget(drawing_);
    row->addWidget(coordinates_, 0, Qt::AlignTop);
    row->addStretch(1);
    drawingBox_->addLayout(row);
    connect(drawing_, &DrawingArea::mouseMovedTo, this, [this](double x, double y) {
        coordinates_->setText(QStringLiteral("x = ") + formatCoordinate(x) + QLatin1Char('\n') +
                              QStringLiteral("y = ") + formatCoordinate(y));
    });
    return drawing_;
}

double SolverWindow::readField(const QString& text) {
    return readFieldText(text.toStdString());
}

QString SolverWindow::formatResult(double value) {
    return QString::fromStdString(formatGeneral(value, userDecimalSeparator()));
}

QString SolverWindow::formatCoordinate(double value) {
    return QString::fromStdString(formatPicture(value, "####0.0#", userDecimalSeparator()));
}

QColor SolverWindow::givenColour() {
    return QApplication::palette().color(QPalette::ToolTipBase);
}
QColor SolverWindow::fieldColour() {
    return QApplication::palette().color(QPalette::Base);
}

QColor SolverWindow::fieldBackground(int index) const {
    return field(index)->palette().color(QPalette::Base);
}

void SolverWindow::setFieldBackground(int index, const QColor& colour) {
    QLineEdit* f = field(index);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, colour);
    f->setPalette(pal);
}

SolverWindow::CountVerdict SolverWindow::checkCount(int given) const {
    if (given < minGiven_) return CountVerdict::TooFew;
    if (given > maxGiven_) return CountVerdict::TooMany;
    return CountVerdict::Enough;
}

void SolverWindow::showError(const QString& text) {
    showMessage(this, text, QStringLiteral("Error"), MessageIcon::Information);
}

void SolverWindow::Calculate() {
    const int n = fieldCount();
    SolverValues v;
    v.window_ = this;
    v.values_.assign(static_cast<size_t>(n) + 1, 0.0);
    v.given_.assign(static_cast<size_t>(n) + 1, false);
    v.set_.assign(static_cast<size_t>(n) + 1, false);
    try {
        for (int i = 1; i <= n; ++i) {
            QString text = field(i)->text();
            text.replace(QLatin1Char(','), QLatin1Char('.'));
            writeField(field(i), text);
            const double value = readField(text);
            v.values_[static_cast<size_t>(i)] = value;
            if (value != 0.0) {
                v.given_[static_cast<size_t>(i)] = true;
                setFieldBackground(i, givenColour());
            }
        }
    } catch (const CalcError&) {
        showError(inputFault_);
        return;
    }

    switch (checkCount(v.givenCount())) {
    case CountVerdict::TooFew:
        showError(tooFew_);
        return;
    case CountVerdict::TooMany:
        showError(tooMany_);
        return;
    case CountVerdict::Enough:
        break;
    }

    try {
        calculate(v);
        for (int i = 1; i <= n; ++i)
            if (v.given(i) && !v.isSet(i)) v.set(i, v[i]);
    } catch (const CalcError&) {
        showError(inputFault_);
    }
}

void SolverWindow::Reset() {
    timer1_->stop();
    remembered_.clear();
    for (int i = 1; i <= fieldCount(); ++i) {
        field(i)->clear();
        setFieldBackground(i, fieldColour());
    }
    if (drawing_) drawing_->clear();
    resetExtras();
}

void SolverWindow::pushField(int index) {
    CalculatorLink& link = AppContext::instance().calculator();
    link.PushText(link.CleanNumberText(field(index)->text()));

    // A second push while one flash runs must not remember the flash colour as the field's own.
    if (timer1_->isActive()) restoreColours();
    remembered_.clear();
    for (int i = 1; i <= fieldCount(); ++i)
        remembered_.push_back(fieldBackground(i));
    setFieldBackground(index, flashColour());
    timer1_->start();
}

void SolverWindow::restoreColours() {
    timer1_->stop();
    for (int i = 1; i <= fieldCount() && i <= static_cast<int>(remembered_.size()); ++i)
        setFieldBackground(i, remembered_[static_cast<size_t>(i - 1)]);
    remembered_.clear();
}

bool SolverWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 1; i <= fieldCount(); ++i)
            if (watched == field(i)) {
                pushField(i);
                break;
            }
    }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace vuvovo
