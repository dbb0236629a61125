#pragma once
// The element data of the periodic table ("PSE.csv") and where each element's cell stands.
// The file is outside input: it is read a line per record, so a damaged record never shifts
// the ones after it, and the table says which line was the first it could not use.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vuvovo {

constexpr int kPseRecords = 110; // record 0 is the heading, then the elements 1 to 109
constexpr int kPseFields = 17;
constexpr int kPseElements = kPseRecords - 1;

struct PseTable {
    // fields[record][n - 1] is field n of the record; a record that could not be read is empty.
    std::array<std::array<std::string, kPseFields>, kPseRecords> fields{};
    std::array<bool, kPseRecords> valid{};
    // The line (from 1) of the first record that is missing or damaged; 0 when all are fine.
    int firstBadLine = 0;

    const std::string& field(int record, int n) const {
        return fields[static_cast<size_t>(record)][static_cast<size_t>(n - 1)];
    }
    bool isValid(int record) const { return valid[static_cast<size_t>(record)]; }
};

// Splits one line into its comma-separated fields: a field in double quotes may hold commas,
// blanks around an unquoted field are dropped. False when a quote is left open.
bool splitPseLine(std::string_view line, std::vector<std::string>& fields);

// Reads the file's text (UTF-8). A record is valid when its line holds exactly 17 fields.
PseTable readPseTable(std::string_view text);

// The cell of element z (1 to 109), in twips, and its colour number.
struct PseCell {
    int left = 0, top = 0, width = 555, height = 765;
    int colour = 0;
};
PseCell pseCell(int z);
// Main-table column of a group (1 to 18), in twips.
constexpr int pseGroupLeft(int group) {
    return 765 + 555 * (group - 1);
}
// Tops of the rows of the periods 1 to 7 (period 7 below the row of 58 to 71).
int psePeriodTop(int period);

// What the detail window shows.
// The electron configuration: field 17, one blank, then fields 13 to 16 two blanks apart.
std::string pseConfiguration(const PseTable& table, int z);
// The state word in German ("Solid" is "Fest" ...); any other text gives "gasf".
std::string pseGermanState(const std::string& state);

} // namespace vuvovo
