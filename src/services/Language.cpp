#include "services/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace vuvovo {

namespace {
QString& current() {
    static QString mode = QStringLiteral("Eng");
    return mode;
}
std::vector<std::unique_ptr<QTranslator>>& translators() {
    static std::vector<std::unique_ptr<QTranslator>> t;
    return t;
}
} // namespace

void setLanguage(const QString& langMode) {
    const QString mode =
        langMode == QLatin1String("Deu") ? QStringLiteral("Deu") : QStringLiteral("Eng");
    const bool changed = mode != current();
    current() = mode;
    for (auto& t : translators())
        QCoreApplication::removeTranslator(t.get());
    translators().clear();
    if (mode == QLatin1String("Deu")) {
        auto install = [](const QString& file) {
            auto t = std::make_unique<QTranslator>();
            if (!t->load(file)) return;
            QCoreApplication::installTranslator(t.get());
            translators().push_back(std::move(t));
        };
        // Qt's own German first, for the standard dialogs and the buttons of message boxes;
        // installed later, the program's tables are searched before it.
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        install(qtFolder + QStringLiteral("/qtbase_de.qm"));
        // Every compiled German table of the program.
        const QDir dir(QStringLiteral(":/i18n"));
        for (const QString& name :
             dir.entryList({QStringLiteral("*_de.qm")}, QDir::Files, QDir::Name))
            install(dir.filePath(name));
    } else if (changed) {
        // Removing the last translator already posts a LanguageChange; this covers the case
        // where there was none to remove.
        QEvent e(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &e);
    }
}

QString languageMode() {
    return current();
}
bool isGerman() {
    return current() == QLatin1String("Deu");
}

} // namespace vuvovo
