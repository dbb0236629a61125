/*
 * Finds where the calculator's files live and writes them safely. dataFile prefers the per-user
 * folder and fills a missing file from the shipped copy. shippedDataFolder looks for that copy
 * beside the executable and otherwise in the build-time source data folder. writeFileAtomically
 * replaces a file whole through QSaveFile.
 */
#include "app/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace vuvovo {

QString shippedDataFolder()
{
    // Installed beside the program; in a build tree the build copies data/ there too.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    if (QFileInfo::exists(beside)) return beside;
    return QStringLiteral(VUVOVO_SOURCE_DATA_DIR);
}

QString dataFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.local/share/Vuvovo");
    QDir().mkpath(dir);
    return dir;
}

QString dataFile(const QString& name)
{
    const QString path = dataFolder() + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path)) {
        const QString shipped = shippedDataFolder() + QLatin1Char('/') + name;
        if (QFileInfo(shipped).isFile()) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile::copy(shipped, path);
            // The copy gets owner write permission, so a file shipped read-only can still be saved
            // over later.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
    return path;
}

bool writeFileAtomically(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // After a short write the temporary file is cancelled, so the old file stays as it was.
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace vuvovo
