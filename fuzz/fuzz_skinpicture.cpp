// libFuzzer target: arbitrary bytes as a skin picture file. The reader either refuses with a
// sentence for the user or gives a picture within the size limits; it never crashes.
#include "FuzzCheck.h"
#include "skin/SkinPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
QString picturePath() {
    static int argc = 1;
    static char name[] = "fuzz_skinpicture";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv); // the image plugins (GIF, JPEG) need it
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("skin.bmp"));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = picturePath();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    QString problem;
    const std::optional<QImage> image = vuvovo::readSkinPicture(path, &problem);
    if (!image && problem.isEmpty()) fuzzcheck::fail("refused without a reason", text);
    if (image && (image->isNull() || image->width() > vuvovo::kMaxSkinPictureSide ||
                  image->height() > vuvovo::kMaxSkinPictureSide))
        fuzzcheck::fail("a picture beyond the limits", text);
    return 0;
}
