// libFuzzer target: arbitrary bytes as the constants file. Reading never throws, every field
// is valid UTF-8, and a table written back reads back complete and the same.
#include "FuzzCheck.h"
#include "options/Constants.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    vuvovo::ConstantsRead read;
    try {
        read = vuvovo::parseConstants(bytes);
    } catch (...) {
        fuzzcheck::fail("parseConstants threw", bytes);
    }
    if (read.fields < 0 || read.fields > vuvovo::ConstantsRead::kFields)
        fuzzcheck::fail("field count out of range", bytes);
    const std::string written = vuvovo::formatConstants(read.table);
    if (QString::fromUtf8(written).toUtf8().toStdString() != written)
        fuzzcheck::fail("the table holds text that is not UTF-8", bytes);
    const vuvovo::ConstantsRead back = vuvovo::parseConstants(written);
    if (!back.complete()) fuzzcheck::fail("a written table does not read back complete", bytes);
    // A line break inside a field is written as a blank (the file has one field a line);
    // everything else comes back as it was, and a table once written stays the same.
    if (bytes.find_first_of("\r\n") == std::string::npos && !(back.table == read.table))
        fuzzcheck::fail("constants round trip", bytes);
    if (!(vuvovo::parseConstants(vuvovo::formatConstants(back.table)).table == back.table))
        fuzzcheck::fail("constants written twice differ", bytes);
    return 0;
}
