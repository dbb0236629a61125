// libFuzzer target: arbitrary bytes as the 3D plotter's formula list. Reading never throws,
// every number is finite, and a list written back reads back whole; its numbers are written
// to 15 digits, so a list once written must read and write again unchanged.
#include "FuzzCheck.h"
#include "plot/PlotFiles.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool same(const std::vector<vuvovo::FormulaEntry>& a, const std::vector<vuvovo::FormulaEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].formula != b[i].formula || a[i].yHigh != b[i].yHigh || a[i].yLow != b[i].yLow ||
            a[i].xHigh != b[i].xHigh || a[i].xLow != b[i].xLow || a[i].zLimit != b[i].zLimit ||
            a[i].perspective != b[i].perspective)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vuvovo::FormulaList read;
    try {
        read = vuvovo::readFormulaList(text);
    } catch (...) {
        fuzzcheck::fail("readFormulaList threw", text);
    }
    for (const vuvovo::FormulaEntry& e : read.entries) {
        for (double v : {e.yHigh, e.yLow, e.xHigh, e.xLow, e.zLimit})
            if (!std::isfinite(v)) fuzzcheck::fail("a number that is not finite", text);
        (void)vuvovo::formulaTitle(e.formula);
    }
    const vuvovo::FormulaList once =
        vuvovo::readFormulaList(vuvovo::writeFormulaList(read.entries));
    if (!once.ok || once.entries.size() != read.entries.size())
        fuzzcheck::fail("a written formula list does not read back whole", text);
    for (std::size_t i = 0; i < read.entries.size(); ++i) {
        // A line break inside a formula is written as a blank (one record a line).
        const std::string& f = read.entries[i].formula;
        if (f.find_first_of("\r\n") == std::string::npos && once.entries[i].formula != f)
            fuzzcheck::fail("formula text round trip", text);
        if (once.entries[i].perspective != read.entries[i].perspective)
            fuzzcheck::fail("perspective round trip", text);
    }
    const vuvovo::FormulaList twice =
        vuvovo::readFormulaList(vuvovo::writeFormulaList(once.entries));
    if (!twice.ok || !same(twice.entries, once.entries))
        fuzzcheck::fail("formula list written twice differs", text);
    return 0;
}
