// libFuzzer target: arbitrary text into the calculator's number text readers and writer.
#include "calc/Bases.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "finding: %s for \"%.*s\"\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

// readNumber either gives a finite value or reports an overflow.
bool read(std::string_view text, double& value) {
    try {
        value = vuvovo::readNumber(text);
    } catch (const vuvovo::CalcError& e) {
        if (e.number() != vuvovo::ErrOverflow) fail("readNumber: unexpected error number", text);
        return false;
    }
    if (!std::isfinite(value)) fail("readNumber: non-finite value", text);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    double value = 0.0;
    if (read(text, value)) {
        // What the calculator shows for the value reads back as a value that shows the same.
        const std::string shown = vuvovo::numberText(value);
        if (shown.size() > 22) fail("numberText longer than 22", text);
        double back = 0.0;
        if (!read(shown, back)) fail("numberText does not read back", text);
        if (vuvovo::numberText(back) != shown) fail("numberText round trip", text);
    }

    // A tool window's result text, cleaned for the stack, is something readNumber can take.
    const std::string clean = vuvovo::cleanNumberText(text);
    if (clean.empty()) fail("cleanNumberText: empty", text);
    read(clean, value);

    // Base texts: a reading gives a decimal number text or refuses with error 13; a value
    // written in a base reads back as the same whole number.
    for (const vuvovo::Base base : {vuvovo::Base::HEX, vuvovo::Base::OCT, vuvovo::Base::BIN}) {
        std::string decimal;
        try {
            decimal = vuvovo::baseTextToValue(text, base);
        } catch (const vuvovo::CalcError& e) {
            if (e.number() != vuvovo::ErrTypeMismatch && e.number() != vuvovo::ErrOverflow)
                fail("baseTextToValue: unexpected error number", text);
            continue;
        }
        double v = 0.0;
        if (!read(decimal, v)) fail("baseTextToValue gives an unreadable text", text);
        std::string written;
        try {
            written = vuvovo::valueToBaseText(v, base);
        } catch (const vuvovo::CalcError& e) {
            if (e.number() != vuvovo::ErrOverflow)
                fail("valueToBaseText: unexpected error number", text);
            continue;
        }
        double back = 0.0;
        if (!read(vuvovo::baseTextToValue(written, base), back))
            fail("base text does not read back", text);
        const double whole = std::nearbyint(v);
        const double expected = whole < 0 ? whole + 4294967296.0 : whole; // two's complement
        if (back != expected) fail("base round trip", text);
    }
    return 0;
}
