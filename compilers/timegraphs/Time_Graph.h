#pragma once
// The time graph: the dated values of up to two T-data tracks of one borehole, track 1 against a
// value axis on the left with its dates below, track 2 against one on the right with its dates
// above, each as symbols, a connecting line and bars. All options live in BM_TIMEGRAPH and are
// read again for every graph, so each borehole of a map starts from the stored settings. Command
// 127 draws one borehole (GENERAL BOREHOLE_NAME) into the chart; 128 places one graph per
// enabled borehole in a callout box on a map; 783 hands each graph to the billboard maker.

#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TClientDataSet;
class TGPrime;
class TSuperGrid;
class Zb2D_Object;
class Mask_Object_Type;

// One track's display settings.
struct gtype {
    bool include = false;
    int track = 0;
    bool manual_scale = false;
    double min_val = 0, max_val = 0;
    bool logarithmic = false;
    TColor color = 0;
    bool plot_points = false;
    Symbol_Rec symbol{};
    bool plot_curve = false;
    TPenStyle curve_style = psSolid;
    int curve_width = 1;
    bool plot_histogram = false;
    Pattern_Rec pattern{};
    bool tilt_labels = false;
    TColor label_color = 0;
};

// One sample; amount holds log10 of the value on a logarithmic track.
struct d_type {
    std::string date_string;
    double sample_date = 0;
    double amount = 0;
};

// Orders samples by date; equal dates compare equal.
struct TCompare_Dates {
    bool operator()(const d_type& a, const d_type& b) const { return a.sample_date < b.sample_date; }
};

// A track's samples with their ranges (empty: +1e27 / -1e27).
struct TTrack_Samples {
    std::vector<d_type> List;
    double Date_Min = 1e27, Date_Max = -1e27;
    double Value_Min = 1e27, Value_Max = -1e27;
};

// The axes of one plotted graph after padding: X and Y mappings and the value labels.
struct TGraph_Axes {
    double Dlo = 0, Dhi = 0, Vlo = 0, Vhi = 0;
    double Date_Range = 1, Value_Range = 1;
    double Increment = 1;
    double First_Label = 0;
    int Decimals = 0;
};

// The callout box of a map: LEADER_STYLE 0 none, 1 a pointer folded into the outline, 2 a line.
struct TCallout_Style {
    TColor Perimeter_Color = 0;
    bool Opaque = false;
    TColor Background_Color = 0;
    int Leader_Style = 0;
};

// Places a box of Width x Height beside (px, py) by POSITION (0 automatic through the mask, 1
// centred, 2..17 the compass points at Offset). False when the automatic search was abandoned or
// the position is unknown.
bool Place_Callout_Rectangle(const xy_type& Location, int Position, double Offset, double Width, double Height,
                             Rectangle_Type& Rect, Mask_Object_Type* Mask);
// The callout outline of Rect pointing at Location, into Prime (layer 0).
void Draw_Callout_Box(const xy_type& Location, const Rectangle_Type& Rect, const TCallout_Style& Style, TGPrime* Prime);

// The callout boxes of a map of small graphs, one per borehole: the CALLOUT options read once,
// boxes of WIDTH x HEIGHT percent of the project's 2D size, and under automatic placement the
// boreholes' own squares kept clear. The outline is widened by Margin_X and Margin_Y of the box.
class TCallout_Map {
public:
    TCallout_Map(double Width_Percent, double Height_Percent, double Margin_X, double Margin_Y);
    ~TCallout_Map();
    // The boreholes (fields ProjectX and ProjectY) whose squares the automatic search avoids.
    void Keep_Clear(TClientDataSet& Locations);
    // Places Graph beside At, draws its callout into Map and appends it there.
    void Add(const xy_type& At, Zb2D_Object& Graph, Zb2D_Object& Map);

private:
    double Wb = 0, Hb = 0, O = 0, S = 0, Margin_X = 0, Margin_Y = 0;
    int position = 0;
    TCallout_Style style;
    std::unique_ptr<Mask_Object_Type> mask;
    bool abandoned = false;
};

class TTime_Graph {
public:
    TTime_Graph(std::uint32_t A_Command, TSuperGrid* A_SuperGrid);

    // Draws the borehole's graph into Zb2D_Single; populated when a track had samples.
    bool Make_Diagram(const std::string& borehole_name, bool include_perimeter, bool& populated);
    // Command 128: one graph per enabled borehole, boxed on Zb2D_Map (box size WIDTH x HEIGHT
    // percent of the project's 2D size); boreholes without samples get no box.
    bool Make_Map();
    // Command 783: one graph per enabled borehole handed to the Google Earth billboard maker at
    // the borehole's longitude and latitude; boreholes without samples get no billboard.
    bool Make_Billboards();

    std::uint32_t Command = 0;
    TSuperGrid* SuperGrid = nullptr;
    Zb2D_Object* Zb2D_Single = nullptr;
    Zb2D_Object* Zb2D_Map = nullptr;
    gtype d1, d2;
    double diagram_width = 0, diagram_height = 0;
    int label_interval_style = 0;
    double label_increments = 0;
    int label_format = 0;
    int tick_interval_style = 0;
    double tick_increments = 0;
    bool auto_decimals = false;
    int decimals = 0;

    // Sizes in drawing units, from the last Make_Diagram.
    double label_height = 0, symbol_size = 0, bar_width = 0;

    // Shared by the tests: the label text of a date by label_format.
    std::string Date_Label(double date) const;
    // Pads the ranges of one graph and picks its value labels.
    TGraph_Axes Scale_Graph_Axes(const TTrack_Samples& samples, double date_min, double date_max, double value_min,
                                 double value_max, bool logarithmic);

private:
    void Read_Options();
    void Load_Track_Samples(const gtype& d, const std::string& borehole_name, TTrack_Samples& out);
    void Draw_Graph(const gtype& d, const TTrack_Samples& samples, const TGraph_Axes& a, bool right);
    void Draw_Frame_And_Titles(const std::string& borehole_name, bool include_perimeter);
    void Frame_Rectangle(const Rectangle_Type& r);
};
