#pragma once
// TGrid_Maker, the gridding driver every command goes through to turn control points into a
// grid: it adds external points and declusters them, prepares the fault segments, runs the
// method of GRIDDING METHOD over the current grid block with the composite steps around it
// (polynomial enhancement, logarithmic gridding, high fidelity, smoothing, densification,
// maximum-distance and polygon filters, hybrids of several methods, colour channels, double
// gridding with faults), writes the grid's metadata and the LEGEND VMIN / VMAX settings, and
// hands the new grid to the caller.
//
// Use:
//   TGrid_Maker maker(command, datasheet);
//   maker.Z_Equals_Color = ...;
//   std::unique_ptr<TVN_Grid> grid = maker.Create_Grid_Model(points, grid_file_name);
// Main thread only; the methods use worker threads of their own.

#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>

class TSuperGrid;
class TVN_Grid;
struct TParticles;

// The lattice of the grid to be made; commands and the grid dimension dialog set it, the
// driver recomputes its node counts from the extent and spacing.
extern blok_type Grid_Block;

// GRIDDING METHOD codes.
enum TGridding_Method {
    gmTriangulation = 1,
    gmInverse_Distance = 2,
    gmTrend_Polynomial = 3,
    gmTrend_Residuals = 4,
    gmKriging = 5,
    gmDirectional = 6,
    gmDistance_To_Point = 7,
    gmClosest_Point = 8,
    gmHybrid = 10,
    gmCumulative = 11,
    gmSample_Density = 12,
    gmDip = 13,
    gmPlane = 14,
    gmSimple_Inverse_Distance = 15,
    gmRadial_Basis = 16,
    gmABOS = 18
};

class TGrid_Maker {
public:
    // Reads the options of the fields below; Set_Dimensions and Z_Equals_Color start false.
    TGrid_Maker(std::uint32_t A_Command, TSuperGrid* A_SuperGrid);

    // A new grid of the points (worked on as a copy), or none after a failure (reported in the
    // progress window). A method code the table does not offer is refused with an error line
    // before any work, inverse distance over fewer than 1 nearest point (GRIDDING INVERSE_POINTS)
    // before it runs. Grid_Name is the file the caller will save it to: it heads the
    // metadata and names the kriging report. Ledger is not used.
    std::unique_ptr<TVN_Grid> Create_Grid_Model(const TParticles& Particles, const std::string& Grid_Name,
                                                TSuperGrid* Ledger = nullptr);

    std::uint32_t Command;
    TSuperGrid* SuperGrid;
    bool Add_XYZ;
    bool Decluster;
    std::int32_t Decluster_Method;  // 0 automatic, 1 closest point, 2 distance weighted, 3 highest, 4 lowest
    double Decluster_Resolution;    // DECLUSTER_XYZ RESOLUTION percent of the project's X spacing
    bool Decluster_Report;
    bool Faulted;                   // cleared when no fault segment results
    std::int32_t Gridding_Method;
    bool Set_Dimensions = false;    // ask for the lattice from the points' extent first
    bool Z_Equals_Color = false;    // Z is a 24-bit colour, gridded channel by channel

private:
    // Declustering ran on the points of this request (never for the dip method).
    bool Declustered = false;

    // One pass of the driver over the points as they stand; the points end as they began.
    std::unique_ptr<TVN_Grid> Make_Grid(TParticles& Points, const std::string& Grid_Name);
    std::unique_ptr<TVN_Grid> Run_Method(TParticles& Points, const std::string& Grid_Name);
    std::unique_ptr<TVN_Grid> Kriged_Grid(TParticles& Points, const std::string& Grid_Name);
    std::unique_ptr<TVN_Grid> Hybrid_Grid(TParticles& Points, const std::string& Grid_Name);
    std::unique_ptr<TVN_Grid> Color_Channel_Grid(TParticles& Points);
    // The fault segments for this pass (from the points, or from the first-pass grid), chained
    // per fault; Faulted is cleared when none result.
    void Prepare_Faults(const TParticles& Points, const TVN_Grid* First_Pass);
};

// Minimum point count of a gridding method.
int Gridding_Method_Minimum_Points(int Method);
