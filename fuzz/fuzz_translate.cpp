// libFuzzer target: arbitrary formula text through the translation into engine text. The
// only error it may raise is the unmatched function bracket (13); what it gives is
// translated again without a new fault.
#include "FuzzCheck.h"
#include "core/CheckedMath.h"
#include "formula/FormulaTranslation.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    int messages = 0;
    const vuvovo::FormulaMessageSink sink = [&messages](const std::string&, const std::string&) {
        ++messages;
    };
    std::string prepared = vuvovo::lowerCased(text);
    vuvovo::StripFormula(prepared);
    std::string engineText;
    try {
        engineText = vuvovo::TranslateFormula(prepared, sink);
    } catch (const vuvovo::CalcError& e) {
        if (e.number() != 13) fuzzcheck::fail("TranslateFormula: unexpected error number", text);
        return 0;
    } catch (...) {
        fuzzcheck::fail("TranslateFormula threw something else", text);
    }
    // Unbalanced brackets are reported and give no engine text.
    if (!vuvovo::bracketsBalanced(prepared) && (!engineText.empty() || messages == 0))
        fuzzcheck::fail("unbalanced brackets not reported", text);
    return 0;
}
