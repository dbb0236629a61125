// libFuzzer target: arbitrary bytes as a matrix file. Reading never throws, every value is
// finite, and the matrix as the grid shows it writes back to a file that reads back; the cells
// show 15 digits, so a matrix once written must read and write again unchanged.
#include "FuzzCheck.h"
#include "core/CheckedMath.h"
#include "matrix/MatrixModel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::string written(const vuvovo::MatrixValues& m, const std::string& input) {
    try {
        return vuvovo::writeMatrixFile(vuvovo::matrixTexts(m));
    } catch (const vuvovo::CalcError&) {
        fuzzcheck::fail("a matrix that was read cannot be written", input);
    } catch (...) {
        fuzzcheck::fail("writeMatrixFile threw", input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<vuvovo::MatrixValues> read;
    try {
        read = vuvovo::readMatrixFile(text);
    } catch (...) {
        fuzzcheck::fail("readMatrixFile threw", text);
    }
    if (!read) return 0;
    for (const auto& row : *read)
        for (double v : row)
            if (!std::isfinite(v)) fuzzcheck::fail("a value that is not finite", text);
    const std::optional<vuvovo::MatrixValues> once = vuvovo::readMatrixFile(written(*read, text));
    if (!once) fuzzcheck::fail("a written matrix file does not read back", text);
    const std::optional<vuvovo::MatrixValues> twice = vuvovo::readMatrixFile(written(*once, text));
    if (!twice || *twice != *once) fuzzcheck::fail("matrix written twice differs", text);
    return 0;
}
