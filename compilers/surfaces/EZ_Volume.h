#pragma once
// The thickness volume report (command 216): X, Y and thickness rows are triangulated (Delaunay)
// and the vertical prisms under the triangles add up to a volume, turned into a mass with the
// VOLUMETRICS density and written with the thickness range into a ledger. Options: section
// "EZ_VOLUME". Fewer than three points fail with the minimum-points message and write nothing.

#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Delaunay.h"

class TSuperGrid;
class TThread_Pool;

// Plan area times mean corner Z of every triangle, summed in fixed blocks on the pool and the
// blocks added in order, so the total does not depend on the number of workers.
double Prism_Volume(const TTriangle_Type_List& Triangles, TThread_Pool& Pool);
// The same on the program's pool, after a history line naming the prism count.
void Prism_Volume(const TTriangle_Type_List& Triangles, double& Volume);

class TEZ_Volume_Compiler : public TDataGator {
public:
    TEZ_Volume_Compiler(int user_op_type, TSuperGrid* user_datagrid);

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorXY* XY = nullptr;
    TGatorReal* Z1 = nullptr;
    bool thickness_filter = false;
    double min_thickness_filter = 0, max_thickness_filter = 0;
    TVN_Units thickness_filter_units = Units_Undefined;
    double min_thickness_meters = 0, max_thickness_meters = 0;
    double density_factor = 0;
    TVN_Units density_units = Units_Undefined;
    std::string primary_title, secondary_title;
    TParticles Particles;
    int unused_points = 0;
    int External_X = 0, External_Y = 0, External_Z = 0;
    TSuperGrid* Ledger = nullptr;
};
