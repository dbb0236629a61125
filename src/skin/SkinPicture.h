#pragma once
// Pictures chosen by the user are outside input: they are decoded only after their header
// says they are a picture of a sensible size, and never with more memory than a limit.
#include <QImage>
#include <QString>

#include <optional>

namespace vuvovo {

// The largest picture accepted, per side, and the decoder's memory limit in megabytes
// (a 4096 x 4096 picture of four bytes a pixel).
constexpr int kMaxSkinPictureSide = 4096;
constexpr int kSkinPictureAllocationLimitMb = 64;

// Reads a BMP, GIF, JPEG or PNG picture (the content decides, not the file name). On failure
// it returns nothing and, when `problem` is given, a sentence for the user saying why.
std::optional<QImage> readSkinPicture(const QString& path, QString* problem = nullptr);

// Decodes a complete, uncompressed 24-bit BMP (the kind the shipped skins are) exactly as Qt's
// reader would, without it: Qt's reader loads every image plugin of the system before it uses
// its own BMP decoder. Anything else, a damaged file included, gives nothing and goes to Qt.
std::optional<QImage> decodePlainBmp(const QByteArray& bytes);

} // namespace vuvovo
