#pragma once
// TDelaunay: the Delaunay triangulation (TIN) of scattered XYZG points, and its refinement by
// splitting every triangle into four with the new vertices' values interpolated from the data.
//
// Points[0..2] are reserved (they hold a triangle around the data after Create_TIN, for
// callers that read them); data points start at index 3. Near-duplicates (X and Y each within
// 1e-7 of an earlier point) are merged into that point when they are added.
//
// Create_TIN triangulates the whole convex hull of the data: points are inserted in a spatially
// sorted, randomised order into a triangulation bounded by a symbolic point at infinity, with
// exact orientation and in-circle tests, so no hull triangle is lost and nothing depends on
// rounding. Points lying exactly on a common circle are triangulated one of the valid ways.
// Every TIN triangle lists its points in ascending index order (their order of addition);
// the winding is not normalised. Points with a missing (-1e27) or non-finite X or Y take no
// part.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

struct TParticles;

struct TPt {
    double X = 0, Y = 0, Z = 0, G = 0;
};

using TTriangle_Type_List = std::vector<triangle_type>;

class TDelaunay {
public:
    TDelaunay();

    std::vector<TPt> Points;
    TTriangle_Type_List TIN;

    // Appends the point, or averages Z and G into the first earlier point within 1e-7 in X
    // and in Y.
    void Add_Point(double X, double Y, double Z, double G);
    // The corners (X_Min, Y_Min), (X_Min, Y_Max), (X_Max, Y_Max), (X_Max, Y_Min), each with the
    // inverse-distance-squared mean of the points present (G 0); a corner within 1e-9 of a
    // point is not added. Without any point a corner gets Z 0.
    void Add_Perimeter_Points(double X_Min, double X_Max, double Y_Min, double Y_Max);
    // Replaces TIN by the triangulation of the data points.
    void Create_TIN();
    // Iterations times: every triangle becomes four (P1 m12 m13, m12 P2 m23, m13 m23 P3,
    // m12 m23 m13), the midpoints' Z and G being inverse-distance-squared means of the data
    // points. Nothing for Iterations < 1.
    void Subdivide_TIN(int Iterations);

    // Indices (into Points) of the corners of the triangles of the last Create_TIN, three per
    // triangle in TIN order.
    const std::vector<std::int32_t>& TIN_Indices() const { return tin_index_; }

private:
    void Hash_Insert(std::int32_t index);
    std::int32_t Hash_Find(double X, double Y) const;
    void Hash_Grow();
    TPt Interpolate_Data(double X, double Y) const;

    // Duplicate search: open-addressed table of cell keys, each holding the last point added
    // to the cell; cell_next_ chains the points of one cell.
    std::vector<std::uint64_t> hash_keys_;
    std::vector<std::int32_t> hash_heads_;
    std::vector<std::int32_t> cell_next_;
    std::size_t hash_used_ = 0;
    std::vector<std::int32_t> tin_index_;
};

// The Delaunay triangles of a point set (X3, Y3, Z3, and G when the set's G is defined, else
// 0), subdivided Iterations times. No perimeter points are added.
TTriangle_Type_List Triangulate_Subdivided(const TParticles& Particles, int Iterations);
void Triangulate_Subdivided(const TParticles& Particles, int Iterations, TTriangle_Type_List& Triangles);
