#pragma once
// The program folder of the calculator's files: a per-user writable folder, filled from the
// files shipped with the program whenever one is missing.
#include <QByteArray>
#include <QString>

namespace vuvovo {

// The per-user data folder (created when missing).
QString dataFolder();
// The path of a file in it. A shipped file that is missing there is copied in first.
QString dataFile(const QString& name);
// Where the files shipped with the program lie.
QString shippedDataFolder();

// Writes the whole content to a temporary file and renames it over the old one, so a crash
// or a full disk never leaves half a file. False when it could not be written.
bool writeFileAtomically(const QString& path, const QByteArray& content);

} // namespace vuvovo
