/*
 * Reads the periodic-table text into a fixed array of records and works out where each element's
 * cell stands. readPseTable cuts the text at line ends itself and hands each line to splitPseLine,
 * so record k always comes from line k + 1 and a bad line leaves only its own record empty and
 * invalid. pseCell turns an atomic number into twips and a colour number. It uses pseGroupLeft and
 * psePeriodTop for the main table and a separate row for 58 to 71 and 90 to 103.
 */
#include "learning/PseTable.h"

namespace vuvovo {

namespace {

constexpr int kLightBlue = 0xFFFF80;   // groups 1, 2 and 13 to 18
constexpr int kLightGreen = 0x80FF80;  // groups 3 to 12
constexpr int kLightYellow = 0x80FFFF; // the rows of 58 to 71 and 90 to 103

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

bool splitPseLine(std::string_view line, std::vector<std::string>& fields) {
    fields.clear();
    size_t i = 0;
    const size_t n = line.size();
    while (true) {
        while (i < n && isBlank(line[i]))
            ++i;
        std::string field;
        // A quoted field ends at the very next quote, and its text is kept unchanged, blanks and
        // commas included. Example: 1, "H, x" ,2 gives 1, then H, x, then 2.
        if (i < n && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // An unclosed quote fails the whole line, not just this field.
            if (close == std::string_view::npos) return false;
            field = std::string(line.substr(i + 1, close - i - 1));
            // Whatever stands between the closing quote and the comma is not part of it.
            i = line.find(',', close + 1);
            if (i == std::string_view::npos) i = n;
        } else {
            const size_t comma = line.find(',', i);
            const size_t end = comma == std::string_view::npos ? n : comma;
            size_t last = end;
            // Trailing blanks are trimmed back to the field's start, so a blank-only field becomes
            // empty.
            while (last > i && isBlank(line[last - 1]))
                --last;
            field = std::string(line.substr(i, last - i));
            i = end;
        }
        fields.push_back(std::move(field));
        // A trailing comma yields one more, empty field: "a,b," gives three fields, and an empty
        // line gives one.
        if (i >= n) return true;
        ++i; // the comma
    }
}

PseTable readPseTable(std::string_view text) {
    PseTable table;
    std::vector<std::string> fields;
    size_t pos = 0;
    for (int record = 0; record < kPseRecords; ++record) {
        // Once the text is used up, pos stands past its end, so each remaining record counts as
        // missing and only the first of them sets firstBadLine.
        if (pos > text.size()) {
            if (!table.firstBadLine) table.firstBadLine = record + 1;
            continue;
        }
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // A carriage return before the line break is dropped, so CRLF text splits like LF text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // pos at the very end means the text ended with a line break or is empty; that empty
        // remainder is not a record.
        const bool atEnd = pos == text.size();
        pos = end + 1;
        // Fields are moved in only when the line splits and holds exactly kPseFields of them;
        // otherwise the record stays empty and invalid.
        if (!atEnd && splitPseLine(line, fields) && fields.size() == kPseFields) {
            for (int f = 0; f < kPseFields; ++f)
                table.fields[static_cast<size_t>(record)][static_cast<size_t>(f)] =
                    std::move(fields[static_cast<size_t>(f)]);
            table.valid[static_cast<size_t>(record)] = true;
        } else if (!table.firstBadLine) {
            table.firstBadLine = record + 1;
        }
    }
    return table;
}

int psePeriodTop(int period) {
    static const int tops[] = {930, 1695, 2460, 3225, 3990, 4740, 6570};
    return tops[period - 1];
}

PseCell pseCell(int z) {
    PseCell c;
    auto main = [&](int period, int group) {
        c.left = pseGroupLeft(group);
        c.top = psePeriodTop(period);
        c.colour = group >= 3 && group <= 12 ? kLightGreen : kLightBlue;
        // The period-5 cells are 750 twips high instead of the default 765.
        if (period == 5) c.height = 750;
    };
    auto row = [&](int first, int top) {
        // The separate rows space their elements 555 twips apart from 2415: z = 60 gives 2415 + 2
        // * 555 = 3525.
        c.left = 2415 + 555 * (z - first);
        c.top = top;
        c.colour = kLightYellow;
    };
    if (z == 1)
        main(1, 1);
    else if (z == 2)
        main(1, 18);
    else if (z <= 18) {
        // Periods 2 and 3 have eight elements each: the first two go to groups 1 and 2, the rest
        // to 13 to 18. Example: z = 7 gives k = 4 and group 15; z = 11 gives k = 0 and group 1.
        const int period = z <= 10 ? 2 : 3;
        const int first = period == 2 ? 3 : 11;
        const int k = z - first; // 0..7
        main(period, k < 2 ? k + 1 : k + 11);
    } else if (z <= 36)
        main(4, z - 18);
    else if (z <= 54)
        main(5, z - 36);
    else if (z <= 57)
        main(6, z - 54);
    else if (z <= 71)
        row(58, 5655);
    else if (z <= 86)
        main(6, z - 68);
    else if (z <= 89)
        main(7, z - 86);
    else if (z <= 103)
        row(90, 7485);
    else
        main(7, z - 100);
    return c;
}

std::string pseConfiguration(const PseTable& table, int z) {
    return table.field(z, 17) + " " + table.field(z, 13) + "  " + table.field(z, 14) + "  " +
           table.field(z, 15) + "  " + table.field(z, 16);
}

std::string pseGermanState(const std::string& state) {
    if (state == "Solid") return "Fest";
    if (state == "Liquid") return "Flüssig";
    if (state == "Gas") return "Gasförmig";
    return "gasf";
}

} // namespace vuvovo
