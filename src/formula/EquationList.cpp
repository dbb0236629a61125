/*
 * Converts between the equation list file's text and its entries: parseEquationList splits each
 * line into comma fields with the shared quoted-line helpers and keeps the non-empty ones,
 * formatEquationList writes one entry a line, quoting when needed, and readEquationListFile reads
 * the whole file before parsing it.
 */
#include "formula/EquationList.h"

#include "core/FileRead.h"
#include "core/QuotedLines.h"

namespace vuvovo {

std::vector<std::string> parseEquationList(std::string_view content) {
    std::vector<std::string> entries;
    for (std::string_view line : textLines(content))
        for (ListField& field : lineFields(line, ','))
            if (!field.text.empty()) entries.push_back(std::move(field.text));
    return entries;
}

std::string formatEquationList(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries)
        if (!entry.empty()) text += listLine(entry, Quoting::WhenNeeded, "\n"); // as it always was
    return text;
}

EquationListRead readEquationListFile(const std::string& path) {
    const FileRead file = readWholeFile(path);
    EquationListRead r;
    // ok needs a read that both succeeded and was not cut short, yet a truncated file is still
    // parsed, so its readable entries come back together with the error.
    r.ok = file.ok && !file.truncated;
    r.error = file.truncated ? "the file is too large" : file.error;
    if (file.ok) r.entries = parseEquationList(file.bytes);
    return r;
}

} // namespace vuvovo
