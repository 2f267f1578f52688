#pragma once
// The track records of the 3D strip logs' data columns (interval, time-interval and point data)
// and the scan of their scale ranges. A manual scale keeps its limits; every other scale takes
// the smallest and largest value of the track over the enabled boreholes from the installed
// track-limits reader (the database checks fill it); while none is installed such a scan writes
// "Error: The track limits are not built yet." and fails. A logarithmic track's limits become
// base-10 logarithms (values at or below 0 become 0), and Range their distance. Main thread only.

#include "core/TypeDefs.h"
#include "database/Downhole_Filter.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Striplog_3D {

enum TScale_Style : std::int32_t { Automatic_Scale_Type, Manual_Scale_Type, Table_Scale_Type, Uniform_Radius_type };
enum TFill_Style : std::int32_t {
    No_Fill_Scheme,
    Monochrome_Fill_Scheme,
    Cold_To_Hot_Fill_Scheme,
    Pattern_Fill_Scheme,
    Table_Based_Fill_Scheme
};

struct TData_Info {
    // Type id of the track; -1 when no track has the name.
    std::int32_t Track = -1;
    std::string Title;
    std::int32_t Scale_Type = Automatic_Scale_Type;
    bool Logarithmic = false;
    double Min = 0, Max = 0, Range = 0;
};

struct TBargraph_Style {
    std::int32_t fill_style = No_Fill_Scheme;
    TColor fill_color = 0, low_color = 0, high_color = 0;
    std::string color_table;
    // 0 tubes, 1 cylinders, 2 spheres, 3 oblates.
    std::int32_t shape = 0;
};

// An interval or time-interval track.
struct TIdata {
    TData_Info Info;
    TG_Filter G_Filter;
    std::string scale_table_name;
    bool clip = false;
    TBargraph_Style bargraph;
    bool tube_left_to_right = false;
    std::int32_t decimals = 0;
};

// A point track.
struct TPdata {
    TData_Info Info;
    TG_Filter G_Filter;
    LType line_type{};
    std::int32_t fill_style = No_Fill_Scheme;
    TColor fill_color = 0, low_color = 0, high_color = 0;
    bool plot_line = false;
    bool discs = false;
    std::int32_t disc_color_scheme = Monochrome_Fill_Scheme;
    TColor disc_color = 0;
    std::string disc_color_table;
    bool disc_no_scale = false;
    bool disc_auto_thick = false;
    double disc_thickness = 0;
    bool reverse = false;
};

}  // namespace Striplog_3D

// Kind 0 interval, 1 time-interval, 2 point data: fills Min and Max with the limits of the
// track's values over the enabled boreholes (positive values only for a logarithmic track);
// false when they cannot be found.
using TTrack_Limits_Reader = std::function<bool(int Kind, Striplog_3D::TData_Info& Info)>;
TTrack_Limits_Reader Set_Track_Limits_Reader(TTrack_Limits_Reader Reader);

// The limits of the track's type over the enabled boreholes of the open borehole database, the
// type's name in Title; false without a database, for another kind, or when no value is found.
// The start-up installs it as the track limits reader.
bool Read_Track_Limits(int Kind, Striplog_3D::TData_Info& Info);

// The range of one track as the data columns scale it; false for scale types 4 and above, and
// when the limits cannot be read.
bool Get_Track_Limits(int Kind, Striplog_3D::TData_Info& Info);
