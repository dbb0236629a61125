/*
 * Keeps the formula collection as one static table. Each row gives its kind, parent index, English
 * and German captions, tool form name and German sibling rank. buildCollectionTree walks the table
 * depth first from the root and lists every node right after its parent, so a consumer can insert
 * nodes in order and always find the parent already present. Lookups turn a leaf caption into its
 * form name and a form name back into its caption, in the chosen language. Two helpers compute the
 * twip rectangles of the navigator and of the tool window beside it.
 */
#include "collection/CollectionModel.h"

#include <algorithm>
#include <cmath>

namespace vuvovo {

namespace {
using K = NodeKind;

// English order of insertion; the last column places each node among its German siblings.
// "Loan" is not in the designed tree: it stands last in the percent and interest group.
constexpr TreeRow kTree[] = {
    /* 0 */ {K::Root, -1, "Formula Collection", "Formelsammlung", "", 0},
    /* 1 */ {K::Group, 0, "Electrical-Formulas", "E-Technik", "", 0},
    {K::Leaf, 1, "Compensation", "Kompensation", "FormKompensation", 1},
    {K::Leaf, 1, "Heyland diagram", "Heylandkreis", "FormHeyland", 0},
    {K::Leaf, 1, "Star Wiring In", "Sternschaltung In", "FormFormelIn", 2},
    {K::Leaf, 1, "Wheatstone", "Wheatstone", "FormWheatBrucke", 3},
    /* 6 */ {K::Group, 0, "Mathe", "Mathe", "", 1},
    /* 7 */ {K::Group, 6, "Area", "Flächen", "", 0},
    {K::Leaf, 7, "Circle", "Kreis", "FormKreis", 3},
    {K::Leaf, 7, "Circle Sector", "Kreisausschnitt", "FormKreisausschnitt", 5},
    {K::Leaf, 7, "Circle Segment", "Kreisabschnitt", "FormKreisabschnitt", 4},
    {K::Leaf, 7, "Kite", "Drachen", "FormDrachen", 0},
    {K::Leaf, 7, "Parallelogram", "Parallelogramm", "FormParallelo", 6},
    {K::Leaf, 7, "Polygon", "Vieleck", "FormVieleck", 10},
    {K::Leaf, 7, "Rectangle", "Rechteck", "FormRechteck", 8},
    {K::Leaf, 7, "Square", "Quadrat", "FormQuadrat", 7},
    {K::Leaf, 7, "Trapezoid", "Trapez", "FormTrapez", 9},
    {K::Leaf, 7, "Triangles by three Elements", "Dreieck beliebig", "FormDreieckBel", 1},
    {K::Leaf, 7, "Triangles right-angled", "Dreieck rechtwinklig", "FormDreieckRechtW", 2},
    /* 19 */ {K::Group, 6, "Bodies", "Körper", "", 1},
    {K::Leaf, 19, "Cone", "Kegel", "FormKegel", 0},
    {K::Leaf, 19, "Cuboid", "Quader", "FormQuader", 4},
    {K::Leaf, 19, "Cube", "Würfel", "FormWurfel", 5},
    {K::Leaf, 19, "Cylinder", "Zylinder", "FormZylinder", 6},
    {K::Leaf, 19, "Pyramid", "Pyramide", "FormPyramide", 3},
    {K::Leaf, 19, "Sphere", "Kugel", "FormKugel", 1},
    {K::Leaf, 19, "Sphere Sector", "Kugelabschnitt", "FormKugelabschnitt", 2},
    /* 27 */ {K::Group, 6, "Percent/Interest", "Prozent/Zins", "", 2},
    {K::Leaf, 27, "Annuity", "Rentenrechnung", "FormRentenrechnung", 4},
    {K::Leaf, 27, "Compound Interest", "Zinseszins", "FormZinsesZins", 3},
    {K::Leaf, 27, "Interest", "Zinsrechnung", "FormZinsRechnung", 2},
    {K::Leaf, 27, "Percentage", "Prozentrechnung", "FormProzentRechnung", 0},
    {K::Leaf, 27, "Per Mill", "Promillerechnung", "FormPromilleRechnung", 1},
    {K::Leaf, 27, "Loan", "Kredit", "FormKredit", 5},
    // Leaves directly under "Mathe" come after its three groups.
    {K::Leaf, 6, "1x1 coach", "1x1 Trainer", "Form1x1Trainer", 3},
    {K::Leaf, 6, "2D Function Plotter", "2DGraph", "FormGraphen", 4},
    {K::Leaf, 6, "3D Function Plotter", "3DGraph", "Form3DGraph", 5},
    {K::Leaf, 6, "Equation Solver", "Gleichungs-Löser", "FormSolveEQN", 10},
    {K::Leaf, 6, "Fractions", "Bruchrechnung", "FormBruchRechnung", 6},
    {K::Leaf, 6, "Geo CAD", "Geo CAD", "FormGeoCAD", 8},
    {K::Leaf, 6, "GCF LMC", "GgT KgV", "FormKgV_GgT", 9},
    {K::Leaf, 6, "Numerical Integration", "Num. Integration", "FormSimpson", 12},
    {K::Leaf, 6, "p-q-Formula", "p-q-Formel", "FormpqFormel", 13},
    {K::Leaf, 6, "Ray proposition", "Strahlensatz", "FormStrahlenSatz", 15},
    {K::Leaf, 6, "Rule of Three", "Dreisatz", "FormDreiSatz", 7},
    {K::Leaf, 6, "Slide Rule", "Rechenschieber", "FormRechenSchieber", 14},
    {K::Leaf, 6, "Zeros", "Nullstellen", "FormNullstellen", 11},
    /* 47 */ {K::Group, 0, "PSE", "PSE", "", 2},
    {K::Leaf, 47, "PSE", "PSE", "FormPSE", 0},
    // The group keeps its English caption in the German tree.
    /* 49 */ {K::Group, 0, "Statistic", "Statistic", "", 3},
    {K::Leaf, 49, "Combinatorics", "Kombinatorik", "FormKombinatorik", 0},
    {K::Leaf, 49, "Distribution", "Verteilung", "FormVerteilung", 2},
    {K::Leaf, 49, "Random numbers", "Zufallszahlen", "FormZufallszahlen", 3},
    {K::Leaf, 49, "Statistic", "Statistik", "FormStatistik", 1},
};

// Only "Eng" and "Deu" select a language. With None, buildCollectionTree and formForCaption return
// nothing, yet captionOfForm still answers, because captionIn treats None like English.
enum class Lang { None, English, German };
Lang langOf(std::string_view mode) {
    if (mode == "Eng") return Lang::English;
    if (mode == "Deu") return Lang::German;
    return Lang::None;
}

std::string_view captionIn(const TreeRow& row, Lang lang) {
    return lang == Lang::German ? row.german : row.english;
}

// No table row has kind None, so '?' never appears in a built key.
char keyLetter(NodeKind kind) {
    switch (kind) {
    case K::Root:
        return 'f';
    case K::Group:
        return 'g';
    case K::Leaf:
        return 'p';
    case K::None:
        break;
    }
    return '?';
}

// Keys are table positions with a kind letter: row 7 gives "g7" and row 8 gives "p8". Inserting a
// row therefore shifts every later key and every parent index that points past it.
std::string keyOf(int index) {
    return keyLetter(kTree[index].kind) + std::to_string(index);
}

void addChildren(int parent, Lang lang, std::vector<BuiltNode>& out) {
    std::vector<int> children;
    // Each call scans the whole table, so children come out in table order, which is the English
    // order.
    for (int i = 0; i < static_cast<int>(std::size(kTree)); ++i)
        if (kTree[i].parent == parent) children.push_back(i);
    // stable_sort keeps table order among equal ranks. Example: the electrical leaves, ranked 1,
    // 0, 2, 3, come out as Heyland diagram, Compensation, Star Wiring In, Wheatstone.
    if (lang == Lang::German)
        std::stable_sort(children.begin(), children.end(),
                         [](int a, int b) { return kTree[a].germanRank < kTree[b].germanRank; });
    for (int i : children) {
        // Only the root has parent -1, so it alone gets an empty parent key.
        out.push_back({keyOf(i), parent < 0 ? std::string() : keyOf(parent),
                       std::string(captionIn(kTree[i], lang)), kTree[i].kind,
                       std::string(kTree[i].formName)});
        // Recursing right after pushing the node gives preorder, with each parent ahead of its
        // subtree.
        addChildren(i, lang, out);
    }
}

} // namespace

std::span<const TreeRow> collectionTree() {
    return kTree;
}

std::vector<BuiltNode> buildCollectionTree(std::string_view langMode) {
    std::vector<BuiltNode> out;
    const Lang lang = langOf(langMode);
    if (lang == Lang::None) return out;
    addChildren(-1, lang, out);
    return out;
}

std::optional<std::string> formForCaption(std::string_view caption, std::string_view langMode) {
    const Lang lang = langOf(langMode);
    if (lang == Lang::None) return std::nullopt;
    for (const TreeRow& row : kTree)
        if (row.kind == K::Leaf && captionIn(row, lang) == caption)
            return std::string(row.formName);
    return std::nullopt;
}

std::string captionOfForm(std::string_view formName, std::string_view langMode) {
    const Lang lang = langOf(langMode);
    for (const TreeRow& row : kTree)
        if (row.kind == K::Leaf && row.formName == formName)
            return std::string(captionIn(row, lang));
    // An unknown form name gives an empty caption.
    return {};
}

NodeKind nodeKindOfKey(std::string_view key) {
    // Keys built by keyOf begin with these letters, so only the first character is looked at; the
    // digits after it are not checked.
    if (key.empty()) return K::None;
    switch (key.front()) {
    case 'f':
        return K::Root;
    case 'g':
        return K::Group;
    case 'p':
        return K::Leaf;
    default:
        return K::None;
    }
}

TwipRect placeNavigator(int frameWidth, int frameHeight, int picture1Height,
                        const TwipRect& current) {
    TwipRect r = current;
    // The width is a quarter of the frame, rounded to the nearest integer: a frame of 3000 gives
    // 750.
    r.width = static_cast<int>(std::nearbyint(0.25 * frameWidth));
    // At 570 or below, the current height is kept as it is.
    if (frameHeight > 570) r.height = picture1Height - 60;
    if (r.width < kNavigatorMinWidth) r.width = kNavigatorMinWidth;
    return r;
}

TwipRect placeToolWindow(const TwipRect& navigator, int frameWidth, const TwipRect& current) {
    TwipRect r = current;
    r.left = navigator.width + 50;
    r.top = navigator.top;
    r.height = navigator.height;
    // Example: frame 4000 and navigator 1000 give 2700. When the difference is not positive, the
    // current width is kept and only the minimum is applied.
    if (frameWidth - navigator.width - 300 > 0) r.width = frameWidth - navigator.width - 300;
    if (r.height < kToolWindowMinSize) r.height = kToolWindowMinSize;
    if (r.width < kToolWindowMinSize) r.width = kToolWindowMinSize;
    return r;
}

} // namespace vuvovo
