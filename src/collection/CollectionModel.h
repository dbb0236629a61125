#pragma once
// The formula collection without widgets: the navigator's tree as one table and the placement
// rule in twips.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vuvovo {

// ---- the navigator's tree ----

enum class NodeKind { None = 0, Root = 1, Group = 2, Leaf = 3 };

// The one table of the tree: one row per node, English order. `parent` is the index of
// the parent row (-1 for the root). A leaf names the window it opens. Both languages have
// the same nodes; the German tree orders siblings by `germanRank` instead of table order.
struct TreeRow {
    NodeKind kind;
    int parent;
    std::string_view english;
    std::string_view german;
    std::string_view formName; // leaves only
    int germanRank;            // position among its siblings in the German tree
};

std::span<const TreeRow> collectionTree();

// A node of the tree as built in one language, in the order of insertion.
struct BuiltNode {
    std::string key;       // "f..." root, "g..." group, "p..." leaf; unique
    std::string parentKey; // empty for the root
    std::string caption;
    NodeKind kind;
    std::string formName;
};
// The tree of "Eng" or "Deu"; any other mode builds nothing.
std::vector<BuiltNode> buildCollectionTree(std::string_view langMode);

// The opening rule: the form of the first leaf whose caption in the language ("Eng" or
// "Deu") equals `caption`, if any.
std::optional<std::string> formForCaption(std::string_view caption, std::string_view langMode);
// A leaf's caption in a language ("" for an unknown form).
std::string captionOfForm(std::string_view formName, std::string_view langMode);

// The node's kind by the first character of its key: "f" root, "g" group, "p" leaf;
// anything else (and an empty key) is None.
NodeKind nodeKindOfKey(std::string_view key);

// ---- placement, all lengths in twips ----

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipRect&) const = default;
};

constexpr int kNavigatorMinWidth = 500;
constexpr int kToolWindowMinSize = 10000;
constexpr int kNavigatorOffset = 60; // from the left and top edges of the client area

// The navigator's size from the frame's size and the height of `Picture1`; the navigator
// keeps its position. `current` is its size before.
TwipRect placeNavigator(int frameWidth, int frameHeight, int picture1Height,
                        const TwipRect& current);

// A tool window beside the navigator. `current` is the window's own rectangle before.
TwipRect placeToolWindow(const TwipRect& navigator, int frameWidth, const TwipRect& current);

} // namespace vuvovo
