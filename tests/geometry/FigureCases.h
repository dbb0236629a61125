#pragma once
// Table runner for the figure declarations: inputs in, verdict and every field's text out.
// An expected text "~12.3" compares by value to the places it gives; any other text exactly.
#include "collection/Solver.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

struct FigureCase {
    std::vector<std::string> inputs;
    vuvovo::SolverVerdict verdict;
    std::vector<std::string> expected; // empty: the texts are not checked
};

inline void expectFieldText(const std::string& actual, const std::string& expected,
                            const std::string& where) {
    if (expected.empty() || expected[0] != '~') {
        EXPECT_EQ(actual, expected) << where;
        return;
    }
    const std::string number = expected.substr(1);
    const auto point = number.find('.');
    const int places = point == std::string::npos ? 0 : int(number.size() - point - 1);
    EXPECT_NEAR(vuvovo::readNumber(actual.c_str()), vuvovo::readNumber(number.c_str()),
                0.5 * std::pow(10.0, -places))
        << where << " text " << actual;
}

inline void runFigureCases(const vuvovo::SolverDeclaration& declaration,
                           const std::vector<FigureCase>& cases, char separator = '.') {
    for (const FigureCase& c : cases) {
        std::string where;
        for (const std::string& in : c.inputs)
            where += "[" + in + "]";
        const vuvovo::SolverOutcome out = vuvovo::solve(declaration, c.inputs, separator);
        EXPECT_EQ(out.verdict, c.verdict) << where;
        if (c.expected.empty()) continue;
        ASSERT_EQ(out.texts.size(), c.expected.size()) << where;
        for (size_t i = 0; i < c.expected.size(); ++i)
            expectFieldText(out.texts[i], c.expected[i], where + " field " + std::to_string(i + 1));
    }
}
