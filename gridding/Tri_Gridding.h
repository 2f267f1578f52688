#pragma once
// Triangulation gridding: the Delaunay network of the points, every grid node on a triangle
// set to the triangle's plane at the node. Optionally the point set is first widened by up to
// 16 interpolated points on the perimeter of its extent ("edge points"), and the nodes left
// empty after the triangles are filled by inverse-square-distance weighting of the triangle
// corners; without that, nodes off the network keep the default value.
//
// Settings, section TRIGRID: ADD_EDGE_POINTS, DEFAULT_Z_IS_NULL, DEFAULT_Z.

#include "gridding/Delaunay.h"

class TVN_Grid;
struct TParticles;

// The triangulation method on the dispatcher's own copy of the point set (edge points are
// added to it). The grid's lattice must be set. Always true.
bool Triangulate_And_Grid(TVN_Grid& grid, TParticles& Particles, bool Faulted);

// Appends the edge points (ID -1) to the set; the result is the check for at least 3 points.
bool Add_Edge_Points(TParticles& Particles);

// Fills the grid from the triangles (which it consumes). With interpolate_edge_points the
// nodes start null and the empty ones are filled from the triangle corners afterwards;
// otherwise they start at default_z. When Faulted, a triangle with an edge across one of the
// grid's fault segments is skipped and corner distances across a fault are lengthened by the
// grid's Fault_Multiplier. An abort stops early. Always true.
bool Interpolate_Triangulation(TVN_Grid& grid, TTriangle_Type_List TIN, bool interpolate_edge_points,
                               double default_z, bool Faulted);
