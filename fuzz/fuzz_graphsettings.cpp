// libFuzzer target: arbitrary bytes as the 2D plotter's settings file. Reading never throws,
// colours stay within 24 bits, and the settings written back read back the same.
#include "FuzzCheck.h"
#include "plot/PlotFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool same(const vuvovo::GraphSettings& a, const vuvovo::GraphSettings& b) {
    return a.formula1 == b.formula1 && a.xFrom == b.xFrom && a.xTo == b.xTo && a.yUp == b.yUp &&
           a.yDown == b.yDown && a.step == b.step && a.decimals == b.decimals && a.mode == b.mode &&
           a.formula2 == b.formula2 && a.colours[0] == b.colours[0] &&
           a.colours[1] == b.colours[1] && a.colours[2] == b.colours[2] && a.grid == b.grid;
}

bool hasLineBreak(const vuvovo::GraphSettings& s) {
    for (const std::string* t :
         {&s.formula1, &s.xFrom, &s.xTo, &s.yUp, &s.yDown, &s.step, &s.decimals, &s.formula2})
        if (t->find_first_of("\r\n") != std::string::npos) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vuvovo::GraphSettings read;
    try {
        read = vuvovo::readGraphSettings(text);
    } catch (...) {
        fuzzcheck::fail("readGraphSettings threw", text);
    }
    for (int c : read.colours)
        if (c < 0 || c > 0xFFFFFF) fuzzcheck::fail("a colour beyond 24 bits", text);
    const vuvovo::GraphSettings back = vuvovo::readGraphSettings(vuvovo::writeGraphSettings(read));
    // A line break inside a text is written as a blank (the fields share one line); all else
    // comes back as it was, and settings once written stay the same.
    if (!hasLineBreak(read) && !same(back, read)) fuzzcheck::fail("graph.dat round trip", text);
    if (!same(vuvovo::readGraphSettings(vuvovo::writeGraphSettings(back)), back))
        fuzzcheck::fail("graph.dat written twice differs", text);
    return 0;
}
