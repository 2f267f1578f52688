#pragma once
// Algorithm 7 "Inverse Distance Table Based", TModeler_IDWTB: which control points may influence
// a voxel is decided by a lookup table of search sectors (TABLES IDWTB_SECTOR_TABLE), each row a
// window of inclination, azimuth (folded onto a half circle: a point and its mirror through the
// voxel are alike) and distance. Every row holding a point adds it with weight 1 / d^p
// (MOD IDWTB_WEIGHTING_EXPONENT); fewer matches than MOD IDWTB_MINIMUM_POINTS, or none at all,
// store the undefined value of the NULL options. The rows are read once when the run starts;
// the estimator runs on one thread.

#include "modelling/Modeler_Core.h"

#include <memory>
#include <vector>

class TFDConnection;
class TIDWSolidModelingSector;

struct TIDWTB_Sector {
    double MinInclination = 0, MaxInclination = 0, MinAzimuth = 0, MaxAzimuth = 0, MaxDistance = 0;
};

class TModeler_IDWTB : public TModeler_Core {
public:
    TModeler_IDWTB();
    ~TModeler_IDWTB() override;
    std::unique_ptr<TIDWSolidModelingSector> Sector_Table;
    // The database of the table; null: the open project's.
    TFDConnection* Connection = nullptr;
    std::vector<TIDWTB_Sector> Sectors;
    // False, after the error, when the table cannot be found or opened, or after an abort.
    bool Process_Model() override;
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
};
