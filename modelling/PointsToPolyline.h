#pragma once
// Joins loose segments whose ends touch (within 1e-7 in each coordinate) into polylines and
// draws them with a caption along the line and labels at the upper and lower ends. The section
// builders use it for fault traces.

#include "core/TypeDefs.h"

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
    void Plot_2D_Polyline(Zb2D_Object& Zb2D, std::int64_t layer, const LType& line_type, const std::string& caption,
                          TColor caption_font_color, double caption_font_size, bool caption_opaque, TColor caption_background,
                          double caption_spacing, double z, std::int32_t smoothing_factor, TPLAppendage appendage_type,
                          double appendage_size, double appendage_spacing, std::int32_t symbol_number, TColor symbol_color,
                          bool Plot_Titles, bool Highest_Label, std::int32_t Highest_Angle, bool Lowest_Label,
                          std::int32_t Lowest_Angle, bool Trace_Label);

    std::vector<TSegment> Segment_List;
    std::vector<xyz_type> Polyline;
    double Polyline_Length = 0;
};
