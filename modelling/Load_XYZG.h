#pragma once
// TLoad_XYZG: the extra control points of a solid build (MOD ADD_POINTS), one X, Y, Z, G point
// per enabled datasheet row from the columns MOD ADD_POINTS_X/Y/Z/G_COLUMN name; X and Y in the
// project's coordinate units, Z in its output Z units, G as it stands. Invalid columns are
// reported by the row processor and give no points.

#include "datasheet/DataGator.h"

#include <vector>

class TLoad_XYZG : public TDataGator {
public:
    struct TLoader_Point {
        double X = 0, Y = 0, Z = 0, G = 0;
    };

    explicit TLoad_XYZG(TSuperGrid* SuperGrid) : TDataGator(0, SuperGrid, false) {}

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
    TGatorReal* G = nullptr;
    std::vector<TLoader_Point> List;
};
