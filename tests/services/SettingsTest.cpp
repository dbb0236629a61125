// The declared keys of group "Start": what a missing key, a known text and an unknown text
// read as, what is stored back, the texts written, and which changes ask for a save.
#include "services/Settings.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { clearStore(); }
    void TearDown() override {
        AppSettings::setChangeListener({});
        clearStore();
    }
    static void clearStore() {
        AppSettings::sync();
        QFile::remove(AppSettings::fileName());
        AppSettings::sync();
    }
};

// The typed value a key reads as, written as its text, so that keys of every type fit in
// one table.
template <typename T> QString readAs(const SettingKey<T>& key) {
    return SettingText<T>::text(AppSettings::get(key));
}

struct Case {
    const char* key;
    const char* stored;      // nullptr: missing
    const char* value;       // the value read, as its text
    const char* storedAfter; // what the store holds after the read
};

QString readAs(const char* key) {
    using namespace settings;
    const QString k = QLatin1String(key);
    if (k == QLatin1String("WinkelF")) return readAs(WinkelF);
    if (k == QLatin1String("ZBasis")) return readAs(ZBasis);
    if (k == QLatin1String("KalkMode")) return readAs(KalkMode);
    if (k == QLatin1String("VMode")) return readAs(VMode);
    if (k == QLatin1String("Tipps")) return readAs(Tipps);
    if (k == QLatin1String("TriMode")) return readAs(TriMode);
    if (k == QLatin1String("LangMode")) return readAs(LangMode);
    if (k == QLatin1String("CalcTransp")) return readAs(CalcTransp);
    if (k == QLatin1String("BackColor")) return readAs(BackColor);
    if (k == QLatin1String("AktButtonOvrFrameColor")) return readAs(AktButtonOvrFrameColor);
    ADD_FAILURE() << "no such key in the test: " << key;
    return {};
}

} // namespace

TEST_F(SettingsTest, KeysReadAsDeclared) {
    const Case cases[] = {
        // Missing: the default, nothing stored.
        {"WinkelF", nullptr, "DEG", nullptr},
        {"ZBasis", nullptr, "DEC", nullptr},
        {"KalkMode", nullptr, "ALG", nullptr},
        {"VMode", nullptr, "XYZ", nullptr},
        {"Tipps", nullptr, "True", nullptr},
        {"TriMode", nullptr, "False", nullptr},
        {"LangMode", nullptr, "Eng", nullptr},
        {"CalcTransp", nullptr, "255", nullptr},
        {"BackColor", nullptr, "8454016", nullptr},
        {"AktButtonOvrFrameColor", nullptr, "33023", nullptr},
        // Known texts read as themselves.
        {"WinkelF", "GRAD", "GRAD", "GRAD"},
        {"ZBasis", "BIN", "BIN", "BIN"},
        {"KalkMode", "RPN", "RPN", "RPN"},
        {"VMode", "WIN", "WIN", "WIN"},
        {"Tipps", "False", "False", "False"},
        {"TriMode", "True", "True", "True"},
        {"LangMode", "Deu", "Deu", "Deu"},
        {"CalcTransp", "120", "120", "120"},
        {"BackColor", "65280", "65280", "65280"},
        // Unknown texts (case matters): the key's rule.
        {"WinkelF", "deg", "RAD", "deg"}, // radians, not the default
        {"ZBasis", "hex", "DEC", "hex"},
        {"KalkMode", "Rpn", "ALG", "Rpn"},
        {"VMode", "win", "XYZ", "win"},
        {"Tipps", "yes", "False", "yes"},     // only "True" shows the tips
        {"TriMode", "yes", "False", "False"}, // stored back at once
        {"LangMode", "Fra", "Eng", "Eng"},    // stored back at once
        {"BackColor", "green", "8454016", "green"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " stored " + (c.stored ? c.stored : "(missing)"));
        clearStore();
        if (c.stored) AppSettings::setValue(QLatin1String(c.key), QLatin1String(c.stored));
        EXPECT_EQ(readAs(c.key), QLatin1String(c.value));
        AppSettings::sync();
        const QStringList lines = AppSettings::dump();
        if (c.storedAfter)
            EXPECT_TRUE(lines.contains(QLatin1String(c.key) + QLatin1Char('=') +
                                       QLatin1String(c.storedAfter)))
                << lines.join(QLatin1Char(' ')).toStdString();
        else
            EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char(' ')).toStdString();
    }
}

// A window opacity that is no whole number has no value: start-up reports the text.
TEST_F(SettingsTest, AnOpacityThatIsNoNumberIsReported) {
    AppSettings::setValue(QStringLiteral("CalcTransp"), QStringLiteral("half"));
    EXPECT_FALSE(AppSettings::read(settings::CalcTransp));
    EXPECT_EQ(AppSettings::text(settings::CalcTransp), QStringLiteral("half"));
    AppSettings::setValue(QStringLiteral("CalcTransp"), QStringLiteral(" 200 "));
    EXPECT_EQ(AppSettings::read(settings::CalcTransp), 200);
}

// What the program writes is what older runs wrote and read back.
TEST_F(SettingsTest, TypedValuesAreStoredAsTheirTexts) {
    using namespace settings;
    AppSettings::set(WinkelF, AngleUnit::GRAD);
    AppSettings::set(ZBasis, Base::OCT);
    AppSettings::set(KalkMode, CalcMode::RPN);
    AppSettings::set(VMode, VectorForm::WIN);
    AppSettings::set(Tipps, false);
    AppSettings::set(TriMode, true);
    AppSettings::set(CalcTransp, 64);
    AppSettings::set(AktButtonColor, 11513775);
    AppSettings::set(LangMode, QStringLiteral("Deu"));
    AppSettings::set(Skin, QStringLiteral("/skins/a b.bmp"));
    ASSERT_TRUE(AppSettings::sync());
    EXPECT_EQ(AppSettings::dump(),
              QStringList({"AktButtonColor=11513775", "CalcTransp=64", "KalkMode=RPN",
                           "LangMode=Deu", "Skin=/skins/a b.bmp", "Tipps=False", "TriMode=True",
                           "VMode=WIN", "WinkelF=GRAD", "ZBasis=OCT"}));
    EXPECT_EQ(AppSettings::defaultValue(QStringLiteral("WinkelF")), QStringLiteral("DEG"));
    EXPECT_TRUE(AppSettings::defaultValue(QStringLiteral("Skin")).endsWith("/Skins/blue1neg.bmp"));
}

// Keys written at once ask for a save; the state's keys wait for the state save.
TEST_F(SettingsTest, OnlyKeysWrittenAtOnceAskForASave) {
    int saves = 0;
    AppSettings::setChangeListener([&saves] { ++saves; });
    AppSettings::set(settings::ZBasis, Base::HEX);
    AppSettings::set(settings::TriMode, false);
    AppSettings::set(settings::LangMode, QStringLiteral("Eng"));
    AppSettings::set(settings::ForeColor, 255);
    AppSettings::set(settings::Skin, QStringLiteral("/x.bmp"));
    EXPECT_EQ(saves, 5);
    AppSettings::set(settings::WinkelF, AngleUnit::RAD);
    AppSettings::set(settings::VMode, VectorForm::XYZ);
    AppSettings::set(settings::KalkMode, CalcMode::ALG);
    AppSettings::set(settings::Tipps, true);
    AppSettings::set(settings::CalcTransp, 255);
    EXPECT_EQ(saves, 5);
}
