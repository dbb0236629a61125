/*
 * Builds the intercept-theorem window on the shared solver window. The eight length symbols are
 * coloured like their segments in the figure. Five selectable labels under the fields receive the
 * solver's explanation lines, one per computed step, and are emptied when a calculation starts or
 * the input is reset.
 */
#include "geometry/FormStrahlenSatz.h"

#include "collection/ToolKit.h"
#include "geometry/GeometryFigures.h"
#include "geometry/InterceptTheorem.h"
#include "ui/Twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vuvovo {

FormStrahlenSatz::FormStrahlenSatz(QWidget* parent)
    : SolverWindow(QStringLiteral("FormStrahlenSatz"),
                   interceptDeclaration(tr("undefined").toStdString()), parent) {
    setMinimumSize(px(10000), px(10000));
    setTexts(tr("Ray proposition"), tr("Three or four inputs are needed to calculate the rest"));
    setButtonTexts(tr("Calculate"), tr("Reset input"));
    setMessageTexts(tr("Less than 3 inputs"), tr("More than 4 inputs"), tr("Input Error"));
    setFigure(interceptFigure());
    // Symbol i names field i, which is Segment i - 1, so segmentColour(i - 1) gives it the colour
    // of that length in interceptFigure.
    for (int i = 1; i <= kSegmentCount; ++i) {
        QLabel* symbol = symbolLabel(i);
        QFont font = symbol->font();
        font.setBold(true);
        symbol->setFont(font);
        QPalette palette = symbol->palette();
        palette.setColor(QPalette::WindowText, segmentColour(i - 1));
        symbol->setPalette(palette);
    }
    for (int i = 0; i < 5; ++i) {
        lines_[static_cast<size_t>(i)] =
            named(new QLabel(this), QStringLiteral("Label%1").arg(11 + i));
        lines_[static_cast<size_t>(i)]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        extraLayout()->addWidget(lines_[static_cast<size_t>(i)]);
    }
}

void FormStrahlenSatz::clearLines() {
    // solved only overwrites as many labels as the outcome has lines, so emptying all five here
    // keeps lines of an earlier run from staying below a shorter result.
    for (QLabel* line : lines_)
        line->clear();
}

void FormStrahlenSatz::calculating(int) {
    clearLines();
}

void FormStrahlenSatz::solved(const SolverOutcome& out, int) {
    // Lines beyond the fifth are not shown, and labels past the outcome's last line are left
    // untouched.
    for (size_t i = 0; i < out.lines.size() && i < lines_.size(); ++i)
        lines_[i]->setText(QString::fromStdString(out.lines[i]));
}

void FormStrahlenSatz::resetExtras(int) {
    clearLines();
}

} // namespace vuvovo
