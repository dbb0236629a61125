/*
 * Checks solve, which reads the field texts with the given decimal separator, decides which fields
 * count as given, and compares that count with the declaration's limits or its needed rule. It
 * then runs an optional check and the formula, and writes the texts back. Each test builds a
 * SolverDeclaration and compares the SolverOutcome's verdict, texts and given flags, and where
 * used its lines, numbers and message. Formulas address fields from 1, so v[1] is the first field.
 * The expected texts show that commas in read fields become points even when the calculation
 * stops, and that given fields come back in the user's form only once the formula has finished.
 */
#include "collection/Solver.h"
#include "core/CheckedMath.h"

#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

// q = sqrt(x - y), from any two of the three.
SolverDeclaration rootOfDifference() {
    SolverDeclaration d;
    d.fields = {{"x"}, {"y"}, {"q"}};
    // Exactly two of x, y and q must be given: one given is TooFew, three are TooMany.
    d.minGiven = d.maxGiven = 2;
    d.formula = [](SolverValues& v) {
        // The formula picks the missing field through given(). With x=9 and y=5, q = sqrt(9 - 5) =
        // 2. With x=12 and q=2, y = 12 - 2*2 = 8. With y and q, x = q*q + y. checkedSqrt raises on
        // a negative difference, which the case x=1, y=5 turns into InputFault.
        if (!v.given(3))
            v.set(3, checkedSqrt(v[1] - v[2]));
        else if (!v.given(2))
            v.set(2, v[1] - v[3] * v[3]);
        else
            v.set(1, v[3] * v[3] + v[2]);
    };
    return d;
}

using Texts = std::vector<std::string>;

} // namespace

// In the comma case, 1234567,5 and 0,5 read as 1234567.5 and 0.5, so q = sqrt(1234567) =
// 1111.11070555548, written with a comma. In the TooFew case, "0" and "abc" both read as zero and
// so are not given, which leaves only q.
TEST(Solve, ReadsCountsComputesAndWritesBack) {
    const struct {
        Texts in;
        char separator;
        SolverVerdict verdict;
        Texts out;
        std::vector<bool> given;
    } cases[] = {
        {{"9", "5", ""}, '.', SolverVerdict::Solved, {"9", "5", "2"}, {true, true, false}},
        // commas read as points, inputs written back in the user's form
        {{"1234567,5", "0,5", ""},
         ',',
         SolverVerdict::Solved,
         {"1234567,5", "0,5", "1111,11070555548"},
         {true, true, false}},
        // the leading number: 12abc is 12; 0 and text are not given
        {{"12abc", "", "2"}, '.', SolverVerdict::Solved, {"12", "8", "2"}, {true, false, true}},
        {{"0", "abc", "3"}, '.', SolverVerdict::TooFew, {"0", "abc", "3"}, {false, false, true}},
        {{"1", "2", "3"}, '.', SolverVerdict::TooMany, {"1", "2", "3"}, {true, true, true}},
        // a comma is turned into a point even when the count stops the calculation
        {{"1,5", "", ""}, ',', SolverVerdict::TooFew, {"1.5", "", ""}, {true, false, false}},
        // the formula fails: nothing written by it
        {{"1", "5", ""}, '.', SolverVerdict::InputFault, {"1", "5", ""}, {true, true, false}},
        // a number beyond the double range stops the reading where it stands
        {{"2,5", "1e400", "3,5"},
         '.',
         SolverVerdict::InputFault,
         {"2.5", "1e400", "3,5"},
         {true, false, false}},
    };
    for (const auto& c : cases) {
        const SolverOutcome out = solve(rootOfDifference(), c.in, c.separator);
        // The three inputs are streamed into each failure message so that a failing case can be
        // told apart.
        EXPECT_EQ(out.verdict, c.verdict) << c.in[0] << "|" << c.in[1] << "|" << c.in[2];
        EXPECT_EQ(out.texts, c.out) << c.in[0] << "|" << c.in[1] << "|" << c.in[2];
        EXPECT_EQ(out.given, c.given) << c.in[0] << "|" << c.in[1] << "|" << c.in[2];
    }
}

// The formula sets b = 2a = 8 and adds a line before checkedDiv(1, 0) throws. The expected outcome
// keeps both the 8 and the line, so a fault does not undo what was already written; only the
// verdict becomes InputFault.
TEST(Solve, WhatTheFormulaWroteBeforeAFaultStays) {
    SolverDeclaration d;
    d.fields = {{"a"}, {"b"}, {"c"}};
    d.formula = [](SolverValues& v) {
        v.set(2, v[1] * 2);
        v.lines.push_back("b = 2a");
        v.set(3, checkedDiv(1, 0));
    };
    const SolverOutcome out = solve(d, {"4", "", "7"}, '.');
    EXPECT_EQ(out.verdict, SolverVerdict::InputFault);
    EXPECT_EQ(out.texts, (Texts{"4", "8", "7"}));
    EXPECT_EQ(out.lines, Texts{"b = 2a"});
}

TEST(Solve, OnlyTheFirstFieldsAreInputs) {
    // Results only beyond the first two: never read, counted or rewritten.
    SolverDeclaration d;
    d.fields = {{"a"}, {"b"}, {"sum"}, {"note"}};
    // countedFields = 2 limits reading and counting to a and b. The 99 in sum is therefore
    // replaced by 1 + 2 = 3, and note keeps "3,5 old" untouched even though the separator is a
    // comma.
    d.countedFields = 2;
    d.minGiven = d.maxGiven = 2;
    d.formula = [](SolverValues& v) {
        v.set(3, v[1] + v[2]);
        // numbers carries named values out of the formula into SolverOutcome::numbers.
        v.numbers["kept"] = v[1];
    };
    SolverOutcome out = solve(d, {"1", "2", "99", "3,5 old"}, ',');
    EXPECT_EQ(out.verdict, SolverVerdict::Solved);
    EXPECT_EQ(out.texts, (Texts{"1", "2", "3", "3,5 old"}));
    EXPECT_EQ(out.given, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(out.numbers.at("kept"), 1);
    // With b empty, only one counted field is given; the 99 and 5 in the result fields do not
    // raise the count, so the verdict is TooFew.
    out = solve(d, {"1", "", "99", "5"}, '.');
    EXPECT_EQ(out.verdict, SolverVerdict::TooFew);
}

TEST(Solve, ACountRuleThatLooksAtTheFields) {
    // The circle: two needed when the diameter comes with its radius, else one.
    SolverDeclaration d;
    d.fields = {{"d"}, {"r"}, {"A"}};
    // needed sets an exact count: two when d is given, else one. The cases trace it: d=2 alone
    // needs 2 but has 1 (TooFew), r=1 alone needs 1 and has 1 (Solved), and r=1 with A=5 needs 1
    // but has 2 (TooMany).
    d.needed = [](const SolverValues& v) { return v.given(1) ? 2 : 1; };
    d.formula = [](SolverValues& v) { v.set(3, v.given(1) ? v[1] : v[2] * 2); };
    const struct {
        Texts in;
        SolverVerdict verdict;
    } cases[] = {
        {{"2", "1", ""}, SolverVerdict::Solved},   {{"2", "", ""}, SolverVerdict::TooFew},
        {{"", "1", ""}, SolverVerdict::Solved},    {{"", "1", "5"}, SolverVerdict::TooMany},
        {{"2", "1", "5"}, SolverVerdict::TooMany}, {{"", "", ""}, SolverVerdict::TooFew},
    };
    for (const auto& c : cases)
        EXPECT_EQ(solve(d, c.in, '.').verdict, c.verdict) << c.in[0] << "|" << c.in[1];
}

TEST(Solve, ANonEmptyTextIsGivenWhenTheSwitchSaysSo) {
    // Percentages: a rate of 0 is a value, an empty field is the one to find.
    SolverDeclaration d = rootOfDifference();
    // With givenWhenNotEmpty, a field counts as given whenever its text is not empty, so y = "0"
    // counts and q = sqrt(4 - 0) = 2. A field holding one blank is still not given (TooFew), while
    // "abc" is, which makes three given (TooMany).
    d.givenWhenNotEmpty = true;
    SolverOutcome out = solve(d, {"4", "0", ""}, '.');
    EXPECT_EQ(out.verdict, SolverVerdict::Solved);
    EXPECT_EQ(out.texts[2], "2");
    EXPECT_EQ(out.given, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(solve(d, {"4", " ", ""}, '.').verdict, SolverVerdict::TooFew);
    EXPECT_EQ(solve(d, {"4", "0", "abc"}, '.').verdict, SolverVerdict::TooMany);
}

TEST(Solve, BlankAndPointWriter) {
    SolverDeclaration d;
    d.fields = {{"a"}, {"b"}, {"c"}};
    d.minGiven = 2;
    // blankAndPointText writes a sign blank and no zero before the point, so 0.5 becomes " .5" and
    // 0.5 - 0.75 = -0.25 becomes "-.25".
    d.writer = blankAndPointText;
    d.formula = [](SolverValues& v) {
        v.set(3, v[1] - v[2]);
        // setText puts text straight into a field; here it replaces the given b, and the writer
        // leaves "undefined" as it is.
        v.setText(2, "undefined");
    };
    // Given fields are rewritten by the writer too, whatever the user's separator.
    const SolverOutcome out = solve(d, {"0,5", "0,75", ""}, ',');
    EXPECT_EQ(out.texts, (Texts{" .5", "undefined", "-.25"}));
}

TEST(Solve, AValueThatIsNotFiniteIsAnInputFault) {
    SolverDeclaration d;
    d.fields = {{"a"}, {"b"}};
    // 1e300 * 1e300 is infinite, which solve reports as InputFault with the texts left as they
    // came. 2 * 1e300 stays finite and is written as "2E+300".
    d.formula = [](SolverValues& v) { v.set(2, v[1] * 1e300); };
    EXPECT_EQ(solve(d, {"1e300", ""}, '.').verdict, SolverVerdict::InputFault);
    EXPECT_EQ(solve(d, {"1e300", ""}, '.').texts, (Texts{"1e300", ""}));
    EXPECT_EQ(solve(d, {"2", ""}, '.').texts, (Texts{"2", "2E+300"}));
}

// Throwing SolverStopped ends the formula with the Stopped verdict instead of InputFault. The
// value 1 set in b before the throw is written, and a comes back as "1.5".
TEST(Solve, AFormulaThatHasToldItsOwnReasonStopsWithItsOwnVerdict) {
    SolverDeclaration d;
    d.fields = {{"a"}, {"b"}};
    d.formula = [](SolverValues& v) {
        v.set(2, 1);
        throw SolverStopped{};
    };
    const SolverOutcome out = solve(d, {"1,5", "old"}, '.');
    EXPECT_EQ(out.verdict, SolverVerdict::Stopped);
    EXPECT_EQ(out.texts, (Texts{"1.5", "1"}));
}

TEST(Solve, ACheckRefusesAfterTheCountAndBeforeTheFormula) {
    SolverDeclaration d;
    d.fields = {{"a"}, {"b"}};
    d.minGiven = 2;
    // check runs after the count and before the formula, and a non-empty return refuses with that
    // text as the message. With a = 3 and b = 2.5 it returns "a > b", so b keeps 2.5 rather than
    // the formula's 0.5.
    d.check = [](const SolverValues& v) { return v[1] > v[2] ? "a > b" : ""; };
    d.formula = [](SolverValues& v) { v.set(2, 0.5); };
    SolverOutcome out = solve(d, {"3", "2,5"}, '.');
    EXPECT_EQ(out.verdict, SolverVerdict::Refused);
    EXPECT_EQ(out.message, "a > b");
    EXPECT_EQ(out.texts, (Texts{"3", "2.5"}));
    EXPECT_EQ(solve(d, {"3", ""}, '.').verdict, SolverVerdict::TooFew); // the count comes first
    // With a = 2 and b = 3 the check returns empty, and the formula overwrites the given b with
    // 0.5.
    out = solve(d, {"2", "3"}, '.');
    EXPECT_EQ(out.verdict, SolverVerdict::Solved);
    EXPECT_EQ(out.texts, (Texts{"2", "0.5"}));
}
