/*
 * Provides the shared building blocks of the tool windows: bold blue titles, the standard margins
 * and minimum size, writing and widening result fields, field background colours, the locale's
 * decimal separator, the push of a text onto the calculator stack, and information boxes.
 * FieldFlash ties several of these together. Its flash remembers the background of every field in
 * its list, paints the flash colour into one field and starts a one-shot timer. The timer's
 * timeout calls restore, which writes the remembered colours back by position.
 */
#include "collection/ToolKit.h"

#include "core/NumberText.h"
#include "services/AppContext.h"
#include "services/MessageService.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>

namespace vuvovo {

namespace {
// QLineEdit keeps this many pixels between its frame and its text on either side.
constexpr int kLineEditTextMargin = 2;
} // namespace

QLabel* titleLabel(QWidget* parent, const QString& text, const QString& objectName, double scale) {
    // The font starts from the label's own font, so the scale multiplies its point size: with the
    // default 1.5, a 10 pt font becomes 15 pt.
    auto* title = named(new QLabel(text, parent), objectName);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    title->setFont(font);
    QPalette palette = title->palette();
    // QLabel paints its text in the palette's WindowText role, so setting that role colours only
    // this label.
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    title->setPalette(palette);
    return title;
}

QVBoxLayout* standardLayout(QWidget* window) {
    // All sizes are given in twips and converted to pixels by px.
    window->setMinimumSize(px(10000), px(10000));
    auto* main = new QVBoxLayout(window);
    main->setContentsMargins(px(240), px(180), px(240), px(180));
    main->setSpacing(px(120));
    return main;
}

void writeField(QLineEdit* field, const QString& text) {
    field->setText(text);
    // Putting the cursor at 0 scrolls the view back to the start, which is what keeps the sign and
    // leading digits visible.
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
    // The width needed is the sample's advance plus one blank, QLineEdit's fixed 2-pixel text
    // margin on each side and any extra text margins set on the field.
    const int text = fm.horizontalAdvance(sample) + fm.horizontalAdvance(QLatin1Char(' ')) +
                     2 * kLineEditTextMargin + tm.left() + tm.right();
    QStyleOptionFrame option;
    option.initFrom(field);
    // The height comes from the field's size hint, because only the width is used afterwards.
    option.rect = QRect(QPoint(0, 0), QSize(text, field->sizeHint().height()));
    QStyle* style = field->style();
    // The frame width is added only when the field actually draws a frame.
    option.lineWidth =
        field->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QSize size =
        style->sizeFromContents(QStyle::CT_LineEdit, &option, option.rect.size(), field);
    // The minimum width only ever grows: fitting a shorter sample later never narrows a field that
    // was widened for a longer one.
    if (size.width() > field->minimumWidth()) field->setMinimumWidth(size.width());
}

QColor fieldBackground(const QLineEdit* field) {
    return field->palette().color(QPalette::Base);
}

void setFieldBackground(QLineEdit* field, const QColor& colour) {
    QPalette pal = field->palette();
    // setColor without a colour group sets all groups, so disabled and inactive fields show the
    // colour too.
    pal.setColor(QPalette::Base, colour);
    field->setPalette(pal);
}

QColor givenColour() {
    return QApplication::palette().color(QPalette::ToolTipBase);
}

QColor fieldColour() {
    return QApplication::palette().color(QPalette::Base);
}

char userDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // Only a one-character ASCII separator is used; any other separator, such as a multi-character
    // or non-ASCII one, falls back to '.'.
    return point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.';
}

QString generalText(double value) {
    return QString::fromStdString(formatGeneral(value, userDecimalSeparator()));
}

void pushNumberText(const QString& text) {
    CalculatorLink& link = AppContext::instance().calculator();
    // The text is cleaned by the calculator link before it is pushed.
    link.PushText(link.CleanNumberText(text));
}

void showFormulaMessage(QWidget* parent, const QString& text, const QString& title) {
    // An empty title is replaced by the application's display name.
    showMessage(parent, text, title.isEmpty() ? QGuiApplication::applicationDisplayName() : title,
                MessageIcon::Information);
}

FieldFlash::FieldFlash(QObject* parent, QList<QLineEdit*> fields, const QString& timerName)
    : QObject(parent), fields_(std::move(fields)), timer_(new QTimer(this)) {
    timer_->setObjectName(timerName);
    timer_->setSingleShot(true);
    timer_->setInterval(kFlashMs);
    connect(timer_, &QTimer::timeout, this, &FieldFlash::restore);
}

QColor FieldFlash::colour() {
    return colourFromNumber(8438015);
}

void FieldFlash::flash(QLineEdit* field) {
    // A second flash while one runs must not take the flash colour for a field's own.
    if (timer_->isActive()) restore();
    // Every field in the list is remembered, not only the one that flashes, so restore resets the
    // whole group.
    remembered_.clear();
    for (QLineEdit* f : fields_)
        remembered_.push_back(fieldBackground(f));
    // Only the given field is painted; it is not looked up in the list.
    setFieldBackground(field, colour());
    timer_->start();
}

void FieldFlash::restore() {
    // Stopping the timer here means that a direct call also cancels a timeout that is still
    // pending.
    timer_->stop();
    // The loop is bounded by both lists, so with nothing remembered it does nothing.
    for (int i = 0; i < fields_.size() && i < remembered_.size(); ++i)
        setFieldBackground(fields_[i], remembered_[i]);
    // Clearing the list makes a second restore a no-op.
    remembered_.clear();
}

} // namespace vuvovo
