#include "options/Constants.h"

#include "calc/Calculator.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/FileRead.h"
#include "formula/ScriptEngine.h"

#include <stdexcept>

namespace vuvovo {

// ---------------------------------------------------------------------------------------
// Table

std::string& ConstantsTable::at(int column, int row) {
    if (column < kNameColumn || column > kValueColumn || row < 1 || row > kRows)
        throw std::out_of_range("constants cell " + std::to_string(column) + "," +
                                std::to_string(row));
    return cells_[static_cast<size_t>(column - 1)][static_cast<size_t>(row - 1)];
}

const std::string& ConstantsTable::cell(int column, int row) const {
    return const_cast<ConstantsTable*>(this)->at(column, row);
}

void ConstantsTable::setCell(int column, int row, std::string text) {
    at(column, row) = std::move(text);
}

bool ConstantsTable::anyInMenu() const {
    for (int row = 1; row <= kRows; ++row)
        if (inMenu(row)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------
// File

namespace {

bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        unsigned min = 0, cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<size_t>(more) >= s.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Files of the older writer are in the Windows code page; German names carry ä, ö, ü, ß.
std::string fromWindows1252(std::string_view s) {
    static constexpr unsigned k80to9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        appendUtf8(out, c >= 0x80 && c <= 0x9F ? k80to9F[c - 0x80] : c);
    }
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// One line holds one field: a quote, the text with inner quotes doubled, a quote. A line of
// any other form is damaged; its best reading is still taken.
std::string readField(std::string_view line, bool& wellFormed) {
    size_t i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    if (i == line.size() || line[i] != '"') {
        wellFormed = false;
        size_t end = line.size();
        while (end > i && isBlank(line[end - 1]))
            --end;
        return std::string(line.substr(i, end - i));
    }
    std::string text;
    for (++i; i < line.size(); ++i) {
        if (line[i] != '"') {
            text += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            text += '"';
            ++i;
        } else {
            // The closing quote; only blanks may follow.
            wellFormed = true;
            for (size_t k = i + 1; k < line.size(); ++k)
                if (!isBlank(line[k])) wellFormed = false;
            return text;
        }
    }
    wellFormed = false; // no closing quote
    return text;
}

} // namespace

ConstantsRead parseConstants(std::string_view bytes) {
    ConstantsRead r;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    size_t pos = 0;
    int line = 0;
    while (r.fields < ConstantsRead::kFields && pos < bytes.size()) {
        const size_t end = bytes.find('\n', pos);
        std::string_view l =
            bytes.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? bytes.size() : end + 1;
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        ++line;

        bool wellFormed = false;
        std::string text = readField(l, wellFormed);
        if (!validUtf8(text)) text = fromWindows1252(text);
        const int column = r.fields < ConstantsTable::kRows ? ConstantsTable::kNameColumn
                                                            : ConstantsTable::kValueColumn;
        r.table.setCell(column, r.fields % ConstantsTable::kRows + 1, std::move(text));
        ++r.fields;
        if (!wellFormed && r.firstDamagedLine == 0) r.firstDamagedLine = line;
    }
    return r;
}

std::string formatConstants(const ConstantsTable& table) {
    std::string out;
    for (int column = ConstantsTable::kNameColumn; column <= ConstantsTable::kValueColumn;
         ++column) {
        for (int row = 1; row <= ConstantsTable::kRows; ++row) {
            out += '"';
            for (char c : table.cell(column, row)) {
                if (c == '"')
                    out += "\"\"";
                else if (c == '\r' || c == '\n')
                    out += ' '; // one field is one line
                else
                    out += c;
            }
            out += "\"\r\n";
        }
    }
    return out;
}

ConstantsRead readConstantsFile(const std::string& path) {
    // 80 lines are read; a megabyte holds them many times over.
    const FileRead file = readWholeFile(path, std::size_t{1} << 20);
    if (!file.ok) {
        ConstantsRead r;
        r.missing = true;
        r.error = file.error;
        return r;
    }
    return parseConstants(file.bytes);
}

// ---------------------------------------------------------------------------------------
// Push

PushOutcome pushConstant(Calculator& calc, ScriptEngine& engine, const std::string& value) {
    // An open entry is neither completed nor disturbed (PushText would complete it).
    if (calc.stack().entryOpen()) return PushOutcome::EntryOpen;

    size_t first = 0, last = value.size();
    while (first < last && isBlank(value[first]))
        ++first;
    while (last > first && isBlank(value[last - 1]))
        --last;

    std::string text;
    try {
        text = numberText(engine.Eval(value.substr(first, last - first)));
    } catch (const CalcError& e) {
        calc.ShowErrorLabel(e.number());
        return PushOutcome::Error;
    } catch (const std::exception&) {
        // A menu choice must never end the program.
        calc.ShowErrorLabel(ErrTypeMismatch);
        return PushOutcome::Error;
    }
    calc.PushText(text);
    return PushOutcome::Pushed;
}

} // namespace vuvovo
