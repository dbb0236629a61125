/*
 * Shows the binomial distribution for a hit probability p read from the first scroll bar in
 * hundredths (1 to 100, so 0.01 to 1) and a number of trials n from the second (1 to 45). redraw
 * gets the rows from binomialRows and draws grid lines, a yellow cumulative bar and a black
 * probability bar for each k, then writes one table line per row with binomialLine. It runs on
 * every change of either scroll bar and whenever the window is shown or activated. loading_ keeps
 * it from drawing until the constructor has finished, and redraws_ counts the runs.
 */
#include "stats/FormVerteilung.h"

#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "core/NumberText.h"
#include "stats/Combinatorics.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vuvovo {

FormVerteilung::FormVerteilung(QWidget* parent)
    : ToolWindow(QStringLiteral("FormVerteilung"), parent) {
    auto* title = titleLabel(this, QStringLiteral("Verteilung"), QStringLiteral("Label5"));

    // The starting value 40 gives p = 0.40; the range starts at 1, so p is never 0.
    pScroll_ = named(new QScrollBar(Qt::Horizontal, this), QStringLiteral("HScroll1"));
    pScroll_->setRange(1, 100);
    pScroll_->setValue(40);
    nScroll_ = named(new QScrollBar(Qt::Horizontal, this), QStringLiteral("HScroll2"));
    nScroll_->setRange(1, 45);
    nScroll_->setValue(10);
    for (QScrollBar* s : {pScroll_, nScroll_}) {
        s->setPageStep(5);
        s->setMinimumWidth(px(3000));
    }
    pLabel_ = named(new QLabel(this), QStringLiteral("Label1"));
    nLabel_ = named(new QLabel(this), QStringLiteral("Label2"));
    for (QLabel* l : {pLabel_, nLabel_})
        l->setMinimumWidth(px(900));
    auto* pName = named(new QLabel(QStringLiteral("p"), this), QStringLiteral("Label3"));
    auto* nName = named(new QLabel(QStringLiteral("n"), this), QStringLiteral("Label4"));

    // The two formula pictures: the probability of k hits and their running sum.
    auto* formula1 = named(new QLabel(this), QStringLiteral("Image1"));
    formula1->setTextFormat(Qt::RichText);
    formula1->setText(QStringLiteral(
        "<span style='font-size:large'>P(k) = (<sup>n</sup><sub>k</sub>) &middot; p<sup>k</sup> "
        "&middot; (1 &minus; p)<sup>n &minus; k</sup></span>"));
    auto* formula2 = named(new QLabel(this), QStringLiteral("Image2"));
    formula2->setTextFormat(Qt::RichText);
    formula2->setText(QStringLiteral(
        "<span style='font-size:large'>F(k) = P(0) + P(1) + &hellip; + P(k)</span>"));

    picture_ = named(new DrawingArea(this), QStringLiteral("Picture1"));
    picture_->setFixedSize(px(6570), px(4830));
    picture_->setCopyMenuEnabled(false);
    table_ = named(new QPlainTextEdit(this), QStringLiteral("Text1"));
    table_->setReadOnly(true);
    table_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    table_->setLineWrapMode(QPlainTextEdit::NoWrap);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* controls = new QGridLayout;
    controls->addWidget(pName, 0, 0);
    controls->addWidget(pScroll_, 0, 1);
    controls->addWidget(pLabel_, 0, 2);
    controls->addWidget(nName, 1, 0);
    controls->addWidget(nScroll_, 1, 1);
    controls->addWidget(nLabel_, 1, 2);
    controls->setColumnStretch(3, 1);
    auto* formulas = new QVBoxLayout;
    formulas->addWidget(formula1);
    formulas->addWidget(formula2);
    auto* top = new QHBoxLayout;
    top->addLayout(controls, 1);
    top->addLayout(formulas);
    auto* body = new QHBoxLayout;
    body->addWidget(picture_, 0, Qt::AlignTop);
    body->addWidget(table_, 1);

    QVBoxLayout* main = standardLayout(this);
    main->addWidget(title);
    main->addLayout(top);
    main->addLayout(body, 1);

    connect(pScroll_, &QScrollBar::valueChanged, this, &FormVerteilung::redraw);
    connect(nScroll_, &QScrollBar::valueChanged, this, &FormVerteilung::redraw);
    // redraw returns at once until here, so any show or activation event during construction draws
    // nothing.
    loading_ = false;
    redraw();
}

// The base class handles the event first and its result is returned unchanged; the redraw only
// comes after it.
bool FormVerteilung::event(QEvent* e) {
    const bool handled = ToolWindow::event(e);
    // Drawn afresh on every activation, as on a change of p or n.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) redraw();
    return handled;
}

namespace {
// The share of the unit height left free above a probability of 1.
constexpr double kTopMargin = 0.05;
} // namespace

void FormVerteilung::redraw() {
    if (loading_) return;
    ++redraws_;
    const double p = pScroll_->value() / 100.0;
    const int n = nScroll_->value();
    const char sep = userDecimalSeparator();
    pLabel_->setText(QString::fromStdString(formatGeneral(p, sep)));
    nLabel_->setText(QString::number(n));

    const std::vector<BinomialRow> rows = binomialRows(p, n);
    // A margin above 1, so that a cumulative bar that reaches 1 still shows its top.
    picture_->setScale(0, 1 + kTopMargin, n + 1, -(1 + kTopMargin + 0.05));
    picture_->clear();
    picture_->draw([&](QPainter& painter) {
        QPen grid(QColor(160, 160, 160));
        grid.setCosmetic(true);
        painter.setPen(grid);
        // Six lines at 0, 0.2, and so on up to 1.0; the cosmetic pen stays one pixel wide despite
        // the scale.
        for (int i = 0; i <= 5; ++i)
            painter.drawLine(QPointF(0, i * 0.2), QPointF(n + 1, i * 0.2));
        painter.setPen(Qt::NoPen);
        // Each bar is 0.3 wide from k. The cumulative bar is drawn first, so the black probability
        // bar, never taller since F(k) includes P(k), stands in front of it.
        for (const BinomialRow& r : rows) {
            painter.fillRect(QRectF(QPointF(r.k, r.cumulative), QPointF(r.k + 0.3, 0)), Qt::yellow);
            painter.fillRect(QRectF(QPointF(r.k, r.p), QPointF(r.k + 0.3, 0)), Qt::black);
        }
        // The numbers below the axis, in pixels: the user scale would stretch the glyphs.
        const QTransform toPixels = painter.transform();
        painter.resetTransform();
        painter.setPen(Qt::black);
        const QFontMetrics metrics(painter.font());
        for (int k = 0; k <= n; ++k) {
            // Above 24 trials only even k are numbered, so the labels do not overlap: n = 30 shows
            // 0, 2, and so on up to 30.
            if (n > 24 && k % 2) continue;
            // Each number is shifted left by 0.01·n units, 0.1 for n = 10, so it sits roughly
            // centred under its bar.
            const QPointF at = toPixels.map(QPointF(k - 0.01 * n, 0));
            // k = 0 stands left of the area's edge by the rule: it starts at the edge instead.
            painter.drawText(QPointF(std::max(at.x(), 1.0), at.y() + metrics.ascent()),
                             QString::number(k));
        }
    });

    // The table starts with a title line and a column header; binomialLine then gives one line for
    // each row of the distribution.
    QString text = tr("Binomial Distribution") + QStringLiteral("\n") +
                   tr("       Hit Prob.   Hit Distri.") + QStringLiteral("\n");
    for (const BinomialRow& r : rows)
        text += QString::fromStdString(binomialLine(r, sep)) + QLatin1Char('\n');
    table_->setPlainText(text);
}

} // namespace vuvovo
