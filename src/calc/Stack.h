#pragma once
// The 50-level stack. Values are kept as the texts that are shown; row 0 is scratch.
#include "core/CalculatorModes.h"

#include <array>
#include <string>

namespace vuvovo {

struct Row {
    std::string label, text, tag, x, y, z, op;
    bool operator==(const Row&) const = default;
};

constexpr int kLevels = 50;
inline const std::string kFinishedLabel = "  1: ";
inline const std::string kOpenLabel = "      ";
inline const std::string kClearedTag = "     ";
inline const std::string kBlankText = std::string(22, ' ');

// "  1: ", " 10: ": the level number right-aligned in three characters, colon, blank.
std::string standardLabel(int level);
// The tag of a finished entry in a base: "" for DEC, " Hex", " Oct", " Bin".
std::string baseTag(Base base);

class Stack {
public:
    using Rows = std::array<Row, kLevels + 1>;

    Stack();

    Row& operator[](int n) { return rows_[static_cast<size_t>(n)]; }
    const Row& operator[](int n) const { return rows_[static_cast<size_t>(n)]; }
    const Rows& rows() const { return rows_; }
    Rows& rows() { return rows_; }

    // Level 1 is finished when it carries its standard label; otherwise an entry is open.
    bool entryOpen() const { return rows_[1].label != kFinishedLabel; }

    // Fields text, tag, x, y, z and op of row `to` take row `from`'s; the label stays.
    void copyFields(int to, int from);
    void swapFields(int a, int b);

    void liftForEntry();
    void liftStack();
    void stackUp2to49n();
    void drop();
    void bubbleSortOutEmpty();
    void clear(Base base);
    void restoreLabels(int from, int to);

private:
    Rows rows_;
};

} // namespace vuvovo
