#pragma once
// The equation solver's list file "EQNSolve.txt": one entry a line, each an equation with an
// optional ":" and description. Reading splits a line into entries at commas, a field that
// begins with a double quote running to its closing quote (the quotes are dropped, two
// quotes inside stand for one). Writing puts each entry on a line of its own and quotes an
// entry that reading would otherwise cut apart or trim, so every entry comes back as it was
// saved. Text of the older Windows-1252 files is converted to UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace vuvovo {

inline constexpr const char* kEquationListFile = "EQNSolve.txt";

// The entries of the file's text, in file order; blank lines and empty fields are skipped.
std::vector<std::string> parseEquationList(std::string_view content);

// The file's text for these entries, each line ending with "\n"; empty entries are left out.
std::string formatEquationList(const std::vector<std::string>& entries);

struct EquationListRead {
    bool ok = false;                  // the whole file was read
    std::vector<std::string> entries; // what could be read
    std::string error;                // the system's reason when !ok
};

// Reads and parses the list file; a file that cannot be read gives no entries and its reason.
EquationListRead readEquationListFile(const std::string& path);

} // namespace vuvovo
