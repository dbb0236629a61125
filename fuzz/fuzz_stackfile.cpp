// libFuzzer target: arbitrary bytes as the stack file. Reading never throws, and the levels
// it took come back the same after writing and reading again.
#include "FuzzCheck.h"
#include "calc/StackFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vuvovo::Stack stack;
    vuvovo::StackFileContent read;
    try {
        read = vuvovo::readStackFile(text, stack);
    } catch (...) {
        fuzzcheck::fail("readStackFile threw", text);
    }
    if (read.levelsRead < 0 || read.levelsRead > vuvovo::kLevels)
        fuzzcheck::fail("level count out of range", text);
    vuvovo::Stack again;
    const vuvovo::StackFileContent back =
        vuvovo::readStackFile(vuvovo::writeStackFile(stack), again);
    if (back.damaged || back.levelsRead != vuvovo::kLevels)
        fuzzcheck::fail("a written stack file does not read back whole", text);
    for (int level = 1; level <= vuvovo::kLevels; ++level)
        if (!(again[level] == stack[level])) fuzzcheck::fail("stack round trip", text);
    return 0;
}
