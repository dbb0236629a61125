#pragma once
// Solids of the formula collection as solver declarations: cube, cuboid, cylinder, cone,
// pyramid, sphere and spherical cap. Where a window has result-only fields (the cuboid's
// surface and diagonal, ...), only the fields before them are counted.
#include "collection/Solver.h"

namespace vuvovo {

SolverDeclaration cubeDeclaration();
SolverDeclaration cuboidDeclaration();
SolverDeclaration cylinderDeclaration();
SolverDeclaration coneDeclaration();
SolverDeclaration pyramidDeclaration();
SolverDeclaration sphereDeclaration();
SolverDeclaration sphericalCapDeclaration();

} // namespace vuvovo
