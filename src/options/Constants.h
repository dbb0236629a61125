#pragma once
// The user's 40 named constants and their file "Constant.dat". Plain C++: the options window
// edits a copy in its grid and hands it back here on "Exit".
#include <array>
#include <string>
#include <string_view>

namespace vuvovo {

class Calculator;
class ScriptEngine;

// Rows 1..40 of two text columns: 1 the name (also the menu caption), 2 the value, an
// expression of the script engine. An empty name marks a free row.
class ConstantsTable {
public:
    static constexpr int kRows = 40;
    static constexpr int kNameColumn = 1;
    static constexpr int kValueColumn = 2;

    // Column 1..2, row 1..40; anything else throws std::out_of_range.
    const std::string& cell(int column, int row) const;
    void setCell(int column, int row, std::string text);

    const std::string& name(int row) const { return cell(kNameColumn, row); }
    const std::string& value(int row) const { return cell(kValueColumn, row); }
    // A row is offered in the popup menu exactly when it has a name.
    bool inMenu(int row) const { return !name(row).empty(); }
    bool anyInMenu() const;

    bool operator==(const ConstantsTable&) const = default;

private:
    std::string& at(int column, int row);
    std::array<std::array<std::string, kRows>, 2> cells_{};
};

// What reading the file gave. A short or damaged file still yields every field that could
// be read; the rest of the table stays empty.
struct ConstantsRead {
    static constexpr int kFields = 2 * ConstantsTable::kRows;

    ConstantsTable table;
    bool missing = false;     // the file could not be read at all
    std::string error;        // the system's reason when it could not
    int fields = 0;           // lines taken as fields, 0..80, in file order
    int firstDamagedLine = 0; // 1-based line of the first field not written as "text"; 0: none

    bool complete() const { return !missing && fields == kFields && firstDamagedLine == 0; }
};

// The file: a list file of 80 lines, one quoted field each; names of rows 1..40, then
// values of rows 1..40. A quote inside a field is written doubled. Files of the older
// writer, which never doubled quotes, read the same as long as no field holds one. Text is
// written as UTF-8; a field that is not valid UTF-8 comes from the older Windows-1252 files
// and is converted.
ConstantsRead parseConstants(std::string_view bytes);
std::string formatConstants(const ConstantsTable& table);
ConstantsRead readConstantsFile(const std::string& path);

enum class PushOutcome { Pushed, EntryOpen, Error };

// The popup menu's choice of a constant: the trimmed value is evaluated by `engine` and the
// result becomes level 1 as a plain real number. While an entry is open at level 1 nothing
// happens at all. An engine fault leaves the stack as it was and shows the error label.
// The caller shows the model afterwards.
PushOutcome pushConstant(Calculator& calc, ScriptEngine& engine, const std::string& value);

} // namespace vuvovo
