#pragma once
// The 2D plotter's arithmetic: ranges, sample counts, the value-table picture, the scale
// marks, the view clamp, the three plot modes and the derivatives. The window only draws the
// segments a run hands it and lets events run between them.
#include "formula/FormulaTranslation.h"
#include "formula/ScriptEngine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuvovo {

enum class PlotMode { Cart, Para, Pola };
// "Cart", "Para", "Pola" and back; nothing for any other text.
std::string plotModeText(PlotMode mode);
std::optional<PlotMode> plotModeFromText(std::string_view text);

// ---- numbers ----

// More decimals mean nothing in a double.
inline constexpr int kMaxDecimals = 15;
// "####0.0" and one "#" for each decimal beyond the first, at most kMaxDecimals of them.
std::string valueTablePicture(int decimals);
// The decimals field as the whole part of its leading number, within 0 to kMaxDecimals.
int readDecimals(std::string_view text);

// ---- ranges and samples ----

struct PlotView {
    double xFrom = -1, xTo = 2, top = 10, bottom = 0;
};

enum class RangeFault { None, XLimit, YLimit };

// Orders the ranges (x from < x to, top > bottom). Equal values, or a width or height that is
// not finite, are a fault and leave `view` as it was.
RangeFault orderRanges(double x1, double x2, double yUp, double yDown, PlotView& view);

// Beyond this a plot is refused rather than run for minutes.
inline constexpr long long kMaxSamples = 1000000;

// How many samples from `from` towards `to` a step gives: sample k lies at from + k*step, the
// last at most a hair (1e-9 of a step) beyond `to`. Nothing for a step of 0, one that is not
// finite, one that points away from `to`, or one that gives more than kMaxSamples. Equal ends
// give one sample.
std::optional<long long> sampleCount(double from, double to, double step);

// ---- scales ----

// The mark spacing for an extent (|from| + |to|): 1, 5, 10 or 100.
double markSpacing(double extent);

struct AxisMarks {
    double spacing = 1;
    std::vector<double> marks;    // every whole k*spacing within the range
    std::vector<double> halfways; // every (k + 1/2)*spacing within the range
};
// Never more than this many marks on an axis: the spacing grows tenfold until that holds.
inline constexpr int kMaxMarks = 1000;
AxisMarks axisMarks(double low, double high, double extent);

// A y value held just outside the view: `margin` pixels beyond the top or bottom edge of a
// view `pixelsHigh` pixels high. A value that is not finite goes to the nearer bound.
double clampToView(double y, const PlotView& view, double pixelsHigh, double margin = 10);

// ---- formulas ----

// The formula as the engine reads it: commas as points, lower case, stripped, translated. Empty
// when the brackets do not match (reported through `message`). Throws CalcError(13) for a function
// call whose bracket has no partner.
std::string preparePlotFormula(const std::string& typed, const FormulaMessageSink& message = {});

// Every letter `from` with no letter directly before or after it becomes `to` (upper case
// stays upper case): parametric formulas are shown in t and evaluated in x.
std::string replaceStandalone(std::string text, char from, char to);

// The two texts a polar point is evaluated from, built from the translated formulas.
std::string polarXText(const std::string& r, const std::string& phi);
std::string polarYText(const std::string& r, const std::string& phi);

// The window's engine for 2D plots: e and x as variables, a failed evaluation as no value.
class PlotEngine {
public:
    PlotEngine();
    // The translated formula at x; nothing when the engine refuses it.
    std::optional<double> Wert(double x, const std::string& formula);
    // The same for a formula compiled once for a run; nothing where the engine refuses the text.
    std::optional<ScriptEngine::Formula> prepare(const std::string& formula);
    std::optional<double> Wert(double x, const ScriptEngine::Formula& formula);
    ScriptEngine& engine() { return engine_; }

private:
    ScriptEngine engine_;
};

// ---- one run of the plotter ----

enum class RunKind { Curve, FirstDerivative, SecondDerivative };

enum class RunStatus {
    Ok,
    TLimit,    // parametric: t start equals t end
    Step,      // the step gives no usable number of samples
    Brackets,  // already reported through the message sink
    Invalid,   // a formula the translation refuses
    NotInMode, // derivatives are for Cartesian plots only
};

struct RunRequest {
    RunKind kind = RunKind::Curve;
    PlotMode mode = PlotMode::Cart;
    std::string formula1, formula2; // as typed (parametric ones in t or x)
    PlotView view;
    double tStart = -10, tEnd = 10;
    double step = 0.5;
    double pixelsHigh = 400; // the drawing area's height, for the clamp
};

// What one sample gives the window: a segment to draw (or not) and, for Cartesian curves, the
// value-table row.
struct RunStep {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool draw = false;
    bool hasRow = false;
    double rowX = 0;
    std::optional<double> rowY;
};

class PlotRun {
public:
    PlotRun(PlotEngine& engine, const RunRequest& request, const FormulaMessageSink& message = {});
    RunStatus status() const { return status_; }
    long long samples() const { return count_; }
    // The next sample; false once the run is over (or never started).
    bool next(RunStep& out);

private:
    struct Point {
        double x = 0, y = 0;
        bool ok = false;
    };
    Point pointAt(long long k);
    std::optional<double> value(double x, const std::optional<ScriptEngine::Formula>& formula);
    bool inView(double y) const { return y > request_.view.bottom && y < request_.view.top; }

    PlotEngine& engine_;
    RunRequest request_;
    RunStatus status_ = RunStatus::Ok;
    std::string f1_, f2_;
    std::optional<ScriptEngine::Formula> p1_, p2_; // f1_ and f2_ compiled for the run
    double origin_ = 0, step_ = 0;
    long long count_ = 0, k_ = 0;
    Point previous_;
    // The derivatives' state: the last f value, the last difference quotient.
    std::optional<double> lastF_, lastD_;
};

} // namespace vuvovo
