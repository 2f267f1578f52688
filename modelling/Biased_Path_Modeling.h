#pragma once
// TBiased_Path_Modeling: inverse-distance weighting of the lattice-consolidated control cells
// whose weights are flattened by the voxel's distance from an axis (the automatic axis through
// the value-weighted centroid, a line through two points, or a polyline table): w = 1 / (d^2 +
// Axis_Weight a^2). Node indices throughout. Layers run in parallel, each writing only its own
// voxels from inputs complete before the loop.

#include "core/TypeDefs.h"
#include "modelling/Point_Core.h"

#include <cstdint>
#include <memory>
#include <vector>

class TSolid;
class TReductor_1;

class TBiased_Path_Modeling {
public:
    struct TLine {
        std::int32_t X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0;
    };

    TBiased_Path_Modeling();
    ~TBiased_Path_Modeling();

    TPoints Points;
    TSolid* Solid = nullptr;  // not owned
    xyz_type P1{}, P2{};
    double Axis_Weight = 0;
    std::unique_ptr<TReductor_1> Reductor;
    bool Use_Polyline = false;
    std::vector<TLine> Line_List;

    // True when every layer was processed; false when the polyline table failed or on abort.
    bool Process();
    // The voxel's distance from the axis (1e27 when it projects onto no segment).
    double Axis_Distance(double x, double y, double z) const;
    void Process_Layer(int z);

private:
    bool Load_Polyline();
    // A degenerate automatic axis: every voxel is given axis distance 0 (plain weighting).
    bool no_axis_ = false;
};
