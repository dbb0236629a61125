// The calculator's 2D and 3D values: complex numbers and vectors, their display forms and
// the keys that build, split and compute with them.
#include "calc/Calculator.h"

#include "calc/ValueFormat.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <cmath>

namespace vuvovo {

namespace {

constexpr double kHalfPi = 1.570796326794895;
constexpr double kTinyX = 0.000001; // stands in for a zero x when an angle is atan(y / x)

// Length, then the angle in the xy plane and the elevation, both in the current angle unit.
struct Polar {
    double r, phi, theta;
};

Polar polar(double x, double y, double z, double f) {
    Polar p{};
    p.r = checked(std::sqrt(checked(x * x + y * y + z * z)));
    // Uses atan of y/x, so phi stays within ±90 degrees. A zero x becomes kTinyX: (0, 1) gives
    // atan(1 000 000), just under 90 degrees.
    p.phi = std::atan(y / (x == 0 ? kTinyX : x)) / f;
    const double rho = std::sqrt(x * x + y * y);
    // Straight up or down the elevation has no quotient: take +-90 degrees (0 at the origin).
    p.theta = rho == 0 ? (z > 0 ? kHalfPi : z < 0 ? -kHalfPi : 0.0) / f : std::atan(z / rho) / f;
    return p;
}

// A number as it is stored: rounded to what the number text keeps.
double rounded(double v) {
    // The value goes through a round trip in numberText, so the divisions work on what a stored
    // text would hold.
    return readNumber(numberText(v));
}

} // namespace

// 2D and 3D levels are drawn from their stored components. XYZ shows them as they are, joined by
// ",". The angle form shows the polar values joined by "<". Example: complex 3,4 in degrees shows
// 5 and about 53.13. Every other level keeps its text.
std::string Calculator::renderValue(const Row& r) const {
    const std::string sep = vMode_ == VectorForm::XYZ ? "," : "<";
    if (r.tag == " Imag") {
        if (vMode_ == VectorForm::XYZ) return formatPair(r.x, r.y, sep);
        const Polar p = polar(readNumber(r.x), readNumber(r.y), 0, angleFactor_);
        return formatPair(numberText(p.r), numberText(p.phi), sep);
    }
    if (r.tag == " Vec") {
        if (vMode_ == VectorForm::XYZ) return formatTriple(r.x, r.y, r.z, sep);
        const Polar p = polar(readNumber(r.x), readNumber(r.y), readNumber(r.z), angleFactor_);
        return formatTriple(numberText(p.r), numberText(p.phi), numberText(p.theta), sep);
    }
    return r.text;
}

void Calculator::setComplex(int level, double x, double y) {
    Row& r = stack_[level];
    r.x = numberText(x);
    r.y = numberText(y);
    r.tag = " Imag";
    // The text is redrawn from the new components, so it follows the current display form.
    rerender(level);
}

void Calculator::setVector(int level, double x, double y, double z) {
    Row& r = stack_[level];
    r.x = numberText(x);
    r.y = numberText(y);
    r.z = numberText(z);
    r.tag = " Vec";
    rerender(level);
}

// The binary keys on 2D and 3D operands (decimal RPN). False when the pair has no rule
// with a 2D or 3D value in it.
bool Calculator::binary2D3D(Binary op) {
    const std::string t1 = stack_[1].tag, t2 = stack_[2].tag;
    const bool c1 = t1 == " Imag", c2 = t2 == " Imag", v1 = t1 == " Vec", v2 = t2 == " Vec";
    const bool r1 = t1.empty(), r2 = t2.empty();
    // A pair of plain reals has no rule here. The result of every rule is written into level 1
    // only.
    if (!c1 && !c2 && !v1 && !v2) return false;
    const Row& a = stack_[2]; // L2
    const Row& b = stack_[1]; // L1
    const double x2 = readNumber(a.x), y2 = readNumber(a.y), z2 = readNumber(a.z);
    const double x1 = readNumber(b.x), y1 = readNumber(b.y), z1 = readNumber(b.z);
    // value() is read only for plain operands; for 2D and 3D operands this stays 0 and is not
    // used.
    const double L2 = r2 ? value(2) : 0, L1 = r1 ? value(1) : 0;

    switch (op) {
    case Binary::Add:
        if (c2 && c1)
            setComplex(1, x2 + x1, y2 + y1);
        else if (c2 && r1)
            setComplex(1, x2 + L1, y2);
        else if (r2 && c1)
            setComplex(1, L2 + x1, y1);
        else if (v2 && v1)
            setVector(1, x2 + x1, y2 + y1, z2 + z1);
        else
            return false;
        return true;
    case Binary::Sub:
        if (c2 && c1)
            setComplex(1, x2 - x1, y2 - y1);
        else if (c2 && r1)
            setComplex(1, x2 - L1, y2);
        else if (r2 && c1)
            setComplex(1, L2 - x1, -y1);
        else if (v2 && v1)
            setVector(1, x2 - x1, y2 - y1, z2 - z1);
        else
            return false;
        return true;
    case Binary::Mul:
        // The complex product: (1,2) times (3,4) gives (3·1−4·2, 3·2+1·4) = (−5, 10).
        if (c2 && c1)
            setComplex(1, x1 * x2 - y1 * y2, x1 * y2 + x2 * y1);
        else if (c2 && r1)
            setComplex(1, x2 * L1, y2 * L1);
        else if (r2 && c1)
            setComplex(1, L2 * x1, L2 * y1);
        else if (v2 && r1)
            setVector(1, x2 * L1, y2 * L1, z2 * L1);
        else if (r2 && v1)
            setVector(1, L2 * x1, L2 * y1, L2 * z1);
        else if (v2 && v1)
            setVector(1, x2 * x1, y2 * y1, z2 * z1);
        else
            return false;
        return true;
    case Binary::Div: {
        // q and the numerators are rounded to number texts before dividing.
        const double q = rounded(x1 * x1 + y1 * y1);
        if (c2 && c1)
            setComplex(1, checkedDiv(rounded(x1 * x2 + y1 * y2), q),
                       checkedDiv(rounded(x1 * y2 - x2 * y1), q));
        else if (r2 && c1)
            setComplex(1, checkedDiv(rounded(L2 * x1), q), checkedDiv(rounded(-L2 * y1), q));
        else if (c2 && r1)
            setComplex(1, checkedDiv(x2, L1), checkedDiv(y2, L1));
        else if (v2 && v1) // the cross product L2 x L1
            setVector(1, y2 * z1 - z2 * y1, z2 * x1 - x2 * z1, x2 * y1 - y2 * x1);
        else
            return false;
        return true;
    }
    // Pow and Root have no 2D or 3D rule.
    default:
        return false;
    }
}

bool Calculator::unary2D(Unary op) {
    // Level 1's components are read as a complex number; s is its length.
    const double x = readNumber(stack_[1].x), y = readNumber(stack_[1].y);
    const double s = std::sqrt(checked(x * x + y * y));
    switch (op) {
    case Unary::Square:
        // (1,2) squared gives (1−4, 2·1·2) = (−3, 4).
        setComplex(1, x * x - y * y, y * x + x * y);
        return true;
    case Unary::Sqrt: {
        // The principal root, half the quadrant-correct angle, without a detour through
        // sine and cosine (which leaves 1E-17 where the part is zero).
        const double re = std::sqrt(std::max(s + x, 0.0) / 2),
                     im = std::sqrt(std::max(s - x, 0.0) / 2);
        // The imaginary part takes y's sign, giving the principal root: for (−3, 4), s = 5, re =
        // √((5−3)/2) = 1 and im = √((5+3)/2) = 2. The max with 0 keeps a rounding error from
        // giving a negative radicand.
        setComplex(1, re, y < 0 ? -im : im);
        return true;
    }
    case Unary::Inverse: {
        // The inverse is the conjugate divided by the rounded squared length.
        const double n = rounded(x * x + y * y);
        setComplex(1, checkedDiv(x, n), checkedDiv(-y, n));
        return true;
    }
    case Unary::Negate:
        setComplex(1, -x, -y);
        return true;
    case Unary::Ln:
        // The angle comes from atan2 in radians, whatever the angle unit is.
        setComplex(1, checkedLog(s), std::atan2(y, x));
        return true;
    default:
        return false;
    }
}

void Calculator::xyWinkel() {
    if (anyCursorMode()) LeaveCursorModes();
    try {
        SaveLastStack();
        // Only the form changes; the stored components stay. Switching back therefore redraws
        // exactly the same XYZ text.
        vMode_ = vMode_ == VectorForm::XYZ ? VectorForm::WIN : VectorForm::XYZ;
        for (int n = 1; n <= kLevels - 1; ++n)
            if (stack_[n].tag == " Imag" || stack_[n].tag == " Vec") rerender(n);
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

void Calculator::imaginaer() {
    if (anyCursorMode()) LeaveCursorModes();
    if (kalkMode_ == CalcMode::ALG) {
        if (onMessage) onMessage("Please use RPN mode for komplex numbers", "Error");
        return;
    }
    // In a base the key does nothing, without a message.
    if (zBasis_ != Base::DEC) return;
    try {
        SaveLastStack();
        const bool xyz = vMode_ == VectorForm::XYZ;
        Row& l1 = stack_[1];
        // Two plain levels combine into one complex number: L2 gives the real part, L1 the
        // imaginary part. In the angle form they are length and angle: 2 and 90 degrees give x =
        // 2·cos(pi/2) and y = 2. The shown text keeps the two texts as typed.
        if (l1.tag.empty() && stack_[2].tag.empty()) {
            std::string x = stack_[2].text, y = l1.text;
            if (!xyz) {
                const double r = value(2), a = value(1) * angleFactor_;
                x = numberText(r * std::cos(a));
                y = numberText(r * std::sin(a));
            }
            const bool wasOpen = stack_.entryOpen();
            l1.text = formatPair(stack_[2].text, l1.text, xyz ? "," : "<");
            l1.x = x;
            l1.y = y;
            l1.tag = " Imag";
            stack_.stackUp2to49n();
            if (wasOpen) finishEntryInPlace();
        } else if (l1.tag == " Imag") {
            const std::string x = l1.x, y = l1.y;
            std::string first = x, second = y;
            if (!xyz) {
                const Polar p = polar(readNumber(x), readNumber(y), 0, angleFactor_);
                first = numberText(p.r);
                second = numberText(p.phi);
            }
            // Levels shift up one, from the top down, so each level is copied before it is
            // overwritten. Level 2 then takes the real part (or length), and level 1 the imaginary
            // part (or angle).
            for (int n = kLevels; n >= 3; --n)
                stack_.copyFields(n, n - 1);
            stack_[2].text = alignRight(first);
            stack_[2].tag.clear();
            stack_[1].text = alignRight(second);
            stack_[1].tag.clear();
        } else {
            // Any other tag on level 1 leaves the stack alone, though the Last copy has already
            // been saved.
            return;
        }
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

void Calculator::vektor() {
    if (anyCursorMode()) LeaveCursorModes();
    if (kalkMode_ == CalcMode::ALG) {
        if (onMessage) onMessage("Please use RPN mode for vector operations", "Error");
        return;
    }
    if (zBasis_ != Base::DEC) return;
    try {
        SaveLastStack();
        const bool xyz = vMode_ == VectorForm::XYZ;
        // Three plain levels build a vector: L3, L2 and L1 give x, y, z, or length, phi and theta
        // in the angle form.
        if (stack_[1].tag.empty() && stack_[2].tag.empty() && stack_[3].tag.empty()) {
            CompleteEntry();
            Row built = stack_[1];
            if (xyz) {
                built.x = stack_[3].text;
                built.y = stack_[2].text;
                built.z = stack_[1].text;
                built.text = formatTriple(built.x, built.y, built.z, ",");
            } else {
                const double r = value(3), phi = value(2), theta = value(1), f = angleFactor_;
                // rho is the length's projection on the xy plane, and x = rho·cos(phi). y comes
                // from the rounded rho and x as √(rho² − x²), so it is never negative. Example: 2,
                // 0, 0 gives (2, 0, 0).
                const double rho = r * std::cos(f * theta);
                const double x = rho * std::cos(f * phi);
                const double rt = rounded(rho), xt = rounded(x);
                built.x = numberText(x);
                built.y = numberText(checkedSqrt(rt * rt - xt * xt));
                built.z = numberText(rho * std::tan(f * theta));
                built.text = formatTriple(numberText(r), numberText(phi), numberText(theta), "<");
            }
            built.tag = " Vec";
            stack_[1] = built;
            // Two levels were used up. Each level from 2 upward takes the fields of the one two
            // above, in rising order, so every source is read before it is overwritten.
            for (int n = 2; n <= kLevels - 2; ++n)
                stack_.copyFields(n, n + 2);
        } else if (stack_[1].tag == " Vec") {
            const Row v = stack_[1];
            std::string parts[3] = {v.x, v.y, v.z};
            if (!xyz) {
                const Polar p =
                    polar(readNumber(v.x), readNumber(v.y), readNumber(v.z), angleFactor_);
                parts[0] = numberText(p.r);
                parts[1] = numberText(p.phi);
                parts[2] = numberText(p.theta);
            }
            // Splitting goes the other way: the levels move up two from the top down. Then L3, L2
            // and L1 take the three parts in order.
            for (int n = kLevels; n >= 4; --n)
                stack_.copyFields(n, n - 2);
            for (int i = 0; i < 3; ++i) {
                stack_[3 - i].text = alignRight(parts[i]);
                stack_[3 - i].tag.clear();
            }
        } else {
            return;
        }
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

void Calculator::PushComplex(const std::string& re, const std::string& im) {
    if (anyCursorMode()) LeaveCursorModes();
    CompleteEntry();
    stack_.liftStack();
    Row& r = stack_[1];
    r.tag = " Imag";
    r.x = re;
    r.y = im;
    try {
        // The angle form can throw on components beyond range. The pair is then shown as given,
        // with the current separator.
        rerender(1);
    } catch (const CalcError&) {
        r.text =
            formatPair(re, im, vMode_ == VectorForm::XYZ ? "," : "<"); // a polar form beyond range
    }
    RefreshDisplay();
}

} // namespace vuvovo
