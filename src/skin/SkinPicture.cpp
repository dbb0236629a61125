#include "skin/SkinPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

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
