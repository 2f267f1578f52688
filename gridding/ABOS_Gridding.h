#pragma once
// ABOS gridding (approximation based on smoothing): the surface is built in passes; each pass
// spreads the current residuals of the control points over the grid, relaxes them with a
// directional tension sweep and a roughness-weighted smoothing, and adds the result to the
// running surface, until every point is matched within the tolerance or the pass limit is
// reached. With Faulted, the grid's fault segments block every neighbourhood and search.

#include <cstdint>
#include <vector>

class TVN_Grid;
struct TParticles;

// One distinct control point: Z is the mean of the Count values at this location.
struct TABOS_Point {
    double X = 0, Y = 0, Z = 0;
    std::int32_t Count = 0;
};

// The exact bit patterns of a location.
struct TCoordinate_Key {
    std::int64_t X = 0, Y = 0;
    bool operator==(const TCoordinate_Key&) const = default;
};

using TDouble_Array = std::vector<double>;
using TInteger_Array = std::vector<std::int32_t>;

// Smoothness and Accuracy (percent of the Z range) at least 0, Tension 0..3, Max_Iterations
// 1..100. False, grid untouched, for a missing grid, no points or no nodes; otherwise the
// nodes, the Faulted flag and the notes lines are written.
bool Interpolate_ABOS(TVN_Grid* Grid, const TParticles& Particles, double Smoothness, double Accuracy, int Tension,
                      int Max_Iterations, bool Faulted);
