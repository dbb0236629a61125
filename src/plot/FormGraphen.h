#pragma once
// The 2D function plotter: y = f(x) with its value table and derivatives, parametric curves
// x(t), y(t) and polar curves r(t), phi(t), drawn over each other until the area is cleared.
// A plot runs inside the button's handler and lets events run on a time slice; any key or
// mouse press in the window stops it.
#include "collection/ToolWindow.h"
#include "plot/PlotFiles.h"
#include "plot/PlotModel.h"

#include <QColor>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace vuvovo {

class DrawingArea;

class FormGraphen : public ToolWindow {
    Q_OBJECT
public:
    explicit FormGraphen(QWidget* parent = nullptr);
    ~FormGraphen() override;

    // Nothing while the window is minimised or maximised; else the collection's placement.
    void FormPos() override;

    // The buttons.
    void Draw();
    void ClearDrawing();
    void FirstDerivative();
    void SecondDerivative();
    // Reads the four range fields and sets the area's coordinates; false after a message.
    bool ReadRanges();
    // Makes the area ready for a plot (axes or grid, scales); false when the ranges fail.
    bool PreparePlot();
    void DrawGridAndScales();
    void setMode(PlotMode mode);
    PlotMode mode() const { return mode_; }
    bool running() const { return running_; }

    // The settings as the file keeps them, and writing them (with the message on failure).
    GraphSettings currentSettings() const;
    void saveSettings();

    // The value-table row's point, with the two blue lines towards the axes.
    void showTableRow(int row);

    static QStringList samples(PlotMode mode, int which);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutControls();
    // PreparePlot without enabling the buttons again: a plot runs with them disabled.
    bool prepareArea();
    void applySettings(const GraphSettings& s);
    void setCaptions();
    void run(RunKind kind);
    void finishPlot();
    void rangeEdited();
    void pickColour(int which);
    void showColours();
    void showPointer(double x, double y);
    void saveOnce();
    QColor colour(int which) const;

    PlotEngine engine_;
    PlotMode mode_ = PlotMode::Cart;
    PlotView view_;
    double step_ = 0.5;
    std::string picture_ = "####0.0#";
    int colours_[3];
    bool running_ = false;
    bool stop_ = false;
    bool resizePending_ = false;
    bool saved_ = false;
    // What the value table was made from, for a double click on its rows.
    double tableFrom_ = 0, tableStep_ = 0;
    std::string tableFormula_;

    DrawingArea* Grafik_;
    DrawingArea* PicXSkala_;
    DrawingArea* PicYSkala_;
    QRadioButton* OptionCoord_[3];
    QLabel *Label1_, *Label2_, *Label3_, *Label5_, *Label6_, *Label7_, *Label8_, *Label10_,
        *Label11_, *Label12_, *Label13_, *Label14_, *Label15_, *Label16_;
    QLabel *axisX_, *axisY_;
    QLineEdit *x1t_, *x2t_, *yup_, *ydown_, *TextTStart_, *TextTEnde_, *runden_, *schritte_;
    QCheckBox *CheckGrid_, *Check1_;
    QComboBox *eingabe_, *eingabe2_;
    QPushButton *CommandDo_, *CommandDel_, *Ableitung1_, *Ableitung2_;
    QLabel* LabelFarbe_[3];
    QListWidget* List1_;
    QLabel* koordinaten_;
};

} // namespace vuvovo
