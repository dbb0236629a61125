#pragma once
// The per-user settings store: application "Vuvovo", group "Start". Every value is a text.
#include <QString>

namespace vuvovo {

class AppSettings {
public:
    // The stored value, or the key's default when it is missing.
    static QString value(const QString& key);
    static void setValue(const QString& key, const QString& value);
    // The default of a key of the table ("" for a key that has none).
    static QString defaultValue(const QString& key);
    // Every stored key of the group, sorted, as KEY=VALUE lines.
    static QStringList dump();
    // Writes pending changes to disk now.
    static void sync();
};

} // namespace vuvovo
