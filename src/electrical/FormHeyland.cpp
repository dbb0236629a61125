/*
 * Builds the circle-diagram window around twenty-three numbered line edits: fields 1 to 9 take the
 * nameplate and test inputs, field 15 takes the slip, and the others show results read-only.
 * Calculate reads fields 1 to 9 and the star/delta choice into a HeylandInput and passes it to
 * heylandFirstStep. It then scales and paints the returned strokes, writes the rated point and
 * keeps the construction for CalculateSlip, which hands that construction and the slip to
 * heylandSecondStep. The slip step is enabled by a first step that ends without error. It is
 * disabled again when an input field is edited or a connection option is clicked.
 */
#include "electrical/FormHeyland.h"

#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/ColourNumber.h"
#include "core/NumberText.h"
#include "services/MessageService.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace vuvovo {

namespace {

// One row of a field group: the index into fields_ of its line edit, the label text, the unit
// shown after the field, and the text the field starts with (empty for result fields).
struct FieldRow {
    int index;
    const char* symbol;
    const char* unit;
    const char* text; // designed default
};

// The defaults are display text and go into the fields unchanged, so "5,7" is written exactly as
// it stands here.
const FieldRow kNameplate[] = {
    {1, "Un:", "V", "380"}, {2, "In:", "A", "87"}, {3, "fn:", "Hz", "50"}, {4, "p:", "", "1"}};
const FieldRow kNoLoad[] = {{5, "Po:", "kW", "5,7"}, {6, "Io:", "A", "36,4"}};
const FieldRow kLocked[] = {
    {7, "Pk:", "kW", "80"}, {8, "Ik:", "A", "367"}, {9, "Mk:", "Nm", "150"}};
// Results of the first step. The constructor lays them out as two columns, of four and three rows.
// Index 0, the rated slip, is a result field like the others.
const FieldRow kRated[] = {{10, "Mmax:", "Nm", ""}, {14, "cos \u03c6", "", ""},
                           {0, "sn:", "%", ""},     {11, "Pn:", "kW", ""},
                           {12, "\u03b7", "%", ""}, {13, "nn:", "1/min", ""},
                           {22, "Mn:", "Nm", ""}};
// Results of the second step, set out in two columns of three below the slip input.
const FieldRow kSlip[] = {{16, "cos \u03c6", "", ""}, {17, "n:", "1/min", ""},
                          {18, "M:", "Nm", ""},       {19, "P:", "kW", ""},
                          {20, "\u03b7", "%", ""},    {21, "I :", "A", ""}};

// The background of the read-only result fields: the default palette's button colour.
QColor buttonFace() {
    return QPalette().color(QPalette::Button);
}

} // namespace

FormHeyland::FormHeyland(QWidget* parent) : ToolWindow(QStringLiteral("FormHeyland"), parent) {
    // Every field is created before any layout, so field(i), which uses fields_.at(i), is valid
    // for i from 0 to 22 in everything below. Each field gets this window as its event filter for
    // the double-click handling.
    for (int i = 0; i <= 22; ++i) {
        auto* f = named(new QLineEdit(this), QStringLiteral("Text(%1)").arg(i));
        f->setFixedWidth(px(1100));
        f->installEventFilter(this);
        fields_.push_back(f);
    }
    QVBoxLayout* main = standardLayout(this);
    main->addWidget(titleLabel(this, tr("Heylanddiagram"), QStringLiteral("LabelTitel")));

    // Puts label, field and unit into three grid columns starting at `column`, one row per table
    // entry, and writes the default text into the field.
    auto rows = [this](QGridLayout* grid, const FieldRow* begin, const FieldRow* end, int row,
                       int column) {
        for (const FieldRow* r = begin; r != end; ++r, ++row) {
            QString symbol = QString::fromUtf8(r->symbol);
            // Only the Mmax label goes through tr; the other labels are symbols and stay as they
            // are.
            if (r->index == 10) symbol = tr("Mmax:");
            auto* label = new QLabel(symbol, this);
            label->setBuddy(field(r->index));
            grid->addWidget(label, row, column, Qt::AlignRight);
            grid->addWidget(field(r->index), row, column + 1);
            grid->addWidget(new QLabel(QString::fromUtf8(r->unit), this), row, column + 2);
            field(r->index)->setText(QString::fromUtf8(r->text));
        }
    };

    auto* inputs = new QHBoxLayout;
    auto* nameplate = named(new QGroupBox(tr("Nameplate-Data"), this), QStringLiteral("Frame1"));
    auto* g1 = new QGridLayout(nameplate);
    rows(g1, std::begin(kNameplate), std::end(kNameplate), 0, 0);
    star_ = named(new QRadioButton(tr("Star"), this), QStringLiteral("OptionStern"));
    delta_ = named(new QRadioButton(tr("Delta"), this), QStringLiteral("OptionDreieck"));
    // Delta is the starting choice; Calculate reads only star_, so delta means "star not checked".
    delta_->setChecked(true);
    g1->addWidget(star_, 4, 0, 1, 3, Qt::AlignLeft);
    g1->addWidget(delta_, 5, 0, 1, 3, Qt::AlignLeft);
    inputs->addWidget(nameplate, 0, Qt::AlignTop);
    auto* tests = new QVBoxLayout;
    auto* noLoad = named(new QGroupBox(tr("No load"), this), QStringLiteral("Frame2"));
    rows(new QGridLayout(noLoad), std::begin(kNoLoad), std::end(kNoLoad), 0, 0);
    auto* locked = named(new QGroupBox(tr("Locked rotor"), this), QStringLiteral("Frame3"));
    rows(new QGridLayout(locked), std::begin(kLocked), std::end(kLocked), 0, 0);
    tests->addWidget(noLoad);
    tests->addWidget(locked);
    inputs->addLayout(tests);
    inputs->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addLayout(inputs);
    command1_ = named(new QPushButton(tr("Calculate"), this), QStringLiteral("Command1"));
    auto* b1 = new QHBoxLayout;
    b1->addWidget(command1_);
    b1->addStretch(1);
    left->addLayout(b1);
    auto* rated = new QGridLayout;
    // The first four rated results fill columns 0 to 2 and the remaining three fill columns 3 to
    // 5, side by side from row 0.
    rows(rated, std::begin(kRated), std::begin(kRated) + 4, 0, 0);
    rows(rated, std::begin(kRated) + 4, std::end(kRated), 0, 3);
    left->addLayout(rated);

    auto* slipBox = named(new QGroupBox(tr("Calculate workingpoint out of the slip"), this),
                          QStringLiteral("Frame4"));
    auto* g4 = new QGridLayout(slipBox);
    g4->addWidget(new QLabel(QStringLiteral("s:"), this), 0, 0, Qt::AlignRight);
    // Field 15 is in no table, so its label and unit are added by hand.
    g4->addWidget(field(15), 0, 1);
    g4->addWidget(new QLabel(QStringLiteral("%"), this), 0, 2);
    command2_ = named(new QPushButton(tr("Calculate"), this), QStringLiteral("Command2"));
    g4->addWidget(command2_, 0, 3, 1, 3, Qt::AlignLeft);
    rows(g4, std::begin(kSlip), std::begin(kSlip) + 3, 1, 0);
    rows(g4, std::begin(kSlip) + 3, std::end(kSlip), 1, 3);
    left->addWidget(slipBox);
    left->addStretch(1);

    drawing_ = new DrawingArea(this);
    drawing_->setFixedSize(px(7000), px(7000));
    // A starting scale of the same form Calculate later gives with f.extent, which holds until a
    // first step returns a positive extent.
    drawing_->setScale(0, 1, 1, -1);
    // The scales stand in the drawing's top-left corner, in the colours of their lines.
    auto scaleLabel = [this](const char* name, const QColor& colour, int row) {
        // The labels are children of drawing_, so move() places them in the drawing's own corner,
        // stacked one row height apart.
        auto* l = named(new QLabel(drawing_), QString::fromLatin1(name));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, colour);
        l->setPalette(pal);
        l->move(px(90), px(60) + row * px(240));
        l->resize(px(2400), px(240));
        return l;
    };
    scaleI_ = scaleLabel("Label23", Qt::red, 0);
    scaleP_ = scaleLabel("Label25", Qt::blue, 1);
    scaleM_ = scaleLabel("Label26", QColor(0, 160, 0), 2);
    coordinates_ = named(new QLabel(this), QStringLiteral("LabelKoordinaten"));
    coordinates_->setMinimumWidth(px(1500));
    // Hidden until a first step has produced a drawing with a real extent.
    coordinates_->hide();
    connect(drawing_, &DrawingArea::mouseMovedTo, this, [this](double x, double y) {
        // Shows the mouse position in drawing units, with the user's decimal separator.
        const char sep = userDecimalSeparator();
        coordinates_->setText(
            QStringLiteral("x = ") + QString::fromStdString(formatPicture(x, "####0.0#", sep)) +
            QStringLiteral("\ny = ") + QString::fromStdString(formatPicture(y, "####0.0#", sep)));
    });

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addSpacing(px(240));
    auto* right = new QVBoxLayout;
    right->addWidget(drawing_);
    right->addWidget(coordinates_);
    right->addStretch(1);
    body->addLayout(right);
    body->addStretch(1);
    main->addLayout(body);
    main->addStretch(1);

    for (int i : {0, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22}) {
        // These are the result fields. Click focus keeps them selectable for copying while Tab
        // skips them.
        field(i)->setReadOnly(true);
        field(i)->setFocusPolicy(Qt::ClickFocus); // Tab goes through the inputs
        setFieldBackground(field(i), buttonFace());
    }
    // Flashes whichever of the twenty-three fields eventFilter passes it.
    flash_ = new FieldFlash(this, fields_);

    connect(command1_, &QPushButton::clicked, this, &FormHeyland::Calculate);
    connect(command2_, &QPushButton::clicked, this, &FormHeyland::CalculateSlip);
    // Any edited input disables the slip step, since construction_ was built from the old inputs.
    // Field 0 is read-only and never emits textEdited.
    for (int i = 0; i <= 9; ++i)
        connect(field(i), &QLineEdit::textEdited, this, [this] { enableSlipStep(false); });
    for (QRadioButton* option : {star_, delta_})
        connect(option, &QRadioButton::clicked, this, [this] { enableSlipStep(false); });
    enableSlipStep(false);
    // Never narrower than the drawing and the controls beside it.
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
}

QString FormHeyland::formatResult(double value) {
    // Results use the user's decimal separator, like every other number this window shows.
    return QString::fromStdString(formatPicture(value, "##0.0###", userDecimalSeparator()));
}

void FormHeyland::enableSlipStep(bool on) {
    // The slip button and the slip field are enabled and disabled together.
    command2_->setEnabled(on);
    field(15)->setEnabled(on);
}

void FormHeyland::error(const std::string& text) {
    // Every error, input or computed, appears as an information message titled "Error".
    showMessage(this, QString::fromStdString(text), QStringLiteral("Error"),
                MessageIcon::Information);
}

void FormHeyland::draw(const std::vector<HeylandStroke>& strokes) {
    // Each stroke uses a cosmetic pen, so its line width stays the same in pixels whatever scale
    // the drawing has. A circle stroke takes x1,y1 as its centre and x2 as its radius; its y2 is
    // not used.
    drawing_->draw([&strokes](QPainter& p) {
        for (const HeylandStroke& s : strokes) {
            QPen pen(colourFromNumber(s.colour));
            pen.setCosmetic(true);
            pen.setStyle(s.style == StrokeStyle::DashDotDot ? Qt::DashDotDotLine : Qt::SolidLine);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            if (s.circle)
                p.drawEllipse(QPointF(s.x1, s.y1), s.x2, s.x2);
            else
                p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
        }
    });
}

void FormHeyland::Calculate() {
    // Cleared first, so a failed read or a step without extent leaves an empty drawing.
    drawing_->clear();
    HeylandInput in;
    // The pointers are in field order: values[i - 1] receives field i, so un comes from field 1
    // and mk from field 9. The first field that cannot be read stops the whole step before
    // anything is computed.
    double* values[] = {&in.un, &in.in, &in.fn, &in.p, &in.po, &in.io, &in.pk, &in.ik, &in.mk};
    try {
        for (int i = 1; i <= 9; ++i)
            *values[i - 1] = readFieldText(field(i)->text().toStdString());
    } catch (const CalcError&) {
        return error("Input Error");
    }
    in.star = star_->isChecked();
    const HeylandFirst f = heylandFirstStep(in);
    // The scale labels change only when mP is positive; otherwise they keep their old texts.
    if (f.mP > 0) {
        const char sep = userDecimalSeparator();
        auto scale = [sep](double v) {
            return QString::fromStdString(formatPicture(v, "####0.0#", sep));
        };
        scaleI_->setText(QStringLiteral("mI = ") + scale(f.mI));
        scaleP_->setText(QStringLiteral("mP = ") + scale(f.mP));
        scaleM_->setText(QStringLiteral("mM = ") + scale(f.mM));
    }
    if (f.extent > 0) {
        // The drawing area is square in drawing units, from 0 to f.extent in x and from f.extent
        // down to -f.extent in y.
        drawing_->setScale(0, f.extent, f.extent, -f.extent);
        coordinates_->show();
        draw(f.strokes);
    }
    // An error from the first step still leaves its strokes on screen, but the result fields and
    // construction_ keep their old values and the slip step is not enabled here.
    if (!f.error.empty()) return error(f.error);
    // Pairs of field index and value. Their order is irrelevant, because each pair names its own
    // field.
    const std::pair<int, double> results[] = {
        {10, f.breakdownTorque}, {14, f.cosPhiN}, {0, f.slipN}, {11, f.powerN}, {12, f.etaN},
        {13, f.speedN},          {22, f.torqueN}};
    for (const auto& [index, value] : results)
        writeField(field(index), formatResult(value));
    // CalculateSlip works from this copy until the next successful first step replaces it.
    construction_ = f.c;
    enableSlipStep(true);
}

void FormHeyland::CalculateSlip() {
    double slip = 0;
    try {
        slip = readFieldText(field(15)->text().toStdString());
    } catch (const CalcError&) {
        return error("Input Error");
    }
    // Uses the construction kept by the last first step that ended without error.
    const HeylandSecond s = heylandSecondStep(construction_, slip);
    // The second step's strokes are drawn even when it reports an error.
    draw(s.strokes);
    if (!s.error.empty()) return error(s.error);
    const std::pair<int, double> results[] = {{17, s.speed}, {21, s.current}, {16, s.cosPhi},
                                              {19, s.power}, {18, s.torque},  {20, s.eta}};
    for (const auto& [index, value] : results)
        writeField(field(index), formatResult(value));
}

bool FormHeyland::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick)
        if (auto* f = qobject_cast<QLineEdit*>(watched); f && fields_.contains(f)) {
            pushNumberText(f->text());
            flash_->flash(f);
        }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace vuvovo
