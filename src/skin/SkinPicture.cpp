#include "skin/SkinPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace vuvovo {

namespace {

// The format by the file's first bytes. Asking the image reader instead loads every image
// plugin of the system to let each one look, which costs a good part of the start-up.
QByteArray formatByContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(8);
    if (head.startsWith("BM")) return "bmp";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return "gif";
    if (head.startsWith("\xFF\xD8\xFF")) return "jpeg";
    if (head.startsWith("\x89PNG\r\n\x1A\n")) return "png";
    return {};
}

std::optional<QImage> refuse(QString* problem, const QString& why) {
    if (problem) *problem = why;
    return std::nullopt;
}

QString damaged(const QString& name) {
    return QCoreApplication::translate("SkinPicture", "The picture %1 is damaged.").arg(name);
}

} // namespace

std::optional<QImage> decodePlainBmp(const QByteArray& bytes) {
    // File header (14 bytes), then the 40-byte info header; later header versions, palettes,
    // bit fields and compression are Qt's business.
    constexpr qsizetype kHeaders = 54;
    if (bytes.size() < kHeaders || !bytes.startsWith("BM")) return std::nullopt;
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 dataAt = qFromLittleEndian<quint32>(b + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(b + 14);
    const qint32 width = qFromLittleEndian<qint32>(b + 18);
    const qint32 height = qFromLittleEndian<qint32>(b + 22);
    const quint16 planes = qFromLittleEndian<quint16>(b + 26);
    const quint16 bits = qFromLittleEndian<quint16>(b + 28);
    const quint32 compression = qFromLittleEndian<quint32>(b + 30);
    const qint32 dpmX = qFromLittleEndian<qint32>(b + 38);
    const qint32 dpmY = qFromLittleEndian<qint32>(b + 42);
    if (infoSize != 40 || planes != 1 || bits != 24 || compression != 0) return std::nullopt;
    if (width <= 0 || width > kMaxSkinPictureSide || height == 0 || height < -kMaxSkinPictureSide ||
        height > kMaxSkinPictureSide)
        return std::nullopt;
    const int rows = height < 0 ? -height : height;
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    if (dataAt < kHeaders || qsizetype(dataAt) + stride * rows > bytes.size()) return std::nullopt;

    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    image.setDotsPerMeterX(dpmX);
    image.setDotsPerMeterY(dpmY);
    for (int row = 0; row < rows; ++row) {
        // Rows run bottom-up unless the height is negative.
        const uchar* in = b + dataAt + stride * row;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(height < 0 ? row : rows - 1 - row));
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

std::optional<QImage> readSkinPicture(const QString& path, QString* problem) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.isFile() || !info.isReadable())
        return refuse(problem, QCoreApplication::translate("SkinPicture",
                                                           "The picture file %1 cannot be read.")
                                   .arg(name));

    // Only the formats offered in the dialogs, decided by the content; a text, an SVG or
    // anything else is refused before a decoder sees more than its first bytes.
    const QByteArray format = formatByContent(path);
    if (format == "bmp") {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
            if (const uchar* mapped = file.map(0, file.size())) {
                const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                                           qsizetype(file.size()));
                if (std::optional<QImage> image = decodePlainBmp(bytes)) return image;
            }
        }
    }
    QImageReader reader(path, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kSkinPictureAllocationLimitMb);
    if (format.isEmpty())
        return refuse(problem,
                      QCoreApplication::translate(
                          "SkinPicture", "The file %1 is not a BMP, GIF, JPEG or PNG picture.")
                          .arg(name));
    // The header's size, before anything is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return refuse(problem, damaged(name));
    if (size.width() > kMaxSkinPictureSide || size.height() > kMaxSkinPictureSide)
        return refuse(
            problem,
            QCoreApplication::translate(
                "SkinPicture", "The picture %1 is %2 x %3 pixels; at most %4 x %4 can be used.")
                .arg(name, QString::number(size.width()), QString::number(size.height()),
                     QString::number(kMaxSkinPictureSide)));
    QImage image;
    if (!reader.read(&image) || image.isNull()) return refuse(problem, damaged(name));
    // A decoder may announce one size in the header and deliver another.
    if (image.width() > kMaxSkinPictureSide || image.height() > kMaxSkinPictureSide)
        return refuse(problem, damaged(name));
    return image;
}

} // namespace vuvovo
