/*
 * Builds the pq formula window on SolverWindow from pqDeclaration. It sets the title and the
 * formula picture and moves fields 3 and 4, the roots, out of the shared field grid into a grid of
 * their own below the inputs. solved keeps the real and imaginary parts of the last outcome. A
 * double click on a complex root pushes these two parts to the calculator instead of the field's
 * text.
 */
#include "formula/FormpqFormel.h"

#include "collection/ToolKit.h"
#include "core/NumberText.h"
#include "formula/PqFormula.h"
#include "services/AppContext.h"
#include "ui/Twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vuvovo {

FormpqFormel::FormpqFormel(QWidget* parent)
    : SolverWindow(QStringLiteral("FormpqFormel"), pqDeclaration(), parent) {
    setMinimumSize(px(10000), px(10000));
    setTexts(tr("pq-Formula"), QString());
    titleLabel()->setObjectName(QStringLiteral("Label10"));
    hintLabel()->hide();
    figureLabel()->setTextFormat(Qt::RichText);
    figureLabel()->setText(
        QStringLiteral("<p style='font-size:x-large'>x<sup>2</sup> + px + q = 0</p>"
                       "<p style='font-size:x-large'>x<sub>1,2</sub> = &minus;p/2 &plusmn; "
                       "&radic;((p/2)<sup>2</sup> &minus; q)</p>"));

    // The roots stand below the inputs, aligned with them, wide enough for a complex root
    // with both parts as wide as the general format goes.
    auto* roots = new QGridLayout;
    roots->setHorizontalSpacing(px(120));
    roots->setColumnMinimumWidth(1, px(2400));
    for (int i = 1; i <= 4; ++i)
        symbolLabel(i)->setMinimumWidth(px(300));
    // Fields 3 and 4 leave fieldGrid and go to rows 0 and 1 of the roots grid, with their symbols
    // right-aligned in column 0.
    for (int i = 3; i <= 4; ++i) {
        fieldGrid()->removeWidget(symbolLabel(i));
        fieldGrid()->removeWidget(field(i));
        symbolLabel(i)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        fitFieldTo(field(i), widestGeneralText() + QStringLiteral(" +") + widestGeneralText() +
                                 QStringLiteral(" i"));
        roots->addWidget(symbolLabel(i), i - 3, 0, Qt::AlignRight | Qt::AlignVCenter);
        roots->addWidget(field(i), i - 3, 1);
    }
    roots->setColumnStretch(2, 1);
    extraLayout()->addLayout(roots);
}

void FormpqFormel::solved(const SolverOutcome& out, int) {
    re_ = out.numbers.at(kPqReal);
    im_ = out.numbers.at(kPqImaginary);
}

void FormpqFormel::pushRoot(int index) {
    QLineEdit* root = rootField(index);
    // An "i" in the text marks a complex root: field 3 pushes re + im i and field 4 its conjugate
    // re - im i, both from the stored doubles rather than the displayed text.
    if (root->text().contains(QLatin1Char('i'))) {
        const double im = index == 3 ? im_ : -im_;
        AppContext::instance().calculator().PushComplex(QString::fromStdString(numberText(re_)),
                                                        QString::fromStdString(numberText(im)));
    } else {
        pushNumberText(root->text());
    }
    rootFlash()->flash(root);
}

void FormpqFormel::pushField(int index, int group) {
    // Index 3 and 4 are the roots; lower indices keep SolverWindow's behaviour.
    if (index >= 3)
        pushRoot(index);
    else
        SolverWindow::pushField(index, group);
}

} // namespace vuvovo
