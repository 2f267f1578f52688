#pragma once
// Algorithm 5 flavour 3 "Directional Weighting", TModeler_Dweight: the compass around each voxel
// is cut into whole-degree sectors; the closest control point of each sector counts, weighted by
// its squared distance to the power of the sector's exponent, which is smaller in a cone around
// the favoured direction D (the direction from the point towards the voxel; with
// MOD DWEIGHT_BIDIRECTIONAL also the opposite one). MOD DWEIGHT_STRENGTH sets the cone's
// half-widths and the exponent outside it. A point's azimuth belongs to the sector whose first
// degree is the last at or below it, so fractional azimuths (20.5) and those above 359 count.
// The sector table is built before the parallel loop and only read during it.

#include "modelling/Modeler_Core.h"

#include <array>

struct TSector {
    std::int32_t First_Degree = 0;
    std::int32_t Last_Degree = 0;
    double Exponent = 0;
};

class TModeler_Dweight : public TModeler_Core {
public:
    std::int32_t Total_Sectors = 0;
    std::array<TSector, 37> Sector{};  // from index 1
    // Builds the sector table from ModOps and writes the strength and direction metadata.
    void Build_Sectors();
    bool Process_Model() override;
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
};
