#pragma once
// Gridding methods without a weighting scheme: the value of the nearest point (empty nodes
// infilled afterwards), the distance to the nearest point, the sum or number of points in a
// node's cell, and the number of points within a radius. Nodes are visited column by column.
// Faulted: a point across a fault of the grid is dropped (closest point, radial count) or has
// its squared distance multiplied by the grid's Fault_Multiplier (distance to point).

class TVN_Grid;
struct TParticles;

// Every point counts, also those outside the grid's extent.
void Interpolate_Closest_Point(TVN_Grid& grid, const TParticles& Particles, bool Faulted);
void Interpolate_Distance_To_Closest_Point(TVN_Grid& grid, const TParticles& Particles, bool Faulted);
// Algorithm 11: sum of the values in the cell; 12: number of points in it. Cell bounds are
// inclusive, so a point on a shared edge counts in both cells.
void Interpolate_Frequency(TVN_Grid& grid, const TParticles& Particles, int Algorithm);
// Radius = X_Spacing x RADIAL_COUNT "RADIUS".
void Interpolate_Radial_Count(TVN_Grid& grid, const TParticles& Particles, bool Faulted);
