#pragma once
// The regular polygon: n in `txtn` (frame "n", up and down beside it), one of a, r, R, A, U
// gives the others; `Text(6)` shows 180/n. The drawing area `PictureBox`, in pixels, shows
// the polygon for n and is redrawn whenever `txtn` changes.
#include "collection/SolverWindow.h"

class QGroupBox;

namespace vuvovo {

class CountBox;

class FormVieleck : public SolverWindow {
    Q_OBJECT
public:
    explicit FormVieleck(QWidget* parent = nullptr);

    int sides() const { return sides_; }
    CountBox* countBox() const { return count_; }
    DrawingArea* pictureBox() const { return picture_; }

private:
    void sidesChanged(int sides);
    void drawPolygon();

    int sides_ = 3;
    CountBox* count_;
    DrawingArea* picture_;
};

} // namespace vuvovo
