/*
 * Shows the periodic table and, for a clicked element, a separate detail window. FormPSE places
 * the headings, period numbers, markers and one Element cell per element, then readTable fills the
 * shared PseTable and captions or disables each cell. Hovering a cell writes the element's name in
 * the current language, and moving over the background clears it; both stop while a detail window
 * exists. clickElement replaces any open detail window with a new one that shares the same table,
 * and theDetail is the pointer that loaded() reports. Double-clicking a pushable value in the
 * detail window pushes its text and highlights the label for 500 ms.
 */
#include "learning/FormPSE.h"

#include "collection/ToolKit.h"
#include "core/TextDecoding.h"
#include "learning/Form1x1Trainer.h"
#include "learning/FormRechenSchieber.h"
#include "services/DataFolder.h"
#include "services/Language.h"
#include "services/MessageService.h"
#include "skin/Button.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace vuvovo {

namespace {

// Resolved through dataFile and read with a size cap of 1 << 20 bytes (1 MiB).
const QString kPseFile = QStringLiteral("PSE.csv");
// A QPointer becomes null when its window is destroyed, so clickElement's delete and loaded()
// never meet a destroyed window.
QPointer<FormPSEDetail> theDetail;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A label that shows texts of the file: never rich text, whatever the text looks like.
QLabel* plainLabel(QWidget* parent, const QString& name) {
    auto* l = named(new QLabel(parent), name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QFont sansFont(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The marker below 57 and 89 that points to the row of 14 cells: an upward triangle with a
// short line beneath it.
class RowMarker : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The triangle takes 70% of the width and the line runs from its base down to the bottom edge.
    // For a width of 16 px: mid = 8 and tri = 11.2, so the corners are (8, 0), (13.6, 8.96) and
    // (2.4, 8.96), and the line starts at y = 8.96.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width(), mid = w / 2, tri = w * 0.7;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(mid, 0), QPointF(mid + tri / 2, tri * 0.8),
                                 QPointF(mid - tri / 2, tri * 0.8)}));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(mid, tri * 0.8), QPointF(mid, height()));
    }
};

// The bracket over the groups 8 to 10 that "VIIIb" stands for: three short lines down from a
// line across.
class GroupBracket : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        // Divides the width into three equal columns with integer division. The line across runs
        // between the first and last column centres, with a drop at each centre. For a width of
        // 100: cell = 33, the line runs from 16 to 84, and the drops are at 16, 49 and 82.
        const int cell = width() / 3;
        p.drawLine(cell / 2, 0, width() - cell / 2, 0);
        for (int i = 0; i < 3; ++i)
            p.drawLine(cell / 2 + i * cell, 0, cell / 2 + i * cell, height() - 1);
    }
};

} // namespace

// ---------------------------------------------------------------------------------------
// Table window

FormPSE::FormPSE(QWidget* parent)
    : ToolWindow(QStringLiteral("FormPSE"), parent), table_(std::make_shared<PseTable>()) {
    setMinimumSize(px(10000), px(10000));
    setMouseTracking(true);
    auto* title = titleLabel(this, QStringLiteral("PSE"), QStringLiteral("Label10"));
    title->move(px(120), px(120));
    title->adjustSize();

    // Group headings, period numbers and the two markers.
    auto heading = [&](const QString& caption, int group, int top, int span = 1) {
        auto* l = named(new QLabel(caption, this), QStringLiteral("LabelGruppe(%1)").arg(group));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(twipsRect(pseGroupLeft(group), top, 555 * span, 240));
    };
    // The three heading rows stand 255 twips above the tops 930, 1695 and 3225. Groups 1 and 18
    // use the first row, the a-groups in columns 2 and 13 to 17 use the second, and the b-groups
    // use the third, raised by 150 (or by 225 for VIIIb).
    const int overPeriod1 = 930 - 255, overPeriod2 = 1695 - 255, overPeriod4 = 3225 - 255;
    heading(QStringLiteral("Ia"), 1, overPeriod1);
    heading(QStringLiteral("IIa"), 2, overPeriod2);
    const char* aGroups[] = {"IIIa", "IVa", "Va", "VIa", "VIIa"};
    for (int i = 0; i < 5; ++i)
        heading(QString::fromLatin1(aGroups[i]), 13 + i, overPeriod2);
    heading(QStringLiteral("VIIIa"), 18, overPeriod1);
    // IIIb to VIIb go over columns 3 to 7, VIIIb spans columns 8 to 10, and Ib and IIb go over
    // columns 11 and 12.
    const char* bGroups[] = {"IIIb", "IVb", "Vb", "VIb", "VIIb"};
    for (int i = 0; i < 5; ++i)
        heading(QString::fromLatin1(bGroups[i]), 3 + i, overPeriod4 - 150);
    heading(QStringLiteral("VIIIb"), 8, overPeriod4 - 225, 3);
    auto* bracket = named(new GroupBracket(this), QStringLiteral("LabelKlammer"));
    bracket->setGeometry(twipsRect(pseGroupLeft(8), overPeriod4 - 15, 555 * 3, 150));
    heading(QStringLiteral("Ib"), 11, overPeriod4 - 150);
    heading(QStringLiteral("IIb"), 12, overPeriod4 - 150);
    for (int period = 1; period <= 7; ++period) {
        auto* l = named(new QLabel(QString::number(period), this),
                        QStringLiteral("LabelPeriode(%1)").arg(period));
        l->setGeometry(twipsRect(495, psePeriodTop(period), 240, 765));
        l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    }
    for (int i = 0; i < 2; ++i) {
        // Each marker is 240 twips wide, centred on the cell of element 57 or 89, and starts 15
        // twips below that cell's bottom edge.
        const PseCell below = pseCell(i == 0 ? 57 : 89);
        auto* marker = named(new RowMarker(this), QStringLiteral("Marker(%1)").arg(i + 1));
        marker->setGeometry(
            twipsRect(below.left + 555 / 2 - 120, below.top + below.height + 15, 240, 300));
    }

    QFont cellFont(QStringLiteral("DejaVu Sans Mono"));
    cellFont.setPointSizeF(9.75);
    // cells_ is filled in element order, so cells_[z − 1] is element z; readTable and clickElement
    // both rely on this.
    for (int z = 1; z <= kPseElements; ++z) {
        const PseCell c = pseCell(z);
        auto* cell = named(new Element(this), QStringLiteral("Element1(%1)").arg(z));
        cell->setGeometry(twipsRect(c.left, c.top, c.width, c.height));
        cell->setBtnColor(c.colour);
        cell->setForeColor(0);
        cell->setFont(cellFont);
        // z is captured by value, so each cell reports its own element number.
        connect(cell, &Element::mouseMove, this, [this, z] { hoverElement(z); });
        connect(cell, &Element::clicked, this, [this, z] { clickElement(z); });
        cells_ << cell;
    }

    elementName_ = plainLabel(this, QStringLiteral("LabelElementName"));
    elementName_->setFont(sansFont(24, true));
    QPalette blue = elementName_->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    elementName_->setPalette(blue);
    elementName_->setGeometry(twipsRect(3360, 990, 3480, 765));

    // Runs last because it captions and enables cells_ by index.
    readTable();
}

void FormPSE::readTable() {
    const QString path = dataFile(kPseFile);
    // When the read fails, readPseTable gets an empty string instead of the file's bytes.
    const FileRead file = readFile(path, std::size_t{1} << 20);
    *table_ = readPseTable(file.ok ? utf8FromFileText(file.bytes) : std::string());
    for (int z = 1; z <= kPseElements; ++z) {
        Element* cell = cells_[z - 1];
        const bool valid = table_->isValid(z);
        // A valid element's caption is field 5, an asterisk, then field 1. An invalid element gets
        // an empty caption and a disabled cell.
        cell->setCaption(valid ? text(table_->field(z, 5) + "*" + table_->field(z, 1)) : QString());
        cell->setEnabled(valid);
    }
    // A zero firstBadLine means no message at all. Otherwise the text says either that the file
    // could not be read, with the system's error, or that it is damaged at that line.
    if (!table_->firstBadLine) return;
    QString what;
    if (!file.ok)
        what = tr("The element data could not be read.") + QStringLiteral("\n") +
               QDir::toNativeSeparators(path) + QStringLiteral(": ") +
               QString::fromLocal8Bit(file.error.c_str());
    else
        what = tr("The element data in %1 is damaged: line %2 is missing or does not hold 17 "
                  "fields. The table shows the elements that could be read.")
                   .arg(QDir::toNativeSeparators(path))
                   .arg(table_->firstBadLine);
    showMessage(this, what, QStringLiteral("Error"), MessageIcon::Information);
}

void FormPSE::hoverElement(int z) {
    // While a detail window exists, the name label keeps whatever it showed when that window
    // opened.
    if (FormPSEDetail::loaded()) return;
    const QString mode = languageMode();
    // The name is field 4 in the "Eng" mode and field 3 in "Deu"; any other mode leaves the label
    // as it is.
    if (mode == QLatin1String("Eng"))
        elementName_->setText(text(table_->field(z, 4)));
    else if (mode == QLatin1String("Deu"))
        elementName_->setText(text(table_->field(z, 3)));
}

void FormPSE::mouseMoveEvent(QMouseEvent* event) {
    // Because the constructor enables mouse tracking, moves without a pressed button arrive here
    // too, so moving from a cell onto the background clears the name.
    if (!FormPSEDetail::loaded()) elementName_->clear();
    ToolWindow::mouseMoveEvent(event);
}

void FormPSE::clickElement(int z) {
    // One detail window at a time: it is loaded afresh for every click.
    delete theDetail.data();
    // window() is used only to centre the new window; FormPSEDetail passes nullptr to QWidget, so
    // it has no parent. The shared table_ keeps the data alive for as long as the detail window is
    // open.
    theDetail = new FormPSEDetail(table_, z, cells_[z - 1]->btnColor(), window());
    theDetail->show();
}

// ---------------------------------------------------------------------------------------
// Detail window

FormPSEDetail::FormPSEDetail(std::shared_ptr<const PseTable> table, int element, int colour,
                             QWidget* owner)
    : QWidget(nullptr, Qt::Window), table_(std::move(table)), element_(element),
      timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("FormPSEDetail"));
    // Closing, whether by Exit or by the frame, destroys the window, and the destructor then
    // clears theDetail.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("PSE"));
    setFont(sansFont(9.75));
    setFixedSize(px(5145), px(4920));
    QPalette pal = palette();
    // colour is the clicked cell's button colour, so the background matches that cell.
    pal.setColor(QPalette::Window, colourFromNumber(colour));
    setPalette(pal);
    setAutoFillBackground(true);

    auto caption = [&](const QString& t, const char* name, int left, int top, bool bold = false) {
        auto* l = named(new QLabel(t, this), QString::fromLatin1(name));
        l->setGeometry(twipsRect(left, top, 480, 300));
        if (bold) l->setFont(sansFont(9.75, true));
    };
    // Makes a plain-text label named "Label" plus n. A pushable label also gets a box frame, the
    // Base colour as its Window colour, and this window's event filter.
    auto value = [&](int n, int left, int top, int width, bool pushable, bool bold = false) {
        QLabel* l = plainLabel(this, QStringLiteral("Label%1").arg(n));
        l->setGeometry(twipsRect(left, top, width, 300));
        if (bold) l->setFont(sansFont(9.75, true));
        if (pushable) {
            // A single border and the window background, which shows only while it flashes.
            l->setFrameShape(QFrame::Box);
            QPalette lp = l->palette();
            lp.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
            l->setPalette(lp);
            l->installEventFilter(this);
            pushable_ << l;
        }
        return l;
    };
    // Rows are 380 twips apart starting at 570, so the seventh row (A:) is at 570 + 6·380 = 2850.
    const int step = 380;
    caption(QStringLiteral("Z:"), "LabelZ", 675, 570, true);
    value(1, 1170, 570, 1200, true, true);
    caption(QStringLiteral("\u03C1"), "LabelRho", 675, 570 + step);
    value(3, 1170, 570 + step, 1200, true);
    caption(QStringLiteral("AZ:"), "LabelAZ", 675, 570 + 2 * step);
    // Label4's placeholder; it stays only when fill returns early for a language mode other than
    // Eng or Deu.
    value(4, 1170, 570 + 2 * step, 1300, false)->setText(QStringLiteral("gasf"));
    caption(QStringLiteral("Ts:"), "LabelTs", 675, 570 + 3 * step);
    value(5, 1170, 570 + 3 * step, 1200, true);
    caption(QStringLiteral("Tb:"), "LabelTb", 675, 570 + 4 * step);
    value(6, 1170, 570 + 4 * step, 1200, true);
    caption(QStringLiteral("Ar:"), "LabelAr", 675, 570 + 5 * step, true);
    value(7, 1170, 570 + 5 * step, 1200, true, true);
    caption(QStringLiteral("A:"), "LabelA", 675, 570 + 6 * step);
    value(8, 1170, 570 + 6 * step, 1200, false);
    value(11, 1170, 3225, 3800, false);
    caption(QStringLiteral("\u03B6"), "LabelZeta", 3000, 570);
    value(10, 3360, 570, 1200, false);
    // Label2 gets a 24-point bold font and is then resized to 600 twips tall instead of the 300
    // that value() gives.
    QLabel* symbol = value(2, 2535, 1350, 2400, false);
    symbol->setFont(sansFont(24, true));
    symbol->setGeometry(twipsRect(2535, 1350, 2400, 600));
    value(9, 2535, 1995, 2500, false);

    auto* exit = named(new QPushButton(QStringLiteral("Exit"), this), QStringLiteral("Command1"));
    exit->setGeometry(twipsRect(1935, 3885, 1320, 390));
    QPalette ep = exit->palette();
    ep.setColor(QPalette::Button, colourFromNumber(colour));
    exit->setPalette(ep);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    // Single-shot at 500 ms, and each flash restarts it. The highlight therefore ends 500 ms after
    // the last double click, and endFlash clears every pushable label at once.
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &FormPSEDetail::endFlash);

    // Set before fill runs; clickElement assigns the same window again once construction returns.
    theDetail = this;
    fill(*table_);
    // Centres this window on the owner's frame by moving its centre onto the frame's centre.
    if (owner) move(owner->frameGeometry().center() - rect().center());
}

FormPSEDetail::~FormPSEDetail() {
    // Clears the pointer only if it still points at this window.
    if (theDetail == this) theDetail = nullptr;
}

FormPSEDetail* FormPSEDetail::loaded() {
    return theDetail;
}

void FormPSEDetail::fill(const PseTable& table) {
    const QString mode = languageMode();
    const bool english = mode == QLatin1String("Eng");
    // For any mode other than Eng or Deu the labels keep their constructor texts: empty, except
    // for "gasf" in Label4.
    if (!english && mode != QLatin1String("Deu")) return;
    auto set = [&](int label, const std::string& s) {
        // Looks the label up by object name; value() in the constructor created Label1 to Label11.
        findChild<QLabel*>(QStringLiteral("Label%1").arg(label))->setText(text(s));
    };
    const int k = element_;
    // Label and field pairs: Label1 takes field 1, Label2 field 5, Label3 field 6, Label5 field 8,
    // Label6 field 9, Label7 field 10, Label8 field 11 and Label10 field 12.
    const int fieldOf[][2] = {{1, 1}, {2, 5}, {3, 6}, {5, 8}, {6, 9}, {7, 10}, {8, 11}, {10, 12}};
    for (const auto& [label, field] : fieldOf)
        set(label, table.field(k, field));
    set(11, pseConfiguration(table, k));
    set(9, table.field(k, english ? 4 : 3));
    // Label4 shows field 7 unchanged in English and passed through pseGermanState in German.
    if (english)
        set(4, table.field(k, 7));
    else
        set(4, pseGermanState(table.field(k, 7)));
}

bool FormPSEDetail::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick)
        if (auto* l = qobject_cast<QLabel*>(watched); l && pushable_.contains(l)) flash(l);
    return QWidget::eventFilter(watched, event);
}

void FormPSEDetail::flash(QLabel* label) {
    // Turning autofill on makes the Base colour set in value() visible; endFlash turns it off
    // again.
    label->setAutoFillBackground(true);
    pushNumberText(label->text());
    timer_->start();
}

void FormPSEDetail::endFlash() {
    for (QLabel* l : std::as_const(pushable_))
        l->setAutoFillBackground(false);
}

// ---------------------------------------------------------------------------------------

void registerLearningWindows() {
    // Each window is registered under the same name its ToolWindow constructor passes.
    registerToolWindow<FormPSE>(QStringLiteral("FormPSE"));
    registerToolWindow<Form1x1Trainer>(QStringLiteral("Form1x1Trainer"));
    registerToolWindow<FormRechenSchieber>(QStringLiteral("FormRechenSchieber"));
}

} // namespace vuvovo
