#include "core/TextDecoding.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace vuvovo {

bool isValidUtf8(std::string_view bytes) {
    // Stateless: a sequence cut short at the end is an error, not a wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError();
}

std::string utf8FromFileText(std::string_view bytes) {
    if (isValidUtf8(bytes)) return std::string(bytes);
    QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
    QString text;
    if (decoder.isValid()) {
        text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    } else {
        // A Qt without the code page: Latin-1 agrees with it but for 0x80 to 0x9F.
        text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    }
    return text.toStdString();
}

} // namespace vuvovo
