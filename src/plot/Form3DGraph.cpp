/*
 * Builds and drives the 3D plot window. Evaluate reads the seven range fields and checks them,
 * then prepares the formula from the combo box and fills a new Surface through the script engine.
 * Only if that succeeds does it keep the surface and project it for the display centre; Project
 * then turns the grid for a pointer position, and Redraw draws its x and y lines. Pointer
 * positions come from the event filter on the display, the arrow keys and the animation timer, and
 * each passes through constrained first. entries_ and the combo box items are kept index for index
 * by loadList, addEntry and deleteEntry.
 */
#include "plot/Form3DGraph.h"

#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"
#include "ui/Twips.h"
#include "ui/TypedComboBox.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vuvovo {

namespace {

const QString kListFile = QStringLiteral("Formulae.txt");
// Side of the square display in pixels; the drawing scale uses the same numbers, so one drawing
// unit is one pixel and the centre is (275, 275).
constexpr int kDisplayPixels = 550;

// A plain box: no title of its own, no icon.
void plainMessage(QWidget* parent, const QString& text) {
    showMessage(parent, text, QString(), MessageIcon::None);
}

// Load and save failures both show this one text.
void listMessage(QWidget* parent) {
    plainMessage(parent, QStringLiteral("Cannot open or error in Formulae.txt\nMust be in same "
                                        "Folder as Application"));
}

QString numberText3D(double v) {
    return QString::fromStdString(formatGeneral(v));
}

// The small fixed sketch of the axes beside the display.
class AxisSketch : public QWidget {
public:
    explicit AxisSketch(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("picAxes"));
        setFixedSize(110, 90);
    }

protected:
    // Fixed pixel coordinates: three lines from a common origin at (22, 66), each labelled near
    // its end; the vertical and the slanted line each carry two axis names.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF o(22, 66);
        const QPointF ends[] = {{96, 66}, {22, 10}, {50, 42}};
        const QString names[] = {QStringLiteral("X"), QStringLiteral("Z, Y"),
                                 QStringLiteral("Y, Z")};
        const QPointF at[] = {{90, 84}, {28, 14}, {56, 40}};
        for (int i = 0; i < 3; ++i) {
            p.drawLine(o, ends[i]);
            p.drawText(at[i], names[i]);
        }
    }
};

} // namespace

// Makes a number field and, as a separate child named upDown, a column of auto-repeating up and
// down arrows that add or subtract step. The constructor's frame lambda finds that column by name,
// so upDown must be "UpDown" followed by the field name without its first three letters.
QLineEdit* Form3DGraph::upDownField(const QString& name, const QString& upDown, const QString& text,
                                    double step) {
    auto* field = named(new QLineEdit(text, this), name);
    field->setFixedWidth(64);
    auto* buttons = named(new QWidget(this), upDown);
    auto* col = new QVBoxLayout(buttons);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    for (int sign : {1, -1}) {
        auto* b = named(new QToolButton(buttons),
                        upDown + (sign > 0 ? QStringLiteral("Up") : QStringLiteral("Down")));
        b->setArrowType(sign > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(18, 11);
        b->setAutoRepeat(true);
        col->addWidget(b);
        // Each click rereads the field. Unreadable text is left alone, and so is a sum that is not
        // finite, such as an overflow past the largest double. Example: "6" with step 1 becomes
        // "7" on Up.
        connect(b, &QToolButton::clicked, this, [field, sign, step] {
            double v = 0;
            try {
                v = readFieldText(field->text().toStdString());
            } catch (const CalcError&) {
                return;
            }
            const double next = v + sign * step;
            if (std::isfinite(next)) field->setText(numberText3D(next));
        });
    }
    // Links the arrow column back to its field through a dynamic property.
    buttons->setProperty("field", QVariant::fromValue<QObject*>(field));
    return field;
}

Form3DGraph::Form3DGraph(QWidget* parent) : ToolWindow(QStringLiteral("Form3DGraph"), parent) {
    // The display at its design size and the controls beside it.
    setMinimumSize(std::max(px(10000), 900), px(10000));
    picDisplay_ = named(new DrawingArea(this), QStringLiteral("picDisplay"));
    picDisplay_->setFixedSize(kDisplayPixels, kDisplayPixels);
    picDisplay_->setScale(0, 0, kDisplayPixels, kDisplayPixels);
    picDisplay_->copyAction()->setObjectName(QStringLiteral("mnuCopy"));
    picDisplay_->setCopyText(tr("Copy"));
    picDisplay_->setFocusPolicy(Qt::StrongFocus);
    // Mouse and key events on the display reach this window through eventFilter.
    picDisplay_->installEventFilter(this);
    labTitle_ = named(new QLabel(this), QStringLiteral("labTitle"));
    QFont big = labTitle_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    labTitle_->setFont(big);

    Combo1_ = named(new QComboBox(this), QStringLiteral("Combo1"));
    makeTypedComboBox(Combo1_);
    Combo1_->setMinimumWidth(260);
    // activated fires only when the user chooses an item, so setting the index from code does not
    // copy an entry's ranges into the fields.
    connect(Combo1_, &QComboBox::activated, this, &Form3DGraph::pickEntry);

    const auto frame = [this](const QString& name, const QString& caption, QLineEdit* field) {
        auto* box = named(new QGroupBox(caption, this), name);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(6, 2, 6, 4);
        row->addWidget(field);
        // Example: "txtZLIM".mid(3) is "ZLIM", which finds the "UpDownZLIM" column; every field
        // therefore has to be made by upDownField before frame is called.
        const QString upDown = QStringLiteral("UpDown") + field->objectName().mid(3);
        row->addWidget(findChild<QWidget*>(upDown));
        row->addStretch(1);
        return box;
    };
    txtYHI_ = upDownField(QStringLiteral("txtYHI"), QStringLiteral("UpDownYHI"), "6", 1);
    txtYLO_ = upDownField(QStringLiteral("txtYLO"), QStringLiteral("UpDownYLO"), "-6", 1);
    txtXHI_ = upDownField(QStringLiteral("txtXHI"), QStringLiteral("UpDownXHI"), "6", 1);
    txtXLO_ = upDownField(QStringLiteral("txtXLO"), QStringLiteral("UpDownXLO"), "-6", 1);
    // The Z limit moves by 10 per arrow click, the other fields by 1.
    txtZLIM_ = upDownField(QStringLiteral("txtZLIM"), QStringLiteral("UpDownZLIM"), "100", 10);
    txtPERSPEC_ =
        upDownField(QStringLiteral("txtPERSPEC"), QStringLiteral("UpDownPERSPEC"), "20", 1);
    txtPlotIntv_ =
        upDownField(QStringLiteral("txtPlotIntv"), QStringLiteral("UpDownPlotIntv"), "20", 1);
    auto* fields = new QGridLayout;
    fields->setSpacing(4);
    fields->addWidget(frame(QStringLiteral("frmYHI"), tr("Y-High"), txtYHI_), 0, 0);
    fields->addWidget(frame(QStringLiteral("frmYLO"), tr("Y-Low"), txtYLO_), 0, 1);
    fields->addWidget(frame(QStringLiteral("frmXHI"), QStringLiteral("X-High"), txtXHI_), 1, 0);
    fields->addWidget(frame(QStringLiteral("frmXLO"), QStringLiteral("X-Low"), txtXLO_), 1, 1);
    fields->addWidget(frame(QStringLiteral("frmZLIM"), tr("Z +/- Limits"), txtZLIM_), 2, 0);
    fields->addWidget(frame(QStringLiteral("frmPERSPEC"), tr("Perspec Dis"), txtPERSPEC_), 2, 1);
    fields->addWidget(
        frame(QStringLiteral("frmPlotIntv"), QStringLiteral("Plot Interval"), txtPlotIntv_), 3, 0);

    Check1_ = named(new QCheckBox(tr("Perspective"), this), QStringLiteral("Check1"));
    chkAddMirror_ = named(new QCheckBox(tr("Add mirror"), this), QStringLiteral("chkAddMirror"));
    OptionRot_ = named(new QRadioButton(tr("XY-rotation"), this), QStringLiteral("OptionRot"));
    chkXROT_ = named(new QRadioButton(tr("X-rotation only"), this), QStringLiteral("chkXROT"));
    chkYROT_ = named(new QRadioButton(tr("Y-rotation only"), this), QStringLiteral("chkYROT"));
    OptionRot_->setChecked(true);
    // Filled backgrounds let showColours paint these two buttons in the X and Y line colours.
    for (QRadioButton* r : {chkXROT_, chkYROT_})
        r->setAutoFillBackground(true);

    cmdAnim_ = named(new QPushButton(tr("Rotate Animation"), this), QStringLiteral("cmdAnim"));
    auto* delay = named(new QGroupBox(tr("Delay"), this), QStringLiteral("Frame1"));
    SliderRotSpeed_ = named(new QSlider(Qt::Horizontal, delay), QStringLiteral("SliderRotSpeed"));
    // Never a 0 ms timer, which would leave no time for anything else.
    SliderRotSpeed_->setRange(10, 500);
    SliderRotSpeed_->setValue(50);
    SliderRotSpeed_->setSingleStep(10);
    SliderRotSpeed_->setPageStep(50);
    (new QVBoxLayout(delay))->addWidget(SliderRotSpeed_);
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(SliderRotSpeed_->value());
    // The timer interval follows the slider at once, also while the animation runs.
    connect(SliderRotSpeed_, &QSlider::valueChanged, Timer1_,
            [this](int ms) { Timer1_->setInterval(ms); });
    connect(Timer1_, &QTimer::timeout, this, &Form3DGraph::animationTick);
    connect(cmdAnim_, &QPushButton::clicked, this, &Form3DGraph::toggleAnimation);

    cmdEvaluate_ =
        named(new QPushButton(tr("&Evaluate formula"), this), QStringLiteral("cmdEvaluate"));
    connect(cmdEvaluate_, &QPushButton::clicked, this, &Form3DGraph::Evaluate);
    cmdADD_ = named(new QPushButton(QStringLiteral("Add"), this), QStringLiteral("cmdADD"));
    cmdSAVE_ = named(new QPushButton(QStringLiteral("Save"), this), QStringLiteral("cmdSAVE"));
    cmdLOAD_ = named(new QPushButton(QStringLiteral("Load"), this), QStringLiteral("cmdLOAD"));
    cmdCLEAR_ =
        named(new QPushButton(QStringLiteral("Del. Item"), this), QStringLiteral("cmdCLEAR"));
    connect(cmdADD_, &QPushButton::clicked, this, &Form3DGraph::addEntry);
    connect(cmdSAVE_, &QPushButton::clicked, this, &Form3DGraph::saveList);
    connect(cmdLOAD_, &QPushButton::clicked, this, &Form3DGraph::loadList);
    connect(cmdCLEAR_, &QPushButton::clicked, this, &Form3DGraph::deleteEntry);

    LabelFarbeX_ = named(new QLabel(this), QStringLiteral("LabelFarbeX"));
    LabelFarbeY_ = named(new QLabel(this), QStringLiteral("LabelFarbeY"));
    for (QLabel* swatch : {LabelFarbeX_, LabelFarbeY_}) {
        swatch->setFixedSize(24, 24);
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        swatch->setCursor(Qt::PointingHandCursor);
        // A mouse release on either swatch opens the colour picker; see eventFilter.
        swatch->installEventFilter(this);
    }

    auto* readout = named(new QGroupBox(QStringLiteral("XYZ"), this), QStringLiteral("frmXYXRes"));
    auto* readoutRows = new QGridLayout(readout);
    const char* axes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        picXYZ_[i] = named(new QLabel(readout), QStringLiteral("picXYZ(%1)").arg(i));
        picXYZ_[i]->setFrameShape(QFrame::Panel);
        picXYZ_[i]->setFrameShadow(QFrame::Sunken);
        picXYZ_[i]->setMinimumWidth(90);
        readoutRows->addWidget(new QLabel(QString::fromLatin1(axes[i]), readout), i, 0);
        readoutRows->addWidget(picXYZ_[i], i, 1);
    }

    // Layout: the display on the left, everything else in a column beside it.
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    side->addWidget(Combo1_);
    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdADD_, cmdSAVE_, cmdLOAD_, cmdCLEAR_})
        listButtons->addWidget(b);
    side->addLayout(listButtons);
    side->addWidget(cmdEvaluate_);
    side->addLayout(fields);
    auto* options = new QGridLayout;
    options->addWidget(Check1_, 0, 0);
    options->addWidget(chkAddMirror_, 0, 1);
    options->addWidget(OptionRot_, 1, 0);
    options->addWidget(chkXROT_, 2, 0);
    options->addWidget(chkYROT_, 3, 0);
    auto* swatches = new QHBoxLayout;
    swatches->addWidget(LabelFarbeX_);
    swatches->addWidget(LabelFarbeY_);
    swatches->addStretch(1);
    options->addLayout(swatches, 1, 1);
    side->addLayout(options);
    auto* anim = new QHBoxLayout;
    anim->addWidget(cmdAnim_);
    anim->addWidget(delay, 1);
    side->addLayout(anim);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(readout);
    bottom->addWidget(new AxisSketch(this));
    side->addLayout(bottom);
    side->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(labTitle_);
    left->addWidget(picDisplay_);
    left->addStretch(1);
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(8, 6, 8, 6);
    main->addLayout(left);
    main->addLayout(side, 1);

    // Runs before anything is drawn, so the swatches and the two radio buttons start in the
    // default green and cyan.
    showColours();
    // Loading: the list, the title, the defaults, then the first entry evaluated.
    loadList();
    labTitle_->setText(QStringLiteral("Saddle"));
    // setCurrentIndex emits no activated, so the first evaluation uses the field defaults (−6 to
    // 6, limit 100) rather than the entry's stored ranges; a successful Evaluate then replaces the
    // "Saddle" title.
    if (Combo1_->count() > 0) Combo1_->setCurrentIndex(0);
    // The arrow keys start from the display centre.
    pointer_ = QPointF(kDisplayPixels / 2.0, kDisplayPixels / 2.0);
    Evaluate();
}

Form3DGraph::~Form3DGraph() {
    // Stops the animation before the window's members are torn down.
    Timer1_->stop();
}

void Form3DGraph::showColours() {
    // Sets both the Window and the Button role, so the auto-filled labels and the radio buttons
    // show the colour whichever of the two roles their style paints with.
    const auto paint = [](QWidget* w, const QColor& c) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Button, c);
        w->setPalette(p);
    };
    paint(LabelFarbeX_, xColour_);
    paint(chkXROT_, xColour_);
    paint(LabelFarbeY_, yColour_);
    paint(chkYROT_, yColour_);
}

// Reads the seven fields in order into one set of limits. At the first unreadable field it shows
// the error number, its description and the offending text, then sets ok to false and returns the
// partly filled limits, which callers must ignore. The answer from askRetry is not used here.
SurfaceLimits Form3DGraph::readLimits(bool& ok) {
    SurfaceLimits l;
    ok = true;
    const std::pair<QLineEdit*, double*> fields[] = {
        {txtYHI_, &l.yHigh},        {txtYLO_, &l.yLow},    {txtXHI_, &l.xHigh},
        {txtXLO_, &l.xLow},         {txtZLIM_, &l.zLimit}, {txtPERSPEC_, &l.perspective},
        {txtPlotIntv_, &l.gridSize}};
    for (const auto& [field, value] : fields) {
        try {
            *value = readFieldText(field->text().toStdString());
        } catch (const CalcError& e) {
            askRetry(this,
                     QStringLiteral("Error #%1 ").arg(e.number()) +
                         QString::fromStdString(errorDescription(e.number())) + QLatin1Char('\n') +
                         field->text(),
                     QString(), MessageIcon::None);
            ok = false;
            return l;
        }
    }
    return l;
}

void Form3DGraph::Evaluate() {
    bool ok = false;
    const SurfaceLimits limits = readLimits(ok);
    if (!ok) return;
    int n = 0;
    // checkLimits either returns a message, which is shown and ends the evaluation, or fills n,
    // which is then passed to evaluateSurface.
    if (const std::optional<std::string> problem = checkLimits(limits, n))
        return plainMessage(this, QString::fromStdString(*problem));
    const std::string typed = Combo1_->currentText().toStdString();
    std::string formula;
    try {
        formula = prepareSurfaceFormula(typed, [this](const std::string& text, const std::string&) {
            plainMessage(this, QString::fromStdString(text));
        });
    } catch (const CalcError& e) {
        // The error box shows the number and description with the typed text stripped of its
        // description part.
        askRetry(this,
                 QStringLiteral("Error #%1 ").arg(e.number()) +
                     QString::fromStdString(errorDescription(e.number())) + QLatin1Char('\n') +
                     QString::fromStdString(formulaWithoutDescription(typed)),
                 QString(), MessageIcon::None);
        return;
    }
    // An empty prepared formula whose text has unbalanced brackets ends the evaluation silently;
    // an empty one with balanced brackets still goes on to evaluateSurface.
    if (formula.empty() && !bracketsBalanced(lowerCased(formulaWithoutDescription(typed)))) return;
    // last_ takes the ranges before the evaluation, so even a cancelled evaluation changes what
    // Add stores.
    last_.yHigh = limits.yHigh;
    last_.yLow = limits.yLow;
    last_.xHigh = limits.xHigh;
    last_.xLow = limits.xLow;
    last_.zLimit = limits.zLimit;
    // Clamping to ±1e9 keeps the rounded value within int: for example 20.4 becomes 20, and 1e12
    // becomes 1000000000.
    last_.perspective = int(std::nearbyint(std::clamp(limits.perspective, -1e9, 1e9)));
    Surface next;
    // The new grid is built aside, so a cancelled or failed evaluation leaves the previous surface
    // and picture in place; each question raised during evaluation goes to askRetry, and its
    // answer is returned to evaluateSurface.
    const bool done =
        evaluateSurface(SCI_, formula, limits, n, next, [this](int, const std::string& text) {
            return askRetry(this, QString::fromStdString(text), QString(), MessageIcon::None);
        });
    if (!done) return;
    surface_ = std::move(next);
    evaluated_ = true;
    // The title names what is drawn: a list entry's title, nothing for a formula typed bare.
    labTitle_->setText(QString::fromStdString(formulaTitle(typed)));
    // A fresh grid is always shown in the centre view, whatever the pointer's last position.
    Project(picDisplay_->width() / 2.0, picDisplay_->height() / 2.0);
}

void Form3DGraph::Project(double px, double py) {
    // There is nothing to project until an evaluation has succeeded.
    if (!evaluated_) return;
    bool ok = true;
    double distance = 20;
    try {
        // The perspective field is reread on every move, so an edit takes effect without a new
        // evaluation; unreadable text turns perspective off for this projection only.
        distance = readFieldText(txtPERSPEC_->text().toStdString());
    } catch (const CalcError&) {
        ok = false;
    }
    ProjectionOptions opt;
    opt.perspective = Check1_->isChecked() && ok;
    opt.distance = distance;
    // Qualified because the member Project hides the free function of the same name.
    vuvovo::Project(surface_, px, py, picDisplay_->width(), picDisplay_->height(), opt);
    Redraw();
}

void Form3DGraph::Redraw() {
    const double h = picDisplay_->height();
    // The lines are recomputed from the projected surface on each redraw, with the mirror image
    // added when chkAddMirror is ticked.
    const SurfaceLines lines = surfaceLines(surface_, h, chkAddMirror_->isChecked());
    const QColor back = Qt::black; // the window-frame colour of the classic system palette
    picDisplay_->draw([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(0, 0, picDisplay_->width(), h), back);
        QPen pen(xColour_);
        // Cosmetic pens stay one pixel wide under any painter transform, and with antialiasing off
        // the lines stay crisp.
        pen.setCosmetic(true);
        p.setPen(pen);
        for (const QPolygon& line : lines.xLines)
            p.drawPolyline(line);
        // The y lines are drawn after the x lines, so they cover the crossings.
        pen.setColor(yColour_);
        p.setPen(pen);
        for (const QPolygon& line : lines.yLines)
            p.drawPolyline(line);
    });
}

QPointF Form3DGraph::constrained(QPointF at) const {
    // Example: after a right press at (100, 200), X-rotation only turns (300, 250) into (100,
    // 250), so only vertical movement changes the view; before any right press the held point is
    // (0, 0).
    if (chkXROT_->isChecked()) at.setX(rightPress_.x());
    if (chkYROT_->isChecked()) at.setY(rightPress_.y());
    return at;
}

void Form3DGraph::showNearest(double px, double py) {
    for (QLabel* f : picXYZ_)
        f->clear();
    // When no nearest point is found, all three fields show zero.
    const std::optional<std::size_t> k = nearestPoint(surface_, px, py);
    const double values[] = {k ? surface_.x[*k] : 0.0, k ? surface_.y[*k] : 0.0,
                             k ? surface_.z[*k] : 0.0};
    for (int i = 0; i < 3; ++i)
        picXYZ_[i]->setText(QString::fromStdString(sevenDigitText(values[i])));
}

void Form3DGraph::moveBy(int dx, int dy) {
    // One pixel per arrow key, added to the window's own pointer rather than read back from the
    // screen.
    pointer_ += QPointF(dx, dy);
    // The screen pointer follows where the platform allows; the window keeps its own.
    QCursor::setPos(picDisplay_->mapToGlobal(pointer_.toPoint()));
    const QPointF at = constrained(pointer_);
    Project(at.x(), at.y());
}

bool Form3DGraph::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picDisplay_) {
        switch (event->type()) {
        // A press moves the kept pointer without turning the view; a right press also stores the
        // point that the "only" modes hold fixed.
        case QEvent::MouseButtonPress: {
            const auto* me = static_cast<QMouseEvent*>(event);
            pointer_ = me->position();
            if (me->button() == Qt::RightButton) rightPress_ = me->position();
            break;
        }
        case QEvent::MouseMove: {
            const auto* me = static_cast<QMouseEvent*>(event);
            pointer_ = me->position();
            // Moving with any button held turns the view; moving with no button only reports the
            // nearest grid point.
            if (me->buttons() != Qt::NoButton) {
                const QPointF at = constrained(me->position());
                Project(at.x(), at.y());
            } else {
                showNearest(me->position().x(), me->position().y());
            }
            break;
        }
        case QEvent::KeyPress:
            keyPressEvent(static_cast<QKeyEvent*>(event));
            // Arrow keys are consumed here; any other key is returned unfiltered, so the display
            // handles it in the normal way.
            return event->isAccepted();
        default:
            break;
        }
    }
    // Releases on the two swatches open the colour picker, and every event also goes on to
    // ToolWindow's filter.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == LabelFarbeX_) pickColour(true);
        if (watched == LabelFarbeY_) pickColour(false);
    }
    return ToolWindow::eventFilter(watched, event);
}

void Form3DGraph::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveBy(-1, 0);
        break;
    case Qt::Key_Right:
        moveBy(1, 0);
        break;
    case Qt::Key_Up:
        moveBy(0, -1);
        break;
    case Qt::Key_Down:
        moveBy(0, 1);
        break;
    default:
        // Keys other than the arrows are ignored, so they propagate to the parent.
        event->ignore();
        return;
    }
    event->accept();
}

void Form3DGraph::pickColour(bool xLines) {
    QColor& target = xLines ? xColour_ : yColour_;
    const std::optional<QColor> c = chooseColour(this, target);
    // A cancelled picker leaves the colour as it was; a new colour shows on the swatches at once
    // and in the drawing at the next redraw.
    if (!c) return;
    target = *c;
    showColours();
}

void Form3DGraph::toggleAnimation() {
    // start uses the interval the slider last set.
    if (Timer1_->isActive())
        Timer1_->stop();
    else
        Timer1_->start();
}

void Form3DGraph::animationTick() {
    // Both coordinates go through the same step function from (0, 0), so the view turns along the
    // diagonal unless an "only" mode holds one coordinate fixed.
    animation_ = QPointF(animationStep(animation_.x()), animationStep(animation_.y()));
    const QPointF at = constrained(animation_);
    Project(at.x(), at.y());
}

void Form3DGraph::loadList() {
    entries_.clear();
    Combo1_->clear();
    // The file is read with a limit of 1 << 20 = 1048576 bytes; a failed read counts as an empty,
    // faulty list, which leaves the combo box empty and shows the message.
    const FileRead file = readFile(dataFile(kListFile), 1 << 20);
    const FormulaList list = file.ok ? readFormulaList(file.bytes) : FormulaList{{}, false};
    entries_ = list.entries;
    for (const FormulaEntry& e : entries_)
        Combo1_->addItem(QString::fromStdString(e.formula));
    if (!list.ok) listMessage(this);
    if (!entries_.empty()) Combo1_->setCurrentIndex(0);
}

void Form3DGraph::saveList() {
    // An empty list is never written, so deleting every entry leaves the file as it was.
    if (entries_.empty()) return;
    // The write goes through writeFileAtomically; when it reports failure, the shared list message
    // is shown.
    if (!writeFileAtomically(dataFile(kListFile),
                             QByteArray::fromStdString(writeFormulaList(entries_))))
        listMessage(this);
}

void Form3DGraph::addEntry() {
    const QString text = Combo1_->currentText();
    if (text.isEmpty()) return;
    // The new entry takes the ranges of the last evaluation or pick, not the fields' current text;
    // the same formula may be added more than once.
    FormulaEntry e = last_;
    e.formula = text.toStdString();
    entries_.push_back(e);
    Combo1_->addItem(text);
    Combo1_->setCurrentIndex(Combo1_->count() - 1);
}

void Form3DGraph::deleteEntry() {
    const int i = Combo1_->currentIndex();
    // Deletes only when the index is within entries_ and the edit text still equals the selected
    // item, so text typed over the selection is not mistaken for it.
    if (i < 0 || i >= int(entries_.size()) || Combo1_->itemText(i) != Combo1_->currentText())
        return;
    entries_.erase(entries_.begin() + i);
    Combo1_->removeItem(i);
}

void Form3DGraph::pickEntry(int index) {
    if (index < 0 || index >= int(entries_.size())) return;
    const FormulaEntry& e = entries_[std::size_t(index)];
    labTitle_->setText(QString::fromStdString(formulaTitle(e.formula)));
    txtYHI_->setText(numberText3D(e.yHigh));
    txtYLO_->setText(numberText3D(e.yLow));
    txtXHI_->setText(numberText3D(e.xHigh));
    txtXLO_->setText(numberText3D(e.xLow));
    txtZLIM_->setText(numberText3D(e.zLimit));
    // The perspective is an int, so it shows with no fractional part; the plot interval field
    // keeps its current value.
    txtPERSPEC_->setText(QString::number(e.perspective));
    // last_ follows the pick, so Add right after a pick copies these ranges.
    last_ = e;
}

} // namespace vuvovo
