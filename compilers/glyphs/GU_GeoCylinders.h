#pragma once
// Simple borehole columns from the current datasheet, one borehole per row (command 1054,
// options GEOCYLINDERS, group "Boreholes"): up to twelve intervals C01..C12 as coloured
// cylinders on the collar's vertical axis, given as elevations or as depths below the collar,
// a black stem over the drawn intervals and an optional name label. The project's spatial
// filter (its depth test off) removes intervals, labels and stems outside it.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <array>
#include <memory>

class TSpatial_Filter;
class Zb3D_Object;
struct TScene_Element;

class TGU_GeoCylinders : public TDataGator {
public:
    TGU_GeoCylinders(int Command, TSuperGrid* Grid);
    ~TGU_GeoCylinders() override;

    void Initialize() override;
    void Process_Row(int GatorRow) override;

    struct TSegment {
        bool Plot = false;
        TColor Color = 0;
        TGatorReal* Top = nullptr;
        TGatorReal* Base = nullptr;
    };

    TGatorString* ID = nullptr;
    TGatorXY* Collar = nullptr;
    TGatorReal* Collar_Z = nullptr;
    bool Elevations = false;
    double Radius = 0;
    Font3d Label_Font{};
    double Offset = 0;
    bool Plot_IDs = false;
    bool Plot_Leaders = false;
    TScene_Element* Primary_Group = nullptr;
    std::unique_ptr<TSpatial_Filter> Spatial_Filter;
    std::array<TSegment, 12> Segment;
    Zb3D_Object* Zb3D = nullptr;
};
