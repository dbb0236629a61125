/*
 * Writes and reads the one-field-a-line list files. quoteField and listLine write a field so that
 * lineFields reads the same text back. textLines splits a file into lines, and lineFields splits a
 * line into fields, decoding each field's bytes through utf8FromFileText. readListLines joins the
 * two and keeps the first field of each line.
 */
#include "core/QuotedLines.h"

#include "core/TextDecoding.h"

namespace vuvovo {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A CR left inside a line (an old Mac line end, or CR CR LF) reads as the blank the writer
// makes of it, so what is written back reads back the same.
char lineBreakAsBlank(char c) {
    return c == '\r' ? ' ' : c;
}

bool needsQuotes(std::string_view text) {
    // A byte-order mark at the start would be taken for the file's own on the first line.
    return text.empty() || text.front() == '"' || isBlank(text.front()) || isBlank(text.back()) ||
           text.starts_with("\xEF\xBB\xBF") ||
           text.find_first_of(",\r\n") != std::string_view::npos;
}

} // namespace

// a"b becomes "a""b"; a CR LF pair inside the field becomes two blanks.
std::string quoteField(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += "\"\"";
        else if (c == '\r' || c == '\n')
            out += ' ';
        else
            out += c;
    }
    return out + '"';
}

std::string listLine(std::string_view text, Quoting quoting, std::string_view lineEnd) {
    const bool quote = quoting == Quoting::Always || needsQuotes(text);
    std::string line = quote ? quoteField(text) : std::string(text);
    return line.append(lineEnd);
}

std::vector<std::string_view> textLines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string_view> lines;
    size_t start = 0;
    // Stopping at the end means a final LF adds no empty line and empty text gives no lines at
    // all; "a\n\nb" gives "a", "" and "b".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only a CR right before the LF is dropped; one in the middle stays and lineFields later
        // turns it into a blank.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<ListField> lineFields(std::string_view line, char separator) {
    std::vector<ListField> fields;
    size_t pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        ListField field;
        size_t next; // the separator after the field, or npos
        if (pos < line.size() && line[pos] == '"') {
            field.quoted = true;
            std::string text;
            size_t i = pos + 1;
            bool closed = false;
            for (; i < line.size(); ++i) {
                if (line[i] != '"') {
                    text += lineBreakAsBlank(line[i]);
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    text += '"';
                    ++i;
                } else {
                    closed = true;
                    break;
                }
            }
            // The separator is searched for only after the closing quote, so separators inside
            // quotes belong to the field; an unclosed quote takes the rest of the line.
            next = closed && separator ? line.find(separator, i + 1) : std::string_view::npos;
            const std::string_view after =
                closed ? line.substr(i + 1, next == std::string_view::npos ? std::string_view::npos
                                                                           : next - i - 1)
                       : std::string_view();
            // With ',' as separator, "a" x,b gives a field that is not wellFormed, since " x"
            // follows the quote; "a" ,b gives a wellFormed one.
            field.wellFormed = closed && trimmed(after).empty();
            field.text = utf8FromFileText(text);
        } else {
            next = separator ? line.find(separator, pos) : std::string_view::npos;
            std::string text(line.substr(
                pos, next == std::string_view::npos ? std::string_view::npos : next - pos));
            for (char& c : text)
                c = lineBreakAsBlank(c);
            // Only unquoted fields lose the blanks at their ends; quoted ones keep them.
            field.text = utf8FromFileText(trimmed(text));
        }
        fields.push_back(std::move(field));
        // A trailing separator still yields one more, empty, field: "a," gives "a" and "".
        if (next == std::string_view::npos) break;
        pos = next + 1;
    }
    return fields;
}

std::vector<ListField> readListLines(std::string_view text) {
    std::vector<ListField> fields;
    for (std::string_view line : textLines(text))
        fields.push_back(std::move(lineFields(line).front()));
    return fields;
}

} // namespace vuvovo
