// libFuzzer target: arbitrary bytes as the statistics data file. Reading never throws, every
// text it hands over is a finite data cell, at most kMaxDataRows rows, and the rows written
// back read back; numbers are written to 15 digits, so rows once written must read and write
// again unchanged.
#include "FuzzCheck.h"
#include "stats/Statistics.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::array<std::string, 3>>;

// The rows as the window saves them from its cells.
std::vector<vuvovo::DataRow> values(const Texts& rows, const std::string& input) {
    std::vector<vuvovo::DataRow> out;
    for (const auto& r : rows) {
        double v[3];
        for (int i = 0; i < 3; ++i) {
            const std::optional<double> cell = vuvovo::readDataCell(r[std::size_t(i)]);
            if (!cell || !std::isfinite(*cell))
                fuzzcheck::fail("a field that is not a finite number", input);
            v[i] = *cell;
        }
        out.push_back({v[0], v[1], v[2]});
    }
    return out;
}

bool same(const std::vector<vuvovo::DataRow>& a, const std::vector<vuvovo::DataRow>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].frequency != b[i].frequency) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<Texts> read;
    try {
        read = vuvovo::parseDataFile(text);
    } catch (...) {
        fuzzcheck::fail("parseDataFile threw", text);
    }
    if (!read) return 0;
    if (read->size() > std::size_t(vuvovo::kMaxDataRows)) fuzzcheck::fail("too many rows", text);
    const std::vector<vuvovo::DataRow> rows = values(*read, text);
    std::string written;
    try {
        written = vuvovo::formatDataFile(rows);
    } catch (...) {
        fuzzcheck::fail("formatDataFile threw for rows that were read", text);
    }
    const std::optional<Texts> once = vuvovo::parseDataFile(written);
    if (!once || once->size() != rows.size())
        fuzzcheck::fail("written rows do not read back", text);
    const std::vector<vuvovo::DataRow> onceRows = values(*once, text);
    const std::optional<Texts> twice = vuvovo::parseDataFile(vuvovo::formatDataFile(onceRows));
    if (!twice || !same(values(*twice, text), onceRows))
        fuzzcheck::fail("rows written twice differ", text);
    return 0;
}
