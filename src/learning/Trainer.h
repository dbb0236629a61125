#pragma once
// The multiplication trainer's tasks: ten products or quotients of two factors drawn from the
// chosen range, and the check of an answer.
#include <array>
#include <string>

namespace vuvovo {

class RandomSource;

struct TrainerTask {
    int a = 0, b = 0, c = 0; // c = a * b
    int kind = 1;            // 1 multiplication, 2 division
};

constexpr int kTrainerTasks = 10;

// Option 1 "Small" (1, 10), 2 "Big" (9, 20), 3 "Both" (1, 20): factors lie in low + 1 .. high.
struct FactorRange {
    int low, high;
};
FactorRange trainerRange(int option);

// Ten tasks in row order: a, then b, then the kind, each from a new uniform number.
std::array<TrainerTask, kTrainerTasks> generateTasks(int option, RandomSource& random);

// " 7 x 8" or " 56 / 7": the calculator's number texts with their leading blanks.
std::string taskText(const TrainerTask& task);

// Reads the answer box as its leading number (empty is 0) and compares it with the result.
// Throws CalcError(6) for a number beyond the double range.
bool answerRight(const TrainerTask& task, const std::string& answer);

} // namespace vuvovo
