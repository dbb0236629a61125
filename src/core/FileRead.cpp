/*
 * Reads a whole regular file into memory, up to maxBytes, and reports success, truncation, a
 * missing file or an error text. It opens the file without blocking, checks its type with fstat,
 * then reads in 64 KiB chunks; at the limit it reads one more byte to see whether anything was
 * left.
 */
#include "core/FileRead.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vuvovo {

namespace {

FileRead failure(int error) {
    FileRead r;
    // Only ENOENT counts as missing; every failure carries strerror's text.
    r.missing = error == ENOENT;
    r.error = std::strerror(error);
    return r;
}

} // namespace

FileRead readWholeFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that a pipe in the file's place cannot hold the open.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return failure(errno);

    FileRead r;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r = failure(errno);
    } else if (S_ISDIR(st.st_mode)) {
        r = failure(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        r.error = "not a regular file";
    } else {
        const auto size = static_cast<std::size_t>(st.st_size);
        // The file's size is only a reservation hint; reading continues until end of file or the
        // limit.
        r.bytes.reserve(size < maxBytes ? size : maxBytes);
        char buffer[65536];
        for (;;) {
            // For example, with maxBytes 100000 the reads take 65536 and then 34464 bytes, after
            // which room is 0 and the probe runs.
            const std::size_t room = maxBytes - r.bytes.size();
            if (room == 0) {
                // One byte more tells whether anything was left unread.
                char probe;
                ssize_t n;
                do {
                    n = ::read(fd, &probe, 1);
                } while (n < 0 && errno == EINTR);
                if (n < 0) {
                    r = failure(errno);
                    break;
                }
                // Truncated only if the probe actually got a byte.
                r.truncated = n > 0;
                r.ok = true;
                break;
            }
            const std::size_t want = room < sizeof buffer ? room : sizeof buffer;
            const ssize_t n = ::read(fd, buffer, want);
            if (n < 0) {
                if (errno == EINTR) continue;
                r = failure(errno);
                break;
            }
            if (n == 0) {
                r.ok = true;
                break;
            }
            r.bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return r;
}

} // namespace vuvovo
