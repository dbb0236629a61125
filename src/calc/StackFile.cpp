/*
 * Writes the stack's 50 levels as seven quoted list lines each, and reads them back by grouping
 * records seven at a time into whole rows.
 */
#include "calc/StackFile.h"

#include "core/QuotedLines.h"

#include <array>

namespace vuvovo {

std::string writeStackFile(const Stack& stack) {
    std::string out;
    for (int n = 1; n <= kLevels; ++n) {
        const Row& r = stack[n];
        // This field order must match the Row member order that the reader builds at assignment.
        for (const std::string* f : {&r.label, &r.text, &r.tag, &r.x, &r.y, &r.z, &r.op})
            out += listLine(*f);
    }
    return out;
}

StackFileContent readStackFile(const std::string& content, Stack& stack) {
    StackFileContent result;
    std::array<std::string, 7> fields;
    size_t field = 0;
    int level = 1;
    for (ListField& record : readListLines(content)) {
        // Reading stops at the first malformed record or once level 50 is full. A trailing partial
        // level is dropped; for example, 347 good records give 49 levels.
        if (level > kLevels || !record.wellFormed) break;
        fields[field] = std::move(record.text);
        if (++field == fields.size()) {
            stack[level] =
                Row{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
            field = 0;
            ++level;
        }
    }
    result.levelsRead = level - 1;
    // A level stays unread whenever the file is short or malformed, and that counts as damage.
    result.damaged = result.levelsRead < kLevels;
    return result;
}

} // namespace vuvovo
