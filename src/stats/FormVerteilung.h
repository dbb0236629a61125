#pragma once
// The binomial distribution: hit probability p (`HScroll1`, in hundredths) and number of
// trials n (`HScroll2`) drawn as bars of the probabilities over their running sum, and
// tabulated, each time either changes and whenever the window becomes active.
#include "collection/ToolWindow.h"

class QLabel;
class QPlainTextEdit;
class QScrollBar;

namespace vuvovo {

class DrawingArea;

class FormVerteilung : public ToolWindow {
    Q_OBJECT
public:
    explicit FormVerteilung(QWidget* parent = nullptr);

    void redraw();
    int redrawCount() const { return redraws_; }

protected:
    bool event(QEvent* event) override;

private:
    QScrollBar* pScroll_;
    QScrollBar* nScroll_;
    QLabel* pLabel_;
    QLabel* nLabel_;
    DrawingArea* picture_;
    QPlainTextEdit* table_;
    bool loading_ = true;
    int redraws_ = 0;
};

} // namespace vuvovo
