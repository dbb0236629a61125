#pragma once
// The program's list files (the stack file, the constants, the equation list and every list
// file to come): one field a line, in double quotes, a quote inside a field written doubled,
// each line ended by CR LF. Reading takes what older and hand-edited files hold too: LF line
// ends, a byte-order mark, blanks around a field, fields without quotes, and several fields
// on a line split at a separator.
#include <string>
#include <string_view>
#include <vector>

namespace vuvovo {

// ---- writing ----

// The field in quotes, a quote inside doubled. A line break inside becomes a blank, since one
// field is one line.
std::string quoteField(std::string_view text);

enum class Quoting {
    Always,
    // Only where the bare text would not read back as it is: empty, with a separator comma,
    // a leading quote, blanks at either end or a line break.
    WhenNeeded,
};

// One line of a list file, its line end included.
std::string listLine(std::string_view text, Quoting quoting = Quoting::Always,
                     std::string_view lineEnd = "\r\n");

// ---- reading ----

// The lines of a file's text: split at LF, a CR before it dropped; a byte-order mark at the
// start is skipped; text after the last LF is a line of its own.
std::vector<std::string_view> textLines(std::string_view text);

struct ListField {
    std::string text; // as UTF-8 (Windows-1252 fields of older files are converted)
    bool quoted = false;
    // Quoted, closed, and nothing but blanks between the closing quote and the separator
    // (or the line's end).
    bool wellFormed = false;
};

// The fields of one line. Blanks and tabs before a field are skipped. A field that begins
// with a quote runs to its closing quote (two quotes stand for one); anything between the
// closing quote and the next separator is dropped. Any other field runs to the separator,
// without the blanks at its ends. With separator '\0' the line is one field; an empty line
// is then one empty field.
std::vector<ListField> lineFields(std::string_view line, char separator = '\0');

// One field per line: lineFields(line).front() of each line of the text.
std::vector<ListField> readListLines(std::string_view text);

} // namespace vuvovo
