#pragma once
// The stack file: a list file of 350 quoted records (levels 1 to 50, seven fields each).
// A double quote inside a field is written doubled, so every text comes back whole.
#include "calc/Stack.h"

#include <string>

namespace vuvovo {

std::string writeStackFile(const Stack& stack);

struct StackFileContent {
    int levelsRead = 0;   // complete levels taken from the file, from level 1 up
    bool damaged = false; // fewer than 350 readable records
};

// Fills rows 1.. of `stack` with the complete levels the text holds; the other levels are
// left as they are (the caller clears the stack first). Anything after the 350th record is
// ignored.
StackFileContent readStackFile(const std::string& content, Stack& stack);

} // namespace vuvovo
