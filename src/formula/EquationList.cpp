#include "formula/EquationList.h"

#include "core/FileRead.h"

namespace vuvovo {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string trimmed(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

void parseLine(std::string_view line, std::vector<std::string>& entries) {
    std::size_t pos = 0;
    while (pos <= line.size()) {
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        std::string field;
        std::size_t next;
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            field = std::string(line.substr(pos + 1, close == std::string_view::npos
                                                         ? std::string_view::npos
                                                         : close - pos - 1));
            // Whatever stands between the closing quote and the next comma is dropped.
            next = close == std::string_view::npos ? line.size() : line.find(',', close);
        } else {
            next = line.find(',', pos);
            field = trimmed(line.substr(pos, next == std::string_view::npos ? std::string_view::npos
                                                                            : next - pos));
        }
        if (!field.empty()) entries.push_back(std::move(field));
        if (next == std::string_view::npos || next >= line.size()) break;
        pos = next + 1;
    }
}

} // namespace

std::vector<std::string> parseEquationList(std::string_view content) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        parseLine(line, entries);
        start = end + 1;
    }
    return entries;
}

std::string formatEquationList(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        const bool quote =
            entry.find(',') != std::string::npos || isBlank(entry.front()) || isBlank(entry.back());
        text += quote ? "\"" + entry + "\"\n" : entry + "\n";
    }
    return text;
}

EquationListRead readEquationListFile(const std::string& path) {
    const FileRead file = readWholeFile(path);
    EquationListRead r;
    r.ok = file.ok && !file.truncated;
    r.error = file.truncated ? "the file is too large" : file.error;
    if (file.ok) r.entries = parseEquationList(file.bytes);
    return r;
}

} // namespace vuvovo
