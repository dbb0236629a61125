/*
 * Plots formulas over a scaled drawing area, with a value table for ordinary functions and
 * separate colours for the curve and its two derivatives. The constructor builds the controls,
 * loads the saved settings and prepares the area. Each button first runs prepareArea, which
 * disables the buttons, reads the ranges and draws axes or grid plus the two scale strips. It then
 * drives a PlotRun step by step, drawing segments and table rows in batches and letting events run
 * every time slice. While running_ is set, an application-wide event filter turns presses into
 * stop_ requests, and a resize waits in resizePending_ until the loop ends. saveOnce writes the
 * settings once, at quit or destruction.
 */
#include "plot/FormGraphen.h"

#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/ColourNumber.h"
#include "core/NumberText.h"
#include "formula/FormulaWindowSupport.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"
#include "ui/Twips.h"
#include "ui/TypedComboBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace vuvovo {

namespace {

// The settings file's name, resolved through dataFile both when the window opens and when
// saveSettings writes it.
const QString kGraphFile = QStringLiteral("graph.dat");
// Events run this often during a plot: often enough to stop it at once, rarely enough that
// the plot is not slowed down by them.
constexpr int kSliceMs = 15;
constexpr int kAxisColour = 255;           // red
constexpr int kGridColour = 16776960;      // cyan
constexpr int kTableLineColour = 16711680; // blue

// Range, step, t-limit, save and most invalid-function errors share this box, with the "Error"
// title and the information icon.
void errorMessage(QWidget* parent, const QString& text) {
    showMessage(parent, text, QStringLiteral("Error"), MessageIcon::Information);
}

// The field's text exactly as typed, commas included, unlike readPointed; used for the saved
// settings and the decimals field.
std::string fieldText(const QLineEdit* field) {
    return field->text().toStdString();
}

// Commas become points in the field itself; then its leading number. A number beyond the
// double range reads as infinite, which the range and step rules refuse.
double readPointed(QLineEdit* field) {
    // The field is rewritten only when a comma was there, so "1,5" shows as "1.5". setText does
    // not emit textEdited, so this cannot start rangeEdited again.
    const QString pointed = QString(field->text()).replace(QLatin1Char(','), QLatin1Char('.'));
    if (pointed != field->text()) field->setText(pointed);
    try {
        // Whatever readNumber refuses with CalcError ends in the catch, not only overflow. The
        // sign comes from a leading minus, so "-1e999" reads as -HUGE_VAL.
        return readNumber(pointed.toStdString());
    } catch (const CalcError&) {
        return pointed.trimmed().startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
    }
}

// Plots are drawn unsmoothed: a curve is exactly the pixels its samples lead through.
void unsmoothed(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
}

// A cosmetic pen keeps its width in device pixels whatever the area's world scale is, so lines
// stay thin even when one unit spans many pixels.
QPen cosmeticPen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour);
    pen.setCosmetic(true);
    pen.setStyle(style);
    return pen;
}

} // namespace

// which 1 is the first formula box and 2 the second. In Cart only which 2 gives the empty list. In
// Para and Pola any value but 1 gives the second list, and the two lists pair up by index.
QStringList FormGraphen::samples(PlotMode mode, int which) {
    switch (mode) {
    case PlotMode::Cart:
        if (which == 2) return {};
        return {QStringLiteral("x^2"),         QStringLiteral("10*x^4-12*x^3"),
                QStringLiteral("2*x^2-3*x+1"), QStringLiteral("1/2*x^2-x-1.5"),
                QStringLiteral("e^x"),         QStringLiteral("log(x)"),
                QStringLiteral("exp(x)"),      QStringLiteral("sqr(x)"),
                QStringLiteral("abs(x)"),      QStringLiteral("sin(x)"),
                QStringLiteral("cos(x)"),      QStringLiteral("tan(x)"),
                QStringLiteral("atn(x)"),      QStringLiteral("3*Cos(3*x)*Sin(5*x)*Sin(x)")};
    case PlotMode::Para:
        if (which == 1)
            return {QStringLiteral("sin(t)"), QStringLiteral("cos(t)"),
                    QStringLiteral("3*sin(6*t)-3*cos(t-20)")};
        return {QStringLiteral("cos(t)"), QStringLiteral("sin(t)"),
                QStringLiteral("3*cos(t-20)+3*sin(6*t)")};
    case PlotMode::Pola:
        if (which == 1) return {QStringLiteral("5*t"), QStringLiteral("5+t")};
        return {QStringLiteral("12+t"), QStringLiteral("12*t")};
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

FormGraphen::FormGraphen(QWidget* parent)
    : ToolWindow(QStringLiteral("FormGraphen"), parent), colours_{0, 32768, 16711935} {
    // px turns these twip sizes into pixels; the same minimum is also the opening size.
    setMinimumSize(px(10410), px(9570));

    Grafik_ = named(new DrawingArea(this), QStringLiteral("Grafik"));
    PicXSkala_ = named(new DrawingArea(this), QStringLiteral("PicXSkala"));
    PicYSkala_ = named(new DrawingArea(this), QStringLiteral("PicYSkala"));
    // The scale strips take a small font and no copy menu; only the plot area offers copying.
    for (DrawingArea* strip : {PicXSkala_, PicYSkala_}) {
        strip->setCopyMenuEnabled(false);
        QFont f = strip->font();
        f.setPointSize(8);
        strip->setFont(f);
    }
    Grafik_->copyAction()->setObjectName(QStringLiteral("mnuCopy"));
    Grafik_->setCopyText(tr("Copy"));

    const char* optionCaptions[] = {"Cart.", "Para.", "Pol."};
    // The button index is cast straight to PlotMode, and OptionCoord_ is later indexed by mode, so
    // the caption order must follow the enum's order.
    for (int i = 0; i < 3; ++i) {
        OptionCoord_[i] = named(new QRadioButton(QString::fromLatin1(optionCaptions[i]), this),
                                QStringLiteral("OptionCoord(%1)").arg(i));
        connect(OptionCoord_[i], &QRadioButton::clicked, this,
                [this, i] { setMode(static_cast<PlotMode>(i)); });
    }
    const auto label = [this](const char* name) {
        return named(new QLabel(this), QString::fromLatin1(name));
    };
    const auto field = [this](const char* name, const char* text) {
        auto* f = named(new QLineEdit(QString::fromLatin1(text), this), QString::fromLatin1(name));
        return f;
    };
    Label1_ = label("Label1");
    Label2_ = label("Label2");
    Label3_ = label("Label3");
    Label5_ = label("Label5");
    Label6_ = label("Label6");
    Label7_ = label("Label7");
    Label8_ = label("Label8");
    Label10_ = label("Label10");
    Label11_ = label("Label11");
    Label12_ = label("Label12");
    Label13_ = label("Label13");
    Label14_ = label("Label14");
    Label15_ = label("Label15");
    Label16_ = label("Label16");
    axisX_ = label("LabelAchseX");
    axisY_ = label("LabelAchseY");
    axisX_->setText(QStringLiteral("x"));
    axisY_->setText(QStringLiteral("y"));
    Label11_->setWordWrap(true);
    x1t_ = field("x1t", "-1");
    x2t_ = field("x2t", "2");
    yup_ = field("yup", "10");
    ydown_ = field("ydown", "0");
    TextTStart_ = field("TextTStart", "-10");
    TextTEnde_ = field("TextTEnde", "10");
    runden_ = field("runden", "2");
    schritte_ = field("schritte", "0.5");
    CheckGrid_ = named(new QCheckBox(this), QStringLiteral("CheckGrid"));
    Check1_ = named(new QCheckBox(this), QStringLiteral("Check1"));
    // Check1_ is the "save on exit" box that saveOnce reads. It is not part of GraphSettings, so
    // every session starts with it checked.
    Check1_->setChecked(true);
    eingabe_ = named(new QComboBox(this), QStringLiteral("eingabe"));
    eingabe2_ = named(new QComboBox(this), QStringLiteral("eingabe2"));
    for (QComboBox* box : {eingabe_, eingabe2_})
        makeTypedComboBox(box);
    CommandDo_ = named(new QPushButton(this), QStringLiteral("CommandDo"));
    CommandDel_ = named(new QPushButton(this), QStringLiteral("CommandDel"));
    Ableitung1_ =
        named(new QPushButton(QStringLiteral("f'(x)"), this), QStringLiteral("Ableitung1"));
    Ableitung2_ =
        named(new QPushButton(QStringLiteral("f''(x)"), this), QStringLiteral("Ableitung2"));
    // The colour swatches are QLabels, which have no clicked signal, so clicks reach pickColour
    // through this window's eventFilter on mouse release.
    for (int i = 0; i < 3; ++i) {
        LabelFarbe_[i] = named(new QLabel(this), QStringLiteral("LabelFarbe%1").arg(i + 1));
        LabelFarbe_[i]->setAutoFillBackground(true);
        LabelFarbe_[i]->setFrameShape(QFrame::Box);
        LabelFarbe_[i]->setCursor(Qt::PointingHandCursor);
        LabelFarbe_[i]->installEventFilter(this);
    }
    List1_ = named(new QListWidget(this), QStringLiteral("List1"));
    // The strips' size: a row with two decimals fits the column beside the area.
    List1_->setFont(PicXSkala_->font());
    Label11_->setFont(PicXSkala_->font());
    koordinaten_ = named(new QLabel(this), QStringLiteral("koordinaten"));
    koordinaten_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaptions();

    connect(CommandDo_, &QPushButton::clicked, this, &FormGraphen::Draw);
    connect(CommandDel_, &QPushButton::clicked, this, &FormGraphen::ClearDrawing);
    connect(Ableitung1_, &QPushButton::clicked, this, &FormGraphen::FirstDerivative);
    connect(Ableitung2_, &QPushButton::clicked, this, &FormGraphen::SecondDerivative);
    // textEdited fires only on user typing, so each keystroke clears the area and prepares it from
    // the text typed so far.
    for (QLineEdit* range : {x1t_, x2t_, yup_, ydown_})
        connect(range, &QLineEdit::textEdited, this, &FormGraphen::rangeEdited);
    // Switching the grid off clears the area first, since the grid lines would otherwise stay.
    // Switching it on draws the grid over any curves already there.
    connect(CheckGrid_, &QCheckBox::clicked, this, [this](bool on) {
        if (running_) return;
        if (!on) Grafik_->clear();
        PreparePlot();
    });
    connect(Grafik_, &DrawingArea::mouseMovedTo, this, &FormGraphen::showPointer);
    // A double click draws that row's point through showTableRow.
    connect(List1_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { showTableRow(List1_->row(item)); });
    // The program's end may come without deleting the window first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &FormGraphen::saveOnce);

    // Opening: the saved settings, then an empty, prepared area.
    const FileRead file = readFile(dataFile(kGraphFile), 1 << 16);
    // A missing or unreadable file falls back to default GraphSettings; the read is limited to 1
    // << 16 bytes.
    applySettings(file.ok ? readGraphSettings(file.bytes) : GraphSettings{});
    // A hidden widget gets its resize event only when shown, so the controls are laid out here
    // explicitly before the first prepare.
    resize(minimumSize());
    layoutControls();
    // When the ranges fail, ReadRanges has already shown its message and the area stays empty. The
    // buttons are still enabled, since prepareArea has not run.
    if (ReadRanges()) {
        Grafik_->clear();
        PreparePlot();
    }
}

FormGraphen::~FormGraphen() {
    // The guard in saveOnce makes this a no-op when aboutToQuit already saved.
    saveOnce();
}

void FormGraphen::setCaptions() {
    Label2_->setText(tr("from x="));
    Label3_->setText(tr("to x="));
    Label6_->setText(tr("from y="));
    Label7_->setText(tr("to y="));
    Label16_->setText(QStringLiteral("t min"));
    Label15_->setText(QStringLiteral("t max"));
    CheckGrid_->setText(tr("Grid"));
    Label12_->setText(tr("save on exit"));
    CommandDo_->setText(tr("&Draw"));
    CommandDel_->setText(tr("&Clear Drawing"));
    Label8_->setText(tr("Value Table:"));
    Label10_->setText(tr("Round to:"));
    Label11_->setText(tr("decimal place"));
    Label5_->setText(tr("Step width:"));
    Label14_->setText(QStringLiteral("\u03C6"));
}

void FormGraphen::FormPos() {
    const QWidget* w = placedWidget();
    if (w->isMinimized() || w->isMaximized()) return;
    ToolWindow::FormPos();
}

// which must be 0, 1 or 2; it indexes colours_ unchecked.
QColor FormGraphen::colour(int which) const {
    return colourFromNumber(colours_[which]);
}

void FormGraphen::showColours() {
    for (int i = 0; i < 3; ++i) {
        // The Window role shows because autoFillBackground was set on each swatch at construction.
        QPalette p = LabelFarbe_[i]->palette();
        p.setColor(QPalette::Window, colour(i));
        LabelFarbe_[i]->setPalette(p);
    }
}

void FormGraphen::applySettings(const GraphSettings& s) {
    eingabe_->setEditText(QString());
    x1t_->setText(QString::fromStdString(s.xFrom));
    x2t_->setText(QString::fromStdString(s.xTo));
    yup_->setText(QString::fromStdString(s.yUp));
    ydown_->setText(QString::fromStdString(s.yDown));
    schritte_->setText(QString::fromStdString(s.step));
    runden_->setText(QString::fromStdString(s.decimals));
    for (int i = 0; i < 3; ++i)
        colours_[i] = s.colours[i];
    showColours();
    CheckGrid_->setChecked(s.grid);
    // mode_ is set before setMode is called, so setMode sees no change and keeps the saved
    // formulas instead of loading the mode's samples.
    mode_ = s.mode;
    OptionCoord_[static_cast<int>(mode_)]->setChecked(true);
    // The saved formulas are shown in every mode; an empty one gets the mode's first sample.
    const QString f1 = QString::fromStdString(s.formula1);
    const QString f2 = QString::fromStdString(s.formula2);
    eingabe_->clear();
    eingabe_->addItems(samples(mode_, 1));
    // In Cart an empty saved formula1 gives "x^2". An empty formula2 takes value(0) of the empty
    // list, which is an empty string.
    eingabe_->setEditText(f1.isEmpty() ? samples(mode_, 1).value(0) : f1);
    eingabe2_->clear();
    eingabe2_->addItems(samples(mode_, 2));
    eingabe2_->setEditText(f2.isEmpty() ? samples(mode_, 2).value(0) : f2);
    setMode(mode_);
}

void FormGraphen::setMode(PlotMode mode) {
    if (running_) return;
    const bool changed = mode != mode_;
    mode_ = mode;
    // Keeps the radio buttons in step when the mode comes from the settings rather than a click.
    OptionCoord_[static_cast<int>(mode)]->setChecked(true);
    const bool cart = mode == PlotMode::Cart;
    if (changed) {
        // A new mode starts from its own samples.
        eingabe_->clear();
        eingabe_->addItems(samples(mode, 1));
        eingabe_->setEditText(samples(mode, 1).value(0));
        eingabe2_->clear();
        eingabe2_->addItems(samples(mode, 2));
        eingabe2_->setEditText(samples(mode, 2).value(0));
    }
    Label1_->setText(cart                     ? QStringLiteral("f(x) =")
                     : mode == PlotMode::Para ? QStringLiteral("x(t) =")
                                              : QStringLiteral("r(t) ="));
    // In polar mode this reads " (t) =", and Label14 with the phi sign is placed just before it,
    // so together they read as phi of t.
    Label13_->setText(mode == PlotMode::Para ? QStringLiteral("y(t) =") : QStringLiteral(" (t) ="));
    // Cart hides the t range and the second formula; the other modes hide the derivative buttons,
    // their swatches and the value table.
    for (QWidget* w : std::initializer_list<QWidget*>{Label16_, TextTStart_, Label15_, TextTEnde_,
                                                      Label13_, eingabe2_})
        w->setVisible(!cart);
    Label14_->setVisible(mode == PlotMode::Pola);
    for (QWidget* w : std::initializer_list<QWidget*>{Ableitung1_, Ableitung2_, LabelFarbe_[1],
                                                      LabelFarbe_[2], Label8_, List1_})
        w->setVisible(cart);
    // The button row and Label13's slot depend on mode_, so the layout is redone.
    layoutControls();
}

void FormGraphen::layoutControls() {
    // The max guards against a size below the minimum, which can occur before the window is shown.
    const int W = std::max(width(), minimumWidth());
    const int H = std::max(height(), minimumHeight());
    // The area is 2700 twips narrower and 3000 twips lower than the window.
    const int ax = 64, ay = 8, aw = W - px(2700), ah = H - px(3000);
    Grafik_->setGeometry(ax, ay, aw, ah);
    PicYSkala_->setGeometry(4, ay, ax - 6, ah);
    PicXSkala_->setGeometry(ax, ay + ah + 2, aw, 20);
    axisX_->setGeometry(ax + aw + 4, ay + ah + 2, 16, 20);
    axisY_->setGeometry(ax - 20, ay - 8, 14, 14);
    axisY_->setVisible(false);

    // The value table and its format to the right.
    const int rx = ax + aw + 6, rw = W - rx - 4;
    Label8_->setGeometry(rx, ay, rw, 18);
    // The list stops 146 pixels above the area's bottom, which leaves room for the rounding and
    // step block that starts 120 pixels above it.
    List1_->setGeometry(rx, ay + 20, rw, ah - 146);
    int y = ay + ah - 120;
    Label10_->setGeometry(rx, y, rw, 18);
    runden_->setGeometry(rx, y + 20, 36, 22);
    // Beside the field where it fits ("decimal place"), else on a line of its own
    // ("Nachkommastellen"): never cut.
    if (Label11_->fontMetrics().horizontalAdvance(Label11_->text()) <= rw - 44)
        Label11_->setGeometry(rx + 40, y + 18, rw - 40, 30);
    else
        Label11_->setGeometry(rx, y + 44, rw, 18);
    Label5_->setGeometry(rx, y + 70, rw, 18);
    schritte_->setGeometry(rx, y + 90, 60, 22);

    // Below the area: modes, ranges, formulas, buttons. They keep their distance from the
    // bottom edge.
    y = ay + ah + 28;
    int x = ax;
    for (QRadioButton* o : OptionCoord_) {
        o->setGeometry(x, y, 64, 22);
        x += 66;
    }
    CheckGrid_->setGeometry(x + 10, y, 90, 22);
    Check1_->setGeometry(x + 110, y, 20, 22);
    Label12_->setGeometry(x + 130, y, 200, 22);

    y += 28;
    x = ax;
    // Six label-and-field pairs, 104 pixels apart. The t pairs keep their slots in Cart even while
    // hidden.
    const std::pair<QLabel*, QLineEdit*> ranges[] = {
        {Label2_, x1t_},   {Label3_, x2t_},         {Label6_, yup_},
        {Label7_, ydown_}, {Label16_, TextTStart_}, {Label15_, TextTEnde_}};
    for (const auto& [l, f] : ranges) {
        l->setGeometry(x, y, 52, 22);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f->setGeometry(x + 54, y, 46, 22);
        x += 104;
    }

    y += 28;
    Label1_->setGeometry(ax - 50, y, 48, 24);
    Label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    eingabe_->setGeometry(ax, y, 300, 24);
    LabelFarbe_[0]->setGeometry(ax + 306, y + 2, 20, 20);
    y += 28;
    Label13_->setGeometry(ax - 42, y, 40, 24);
    Label13_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // 40 minus the label's hint width is the blank to the left of Label13's right-aligned text.
    // For a hint of 30, Label14 spans ax-46 to ax-32, and the text starts at ax-32.
    Label14_->setGeometry(ax - 42 - 14 + (40 - Label13_->sizeHint().width()), y, 14, 24);
    Label14_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // In Para the "y(t) =" label takes the same wider slot as Label1's "x(t) =".
    if (mode_ == PlotMode::Para) Label13_->setGeometry(ax - 50, y, 48, 24);
    eingabe2_->setGeometry(ax, y, 300, 24);

    x = ax;
    // In Cart the second formula row is hidden, so the buttons move up into its place.
    const int by = mode_ == PlotMode::Cart ? y : y + 28;
    for (QPushButton* b : {CommandDo_, CommandDel_, Ableitung1_, Ableitung2_}) {
        // Each button is at least 70 pixels wide, and wider when a translated caption needs it.
        const int bw = std::max(70, b->sizeHint().width());
        b->setGeometry(x, by, bw, 26);
        x += bw + 4;
    }
    // The two derivative swatches sit centred under their buttons, which pairs each colour with
    // its button.
    LabelFarbe_[1]->setGeometry(Ableitung1_->x() + Ableitung1_->width() / 2 - 10, by + 28, 20, 8);
    LabelFarbe_[2]->setGeometry(Ableitung2_->x() + Ableitung2_->width() / 2 - 10, by + 28, 20, 8);
    koordinaten_->setGeometry(ax + 340, ay + ah + 84, std::max(100, rx - ax - 340), 40);
}

void FormGraphen::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    layoutControls();
    if (running_) {
        // The plot under way stops; the area is prepared once it has.
        stop_ = true;
        resizePending_ = true;
        return;
    }
    if (isMinimized()) return;
    // A resize drops the curves, the table and the pointer text. Only axes or grid and the scales
    // come back, so curves must be drawn again.
    Grafik_->clear();
    koordinaten_->clear();
    List1_->clear();
    PreparePlot();
}

bool FormGraphen::ReadRanges() {
    const double x1 = readPointed(x1t_), x2 = readPointed(x2t_);
    const double y1 = readPointed(yup_), y2 = readPointed(ydown_);
    switch (orderRanges(x1, x2, y1, y2, view_)) {
    case RangeFault::XLimit:
        errorMessage(this, QStringLiteral("Error x Limit"));
        return false;
    case RangeFault::YLimit:
        errorMessage(this, QStringLiteral("Error y Limit"));
        return false;
    case RangeFault::None:
        break;
    }
    // The area's origin is the top-left corner (xFrom, top), and the negative height makes y grow
    // upwards. With x from -1 to 2, top 10 and bottom 0, this is setScale(-1, 10, 3, -10).
    Grafik_->setScale(view_.xFrom, view_.top, view_.xTo - view_.xFrom, -(view_.top - view_.bottom));
    return true;
}

bool FormGraphen::PreparePlot() {
    // finishPlot runs whatever prepareArea returns, so the buttons come back even after a range
    // error.
    const bool ok = prepareArea();
    finishPlot();
    return ok;
}

bool FormGraphen::prepareArea() {
    for (QWidget* b :
         std::initializer_list<QWidget*>{CommandDo_, CommandDel_, Ableitung1_, Ableitung2_})
        b->setEnabled(false);
    // picture_ formats the value-table rows of the next run.
    picture_ = valueTablePicture(readDecimals(fieldText(runden_)));
    // The step is not checked here; PlotRun reports a bad one as RunStatus::Step.
    step_ = readPointed(schritte_);
    if (!ReadRanges()) {
        // The scales keep the last range that could be drawn; a table of a curve that is no
        // longer shown would belong to nothing on the screen.
        List1_->clear();
        return false;
    }
    // Red axes through 0 are drawn only without the grid; with it, DrawGridAndScales draws grid
    // lines instead.
    if (!CheckGrid_->isChecked()) {
        Grafik_->draw([this](QPainter& p) {
            unsmoothed(p);
            p.setPen(cosmeticPen(colourFromNumber(kAxisColour)));
            p.drawLine(QLineF(0, view_.top, 0, view_.bottom));
            p.drawLine(QLineF(view_.xFrom, 0, view_.xTo, 0));
        });
    }
    DrawGridAndScales();
    return true;
}

void FormGraphen::finishPlot() {
    for (QWidget* b :
         std::initializer_list<QWidget*>{CommandDo_, CommandDel_, Ableitung1_, Ableitung2_})
        b->setEnabled(true);
}

void FormGraphen::DrawGridAndScales() {
    // Each strip shares one axis with the area and uses the same width or height in the layout, so
    // toPixel puts a mark beside the matching area pixel. The 10 units across are arbitrary.
    PicXSkala_->setScale(view_.xFrom, 0, view_.xTo - view_.xFrom, 10);
    PicYSkala_->setScale(0, view_.top, 10, -(view_.top - view_.bottom));
    PicXSkala_->clear();
    PicYSkala_->clear();
    const AxisMarks xm =
        axisMarks(view_.xFrom, view_.xTo, std::fabs(view_.xFrom) + std::fabs(view_.xTo));
    const AxisMarks ym =
        axisMarks(view_.bottom, view_.top, std::fabs(view_.top) + std::fabs(view_.bottom));
    const char sep = userDecimalSeparator();
    const auto markText = [sep](double v) { return QString::fromStdString(formatGeneral(v, sep)); };
    PicXSkala_->draw([&](QPainter& p) {
        // Texts and ticks are placed in pixels, so the world scale is dropped after toPixel.
        p.resetTransform();
        const QFontMetrics fm(p.font());
        const int w = PicXSkala_->width();
        // Every mark gets its tick; a text only where it keeps clear of the one before, so
        // that dense marks still read as numbers and never run together into a bar.
        double freeFrom = -1e9;
        for (double m : xm.marks) {
            const QPointF at = PicXSkala_->toPixel(QPointF(m, 1));
            p.drawLine(QPointF(at.x(), 0), QPointF(at.x(), 3));
            const QString t = markText(m);
            const int tw = fm.horizontalAdvance(t);
            // The text is centred on its tick but kept inside the strip. With w 400 and tw 20, a
            // mark at pixel 395 gets left 380.
            const double left = std::clamp(at.x() - tw / 2.0, 0.0, double(std::max(0, w - tw)));
            if (left < freeFrom) continue;
            p.drawText(QPointF(left, at.y() + fm.ascent()), t);
            freeFrom = left + tw + fm.horizontalAdvance(QLatin1Char(' '));
        }
    });
    PicYSkala_->draw([&](QPainter& p) {
        p.resetTransform();
        const QFontMetrics fm(p.font());
        const int h = PicYSkala_->height(), w = PicYSkala_->width();
        // From the bottom up, as the marks come: a text only where it keeps clear of the last.
        double freeBelow = 1e9;
        for (double m : ym.marks) {
            const QPointF at = PicYSkala_->toPixel(QPointF(1, m));
            p.drawLine(QPointF(w - 3, at.y()), QPointF(w, at.y()));
            // The baseline is centred on the tick by half the ascent, then clamped so the text
            // neither leaves the top nor drops below the bottom.
            const double base = std::clamp(at.y() + fm.ascent() / 2.0, double(fm.ascent()),
                                           double(h - fm.descent()));
            if (base + fm.descent() > freeBelow) continue;
            const QString t = markText(m);
            // at.x() is the pixel of world x 1 in a strip 10 units wide, one tenth of its width;
            // the text is elided to fit what is left.
            p.drawText(QPointF(at.x(), base), fm.elidedText(t, Qt::ElideRight, w - at.x() - 4));
            freeBelow = base - fm.ascent();
        }
    });
    if (!CheckGrid_->isChecked()) return;
    Grafik_->draw([&](QPainter& p) {
        unsmoothed(p);
        p.setPen(cosmeticPen(colourFromNumber(kGridColour)));
        for (double m : xm.marks)
            p.drawLine(QLineF(m, view_.top, m, view_.bottom));
        for (double m : ym.marks)
            p.drawLine(QLineF(view_.xFrom, m, view_.xTo, m));
        p.setPen(cosmeticPen(colourFromNumber(kGridColour), Qt::DotLine));
        // The dotted halfway lines lie between the solid mark lines.
        for (double m : xm.halfways)
            p.drawLine(QLineF(m, view_.top, m, view_.bottom));
        for (double m : ym.halfways)
            p.drawLine(QLineF(view_.xFrom, m, view_.xTo, m));
    });
}

void FormGraphen::Draw() {
    if (running_) return;
    // Only a new curve empties the table; derivative runs add to the drawing and leave the table
    // as it is.
    List1_->clear();
    run(RunKind::Curve);
}

void FormGraphen::FirstDerivative() {
    if (running_) return;
    run(RunKind::FirstDerivative);
}

void FormGraphen::SecondDerivative() {
    if (running_) return;
    run(RunKind::SecondDerivative);
}

void FormGraphen::ClearDrawing() {
    if (running_) return;
    Grafik_->clear();
    koordinaten_->clear();
    List1_->clear();
    PreparePlot();
}

void FormGraphen::rangeEdited() {
    if (running_) return;
    Grafik_->clear();
    PreparePlot();
}

void FormGraphen::run(RunKind kind) {
    // Forgets a stop left by an earlier run or by saveOnce.
    stop_ = false;
    // prepareArea has disabled the buttons, so a failure must re-enable them here.
    if (!prepareArea()) return finishPlot();
    // Each exit after this point restores the cursor, either through end or directly where the
    // window has gone.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both boxes are rewritten in place before reading, so the request and any saved text use t.
    if (mode_ == PlotMode::Para) {
        // Parametric formulas are shown in t.
        eingabe_->setEditText(QString::fromStdString(
            replaceStandalone(eingabe_->currentText().toStdString(), 'x', 't')));
        eingabe2_->setEditText(QString::fromStdString(
            replaceStandalone(eingabe2_->currentText().toStdString(), 'x', 't')));
    }
    RunRequest request;
    request.kind = kind;
    request.mode = mode_;
    request.formula1 = eingabe_->currentText().toStdString();
    request.formula2 = eingabe2_->currentText().toStdString();
    request.view = view_;
    request.step = step_;
    request.pixelsHigh = Grafik_->height();
    if (mode_ != PlotMode::Cart) {
        request.tStart = readPointed(TextTStart_);
        request.tEnd = readPointed(TextTEnde_);
    }
    PlotRun plot(engine_, request, messageBoxSink(this));
    const auto end = [this] {
        QApplication::restoreOverrideCursor();
        finishPlot();
    };
    switch (plot.status()) {
    case RunStatus::Ok:
        break;
    case RunStatus::TLimit:
        end();
        return errorMessage(this, QStringLiteral("Error t Limit"));
    case RunStatus::Step:
        end();
        return errorMessage(this, QStringLiteral("Error Step"));
    case RunStatus::Invalid:
        end();
        // The first derivative reports an invalid function in a plain box without the error icon;
        // the other kinds use errorMessage.
        if (kind == RunKind::FirstDerivative)
            return showMessage(this, QStringLiteral("Invalid function"), QString(),
                               MessageIcon::None);
        return errorMessage(this, QStringLiteral("Invalid function"));
    case RunStatus::Brackets:
    // These two end without a message here.
    case RunStatus::NotInMode:
        return end();
    }
    // Only a Cartesian curve run records what the table came from, so a double click after a
    // derivative still evaluates the curve.
    if (kind == RunKind::Curve && mode_ == PlotMode::Cart) {
        tableFrom_ = view_.xFrom;
        tableStep_ = step_;
        tableFormula_ = preparePlotFormula(request.formula1);
    }

    const QColor colour = this->colour(kind == RunKind::Curve             ? 0
                                       : kind == RunKind::FirstDerivative ? 1
                                                                          : 2);
    const char sep = userDecimalSeparator();
    const QString failed = tr("Error");
    std::vector<QLineF> lines;
    QStringList rows;
    // Segments are drawn in one paint call and rows added to the list at once, per time slice
    // instead of per step.
    const auto flush = [&] {
        if (!lines.empty())
            Grafik_->draw([&](QPainter& p) {
                unsmoothed(p);
                p.setPen(cosmeticPen(colour));
                p.drawLines(lines.data(), int(lines.size()));
            });
        lines.clear();
        if (!rows.isEmpty()) List1_->addItems(rows);
        rows.clear();
    };

    // The QPointer shows whether processEvents deleted the window.
    QPointer<FormGraphen> self(this);
    running_ = true;
    // An application-wide filter sees presses on every child, so eventFilter can turn them into
    // stop requests; it is removed after the loop.
    qApp->installEventFilter(this);
    QElapsedTimer slice;
    slice.start();
    RunStep s;
    while (plot.next(s)) {
        if (s.draw) lines.emplace_back(s.x0, s.y0, s.x1, s.y1);
        // A step without a y value still gives a row, ending in the translated "Error".
        if (s.hasRow)
            rows << QString::fromStdString(formatPicture(s.rowX, picture_, sep)) +
                        QStringLiteral(" -> ") +
                        (s.rowY ? QString::fromStdString(formatPicture(*s.rowY, picture_, sep))
                                : failed);
        if (slice.elapsed() >= kSliceMs) {
            flush();
            QCoreApplication::processEvents();
            // The navigator may have closed the window meanwhile.
            if (!self) {
                QApplication::restoreOverrideCursor();
                return;
            }
            // stop_ is only checked after a slice, so a stop takes effect within about kSliceMs of
            // plotting.
            if (stop_) break;
            slice.restart();
        }
    }
    flush();
    qApp->removeEventFilter(this);
    running_ = false;
    end();
    // A resize during the run cleared nothing; the area is prepared for the new size now.
    if (resizePending_) {
        resizePending_ = false;
        Grafik_->clear();
        koordinaten_->clear();
        List1_->clear();
        PreparePlot();
    }
}

bool FormGraphen::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                       type == QEvent::MouseButtonDblClick;
    // While running, presses in this window are swallowed as stop requests. Presses elsewhere pass
    // on, and nothing else is filtered.
    if (running_ && press) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && (w == this || isAncestorOf(w))) {
            // Any key or press in the window stops the plot and does nothing else.
            stop_ = true;
            return true;
        }
        return false;
    }
    // Colours are picked only between runs, on the release over a swatch.
    if (type == QEvent::MouseButtonRelease && !running_) {
        for (int i = 0; i < 3; ++i)
            if (watched == LabelFarbe_[i]) pickColour(i);
    }
    return ToolWindow::eventFilter(watched, event);
}

void FormGraphen::pickColour(int which) {
    const std::optional<QColor> c = chooseColour(this, colour(which));
    // Cancelling keeps the old colour. A new colour affects only later runs, not curves already
    // drawn.
    if (!c) return;
    colours_[which] = numberFromColour(*c);
    showColours();
}

void FormGraphen::showPointer(double x, double y) {
    const char sep = userDecimalSeparator();
    try {
        koordinaten_->setText(
            QStringLiteral("x = ") + QString::fromStdString(formatPicture(x, "####0.0#", sep)) +
            QStringLiteral("\ny = ") + QString::fromStdString(formatPicture(y, "####0.0#", sep)));
    } catch (const CalcError&) {
        koordinaten_->clear();
    }
}

void FormGraphen::showTableRow(int row) {
    // tableStep_ stays 0 until a Cartesian curve has run, so a double click before that does
    // nothing.
    if (running_ || row < 0 || tableStep_ == 0) return;
    // Row n is taken as the n-th step from the table's start; with start -1 and step 0.5, row 3
    // gives x 0.5.
    const double x = double(row) * tableStep_ + tableFrom_;
    const std::optional<double> y = engine_.Wert(x, tableFormula_);
    if (!y) return;
    // y is clamped to what the area can show at its current height, so the lines stay within the
    // drawing.
    const double yc = clampToView(*y, view_, Grafik_->height());
    Grafik_->draw([&](QPainter& p) {
        unsmoothed(p);
        p.setPen(cosmeticPen(colourFromNumber(kTableLineColour)));
        // One line runs from the point down or up to the x axis, the other across to the y axis.
        p.drawLine(QLineF(x, yc, x, 0));
        p.drawLine(QLineF(x, yc, 0, yc));
    });
}

GraphSettings FormGraphen::currentSettings() const {
    GraphSettings s;
    s.formula1 = eingabe_->currentText().toStdString();
    s.xFrom = fieldText(x1t_);
    s.xTo = fieldText(x2t_);
    s.yUp = fieldText(yup_);
    s.yDown = fieldText(ydown_);
    s.step = fieldText(schritte_);
    s.decimals = fieldText(runden_);
    s.mode = mode_;
    // The second formula is saved empty in Cart, where its box is hidden.
    s.formula2 = mode_ == PlotMode::Cart ? std::string() : eingabe2_->currentText().toStdString();
    for (int i = 0; i < 3; ++i)
        s.colours[i] = colours_[i];
    s.grid = CheckGrid_->isChecked();
    return s;
}

void FormGraphen::saveSettings() {
    const std::string text = writeGraphSettings(currentSettings());
    if (!writeFileAtomically(dataFile(kGraphFile), QByteArray::fromStdString(text)))
        errorMessage(nullptr, QStringLiteral("Error Could Not Open/Save graph.dat"));
}

void FormGraphen::saveOnce() {
    // The first caller wins, whether aboutToQuit or the destructor. Setting stop_ makes a plot
    // still running stop at its next slice.
    if (saved_) return;
    saved_ = true;
    stop_ = true;
    if (Check1_->isChecked()) saveSettings();
}

} // namespace vuvovo
