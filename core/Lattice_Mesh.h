#pragma once
// A triangle mesh kept as its lattice: a buffer of node values and its geometry. Column c
// gives, row by row, the triangles (SW, SE, NE) and (SW, NE, NW) of each cell without a
// missing corner, the corners in ascending value order: the triangles a triangle list of the
// same cells holds, in its order, without holding them all (the buffer grows with the nodes,
// a list with nine values per triangle). The grid-map mesh builds it; contour tracing and the
// colour fill of band maps read it band of columns by band of columns.
//
// Not locked: it is filled and moved on one thread; afterwards any number of threads may read.

#include "core/TypeDefs.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class TLattice_Mesh {
public:
    std::int32_t X_Nodes = 0, Y_Nodes = 0;
    double X_Min = 0, Y_Min = 0, X_Spacing = 0, Y_Spacing = 0;
    std::vector<double> Data;  // node (c, r) at r + c * Y_Nodes
    // Added to every vertex, as the list's Translate does.
    double X_Offset = 0, Y_Offset = 0;
    // The list's extents: X and Y of the cells that give triangles, Z as the mesh builder sets
    // it.
    double Box_X_Min = 1e27, Box_X_Max = -1e27, Box_Y_Min = 1e27, Box_Y_Max = -1e27;
    double Z_Min = 1e27, Z_Max = -1e27;

    struct TRange {
        double x0 = 1e27, x1 = -1e27, y0 = 1e27, y1 = -1e27, z0 = 1e27, z1 = -1e27;
    };
    int Columns() const { return X_Nodes >= 2 && Y_Nodes >= 2 ? X_Nodes - 1 : 0; }
    std::int64_t Column_Count(int c) const;
    // Writes the triangles of column c from at on and returns the end; widens range by them.
    // With Crossed_By (levels in ascending order) only the cells within whose values a level
    // lies are written: the others give no contour segment. Only the cells whose values meet
    // [Meets_Lo, Meets_Hi] are written.
    triangle_item_type* Column_Triangles(int c, triangle_item_type* at, TRange& range,
                                         const std::vector<double>* Crossed_By = nullptr,
                                         double Meets_Lo = -HUGE_VAL, double Meets_Hi = HUGE_VAL) const;
    // Sets the box, the triangle count and the extents of the triangles' corners, on the pool.
    void Measure();
    void Translate(double Delta_X, double Delta_Y);

    // What Measure found: the number of triangles and the least and greatest X, Y and value of
    // their corners.
    std::int64_t Triangle_Count() const { return Triangles; }
    TRange Corner_Range() const { return Corners; }

    // The columns in bands of about 65536 triangles: their number, and the triangles of band k
    // (in the list's order) written into scratch.
    int Band_Count() const;
    // The columns [first, end) of band k.
    std::pair<int, int> Band_Column_Range(int k) const;
    std::size_t Band_Triangles(int k, std::vector<triangle_item_type>& scratch,
                               const std::vector<double>* Crossed_By = nullptr, double Meets_Lo = -HUGE_VAL,
                               double Meets_Hi = HUGE_VAL) const;
    // Every triangle in order, band by band, until each returns false.
    void For_Each_Band(const std::function<bool(const triangle_item_type* T, std::size_t n)>& each) const;

private:
    int Band_Columns() const;
    std::int64_t Triangles = 0;
    TRange Corners;
};
