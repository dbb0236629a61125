#pragma once
// The percentage, per mill, simple and compound interest, annuity and rule-of-three windows
// as solver declarations. Each of the first five computes its one missing quantity by the
// first row of its table whose quantities are all given.
#include "collection/Solver.h"

#include <functional>
#include <string>
#include <vector>

namespace vuvovo {

// One row of a window's table: when every field of `given` is given, `computed` is worked
// out by `compute`.
struct SolverRow {
    std::vector<int> given;
    int computed;
    std::function<double(const SolverValues&)> compute;
};
// Runs the first matching row; no row matches: an input fault (CalcError).
void runFirstMatchingRow(SolverValues& values, const std::vector<SolverRow>& rows);

// Percentage and per mill: Text(1) W, Text(2) G, Text(3) p; `base` is 100 or 1000.
std::vector<SolverRow> rateRows(double base);
SolverDeclaration percentDeclaration();
SolverDeclaration perMillDeclaration();

// Simple interest: Text(1) Z, Text(2) K, Text(3) p, Text(4) ta; tb is the reference period
// (1, 12 or 360) chosen at the time of Calculate.
std::vector<SolverRow> interestRows(double tb);
SolverDeclaration interestDeclaration(std::function<double()> referencePeriod);

// Compound interest: Text(1) Kn, Text(2) K0, Text(3) p, Text(4) n.
std::vector<SolverRow> compoundRows();
SolverDeclaration compoundDeclaration();

// Annuity: Text(1) Kn, Text(2) K0, Text(3) p, Text(4) n, Text(5) r.
enum class AnnuityTiming { InAdvance, Subsequent };
enum class AnnuityDirection { Added, Withdrawn };
struct AnnuityMode {
    AnnuityTiming timing = AnnuityTiming::InAdvance;
    AnnuityDirection direction = AnnuityDirection::Added;
};
enum AnnuityField { kAnnuityKn = 1, kAnnuityK0 = 2, kAnnuityP = 3, kAnnuityN = 4, kAnnuityR = 5 };
// The final capital by the closed formula. Throws CalcError (p = 0 divides by zero).
double annuityFinalCapital(double k0, double p, double n, double r, AnnuityMode mode);
// The formula text the shared solver is given for this unknown in this mode.
std::string annuityFormulaText(AnnuityField unknown, AnnuityMode mode);
// The unknown of the first row that matches: K0 counts as given by its text, the others by
// a value that is not 0. 0 when no row matches.
int annuityUnknown(const SolverValues& values);
// Fills the shared solver's slots for `unknown` and solves; a failure has shown the solver's
// own message and throws SolverStopped, leaving the unknown empty.
void annuitySolve(SolverValues& values, int unknown, AnnuityMode mode);
SolverDeclaration annuityDeclaration(std::function<AnnuityMode()> mode);

// Rule of three: Text(1) is to Text(2) as Text(3) is to Text(8); Text(4) to Text(7) show the
// worked line. Text(8) is written with a blank before a value that is not negative and a point.
SolverDeclaration ruleOfThreeDeclaration();

} // namespace vuvovo
