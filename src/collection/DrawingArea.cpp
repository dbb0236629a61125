/*
 * Keeps a white picture at device pixels that draw() paints into and paintEvent() shows, with
 * optional cached layers and an overlay painted on top in user units. updateTransform() maps user
 * units to logical pixels, either as millimetres that follow the area's size or as a fixed scale
 * rectangle stretched over it. Each change of that mapping, of the picture or of a layer function
 * marks the layer cache stale, and buildLayers() redraws it at the next repaint. Mouse positions
 * go back through the inverse transform before they are emitted.
 */
#include "collection/DrawingArea.h"

#include "collection/DrawingScale.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>

#include <algorithm>

namespace vuvovo {

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PictureGrafik"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A 1x1 start; fitPicture() grows it at the first resize or draw().
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(Qt::white);
    menu_ = new QMenu(this);
    copy_ = menu_->addAction(QStringLiteral("Copy"));
    connect(copy_, &QAction::triggered, this, &DrawingArea::copyToClipboard);
    save_ = menu_->addAction(tr("Save picture\u2026"));
    save_->setObjectName(QStringLiteral("mnuSavePicture"));
    connect(save_, &QAction::triggered, this, &DrawingArea::savePicture);
    updateTransform();
}

void DrawingArea::setScale(double left, double top, double width, double height) {
    millimetres_ = false;
    scale_ = QRectF(left, top, width, height);
    updateTransform();
}

void DrawingArea::setMillimetres() {
    millimetres_ = true;
    updateTransform();
}

void DrawingArea::updateTransform() {
    layersValid_ = false;
    if (millimetres_) {
        // In millimetre mode the scale follows the area: 378 pixels wide at 96/25.4 pixels per
        // millimetre gives about 100 mm.
        scale_ = QRectF(0, 0, width() / kPixelsPerMm, height() / kPixelsPerMm);
        transform_ = millimetreTransform();
    } else {
        // Sizes are raised to at least 1 so a zero-sized area still gets the scale rather than the
        // identity that userTransform() returns for an empty area.
        transform_ = userTransform(scale_, QSizeF(std::max(1, width()), std::max(1, height())));
    }
}

QPointF DrawingArea::toUser(const QPointF& pixel) const {
    // Inverted at every call, so it always follows the current scale.
    return transform_.inverted().map(pixel);
}

QPointF DrawingArea::toPixel(const QPointF& user) const {
    return transform_.map(user);
}

void DrawingArea::fitPicture() {
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    // Nothing to do while the picture already covers the area at the same ratio. It never shrinks,
    // so drawings beyond a smaller edge return when the area grows again.
    if (image_.devicePixelRatio() == ratio && image_.width() >= device.width() &&
        image_.height() >= device.height())
        return;
    // The picture grows with the area and keeps what was drawn.
    QImage bigger(std::max(device.width(), 1), std::max(device.height(), 1), QImage::Format_RGB32);
    bigger.setDevicePixelRatio(ratio);
    bigger.fill(Qt::white);
    // The old picture is drawn at its own pixel ratio, so after a ratio change its contents keep
    // their logical size.
    QPainter(&bigger).drawImage(QPointF(0, 0), image_);
    image_ = bigger;
}

void DrawingArea::draw(const std::function<void(QPainter&)>& paint) {
    fitPicture();
    {
        QPainter p(&image_); // in logical pixels; the picture's ratio makes them device pixels
        prepare(p);
        paint(p);
    }
    // underPicture_ holds a copy of image_, so the layers must be rebuilt.
    layersValid_ = false;
    update();
}

void DrawingArea::setOverlay(std::function<void(QPainter&)> paint) {
    overlay_ = std::move(paint);
    update();
}

void DrawingArea::clear() {
    // Keeps the picture's size and ratio; only its contents go.
    image_.fill(Qt::white);
    layersValid_ = false;
    update();
}

void DrawingArea::setLayers(std::function<void(QPainter&)> under,
                            std::function<void(QPainter&)> live,
                            std::function<void(QPainter&)> over) {
    under_ = std::move(under);
    live_ = std::move(live);
    over_ = std::move(over);
    refreshLayers();
}

void DrawingArea::refreshLayers() {
    layersValid_ = false;
    update();
}

void DrawingArea::buildLayers() {
    const qreal ratio = devicePixelRatioF();
    // At least one device pixel each way, so the layer images are never null.
    const QSize device = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
    // The cache is also rebuilt when the size or ratio differs, even if nothing marked it stale.
    if (layersValid_ && underPicture_.size() == device && underPicture_.devicePixelRatio() == ratio)
        return;
    // The same steps as a repaint without layers, only into pictures of the area's size.
    underPicture_ = QImage(device, QImage::Format_RGB32);
    underPicture_.setDevicePixelRatio(ratio);
    underPicture_.fill(Qt::white);
    {
        QPainter p(&underPicture_);
        p.drawImage(QPointF(0, 0), image_);
        if (under_) {
            prepare(p);
            under_(p);
        }
    }
    // Reset first, so the scan below can stop at the first painted pixel.
    overPicture_ = QImage();
    if (over_) {
        QImage over(device, QImage::Format_ARGB32_Premultiplied);
        over.setDevicePixelRatio(ratio);
        over.fill(Qt::transparent);
        {
            QPainter p(&over);
            prepare(p);
            over_(p);
        }
        // Nothing over the live part (the usual case): no blending at every repaint.
        for (int y = 0; y < over.height() && overPicture_.isNull(); ++y) {
            // In this format each pixel is one QRgb and the transparent fill is 0, so any nonzero
            // pixel means over painted something.
            const auto* line = reinterpret_cast<const QRgb*>(over.constScanLine(y));
            if (std::any_of(line, line + over.width(), [](QRgb c) { return c != 0; }))
                overPicture_ = over;
        }
    }
    layersValid_ = true;
    // Counts real rebuilds only, not the early returns above.
    ++layerBuilds_;
}

void DrawingArea::copyToClipboard() {
    QClipboard* cb = QGuiApplication::clipboard();
    cb->clear();
    const qreal ratio = image_.devicePixelRatio();
    // Only the part the area covers, in device pixels, since the picture may be larger after the
    // area shrank.
    QImage copy = image_.copy(QRect(QPoint(0, 0), (QSizeF(size()) * ratio).toSize()));
    cb->setImage(copy);
}

QImage DrawingArea::shownPicture() {
    return grab().toImage();
}

bool DrawingArea::writePicture(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The suffix is compared without regard to case; everything else goes through shownPicture().
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size());
        svg.setViewBox(rect());
        svg.setTitle(window()->windowTitle());
        QPainter p(&svg);
        p.fillRect(rect(), Qt::white);
        const qreal ratio = image_.devicePixelRatio();
        // The source rectangle is in device pixels and the target in logical ones, so the embedded
        // picture fills the area at any ratio.
        p.drawImage(QRectF(rect()), image_, QRectF(QPointF(0, 0), QSizeF(size()) * ratio));
        // The layer functions are replayed as vector drawing in their repaint order, rather than
        // copying the cached pictures.
        for (const auto* layer : {&under_, &live_, &over_}) {
            if (!*layer) continue;
            prepare(p);
            (*layer)(p);
        }
        if (overlay_) {
            prepare(p);
            overlay_(p);
        }
        // When the generator fails, the function returns before commit(), so the partial file is
        // not put in place.
        if (!p.end()) return false;
    } else {
        const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
        // A suffix the image writers do not know still gets PNG data, under the chosen name.
        const QByteArray format =
            QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray("png");
        if (!shownPicture().save(&file, format.constData())) return false;
    }
    // commit() moves the finished file into place and returns false if that fails.
    return file.commit();
}

void DrawingArea::savePicture() {
    // The pictures folder where the desktop has one, else the home folder (a folder that does
    // not exist would come up as a file name).
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    const std::optional<QString> path = chooseSaveFile(
        this, tr("Save picture"), folder, tr("PNG picture (*.png);;SVG drawing (*.svg)"));
    if (!path) return;
    if (!writePicture(*path))
        showMessage(this,
                    tr("The picture could not be saved:") + QStringLiteral("\n") +
                        QDir::toNativeSeparators(*path),
                    tr("Save picture"), MessageIcon::Warning);
}

void DrawingArea::changeEvent(QEvent* event) {
    // Only the save entry is translated here; the copy entry's text comes from setCopyText().
    if (event->type() == QEvent::LanguageChange) save_->setText(tr("Save picture\u2026"));
    QWidget::changeEvent(event);
}

void DrawingArea::setCopyText(const QString& text) {
    copy_->setText(text);
}

void DrawingArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Any layer function switches to the cached path, where underPicture_ already holds the white
    // ground and the kept picture.
    if (layered()) {
        buildLayers();
        p.drawImage(QPointF(0, 0), underPicture_);
        if (live_) {
            prepare(p);
            live_(p);
            // Back to logical pixels, so the over picture lands at the widget's corner.
            p.resetTransform();
        }
        if (!overPicture_.isNull()) p.drawImage(QPointF(0, 0), overPicture_);
    } else {
        // WA_OpaquePaintEvent means the background is not cleared first, so the fill keeps any
        // uncovered part white.
        p.fillRect(rect(), Qt::white);
        p.drawImage(QPointF(0, 0), image_);
    }
    if (overlay_) {
        prepare(p);
        overlay_(p);
    }
}

void DrawingArea::prepare(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(transform_);
    QPen pen(Qt::black);
    // A cosmetic pen's width counts in device pixels, so the transform does not thicken it.
    pen.setCosmetic(true);
    p.setPen(pen);
}

void DrawingArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The transform comes first, because in millimetre mode the scale depends on the new size.
    updateTransform();
    fitPicture();
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    const QPointF u = toUser(event->position());
    emit mouseMovedTo(u.x(), u.y());
    QWidget::mouseMoveEvent(event);
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    // With the menu off, a right press falls through and is emitted like any other button.
    if (event->button() == Qt::RightButton && copyMenu_) {
        menu_->popup(event->globalPosition().toPoint());
        return;
    }
    const QPointF u = toUser(event->position());
    emit pressed(u.x(), u.y(), event->button());
    QWidget::mousePressEvent(event);
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
    // The matching release is dropped as well, so listeners never see a release without its press.
    if (event->button() == Qt::RightButton && copyMenu_) return;
    const QPointF u = toUser(event->position());
    emit released(u.x(), u.y(), event->button());
    QWidget::mouseReleaseEvent(event);
}

} // namespace vuvovo
