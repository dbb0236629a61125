#pragma once
// The slide rule's scales and its drag rule. Positions are in twips from each picture's left
// edge; at the design positions the indices (the 1s) of all scales stand one above the other.
#include <optional>

namespace vuvovo {

namespace slide_rule {

// One decade of C and D; A and B hold two decades in the same length.
constexpr double kDecade = 10600;
// The twips a part moves for every screen pixel the mouse travels (13 * 1.1 * 1.05).
constexpr double kTwipsPerDragPixel = 15.015;

// Design places of the pictures (left, top, width, height), in twips.
struct Place {
    int left, top, width, height;
};
constexpr Place kUpper{120, 2040, 12930, 1155};  // Image1: centimetres and A
constexpr Place kSlide{135, 3180, 12885, 960};   // Image2: B and C
constexpr Place kLower{105, 4140, 12915, 600};   // Image3: D
constexpr Place kCursor{5400, 2655, 2415, 2055}; // ImageLaufer

// Where the index stands in the window at the design positions, and so in each picture.
constexpr double kIndexInWindow = 1440;
constexpr double indexIn(const Place& p) {
    return kIndexInWindow - p.left;
}

// Distance of a value's mark from the index: C and D one decade, A and B two.
double cdOffset(double value);
double abOffset(double value);
// The centimetre rule along the upper body's top edge, from its left end.
constexpr double kTwipsPerCm = 1440 / 2.54;

} // namespace slide_rule

// The drag rule of the slide and the cursor: the first move of a drag only takes the starting
// point, and while one of them is dragged the other does not move.
class SlideRuleDrag {
public:
    enum class Part { Slide, Cursor };

    // A mouse move over a part at screen x (pixels): the twips that part moves, or nothing.
    std::optional<double> move(Part part, bool leftDown, int screenX);
    // A press or release anywhere, or the mouse grab lost: a drag ends, the next one starts
    // afresh.
    void reset();

    bool slideDragging() const { return slide_; }
    bool cursorDragging() const { return cursor_; }
    int lastX() const { return lastX_; }

private:
    bool slide_ = false;
    bool cursor_ = false;
    int lastX_ = 0; // 0: no starting point yet
};

} // namespace vuvovo
