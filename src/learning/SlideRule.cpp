/*
 * Places values on the scales by their common logarithm and turns mouse moves into movements of a
 * part. Example: cdOffset(2) = 10600 * 0.30103, about 3191 twips. abOffset(4) lands on the same
 * distance, so a mark on A stands over its square root on D.
 */
#include "learning/SlideRule.h"

#include <cmath>

namespace vuvovo {

namespace slide_rule {

double cdOffset(double value) {
    return kDecade * std::log10(value);
}

double abOffset(double value) {
    return kDecade / 2 * std::log10(value);
}

} // namespace slide_rule

std::optional<double> SlideRuleDrag::move(Part part, bool leftDown, int screenX) {
    const bool other = part == Part::Slide ? cursor_ : slide_;
    if (!leftDown || other) return std::nullopt;
    (part == Part::Slide ? slide_ : cursor_) = true;
    std::optional<double> step;
    // The first move of a drag only records x; a later move from 100 to 104 gives 4 * 15.015 =
    // 60.06 twips.
    if (lastX_ != 0) step = (screenX - lastX_) * slide_rule::kTwipsPerDragPixel;
    lastX_ = screenX;
    return step;
}

void SlideRuleDrag::reset() {
    slide_ = false;
    cursor_ = false;
    lastX_ = 0;
}

} // namespace vuvovo
