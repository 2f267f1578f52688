#pragma once
// The triangle mesh of a grid map. Without faults the grid is resampled bilinearly onto a
// buffer 2 times finer (8 times for frequency grids, less for very large grids), optionally
// smoothed with small binomial kernels, and every buffer cell becomes two triangles. With
// faults the grid's own nodes are used, every cell a fault segment touches is cut along the
// fault line into pieces whose new vertices keep the value of their own side, triangles still
// straddling a fault are cut once more, and the mesh is smoothed without crossing faults.
// Settings come from ModPlot; fault segments from Render_Fault_Segments.

#include "core/TypeDefs.h"
#include "core/XyList.h"

#include <cstdint>
#include <memory>
#include <vector>

// A piece of a cell while it is cut: its corners with their values. Cuts may add corners
// beyond the cell's own four; all of them are kept.
struct TCell_Polygon {
    std::vector<xyz_type> P;
    int Count() const { return static_cast<int>(P.size()); }
    void Add(const xyz_type& p) { P.push_back(p); }
};

// The unfaulted mesh kept as its lattice: the buffer and its geometry. Column c gives, row by
// row, the triangles (SW, SE, NE) and (SW, NE, NW) of each cell without a missing corner, the
// corners in ascending value order: the triangles of the list Triangulate_Unfaulted_Grid
// writes, in its order, without holding them all (the buffer grows with the grid, the list
// with nine values per triangle).
class TLattice_Mesh {
public:
    std::int32_t X_Nodes = 0, Y_Nodes = 0;
    double X_Min = 0, Y_Min = 0, X_Spacing = 0, Y_Spacing = 0;
    std::vector<double> Data;  // node (c, r) at r + c * Y_Nodes
    // Added to every vertex, as the list's Translate does.
    double X_Offset = 0, Y_Offset = 0;
    // The list's extents: X and Y of the cells that give triangles, Z as Process sets it.
    double Box_X_Min = 1e27, Box_X_Max = -1e27, Box_Y_Min = 1e27, Box_Y_Max = -1e27;
    double Z_Min = 1e27, Z_Max = -1e27;

    struct TRange {
        double x0 = 1e27, x1 = -1e27, y0 = 1e27, y1 = -1e27, z0 = 1e27, z1 = -1e27;
    };
    int Columns() const { return X_Nodes >= 2 && Y_Nodes >= 2 ? X_Nodes - 1 : 0; }
    std::int64_t Column_Count(int c) const;
    // Writes the triangles of column c from at on and returns the end; widens range by them.
    // With Crossed_By (levels in ascending order) only the cells within whose values a level
    // lies are written: the others give no contour segment.
    triangle_item_type* Column_Triangles(int c, triangle_item_type* at, TRange& range,
                                         const std::vector<double>* Crossed_By = nullptr) const;
    // The box (and the triangles' Z range) over every column, on the pool.
    void Measure(double& x0, double& x1, double& y0, double& y1, double& z0, double& z1) const;
    void Translate(double Delta_X, double Delta_Y);
};

class TGrid_2_TriList {
public:
    // Builds the mesh of ModPlot.Grid; the caller owns it. Writes back ModPlot.Smooth and
    // ModPlot.Use_Faults when there is nothing to smooth or no fault to honour.
    std::unique_ptr<TTriangleList> Process();
    // The same mesh as its lattice when the map has no fault to honour (null otherwise, with
    // nothing built: Process then makes the list).
    std::unique_ptr<TLattice_Mesh> Process_Lattice();

    std::int32_t X_Nodes = 0, Y_Nodes = 0;
    double X_Min = 0, Y_Min = 0, X_Spacing = 0, Y_Spacing = 0;
    std::int32_t Resolution = 1;
    std::vector<double> Data;

    double Node_X(int c) const { return X_Min + c * X_Spacing; }
    double Node_Y(int r) const { return Y_Min + r * Y_Spacing; }
    std::size_t Node_Index(int c, int r) const { return static_cast<std::size_t>(r) + static_cast<std::size_t>(c) * Y_Nodes; }

    // The refinement for a grid of nx x ny nodes: 1 with faults, else 2 (8 for frequency
    // grids), lowered until the buffer has at most 8,000,000 cells.
    static int Mesh_Resolution(int nx, int ny, bool Use_Faults, bool Frequency_Grid);

    // Exposed for their tests.
    void Split_Polygon_By_Line(const TCell_Polygon& Poly, double x1, double y1, double x2, double y2,
                               TCell_Polygon& L, TCell_Polygon& R) const;
    bool Segment_Touches_Cell(const xy_type& P1, const xy_type& P2, double West, double East, double South,
                              double North) const;

private:
    void Use_Source_Grid();
    void Prepare_Refined_Buffer();
    double Sample_Source_Grid(double x, double y) const;
    void Smooth_HiRes_Grid();
    void Triangulate_Unfaulted_Grid();
    void Triangulate_Faulted_Grid();
    void Add_Polygon_Fan(const TCell_Polygon& Poly);
    void Remove_Fault_Crossings();

    // Steps 1 to 6 of Process: settings, refinement, buffer, smoothing.
    void Prepare();
    // The buffer, with its geometry, moves into m.
    void Move_To_Lattice(TLattice_Mesh& m);

    std::unique_ptr<TTriangleList> TriList;
};

// Smooths a mesh's values in place without letting them flow across the fault segments:
// corners are welded into vertices (tolerance), vertices are linked along edges that cross no
// fault, and each pass moves every vertex a bounded step towards a plane fitted to its
// neighbours, weighted by how close their values are. X and Y stay.
void Smooth_TriList(TTriangleList* List, double Tolerance, int Passes);
