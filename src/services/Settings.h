#pragma once
// The per-user settings store: application "Vuvovo", group "Start". Every value is a text.
#include <QString>

#include <functional>

namespace vuvovo {

class AppSettings {
public:
    // The stored value, or the key's default when it is missing.
    static QString value(const QString& key);
    // Changes the value in memory and tells the change listener, which writes it soon.
    static void setValue(const QString& key, const QString& value);
    // The default of a key of the table ("" for a key that has none).
    static QString defaultValue(const QString& key);
    // Every stored key of the group, sorted, as KEY=VALUE lines.
    static QStringList dump();
    // Writes pending changes to disk now, whole and then renamed over the old file. Only
    // this writes the file, so what is on disk is what the last successful sync left.
    // False when the file could not be written; `error` then says why.
    static bool sync(QString* error = nullptr);
    // The settings file.
    static QString fileName();
    // Called after every setValue (the start-up schedules a save there).
    static void setChangeListener(std::function<void()> listener);
};

} // namespace vuvovo
