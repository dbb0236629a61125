#pragma once
// The program folder of the calculator's files: a per-user writable folder, filled from the
// files shipped with the program whenever one is missing.
#include "core/FileRead.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vuvovo {

// The per-user data folder (created when missing).
QString dataFolder();
// The path of a file in it. A shipped file that is missing there is copied in first.
QString dataFile(const QString& name);
// Where the files shipped with the program lie.
QString shippedDataFolder();

// The common reader (core/FileRead.h) for a path as Qt names it.
FileRead readFile(const QString& path, std::size_t maxBytes = kDefaultReadLimit);

// Writes the whole content to a temporary file and renames it over the old one, so a crash
// or a full disk never leaves half a file. False when it could not be written; `error` then
// holds the system's reason.
bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error = nullptr);

// The temporary files that writeFileAtomically (and the settings store) leave beside a file
// when the program is killed between writing and renaming: NAME.XXXXXX. Removes those of the
// given names in the folder and returns how many it removed.
int removeSaveLeftovers(const QString& folder, const QStringList& names);

} // namespace vuvovo
