#pragma once
// The 3D function plotter: a wire grid of z = f(x, y), turned and tilted by the pointer over
// the display, by the arrow keys or by the rotation animation, with an optional mirror image
// and perspective. The formula list comes from "Formulae.txt".
#include "collection/ToolWindow.h"
#include "plot/PlotFiles.h"
#include "plot/SurfaceModel.h"

#include <QColor>
#include <QPointF>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

namespace vuvovo {

class DrawingArea;

class Form3DGraph : public ToolWindow {
    Q_OBJECT
public:
    explicit Form3DGraph(QWidget* parent = nullptr);
    ~Form3DGraph() override;

    // `cmdEvaluate`: the grid for the formula in the combo box, then the centre view.
    void Evaluate();
    // Turns, projects and scales the grid for a pointer position in the display.
    void Project(double px, double py);
    void Redraw();

    void loadList();
    void saveList();
    void addEntry();
    void deleteEntry();
    void pickEntry(int index);
    void toggleAnimation();
    void animationTick();

    const Surface& surface() const { return surface_; }
    const std::vector<FormulaEntry>& entries() const { return entries_; }
    QTimer* animationTimer() const { return Timer1_; }
    // The pointer position the window keeps (arrow keys move it).
    QPointF pointer() const { return pointer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* upDownField(const QString& name, const QString& upDown, const QString& text,
                           double step);
    // The position after the "only" rotation modes replaced a coordinate by the stored one.
    QPointF constrained(QPointF at) const;
    void moveBy(int dx, int dy);
    void showNearest(double px, double py);
    void pickColour(bool xLines);
    void showColours();
    SurfaceLimits readLimits(bool& ok);

    ScriptEngine SCI_;
    Surface surface_;
    std::vector<FormulaEntry> entries_;
    FormulaEntry last_; // the range values of the last evaluation or pick
    QColor xColour_{0, 255, 0};
    QColor yColour_{0, 255, 255};
    QPointF rightPress_;
    QPointF pointer_;
    QPointF animation_{0, 0};
    bool evaluated_ = false;

    DrawingArea* picDisplay_;
    QComboBox* Combo1_;
    QLabel* labTitle_;
    QLineEdit *txtYHI_, *txtYLO_, *txtXHI_, *txtXLO_, *txtZLIM_, *txtPERSPEC_, *txtPlotIntv_;
    QCheckBox *Check1_, *chkAddMirror_;
    QRadioButton *OptionRot_, *chkXROT_, *chkYROT_;
    QPushButton *cmdAnim_, *cmdEvaluate_, *cmdADD_, *cmdSAVE_, *cmdLOAD_, *cmdCLEAR_;
    QSlider* SliderRotSpeed_;
    QLabel *LabelFarbeX_, *LabelFarbeY_;
    QLabel* picXYZ_[3];
    QTimer* Timer1_;
};

} // namespace vuvovo
