#include "formula/FormpqFormel.h"

#include "services/AppContext.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "formula/FormulaWindowSupport.h"
#include "formula/Polynomials.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace vuvovo {

FormpqFormel::FormpqFormel(QWidget* parent) : SolverWindow(QStringLiteral("FormpqFormel"), parent) {
    setMinimumSize(px(10000), px(10000));
    setTexts(tr("pq-Formula"), QString());
    titleLabel()->setObjectName(QStringLiteral("Label10"));
    hintLabel()->hide();
    addField(QStringLiteral("p"));
    addField(QStringLiteral("q"));
    setGivenRange(2, 2);

    figureLabel()->setTextFormat(Qt::RichText);
    figureLabel()->setText(
        QStringLiteral("<p style='font-size:x-large'>x<sup>2</sup> + px + q = 0</p>"
                       "<p style='font-size:x-large'>x<sub>1,2</sub> = &minus;p/2 &plusmn; "
                       "&radic;((p/2)<sup>2</sup> &minus; q)</p>"));

    // The roots stand below the inputs, aligned with them, as Text(3) and Text(4).
    auto* roots = new QGridLayout;
    roots->setHorizontalSpacing(px(120));
    roots->setColumnMinimumWidth(1, px(2400));
    const char* symbols[] = {"x1", "x2"};
    for (int i = 1; i <= 2; ++i)
        symbolLabel(i)->setMinimumWidth(px(300));
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromLatin1(symbols[i]), this);
        label->setMinimumWidth(px(300));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setObjectName(QStringLiteral("LabelSymbol(%1)").arg(i + 3));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Text(%1)").arg(i + 3));
        edit->installEventFilter(this);
        // Room for a complex root with both parts as wide as the general format goes.
        fitFieldTo(edit, widestGeneralText() + QStringLiteral(" +") + widestGeneralText() +
                             QStringLiteral(" i"));
        label->setBuddy(edit);
        roots->addWidget(label, i, 0, Qt::AlignRight | Qt::AlignVCenter);
        roots->addWidget(edit, i, 1);
        (i == 0 ? x1_ : x2_) = edit;
    }
    roots->setColumnStretch(2, 1);
    extraLayout()->addLayout(roots);
    // Text(1) and Text(2) flash with the base's Timer1, the roots with their own timer.
    flash_ = new FieldFlash(this, {x1_, x2_}, QStringLiteral("TimerRoots"));
}

void FormpqFormel::calculate(SolverValues& v) {
    x1_->clear();
    x2_->clear();
    const PqOutcome out = pqFormula(v[1], v[2], userDecimalSeparator());
    if (out.status != PqStatus::Ok) throw CalcError(ErrOverflow); // the input-fault message
    writeField(x1_, QString::fromStdString(out.x1));
    writeField(x2_, QString::fromStdString(out.x2));
    re_ = out.re;
    im_ = out.im;
}

void FormpqFormel::resetExtras() {
    flash_->timer()->stop();
    for (QLineEdit* f : {x1_, x2_}) {
        f->clear();
        vuvovo::setFieldBackground(f, fieldColour());
    }
}

void FormpqFormel::pushRoot(int index) {
    QLineEdit* field = rootField(index);
    if (field->text().contains(QLatin1Char('i'))) {
        const double im = index == 3 ? im_ : -im_;
        AppContext::instance().calculator().PushComplex(QString::fromStdString(numberText(re_)),
                                                        QString::fromStdString(numberText(im)));
    } else {
        pushNumberText(field->text());
    }
    flash_->flash(field);
}

bool FormpqFormel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == x1_) pushRoot(3);
        if (watched == x2_) pushRoot(4);
    }
    return SolverWindow::eventFilter(watched, event);
}

} // namespace vuvovo
