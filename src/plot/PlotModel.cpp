/*
 * Holds the 2D plotter's arithmetic and the sample-by-sample run that feeds the window. Free
 * functions order the ranges, count samples, build scale marks and clamp y values to the view.
 * PlotEngine wraps a ScriptEngine so that an evaluation error becomes an empty optional. A
 * PlotRun's constructor checks the mode and brackets, translates and compiles the formulas, fixes
 * the step and sample count and primes the derivative state. Each next() then evaluates one sample
 * and returns the segment from the previous point to it. The run holds the PlotEngine by
 * reference, so the engine must outlive it.
 */
#include "plot/PlotModel.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vuvovo {

std::string plotModeText(PlotMode mode) {
    switch (mode) {
    case PlotMode::Para:
        return "Para";
    case PlotMode::Pola:
        return "Pola";
    // Cart leaves the switch so that every path ends in a return.
    case PlotMode::Cart:
        break;
    }
    return "Cart";
}

std::optional<PlotMode> plotModeFromText(std::string_view text) {
    if (text == "Cart") return PlotMode::Cart;
    if (text == "Para") return PlotMode::Para;
    if (text == "Pola") return PlotMode::Pola;
    return std::nullopt;
}

// Three decimals give "####0.0##"; values below 1 give "####0.0", and values above kMaxDecimals
// are held to kMaxDecimals - 1 extra "#".
std::string valueTablePicture(int decimals) {
    const int extra = std::clamp(decimals, 1, kMaxDecimals) - 1;
    return "####0.0" + std::string(static_cast<std::size_t>(extra), '#');
}

// The value is truncated toward zero and then held in 0 to kMaxDecimals, so "4.9" gives 4 and "-3"
// gives 0.
int readDecimals(std::string_view text) {
    double v = 0;
    try {
        v = readFieldText(text);
    } catch (const CalcError&) {
        return kMaxDecimals; // beyond the double range: as many as there can be
    }
    return static_cast<int>(std::clamp(std::trunc(v), 0.0, double(kMaxDecimals)));
}

RangeFault orderRanges(double x1, double x2, double yUp, double yDown, PlotView& view) {
    // The difference test catches a width that overflows, such as -1e308 to 1e308, as well as
    // infinite or NaN ends, since NaN == NaN is false.
    if (x1 == x2 || !std::isfinite(x2 - x1)) return RangeFault::XLimit;
    if (yUp == yDown || !std::isfinite(yUp - yDown)) return RangeFault::YLimit;
    view.xFrom = std::min(x1, x2);
    view.xTo = std::max(x1, x2);
    view.top = std::max(yUp, yDown);
    view.bottom = std::min(yUp, yDown);
    return RangeFault::None;
}

std::optional<long long> sampleCount(double from, double to, double step) {
    if (!std::isfinite(step) || step == 0 || !std::isfinite(from) || !std::isfinite(to))
        return std::nullopt;
    const double span = to - from;
    if (!std::isfinite(span)) return std::nullopt;
    // Equal ends give one sample whatever the step's sign.
    if (span == 0) return 1;
    // The added 1e-9 lifts a quotient that rounding left just below a whole number. For -1 to 2 by
    // 0.5 the quotient is 6, floor gives 6, and there are 7 samples from -1 to 2.
    const double steps = span / step + 1e-9;
    // Adding the step up would drift; the count comes from the quotient once.
    if (!(steps >= 0) || !(steps < double(kMaxSamples))) return std::nullopt;
    return static_cast<long long>(std::floor(steps)) + 1;
}

// An extent of 15 gives 1, 50 gives 5 and 200 gives 10; 500 and above, or NaN, give 100.
double markSpacing(double extent) {
    if (extent < 20) return 1;
    if (extent < 100) return 5;
    if (extent < 500) return 10;
    return 100;
}

AxisMarks axisMarks(double low, double high, double extent) {
    AxisMarks out;
    double s = markSpacing(extent);
    double kLow = 0, kHigh = 0;
    // For low -5000, high 5000 and extent 10000 the spacing 100 gives kLow -50 and kHigh 50, 101
    // marks. If the spacing overflows to infinity, no marks are returned and the spacing stays 1.
    for (;;) {
        if (!std::isfinite(s)) return out;
        kLow = std::ceil(low / s);
        kHigh = std::floor(high / s);
        if (kHigh - kLow + 1 <= kMaxMarks) break;
        s *= 10;
    }
    out.spacing = s;
    const long long n = static_cast<long long>(kHigh - kLow) + 1;
    for (long long i = 0; i < n; ++i)
        out.marks.push_back((kLow + double(i)) * s);
    // Starting at i = -1 takes the half mark below the first whole mark; the range test drops
    // those outside. Low 0.2 and high 2.7 with spacing 1 give marks 1 and 2 and halfways 0.5, 1.5
    // and 2.5.
    for (long long i = -1; i < n; ++i) {
        const double h = (kLow + double(i) + 0.5) * s;
        if (h >= low && h <= high) out.halfways.push_back(h);
    }
    return out;
}

double clampToView(double y, const PlotView& view, double pixelsHigh, double margin) {
    // The margin in y units is the view height per pixel times margin. A view 10 high, 400 pixels
    // and margin 10 give 0.25, so y is held within bottom - 0.25 to top + 0.25; a height below one
    // pixel counts as one.
    const double m = (view.top - view.bottom) / std::max(1.0, pixelsHigh) * margin;
    const double lo = view.bottom - m, hi = view.top + m;
    // NaN has no nearer bound and is put at the top.
    if (std::isnan(y)) return hi;
    return std::clamp(y, lo, hi);
}

std::string preparePlotFormula(const std::string& typed, const FormulaMessageSink& message) {
    const std::string text = commasToPoints(typed);
    if (!checkBrackets(text, message)) return {};
    return TranslateFormula(text);
}

namespace {
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

// With 'x' to 't', "x+max(x,X)" becomes "t+max(t,T)": the x of "max" stays because a letter
// adjoins it. Only ASCII letters block, so "2x" becomes "2t".
std::string replaceStandalone(std::string text, char from, char to) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != from && c != upper(from)) continue;
        if (i > 0 && isAsciiLetter(text[i - 1])) continue;
        if (i + 1 < text.size() && isAsciiLetter(text[i + 1])) continue;
        text[i] = c == from ? to : upper(to);
    }
    return text;
}

std::string polarXText(const std::string& r, const std::string& phi) {
    return "(" + r + ")*cos(" + phi + ")";
}
std::string polarYText(const std::string& r, const std::string& phi) {
    return "(" + r + ")*sin(" + phi + ")";
}

PlotEngine::PlotEngine() {
    engine_.setVariable("e", 2.71828182846);
    engine_.setVariable("x", 0);
}

// x is set before each evaluation and keeps the last sample's value afterwards; any CalcError
// becomes nothing.
std::optional<double> PlotEngine::Wert(double x, const std::string& formula) {
    try {
        engine_.setVariable("x", x);
        return engine_.Eval(formula);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

std::optional<ScriptEngine::Formula> PlotEngine::prepare(const std::string& formula) {
    try {
        return engine_.prepare(formula);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

std::optional<double> PlotEngine::Wert(double x, const ScriptEngine::Formula& formula) {
    try {
        engine_.setVariable("x", x);
        return engine_.Eval(formula);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

PlotRun::PlotRun(PlotEngine& engine, const RunRequest& request, const FormulaMessageSink& message)
    : engine_(engine), request_(request) {
    const PlotMode mode = request.mode;
    // Derivatives need a Cartesian plot; a curve goes on in any mode.
    if (request.kind != RunKind::Curve && mode != PlotMode::Cart) {
        status_ = RunStatus::NotInMode;
        return;
    }
    // Parametric and polar formulas are read in t and evaluated in x.
    const auto prepare = [&](const std::string& typed, std::string& out) {
        // A formula typed in x becomes one in t, and after translation every standalone t becomes
        // x, so "x*x" and "t*t" end up the same.
        const std::string inT = mode == PlotMode::Cart ? typed : replaceStandalone(typed, 'x', 't');
        // preparePlotFormula is then called without the sink, so only this check reports, and its
        // Brackets status stays apart from an Invalid translation.
        if (!checkBrackets(commasToPoints(inT), message)) {
            status_ = RunStatus::Brackets;
            return false;
        }
        try {
            out = preparePlotFormula(inT);
        } catch (const CalcError&) {
            status_ = RunStatus::Invalid;
            return false;
        }
        if (mode != PlotMode::Cart) out = replaceStandalone(out, 't', 'x');
        return true;
    };
    if (!prepare(request.formula1, f1_)) return;
    if (mode != PlotMode::Cart && !prepare(request.formula2, f2_)) return;
    // Polar r and phi become x = (r)*cos(phi) and y = (r)*sin(phi), so from here a polar run is
    // evaluated as a parametric one.
    if (mode == PlotMode::Pola) {
        const std::string r = f1_, phi = f2_;
        f1_ = polarXText(r, phi);
        f2_ = polarYText(r, phi);
    }
    // A text the engine refuses leaves p1_ or p2_ empty; the run still starts, and none of its
    // samples has a value.
    p1_ = engine_.prepare(f1_);
    if (mode != PlotMode::Cart) p2_ = engine_.prepare(f2_);

    double from = request.view.xFrom, to = request.view.xTo;
    step_ = request.step;
    if (mode == PlotMode::Para) {
        // Parametric runs go from the smaller t to the larger with the step as given. Polar runs
        // keep tStart to tEnd and flip the step's sign to point there.
        if (request.tStart == request.tEnd) {
            status_ = RunStatus::TLimit;
            return;
        }
        from = std::min(request.tStart, request.tEnd);
        to = std::max(request.tStart, request.tEnd);
    } else if (mode == PlotMode::Pola) {
        from = request.tStart;
        to = request.tEnd;
        if (from > to) step_ = -step_;
    }
    const std::optional<long long> n = sampleCount(from, to, step_);
    // The second derivative evaluates points before the origin, so its count plus 12 must stay
    // within kMaxSamples.
    if (!n || (request.kind == RunKind::SecondDerivative && *n + 12 > kMaxSamples)) {
        status_ = RunStatus::Step;
        return;
    }
    origin_ = from;
    count_ = *n;

    switch (request.kind) {
    case RunKind::Curve:
        k_ = 0;
        break;
    case RunKind::FirstDerivative:
        // Starts outside the view, so the first segment is not drawn.
        lastF_ = value(origin_, p1_);
        previous_ = {origin_, request.view.top + 10, true};
        // k_ starts at 1: the quotient at sample k uses f at sample k - 1, which is already in
        // lastF_ for sample 0.
        k_ = 1;
        break;
    case RunKind::SecondDerivative: {
        // Twelve steps to the left of the view, so the curve has settled when it enters it.
        lastF_ = value(origin_ - 12 * step_, p1_);
        const std::optional<double> f = value(origin_ - 11 * step_, p1_);
        if (lastF_ && f) {
            const double d = (*f - *lastF_) / step_;
            if (std::isfinite(d)) lastD_ = d;
        }
        lastF_ = f;
        previous_ = {origin_ - 11 * step_, 0, true};
        // lastD_ holds the quotient from -12 to -11 steps, so the first next(), at k = -10, forms
        // a second difference at once.
        k_ = -10;
        break;
    }
    }
}

std::optional<double> PlotRun::value(double x,
                                     const std::optional<ScriptEngine::Formula>& formula) {
    if (!formula) return std::nullopt; // a text the engine refuses has no value anywhere
    return engine_.Wert(x, *formula);
}

PlotRun::Point PlotRun::pointAt(long long k) {
    // Sample k lies at origin + k*step, which is t in the parametric modes; origin -1, step 0.5
    // and k 4 give 1.
    const double t = origin_ + double(k) * step_;
    if (request_.mode == PlotMode::Cart) {
        const std::optional<double> y = value(t, p1_);
        // A missing value is carried as y 0 with ok false, so no segment is drawn to or from that
        // point.
        return {t, y.value_or(0), y.has_value()};
    }
    const std::optional<double> x = value(t, p1_);
    const std::optional<double> y = value(t, p2_);
    // A parametric point needs both coordinates; if either is missing, the point is not ok.
    return {x.value_or(0), y.value_or(0), x && y};
}

bool PlotRun::next(RunStep& out) {
    // A run whose constructor failed keeps a status other than Ok and yields no step.
    if (status_ != RunStatus::Ok || k_ >= count_) return false;
    out = RunStep{};
    const double pixels = request_.pixelsHigh;
    const PlotView& view = request_.view;
    Point p;
    switch (request_.kind) {
    case RunKind::Curve:
        p = pointAt(k_);
        if (request_.mode == PlotMode::Cart) {
            out.hasRow = true;
            out.rowX = p.x;
            if (p.ok) out.rowY = p.y;
        }
        // A segment is drawn only when both points have values and the previous y lies strictly
        // inside the view; sample 0 only sets the start, since previous_ is not yet ok.
        out.draw = k_ > 0 && previous_.ok && p.ok && inView(previous_.y);
        break;
    case RunKind::FirstDerivative: {
        const double x = origin_ + double(k_) * step_;
        const double before = origin_ + double(k_ - 1) * step_;
        const std::optional<double> f = value(x, p1_);
        p = {x, 0, false};
        if (f && lastF_) {
            const double d = (*f - *lastF_) / (x - before);
            // A quotient that is not finite, as at a pole, leaves the point not ok, which also
            // keeps the next segment from being drawn.
            if (std::isfinite(d)) p = {x, d, true};
        }
        lastF_ = f;
        out.draw = previous_.ok && p.ok && inView(previous_.y);
        break;
    }
    case RunKind::SecondDerivative: {
        const double x = origin_ + double(k_) * step_;
        const std::optional<double> f = value(x, p1_);
        std::optional<double> d;
        if (f && lastF_) {
            const double q = (*f - *lastF_) / step_;
            if (std::isfinite(q)) d = q;
        }
        p = {x, 0, false};
        if (d && lastD_) {
            const double dd = (*d - *lastD_) / step_;
            if (std::isfinite(dd)) p = {x, dd, true};
        }
        lastF_ = f;
        lastD_ = d;
        // Here the previous y need not lie inside the view; both ends are clamped below in any
        // case.
        out.draw = previous_.ok && p.ok;
        break;
    }
    }
    out.x0 = previous_.x;
    // Both ends are clamped to just outside the view, so a steep or infinite value still draws a
    // segment up to the edge.
    out.y0 = clampToView(previous_.y, view, pixels);
    out.x1 = p.x;
    out.y1 = clampToView(p.y, view, pixels);
    // The current point becomes the next start even when it is not ok, which breaks the line
    // across a gap.
    previous_ = p;
    ++k_;
    return true;
}

} // namespace vuvovo
