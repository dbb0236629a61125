#pragma once
// Formula pictures drawn by the program: a line of plain pieces and fractions (numerator over
// a bar over denominator), centred on the bar's height.
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>

namespace vuvovo {

struct FormulaPiece {
    FormulaPiece(QString plain, QString under = {}) // NOLINT: a text is a plain piece
        : text(std::move(plain)), denominator(std::move(under)) {}
    QString text;        // plain text, or the numerator of a fraction
    QString denominator; // empty: plain text
};

// The formula in `font` on a transparent ground, at the screen's pixel density.
QPixmap formulaPicture(const QList<FormulaPiece>& pieces, const QFont& font);

} // namespace vuvovo
