/*
 * Declares the finance solvers: percentage and per mill, simple and compound interest, annuity and
 * rule of three. Each declaration names its fields, how many must be given and a formula over
 * SolverValues, whose field numbers start at 1. The rate and interest formulas take the first
 * SolverRow whose given fields are all filled and compute its one missing field; the annuity
 * formula works out the final capital itself and hands any other unknown to the global solver as
 * formula text.
 */
#include "finance/FinanceFormulas.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "formula/GlobalSolver.h"

#include <algorithm>
#include <array>

namespace vuvovo {

namespace {
// Products go through checked like the quotients.
double mul(double a, double b) {
    return checked(a * b);
}
} // namespace

void runFirstMatchingRow(SolverValues& v, const std::vector<SolverRow>& rows) {
    // Rows are tried in order, so when more fields are given than a row needs, the earliest match
    // decides; no match throws.
    for (const SolverRow& row : rows) {
        if (!std::all_of(row.given.begin(), row.given.end(), [&v](int i) { return v.given(i); }))
            continue;
        v.set(row.computed, row.compute(v));
        return;
    }
    throw CalcError(ErrInvalidArgument);
}

// ---- percentage and per mill ----

std::vector<SolverRow> rateRows(double base) {
    // W = G·p/base: base 100, G = 200 and p = 5 give W = 10; the other rows solve the same
    // relation for G and p. Field 1, shown as "P", is W.
    enum { W = 1, G = 2, p = 3 };
    return {
        {{G, W}, p, [base](const SolverValues& v) { return checkedDiv(mul(base, v[W]), v[G]); }},
        {{p, W}, G, [base](const SolverValues& v) { return checkedDiv(mul(base, v[W]), v[p]); }},
        {{p, G}, W, [base](const SolverValues& v) { return checkedDiv(mul(v[p], v[G]), base); }},
    };
}

namespace {
SolverDeclaration rateDeclaration(double base) {
    SolverDeclaration d;
    d.fields = {{"P"}, {"G"}, {"p"}};
    d.minGiven = d.maxGiven = 2;
    // The rows are built once per declaration and held by the formula.
    d.formula = [rows = rateRows(base)](SolverValues& v) { runFirstMatchingRow(v, rows); };
    return d;
}
} // namespace

SolverDeclaration percentDeclaration() {
    return rateDeclaration(100);
}

SolverDeclaration perMillDeclaration() {
    return rateDeclaration(1000);
}

// ---- simple interest ----

std::vector<SolverRow> interestRows(double tb) {
    // Z = K·p·ta/(100·tb): K = 1000, p = 5, ta = 90, tb = 360 give Z = 12.5; the first three rows
    // solve it for ta, p and K.
    enum { Z = 1, K = 2, p = 3, ta = 4 };
    auto zOver = [tb](const SolverValues& v, int a, int b) {
        return checkedDiv(mul(mul(v[Z], 100), tb), mul(v[a], v[b]));
    };
    return {
        {{Z, K, p}, ta, [zOver](const SolverValues& v) { return zOver(v, K, p); }},
        {{Z, K, ta}, p, [zOver](const SolverValues& v) { return zOver(v, K, ta); }},
        {{Z, p, ta}, K, [zOver](const SolverValues& v) { return zOver(v, p, ta); }},
        {{K, p, ta},
         Z,
         [tb](const SolverValues& v) { return checkedDiv(mul(mul(v[K], v[p]), v[ta]), 100 * tb); }},
    };
}

SolverDeclaration interestDeclaration(std::function<double()> referencePeriod) {
    SolverDeclaration d;
    d.fields = {{"Z"}, {"K"}, {"p"}, {"ta"}};
    d.minGiven = d.maxGiven = 3;
    d.formula = [referencePeriod = std::move(referencePeriod)](SolverValues& v) {
        // The reference period is read at each calculation, so a change applies to the next run;
        // with no function it is 1.
        runFirstMatchingRow(v, interestRows(referencePeriod ? referencePeriod() : 1.0));
    };
    return d;
}

// ---- compound interest ----

std::vector<SolverRow> compoundRows() {
    // Kn = K0·q^n with q = 1 + p/100: K0 = 1000, p = 5, n = 2 give 1102.5; n comes from
    // logarithms, p from the n-th root of Kn/K0.
    enum { Kn = 1, K0 = 2, p = 3, n = 4 };
    auto q = [](const SolverValues& v) { return checked(1 + v[p] / 100); };
    return {
        {{Kn, K0, p},
         n,
         [q](const SolverValues& v) {
             return checkedDiv(checkedLog(v[Kn]) - checkedLog(v[K0]), checkedLog(q(v)));
         }},
        {{Kn, K0, n},
         p,
         [](const SolverValues& v) {
             return mul(checkedPow(checkedDiv(v[Kn], v[K0]), checkedDiv(1, v[n])) - 1, 100);
         }},
        {{Kn, p, n},
         K0,
         [q](const SolverValues& v) { return checkedDiv(v[Kn], checkedPow(q(v), v[n])); }},
        {{K0, p, n}, Kn, [q](const SolverValues& v) { return mul(v[K0], checkedPow(q(v), v[n])); }},
    };
}

SolverDeclaration compoundDeclaration() {
    SolverDeclaration d;
    d.fields = {{"Kn"}, {"K0"}, {"p"}, {"n"}};
    d.minGiven = d.maxGiven = 3;
    d.formula = [rows = compoundRows()](SolverValues& v) { runFirstMatchingRow(v, rows); };
    return d;
}

// ---- annuity ----

double annuityFinalCapital(double k0, double p, double n, double r, AnnuityMode mode) {
    const double q = checked(1 + p / 100);
    const double qn = checkedPow(q, n);
    // s accumulates the payments; in advance each earns one more period, hence the extra q. k0 =
    // 0, p = 10, n = 2, r = 100 in arrears: q^n = 1.21, s = 2.1, final capital 210. p = 0 gives
    // checkedDiv a zero divisor.
    const double s = checkedDiv(qn - 1, p / 100);
    const double payments = mode.timing == AnnuityTiming::InAdvance ? mul(mul(r, q), s) : mul(r, s);
    const double start = mul(k0, qn);
    return checked(mode.direction == AnnuityDirection::Added ? start + payments : start - payments);
}

std::string annuityFormulaText(AnnuityField unknown, AnnuityMode mode) {
    const bool advance = mode.timing == AnnuityTiming::InAdvance;
    // Withdrawn payments subtract the annuity term; texts for one direction and timing differ only
    // in brackets.
    if (mode.direction == AnnuityDirection::Withdrawn)
        return advance ? "kn=ko*((1+p/100)^n)-r*(1+p/100)*(((1+p/100)^n-1)/(p/100))"
                       : "kn=ko*((1+p/100)^n)-r*(((1+p/100)^n-1)/(p/100))";
    if (!advance)
        return unknown == kAnnuityR ? "kn=ko*((1+p/100)^n)+r*((((1+p/100)^n)-1)/(p/100))"
                                    : "kn=ko*((1+p/100)^n)+r*(((1+p/100)^n-1)/(p/100))";
    switch (unknown) {
    case kAnnuityR:
        return "kn=ko*((1+p/100)^n)+r*(1+p/100)*(((((1+p/100)^n)-1)/(p/100)))";
    case kAnnuityK0:
        return "kn=ko*((1+p/100)^n)+r*(1+p/100)*((((1+p/100)^n)-1)/(p/100))";
    default:
        return "kn=ko*((1+p/100)^n)+r*(1+p/100)*(((1+p/100)^n-1)/(p/100))";
    }
}

int annuityUnknown(const SolverValues& v) {
    // K0 counts as known when given, every other field only when nonzero, so a 0 entered for Kn,
    // p, n or r marks it unknown.
    auto has = [&v](int i) { return i == kAnnuityK0 ? v.given(i) : v[i] != 0.0; };
    static const std::array<std::array<int, 5>, 5> rows = {{
        // four given, then the unknown
        {kAnnuityKn, kAnnuityK0, kAnnuityP, kAnnuityN, kAnnuityR},
        {kAnnuityKn, kAnnuityK0, kAnnuityP, kAnnuityR, kAnnuityN},
        {kAnnuityKn, kAnnuityK0, kAnnuityN, kAnnuityR, kAnnuityP},
        {kAnnuityKn, kAnnuityP, kAnnuityN, kAnnuityR, kAnnuityK0},
        {kAnnuityK0, kAnnuityP, kAnnuityN, kAnnuityR, kAnnuityKn},
    }};
    // The first row whose four fields are known names the unknown: Kn, K0, p and n known with r
    // zero picks r.
    for (const auto& row : rows)
        if (has(row[0]) && has(row[1]) && has(row[2]) && has(row[3])) return row[4];
    return 0;
}

void annuitySolve(SolverValues& v, int unknown, AnnuityMode mode) {
    ModuleGlobalSolver& solver = ModuleGlobalSolver::instance();
    solver.SolverFormula = annuityFormulaText(static_cast<AnnuityField>(unknown), mode);
    // SolverNames, filled by PrepareFormula, is matched by name in the loop below.
    if (!solver.PrepareFormula()) throw SolverStopped{};
    static const std::array<std::pair<const char*, int>, 5> slots = {{
        {"ko", kAnnuityK0},
        {"kn", kAnnuityKn},
        {"p", kAnnuityP},
        {"n", kAnnuityN},
        {"r", kAnnuityR},
    }};
    for (int s = 0; s < solver.SolverCount; ++s) {
        const auto slot = static_cast<size_t>(s);
        // The unknown's slot gets empty text, each other matching slot its value written with a
        // point; slots of other names stay as they were.
        for (const auto& [name, field] : slots)
            if (solver.SolverNames[slot] == name)
                solver.SolverValues[slot] =
                    field == unknown ? std::string() : formatGeneral(v[field], '.');
    }
    // The unknown is written only from a solution of this run.
    if (!solver.SolveFormula()) throw SolverStopped{};
    v.set(unknown, solver.SolverResult);
}

SolverDeclaration annuityDeclaration(std::function<AnnuityMode()> mode) {
    SolverDeclaration d;
    d.fields = {{"Kn"}, {"K0"}, {"p"}, {"n"}, {"r"}};
    d.minGiven = d.maxGiven = 4;
    d.givenWhenNotEmpty = true;
    d.colourGiven = true;
    d.formula = [mode = std::move(mode)](SolverValues& v) {
        const AnnuityMode m = mode ? mode() : AnnuityMode{};
        const int unknown = annuityUnknown(v);
        // Four fields filled that fit no row (a 0 where a value is needed): nothing to solve.
        if (unknown == 0) throw CalcError(ErrInvalidArgument);
        // Kn has a closed form; K0, p, n and r go to the global solver.
        if (unknown == kAnnuityKn)
            v.set(kAnnuityKn,
                  annuityFinalCapital(v[kAnnuityK0], v[kAnnuityP], v[kAnnuityN], v[kAnnuityR], m));
        else
            annuitySolve(v, unknown, m);
    };
    return d;
}

// ---- rule of three ----

SolverDeclaration ruleOfThreeDeclaration() {
    SolverDeclaration d;
    // Eight fields, of which only the first three are counted as inputs; the rest hold the worked
    // line.
    d.fields = std::vector<SolverField>(8);
    d.countedFields = 3;
    d.minGiven = 0;
    d.colourGiven = false;
    d.writer = blankAndPointText;
    d.formula = [](SolverValues& v) {
        // The answer first: a fault leaves the worked line of the last calculation whole.
        const double answer = checkedDiv(mul(v[2], v[3]), v[1]);
        for (int i = 1; i <= 3; ++i)
            v.setText(i, v.text(i)); // as typed, commas turned into points
        // Fields 4 to 7 repeat the inputs in the order v2, v3, v1, v3, ahead of the answer in
        // field 8.
        v.setText(4, v.text(2));
        v.setText(5, v.text(3));
        v.setText(6, v.text(1));
        v.setText(7, v.text(3));
        v.set(8, answer);
    };
    return d;
}

} // namespace vuvovo
