#pragma once
// Joins loose segments whose ends touch (within 1e-7 in each coordinate) into polylines and
// draws them with a caption along the line and labels at the upper and lower ends. The section
// builders use it for fault traces.

#include "core/TypeDefs.h"
#include "plot2d/ZbObjectFactory_Styles.h"

#include <cstdint>
#include <string>
#include <vector>

class Zb2D_Object;

struct TSegment {
    xyz_type Head;
    std::int32_t Head_Link = -1;  // the segment whose Tail touches Head
    xyz_type Tail;
    std::int32_t Tail_Link = -1;
    bool Used = false;
};

class TPoints_To_Polyline {
public:
    void Clear();
    void Add_Segment(double X1, double Y1, double Z1, double X2, double Y2, double Z2);
    // The runs one after another, each closed by a (-1e27, -1e27, -1e27) separator; each
    // segment is placed once, so rings and three-way joins end their run.
    void Create_Polyline();
    // Each run as a polyline of Style, its caption along the middle of the line with Trace_Label
    // (Caption_Spacing is not read) and at the upper and lower end as asked; no caption and no
    // labels without Plot_Titles.
    void Plot_2D_Polyline(Zb2D_Object& Zb2D, std::int64_t layer, const LType& line_type, const TPolyline_Style& Style,
                          bool Plot_Titles, bool Highest_Label, std::int32_t Highest_Angle, bool Lowest_Label,
                          std::int32_t Lowest_Angle, bool Trace_Label);

    std::vector<TSegment> Segment_List;
    std::vector<xyz_type> Polyline;
    double Polyline_Length = 0;
};
