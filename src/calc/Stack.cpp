/*
 * Implements the stack moves on 51 rows, where row 0 is scratch: lifting, dropping, compacting and
 * clearing, done level by level. copyFields and swapFields move every field except the label, so a
 * label stays with its position. liftForEntry is the one move that copies whole rows; it then
 * gives level 1 the open label that entryOpen tests.
 */
#include "calc/Stack.h"

#include <utility>

namespace vuvovo {

// The level must have at most three digits for the padding count to stay valid. Example: 50 gives
// " 50: ".
std::string standardLabel(int level) {
    std::string n = std::to_string(level);
    return std::string(3 - n.size(), ' ') + n + ": ";
}

std::string baseTag(Base base) {
    switch (base) {
    case Base::HEX:
        return " Hex";
    case Base::OCT:
        return " Oct";
    case Base::BIN:
        return " Bin";
    case Base::DEC:
        break;
    }
    return "";
}

Stack::Stack() = default;

void Stack::copyFields(int to, int from) {
    Row& t = (*this)[to];
    const Row& f = (*this)[from];
    t.text = f.text;
    t.tag = f.tag;
    t.x = f.x;
    t.y = f.y;
    t.z = f.z;
    t.op = f.op;
}

void Stack::swapFields(int a, int b) {
    Row& p = (*this)[a];
    Row& q = (*this)[b];
    std::swap(p.text, q.text);
    std::swap(p.tag, q.tag);
    std::swap(p.x, q.x);
    std::swap(p.y, q.y);
    std::swap(p.z, q.z);
    std::swap(p.op, q.op);
}

void Stack::liftForEntry() {
    // The loop runs top-down so that each row is copied before it is overwritten. Level 50's old
    // row is lost, level 1 takes scratch row 0, and labels move along with their rows.
    for (int n = kLevels; n >= 1; --n)
        (*this)[n] = (*this)[n - 1];
    rows_[1].label = kOpenLabel;
    rows_[1].text.clear();
    rows_[1].tag.clear();
    // A new entry has no pending operator yet; the scratch row may still carry one.
    rows_[1].op = " ";
}

void Stack::liftStack() {
    // Same top-down order as liftForEntry, but it moves fields only. Level 1 receives row 0's
    // fields and the labels stay put.
    for (int n = kLevels; n >= 1; --n)
        copyFields(n, n - 1);
}

// Pulls levels 3..50 down by one. Level 1 is left alone, and level 50 keeps its old fields, so
// they now appear at both 49 and 50.
void Stack::stackUp2to49n() {
    for (int n = 2; n <= kLevels - 1; ++n)
        copyFields(n, n + 1);
}

void Stack::drop() {
    // Level 1's fields are lost, and level 50 keeps a copy of its old fields.
    for (int n = 1; n <= kLevels - 1; ++n)
        copyFields(n, n + 1);
}

void Stack::bubbleSortOutEmpty() {
    auto blank = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
    // A text counts as blank when it is empty or all spaces. After a shift at j the loop moves on
    // to j+1, so a blank that slid into j waits for the next pass; this is why several fixed
    // passes run.
    for (int pass = 0; pass < 20; ++pass)
        for (int j = 1; j <= kLevels - 1; ++j)
            if (blank(rows_[static_cast<size_t>(j)].text))
                for (int k = j; k <= kLevels - 1; ++k)
                    copyFields(k, k + 1);
}

void Stack::clear(Base base) {
    for (int n = 1; n <= kLevels; ++n) {
        Row& r = (*this)[n];
        r.label = standardLabel(n);
        r.text = kBlankText;
        // Outside decimal base the tag keeps whatever it already held.
        if (base == Base::DEC) r.tag = kClearedTag;
        r.x.clear();
        r.y.clear();
        r.z.clear();
        r.op = " ";
    }
}

void Stack::restoreLabels(int from, int to) {
    for (int n = from; n <= to; ++n)
        (*this)[n].label = standardLabel(n);
}

} // namespace vuvovo
