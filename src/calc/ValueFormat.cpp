/*
 * Joins two or three trimmed component texts with a separator. When the result is short it is
 * right-aligned; otherwise the last component that still fits is cut. Lengths count UTF-8
 * characters, not bytes, and leave out the separator.
 */
#include "calc/ValueFormat.h"

#include "core/NumberText.h"
#include "core/Utf8.h"

namespace vuvovo {

static const std::string kEllipsis = "\u2026";

std::string formatPair(const std::string& a0, const std::string& b0, const std::string& sep) {
    const std::string a = trimBlanks(a0), b = trimBlanks(b0);
    const size_t la = u8len(a), lb = u8len(b);
    // Example: lengths 10 and 11 make 21, so the text is aligned whole. Lengths 12 and 10 make 22,
    // so b keeps 8 characters plus the ellipsis.
    if (la + lb < 22) return alignRight(a + sep + b);
    const size_t keep = la < 20 ? 20 - la : 0;
    // A cut result is not aligned. When a alone has 20 or more characters, only the ellipsis
    // follows the separator.
    return a + sep + u8left(b, keep) + kEllipsis;
}

std::string formatTriple(const std::string& a0, const std::string& b0, const std::string& c0,
                         const std::string& sep) {
    const std::string a = trimBlanks(a0), b = trimBlanks(b0), c = trimBlanks(c0);
    const size_t la = u8len(a), lb = u8len(b), lc = u8len(c);
    if (la + lb + lc <= 20) return alignRight(a + sep + b + sep + c);
    if (la + lb <= 20) {
        // Example: a of 8 and b of 9 leave 2 characters of c before the ellipsis.
        const size_t keep = la + lb < 19 ? 19 - la - lb : 0;
        return a + sep + b + sep + u8left(c, keep) + kEllipsis;
    }
    const size_t keep = la < 20 ? 20 - la : 0;
    return a + sep + u8left(b, keep) + kEllipsis;
}

} // namespace vuvovo
