#include "formula/PqFormula.h"

#include "core/CheckedMath.h"
#include "formula/Polynomials.h"

namespace vuvovo {

void pqRoots(SolverValues& v) {
    // No root of an earlier calculation may stand beside a fault.
    v.setText(3, {});
    v.setText(4, {});
    const PqOutcome out = pqFormula(v[1], v[2], v.separator());
    if (out.status != PqStatus::Ok) throw CalcError(ErrOverflow);
    v.setText(3, out.x1);
    v.setText(4, out.x2);
    v.numbers[kPqReal] = out.re;
    v.numbers[kPqImaginary] = out.im;
}

SolverDeclaration pqDeclaration() {
    SolverDeclaration d;
    d.fields = {{"p"}, {"q"}, {"x1"}, {"x2"}};
    d.countedFields = 2; // the roots are results only, never read back
    d.minGiven = d.maxGiven = 2;
    d.formula = pqRoots;
    return d;
}

} // namespace vuvovo
