#pragma once
// Algorithm 8 "Inverse Distance - Advanced": inverse-distance weighting whose exponent depends
// on how steeply a control point lies from the voxel, the horizontal exponent Eh for level
// points, the vertical one Ev straight above or below, blended linearly with the inclination:
// e = Eh - |incl / 90| * (Eh - Ev), weight 1 / d^e. MOD IDW_SEARCH_METHOD picks how points are
// chosen:
//   0 TModeler_IDW_Advanced_Fast: the nearest points of the point tree (IDW_MAX_POINTS, at most
//     IDW_MAX_POINTS_BH per borehole), a negative exponent taken positive; parallel;
//   1 TModeler_IDW_Sector_Based: within the search radius, the closest point of each bearing and
//     inclination wedge; the wedge table is per-voxel state, so it runs on one thread;
//   2 TModeler_IDW_Advanced_Classic: every control point; parallel.
// Fast and sector-based may damp the found points' values by the concentration model.

#include "gridding/Neighbour_Queues.h"
#include "modelling/Modeler_Core.h"

#include <array>
#include <memory>

class TConcentration;

// The exponent of a point at offset D with length d (inclination 0 when d is 0).
double IDW_Advanced_Exponent(const xyz_type& D, double d, double Eh, double Ev);

class TModeler_IDW_Advanced_Classic : public TModeler_Core {
public:
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
};

class TModeler_IDW_Advanced_Fast : public TModeler_Core {
public:
    TModeler_IDW_Advanced_Fast();
    ~TModeler_IDW_Advanced_Fast() override;
    std::unique_ptr<TConcentration> Conc;
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
    // Walks the voxels in blocks of Block^3, each block's points found by one tree search.
    bool Process_Model() override;

private:
    static constexpr int Block = 4;
    // The blocks of column XB and layer ZB along Y; false at once when the abort flag is up.
    bool Process_Blocks(int XB, int ZB);
    // The weighted mean of the voxel's n points (pts in ascending distance; Conc may damp them).
    void Estimate(const xyz_type& Node_Global, int X, int Y, int Z, TXYZNodeArray& pts, int n);
};

struct TSearch_Wedge {
    std::int32_t Min_Bearing = 0, Max_Bearing = 0, Min_Inclination = 0, Max_Inclination = 0;
    double Closest_Distance = 0;
    std::int32_t Point_Index = -1;
};

class TModeler_IDW_Sector_Based : public TModeler_Core {
public:
    TModeler_IDW_Sector_Based();
    ~TModeler_IDW_Sector_Based() override;
    std::unique_ptr<TConcentration> conc;
    std::int32_t total_search_bearings = 0;
    std::int32_t total_search_inclinations = 0;
    // Used from index 1 in both directions.
    std::array<std::array<TSearch_Wedge, 19>, 37> Search_Wedge{};
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
    // Always on the calling thread, whatever MultiThread says.
    bool Process_Model() override;
};

// The concentration model of the two tree-based searches, or none when IDW_CONCENTRATE is off.
std::unique_ptr<TConcentration> Make_IDW_Concentration(const TSolid& Solid);
