/*
 * Triangle solver windows: TriangleWindow adds to SolverWindow a drawing area and a hidden panel
 * for the circumcircle and incircle. On a result, solved builds the triangle figure, fits any
 * second construction into the same view, draws sides and circles and fills the panel; resetExtras
 * hides the panel again. FormDreieckRechtW sets texts, picture and label colours. FormDreieckBel
 * also moves fields 7 to 12 beside the first ones as the second solution and shows each only where
 * it differs.
 */
#include "geometry/TriangleWindow.h"

#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "geometry/GeometryFigures.h"
#include "ui/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace vuvovo {

namespace {

// Reads kSideCount values in the order of keys, so the key array decides which slot of
// TriangleValues each value lands in.
TriangleValues sidesOf(const SolverOutcome& out, const char* const keys[kSideCount]) {
    TriangleValues t{};
    for (int i = 0; i < kSideCount; ++i)
        t[static_cast<size_t>(i)] = out.numbers.at(keys[i]);
    return t;
}

QLineEdit* resultField(QWidget* parent, const QString& name) {
    auto* field = named(new QLineEdit(parent), name);
    field->setReadOnly(true);
    // The width is fitted to a sample text of two numbers, so one field holds both coordinates of
    // a centre.
    fitFieldTo(field, QStringLiteral("-88888.88888 | -88888.88888"));
    return field;
}

} // namespace

TriangleWindow::TriangleWindow(const QString& formName, SolverDeclaration declaration,
                               QWidget* parent)
    : SolverWindow(formName, std::move(declaration), parent) {
    // Same minimum size as the solid windows; the coordinates label stays hidden until calculating
    // shows it.
    setMinimumSize(px(10000), px(10000));
    setMessageTexts(tooFewText(), tooManyText(), tr("No unique result"));
    addDrawingArea(4200, 4200);
    coordinatesLabel()->hide();

    // The circle panel starts hidden; solved shows it and resetExtras hides it again.
    circles_ = named(new QWidget(this), QStringLiteral("FrameKreise"));
    auto* grid = new QGridLayout(circles_);
    grid->setContentsMargins(0, 0, 0, 0);
    circumCentre_ = resultField(circles_, QStringLiteral("TextMPAussenKreis"));
    circumRadius_ = resultField(circles_, QStringLiteral("TextAKRadius"));
    inCentre_ = resultField(circles_, QStringLiteral("TextMPInnenKreis"));
    inRadius_ = resultField(circles_, QStringLiteral("TextIKRadius"));
    auto label = [this](const QString& text, const QString& name) {
        return named(new QLabel(text, circles_), name);
    };
    grid->addWidget(label(tr("Circumcir.:"), QStringLiteral("LabelAussenKreis")), 0, 0, 1, 2);
    grid->addWidget(label(QStringLiteral("MP"), QStringLiteral("LabelMPAussenKreis")), 1, 0);
    grid->addWidget(circumCentre_, 1, 1);
    grid->addWidget(label(QStringLiteral("r"), QStringLiteral("LabelAKRadius")), 2, 0);
    grid->addWidget(circumRadius_, 2, 1);
    // An empty row 240 high separates the circumcircle block from the incircle block, and row 7's
    // stretch keeps both at the top.
    grid->setRowMinimumHeight(3, px(240));
    grid->addWidget(label(tr("Incircle:"), QStringLiteral("LabelInnenKreis")), 4, 0, 1, 2);
    grid->addWidget(label(QStringLiteral("MP"), QStringLiteral("LabelMPInnenKreis")), 5, 0);
    grid->addWidget(inCentre_, 5, 1);
    grid->addWidget(label(QStringLiteral("r"), QStringLiteral("LabelIKRadius")), 6, 0);
    grid->addWidget(inRadius_, 6, 1);
    grid->setRowStretch(7, 1);
    circles_->hide();
    // Beside the drawing, before the coordinates.
    for (QHBoxLayout* row : findChildren<QHBoxLayout*>())
        if (row->indexOf(drawingArea()) >= 0) row->insertWidget(1, circles_, 0, Qt::AlignTop);
}

void TriangleWindow::colourSideLabels() {
    // Labels 1 to 3 take colours 0 to 2, the same indices that solved uses for the drawn sides:
    // side(C, B, 0) draws a, so symbol 1 matches it.
    for (int i = 1; i <= 3; ++i) {
        QPalette palette = symbolLabel(i)->palette();
        palette.setColor(QPalette::WindowText, sideColour(i - 1));
        symbolLabel(i)->setPalette(palette);
    }
}

void TriangleWindow::calculating(int) {
    coordinatesLabel()->show();
}

void TriangleWindow::solved(const SolverOutcome& out, int) {
    const TriangleValues t = sidesOf(out, kSideKeys);
    TriangleFigure f = triangleFigure(t[0], t[1], t[2], t[3], t[4]);
    const std::optional<SecondConstruction> second = secondSolution(out);
    if (second) {
        try {
            // Widens the figure's box so the second construction fits with the first before the
            // scale is set.
            fitFigure(f, &*second);
        } catch (const CalcError&) {
            // beyond the double range with it: the first triangle's area stays
        }
    }
    DrawingArea* area = drawingArea();
    area->setScale(f.left, f.top, f.width, f.height);
    area->draw([&](QPainter& p) {
        auto side = [&p](Point from, Point to, int colour) {
            // Pen width 0 is Qt's cosmetic pen, one device pixel wide at any scale.
            p.setPen(QPen(drawnSideColour(colour), 0));
            p.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
        };
        side(f.A, f.B, 2);
        side(f.A, f.C, 1);
        side(f.C, f.B, 0);
        p.setBrush(Qt::NoBrush);
        // The second construction adds one side and its construction circle, the circle in the
        // text colour.
        if (second) {
            side(second->from, second->to, static_cast<int>(second->side));
            p.setPen(QPen(palette().color(QPalette::WindowText), 0));
            const Circle& k = second->circle;
            p.drawEllipse(QPointF(k.centre.x, k.centre.y), k.radius, k.radius);
        }
        // Circumcircle and incircle in red; their centres and radii also go into the panel fields
        // below.
        p.setPen(QPen(QColor(255, 0, 0), 0));
        for (const Circle& c : {f.circumcircle, f.incircle})
            p.drawEllipse(QPointF(c.centre.x, c.centre.y), c.radius, c.radius);
    });
    writeField(circumCentre_,
               QString::fromStdString(pointText(f.circumcircle.centre.x, f.circumcircle.centre.y)));
    writeField(circumRadius_, QString::fromStdString(radiusText(f.circumcircle.radius)));
    writeField(inCentre_,
               QString::fromStdString(pointText(f.incircle.centre.x, f.incircle.centre.y)));
    writeField(inRadius_, QString::fromStdString(radiusText(f.incircle.radius)));
    circles_->show();
}

void TriangleWindow::resetExtras(int) {
    circles_->hide();
    coordinatesLabel()->hide();
}

// ---- the right-angled triangle ----

FormDreieckRechtW::FormDreieckRechtW(QWidget* parent)
    : TriangleWindow(QStringLiteral("FormDreieckRechtW"), rightTriangleDeclaration(), parent) {
    setTexts(tr("Right-angled triangle"),
             tr("Two of the nine values are needed to calculate the rest (the right angle is "
                "at C)"));
    setFigure(rightTriangleFigure());
    colourSideLabels();
}

// ---- the general triangle ----

FormDreieckBel::FormDreieckBel(QWidget* parent)
    : TriangleWindow(QStringLiteral("FormDreieckBel"), generalTriangleDeclaration(), parent) {
    setTexts(tr("Triangle by three elements"),
             tr("Three of the six sides and angles are needed to calculate the rest; where two "
                "triangles fit, the second is shown beside the first"));
    setFigure(generalTriangleFigure());
    colourSideLabels();
    // The second solution beside the first, aligned with it.
    QGridLayout* grid = fieldGrid();
    // Column 3 takes the second fields and column 2 their labels; the minimum widths keep that
    // space while the fields are hidden.
    grid->setColumnMinimumWidth(3, px(2400));
    grid->setColumnMinimumWidth(2, px(400));
    for (int i = 7; i <= 12; ++i) {
        grid->removeWidget(symbolLabel(i));
        grid->removeWidget(field(i));
        // Field i lands on row i − 7, so field 7 takes row 0 and field 12 takes row 5.
        grid->addWidget(symbolLabel(i), i - 7, 2, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(field(i), i - 7, 3);
    }
    for (int i = 10; i <= 12; ++i)
        symbolLabel(i)->setText(symbolLabel(i - 6)->text() + QStringLiteral("<sub>2</sub>"));
    hideSecondSolution();
}

void FormDreieckBel::hideSecondSolution() {
    for (int i = 7; i <= 12; ++i) {
        field(i)->hide();
        symbolLabel(i)->hide();
    }
}

void FormDreieckBel::calculating(int group) {
    TriangleWindow::calculating(group);
    int given = 0;
    for (int i = 1; i <= kSideCount; ++i) {
        try {
            // Counts side fields that hold a non-zero number; text that fails to read leaves the
            // count unchanged.
            given += readField(field(i)->text()) != 0;
        } catch (const std::exception&) {
            // a number beyond the range: the solver gives its message
        }
    }
    // With exactly three values typed, the old second solution is hidden before the new result
    // arrives; solved shows it again if the outcome carries the ambiguity key.
    if (given == 3) hideSecondSolution();
}

void FormDreieckBel::solved(const SolverOutcome& out, int group) {
    TriangleWindow::solved(out, group);
    const bool second = out.numbers.count(kAmbiguousKey) > 0;
    for (int i = 0; i < kSideCount; ++i) {
        // A second value is shown only where it differs from the first, e.g. if both solutions
        // share the same c, the second c field stays hidden.
        const bool differs =
            second && out.numbers.at(kSecondKeys[i]) != out.numbers.at(kSideKeys[i]);
        field(7 + i)->setVisible(differs);
        symbolLabel(7 + i)->setVisible(differs);
    }
}

void FormDreieckBel::resetExtras(int group) {
    TriangleWindow::resetExtras(group);
    hideSecondSolution();
}

std::optional<SecondConstruction> FormDreieckBel::secondSolution(const SolverOutcome& out) const {
    // There is no second solution without the ambiguity key or when both value sets are equal,
    // which also keeps the drawing to one triangle.
    if (!out.numbers.count(kAmbiguousKey)) return std::nullopt;
    const TriangleValues first = sidesOf(out, kSideKeys);
    const TriangleValues second = sidesOf(out, kSecondKeys);
    if (first == second) return std::nullopt;
    // The ambiguity entry is stored as a number and cast to Ambiguous, which picks how
    // secondConstruction builds the second triangle.
    const auto row = static_cast<Ambiguous>(static_cast<int>(out.numbers.at(kAmbiguousKey)));
    return secondConstruction(row, first, second);
}

} // namespace vuvovo
