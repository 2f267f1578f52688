#pragma once
// The trench excavation report (command 1097, section TRENCH_REPORT): the in-place volume that
// a trench (TTrenchGeometry, centerline segments from four datasheet columns) excavates from a
// solid model, by unit G value (lithology, stratigraphy, hydrostratigraphy) or, for a numeric
// model, by value category with volume-weighted statistics, written into the ledger. The
// ground is a grid file or the stepped top of the model. Optionally an excavation block model
// is written (the trench voxels removed, or only they kept); it replaces the old file
// atomically, so a failed save leaves the old one.
//
// Every failure is one "Error: " line and a false answer; the ledger is only touched once the
// volumes are known. Only the voxel window around the trench box is visited, column by column
// on the worker pool; the sums run in a fixed order, so every worker count gives the same
// report.

#include "compilers/stats/Trench_Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

class TSuperGrid;
class TVN_Grid;
class TSolid;
class TCommand_Registry;

struct TTrenchStats {
    double Volume = 0, ValidVolume = 0, Sum = 0, MinValue = 0, MaxValue = 0;
    void Add(double V, double Value, bool ValidValue);
};

// The bilinear value of a grid; none outside its node extent or beside a null node.
class TTrench_Grid_Surface : public TTrenchSurface {
public:
    explicit TTrench_Grid_Surface(const TVN_Grid& Grid) : grid(Grid) {}
    bool TryGetZ(double X, double Y, double& Z) const override;

private:
    const TVN_Grid& grid;
};

// The nearest column's height of a [X_Nodes][Y_Nodes] table over a solid's lattice.
class TTrench_Top_Surface : public TTrenchSurface {
public:
    TTrench_Top_Surface(const TSolid& Solid, std::vector<double> Heights);
    bool TryGetZ(double X, double Y, double& Z) const override;
    // Top face of the highest defined voxel of each column, -1e27 where there is none; false
    // after an abort request.
    static bool Model_Top(const TSolid& Solid, std::vector<double>& Heights);

private:
    double x_min, y_min, dx, dy;
    int nx, ny;
    std::vector<double> heights;  // [i * ny + j]
};

// The voxels I0..I1 x J0..J1 x all layers of a lattice (node centres at Min + index x spacing).
struct TTrench_Window {
    double X_Min = 0, Y_Min = 0, Z_Min = 0, DX = 0, DY = 0, DZ = 0;
    int I0 = 0, I1 = -1, J0 = 0, J1 = -1, Layers = 0;
    double ZLo = 0, ZHi = 0;
    int Columns() const { return I1 - I0 + 1; }
    int Rows() const { return J1 - J0 + 1; }
};

// The 27-sample quarter counts of every window voxel, Quarters[((i - I0) * Rows + j - J0) *
// Layers + k], on the worker pool. Raises the geometry's error of the first voxel in layer,
// row, column order that has one; false after an abort request.
bool Trench_Window_Quarters(const TTrenchGeometry& Geometry, const TTrench_Window& Window,
                            const TTrenchSurface& Surface, std::vector<std::uint16_t>& Quarters);

// Set false when a report starts, true when its block model holds a defined voxel.
extern bool Excavation_Model_Has_Values;

// Columns: X1, Y1, X2, Y2 when exactly four are given, else the LINES keys.
bool Trench_Report_Compiler(TSuperGrid* Input, TSuperGrid* Report, const std::vector<int>& Columns);

// Row 1097: the ledger prepared, the source loaded when DATA_SOURCE asks, the block model
// displayed when one with values was written; the ledger released on failure.
void Add_Trench_Report_Rows(TCommand_Registry& Registry);
