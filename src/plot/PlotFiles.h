#pragma once
// The plotters' two files: the 2D plotter's settings "graph.dat" and the 3D plotter's formula
// list "Formulae.txt". Texts are written in double quotes with a quote inside doubled, as the
// other list files are, so a quote or a comma in a formula cannot shift the fields.
#include "plot/PlotModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace vuvovo {

// ---- graph.dat ----

struct GraphSettings {
    std::string formula1;
    std::string xFrom = "-1", xTo = "2", yUp = "10", yDown = "0";
    std::string step = "0.5", decimals = "2";
    PlotMode mode = PlotMode::Cart;
    std::string formula2;
    // Curve black, first derivative dark green, second derivative magenta: apart from the
    // red axes, the cyan grid and the blue lines of the value table.
    int colours[3] = {0, 32768, 16711935};
    bool grid = false;
};

// The file's text: line 1 the fields in their order, line 2 the grid value.
std::string writeGraphSettings(const GraphSettings& settings);
// The settings of a file's text; the defaults when the first line is short or malformed
// (colours masked to 24 bits, numbers must be whole and finite).
GraphSettings readGraphSettings(std::string_view text);

// ---- Formulae.txt ----

struct FormulaEntry {
    std::string formula; // the formula, optionally ":" and a title
    double yHigh = 6, yLow = -6, xHigh = 6, xLow = -6, zLimit = 100;
    int perspective = 20;
};

struct FormulaList {
    std::vector<FormulaEntry> entries;
    bool ok = true; // false: a record could not be read; `entries` holds those before it
};

// Fields separated by commas or line ends; a record is seven fields.
FormulaList readFormulaList(std::string_view text);
// One record a line, the formula in quotes, the numbers bare.
std::string writeFormulaList(const std::vector<FormulaEntry>& entries);

// The title of an entry: the text after its first ":", empty if none.
std::string formulaTitle(const std::string& formula);

} // namespace vuvovo
