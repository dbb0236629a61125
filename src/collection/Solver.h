#pragma once
// The solver windows of the collection without their widgets: a window declares its fields,
// its count rule and its formula; `solve` reads the field texts, counts, calls the formula
// and gives back the texts to write, or the verdict that stops it.
//
// A new solver window is a declaration and a formula over SolverValues (in its subsystem's
// model files, tested as a table), and a short class on SolverWindow:
//   void squareFormula(SolverValues& v) {
//       const double a = v.given(1) ? v[1] : v.given(2) ? checkedSqrt(v[2]) : v[3] / 4;
//       v.set(1, a); v.set(2, a * a); v.set(3, 4 * a);
//   }
//   SolverDeclaration squareDeclaration() {
//       return {.fields = {{"a"}, {"A"}, {"U"}}, .minGiven = 1, .maxGiven = 1,
//               .formula = squareFormula};
//   }
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vuvovo {

class SolverValues;

// The formula: reads the given values, writes results with set() or setText(). Throws
// CalcError (checkedDiv & co.) on any arithmetic failure.
using SolverFormula = std::function<void(SolverValues&)>;
// How a number becomes a field's text; the default is the general format with the user's
// decimal separator. Throws CalcError for a value it cannot write.
using SolverWriter = std::function<std::string(double value, char separator)>;
// A count rule that looks at which fields are given: the exact number of given fields the
// window needs (the circle needs two when its diameter comes with the radius, else one).
using SolverNeeded = std::function<int(const SolverValues&)>;
// Checks the given values after the count and before the formula: the message that refuses
// them, or an empty text.
using SolverCheck = std::function<std::string(const SolverValues&)>;

struct SolverField {
    std::string symbol; // the label beside the field (UTF-8)
};

struct SolverDeclaration {
    std::vector<SolverField> fields; // Text(1) ... Text(n)
    // Only the first m fields are inputs: read, counted and written back when given; the
    // others are results only. -1: every field.
    int countedFields = -1;
    // Fewer given than minGiven is too few, more than maxGiven too many ...
    int minGiven = 1;
    int maxGiven = std::numeric_limits<int>::max();
    // ... unless a rule names the exact number needed.
    SolverNeeded needed;
    SolverCheck check;
    SolverFormula formula;
    SolverWriter writer; // empty: the general format
    // A field counts as given when its text is not empty (0 is then a value like any other);
    // by default a field is given when its value is not zero.
    bool givenWhenNotEmpty = false;
    // The given fields take the tooltip colour after Calculate.
    bool colourGiven = true;
    // Every field takes the window colour again at the start of Calculate.
    bool clearColoursFirst = false;
    // The objectNames: `Text(i)`, `CommandBerechnen`, `CommandLosch`, `Timer1`; a second
    // group of fields in the same window names them `Text2(i)`, `CommandBerechnen2`,
    // `CommandLosch2`, `Timer2`.
    std::string fieldName = "Text";
    std::string suffix;
    int timerNumber = 1;
    // Further groups of the same window, each with its own fields, buttons and flash.
    std::vector<SolverDeclaration> moreGroups;

    int fieldCount() const { return static_cast<int>(fields.size()); }
    int inputCount() const { return countedFields < 0 ? fieldCount() : countedFields; }
};

// A declaration that needs exactly `given` of its inputs: the first `counted` fields (every
// field when -1); the others are results only.
inline SolverDeclaration exactlyGiven(std::vector<SolverField> fields, int given, int counted,
                                      SolverFormula formula) {
    SolverDeclaration d;
    d.fields = std::move(fields);
    d.countedFields = counted;
    d.minGiven = d.maxGiven = given;
    d.formula = std::move(formula);
    return d;
}
inline SolverDeclaration exactlyGiven(std::vector<SolverField> fields, int given,
                                      SolverFormula formula) {
    return exactlyGiven(std::move(fields), given, -1, std::move(formula));
}

// What the formula sees: the fields' values by their index (1 ... n).
class SolverValues {
public:
    SolverValues(int fieldCount, char separator, SolverWriter writer = {});

    double operator[](int index) const { return values_.at(slot(index)); }
    double value(int index) const { return (*this)[index]; }
    bool given(int index) const { return given_.at(slot(index)); }
    int givenCount() const;
    int fieldCount() const { return static_cast<int>(values_.size()); }
    char separator() const { return separator_; }

    // Writes a result: its value, and its text by the declaration's writer. A value that is
    // not finite throws CalcError (input fault); what was written before stays.
    void set(int index, double value);
    // Writes a text as it is (an "undefined" mark, a complex root).
    void setText(int index, const std::string& text);
    bool isSet(int index) const { return set_.at(slot(index)); }
    const std::string& text(int index) const { return texts_.at(slot(index)); }

    // Outputs beside the fields: explanation lines, and numbers a window keeps for later
    // (the parts of a complex root that a double click pushes).
    std::vector<std::string> lines;
    std::map<std::string, double> numbers;

private:
    friend struct SolverRun;
    static size_t slot(int index) { return static_cast<size_t>(index - 1); }
    std::vector<double> values_;
    std::vector<bool> given_;
    std::vector<bool> set_;
    std::vector<std::string> texts_;
    char separator_;
    SolverWriter writer_;
};

// Thrown by a formula whose helper has already told the user why it stops (the shared
// solver's own message): the window shows no message of its own.
struct SolverStopped {};

enum class SolverVerdict { Solved, TooFew, TooMany, InputFault, Stopped, Refused };

struct SolverOutcome {
    SolverVerdict verdict = SolverVerdict::Solved;
    // Every field's text as it is to stand now (index 0 is Text(1)): inputs with their commas
    // turned into points, results as written (also those written before an input fault).
    std::vector<std::string> texts;
    // The inputs read as given (non-zero), which take the tooltip colour whatever the verdict.
    std::vector<bool> given;
    std::vector<std::string> lines;
    std::map<std::string, double> numbers;
    std::string message; // why the check refused the values
};

// Calculate of a solver window: the inputs have their commas read as points and are read
// by their leading number; a non-zero value is given (or a non-empty text, by the switch). Then the
// count rule, the formula, and the write-back of the given fields the formula did not write.
// `texts` holds the field texts as they stand (index 0 is Text(1)).
SolverOutcome solve(const SolverDeclaration& declaration, const std::vector<std::string>& texts,
                    char separator);

// The writer of the intercept theorem and the triangles: a blank before a value that is not
// negative, a point as decimal separator (" 3", "-.25", " 1E+15").
std::string blankAndPointText(double value, char separator);

} // namespace vuvovo
