/*
 * Keeps the program's settings as text values in one per-user INI file, each key under the "Start"
 * group. A read of a key that was never stored falls back to a fixed table of defaults; only the
 * Skin default is built at run time from the data folder. All AppSettings calls share one store
 * that is created on first use, so a write is seen by later reads at once, and sync() forces
 * pending writes to disk.
 */
#include "app/Settings.h"

#include "app/DataFolder.h"

#include <QHash>
#include <QSettings>
#include <QStringList>

namespace vuvovo {

namespace {

QSettings& store()
{
    static QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vuvovo"),
                       QStringLiteral("Vuvovo"));
    return s;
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

// Prefixes the group, so that value() and setValue() reach the same keys that dump() lists from
// inside beginGroup("Start").
QString key(const QString& k) { return QStringLiteral("Start/") + k; }

} // namespace

QString AppSettings::defaultValue(const QString& k)
{
    // Skin has no entry in the table because its default is a path inside the data folder,
    // resolved on each call.
    if (k == QLatin1String("Skin")) return dataFile(QStringLiteral("Skins/blue1neg.bmp"));
    return defaults().value(k);
}

QString AppSettings::value(const QString& k)
{
    const QVariant v = store().value(key(k));
    // Only an absent key is invalid: a key stored with an empty text returns "" and not its
    // default.
    return v.isValid() ? v.toString() : defaultValue(k);
}

void AppSettings::setValue(const QString& k, const QString& v) { store().setValue(key(k), v); }

QStringList AppSettings::dump()
{
    QStringList lines;
    store().beginGroup(QStringLiteral("Start"));
    QStringList keys = store().childKeys();
    keys.sort();
    // Inside the group the keys are relative, so value(k) reads Start/k; endGroup() must follow,
    // or key() in later calls would resolve to Start/Start/k.
    for (const QString& k : keys) lines << k + QLatin1Char('=') + store().value(k).toString();
    store().endGroup();
    return lines;
}

void AppSettings::sync() { store().sync(); }

} // namespace vuvovo
