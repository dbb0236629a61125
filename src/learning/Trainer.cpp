/*
 * Draws the trainer's tasks from a RandomSource and checks typed answers against them. taskText
 * and answerRight both read kind: 1 means a product, any other value a quotient.
 */
#include "learning/Trainer.h"

#include "core/NumberText.h"
#include "core/RandomSource.h"

#include <cmath>

namespace vuvovo {

FactorRange trainerRange(int option) {
    switch (option) {
    case 2:
        return {9, 20};
    case 3:
        return {1, 20};
    default:
        return {1, 10};
    }
}

std::array<TrainerTask, kTrainerTasks> generateTasks(int option, RandomSource& random) {
    const FactorRange range = trainerRange(option);
    auto factor = [&] {
        // For u from 0 up to below 1, the factor runs from low + 1 to high: option 2 gives 10 to
        // 20.
        return static_cast<int>(
            std::floor((range.high - range.low) * random.uniform() + 1 + range.low));
    };
    std::array<TrainerTask, kTrainerTasks> tasks;
    for (TrainerTask& t : tasks) {
        t.a = factor();
        t.b = factor();
        t.c = t.a * t.b;
        // Gives 1 or 2 in the same way.
        t.kind = static_cast<int>(std::floor(2 * random.uniform() + 1));
    }
    return tasks;
}

std::string taskText(const TrainerTask& task) {
    if (task.kind == 1) return numberText(task.a) + " x" + numberText(task.b);
    return numberText(task.c) + " /" + numberText(task.a);
}

bool answerRight(const TrainerTask& task, const std::string& answer) {
    const double value = readNumber(answer);
    if (task.kind == 1) return value == static_cast<double>(task.a) * task.b;
    // c / a is b exactly, so the typed quotient must equal b.
    return value == static_cast<double>(task.c) / task.a;
}

} // namespace vuvovo
