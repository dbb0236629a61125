/*
 * Paints the calculator picture from proportions of the side s alone, so one routine serves every
 * size. It paints a rounded blue gradient case, a green display with a red bar, and a
 * three-by-three keypad.
 */
#include "options/ProgramIcon.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRectF>

namespace vuvovo {

void paintProgramIcon(QPainter& p, qreal s) {
    // A small calculator: a blue case, a green display and three rows of keys, in the
    // calculator's own first-start colours.
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(s * 0.16, s * 0.03, s * 0.68, s * 0.94);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0.0, QColor(52, 100, 168));
    g.setColorAt(1.0, QColor(12, 30, 66));
    p.setPen(QPen(QColor(8, 20, 46), s / 32.0));
    p.setBrush(g);
    p.drawRoundedRect(body, s * 0.08, s * 0.08);
    const QRectF display(body.left() + s * 0.07, body.top() + s * 0.08, body.width() - s * 0.14,
                         s * 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 255, 128));
    p.drawRoundedRect(display, s * 0.03, s * 0.03);
    p.setBrush(QColor(255, 0, 0));
    p.drawRect(
        QRectF(display.right() - s * 0.20, display.center().y() - s * 0.02, s * 0.14, s * 0.04));
    // Three keys and two gaps of 0.05 s fill the display width. For s = 64 a key is (43.52 − 8.96
    // − 6.4) / 3 ≈ 9.39 pixels wide and 0.8 of that tall. The last row ends at 0.86 s, inside the
    // case bottom at 0.97 s.
    const qreal key = (body.width() - s * 0.14 - 2 * s * 0.05) / 3;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRectF k(display.left() + col * (key + s * 0.05),
                           display.bottom() + s * 0.08 + row * (key * 0.8 + s * 0.05), key,
                           key * 0.8);
            p.setBrush(row == 2 && col == 2 ? QColor(255, 128, 0) : QColor(214, 214, 214));
            p.drawRoundedRect(k, s * 0.02, s * 0.02);
        }
    }
}

} // namespace vuvovo
