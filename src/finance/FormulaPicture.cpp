/*
 * Draws a line of formula pieces into a transparent pixmap in two passes. The first measures each
 * piece: plain text at its advance, a fraction at the wider of its two texts plus a gap on each
 * side. It sums these widths, with half a space after each piece. The second pass draws the pieces
 * left to right at those widths.
 */
#include "finance/FormulaPicture.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace vuvovo {

QPixmap formulaPicture(const QList<FormulaPiece>& pieces, const QFont& font) {
    const QFontMetrics fm(font);
    const int gap = fm.horizontalAdvance(QLatin1Char(' ')) / 2;
    const int line = fm.height();
    // A fraction is two lines high with its bar between them; plain text sits on the bar.
    const int height = 2 * line + 4;
    // With a line height of 16 the picture is 36 high and the bar is at 18. A numerator fills 0 to
    // 16, a denominator 20 to 36, and plain text 10 to 26, centred on the bar.
    const int barY = line + 2;
    int width = 0;
    QList<int> widths;
    for (const FormulaPiece& p : pieces) {
        const int w = p.denominator.isEmpty() ? fm.horizontalAdvance(p.text)
                                              : std::max(fm.horizontalAdvance(p.text),
                                                         fm.horizontalAdvance(p.denominator)) +
                                                    2 * gap;
        widths << w;
        width += w + gap;
    }
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // At least 1 wide, so an empty list still gives a picture; the size is in device pixels while
    // drawing uses logical ones.
    QPixmap picture(QSize(std::max(width, 1), height) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int x = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const FormulaPiece& p = pieces[i];
        const int w = widths[i];
        if (p.denominator.isEmpty()) {
            painter.drawText(QRect(x, barY - line / 2, w, line), Qt::AlignCenter, p.text);
        } else {
            painter.drawText(QRect(x, 0, w, line), Qt::AlignCenter, p.text);
            painter.drawLine(QPointF(x + 1, barY), QPointF(x + w - 1, barY));
            painter.drawText(QRect(x, barY + 2, w, line), Qt::AlignCenter, p.denominator);
        }
        x += w + gap;
    }
    return picture;
}

} // namespace vuvovo
