#pragma once
// The p-q window as a solver: x^2 + px + q = 0 with p and q in Text(1) and Text(2), the
// roots x1 and x2 in Text(3) and Text(4), complex ones as "re +im i" and "re -im i".
#include "collection/Solver.h"

namespace vuvovo {

// Keys of SolverValues::numbers: the parts of a complex result, x1 = re + im i and
// x2 = re - im i, kept for the push of a root as a 2D value.
inline constexpr const char* kPqReal = "re";
inline constexpr const char* kPqImaginary = "im";

// Both inputs must be given (0 is "not given"); any fault is the input-fault message, with
// x1 and x2 emptied.
void pqRoots(SolverValues& values);
SolverDeclaration pqDeclaration();

} // namespace vuvovo
