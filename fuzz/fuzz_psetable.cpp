// libFuzzer target: arbitrary bytes as the element file. Reading never throws, each record
// comes from its own line alone (a damaged line shifts nothing), a valid record holds its
// fields and an invalid one none, and the first bad line is the first invalid record.
#include "FuzzCheck.h"
#include "learning/PseTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vuvovo::PseTable table;
    try {
        table = vuvovo::readPseTable(text);
    } catch (...) {
        fuzzcheck::fail("readPseTable threw", text);
    }
    int firstInvalid = 0;
    for (int r = 0; r < vuvovo::kPseRecords; ++r) {
        if (!table.isValid(r)) {
            if (!firstInvalid) firstInvalid = r + 1;
            for (int n = 1; n <= vuvovo::kPseFields; ++n)
                if (!table.field(r, n).empty())
                    fuzzcheck::fail("an invalid record holds text", text);
        }
    }
    if (table.firstBadLine != firstInvalid) fuzzcheck::fail("first bad line", text);

    // Record r is line r read on its own.
    std::size_t pos = 0;
    for (int r = 0; r < vuvovo::kPseRecords && pos < text.size(); ++r) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const vuvovo::PseTable alone =
            vuvovo::readPseTable(std::string_view(text).substr(pos, end - pos));
        if (alone.isValid(0) != table.isValid(r)) fuzzcheck::fail("a record shifted", text);
        for (int n = 1; n <= vuvovo::kPseFields; ++n)
            if (alone.field(0, n) != table.field(r, n)) fuzzcheck::fail("a field shifted", text);
        pos = end + 1;
    }
    for (int z = 1; z <= vuvovo::kPseElements; ++z)
        if (table.isValid(z)) (void)vuvovo::pseConfiguration(table, z);
    return 0;
}
