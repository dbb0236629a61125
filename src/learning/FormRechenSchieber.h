#pragma once
// The slide rule: a picture of a rule whose slide and cursor are dragged sideways with the
// mouse. The scales are drawn by the program from the scale positions of the model, so the
// rule really multiplies, divides and squares.
#include "collection/ToolWindow.h"
#include "learning/SlideRule.h"

namespace vuvovo {

class FormRechenSchieber : public ToolWindow {
    Q_OBJECT
public:
    explicit FormRechenSchieber(QWidget* parent = nullptr);

    // Left edges in twips of the slide and the cursor (they move in 15.015-twip steps).
    double slideLeft() const { return slideLeft_; }
    double cursorLeft() const { return cursorLeft_; }
    const SlideRuleDrag& drag() const { return drag_; }

    // The pictures, as drawn for the current screen (tests look at their pixels).
    static QPixmap upperPicture();
    static QPixmap slidePicture();
    static QPixmap lowerPicture();
    static QPixmap cursorPicture();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QWidget* w, double left, int top);

    QWidget* image2_;
    QWidget* laufer_;
    SlideRuleDrag drag_;
    double slideLeft_ = slide_rule::kSlide.left;
    double cursorLeft_ = slide_rule::kCursor.left;
};

} // namespace vuvovo
