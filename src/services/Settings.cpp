#include "services/Settings.h"

#include "services/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

#include <cerrno>
#include <cstring>

namespace vuvovo {

namespace {

// QSettings writes pending changes by itself from the event loop, and an error there is only
// remembered, never reported. Holding those writes back leaves every write to sync(), which
// checks it.
class HoldAutomaticWrites : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest;
    }
};

QSettings& store()
{
    static QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vuvovo"),
                       QStringLiteral("Vuvovo"));
    static HoldAutomaticWrites hold;
    static const bool installed = [] {
        // Whole to a temporary file, then renamed: never a direct write over the old file.
        s.setAtomicSyncRequired(true);
        s.installEventFilter(&hold);
        return true;
    }();
    (void)installed;
    return s;
}

std::function<void()>& changeListener()
{
    static std::function<void()> listener;
    return listener;
}

// QSettings reports only "access error"; this finds the system's reason by trying what its
// write does: create a temporary file beside the settings file and write to it.
QString writeProblem(const QString& path, QSettings::Status status)
{
    if (status == QSettings::FormatError)
        return QCoreApplication::translate("Program", "the settings file is damaged");
    const QFileInfo info(path);
    if (info.isDir()) return QString::fromLocal8Bit(std::strerror(EISDIR));
    if (!QDir().mkpath(info.absolutePath())) return QString::fromLocal8Bit(std::strerror(EACCES));
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) return probe.errorString();
    const QByteArray block(4096, ' ');
    const bool written = probe.write(block) == block.size() && probe.flush();
    const QString why = probe.errorString();
    probe.cancelWriting();
    if (!written) return why;
    return QCoreApplication::translate("Program", "the settings store reported an access error");
}

const QHash<QString, QString>& defaults()
{
    static const QHash<QString, QString> d = {
        {QStringLiteral("AktButtonColor"), QStringLiteral("11513775")},
        {QStringLiteral("AktButtonMouseOVRColor"), QStringLiteral("16777215")},
        {QStringLiteral("AktButtonOvrFrameColor"), QStringLiteral("33023")},
        {QStringLiteral("BackColor"), QStringLiteral("8454016")},
        {QStringLiteral("ForeColor"), QStringLiteral("255")},
        {QStringLiteral("CalcTransp"), QStringLiteral("255")},
        {QStringLiteral("KalkMode"), QStringLiteral("ALG")},
        {QStringLiteral("LangMode"), QStringLiteral("Eng")},
        {QStringLiteral("Tipps"), QStringLiteral("True")},
        {QStringLiteral("TriMode"), QStringLiteral("False")},
        {QStringLiteral("VMode"), QStringLiteral("XYZ")},
        {QStringLiteral("WinkelF"), QStringLiteral("DEG")},
        {QStringLiteral("ZBasis"), QStringLiteral("DEC")},
    };
    return d;
}

QString key(const QString& k) { return QStringLiteral("Start/") + k; }

} // namespace

QString AppSettings::defaultValue(const QString& k)
{
    if (k == QLatin1String("Skin")) return dataFile(QStringLiteral("Skins/blue1neg.bmp"));
    return defaults().value(k);
}

QString AppSettings::value(const QString& k)
{
    const QVariant v = store().value(key(k));
    return v.isValid() ? v.toString() : defaultValue(k);
}

void AppSettings::setValue(const QString& k, const QString& v)
{
    store().setValue(key(k), v);
    if (changeListener()) changeListener()();
}

void AppSettings::setChangeListener(std::function<void()> listener)
{
    changeListener() = std::move(listener);
}

QString AppSettings::fileName()
{
    return store().fileName();
}

QStringList AppSettings::dump()
{
    QStringList lines;
    store().beginGroup(QStringLiteral("Start"));
    QStringList keys = store().childKeys();
    keys.sort();
    for (const QString& k : keys) lines << k + QLatin1Char('=') + store().value(k).toString();
    store().endGroup();
    return lines;
}

bool AppSettings::sync(QString* error)
{
    // The status of a QSettings object keeps its first error for good; a second object on the
    // same file shares its data and reports this write alone.
    QSettings writer(store().fileName(), QSettings::IniFormat);
    writer.setAtomicSyncRequired(true);
    writer.sync();
    if (writer.status() == QSettings::NoError) return true;
    if (error) *error = writeProblem(store().fileName(), writer.status());
    return false;
}

} // namespace vuvovo
