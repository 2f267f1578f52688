#pragma once
// The triangle mesh of a grid map. Without faults the grid is resampled bilinearly onto a
// buffer 2 times finer (8 times for frequency grids, less for very large grids), optionally
// smoothed with small binomial kernels, and every buffer cell becomes two triangles. With
// faults the grid's own nodes are used, every cell a fault segment touches is cut along the
// fault line into pieces whose new vertices keep the value of their own side, triangles still
// straddling a fault are cut once more, and the mesh is smoothed without crossing faults.
// Settings come from ModPlot; fault segments from Render_Fault_Segments.

#include "core/Lattice_Mesh.h"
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

class TGrid_2_TriList {
public:
    // Builds the mesh of ModPlot.Grid; the caller owns it. Writes back ModPlot.Smooth and
    // ModPlot.Use_Faults when there is nothing to smooth or no fault to honour.
    std::unique_ptr<TTriangleList> Process();
    // The same mesh as its lattice, measured, when the map has no fault to honour (null
    // otherwise, with nothing built: Process then makes the list).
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
