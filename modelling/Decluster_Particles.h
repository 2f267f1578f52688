#pragma once
// Declustering of a plan point set on the project's grid: one point per occupied cell of the
// project's X and Y lattice (its own grid when no project is open), valued by the method (0
// the cell mean, 1 the nearest point's value, 2 inverse-distance weighted, 3 the highest, 4 the
// lowest). Resolution is the percent of the X spacing the cells are cut to.

class TSuperGrid;
struct TParticles;

// False when the declustering fails (its message written) or, with Report, when the user
// declines the summary.
bool Decluster_Particles(TParticles& Points, int Method, double Resolution, bool Report, TSuperGrid* Sheet);
