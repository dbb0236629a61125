#include "geometry/KitePolygon.h"

#include "core/NumberText.h"
#include "geometry/FigureCases.h"

#include <cmath>
#include <map>
#include <set>

using namespace vuvovo;
using V = SolverVerdict;

namespace {

const std::string kUndefined = "undefined";

std::string text(double x) {
    return formatGeneral(x);
}

// Every triple of a, b, e, f, p, q of one kite, checked against all eleven values, except
// the triples `skipped`.
void expectEveryTripleOf(double p, double q, double f,
                         const std::set<std::set<int>>& skipped = {}) {
    const double a = std::hypot(p, f / 2), b = std::hypot(q, f / 2), e = p + q;
    const double alpha = 2 * std::acos(p / a) * 180 / M_PI;
    const double gamma = 2 * std::acos(q / b) * 180 / M_PI;
    const std::vector<double> all = {
        a, b, e, f, p, q, e * f / 2, 2 * a + 2 * b, alpha, 180 - alpha / 2 - gamma / 2, gamma};
    // Triples that leave the kite open, with the one value they give.
    const std::map<std::set<int>, std::set<int>> open = {
        {{1, 4, 5}, {9}}, {{2, 4, 6}, {11}}, {{3, 5, 6}, {}}};
    int rows = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 6; ++j)
            for (int k = j + 1; k <= 6; ++k) {
                if (skipped.count({i, j, k})) continue;
                std::vector<std::string> in(11);
                for (int g : {i, j, k})
                    in[size_t(g - 1)] = text(all[size_t(g - 1)]);
                const SolverOutcome out = solve(kiteDeclaration(kUndefined), in, '.');
                const std::string where = std::to_string(i) + std::to_string(j) + std::to_string(k);
                ASSERT_EQ(out.verdict, V::Solved) << where;
                const auto it = open.find({i, j, k});
                for (int field = 1; field <= 11; ++field) {
                    const std::string& t = out.texts[size_t(field - 1)];
                    const bool given = field == i || field == j || field == k;
                    if (it != open.end() && !given && !it->second.count(field)) {
                        EXPECT_EQ(t, kUndefined) << where << " field " << field;
                        continue;
                    }
                    const double want = all[size_t(field - 1)];
                    EXPECT_NEAR(vuvovo::readNumber(t.c_str()), want, 1e-9 * std::abs(want))
                        << where << " field " << field << " text " << t;
                }
                ++rows;
            }
    EXPECT_EQ(rows, 20 - int(skipped.size()));
}

} // namespace

TEST(KiteFormula, EveryRowOnAConvexAndAConcaveKite) {
    expectEveryTripleOf(4, 3, 6);
    // p < 0: the kite is concave at A, still a kite. Where p comes from a square root
    // (a, b, f; a, b, q; a, e, f; a, f, q) the rows take the convex kite of the same lengths.
    expectEveryTripleOf(-1, 4, 6, {{1, 2, 4}, {1, 2, 6}, {1, 3, 4}, {1, 4, 6}});
}

TEST(KiteFormula, Cases) {
    const std::string u = kUndefined;
    runFigureCases(kiteDeclaration(u),
                   {
                       {{"5", "5", "", "6", "", "", "", "", "", "", ""},
                        V::Solved,
                        {"5", "5", "8", "6", "4", "4", "24", "20", "~73.74", "~106.26", "~73.74"}},
                       {{"", "", "8", "", "4", "4", "", "", "", "", ""},
                        V::Solved,
                        {u, u, "8", u, "4", "4", u, u, u, u, u}},
                       // a, e and f determine the kite as b, e and f do
                       {{"5", "", "8", "6", "", "", "", "", "", "", ""},
                        V::Solved,
                        {"5", "5", "8", "6", "4", "4", "24", "20", "~73.74", "~106.26", "~73.74"}},
                       // the results A ... γ are not counted
                       {{"5", "5", "", "6", "", "", "1", "1", "1", "1", "1"}, V::Solved, {}},
                       {{"5", "5", "8", "6", "", "", "", "", "", "", ""}, V::TooMany, {}},
                       {{"5", "5", "", "", "", "", "", "", "", "", ""}, V::TooFew, {}},
                       {{"-5", "5", "", "6", "", "", "", "", "", "", ""}, V::InputFault, {}},
                       // f longer than 2a: no kite; nothing is written
                       {{"2", "5", "", "6", "", "", "", "", "", "", ""},
                        V::InputFault,
                        {"2", "5", "", "6", "", "", "", "", "", "", ""}},
                       // p and q both negative: e = p + q < 0
                       {{"", "", "", "6", "-1", "-2", "", "", "", "", ""}, V::InputFault, {}},
                   });
}

TEST(PolygonFormula, EachMeasureGivesTheOthers) {
    int n = 6;
    const SolverDeclaration d = polygonDeclaration([&n] { return n; });
    // n 6, a 1: r = √3/2, R = 1, A = 3√3/2, U = 6
    const std::vector<std::string> hexagon = {"~1.00000000000", "~0.866025403784", "~1.00000000000",
                                              "~2.59807621135", "~6.00000000000"};
    const std::vector<std::string> exact = {"1", "0.866025403784439", "1", "2.59807621135332", "6"};
    std::vector<FigureCase> cases;
    for (size_t i = 0; i < 5; ++i) {
        std::vector<std::string> in = {"", "", "", "", "", "30"};
        in[i] = exact[i];
        std::vector<std::string> expected = hexagon;
        expected.push_back("30"); // α is the window's, never written here
        cases.push_back({in, V::Solved, expected});
    }
    cases.push_back({{"1", "1", "", "", "", ""}, V::TooMany, {}});
    cases.push_back({{"", "", "", "", "", "30"}, V::TooFew, {}});
    cases.push_back({{"", "", "", "-2", "", ""}, V::InputFault, {}});
    runFigureCases(d, cases);
    n = 4;
    runFigureCases(d, {{{"2", "", "", "", "", ""},
                        V::Solved,
                        {"2", "~1.00000000000", "~1.41421356237", "~4.00000000000", "8", ""}}});
}

TEST(PolygonCount, TextAndSides) {
    const struct {
        std::string typed, shown;
        int sides;
    } cases[] = {
        {"2", "3", 3},           {"", "3", 3},
        {"abc", "3", 3},         {"-5", "3", 3},
        {"6", "6", 6},           {"4.5", "4.5", 4},
        {"5,5", "5,5", 6},       {"1000", "1000", 1000},
        {"1001", "1000", 1000},  {"1e9", "1000", 1000},
        {"1e400", "1000", 1000}, {"-1e400", "3", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(polygonCountText(c.typed), c.shown) << c.typed;
        EXPECT_EQ(polygonSides(c.typed), c.sides) << c.typed;
    }
}

TEST(PolygonPicture, TopSideFirstAndClosed) {
    const PolygonPicture square = polygonPicture(4, 267, 267);
    ASSERT_EQ(square.vertices.size(), 4u);
    const double want[4][2] = {{27, 27}, {240, 27}, {240, 240}, {27, 240}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(square.vertices[i].x, want[i][0]) << i;
        EXPECT_EQ(square.vertices[i].y, want[i][1]) << i;
    }
    EXPECT_DOUBLE_EQ(square.midpoint.x, 133.5);
    EXPECT_NEAR(square.midpoint.y, 133.5 - 0.4 * 267, 1e-9);

    // The triangle's inradius is a quarter of the width: its lowest vertex meets the edge.
    const PolygonPicture triangle = polygonPicture(3, 200, 200);
    EXPECT_EQ(triangle.vertices[2].y, 200);
    EXPECT_EQ(triangle.vertices[0].y, triangle.vertices[1].y);

    for (int n : {5, 7, 100, 1000}) {
        const PolygonPicture p = polygonPicture(n, 267, 267);
        ASSERT_EQ(p.vertices.size(), size_t(n));
        const double ruleR = 0.4 * 267 / std::cos(M_PI / n);
        for (const PolygonPoint& v : p.vertices)
            EXPECT_NEAR(std::hypot(v.x - p.centre.x, v.y - p.centre.y), ruleR, 1.0) << n;
    }
}
