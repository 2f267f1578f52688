#pragma once
// Colour schemes: a table of value intervals with colours, built from a scheme number and its
// parameters, answering the colour of a value.
//
//   0 Min -> Max, 1 Min -> Mid -> Max (HSV ramps over contour intervals, in cycles),
//   2 Logical (-1.5..0.5 false colour, 0.5..1.5 true colour), 3 Custom (the caller's table or a
//   project MinMaxColor table by name), 5 Lithology, 6 Stratigraphy, 7 Hydrostratigraphy (one
//   interval per type around its G value), 12 Direct and any other number: no intervals.
//
// The project's lookup tables and type tables live in layers above this one; they reach the
// colour schemes through the providers below, which those layers register at start-up.
// Without a provider the tables read as empty.

#include "core/TypeDefs.h"
#include "symbols/Palette.h"
#include "symbols/Symbols_Support.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Kinds of type tables of the borehole database (the layer-track kinds).

struct TColor_Type_Row {
    double GValue;
    TColor Background;
};

// All rows of the type table of a kind, ordered by "Name".
using TColor_Type_Table_Provider = std::function<std::vector<TColor_Type_Row>(TLayerTrackType kind)>;
// The project's "MinMaxColor" lookup table of that name (rows MinValue, MaxValue, Color,
// ShowLabel), in table order; empty when there is none.
using TMinMaxColor_Table_Provider = std::function<TColorfill_Array(const std::string& table_name)>;

TColor_Type_Table_Provider Set_Color_Type_Table_Provider(TColor_Type_Table_Provider provider);
TMinMaxColor_Table_Provider Set_MinMaxColor_Table_Provider(TMinMaxColor_Table_Provider provider);

class TColorFill {
public:
    int Count = 0;
    TColorfill_Array colorfill_array;

    // Builds the table (every entry with ShowLabel true). The low and high cut-offs do not
    // change it; callers apply them when they draw. colors is read for scheme 3 and, when it
    // comes in empty, receives the table loaded by name. A range or interval that is not a
    // finite number gives an empty table; cycles below 1 count as 1.
    void Create_Color_Table(int color_scheme, double z_min, double z_max, double contour_interval, bool Hyperbolic,
                            double Hyperbolic_Threshold, bool skip_low_values, double low_cutoff,
                            bool skip_high_values, double high_cutoff, TColor false_color, TColor true_color,
                            TColor min_color, TColor max_color, TColor mmm_min_color, TColor mmm_mid_color,
                            TColor mmm_max_color, int cycles, const std::string& color_table_name,
                            TColorfill_Array& colors);

    // The colour of a value: the first entry with Min <= z <= Max; a value below every entry
    // takes the colour of the lowest entry, any other value outside the entries the colour of
    // the last entry; not-a-number has no colour (clNone). An empty table reports "Color scheme
    // has not been initialized." and gives black.
    TColor Color(double z) const;

    // Adds the entries of colors behind the Count entries in use.
    void CopyColorTable(const TColorfill_Array& colors);

    // A colour no entry uses, for a transparent key: white for scheme 2 or an empty table,
    // else the highest unused 24-bit value counting down from white; -1 when all are used.
    TColor GetTransparentColor(int color_scheme) const;

private:
    void Append(double lo, double hi, TColor color);
    double Two_Color_Run(double z, double end, double step, TColor a, TColor b);
    double Three_Color_Run(double z, double end, double step, TColor a, TColor b, TColor c);
    void Hyperbolic_Table(double z_min, double z_max, double ci, double threshold, TColor min_color,
                          TColor max_color);
    void Type_Table(TLayerTrackType kind, double half_width);
};
