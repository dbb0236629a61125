#pragma once
// A calculator model driven by key words: "12.5 Enter 3 +" types digit groups and presses
// keys by control name or a short alias.
#include "calc/Calculator.h"
#include "core/Utf8.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace vuvovo;

namespace {

class CalcTest : public ::testing::Test {
protected:
    Calculator c;

    // "12.5 Enter 3 +": digit groups are typed ("#FF" types hex digits), other words are
    // keys (by control name or a short alias).
    void keys(const std::string& sequence) {
        std::istringstream in(sequence);
        std::string word;
        while (in >> word) {
            if (word.find_first_not_of("0123456789.") == std::string::npos) {
                for (char ch : word)
                    c.typeChar(std::string(1, ch));
                continue;
            }
            if (word[0] == '#') { // hex digits: "#FF"
                for (char ch : word.substr(1))
                    c.typeChar(std::string(1, ch));
                continue;
            }
            static const std::map<std::string, std::string> alias = {
                {"+", "CommandAdd"},       {"-", "CommandSub"},       {"*", "CommandMul"},
                {"/", "CommandDiv"},       {"Enter", "CommandEnter"}, {"Left", "CommandLeft"},
                {"Right", "CommandRight"}, {"^", "xHochy"},           {"root", "xWurzely"},
                {"=", "CommandEnter"},     {"(", "ButtonKlAuf"},      {")", "ButtonKlZu"},
                {"2D", "Imaginaer"},       {"3D", "Vektor"},          {"OR", "CommandOr"},
                {"AND", "CommandAnd"},     {"XOR", "CommandXor"},     {"NOR", "CommandNor"},
                {"NAND", "CommandNand"},   {"EQV", "CommandEqv"}};
            const auto it = alias.find(word);
            ASSERT_TRUE(c.press(it == alias.end() ? word : it->second)) << word;
        }
    }
    std::string text(int level) const { return trimBlanks(c.stack()[level].text); }
    std::string line(int fromTop) const {
        return c.displayLines().at(static_cast<size_t>(fromTop));
    }
    std::string error() const { return c.errorVisible() ? c.errorCaption() : ""; }
};

} // namespace
