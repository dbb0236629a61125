// libFuzzer target: arbitrary bytes as the equation list. Reading never throws, no entry is
// empty, and the entries written back read back the same.
#include "FuzzCheck.h"
#include "formula/EquationList.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> entries;
    try {
        entries = vuvovo::parseEquationList(text);
    } catch (...) {
        fuzzcheck::fail("parseEquationList threw", text);
    }
    for (const std::string& e : entries)
        if (e.empty()) fuzzcheck::fail("an empty entry", text);
    // A lone carriage return inside an entry is written as a blank (one entry a line);
    // everything else comes back as it was, and a list once written stays the same.
    const std::vector<std::string> back =
        vuvovo::parseEquationList(vuvovo::formatEquationList(entries));
    bool lineBreakInside = false;
    for (const std::string& e : entries)
        lineBreakInside = lineBreakInside || e.find_first_of("\r\n") != std::string::npos;
    if (!lineBreakInside && back != entries) fuzzcheck::fail("equation list round trip", text);
    if (vuvovo::parseEquationList(vuvovo::formatEquationList(back)) != back)
        fuzzcheck::fail("equation list written twice differs", text);
    return 0;
}
