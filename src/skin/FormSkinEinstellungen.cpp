/*
 * The skin designer's tool window. It builds the buttons, fields and scroll bars that change the
 * picture on the borderless canvas window it owns, and it opens and saves that picture. Every
 * effect goes through onCanvas: it copies the canvas image, changes the copy and hands it back
 * with setImage, which repaints the canvas. Only one designer exists at a time, held in a guarded
 * static pointer. openSkinDesigner hides the visible FormRechner, MDIFormMain and FormOptionen
 * windows, creates and centres the pair once, then shows them. Exit hides both and shows the
 * calculator form again, and the close box either runs the program's shutdown window or falls back
 * to Exit.
 */
#include "skin/FormSkinEinstellungen.h"

#include "calc/FormRechner.h"
#include "services/AppContext.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"
#include "services/WindowRegistry.h"
#include "skin/FormSkinDesigner.h"
#include "skin/SkinChooser.h"
#include "skin/SkinEffects.h"
#include "skin/SkinPicture.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace vuvovo {

namespace {

// The window's own captions are English in every language.
const QString kTitle = QStringLiteral("Skin Designer");

// A function-local static QPointer, so it turns null by itself once the designer window is
// deleted, and skinDesignerWindow and openSkinDesigner can test it.
QPointer<FormSkinEinstellungen>& designer() {
    static QPointer<FormSkinEinstellungen> window;
    return window;
}

} // namespace

// The canvas is created as a child, so it is deleted with this window, but its Qt::Tool flag makes
// it a separate top-level window.
FormSkinEinstellungen::FormSkinEinstellungen(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormSkinEinstellungen"));
    setWindowTitle(kTitle);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8.25);
    setFont(f);
    // 7335 x 8880 twips outside; the window manager adds a border and a title bar of about
    // 4 and 26 pixels to the inside.
    setFixedSize(px(7335) - 8, px(8880) - 30);
    canvas_ = new FormSkinDesigner(this);
    build();
    // The canvas reports positions in canvas pixels as doubles, and formatPosition turns them into
    // the label text. The lambda reads the labels only when a move arrives, and by then build has
    // created them.
    connect(canvas_, &FormSkinDesigner::mouseMoved, this, [this](double x, double y) {
        labelXpos_->setText(QStringLiteral("x = ") + formatPosition(x));
        labelYpos_->setText(QStringLiteral("y = ") + formatPosition(y));
    });
    // This only warns: the window is built and usable whatever the screen depth.
    checkDesktopDepth();
}

void FormSkinEinstellungen::build() {
    // Small factories that give each widget its object name and this window as parent, so Qt
    // deletes them with it.
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    auto field = [this](const char* name, const char* text) {
        auto* e = new QLineEdit(QLatin1String(text), this);
        e->setObjectName(QLatin1String(name));
        // Caps each field at 60 pixels so a long entry cannot widen the fixed-size window's
        // layout.
        e->setMaximumWidth(60);
        return e;
    };
    auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    auto group = [this](const char* title) {
        auto* g = new QGroupBox(QLatin1String(title), this);
        return g;
    };

    auto* top = new QVBoxLayout(this);

    // File and position side by side.
    auto* row = new QHBoxLayout;
    auto* file = group("File");
    auto* fileLayout = new QHBoxLayout(file);
    QPushButton* open = button("CommandOpen", "Open");
    QPushButton* save = button("CommandSave", "Save");
    fileLayout->addWidget(open);
    fileLayout->addWidget(save);
    row->addWidget(file);
    auto* position = group("Position");
    auto* positionLayout = new QHBoxLayout(position);
    labelXpos_ = new QLabel(this);
    labelXpos_->setObjectName(QStringLiteral("Labelxpos"));
    labelYpos_ = new QLabel(this);
    labelYpos_->setObjectName(QStringLiteral("Labelypos"));
    positionLayout->addWidget(labelXpos_);
    positionLayout->addWidget(labelYpos_);
    row->addWidget(position);
    top->addLayout(row);

    // Gradient.
    auto* gradient = group("Fill Gradient");
    auto* gradientLayout = new QGridLayout(gradient);
    QPushButton* gradientButton = button("CommandGradient", "Gradient");
    labelFarbe1_ = new QLabel(this);
    labelFarbe1_->setObjectName(QStringLiteral("LabelFarbe1"));
    labelFarbe2_ = new QLabel(this);
    labelFarbe2_->setObjectName(QStringLiteral("LabelFarbe2"));
    // The two labels serve as colour swatches. They show their colour through the palette's Window
    // role, which autoFillBackground paints, and the event filter turns a click on them into a
    // colour picker.
    for (QLabel* l : {labelFarbe1_, labelFarbe2_}) {
        l->setFixedSize(48, 20);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAutoFillBackground(true);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    showColour(labelFarbe1_, colour1_);
    showColour(labelFarbe2_, colour2_);
    txtAngle_ = field("txtAngle", "60");
    gradientLayout->addWidget(gradientButton, 0, 0);
    gradientLayout->addWidget(label("Color 1:"), 0, 1, Qt::AlignRight);
    gradientLayout->addWidget(labelFarbe1_, 0, 2);
    gradientLayout->addWidget(label("Color 2:"), 0, 3, Qt::AlignRight);
    gradientLayout->addWidget(labelFarbe2_, 0, 4);
    gradientLayout->addWidget(label("Angle:"), 0, 5, Qt::AlignRight);
    gradientLayout->addWidget(txtAngle_, 0, 6);
    top->addWidget(gradient);

    // Pixel effects and the colour shift.
    auto* shift = group("Color Shift");
    auto* shiftLayout = new QGridLayout(shift);
    // Each entry is a captureless lambda, so it converts to a plain function pointer and the table
    // needs no std::function.
    struct Effect {
        const char* name;
        const char* caption;
        void (*run)(QImage&);
    };
    const Effect pixelEffects[] = {
        {"cmdNegative", "Negative", [](QImage& i) { negative(i); }},
        {"cmdFlipVert", "Flip Vert", [](QImage& i) { flipVertical(i); }},
        {"cmdFlipHoriz", "Flip Horiz", [](QImage& i) { flipHorizontal(i); }},
        {"cmdGreyScale", "Grey Scale", [](QImage& i) { greyScale(i); }},
        {"cmdRGB2RBG", "RGB->RBG", [](QImage& i) { swapChannels(i, ChannelSwap::RBG); }},
        {"cmdRGB2BGR", "RGB->BGR", [](QImage& i) { swapChannels(i, ChannelSwap::BGR); }},
        {"cmdRGB2BRG", "RGB->BRG", [](QImage& i) { swapChannels(i, ChannelSwap::BRG); }},
        {"cmdRGB2GRB", "RGB->GRB", [](QImage& i) { swapChannels(i, ChannelSwap::GRB); }},
        {"cmdRGB2GBR", "RGB->GBR", [](QImage& i) { swapChannels(i, ChannelSwap::GBR); }},
    };
    int n = 0;
    for (const Effect& e : pixelEffects) {
        QPushButton* b = button(e.name, e.caption);
        // The pointer is copied into the connection because the table is local and is gone once
        // build returns.
        const auto run = e.run;
        connect(b, &QPushButton::clicked, this, [this, run] { onCanvas(run); });
        // Four picture effects in the first row, the five swaps in the second.
        shiftLayout->addWidget(b, n < 4 ? 0 : 1, n < 4 ? n : n - 4);
        ++n;
    }
    const char* shiftNames[3] = {"Blue Shift", "Green Shift", "Red Shift"};
    // Counting down places the bars in Red, Green, Blue order: r = 2 + (2 - i), so i = 2 ("Red
    // Shift") goes in row 2 and i = 0 ("Blue Shift") in row 4, below the two effect rows.
    for (int i = 2; i >= 0; --i) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QStringLiteral("HSColorShift(%1)").arg(i));
        // One bar per channel, from -255 to 255. Each starts at 0, and setting it there emits
        // nothing yet because no connection exists.
        bar->setRange(-255, 255);
        bar->setSingleStep(1);
        bar->setPageStep(5);
        bar->setValue(0);
        // One change when the thumb is let go, not one for every pixel it passes: each change
        // adds the shifts to the picture again.
        bar->setTracking(false);
        connect(bar, &QScrollBar::valueChanged, this, [this] { colourShiftChanged(); });
        shift_[i] = bar;
        const int r = 2 + (2 - i);
        shiftLayout->addWidget(label(shiftNames[i]), r, 0);
        shiftLayout->addWidget(bar, r, 1, 1, 4);
    }
    top->addWidget(shift);

    // Frame.
    auto* frame = group("Frame");
    auto* frameLayout = new QGridLayout(frame);
    QPushButton* frameButton = button("CommandFrame", "Frame");
    textFrameWidth_ = field("TextFrameWidth", "15");
    textFrameColStep_ = field("TextFrameColStep", "6");
    textFrameColSteShadow_ = field("TextFrameColSteShadow", "3");
    frameLayout->addWidget(frameButton, 0, 0);
    frameLayout->addWidget(label("Width:"), 0, 1, Qt::AlignRight);
    frameLayout->addWidget(textFrameWidth_, 0, 2);
    frameLayout->addWidget(label("Color Step Light:"), 1, 1, Qt::AlignRight);
    frameLayout->addWidget(textFrameColStep_, 1, 2);
    frameLayout->addWidget(label("Color Step Shadow:"), 2, 1, Qt::AlignRight);
    frameLayout->addWidget(textFrameColSteShadow_, 2, 2);
    auto* type = group("Frame Type");
    auto* typeLayout = new QVBoxLayout(type);
    auto* topButton = new QRadioButton(QStringLiteral("Top Button"), this);
    topButton->setObjectName(QStringLiteral("optionTopButton"));
    topButton->setChecked(true);
    auto* complete = new QRadioButton(QStringLiteral("Complete"), this);
    complete->setObjectName(QStringLiteral("optionComplete"));
    // Only the top-button frame is drawn; the choice is shown, not offered.
    topButton->setEnabled(false);
    complete->setEnabled(false);
    typeLayout->addWidget(topButton);
    typeLayout->addWidget(complete);
    frameLayout->addWidget(type, 0, 3, 3, 1);
    top->addWidget(frame);

    // The stretch takes the spare height, which keeps the Exit button at the bottom right of the
    // fixed-size window.
    top->addStretch(1);
    auto* exitRow = new QHBoxLayout;
    exitRow->addStretch(1);
    QPushButton* exit = button("CommandExit", "Exit");
    exitRow->addWidget(exit);
    top->addLayout(exitRow);

    connect(open, &QPushButton::clicked, this, &FormSkinEinstellungen::CommandOpen);
    connect(save, &QPushButton::clicked, this, &FormSkinEinstellungen::CommandSave);
    connect(gradientButton, &QPushButton::clicked, this, &FormSkinEinstellungen::CommandGradient);
    connect(frameButton, &QPushButton::clicked, this, &FormSkinEinstellungen::CommandFrame);
    connect(exit, &QPushButton::clicked, this, &FormSkinEinstellungen::CommandExit);
}

// With no primary screen there is no warning. A 16-bit screen gets the message, and a 24- or
// 32-bit screen passes.
void FormSkinEinstellungen::checkDesktopDepth() {
    // The effects need three colour bytes a pixel on the screen to show what they do.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() >= 24) return;
    showMessage(this,
                QStringLiteral("Desktop color must be 24 or 32 bit\n"
                               "for program to function properly.\n"
                               "Please exit and change desktop color\n"
                               "depth before running program."),
                kTitle, MessageIcon::None);
}

// The effect works on a copy, and setImage stores the result. If the effect changed the picture's
// size or format, setImage puts it back onto a 32-bit canvas of the canvas size.
template <class Effect> void FormSkinEinstellungen::onCanvas(Effect effect) {
    QImage image = canvas_->image();
    effect(image);
    canvas_->setImage(image);
}

// All three current values go to colourShift together, not just the bar that moved, and they act
// on the already shifted picture. With Red left at 10, releasing Green at 5 applies Red 10 again
// along with Green 5. Shift indices are 2 = red, 1 = green, 0 = blue.
void FormSkinEinstellungen::colourShiftChanged() {
    onCanvas([this](QImage& i) {
        colourShift(i, shift_[2]->value(), shift_[1]->value(), shift_[0]->value());
    });
}

// A text that readGradientAngle rejects leaves the canvas untouched. The colours are read as QRgb
// values before the fill runs.
void FormSkinEinstellungen::CommandGradient() {
    const std::optional<double> angle = readGradientAngle(txtAngle_->text());
    if (!angle) {
        showMessage(this, tr("The angle must be a number of degrees, such as 60 or -30."), kTitle,
                    MessageIcon::Warning);
        return;
    }
    const QRgb c1 = colour1_.rgb(), c2 = colour2_.rgb();
    // Capturing by reference is enough because onCanvas calls the lambda before CommandGradient
    // returns.
    onCanvas([&](QImage& i) { fillGradient(i, c1, c2, *angle); });
}

// The three frame fields are checked together. If any one of them fails, there is one message and
// no drawing.
void FormSkinEinstellungen::CommandFrame() {
    const std::optional<FrameBands> frame = readFrameBands(
        textFrameWidth_->text(), textFrameColStep_->text(), textFrameColSteShadow_->text());
    if (!frame) {
        showMessage(this,
                    tr("The width must be a whole number and the colour steps numbers, none of "
                       "them below 0."),
                    kTitle, MessageIcon::Warning);
        return;
    }
    onCanvas([&](QImage& i) { drawFrameBands(i, *frame); });
}

// A cancelled dialog gives no value or an empty path, and both leave the canvas as it was. On a
// read failure, readSkinPicture fills problem with the text shown to the user.
void FormSkinEinstellungen::CommandOpen() {
    const std::optional<QString> path =
        chooseOpenFile(this, tr("Open Picture"), skinsFolder(), skinFileFilter());
    if (!path || path->isEmpty()) return;
    QString problem;
    const std::optional<QImage> picture = readSkinPicture(*path, &problem);
    if (!picture) {
        showMessage(this, problem, kTitle, MessageIcon::Warning);
        return;
    }
    // The opened picture is fitted to the canvas size, whatever size the file had.
    canvas_->setImage(pictureOnCanvas(*picture, canvas_->width(), canvas_->height()));
}

// The picture is encoded to BMP in memory first, so a failed encoding writes nothing to disk.
// Either failure, encoding or writing, leads to the same message.
void FormSkinEinstellungen::CommandSave() {
    const std::optional<QString> chosen = chooseSaveFile(this, tr("Save Picture"), skinsFolder(),
                                                         QStringLiteral("Picture files (*.bmp)"));
    if (!chosen || chosen->isEmpty()) return;
    const QString path = *chosen;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!canvas_->image().save(&buffer, "BMP") || !writeFileAtomically(path, bytes))
        showMessage(this, tr("The picture could not be saved as %1.").arg(path), kTitle,
                    MessageIcon::Warning);
}

// Both windows are only hidden, not deleted, so the next openSkinDesigner shows the same picture
// and settings again.
void FormSkinEinstellungen::CommandExit() {
    canvas_->hide();
    hide();
    if (FormRechner* calculator = calculatorForm()) calculator->show();
}

// exiting_ lets the shutdown's own close of this window through while that shutdown is running.
void FormSkinEinstellungen::closeEvent(QCloseEvent* event) {
    // The program's shutdown closes every window, this one too.
    if (exiting_) {
        QWidget::closeEvent(event);
        return;
    }
    if (!isWindowRegistered(QString::fromLatin1(kExitProgramId))) {
        // Without a shutdown to run, the close box must not strand the hidden calculator.
        event->ignore();
        CommandExit();
        return;
    }
    // The close box ends the program the normal way: stack file and settings are written.
    // It runs once this event is done, so the shutdown may delete this window.
    exiting_ = true;
    canvas_->hide();
    // qApp is the context object, so the call still runs if this window is deleted first. The
    // QPointer shows whether the window still exists after openWindow returns; if it does,
    // exiting_ is cleared so a later close goes through the same steps again.
    QTimer::singleShot(0, qApp, [self = QPointer<FormSkinEinstellungen>(this)] {
        openWindow(QString::fromLatin1(kExitProgramId));
        if (self) self->exiting_ = false;
    });
    QWidget::closeEvent(event);
}

// The canvas is placed only on its first programmatic show, marked by a "placed" property on the
// canvas. Later shows, and spontaneous ones from the window system, keep wherever the user dragged
// it.
void FormSkinEinstellungen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous() && !canvas_->property("placed").toBool()) {
        canvas_->setProperty("placed", true);
        placeCanvas();
    }
}

// Puts the canvas a px(200) gap to the right of this window's outer frame, centred against it in
// height. For example, with the frame at right 599, top 100 and height 600, and a canvas 500 high:
// x = 600 + px(200), y = 100 + 50 = 150.
void FormSkinEinstellungen::placeCanvas() {
    const QRect outside = frameGeometry();
    canvas_->move(outside.right() + 1 + px(200),
                  outside.top() + (outside.height() - canvas_->height()) / 2);
}

// Every mouse release on a swatch is swallowed. Only a left-button release that is still inside
// the swatch opens the picker, so pressing and then dragging off the swatch does nothing.
bool FormSkinEinstellungen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == labelFarbe1_ || watched == labelFarbe2_)) {
        auto* me = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QLabel*>(watched);
        if (me->button() == Qt::LeftButton && label->rect().contains(me->position().toPoint()))
            pickColour(label, label == labelFarbe1_ ? colour1_ : colour2_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// colour refers to colour1_ or colour2_ itself. A cancelled or invalid choice leaves it and the
// swatch unchanged, and an accepted one is stored as opaque RGB.
void FormSkinEinstellungen::pickColour(QLabel* label, QColor& colour) {
    const std::optional<QColor> chosen = chooseColour(this, colour);
    if (!chosen || !chosen->isValid()) return;
    colour = chosen->toRgb();
    colour.setAlpha(255);
    showColour(label, colour);
}

void FormSkinEinstellungen::showColour(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, colour);
    label->setPalette(pal);
}

// Null until the designer is first opened, and null again after aboutToQuit deletes it.
FormSkinEinstellungen* skinDesignerWindow() {
    return designer().data();
}

// Only visible windows are hidden. The window is created, connected and centred only on the first
// call, so later calls keep the position it was moved to.
void openSkinDesigner() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QString name = w->objectName();
        if (w->isVisible() &&
            (name == QLatin1String("FormRechner") || name == QLatin1String("MDIFormMain") ||
             name == QLatin1String("FormOptionen")))
            w->hide();
    }
    FormSkinEinstellungen* tool = designer();
    if (!tool) {
        tool = new FormSkinEinstellungen;
        designer() = tool;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp,
                         [] { delete designer().data(); });
        // The tool window and the canvas beside it, together in the middle of the screen.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect free = screen->availableGeometry();
            // The pair's width is the tool window, the px(200) gap and the canvas. With 1600 free
            // pixels and a pair 1000 wide, the tool starts 300 pixels in. std::max stops it going
            // off the left or top edge when the pair is larger than the screen.
            const int pair = tool->width() + px(200) + tool->canvas()->width();
            tool->move(free.left() + std::max(0, (free.width() - pair) / 2),
                       free.top() + std::max(0, (free.height() - tool->height()) / 2));
        }
    }
    // The canvas is shown first; the tool's first show then moves it beside the tool through
    // showEvent and placeCanvas. raise and activateWindow bring the tool window to the front with
    // the focus.
    tool->canvas()->show();
    tool->show();
    tool->raise();
    tool->activateWindow();
}

} // namespace vuvovo
