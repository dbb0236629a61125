#pragma once
// The per-user settings store: application "Vuvovo", group "Start". Every key is declared
// once, at the end of this file: its name, its type, its default, what a stored text that is
// no value of its type gives, and when it is written. The program reads and writes typed
// values through those declarations; the stored texts exist only inside this class.
#include "core/CalculatorModes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <type_traits>

namespace vuvovo {

// What reading a key does with a stored text that is no value of it.
enum class OnUnknown {
    Fallback,           // gives the key's fallback value; the text stays stored
    FallbackStoredBack, // gives the fallback value and stores it at once
    Report,             // gives nothing: the reader reports the text (read() is empty)
};

// When a key reaches the settings file.
enum class Written {
    AtOnce,    // every change asks for a save within a second
    WithState, // saved with the stack by the program's state save (at the latest at shutdown);
               // a change alone asks for no save
};

// How a value of type T is stored: the text and back. A text that is no value gives nothing.
template <typename T> struct SettingText;
template <> struct SettingText<int> {
    static QString text(int v);
    static std::optional<int> parse(const QString& s);
};
template <> struct SettingText<bool> {
    static QString text(bool v);
    static std::optional<bool> parse(const QString& s);
};
template <> struct SettingText<QString> {
    static QString text(const QString& v) { return v; }
    static std::optional<QString> parse(const QString& s) { return s; }
};
template <typename Mode>
requires std::is_enum_v<Mode>
struct SettingText<Mode> {
    static QString text(Mode m) { return QString::fromLatin1(modeText(m)); }
    static std::optional<Mode> parse(const QString& s) {
        return modeFromText<Mode>(s.toStdString());
    }
};

template <typename T> struct SettingKey {
    const char* name;
    T (*defaultValue)(); // what a missing key gives
    OnUnknown onUnknown = OnUnknown::Fallback;
    T (*fallback)() = nullptr; // what an unknown text gives; null: the default
    Written written = Written::AtOnce;
    std::optional<T> (*parse)(const QString&) = &SettingText<T>::parse;
};

class AppSettings {
public:
    // The key's value: the default when it is missing, its unknown-text rule otherwise.
    template <typename T> static T get(const SettingKey<T>& key) {
        if (const std::optional<T> v = read(key)) return *v;
        const T fallback = key.fallback ? key.fallback() : key.defaultValue();
        if (key.onUnknown == OnUnknown::FallbackStoredBack) set(key, fallback);
        return fallback;
    }
    // The key's value, or nothing when the stored text is no value of it.
    template <typename T> static std::optional<T> read(const SettingKey<T>& key) {
        const std::optional<QString> stored = storedText(key.name);
        if (!stored) return key.defaultValue();
        return key.parse(*stored);
    }
    template <typename T> static void set(const SettingKey<T>& key, const T& v) {
        storeText(key.name, SettingText<T>::text(v), key.written == Written::AtOnce);
    }
    // The stored text as it stands (for a report of one that is no value).
    template <typename T> static QString text(const SettingKey<T>& key) {
        return storedText(key.name).value_or(defaultText(key));
    }
    template <typename T> static QString defaultText(const SettingKey<T>& key) {
        return SettingText<T>::text(key.defaultValue());
    }

    // The stored texts as they stand, for the driver and for tests that plant what an old or
    // hand-edited file holds. value() gives the key's default text when it is missing.
    static QString value(const QString& name);
    static void setValue(const QString& name, const QString& text);
    static QString defaultValue(const QString& name);
    // Every stored key of the group, sorted, as KEY=VALUE lines.
    static QStringList dump();
    // Writes pending changes to disk now, whole and then renamed over the old file. Only
    // this writes the file, so what is on disk is what the last successful sync left.
    // False when the file could not be written; `error` then says why.
    static bool sync(QString* error = nullptr);
    // The settings file.
    static QString fileName();
    // Called after every change of a key written at once (the start-up schedules a save).
    static void setChangeListener(std::function<void()> listener);

private:
    static std::optional<QString> storedText(const char* name);
    static void storeText(const char* name, const QString& text, bool notify);
};

// The keys of group "Start".
namespace settings {
// Colours: red + 256 x green + 65536 x blue as a decimal number.
extern const SettingKey<int> AktButtonColor;
extern const SettingKey<int> AktButtonMouseOVRColor;
extern const SettingKey<int> AktButtonOvrFrameColor;
extern const SettingKey<int> BackColor;
extern const SettingKey<int> ForeColor;
// The window's opacity, 20 to 255; a text that is no whole number is reported.
extern const SettingKey<int> CalcTransp;
extern const SettingKey<CalcMode> KalkMode;
// "Eng" or "Deu".
extern const SettingKey<QString> LangMode;
// The full path of the skin picture.
extern const SettingKey<QString> Skin;
// Show the tips window at start.
extern const SettingKey<bool> Tipps;
// The hyperbolic key layout.
extern const SettingKey<bool> TriMode;
extern const SettingKey<VectorForm> VMode;
extern const SettingKey<AngleUnit> WinkelF;
extern const SettingKey<Base> ZBasis;
} // namespace settings

} // namespace vuvovo
