#pragma once
// Contours to grid (command 1079, section "CONTOURS2GRID"): a grid at the project's grid
// dimensions from contour points, the rows of a datasheet file (ADD_VNDAT, VNDAT_NAME: X, Y, Z
// in its first three data columns) and the line vertices of a 2D diagram file (ADD_VN2D,
// VN2D_NAME), saved as GRID_NAME. The points are reduced to one per node (the mean Z of the
// points nearest to it, in the order their nodes were first seen), densified by three passes
// that add the centroid of every triangle at least a grid cell large (Super_Triangle_Triangles,
// in its sorted order), placed on their nodes (never on the last column or row; a later point
// replaces an earlier one) and the other nodes filled from the nearest point per octant
// (Fill_Octant_Nodes). Points outside the grid steer triangulation and fill but are never placed.
// Failures are error messages and make Process false; the grid file is then not written.
// Main thread (the fill runs its columns on the thread pool).

#include "core/TypeDefs.h"
#include "gridding/Contour_Grid_Engine.h"

#include <memory>
#include <string>
#include <vector>

class TCommand_Registry;
class TVN_Grid;

class TContours_2_Grid {
public:
    // Reads the options.
    TContours_2_Grid();
    ~TContours_2_Grid();
    // True when the grid was built and saved.
    bool Process();

    bool Add_VnDat = false;
    std::string VnDat_Name;
    bool Add_Vn2d = false;
    std::string Vn2d_Name;
    std::string Grid_Name;

    // The steps of Process, in their order, over Points and Grid (a null grid at the project's
    // dimensions once Process has begun).
    bool Add_Datasheet_Points();
    bool Add_Diagram_Points();
    void Reductorate();
    // False, with a message line, when a grid spacing is not positive.
    bool Densify();
    // One densification pass: the triangles of the points as they stand, each of at least a
    // cell's area adding its centroid at the end of Points. Returns the pass's triangles.
    std::vector<TIndex_Triangle> Densify_Pass();
    void Assign_Points();
    bool Fill_Missing_Nodes();

    std::vector<xyz_type> Points;
    std::unique_ptr<TVN_Grid> Grid;
};

// Registers 1079.
void Add_Contours_To_Grid_Rows(TCommand_Registry& Registry);
