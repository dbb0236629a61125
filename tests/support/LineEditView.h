#pragma once
// What a line edit shows of its text, judged the way QLineEdit lays its text out: the
// style's contents rectangle less the text margins and the two pixels QLineEdit keeps on
// either side; the text scrolls unless it and the one-pixel cursor fit into that.
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

inline int lineEditTextRoom(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    QStyle* style = field->style();
    option.lineWidth =
        field->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins tm = field->textMargins();
    return contents.width() - tm.left() - tm.right() - 2 * 2;
}

inline bool showsWholeText(const QLineEdit* field) {
    return field->fontMetrics().horizontalAdvance(field->text()) + 1 <= lineEditTextRoom(field);
}
