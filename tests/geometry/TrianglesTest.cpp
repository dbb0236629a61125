#include "geometry/Triangles.h"

#include "core/CheckedMath.h"
#include "core/DegreeMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace vuvovo;
using namespace vuvovo::ModuleFormelSammlung;

namespace {

using Texts = std::vector<std::string>;

void expectRelative(double got, double want, const std::string& what) {
    EXPECT_LE(std::abs(got - want), 1e-9 * std::abs(want)) << what << ": " << got << " vs " << want;
}

double distance(Point p, Point q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Distance of p from the line through q and r.
double lineDistance(Point p, Point q, Point r) {
    return std::abs((r.x - q.x) * (q.y - p.y) - (q.x - p.x) * (r.y - q.y)) / distance(q, r);
}

// Whether a circle lies within the figure's drawing area, off its edges.
::testing::AssertionResult inside(const TriangleFigure& f, const Circle& c) {
    const double right = f.left + f.width, bottom = f.top + f.height;
    if (c.centre.x - c.radius > f.left && c.centre.x + c.radius < right &&
        c.centre.y - c.radius > bottom && c.centre.y + c.radius < f.top)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "circle (" << c.centre.x << ", " << c.centre.y << ") r " << c.radius << " in x "
           << f.left << " ... " << right << ", y " << bottom << " ... " << f.top;
}

// A right triangle from its hypotenuse and the angle at A.
RightValues rightFrom(double c, double alpha) {
    const double a = c * std::sin(alpha * M_PI / 180), b = c * std::cos(alpha * M_PI / 180);
    const double p = a * a / c, q = b * b / c, h = a * b / c;
    return {a, b, c, alpha, 90 - alpha, h, p, q, c * h / 2};
}

RightValues mirrored(const RightValues& t) {
    return {t[1], t[0], t[2], t[4], t[3], t[5], t[7], t[6], t[8]};
}

// A general triangle from two sides and the angle between them.
TriangleValues generalFrom(double b, double c, double alpha) {
    const double a = std::sqrt(b * b + c * c - 2 * b * c * std::cos(alpha * M_PI / 180));
    const double beta = std::acos((a * a + c * c - b * b) / (2 * a * c)) * 180 / M_PI;
    return {a, b, c, alpha, beta, 180 - alpha - beta};
}

bool closeTo(const TriangleValues& got, const TriangleValues& want) {
    for (size_t i = 0; i < got.size(); ++i)
        if (std::abs(got[i] - want[i]) > 1e-9 * std::abs(want[i])) return false;
    return true;
}

} // namespace

TEST(TriangleText, RoundsToTenDecimalsWithALeadingBlank) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {5, " 5"},
        {-2.25, "-2.25"},
        {0.5, " .5"},
        {36.86989764584402, " 36.8698976458"},
        {1.8000000000000003, " 1.8"},
        {-1e-12, " 0"}, // rounds to -0, written without its sign
        {-0.0, " 0"},
        {1e300, " 1E+300"}, // too large to round: written as it is
        {-123456789012345678.0, "-1.23456789012346E+17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(triangleText(c.value), c.text) << c.value;
    EXPECT_THROW(triangleText(INFINITY), CalcError);
    // halves go to the even neighbour
    EXPECT_EQ(roundDecimals(2.5, 0), 2);
    EXPECT_EQ(roundDecimals(3.5, 0), 4);
    EXPECT_EQ(roundDecimals(-2.5, 0), -2);
    EXPECT_EQ(pointText(2.500000000001, -1e-9), " 2.5 |  0");
}

TEST(RightTriangle, ThreeFourFive) {
    const SolverOutcome out = solve(rightTriangleDeclaration(), {"3", "4"}, '.');
    ASSERT_EQ(out.verdict, SolverVerdict::Solved);
    EXPECT_EQ(out.texts, (Texts{" 3", " 4", " 5", " 36.8698976458", " 53.1301023542", " 2.4",
                                " 1.8", " 3.2", " 6"}));
    const TriangleFigure f =
        triangleFigure(3, 4, 5, out.numbers.at("alpha"), out.numbers.at("beta"));
    EXPECT_EQ(pointText(f.circumcircle.centre.x, f.circumcircle.centre.y), " 2.5 |  0");
    EXPECT_EQ(radiusText(f.circumcircle.radius), " 2.5");
    EXPECT_EQ(radiusText(f.incircle.radius), " 1");
    EXPECT_EQ(pointText(f.incircle.centre.x, f.incircle.centre.y), " 3 |  1");
    // The circumcircle reaches 2.5 below side c: the square from -0.25 to 5.25 holds it.
    EXPECT_TRUE(inside(f, f.circumcircle));
    EXPECT_NEAR(f.left, -0.25, 1e-12);
    EXPECT_NEAR(f.top, 2.75, 1e-12);
    EXPECT_NEAR(f.width, 5.5, 1e-12);
    EXPECT_EQ(f.height, -f.width);
}

TEST(RightTriangle, CubicRootGivesThePartForTheArea) {
    for (double k : {0.1, 1.0, 3.0, 250.0})
        for (double area : {0.01, 1.0, 6.0, 1e4}) {
            const double x = hypotenusePart(k, area);
            expectRelative((k + x) * std::sqrt(k * x) / 2, area, "area");
        }
}

// Random right triangles: each pair except the two angles gives back the other seven.
TEST(RightTriangle, EveryPairGivesTheTriangleBack) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> angle(10, 80), length(0.01, 1000);
    const auto& rows = rightTriangleRows();
    ASSERT_EQ(rows.size(), 36u);
    for (int n = 0; n < 200; ++n) {
        const RightValues t = rightFrom(length(random), angle(random));
        for (const RightRow& row : rows) {
            if (!row.compute) {
                EXPECT_THROW(solveRightTriangle(t, row.first, row.second), CalcError);
                continue;
            }
            const RightValues got = solveRightTriangle(t, row.first, row.second);
            // c, h / c, A / h, A: the larger q is taken, the mirror image counts too
            const bool mirrorable =
                (row.first == Right::c && row.second != Right::alpha && row.second != Right::beta &&
                 row.second != Right::p && row.second != Right::q) ||
                (row.first == Right::h && row.second == Right::A);
            const RightValues& want =
                mirrorable && std::abs(got[0] - t[0]) > 1e-6 * t[0] ? mirrored(t) : t;
            for (size_t i = 0; i < want.size(); ++i)
                expectRelative(got[i], want[i],
                               "row " + std::to_string(static_cast<int>(row.first)) + "," +
                                   std::to_string(static_cast<int>(row.second)) + " -> " +
                                   std::to_string(i));
        }
    }
}

TEST(RightTriangle, PairsThatFixNoTriangleAreRefused) {
    using R = Right;
    const struct {
        R first, second;
        double x, y;
    } cases[] = {
        {R::alpha, R::beta, 30, 60}, // no size
        {R::a, R::h, 3, 4},          // h > a: the arc cosine clamps to 0
        {R::a, R::c, 5, 4},          // leg longer than the hypotenuse
        {R::a, R::c, 5, 5},          // b would be 0
        {R::a, R::b, -3, 4},         // a negative side gives an obtuse "acute" angle
        {R::a, R::alpha, 3, 90},     {R::c, R::alpha, 5, 120}, {R::c, R::h, 4, 3}, // h > c/2
        {R::c, R::p, 4, 5},                                                        // p > c
        {R::p, R::A, -1, 6},                                                       // negative part
    };
    for (const auto& c : cases) {
        RightValues v{};
        v[static_cast<size_t>(c.first)] = c.x;
        v[static_cast<size_t>(c.second)] = c.y;
        EXPECT_THROW(solveRightTriangle(v, c.first, c.second), CalcError)
            << static_cast<int>(c.first) << "," << static_cast<int>(c.second);
    }
    // through the declaration: the message, and nothing written
    const SolverOutcome out = solve(rightTriangleDeclaration(), {"", "", "", "30", "60"}, '.');
    EXPECT_EQ(out.verdict, SolverVerdict::InputFault);
    EXPECT_EQ(out.texts, (Texts{"", "", "", "30", "60", "", "", "", ""}));
    EXPECT_EQ(solve(rightTriangleDeclaration(), {"3"}, '.').verdict, SolverVerdict::TooFew);
    EXPECT_EQ(solve(rightTriangleDeclaration(), {"3", "4", "5"}, '.').verdict,
              SolverVerdict::TooMany);
}

// Random triangles: every set of three elements but the three angles gives back the other
// three, as the first or, where two triangles share the elements, the second solution.
TEST(GeneralTriangle, EverySetOfThreeGivesTheTriangleBack) {
    std::mt19937 random(4321);
    std::uniform_real_distribution<double> angle(10, 150), length(0.01, 1000);
    const auto& rows = generalTriangleRows();
    ASSERT_EQ(rows.size(), 20u);
    int seconds = 0;
    for (int n = 0; n < 300;) {
        const TriangleValues t = generalFrom(length(random), length(random), angle(random));
        if (!(t[4] > 10 && t[4] < 150 && t[5] > 10 && t[5] < 150)) continue;
        ++n;
        for (const GeneralRow& row : rows) {
            std::array<bool, kSideCount> given{};
            for (Side s : {row.first, row.second, row.third})
                given[static_cast<size_t>(s)] = true;
            if (!row.compute) {
                EXPECT_THROW(solveGeneralTriangle(t, given), CalcError);
                continue;
            }
            const GeneralSolution s = solveGeneralTriangle(t, given);
            const bool first = closeTo(s.first, t);
            const bool second = s.second && closeTo(*s.second, t);
            seconds += second;
            if (row.ambiguous != Ambiguous::None) {
                EXPECT_TRUE(first || second) << n << " row " << static_cast<int>(row.ambiguous);
                continue;
            }
            if (!first &&
                (row.first == Side::a && row.second == Side::b && row.third == Side::beta)) {
                // one solution shown: it has the given elements and is a triangle
                const auto& [a, b, c, al, be, ga] = s.first;
                expectRelative(b * b, a * a + c * c - 2 * a * c * std::cos(be * M_PI / 180), "b²");
                expectRelative(al + be + ga, 180, "sum");
                continue;
            }
            if (!first &&
                (row.first == Side::b && row.second == Side::c && row.third == Side::gamma)) {
                const auto& [a, b, c, al, be, ga] = s.first;
                expectRelative(c * c, a * a + b * b - 2 * a * b * std::cos(ga * M_PI / 180), "c²");
                expectRelative(al + be + ga, 180, "sum");
                continue;
            }
            for (size_t i = 0; i < t.size(); ++i)
                expectRelative(s.first[i], t[i],
                               "set " + std::to_string(static_cast<int>(row.first)) +
                                   std::to_string(static_cast<int>(row.second)) +
                                   std::to_string(static_cast<int>(row.third)));
        }
    }
    EXPECT_GT(seconds, 0); // the second solutions were reached
}

TEST(GeneralTriangle, ElementsThatFixNoTriangleAreRefused) {
    const struct {
        Texts in;
    } cases[] = {
        {{"", "", "", "60", "60", "60"}}, // three angles
        {{"3", "", "", "100", "80", ""}}, // angles of 180
        {{"3", "", "", "120", "70", ""}}, // more than 180
        {{"1", "4", "", "30", "", ""}},   // a < b·sin α: no triangle
        {{"10", "2", "3", "", "", ""}},   // a > b + c
        {{"-3", "4", "5", "", "", ""}},   // a negative side
        {{"3", "4", "", "", "", "0,0"}},  // 0 is not given: too few
    };
    for (const auto& c : cases) {
        const SolverOutcome out = solve(generalTriangleDeclaration(), c.in, '.');
        EXPECT_NE(out.verdict, SolverVerdict::Solved) << c.in[0] << c.in[3];
        for (size_t i = 0; i < 6; ++i) // nothing written but the commas
            EXPECT_EQ(out.texts[i], c.in[i] == "0,0" ? "0.0" : c.in[i]);
    }
}

TEST(GeneralTriangle, SecondSolutionShowsWhatDiffers) {
    // a = 3, b = 4, α = 30: b·sin α = 2 < a < b, two triangles.
    const SolverOutcome out =
        solve(generalTriangleDeclaration(),
              {"3", "4", "", "30", "", "", "old", "old", "old", "old", "old", "old"}, '.');
    ASSERT_EQ(out.verdict, SolverVerdict::Solved);
    const double root = std::sqrt(16 * 0.75 - 16 + 9);
    const double c1 = 4 * std::cos(M_PI / 6) + root, c2 = 4 * std::cos(M_PI / 6) - root;
    expectRelative(out.numbers.at("c"), c1, "c");
    expectRelative(out.numbers.at("c2"), c2, "c2");
    EXPECT_EQ(out.numbers.at(kAmbiguousKey), static_cast<double>(Ambiguous::abAlpha));
    // a2, b2, α2 equal the given ones and are not written; c2, β2, γ2 are
    EXPECT_EQ(out.texts[6], "old");
    EXPECT_EQ(out.texts[7], "old");
    EXPECT_EQ(out.texts[9], "old");
    EXPECT_EQ(out.texts[8], triangleText(c2));
    EXPECT_NE(out.texts[10], "old");
    EXPECT_NE(out.texts[11], "old");
    expectRelative(out.numbers.at("beta2") + out.numbers.at("gamma2"), 150, "β2 + γ2");

    // a ≥ b: the second candidate is not positive, no second solution
    const SolverOutcome one = solve(generalTriangleDeclaration(), {"5", "4", "", "30"}, '.');
    ASSERT_EQ(one.verdict, SolverVerdict::Solved);
    EXPECT_EQ(one.numbers.count("c2"), 0u);
}

// The extra side of the second solution ends on the construction circle, at the place the
// second triangle puts its moved corner.
TEST(GeneralTriangle, SecondConstructionMeetsItsCircle) {
    const struct {
        Texts in;
        Ambiguous row;
        double side; // the extra side's length in the second triangle
    } cases[] = {
        {{"3", "4", "", "30"}, Ambiguous::abAlpha, 3},
        {{"3", "", "4", "30"}, Ambiguous::acAlpha, 3},
        {{"4", "", "3", "", "", "40"}, Ambiguous::acGamma, 3},
        {{"", "3", "4", "", "30"}, Ambiguous::bcBeta, 3},
    };
    for (const auto& c : cases) {
        const SolverOutcome out = solve(generalTriangleDeclaration(), c.in, '.');
        ASSERT_EQ(out.verdict, SolverVerdict::Solved);
        ASSERT_EQ(out.numbers.count(kAmbiguousKey), 1u) << static_cast<int>(c.row);
        EXPECT_EQ(out.numbers.at(kAmbiguousKey), static_cast<double>(c.row));
        TriangleValues first{}, second{};
        for (int i = 0; i < kSideCount; ++i) {
            first[static_cast<size_t>(i)] = out.numbers.at(kSideKeys[i]);
            second[static_cast<size_t>(i)] = out.numbers.at(kSecondKeys[i]);
        }
        const SecondConstruction k = secondConstruction(c.row, first, second);
        EXPECT_NEAR(distance(k.from, k.to), c.side, 1e-9) << static_cast<int>(c.row);
        EXPECT_NEAR(distance(k.circle.centre, k.to), k.circle.radius, 1e-9)
            << static_cast<int>(c.row);
        // the moved corner closes the second triangle with the corners that stay
        const TriangleFigure f = triangleFigure(first[0], first[1], first[2], first[3], first[4]);
        const double corner = c.row == Ambiguous::abAlpha   ? distance(k.to, f.A)
                              : c.row == Ambiguous::acGamma ? distance(k.to, f.C)
                                                            : distance(k.to, f.B);
        const double want = c.row == Ambiguous::abAlpha   ? second[2]
                            : c.row == Ambiguous::acGamma ? second[1]
                                                          : second[0];
        EXPECT_NEAR(corner, want, 1e-9) << static_cast<int>(c.row);

        // The drawing holds the second solution with the first one's circles.
        TriangleFigure fitted = f;
        fitFigure(fitted, &k);
        EXPECT_TRUE(inside(fitted, k.circle)) << static_cast<int>(c.row);
        EXPECT_TRUE(inside(fitted, {k.to, 0})) << static_cast<int>(c.row);
        EXPECT_TRUE(inside(fitted, f.circumcircle)) << static_cast<int>(c.row);
        EXPECT_TRUE(inside(fitted, f.incircle)) << static_cast<int>(c.row);
    }
}

// The circumcircle's centre lies at R from each corner, the incircle's at r from each side;
// the drawing's square holds every corner and both circles.
TEST(TriangleFigure, CirclesTouchCornersAndSides) {
    std::mt19937 random(99);
    std::uniform_real_distribution<double> angle(10, 150), length(0.01, 1000);
    for (int n = 0; n < 200; ++n) {
        const TriangleValues t = generalFrom(length(random), length(random), angle(random));
        if (!(t[4] > 1 && t[5] > 1)) continue;
        const TriangleFigure f = triangleFigure(t[0], t[1], t[2], t[3], t[4]);
        const double scale = std::max({t[0], t[1], t[2]});
        EXPECT_NEAR(distance(f.B, f.C), t[0], 1e-9 * scale);
        for (Point corner : {f.A, f.B, f.C}) {
            EXPECT_NEAR(distance(f.circumcircle.centre, corner), f.circumcircle.radius,
                        1e-9 * scale);
            EXPECT_GE(corner.x, f.left);
            EXPECT_LE(corner.x, f.left + f.width);
            EXPECT_LE(corner.y, f.top);
            EXPECT_GE(corner.y, f.top + f.height);
        }
        EXPECT_TRUE(inside(f, f.circumcircle));
        EXPECT_TRUE(inside(f, f.incircle));
        EXPECT_EQ(f.height, -f.width);
        EXPECT_NEAR(lineDistance(f.incircle.centre, f.A, f.B), f.incircle.radius, 1e-9 * scale);
        EXPECT_NEAR(lineDistance(f.incircle.centre, f.B, f.C), f.incircle.radius, 1e-9 * scale);
        EXPECT_NEAR(lineDistance(f.incircle.centre, f.C, f.A), f.incircle.radius, 1e-9 * scale);
    }
}
