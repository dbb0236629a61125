#pragma once
// The circle diagram of an induction motor: nameplate data and two tests in, the diagram
// and the rated operating point out; a second step reads the point of any slip.
#include "collection/ToolWindow.h"
#include "electrical/Heyland.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vuvovo {

class DrawingArea;
class FieldFlash;

class FormHeyland : public ToolWindow {
    Q_OBJECT
public:
    explicit FormHeyland(QWidget* parent = nullptr);

    QLineEdit* field(int index) const { return fields_.at(index); } // Text(0) ... Text(22)
    DrawingArea* drawingArea() const { return drawing_; }

    // `Command1`: the construction and the rated point.
    void Calculate();
    // `Command2`: the operating point of the slip in Text(15).
    void CalculateSlip();

    static QString formatResult(double value); // "##0.0###"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void draw(const std::vector<HeylandStroke>& strokes);
    void enableSlipStep(bool on);
    void error(const std::string& text);

    QList<QLineEdit*> fields_;
    QRadioButton* star_;
    QRadioButton* delta_;
    QPushButton* command1_;
    QPushButton* command2_;
    QLabel* scaleI_;
    QLabel* scaleP_;
    QLabel* scaleM_;
    QLabel* coordinates_;
    DrawingArea* drawing_;
    FieldFlash* flash_;
    HeylandConstruction construction_;
};

} // namespace vuvovo
