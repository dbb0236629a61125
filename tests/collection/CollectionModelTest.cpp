/*
 * Tests the formula collection tree and the window placement rules. buildCollectionTree returns
 * the English or German tree as a list in insertion order. Each node has a key, a parent key, a
 * kind, a caption and, for leaves, a form name. outline turns that list into indented text so
 * whole trees can be compared at once. Further tests check that keys are unique, that
 * nodeKindOfKey matches each node, the lookup between captions and forms in both directions, and
 * how placeNavigator and placeToolWindow compute rectangles in twips.
 */
#include "collection/CollectionModel.h"
#include "core/CheckedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace vuvovo;

namespace {
// The tree of a language as indented lines: two blanks per level, "[G]" for a group.
std::vector<std::string> outline(const std::vector<BuiltNode>& nodes) {
    // Maps each key seen so far to its depth. A parent must come before its children, or at()
    // throws.
    std::map<std::string, int> depth;
    std::vector<std::string> lines;
    for (const BuiltNode& n : nodes) {
        // A node with no parent key sits at depth 0.
        const int d = n.parentKey.empty() ? 0 : depth.at(n.parentKey) + 1;
        depth[n.key] = d;
        const char* mark = n.kind == NodeKind::Group  ? "[G] "
                           : n.kind == NodeKind::Root ? "[R] "
                                                      : "";
        // Each line is two blanks per depth level, then the mark, then the caption.
        lines.push_back(std::string(static_cast<size_t>(2 * d), ' ') + mark + n.caption);
    }
    return lines;
}

std::vector<std::string> withChildren(std::string group, std::initializer_list<const char*> leaves,
                                      int depth) {
    // The group's own line sits at the given depth, and its leaves sit two blanks deeper with no
    // mark.
    std::vector<std::string> out{std::string(static_cast<size_t>(2 * depth), ' ') + "[G] " + group};
    for (const char* l : leaves)
        out.push_back(std::string(static_cast<size_t>(2 * depth + 2), ' ') + l);
    return out;
}

void append(std::vector<std::string>& a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
}
} // namespace

TEST(CollectionTree, EnglishTreeInOrderOfInsertion) {
    std::vector<std::string> want{"[R] Formula Collection"};
    append(want,
           withChildren("Electrical-Formulas",
                        {"Compensation", "Heyland diagram", "Star Wiring In", "Wheatstone"}, 1));
    // Mathe is added by hand because its three subgroups come before its direct leaves.
    want.push_back("  [G] Mathe");
    append(want, withChildren("Area",
                              {"Circle", "Circle Sector", "Circle Segment", "Kite", "Parallelogram",
                               "Polygon", "Rectangle", "Square", "Trapezoid",
                               "Triangles by three Elements", "Triangles right-angled"},
                              2));
    append(want,
           withChildren(
               "Bodies",
               {"Cone", "Cuboid", "Cube", "Cylinder", "Pyramid", "Sphere", "Sphere Sector"}, 2));
    append(want,
           withChildren(
               "Percent/Interest",
               {"Annuity", "Compound Interest", "Interest", "Percentage", "Per Mill", "Loan"}, 2));
    // These 13 leaves hang directly under Mathe at depth 2, after its subgroups.
    for (const char* l :
         {"1x1 coach", "2D Function Plotter", "3D Function Plotter", "Equation Solver", "Fractions",
          "Geo CAD", "GCF LMC", "Numerical Integration", "p-q-Formula", "Ray proposition",
          "Rule of Three", "Slide Rule", "Zeros"})
        want.push_back(std::string("    ") + l);
    append(want, withChildren("PSE", {"PSE"}, 1));
    append(want, withChildren("Statistic",
                              {"Combinatorics", "Distribution", "Random numbers", "Statistic"}, 1));

    // The expected order is insertion order, not alphabetical order; for example, Cuboid comes
    // before Cube and Loan comes last.
    EXPECT_EQ(outline(buildCollectionTree("Eng")), want);
}

TEST(CollectionTree, GermanTreeInOrderOfInsertion) {
    // The German tree differs in captions and leaf order, while the Mathe group keeps its caption.
    std::vector<std::string> want{"[R] Formelsammlung"};
    append(want,
           withChildren("E-Technik",
                        {"Heylandkreis", "Kompensation", "Sternschaltung In", "Wheatstone"}, 1));
    want.push_back("  [G] Mathe");
    append(want, withChildren("Flächen",
                              {"Drachen", "Dreieck beliebig", "Dreieck rechtwinklig", "Kreis",
                               "Kreisabschnitt", "Kreisausschnitt", "Parallelogramm", "Quadrat",
                               "Rechteck", "Trapez", "Vieleck"},
                              2));
    append(want, withChildren("Körper",
                              {"Kegel", "Kugel", "Kugelabschnitt", "Pyramide", "Quader", "Würfel",
                               "Zylinder"},
                              2));
    append(want, withChildren("Prozent/Zins",
                              {"Prozentrechnung", "Promillerechnung", "Zinsrechnung", "Zinseszins",
                               "Rentenrechnung", "Kredit"},
                              2));
    for (const char* l : {"1x1 Trainer", "2DGraph", "3DGraph", "Bruchrechnung", "Dreisatz",
                          "Geo CAD", "GgT KgV", "Gleichungs-Löser", "Nullstellen",
                          "Num. Integration", "p-q-Formel", "Rechenschieber", "Strahlensatz"})
        want.push_back(std::string("    ") + l);
    append(want, withChildren("PSE", {"PSE"}, 1));
    // The group keeps its English caption.
    append(want, withChildren("Statistic",
                              {"Kombinatorik", "Statistik", "Verteilung", "Zufallszahlen"}, 1));

    EXPECT_EQ(outline(buildCollectionTree("Deu")), want);
}

TEST(CollectionTree, OtherLanguageModeBuildsNothing) {
    // Only "Eng" and "Deu" build a tree.
    EXPECT_TRUE(buildCollectionTree("Fra").empty());
    EXPECT_TRUE(buildCollectionTree("").empty());
    EXPECT_FALSE(formForCaption("Circle", "Fra").has_value());
}

TEST(CollectionTree, KeysAreUniqueAndCarryTheKind) {
    for (const char* lang : {"Eng", "Deu"}) {
        std::set<std::string> keys;
        for (const BuiltNode& n : buildCollectionTree(lang)) {
            // insert().second is false for a key already seen, so any duplicate fails here.
            EXPECT_TRUE(keys.insert(n.key).second) << n.key;
            EXPECT_EQ(nodeKindOfKey(n.key), n.kind) << n.key;
            // Only leaves name a form, so formName is empty exactly when the node is not a leaf.
            EXPECT_EQ(n.formName.empty(), n.kind != NodeKind::Leaf) << n.caption;
        }
    }
}

TEST(CollectionTree, NodeKindByFirstCharacter) {
    // Only a lowercase f, g or p as the first character gives a kind, so "f" alone is a root.
    // Uppercase letters and any other first character give None.
    const std::pair<const char*, NodeKind> cases[] = {
        {"f", NodeKind::Root},  {"f0", NodeKind::Root}, {"g12", NodeKind::Group},
        {"p3", NodeKind::Leaf}, {"", NodeKind::None},   {"x1", NodeKind::None},
        {"F0", NodeKind::None}, {"P3", NodeKind::None},
    };
    for (const auto& [key, kind] : cases)
        EXPECT_EQ(nodeKindOfKey(key), kind) << key;
}

// Every leaf of both trees opens its own window, the same one in both languages, and every
// window of the collection (loan included) has exactly one leaf.
TEST(CollectionTree, EveryLeafOpensItsWindowInItsLanguage) {
    // The set holds 46 forms, which matches the English leaves: 4 + 11 + 7 + 6 + 13 + 1 + 4 = 46.
    const std::set<std::string> forms{
        "FormDreieckRechtW",   "FormDreieckBel",      "FormFormelIn",
        "FormRechenSchieber",  "Form3DGraph",         "FormGraphen",
        "FormNullstellen",     "FormSimpson",         "FormKgV_GgT",
        "FormWheatBrucke",     "FormDreiSatz",        "FormStrahlenSatz",
        "FormHeyland",         "FormSolveEQN",        "FormPSE",
        "Form1x1Trainer",      "FormStatistik",       "FormZufallszahlen",
        "FormKompensation",    "FormpqFormel",        "FormGeoCAD",
        "FormBruchRechnung",   "FormVerteilung",      "FormKombinatorik",
        "FormQuadrat",         "FormRechteck",        "FormParallelo",
        "FormTrapez",          "FormVieleck",         "FormKreis",
        "FormKreisausschnitt", "FormKreisabschnitt",  "FormDrachen",
        "FormWurfel",          "FormQuader",          "FormPyramide",
        "FormZylinder",        "FormKegel",           "FormKugel",
        "FormKugelabschnitt",  "FormProzentRechnung", "FormPromilleRechnung",
        "FormZinsRechnung",    "FormZinsesZins",      "FormRentenrechnung",
        "FormKredit"};
    for (const char* lang : {"Eng", "Deu"}) {
        std::set<std::string> seen;
        for (const BuiltNode& n : buildCollectionTree(lang)) {
            if (n.kind != NodeKind::Leaf) continue;
            // value_or("none") turns a failed lookup into text that matches no form name.
            EXPECT_EQ(formForCaption(n.caption, lang).value_or("none"), n.formName)
                << lang << " " << n.caption;
            EXPECT_TRUE(seen.insert(n.formName).second) << n.formName;
        }
        // Equal sets mean no form is missing from the tree and none is extra.
        EXPECT_EQ(seen, forms) << lang;
    }
}

TEST(CollectionTree, CaptionsMatchOnlyInTheirOwnLanguage) {
    struct Case {
        const char* caption;
        const char* lang;
        const char* form; // "" for no match
    };
    const Case cases[] = {
        {"Circle", "Eng", "FormKreis"},
        {"Kreis", "Deu", "FormKreis"},
        {"Circle", "Deu", ""},
        {"Kreis", "Eng", ""},
        {"Loan", "Eng", "FormKredit"},
        {"Kredit", "Deu", "FormKredit"},
        // The English group and leaf "Statistic" share the caption; the caption alone names
        // the window, so only the node kind keeps the group from opening it.
        {"Statistic", "Eng", "FormStatistik"},
        // In German the group is "Statistic" and the leaf "Statistik": the group's caption
        // names no window at all.
        {"Statistic", "Deu", ""},
        {"Statistik", "Deu", "FormStatistik"},
        {"PSE", "Deu", "FormPSE"},
        {"Wheatstone", "Deu", "FormWheatBrucke"},
        {"Mathe", "Eng", ""},
        {"Formula Collection", "Eng", ""},
        {"circle", "Eng", ""}, // exact comparison
        {"Gleichungs-Löser", "Deu", "FormSolveEQN"},
    };
    // value_or("") lets an empty expected form stand for no match.
    for (const Case& c : cases)
        EXPECT_EQ(formForCaption(c.caption, c.lang).value_or(""), c.form)
            << c.lang << " " << c.caption;
    // captionOfForm looks up the other way, from a form name to its caption in the given language.
    EXPECT_EQ(captionOfForm("FormWurfel", "Deu"), "Würfel");
    EXPECT_EQ(captionOfForm("FormKredit", "Eng"), "Loan");
}

TEST(CollectionPlacement, Navigator) {
    struct Case {
        int frameWidth, frameHeight, picture1Height;
        TwipRect before, want;
    };
    const TwipRect before{60, 60, 2500, 6000};
    // The width is a quarter of the frame width: 12000 gives 3000, 12002/4 = 3000.5 gives 3000,
    // and 12006/4 = 3001.5 gives 3002. The height is picture1Height minus 60, so 8500 gives 8440
    // and 500 gives 440.
    const Case cases[] = {
        {12000, 9000, 8500, before, {60, 60, 3000, 8440}},
        // A quarter, rounded to the even neighbour at a half.
        {12002, 9000, 8500, before, {60, 60, 3000, 8440}},
        {12006, 9000, 8500, before, {60, 60, 3002, 8440}},
        // A frame of 570 twips or less keeps the navigator's height.
        {12000, 570, 500, before, {60, 60, 3000, 6000}},
        {12000, 571, 500, before, {60, 60, 3000, 440}},
        // Never narrower than 500 twips.
        {1999, 9000, 8500, before, {60, 60, 500, 8440}},
        {300, 300, 285, before, {60, 60, 500, 6000}},
        // The position stays as it was.
        {12000, 9000, 8500, {120, 90, 10, 10}, {120, 90, 3000, 8440}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeNavigator(c.frameWidth, c.frameHeight, c.picture1Height, c.before), c.want)
            << c.frameWidth << "x" << c.frameHeight;
}

TEST(CollectionPlacement, ToolWindow) {
    struct Case {
        TwipRect navigator;
        int frameWidth;
        TwipRect before, want;
    };
    const TwipRect before{0, 0, 4000, 3000};
    // The top follows the navigator's top, and the left is 4850 beside a navigator at 60 that is
    // 4800 wide. The height is the navigator's, but at least 10000. The width matches frame minus
    // navigator width minus 300, for example 19200 − 4800 − 300 = 14100, and is raised to 10000
    // when smaller. When that leaves 0 or less, as in 800 − 500 − 300 = 0, the old width stays
    // before the minimum applies.
    const Case cases[] = {
        // Beside the navigator, as high as it is, as wide as the frame leaves.
        {{60, 60, 4800, 12000}, 19200, before, {4850, 60, 14100, 12000}},
        // Narrower than navigator + 10300: still 10000 wide.
        {{60, 60, 3000, 8440}, 12000, before, {3050, 60, 10000, 10000}},
        {{60, 60, 3000, 11000}, 13300, before, {3050, 60, 10000, 11000}},
        {{60, 60, 3000, 11000}, 13301, before, {3050, 60, 10001, 11000}},
        // Nothing left beside the navigator: the width stays, then the minimum applies.
        {{60, 60, 500, 400}, 800, {0, 0, 12000, 3000}, {550, 60, 12000, 10000}},
        {{60, 60, 500, 400}, 800, before, {550, 60, 10000, 10000}},
        {{60, 60, 500, 400}, 700, {0, 0, 12345, 3000}, {550, 60, 12345, 10000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeToolWindow(c.navigator, c.frameWidth, c.before), c.want) << c.frameWidth;
}
