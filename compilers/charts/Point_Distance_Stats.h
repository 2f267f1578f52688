#pragma once
// Point distance statistics (command 847): how far apart the points of a datasheet lie, written
// into a ledger. Over every pair of unfiltered points: the horizontal, 3D and vertical distances
// (minimum, maximum, average and the average of each point's smallest distance to a later
// point), and the azimuths (folded to 0..180) and inclinations of the joining lines. Options:
// section "POINT_DISTSTATS" (X_COLUMN, Y_COLUMN, INCLUDE_Z, Z_COLUMN) and the spatial filter.
//
// Horizontal and vertical distances count only above 1e-7; a block where none did writes "n/a"
// for its minimum and maximum. No point leaves an empty ledger and succeeds; one point fails.

#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

#include <memory>

class TSpatial_Filter;
class TSuperGrid;

class TPoint_Distance_Stats_Compiler : public TDataGator {
public:
    TPoint_Distance_Stats_Compiler(int user_op_type, TSuperGrid* user_datagrid);
    ~TPoint_Distance_Stats_Compiler() override;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    // False when fewer than two points remain.
    bool Finalize() override;

    int External_X = 0, External_Y = 0, External_Z = 0;
    TSuperGrid* Ledger = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal* Z1 = nullptr;
    bool Include_Z = false;
    TParticles Particles;
    std::unique_ptr<TSpatial_Filter> Spatial_Filter;
};
