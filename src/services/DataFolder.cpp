/*
 * Finds the per-user data folder, fills it from the shipped files, and reads and writes its files.
 * dataFile looks in the writable folder first and copies a missing file in from shippedDataFolder.
 * shippedDataFolder tries a data folder beside the program, then the installed share folder, then
 * the source tree when the program runs inside the build directory. writeFileAtomically writes
 * through QSaveFile, so the old file stays until commit. removeSaveLeftovers deletes the temporary
 * files such a save leaves behind when the program stops before the rename.
 */
#include "services/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

namespace vuvovo {

QString shippedDataFolder() {
    const QString programDir = QCoreApplication::applicationDirPath();
    // In a build tree the build copies data/ beside the program.
    const QString beside = programDir + QStringLiteral("/data");
    // A data folder beside the program wins over an installed one, so a program in a build tree
    // reads its own copy even when an installed copy also exists.
    if (QFileInfo(beside).isDir()) return beside;
    // Installed: PREFIX/bin/vuvovo reads PREFIX/share/vuvovo, whatever the prefix.
    const QString installed = QDir::cleanPath(programDir + QStringLiteral("/../share/vuvovo"));
    if (QFileInfo(installed).isDir()) return installed;
    // Tests and tools of the build tree read the source tree; nothing else ever does.
    const QString buildDir = QDir::cleanPath(QStringLiteral(VUVOVO_BUILD_DIR));
    if (programDir == buildDir || programDir.startsWith(buildDir + QLatin1Char('/')))
        return QStringLiteral(VUVOVO_SOURCE_DATA_DIR);
    // When no folder is found, the installed path is still returned, so callers get a path that
    // does not exist rather than an empty string.
    return installed;
}

QString dataFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Used only when Qt names no writable location; mkpath below creates whichever folder was
    // chosen.
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.local/share/Vuvovo");
    QDir().mkpath(dir);
    return dir;
}

QString dataFile(const QString& name) {
    const QString path = dataFolder() + QLatin1Char('/') + name;
    // Only a path that does not exist at all is filled; any existing entry there is left as it is.
    if (!QFileInfo::exists(path)) {
        const QString shipped = shippedDataFolder() + QLatin1Char('/') + name;
        if (QFileInfo(shipped).isFile()) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile::copy(shipped, path);
            // The copy gets owner read-write and read for group and others, whatever the shipped
            // file's permissions were, so the user's copy can later be saved over.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::ReadOther);
        }
    }
    return path;
}

FileRead readFile(const QString& path, std::size_t maxBytes) {
    return readWholeFile(QFile::encodeName(path).toStdString(), maxBytes);
}

bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // A folder at the path is reported with the system's "is a directory" text.
    if (QFileInfo(path).isDir()) return fail(QString::fromLocal8Bit(std::strerror(EISDIR)));
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    if (file.write(content) != content.size()) {
        const QString why = file.errorString();
        // Cancelling makes QSaveFile discard its temporary file, so the old file stays untouched.
        file.cancelWriting();
        return fail(why);
    }
    // Only commit renames the temporary file over the target; if it fails, the old content
    // remains.
    if (!file.commit()) return fail(file.errorString());
    return true;
}

int removeSaveLeftovers(const QString& folder, const QStringList& names) {
    // QSaveFile's temporary name: the file's name, a dot and six letters or digits.
    int removed = 0;
    const QDir dir(folder);
    for (const QString& name : names) {
        // The glob below lets any six characters through; this anchored pattern accepts only
        // letters and digits and takes the name literally. For example, "Settings.ini.Ab12Cd"
        // matches, while "Settings.ini.ab-123" passes the glob but not the pattern.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(name) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
        const QStringList candidates = dir.entryList({name + QStringLiteral(".??????")},
                                                     QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& candidate : candidates) {
            const QFileInfo info(dir.filePath(candidate));
            // Links and anything that is not a regular file are skipped, so only a plain leftover
            // file is ever removed.
            if (!pattern.match(candidate).hasMatch() || info.isSymLink() || !info.isFile())
                continue;
            // Only removals that succeed are counted.
            if (QFile::remove(info.filePath())) ++removed;
        }
    }
    return removed;
}

} // namespace vuvovo
