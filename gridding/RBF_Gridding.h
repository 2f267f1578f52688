#pragma once
// Radial basis function gridding: the points are averaged per grid node, eight boundary points
// are added, an exact thin-plate spline (phi(r) = r^2 ln r) through all of them is solved, every
// node is evaluated from it, optionally corrected across faults by the difference between a
// fault-aware and a plain inverse-distance estimate, and the node values are stretched onto the
// range of the input values.
//
// The system is dense (n x n doubles, n = consolidated points + 8, n^3 work), so it is refused
// above RBF_Max_Points with an Exception that says so.

class TVN_Grid;
struct TParticles;

inline constexpr int RBF_Max_Points = 8000;

// Particles is rewritten (consolidated points and boundary points): pass a copy. True; raises
// Exception when the system would be too large or cannot be allocated.
bool Interpolate_RBF2D(TVN_Grid& grid, TParticles& Particles, bool Faulted);
