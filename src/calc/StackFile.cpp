#include "calc/StackFile.h"

#include <array>
#include <sstream>

namespace vuvovo {

std::string quoteRecord(const std::string& field)
{
    std::string out = "\"";
    for (char c : field) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"\r\n";
}

bool unquoteRecord(std::string line, std::string& field)
{
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') return false;
    field.clear();
    const std::string inner = line.substr(1, line.size() - 2);
    for (size_t i = 0; i < inner.size(); ++i) {
        field += inner[i];
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
    }
    return true;
}

std::string writeStackFile(const Stack& stack)
{
    std::string out;
    for (int n = 1; n <= kLevels; ++n) {
        const Row& r = stack[n];
        for (const std::string* f : {&r.label, &r.text, &r.tag, &r.x, &r.y, &r.z, &r.op}) out += quoteRecord(*f);
    }
    return out;
}

StackFileContent readStackFile(const std::string& content, Stack& stack)
{
    StackFileContent result;
    std::istringstream in(content);
    std::string line;
    std::array<std::string, 7> fields;
    int field = 0, level = 1;
    while (level <= kLevels && std::getline(in, line)) {
        if (!unquoteRecord(line, fields[static_cast<size_t>(field)])) break;
        if (++field == 7) {
            stack[level] = Row{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
            field = 0;
            ++level;
        }
    }
    result.levelsRead = level - 1;
    result.damaged = result.levelsRead < kLevels;
    return result;
}

} // namespace vuvovo
