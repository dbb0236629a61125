#pragma once
// The one way the program reads a file of its own: whole, into memory, with every failure
// (a folder or a pipe in the file's place, no permission, a read error) returned as the
// system's reason instead of an exception. List readers parse the bytes afterwards.
#include <cstddef>
#include <string>

namespace vuvovo {

struct FileRead {
    bool ok = false;        // the file (or its first maxBytes) was read
    bool missing = false;   // there is no such file
    bool truncated = false; // the file is longer than maxBytes; the rest was not read
    std::string bytes;
    std::string error; // the system's reason when !ok
};

inline constexpr std::size_t kDefaultReadLimit = std::size_t{16} << 20;

// Reads a regular file. Anything else in its place (a folder, a device, a pipe, which would
// block) is refused without reading.
FileRead readWholeFile(const std::string& path, std::size_t maxBytes = kDefaultReadLimit);

} // namespace vuvovo
