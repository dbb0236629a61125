#pragma once
// Collects the messages a formula model sends instead of showing them.
#include "formula/FormulaTranslation.h"

#include <string>
#include <vector>

struct Recorder {
    std::vector<std::string> texts;
    std::vector<std::string> titles;
    vuvovo::FormulaMessageSink sink() {
        return [this](const std::string& text, const std::string& title) {
            texts.push_back(text);
            titles.push_back(title);
        };
    }
};
