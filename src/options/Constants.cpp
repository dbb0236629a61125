/*
 * Holds the constants table as two columns of 40 strings, reads and writes its list file, and
 * pushes a chosen constant onto the calculator stack. The file holds all 40 names, then all 40
 * values; parseConstants fills cells in that order and formatConstants writes them the same way.
 * pushConstant evaluates through the script engine and touches the stack only after evaluation
 * succeeds.
 */
#include "options/Constants.h"

#include "calc/Calculator.h"
#include "core/CheckedMath.h"
#include "core/FileRead.h"
#include "core/NumberText.h"
#include "core/QuotedLines.h"
#include "formula/ScriptEngine.h"

#include <stdexcept>

namespace vuvovo {

// ---------------------------------------------------------------------------------------
// Table

std::string& ConstantsTable::at(int column, int row) {
    // Columns and rows count from 1, and cells_ is indexed [column - 1][row - 1].
    if (column < kNameColumn || column > kValueColumn || row < 1 || row > kRows)
        throw std::out_of_range("constants cell " + std::to_string(column) + "," +
                                std::to_string(row));
    return cells_[static_cast<size_t>(column - 1)][static_cast<size_t>(row - 1)];
}

const std::string& ConstantsTable::cell(int column, int row) const {
    // The const read goes through at so both share one range check.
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

ConstantsRead parseConstants(std::string_view bytes) {
    ConstantsRead r;
    int line = 0;
    for (ListField& field : readListLines(bytes)) {
        // Lines after the 80th field are ignored.
        if (r.fields == ConstantsRead::kFields) break;
        ++line;
        // Fields 0 to 39 fill names and 40 to 79 values: the 41st field (fields = 40) lands in the
        // value column, row 40 % 40 + 1 = 1.
        const int column = r.fields < ConstantsTable::kRows ? ConstantsTable::kNameColumn
                                                            : ConstantsTable::kValueColumn;
        r.table.setCell(column, r.fields % ConstantsTable::kRows + 1, std::move(field.text));
        ++r.fields;
        // Only the first badly formed field is recorded, numbered from 1 by its position among the
        // fields read.
        if (!field.wellFormed && r.firstDamagedLine == 0) r.firstDamagedLine = line;
    }
    return r;
}

std::string formatConstants(const ConstantsTable& table) {
    std::string out;
    for (int column = ConstantsTable::kNameColumn; column <= ConstantsTable::kValueColumn; ++column)
        for (int row = 1; row <= ConstantsTable::kRows; ++row)
            out += listLine(table.cell(column, row));
    return out;
}

ConstantsRead readConstantsFile(const std::string& path) {
    // 80 lines are read; a megabyte holds them many times over.
    const FileRead file = readWholeFile(path, std::size_t{1} << 20);
    if (!file.ok) {
        // An unreadable file gives an empty table with no fields.
        ConstantsRead r;
        r.missing = true;
        r.error = file.error;
        return r;
    }
    return parseConstants(file.bytes);
}

// ---------------------------------------------------------------------------------------
// Push

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
} // namespace

PushOutcome pushConstant(Calculator& calc, ScriptEngine& engine, const std::string& value) {
    // An open entry is neither completed nor disturbed (PushText would complete it).
    if (calc.stack().entryOpen()) return PushOutcome::EntryOpen;

    // Only spaces and tabs are trimmed; an all-blank value hands the engine an empty string.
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
