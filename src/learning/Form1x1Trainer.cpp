/*
 * Builds the multiplication trainer window and drives its two actions. The constructor lays out
 * the range options and the rows of task label, answer box and mark. It also makes hidden tick,
 * cross and empty labels, whose pixmaps are the sources for every mark, and it ends with
 * Generieren so the window opens with tasks already dealt. Generieren fills tasks_ from the chosen
 * range and clears the answers and marks. Kontrollieren checks each answer against tasks_ and sets
 * its mark. A double click on an answer box pushes its text and flashes the box.
 */
#include "learning/Form1x1Trainer.h"

#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/RandomSource.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vuvovo {

namespace {

// Row layout in twips: row i (counted from 1) starts at kRowTop + kRowStep·(i − 1), so row 1 is at
// 1680 and row 2 at 2145.
constexpr int kRowTop = 1680, kRowStep = 465;

// A transparent 30 x 26 canvas for both marks, so the tick and the cross have the same size and
// everything they don't draw stays see-through.
QPixmap markCanvas() {
    QPixmap p(30, 26);
    p.fill(Qt::transparent);
    return p;
}

} // namespace

QPixmap Form1x1Trainer::tickPicture() {
    QPixmap p = markCanvas();
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 160, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(4, 14), QPointF(12, 22), QPointF(26, 4)}));
    return p;
}

QPixmap Form1x1Trainer::crossPicture() {
    QPixmap p = markCanvas();
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(6, 4), QPointF(24, 22));
    painter.drawLine(QPointF(24, 4), QPointF(6, 22));
    return p;
}

Form1x1Trainer::Form1x1Trainer(QWidget* parent)
    : ToolWindow(QStringLiteral("Form1x1Trainer"), parent) {
    setMinimumSize(px(10000), px(10000));
    auto* title = titleLabel(this, QStringLiteral("1 x 1 Trainer"), QStringLiteral("Label10"));
    title->move(px(120), px(120));
    title->adjustSize();

    auto* frame = named(new QGroupBox(QStringLiteral("1 x 1"), this), QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(555, 915, 2400, 1500));
    auto* column = new QVBoxLayout(frame);
    const QString names[] = {tr("Small"), tr("Big"), tr("Both")};
    for (int i = 0; i < 3; ++i) {
        options_[static_cast<size_t>(i)] =
            named(new QRadioButton(names[i], frame), QStringLiteral("Option1(%1)").arg(i + 1));
        column->addWidget(options_[static_cast<size_t>(i)]);
        // Any click on an option deals new tasks, also on the option already chosen.
        connect(options_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                &Form1x1Trainer::Generieren);
    }
    // Option 1 is checked before Generieren runs at the end of the constructor, so the first tasks
    // come from it.
    options_[0]->setChecked(true);

    auto* generate =
        named(new QPushButton(tr("Generate"), this), QStringLiteral("CommandGenerieren"));
    generate->setGeometry(twipsRect(4425, 945, 1800, 420));
    connect(generate, &QPushButton::clicked, this, &Form1x1Trainer::Generieren);

    for (int i = 1; i <= kTrainerTasks; ++i) {
        const int top = kRowTop + kRowStep * (i - 1);
        auto* task = named(new QLabel(this), QStringLiteral("Label1(%1)").arg(i));
        task->setGeometry(twipsRect(3405, top, 900, 300));
        task->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        taskLabels_ << task;
        auto* equals =
            named(new QLabel(QStringLiteral("="), this), QStringLiteral("Label2(%1)").arg(i));
        equals->setGeometry(twipsRect(4335, top, 240, 300));
        auto* answer = named(new QLineEdit(this), QStringLiteral("Text1(%1)").arg(i));
        answer->setGeometry(twipsRect(4650, top, 1605, 300));
        // Routes the box's events through this window's eventFilter, which is where its double
        // clicks are handled.
        answer->installEventFilter(this);
        answers_ << answer;
        auto* mark = named(new QLabel(this), QStringLiteral("Picture2(%1)").arg(i));
        mark->setGeometry(twipsRect(6420, top, 855, 315));
        marks_ << mark;
    }

    auto* check = named(new QPushButton(tr("Check"), this), QStringLiteral("CommandKontrillieren"));
    check->setGeometry(twipsRect(4455, 6510, 1800, 420));
    connect(check, &QPushButton::clicked, this, &Form1x1Trainer::Kontrollieren);

    tick_ = named(new QLabel(this), QStringLiteral("PictureRichtig"));
    tick_->setPixmap(tickPicture());
    cross_ = named(new QLabel(this), QStringLiteral("PictureFalsch"));
    cross_->setPixmap(crossPicture());
    // This label never gets a pixmap, so its pixmap() is empty; Generieren copies it into every
    // mark to blank it.
    empty_ = named(new QLabel(this), QStringLiteral("Picture3"));
    for (QLabel* hidden : {tick_, cross_, empty_})
        hidden->hide();

    flash_ = new FieldFlash(this, answers_);
    // Deals the first tasks; it indexes options_, taskLabels_, answers_ and marks_, so it must run
    // after they are all filled above.
    Generieren();
}

// Returns 1, 2 or 3 for the checked option, and 1 if none is checked.
int Form1x1Trainer::chosenOption() const {
    for (int i = 0; i < 3; ++i)
        if (options_[static_cast<size_t>(i)]->isChecked()) return i + 1;
    return 1;
}

void Form1x1Trainer::Generieren() {
    tasks_ = generateTasks(chosenOption(), RandomSource::instance());
    for (int i = 0; i < kTrainerTasks; ++i) {
        marks_[i]->setPixmap(empty_->pixmap());
        answers_[i]->clear();
        taskLabels_[i]->setText(QString::fromStdString(taskText(tasks_[static_cast<size_t>(i)])));
    }
}

// Marks are set row by row. If answerRight throws CalcError on one row, the rows before it already
// have their new marks and the rows after keep their old ones, and a single message covers the
// whole check.
void Form1x1Trainer::Kontrollieren() {
    try {
        for (int i = 0; i < kTrainerTasks; ++i) {
            const bool right =
                answerRight(tasks_[static_cast<size_t>(i)], answers_[i]->text().toStdString());
            marks_[i]->setPixmap((right ? tick_ : cross_)->pixmap());
        }
    } catch (const CalcError&) {
        showFormulaMessage(this, tr("Input Fault"), QStringLiteral("Error"));
    }
}

// Only double clicks on the answer boxes are acted on. Every event, handled or not, is still
// passed to ToolWindow::eventFilter, and its result is returned.
bool Form1x1Trainer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick)
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && answers_.contains(box)) {
            pushNumberText(box->text());
            flash_->flash(box);
        }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace vuvovo
