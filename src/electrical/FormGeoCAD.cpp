/*
 * An interactive drawing window for lines and circles in world coordinates. A left click starts or
 * finishes an object, a right click selects one, and two small handle labels over the area let a
 * selected object be reshaped. All objects live in doc_ in one index space, lines first and
 * circles after; painting, selection and live-object tracking all use it. mode_ records whether a
 * line or circle is being drawn or moved, and each mouse event updates that live object and calls
 * repaintArea. The area keeps cached layers split around the live object, and large ranges are
 * painted in two threads. The grid with its scale bars, clipboard copy and .gca save and load
 * complete the window.
 */
#include "electrical/FormGeoCAD.h"

#include "collection/DrawingArea.h"
#include "collection/ToolKit.h"
#include "core/CheckedMath.h"
#include "core/ColourNumber.h"
#include "core/NumberText.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <thread>

namespace vuvovo {

namespace {

const QString kFilter = QStringLiteral("GeoCadFile (*.gca)");
// Side of a handle square in pixels. Because it is odd, subtracting half (3) centres the square on
// a point.
constexpr int kHandlePx = 7;

// Maps the 1-based line type from the third combo to a pen style; 1 and any unknown number draw
// solid.
Qt::PenStyle penStyle(int style) {
    switch (style) {
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    default:
        return Qt::SolidLine;
    }
}

// The pen is cosmetic, so its width stays in pixels whatever scale the area's transform applies.
QPen objectPen(int colour, int style, int width) {
    QPen pen(colourFromNumber(colour), width);
    pen.setCosmetic(true);
    pen.setStyle(penStyle(style));
    return pen;
}

// Converts text from the core helpers; fromStdString reads it as UTF-8.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// Builds the controls on the left and the area between its scale bars on the right, then wires
// them. Apply at the end sets the first scale and paints.
FormGeoCAD::FormGeoCAD(QWidget* parent) : ToolWindow(QStringLiteral("FormGeoCAD"), parent) {
    QVBoxLayout* main = standardLayout(this);
    main->addWidget(titleLabel(this, tr("Geo CAD"), QStringLiteral("LabelTitel")));
    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);

    // Left: attributes, world area, switches and commands.
    auto* left = new QGridLayout;
    left->setVerticalSpacing(px(60));
    int row = 0;
    // Adds a caption spanning both columns on the next free row. row is shared with the loops
    // below, so the order of calls is the order on screen.
    auto caption = [this, left, &row](const QString& text, const QString& name) {
        left->addWidget(named(new QLabel(text, this), name), row++, 0, 1, 2);
    };
    const QString comboCaption[3] = {tr("Type"), tr("Pencil Width"), tr("Type of Line")};
    const QStringList items[3] = {
        {tr("Line"), tr("Circle")},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
         QStringLiteral("5")},
        {tr("1 - Line"), tr("2 - Dashed"), tr("3 - Dotted"), tr("4 - Dot-Dash")}};
    for (int i = 0; i < 3; ++i) {
        caption(comboCaption[i], QStringLiteral("LabelCombo(%1)").arg(i));
        combo_[i] = named(new QComboBox(this), QStringLiteral("Combo1(%1)").arg(i));
        combo_[i]->addItems(items[i]);
        left->addWidget(combo_[i], row++, 0, 1, 2);
    }
    caption(tr("Color"), QStringLiteral("LabelFarbe"));
    swatch_ = named(new QLabel(this), QStringLiteral("LabelFarbe1"));
    swatch_->setAutoFillBackground(true);
    swatch_->setFrameShape(QFrame::Box);
    swatch_->setFixedSize(px(1200), px(300));
    swatch_->setCursor(Qt::PointingHandCursor);
    // Clicks on the swatch reach eventFilter, which opens the colour chooser.
    swatch_->installEventFilter(this);
    left->addWidget(swatch_, row++, 0, 1, 2);

    xmin_ = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("x1t"));
    xmax_ = named(new QLineEdit(QStringLiteral("10"), this), QStringLiteral("x2t"));
    ymin_ = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("yup"));
    ymax_ = named(new QLineEdit(QStringLiteral("10"), this), QStringLiteral("ydown"));
    // Only x min, x max and y min go to applyLimits. y max cannot be typed; it shows the value
    // taken from the limits applyLimits returns.
    ymax_->setEnabled(false);
    const std::pair<const char*, QLineEdit*> limits[] = {
        {"x min.", xmin_}, {"x max.", xmax_}, {"y min.", ymin_}, {"y max.", ymax_}};
    for (const auto& [text, edit] : limits) {
        left->addWidget(new QLabel(QString::fromLatin1(text), this), row, 0);
        edit->setFixedWidth(px(1300));
        left->addWidget(edit, row++, 1);
    }
    auto* apply = named(new QPushButton(tr("Apply"), this), QStringLiteral("Command2"));
    left->addWidget(apply, row++, 0, 1, 2);
    const QString checks[3] = {tr("Trace"), tr("Grid"), tr("Snap to Grid")};
    for (int i = 0; i < 3; ++i) {
        check_[i] = named(new QCheckBox(checks[i], this), QStringLiteral("Check1(%1)").arg(i));
        left->addWidget(check_[i], row++, 0, 1, 2, Qt::AlignLeft); // as wide as its text
    }
    // Snapping needs a grid spacing, so drawGrid enables this box and setGrid(false) disables it
    // again.
    check_[2]->setEnabled(false);
    const QString commands[5] = {tr("Copy"), tr("Save"), tr("Load"), tr("Clear"), tr("Delete")};
    for (int i = 0; i < 5; ++i) {
        command1_[i] =
            named(new QPushButton(commands[i], this), QStringLiteral("Command1(%1)").arg(i));
        left->addWidget(command1_[i], row++, 0, 1, 2);
    }
    // Delete stays disabled until select enables it for a hit object.
    command1_[4]->setEnabled(false);
    // The right button selects on this drawing, so saving it as a picture is a button beside
    // Copy rather than a menu entry.
    auto* savePicture =
        named(new QPushButton(tr("Save picture\u2026"), this), QStringLiteral("CommandBild"));
    left->addWidget(savePicture, row++, 0, 1, 2);
    left->setRowStretch(row, 1);
    body->addLayout(left);
    body->addSpacing(px(240));

    // Right: position, the drawing between its scale bars, measurements.
    auto* right = new QGridLayout;
    right->setSpacing(0);
    coordinates_ = named(new QLabel(this), QStringLiteral("koordinaten"));
    coordinates_->setMinimumWidth(px(4000));
    right->addWidget(coordinates_, 0, 1);
    yScale_ = named(new DrawingArea(this), QStringLiteral("PicYSkala"));
    yScale_->setFixedSize(px(600), px(7000));
    area_ = named(new DrawingArea(this), QStringLiteral("PictureBox"));
    area_->setFixedSize(px(7000), px(7000));
    xScale_ = named(new DrawingArea(this), QStringLiteral("PicXSkala"));
    xScale_->setFixedSize(px(7000), px(300));
    for (DrawingArea* a : {area_, xScale_, yScale_})
        a->setCopyMenuEnabled(false); // the right button selects
    right->addWidget(yScale_, 1, 0);
    right->addWidget(area_, 1, 1);
    right->addWidget(xScale_, 2, 1);
    measure_ = named(new QLabel(this), QStringLiteral("Label1"));
    measure_->setMinimumWidth(px(7000));
    right->addWidget(measure_, 3, 1);
    right->setRowStretch(4, 1);
    body->addLayout(right);
    body->addStretch(1);
    xScale_->hide();
    yScale_->hide();
    measure_->hide();

    for (int i = 0; i < 2; ++i) {
        // The handles are children of the area, so move() takes the area pixel coordinates that
        // toPixel returns.
        handle_[i] = named(new QLabel(area_), QStringLiteral("LabelSelect(%1)").arg(i + 1));
        handle_[i]->setFixedSize(kHandlePx, kHandlePx);
        handle_[i]->setAutoFillBackground(true);
        QPalette pal = handle_[i]->palette();
        pal.setColor(QPalette::Window, Qt::black);
        handle_[i]->setPalette(pal);
        // With mouse tracking on, moves over a handle reach mouseMove through eventFilter even
        // with no button held, so the drawing keeps following the cursor while it rests on a
        // handle.
        handle_[i]->setMouseTracking(true);
        handle_[i]->installEventFilter(this);
        handle_[i]->hide();
    }
    // Installs the layered painting before Apply below first repaints the area.
    setPaintCache(true);

    connect(apply, &QPushButton::clicked, this, &FormGeoCAD::Apply);
    // Toggling Trace changes only what paintTrace draws, so no layer is rebuilt.
    connect(check_[0], &QCheckBox::toggled, area_, [this] { area_->update(); });
    connect(check_[1], &QCheckBox::toggled, this, &FormGeoCAD::setGrid);
    connect(command1_[0], &QPushButton::clicked, this, &FormGeoCAD::Copy);
    connect(savePicture, &QPushButton::clicked, area_, &DrawingArea::savePicture);
    connect(command1_[1], &QPushButton::clicked, this, &FormGeoCAD::Save);
    connect(command1_[2], &QPushButton::clicked, this, &FormGeoCAD::Load);
    connect(command1_[3], &QPushButton::clicked, this, &FormGeoCAD::Clear);
    connect(command1_[4], &QPushButton::clicked, this, &FormGeoCAD::Delete);
    // The type only decides what the next left click starts. Unlike width and style below, it does
    // not change a selected object.
    connect(combo_[0], &QComboBox::activated, this,
            [this](int i) { type_ = i == 1 ? GeoKind::Circle : GeoKind::Line; });
    connect(combo_[1], &QComboBox::activated, this, [this](int i) {
        // Combo rows start at 0 and stored values at 1, so row 0 is width 1.
        penWidth_ = i + 1;
        applyToSelection();
    });
    connect(combo_[2], &QComboBox::activated, this, [this](int i) {
        style_ = i + 1;
        applyToSelection();
    });
    connect(area_, &DrawingArea::mouseMovedTo, this, &FormGeoCAD::mouseMove);
    // Buttons other than left and right are ignored.
    connect(area_, &DrawingArea::pressed, this, [this](double x, double y, Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            leftClick(x, y);
        else if (b == Qt::RightButton)
            rightClick(x, y);
    });

    // Colour 0 stays in use until the swatch is clicked; Apply then takes the default limits 0 to
    // 10.
    setColour(0);
    Apply();
    // Never narrower than the drawing and the controls beside it.
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
}

// ---- world area and grid ----

void FormGeoCAD::Apply() {
    // Commas become dots in the fields themselves, so a value typed with a decimal comma reads as
    // a number.
    for (QLineEdit* f : {xmin_, xmax_, ymin_, ymax_})
        f->setText(f->text().replace(QLatin1Char(','), QLatin1Char('.')));
    LimitsOutcome out;
    try {
        const double a = readFieldText(xmin_->text().toStdString());
        const double b = readFieldText(xmax_->text().toStdString());
        double y = 0;
        // An unreadable y min is passed on as infinity instead of failing here, so applyLimits
        // decides what it means. An unreadable x limit ends in the message "Error x Limit".
        try {
            y = readFieldText(ymin_->text().toStdString());
        } catch (const CalcError&) {
            y = std::numeric_limits<double>::infinity();
        }
        out = applyLimits(a, b, y);
    } catch (const CalcError&) {
        out.error = "Error x Limit";
    }
    // On any error doc_.limits keeps its old value and nothing is redrawn.
    if (!out.limits) {
        showMessage(this, qs(out.error), QStringLiteral("Error"), MessageIcon::Information);
        return;
    }
    doc_.limits = *out.limits;
    applyScale();
}

void FormGeoCAD::applyScale() {
    const GeoLimits& l = doc_.limits;
    // Writes the accepted limits back, so the fields, y max included, show what the drawing uses.
    xmin_->setText(qs(formatGeneral(l.xmin)));
    xmax_->setText(qs(formatGeneral(l.xmax)));
    ymin_->setText(qs(formatGeneral(l.ymin)));
    ymax_->setText(qs(formatGeneral(l.ymax)));
    // Objects keep their world coordinates: painted from the lists, they move with the area.
    area_->setScale(l.xmin, l.ymax, l.xmax - l.xmin, -(l.ymax - l.ymin));
    // The handles sit at pixel positions, which the new scale moves.
    placeHandles();
    if (check_[1]->isChecked()) drawGrid();
    repaintArea(true);
}

void FormGeoCAD::setGrid(bool on) {
    if (on) {
        drawGrid();
        return;
    }
    // drawGrid paints the grid through area_->draw, so clear() removes it. The objects come from
    // the layers and are not affected.
    area_->clear();
    // Snap is unchecked as well, since g_ no longer matches anything on screen.
    check_[2]->setChecked(false);
    check_[2]->setEnabled(false);
    xScale_->hide();
    yScale_->hide();
}

void FormGeoCAD::drawGrid() {
    const GeoLimits& l = doc_.limits;
    // Clearing first keeps a new grid from landing on an old one after the limits change.
    area_->clear();
    // Each bar shares one axis with the area and is 10 units across the other; the labels below
    // are placed at 1 on that axis.
    xScale_->setScale(l.xmin, 0, l.xmax - l.xmin, 10);
    yScale_->setScale(0, l.ymax, 10, -(l.ymax - l.ymin));
    xScale_->clear();
    yScale_->clear();
    xScale_->show();
    yScale_->show();
    // One spacing, taken from the x range, serves both axes, and snap uses the same g_.
    g_ = gridSpacing(l.xmin, l.xmax);
    const std::vector<GridLine> xs = gridLines(l.xmin, l.xmax, g_);
    const std::vector<GridLine> ys = gridLines(l.ymin, l.ymax, g_);
    const QColor cyan(0, 255, 255);
    area_->draw([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen solid(cyan);
        solid.setCosmetic(true);
        QPen dotted = solid;
        dotted.setStyle(Qt::DotLine);
        for (const GridLine& x : xs) {
            // Whole lines are solid and get a label; the other lines are dotted and unlabelled.
            p.setPen(x.whole ? solid : dotted);
            p.drawLine(QPointF(x.at, l.ymin), QPointF(x.at, l.ymax));
        }
        for (const GridLine& y : ys) {
            p.setPen(y.whole ? solid : dotted);
            p.drawLine(QPointF(l.xmin, y.at), QPointF(l.xmax, y.at));
        }
    });
    // The labels print at the bars' own pixels, so the font keeps its size.
    const char sep = userDecimalSeparator();
    auto labels = [sep](DrawingArea* bar, const std::vector<GridLine>& lines, bool horizontal) {
        bar->draw([&](QPainter& p) {
            // t maps grid positions to the bar's pixels. Placing a label at unit 1 across a bar 10
            // units wide starts the text a tenth of the way in.
            const QTransform t = p.transform();
            p.resetTransform();
            QFont f = p.font();
            f.setPointSize(8);
            p.setFont(f);
            for (const GridLine& line : lines) {
                if (!line.whole) continue;
                const QPointF at =
                    horizontal ? t.map(QPointF(line.at, 1)) : t.map(QPointF(1, line.at));
                // Each label gets a fixed box of 200 by 40 pixels starting at its line's point.
                p.drawText(QRectF(at, QSizeF(200, 40)), Qt::AlignLeft | Qt::AlignTop,
                           QString::fromStdString(formatGeneral(line.at, sep)));
            }
        });
    };
    labels(xScale_, xs, true);
    labels(yScale_, ys, false);
    check_[2]->setEnabled(true);
}

// Without Snap to Grid the value passes through unchanged. g_ is the spacing of the last grid
// drawn.
double FormGeoCAD::snap(double v) const {
    return check_[2]->isChecked() ? snapToGrid(v, g_) : v;
}

// ---- painting ----

void FormGeoCAD::paintObjects(QPainter& p, bool withTrace) const {
    // Plain pixels, as the grid: ten thousand smoothed circles would make every repaint wait.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // Lines are painted before circles, following the shared index space. Hidden, deleted objects
    // are skipped.
    for (const GeoLine& l : doc_.lines) {
        if (!l.visible) continue;
        p.setPen(objectPen(l.colour, l.style, l.penWidth));
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    for (const GeoCircle& c : doc_.circles) {
        if (!c.visible) continue;
        p.setPen(objectPen(c.colour, c.style, c.penWidth));
        p.drawEllipse(QPointF(c.cx(), c.cy()), c.r(), c.r());
    }
    // The crosshair spans the whole limits at the last mouse position, and appears only once the
    // mouse has moved over the area. copyPicture passes withTrace false to leave it out.
    if (withTrace && check_[0]->isChecked() && mouseSeen_) {
        const GeoLimits& l = doc_.limits;
        QPen trace(QColor(128, 128, 128));
        trace.setCosmetic(true);
        trace.setStyle(Qt::DotLine);
        p.setPen(trace);
        p.drawLine(QPointF(l.xmin, mouse_.y()), QPointF(l.xmax, mouse_.y()));
        p.drawLine(QPointF(mouse_.x(), l.ymin), QPointF(mouse_.x(), l.ymax));
    }
}

void FormGeoCAD::setPaintCache(bool on) {
    // With the cache off there are no layers, and every repaint paints all objects and the trace
    // as the overlay.
    if (!on) {
        area_->setLayers({}, {}, {});
        area_->setOverlay([this](QPainter& p) { paintObjects(p, true); });
        return;
    }
    // The objects before the live one, the live one, those after it: the order of a full
    // repaint, so overlapping objects cover each other as they always did.
    keptLive_ = liveObject();
    // The lambdas read keptLive_ when the layers paint, not now, so repaintArea can move the split
    // by updating keptLive_ and refreshing.
    area_->setLayers(
        [this](QPainter& p) { paintKeptRange(p, 0, std::min(keptLive_, objectCount())); },
        [this](QPainter& p) {
            // With no live object, the middle and last layers paint nothing.
            if (keptLive_ != kNoObject) paintObjectRange(p, keptLive_, keptLive_ + 1);
        },
        [this](QPainter& p) {
            if (keptLive_ != kNoObject) paintKeptRange(p, keptLive_ + 1, objectCount());
        });
    // The trace changes with every mouse move, so it is kept out of the layers.
    area_->setOverlay([this](QPainter& p) { paintTrace(p); });
}

void FormGeoCAD::paintObjectRange(QPainter& p, size_t from, size_t to) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const size_t lines = doc_.lines.size();
    // A range running past the object count is cut to it, so neither list is read past its end.
    to = std::min(to, objectCount());
    // One pen for a run of objects alike: making a pen for each would cost more than many
    // of the short lines take to draw.
    int colour = -1, style = -1, width = -1;
    auto pen = [&](int c, int s, int w) {
        if (c == colour && s == style && w == width) return;
        colour = c, style = s, width = w;
        p.setPen(objectPen(c, s, w));
    };
    for (size_t i = from; i < std::min(to, lines); ++i) {
        const GeoLine& l = doc_.lines[i];
        if (!l.visible) continue;
        pen(l.colour, l.style, l.penWidth);
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    for (size_t i = std::max(from, lines); i < to; ++i) {
        const GeoCircle& c = doc_.circles[i - lines];
        if (!c.visible) continue;
        pen(c.colour, c.style, c.penWidth);
        p.drawEllipse(QPointF(c.cx(), c.cy()), c.r(), c.r());
    }
}

void FormGeoCAD::paintKeptRange(QPainter& p, size_t from, size_t to) const {
    to = std::min(to, objectCount());
    auto* picture = dynamic_cast<QImage*>(p.device());
    // Falls back to one pass for small ranges and for a device that is not a QImage, since the
    // helper needs a picture of the same size. It also falls back with fewer than two hardware
    // threads.
    if (to <= from + kObjectsForTwoThreads || !picture || std::thread::hardware_concurrency() < 2) {
        paintObjectRange(p, from, to);
        return;
    }
    // Two halves at once, the second into a picture of its own laid over the first. Objects
    // are painted in opaque colours without smoothing, so every pixel of the second picture is
    // either untouched or the colour the last object over it gave, as in one pass.
    const size_t middle = halfTheWork(p.transform(), *picture, from, to);
    // Premultiplied ARGB keeps untouched pixels transparent, so drawImage lays only the painted
    // ones over the first half. The same device pixel ratio keeps the helper's pixels aligned with
    // the main picture.
    QImage second(picture->size(), QImage::Format_ARGB32_Premultiplied);
    second.setDevicePixelRatio(picture->devicePixelRatio());
    second.fill(Qt::transparent);
    {
        const QTransform transform = p.transform();
        // The jthread joins when the block ends, so second is complete before it is drawn. Both
        // painters only read doc_.
        std::jthread helper([&] {
            QPainter q(&second);
            q.setTransform(transform);
            paintObjectRange(q, middle, to);
        });
        paintObjectRange(p, from, middle);
    }
    p.save();
    // second is already in device pixels, so it is drawn without the world transform.
    p.resetTransform();
    p.drawImage(QPointF(0, 0), second);
    p.restore();
}

size_t FormGeoCAD::halfTheWork(const QTransform& toPixels, const QImage& picture, size_t from,
                               size_t to) const {
    // What an object costs grows with its length in pixels, up to what the picture can show
    // of it; every object costs a little besides, a circle more (it is drawn as many short
    // lines).
    const double ratio = picture.devicePixelRatio();
    // Pixels per world unit on the larger axis, including the device pixel ratio.
    const double scale = ratio * std::max(std::abs(toPixels.m11()), std::abs(toPixels.m22()));
    // most caps the cost of an object that lies mostly outside the picture: four times the
    // picture's width plus its height.
    const double most = 4.0 * (picture.width() + picture.height());
    const size_t lines = doc_.lines.size();
    auto cost = [&](size_t i) {
        if (i < lines) {
            const GeoLine& l = doc_.lines[i];
            if (!l.visible) return 0.0;
            // Length is taken as |dx| + |dy| in world units, an estimate of the pixels drawn.
            const double length = std::abs(double(l.x2) - l.x1) + std::abs(double(l.y2) - l.y1);
            return 20 + std::min(scale * length, most);
        }
        const GeoCircle& c = doc_.circles[i - lines];
        // 6.3 times the radius is about the circle's circumference.
        return c.visible ? 100 + std::min(scale * 6.3 * c.r(), most) : 0.0;
    };
    double total = 0;
    for (size_t i = from; i < to; ++i)
        total += cost(i);
    double sum = 0;
    // Returns one past the object at which the running cost reaches half the total. Costs 30, 10
    // and 20 give a total of 60; the sum reaches 30 at the first object, so from + 1 is returned
    // and the helper paints the other two. Hidden objects cost nothing, and if all are hidden,
    // from + 1 is returned.
    for (size_t i = from; i < to; ++i) {
        sum += cost(i);
        if (sum >= total / 2) return i + 1;
    }
    return to;
}

// The same crosshair that paintObjects draws, used as the overlay of the cached path.
void FormGeoCAD::paintTrace(QPainter& p) const {
    if (!check_[0]->isChecked() || !mouseSeen_) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    const GeoLimits& l = doc_.limits;
    QPen trace(QColor(128, 128, 128));
    trace.setCosmetic(true);
    trace.setStyle(Qt::DotLine);
    p.setPen(trace);
    p.drawLine(QPointF(l.xmin, mouse_.y()), QPointF(l.xmax, mouse_.y()));
    p.drawLine(QPointF(mouse_.x(), l.ymin), QPointF(mouse_.x(), l.ymax));
}

// Index, in the shared space, of the object the mouse is shaping. A freshly drawn object is the
// last of its list, because leftClick appends it; a moved object is the selected one.
size_t FormGeoCAD::liveObject() const {
    const size_t lines = doc_.lines.size();
    switch (mode_) {
    case Mode::DrawLine:
        return lines - 1;
    case Mode::MoveLine:
        return size_t(selected_.index);
    case Mode::DrawCircle:
        return lines + doc_.circles.size() - 1;
    case Mode::MoveCircle:
        return lines + size_t(selected_.index);
    case Mode::Idle:
        break;
    }
    return kNoObject;
}

// Rebuilds the cached layers when the lists changed or when the live object differs from the one
// the layers were split at. Otherwise it only schedules a repaint.
void FormGeoCAD::repaintArea(bool objectsChanged) {
    const size_t live = liveObject();
    if (objectsChanged || live != keptLive_) {
        keptLive_ = live;
        area_->refreshLayers();
    } else {
        area_->update();
    }
}

// With the grid shown, the area's picture is copied to keep the grid; otherwise a white picture of
// the same pixel size is used. The objects are then painted over it, smoothed and without the
// trace, through the area's transform so they land where they appear.
QImage FormGeoCAD::copyPicture() const {
    QImage img =
        check_[1]->isChecked()
            ? area_->picture().copy(
                  QRect(QPoint(0, 0),
                        (QSizeF(area_->size()) * area_->picture().devicePixelRatio()).toSize()))
            : QImage((QSizeF(area_->size()) * area_->picture().devicePixelRatio()).toSize(),
                     QImage::Format_RGB32);
    img.setDevicePixelRatio(area_->picture().devicePixelRatio());
    if (!check_[1]->isChecked()) img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(area_->transform());
    paintObjects(p, false);
    return img;
}

void FormGeoCAD::Copy() {
    QClipboard* cb = QGuiApplication::clipboard();
    cb->clear();
    cb->setImage(copyPicture());
}

// ---- handles and selection ----

void FormGeoCAD::placeHandles() {
    // There is nothing to place without a selection, and clearSelection has hidden the handles by
    // then.
    if (selected_.kind == GeoKind::None) return;
    QPointF at[2];
    if (selected_.kind == GeoKind::Line) {
        const GeoLine& l = doc_.lines[size_t(selected_.index)];
        // Handle 1 marks the line's start or the circle's centre; handle 2 marks the line's end or
        // the circle's rightmost point.
        at[0] = QPointF(l.x1, l.y1);
        at[1] = QPointF(l.x2, l.y2);
    } else {
        const GeoCircle& c = doc_.circles[size_t(selected_.index)];
        at[0] = QPointF(c.cx(), c.cy());
        at[1] = QPointF(c.cx() + c.r(), c.cy());
    }
    for (int i = 0; i < 2; ++i) {
        // A handle far outside the area would overflow the pixel coordinates.
        const QPointF px = area_->toPixel(at[i]);
        const double x = std::clamp(px.x(), -1e6, 1e6), y = std::clamp(px.y(), -1e6, 1e6);
        // Subtracting half the size (3) centres the 7-pixel square on the point.
        handle_[i]->move(int(std::lround(x)) - kHandlePx / 2, int(std::lround(y)) - kHandlePx / 2);
    }
}

void FormGeoCAD::showHandles(bool shown) {
    for (QLabel* h : handle_) {
        h->setVisible(shown);
        // The cursor goes back to the arrow, undoing the cross set when a handle was picked up.
        h->setCursor(Qt::ArrowCursor);
    }
}

// Loads the hit object's colour, style, width and kind into the controls, so the combos and swatch
// show this object and then edit it.
void FormGeoCAD::select(GeoHit hit) {
    selected_ = hit;
    int colour, style, width;
    if (hit.kind == GeoKind::Line) {
        const GeoLine& l = doc_.lines[size_t(hit.index)];
        colour = l.colour, style = l.style, width = l.penWidth;
        // A draw or move of the other kind is ended. A move of the same kind goes on, now acting
        // on the new selection.
        if (mode_ == Mode::DrawCircle || mode_ == Mode::MoveCircle) endModes();
    } else {
        const GeoCircle& c = doc_.circles[size_t(hit.index)];
        colour = c.colour, style = c.style, width = c.penWidth;
        if (mode_ == Mode::DrawLine || mode_ == Mode::MoveLine) endModes();
    }
    type_ = hit.kind;
    combo_[0]->setCurrentIndex(hit.kind == GeoKind::Circle ? 1 : 0);
    setColour(colour);
    style_ = style;
    penWidth_ = width;
    // Widths 1 to 5 map to combo rows 0 to 4, and styles 1 to 4 to rows 0 to 3.
    combo_[1]->setCurrentIndex(width - 1);
    combo_[2]->setCurrentIndex(style - 1);
    placeHandles();
    showHandles(true);
    command1_[4]->setEnabled(true);
}

void FormGeoCAD::clearSelection() {
    selected_ = {};
    showHandles(false);
    measure_->hide();
    command1_[4]->setEnabled(false);
    // Ending the modes also stops a draw in progress, leaving the object as far as it got.
    endModes();
}

void FormGeoCAD::endModes() {
    mode_ = Mode::Idle;
    // movingHandle_ of 0 means no handle is held.
    movingHandle_ = 0;
    measure_->hide();
    for (QLabel* h : handle_)
        h->setCursor(Qt::ArrowCursor);
}

// colour_ is the number stored in objects; colourFromNumber turns it into the swatch's QColor.
void FormGeoCAD::setColour(int colour) {
    colour_ = colour;
    QPalette pal = swatch_->palette();
    pal.setColor(QPalette::Window, colourFromNumber(colour));
    swatch_->setPalette(pal);
}

void FormGeoCAD::applyToSelection() {
    if (selected_.kind == GeoKind::Line) {
        GeoLine& l = doc_.lines[size_t(selected_.index)];
        l.colour = colour_, l.style = style_, l.penWidth = penWidth_;
    } else if (selected_.kind == GeoKind::Circle) {
        GeoCircle& c = doc_.circles[size_t(selected_.index)];
        c.colour = colour_, c.style = style_, c.penWidth = penWidth_;
    }
    // Without a selection, the new settings are only stored for the next object, so no layer is
    // rebuilt.
    repaintArea(selected_.kind != GeoKind::None);
}

// ---- the mouse ----

void FormGeoCAD::shapeCircle(QPointF centre, double radius) {
    // circleCentre_ and circleRadius_ keep the requested values for showMeasurement and for
    // snapping on release.
    circleCentre_ = centre;
    circleRadius_ = radius;
    GeoCircle& c =
        mode_ == Mode::DrawCircle ? doc_.circles.back() : doc_.circles[size_t(selected_.index)];
    const GeoCircle shaped = GeoCircle::around(centre.x(), centre.y(), radius);
    // Circles are stored as a bounding box (left, top, width); around() converts a centre and
    // radius into one.
    c.left = shaped.left, c.top = shaped.top, c.width = shaped.width;
}

void FormGeoCAD::showMeasurement() {
    const char sep = userDecimalSeparator();
    const GeoLine* line = nullptr;
    if (mode_ == Mode::DrawLine) line = &doc_.lines.back();
    if (mode_ == Mode::MoveLine) line = &doc_.lines[size_t(selected_.index)];
    // Lines are measured from their stored ends, circles from the requested centre and radius.
    if (line) measure_->setText(qs(lineMeasurement(line->x1, line->y1, line->x2, line->y2, sep)));
    if (mode_ == Mode::DrawCircle || mode_ == Mode::MoveCircle)
        measure_->setText(
            qs(circleMeasurement(circleCentre_.x(), circleCentre_.y(), circleRadius_, sep)));
    measure_->show();
}

void FormGeoCAD::mouseMove(double x, double y) {
    // The position is kept for the trace even when no mode is active.
    mouse_ = QPointF(x, y);
    mouseSeen_ = true;
    coordinates_->setText(qs(positionText(x, y, userDecimalSeparator())));
    switch (mode_) {
    case Mode::DrawLine: {
        GeoLine& l = doc_.lines.back();
        // While drawing, the end follows the unsnapped cursor; snapping happens on the click that
        // finishes the line. Coordinates are stored as float.
        l.x2 = float(x), l.y2 = float(y);
        showMeasurement();
        break;
    }
    case Mode::MoveLine: {
        GeoLine& l = doc_.lines[size_t(selected_.index)];
        // Handle 1 drags the start of the line, handle 2 the end.
        if (movingHandle_ == 1)
            l.x1 = float(x), l.y1 = float(y);
        else
            l.x2 = float(x), l.y2 = float(y);
        placeHandles();
        showMeasurement();
        break;
    }
    case Mode::DrawCircle:
        // The radius is the distance from the fixed centre to the cursor.
        shapeCircle(circleCentre_, std::hypot(x - circleCentre_.x(), y - circleCentre_.y()));
        showMeasurement();
        break;
    case Mode::MoveCircle: {
        // Handle 1 moves the centre while the radius stays at its pick-up value. Handle 2 keeps
        // the centre and sets the radius.
        if (movingHandle_ == 1)
            shapeCircle(QPointF(x, y), moveRadius_);
        else
            shapeCircle(moveCentre_, std::hypot(x - moveCentre_.x(), y - moveCentre_.y()));
        placeHandles();
        if (movingHandle_ == 2) { // the radius handle follows the cursor itself
            const QPointF px = area_->toPixel(QPointF(x, y));
            handle_[1]->move(int(std::lround(px.x())) - kHandlePx / 2,
                             int(std::lround(px.y())) - kHandlePx / 2);
        }
        showMeasurement();
        break;
    }
    case Mode::Idle:
        break;
    }
    repaintArea();
}

// Two clicks make an object. In Idle, the first click appends a zero-length line or zero-radius
// circle at the snapped point and enters a draw mode; the next click sets the snapped end or
// radius and returns to Idle. In the move modes a click changes nothing.
void FormGeoCAD::leftClick(double x, double y) {
    if (mode_ == Mode::DrawLine) {
        GeoLine& l = doc_.lines.back();
        l.x2 = float(snap(x)), l.y2 = float(snap(y));
        endModes();
    } else if (mode_ == Mode::DrawCircle) {
        // Snapping applies to the radius itself, not to the cursor point.
        shapeCircle(circleCentre_, snap(std::hypot(x - circleCentre_.x(), y - circleCentre_.y())));
        endModes();
    } else if (mode_ == Mode::Idle) {
        const double sx = snap(x), sy = snap(y);
        if (type_ == GeoKind::Circle) {
            GeoCircle c = GeoCircle::around(sx, sy, 0);
            c.colour = colour_, c.style = style_, c.penWidth = penWidth_;
            doc_.circles.push_back(c);
            circleCentre_ = QPointF(sx, sy);
            circleRadius_ = 0;
            mode_ = Mode::DrawCircle;
        } else {
            GeoLine l;
            l.x1 = l.x2 = float(sx);
            l.y1 = l.y2 = float(sy);
            l.colour = colour_, l.style = style_, l.penWidth = penWidth_;
            doc_.lines.push_back(l);
            mode_ = Mode::DrawLine;
        }
        showMeasurement();
    }
    repaintArea();
}

void FormGeoCAD::rightClick(double x, double y) {
    const GeoLimits& l = doc_.limits;
    // The hit tolerance is 2% of the y span in world units, so limits 0 to 10 give 0.2.
    const GeoHit hit = hitTest(doc_, x, y, 0.02 * std::abs(l.ymax - l.ymin));
    // A miss clears the selection and ends any mode.
    if (hit.kind == GeoKind::None)
        clearSelection();
    else
        select(hit);
    repaintArea();
}

// Left releases on a handle alternate. With a selection and no move under way, a release picks the
// handle up; the next release ends the move and snaps what moved. Releases with nothing selected
// are ignored.
void FormGeoCAD::handleReleased(int handle) {
    if (mode_ == Mode::MoveLine) {
        GeoLine& l = doc_.lines[size_t(selected_.index)];
        // All four coordinates are snapped, including those of the end that did not move.
        l.x1 = float(snap(l.x1)), l.y1 = float(snap(l.y1));
        l.x2 = float(snap(l.x2)), l.y2 = float(snap(l.y2));
    } else if (mode_ == Mode::MoveCircle) {
        // circleCentre_ holds the last centre given to shapeCircle, so a dragged centre is
        // snapped; otherwise the radius is snapped.
        if (movingHandle_ == 1)
            shapeCircle(QPointF(snap(circleCentre_.x()), snap(circleCentre_.y())), moveRadius_);
        else
            shapeCircle(moveCentre_, snap(circleRadius_));
    } else if (selected_.kind != GeoKind::None) {
        // Picked up: the handle and its object follow the mouse until released again.
        movingHandle_ = handle;
        if (selected_.kind == GeoKind::Line) {
            mode_ = Mode::MoveLine;
        } else {
            const GeoCircle& c = doc_.circles[size_t(selected_.index)];
            // The centre and radius at pick-up stay fixed in moveCentre_ and moveRadius_ while the
            // other one follows the mouse.
            moveCentre_ = circleCentre_ = QPointF(c.cx(), c.cy());
            moveRadius_ = circleRadius_ = c.r();
            mode_ = Mode::MoveCircle;
        }
        // handle is 1 or 2, so handle_[handle - 1] is the one picked up; the cross cursor marks it
        // as held.
        handle_[handle - 1]->setCursor(Qt::CrossCursor);
        showMeasurement();
        repaintArea();
        return;
    } else {
        return;
    }
    // After a finished move, the handles go to the snapped positions.
    endModes();
    placeHandles();
    repaintArea();
}

bool FormGeoCAD::eventFilter(QObject* watched, QEvent* event) {
    if (watched == swatch_ && event->type() == QEvent::MouseButtonRelease) {
        // A cancelled colour chooser leaves the colour as it was. A chosen colour is stored as a
        // number and also given to the selection.
        if (const auto chosen = chooseColour(this, colourFromNumber(colour_))) {
            setColour(numberFromColour(*chosen));
            applyToSelection();
        }
        return true;
    }
    for (int i = 0; i < 2; ++i) {
        if (watched != handle_[i]) continue;
        // Only mouse events are mouse events: a handle also gets shown, painted, entered.
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* me = static_cast<QMouseEvent*>(event);
            // The position is mapped from the handle to the area and on to world units, so moving
            // over a handle tracks as over the drawing.
            const QPointF u = area_->toUser(handle_[i]->mapTo(area_, me->position()));
            mouseMove(u.x(), u.y());
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true; // not a click on the drawing below
        case QEvent::MouseButtonRelease:
            // Only the left button picks a handle up or drops it; handles are numbered 1 and 2.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) handleReleased(i + 1);
            return true;
        default:
            break;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

// ---- commands ----

void FormGeoCAD::Delete() {
    // Deleted objects are hidden, not removed, so the indices of the other objects stay valid, and
    // with them the selection and the layer split.
    if (selected_.kind == GeoKind::Line) doc_.lines[size_t(selected_.index)].visible = false;
    if (selected_.kind == GeoKind::Circle) doc_.circles[size_t(selected_.index)].visible = false;
    clearSelection();
    repaintArea(true);
}

void FormGeoCAD::Clear() {
    doc_.lines.clear();
    doc_.circles.clear();
    // clearSelection also ends any mode, so no index into the emptied lists remains in use.
    clearSelection();
    repaintArea(true);
}

void FormGeoCAD::Save() {
    const std::optional<QString> path = chooseSaveFile(this, tr("Save"), QString(), kFilter);
    if (!path) return;
    QString why;
    // errno is cleared so that the number read after a failed write comes from that write.
    errno = 0;
    // On success the method returns without a message.
    if (writeFileAtomically(*path, QByteArray::fromStdString(writeGca(doc_)), &why)) return;
    const int number = errno;
    showMessage(this,
                runTimeErrorText(
                    number, why.isEmpty() ? QString::fromLocal8Bit(std::strerror(number)) : why),
                QApplication::applicationName(), MessageIcon::Warning);
}

void FormGeoCAD::Load() {
    const std::optional<QString> path = chooseOpenFile(this, tr("Load"), QString(), kFilter);
    if (!path) return;
    const FileRead file = readFile(*path);
    std::optional<GeoDrawing> loaded =
        file.ok && !file.truncated ? readGca(file.bytes) : std::nullopt;
    if (!loaded) {
        showMessage(this, QStringLiteral("File Open Error!"), QApplication::applicationName(),
                    MessageIcon::Warning);
        return;
    }
    // Clear first drops the selection and any mode, which still index the old lists.
    Clear();
    doc_ = std::move(*loaded);
    // applyScale shows the file's limits in the fields, sets the scale and repaints.
    applyScale();
}

} // namespace vuvovo
