// libFuzzer target: arbitrary text into the calculator's number text readers and writer.
#include "calc/CheckedMath.h"
#include "calc/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "finding: %s for \"%.*s\"\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

// readNumber either gives a finite value or reports an overflow.
bool read(std::string_view text, double& value)
{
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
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
    return 0;
}
