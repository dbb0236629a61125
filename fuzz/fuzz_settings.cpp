// libFuzzer target: arbitrary text as the stored values the program reads at start-up. A
// text is a value of its key or nothing; a value written back reads back the same.
#include "FuzzCheck.h"
#include "core/CalculatorModes.h"
#include "core/ColourNumber.h"
#include "services/Settings.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
template <typename Mode> void modeRoundTrip(const std::string& text) {
    if (const auto mode = vuvovo::modeFromText<Mode>(text)) {
        if (vuvovo::modeFromText<Mode>(vuvovo::modeText(*mode)) != mode)
            fuzzcheck::fail("mode round trip", text);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const QString stored = QString::fromUtf8(text);
    if (const auto v = vuvovo::SettingText<int>::parse(stored)) {
        if (vuvovo::SettingText<int>::parse(vuvovo::SettingText<int>::text(*v)) != v)
            fuzzcheck::fail("int round trip", text);
        // Colours are stored as numbers; any number gives a colour of 24 bits.
        const QColor colour = vuvovo::colourFromNumber(*v);
        if (!colour.isValid()) fuzzcheck::fail("colour from a stored number", text);
    }
    if (const auto b = vuvovo::SettingText<bool>::parse(stored)) {
        if (vuvovo::SettingText<bool>::parse(vuvovo::SettingText<bool>::text(*b)) != b)
            fuzzcheck::fail("bool round trip", text);
    }
    modeRoundTrip<vuvovo::CalcMode>(text);
    modeRoundTrip<vuvovo::AngleUnit>(text);
    modeRoundTrip<vuvovo::Base>(text);
    modeRoundTrip<vuvovo::VectorForm>(text);
    return 0;
}
