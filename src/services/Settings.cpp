/*
 * Keeps the program's settings in one INI store under the "Start" group and defines each key with
 * its default, its fallback and the text form of int and bool values. store() builds the QSettings
 * object once, turns on atomic saving and holds back its timed writes, so data reaches disk only
 * through AppSettings::sync. sync writes through a second object to get this write's status and,
 * on failure, a reason from writeProblem. setValue and storeText tell a single change listener,
 * and allKeys maps names to default texts.
 */
#include "services/Settings.h"

#include "services/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vuvovo {

namespace {

// QSettings writes pending changes by itself from the event loop, and an error there is only
// remembered, never reported. Holding those writes back leaves every write to sync(), which
// checks it.
class HoldAutomaticWrites : public QObject {
public:
    // Swallows only UpdateRequest, the event QSettings posts to itself to flush; returning true
    // drops it, and every other event passes on.
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest;
    }
};

QSettings& store() {
    static QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vuvovo"),
                       QStringLiteral("Vuvovo"));
    static HoldAutomaticWrites hold;
    // A static's initializer runs once, so the setup happens on the first call only; later calls
    // just return s.
    static const bool installed = [] {
        // Whole to a temporary file, then renamed: never a direct write over the old file.
        s.setAtomicSyncRequired(true);
        s.installEventFilter(&hold);
        return true;
    }();
    (void)installed;
    return s;
}

// There is one listener at a time; setChangeListener replaces it, and an empty one turns the
// notices off.
std::function<void()>& changeListener() {
    static std::function<void()> listener;
    return listener;
}

// QSettings reports only "access error"; this finds the system's reason by trying what its
// write does: create a temporary file beside the settings file and write to it.
QString writeProblem(const QString& path, QSettings::Status status) {
    // FormatError means the file could not be read as INI, which a write probe would not explain.
    if (status == QSettings::FormatError)
        return QCoreApplication::translate("Program", "the settings file is damaged");
    const QFileInfo info(path);
    if (info.isDir()) return QString::fromLocal8Bit(std::strerror(EISDIR));
    // A folder that cannot be created is reported as a permission error.
    if (!QDir().mkpath(info.absolutePath())) return QString::fromLocal8Bit(std::strerror(EACCES));
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) return probe.errorString();
    const QByteArray block(4096, ' ');
    // flush pushes the 4096 bytes out of QSaveFile's buffer, so a failing write shows here rather
    // than only at commit.
    const bool written = probe.write(block) == block.size() && probe.flush();
    const QString why = probe.errorString();
    // The probe is cancelled so that it never replaces the real settings file.
    probe.cancelWriting();
    if (!written) return why;
    // When the probe succeeds, the system gives no reason, so a general text is returned.
    return QCoreApplication::translate("Program", "the settings store reported an access error");
}

QString key(const char* k) {
    // Every key lives in the "Start" group: "LangMode" is stored as "Start/LangMode".
    return QStringLiteral("Start/") + QLatin1String(k);
}

// Every key by name, for the texts of the driver and the tests.
struct KeyEntry {
    const char* name;
    std::function<QString()> defaultText;
};

template <typename T> KeyEntry entry(const SettingKey<T>& k) {
    // The lambda holds k by reference, which stays valid because the keys are namespace-level
    // constants.
    return {k.name, [&k] { return AppSettings::defaultText(k); }};
}

const std::vector<KeyEntry>& allKeys() {
    using namespace settings;
    // Built once. A name missing from this list gets an empty text from defaultValue.
    static const std::vector<KeyEntry> keys = {
        entry(AktButtonColor),
        entry(AktButtonMouseOVRColor),
        entry(AktButtonOvrFrameColor),
        entry(BackColor),
        entry(ForeColor),
        entry(CalcTransp),
        entry(KalkMode),
        entry(LangMode),
        entry(Skin),
        entry(Tipps),
        entry(TriMode),
        entry(VMode),
        entry(WinkelF),
        entry(ZBasis),
    };
    return keys;
}

} // namespace

QString SettingText<int>::text(int v) {
    return QString::number(v);
}

std::optional<int> SettingText<int>::parse(const QString& s) {
    bool ok = false;
    // Trimming lets " 255 " parse; text that is not a whole number gives nullopt.
    const int v = s.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString SettingText<bool>::text(bool v) {
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> SettingText<bool>::parse(const QString& s) {
    // The match is case-sensitive: "true" or "TRUE" counts as unknown.
    if (s == QLatin1String("True")) return true;
    if (s == QLatin1String("False")) return false;
    return std::nullopt;
}

namespace settings {
const SettingKey<int> AktButtonColor{"AktButtonColor", [] { return 11513775; }};
const SettingKey<int> AktButtonMouseOVRColor{"AktButtonMouseOVRColor", [] { return 16777215; }};
const SettingKey<int> AktButtonOvrFrameColor{"AktButtonOvrFrameColor", [] { return 33023; }};
const SettingKey<int> BackColor{"BackColor", [] { return 8454016; }};
const SettingKey<int> ForeColor{"ForeColor", [] { return 255; }};
const SettingKey<int> CalcTransp{.name = "CalcTransp",
                                 .defaultValue = [] { return 255; },
                                 .onUnknown = OnUnknown::Report,
                                 .written = Written::WithState};
const SettingKey<CalcMode> KalkMode{.name = "KalkMode",
                                    .defaultValue = [] { return CalcMode::ALG; },
                                    .written = Written::WithState};
const SettingKey<QString> LangMode{.name = "LangMode",
                                   .defaultValue = [] { return QStringLiteral("Eng"); },
                                   .onUnknown = OnUnknown::FallbackStoredBack,
                                   .parse = [](const QString& s) -> std::optional<QString> {
                                       // Only these two exact texts are accepted; any other gives
                                       // nullopt and is left to the key's onUnknown handling.
                                       if (s == QLatin1String("Eng") || s == QLatin1String("Deu"))
                                           return s;
                                       return std::nullopt;
                                   }};
const SettingKey<QString> Skin{"Skin",
                               [] { return dataFile(QStringLiteral("Skins/blue1neg.bmp")); }};
// Anything but "True" shows no tips.
const SettingKey<bool> Tipps{.name = "Tipps",
                             .defaultValue = [] { return true; },
                             .fallback = [] { return false; },
                             .written = Written::WithState};
const SettingKey<bool> TriMode{.name = "TriMode",
                               .defaultValue = [] { return false; },
                               .onUnknown = OnUnknown::FallbackStoredBack};
const SettingKey<VectorForm> VMode{
    .name = "VMode", .defaultValue = [] { return VectorForm::XYZ; }, .written = Written::WithState};
// An unknown angle unit gives radians, not the default degrees.
const SettingKey<AngleUnit> WinkelF{.name = "WinkelF",
                                    .defaultValue = [] { return AngleUnit::DEG; },
                                    .fallback = [] { return AngleUnit::RAD; },
                                    .written = Written::WithState};
const SettingKey<Base> ZBasis{"ZBasis", [] { return Base::DEC; }};
} // namespace settings

QString AppSettings::defaultValue(const QString& name) {
    for (const KeyEntry& k : allKeys())
        if (name == QLatin1String(k.name)) return k.defaultText();
    return QString();
}

std::optional<QString> AppSettings::storedText(const char* name) {
    const QVariant v = store().value(key(name));
    // An absent key gives nullopt, which is kept apart from a stored empty text.
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

void AppSettings::storeText(const char* name, const QString& text, bool notify) {
    store().setValue(key(name), text);
    if (notify && changeListener()) changeListener()();
}

QString AppSettings::value(const QString& name) {
    const QVariant v = store().value(QStringLiteral("Start/") + name);
    // An unset key falls back to its default text.
    return v.isValid() ? v.toString() : defaultValue(name);
}

void AppSettings::setValue(const QString& name, const QString& text) {
    store().setValue(QStringLiteral("Start/") + name, text);
    // Unlike storeText, this always notifies the listener.
    if (changeListener()) changeListener()();
}

void AppSettings::setChangeListener(std::function<void()> listener) {
    changeListener() = std::move(listener);
}

QString AppSettings::fileName() {
    return store().fileName();
}

QStringList AppSettings::dump() {
    QStringList lines;
    // Lists the Start group's keys in sorted order as "name=value" lines, such as "LangMode=Deu".
    store().beginGroup(QStringLiteral("Start"));
    QStringList keys = store().childKeys();
    keys.sort();
    for (const QString& k : keys)
        lines << k + QLatin1Char('=') + store().value(k).toString();
    store().endGroup();
    return lines;
}

bool AppSettings::sync(QString* error) {
    // The status of a QSettings object keeps its first error for good; a second object on the
    // same file shares its data and reports this write alone.
    QSettings writer(store().fileName(), QSettings::IniFormat);
    // The atomic setting belongs to each object, so the second object needs it too.
    writer.setAtomicSyncRequired(true);
    writer.sync();
    if (writer.status() == QSettings::NoError) return true;
    // The reason comes from probing the file, since the status alone says only "access error".
    if (error) *error = writeProblem(store().fileName(), writer.status());
    return false;
}

} // namespace vuvovo
