#pragma once
// The borehole location map: for every selected borehole a collar symbol (raster, vector or
// both), optionally the plan trace of an inclined or deviated path with a symbol at total depth,
// and a block of labels anchored at the collar (name, X and Y, elevation, collar elevation,
// total depth, the isopach thickness of section ISOPACH, aquifer records, interval and
// time-interval data, chosen Location fields, one stratigraphic unit), written into a diagram the
// caller owns. Options: section BOREHOLE_MAP; sizes marked as percentages are of the project's 2D
// diagram size. Collars are shown through the display filter and the spatial filter
// (SPATIAL_FILTER) without its elevation range and surface tests; the label data with the whole
// filter, dated records also through the TIME filter. Layers "Borehole Location Map.Boreholes" +
// ".Symbols", ".Labels", ".Bubbles", ".Litho-Pies", ".Paths", or the base layer alone with
// COMBINE_LAYERS. The stratigraphy labels go at the collar, or at the unit's top, base and middle
// along an inclined or deviated path. Proportional shapes (circles, squares, triangles, diamonds
// or stars sized and coloured by downhole data, a Location field or a constant) are drawn before
// everything else; a pie chart at a collar gives every lithology or unit type shown in the legend
// an equal angle and a radius that grows with its thickness in the borehole. Main thread only.

#include "core/Mask_Object.h"
#include "core/TypeDefs.h"
#include "database/DbDataDefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TBoreholeMapDisplayFilter;
class TDataSet;
class TSpatial_Filter;
class TWorm;
class Zb2D_Object;

class TBorehole_Map_Compiler {
public:
    // Reads every option; shows the standby "Creating borehole location map ...".
    TBorehole_Map_Compiler();
    ~TBorehole_Map_Compiler();

    // False (with an error) without a diagram or borehole database; else draws and answers true.
    bool Process();

    // Label block operations of the borehole being labelled.
    void Add_Label_Line(const std::string& prefix, const std::string& value, const std::string& suffix);
    void Write_Label_Block(double anchor_x, double anchor_y);

    bool Filter_Z = false, Upper_Filter = false, Lower_Filter = false;

    int Include_Boreholes = 1;
    bool include_borehole_symbols = false;
    bool Plot_Raster_Symbols = false;
    double Raster_Symbol_Size = 0;
    bool Plot_Vector_Symbols = false;
    double borehole_symbol_size = 0;
    int borehole_symbol_thickness = 0;
    bool borehole_unique_symbols = false;
    Symbol_Rec borehole_uniform_symbol{};

    bool include_borehole_id = false;
    std::string borehole_id_prefix, borehole_id_suffix;
    bool include_borehole_xy = false;
    std::string borehole_x_prefix, borehole_x_suffix, borehole_y_prefix, borehole_y_suffix;
    bool include_borehole_z = false;
    std::string borehole_z_prefix, borehole_z_suffix;
    bool include_borehole_ce = false;
    std::string borehole_ce_prefix, borehole_ce_suffix;
    bool include_borehole_td = false;
    std::string borehole_td_prefix, borehole_td_suffix;

    bool include_strat_data = false;
    bool strat_table = true;  // STRAT_TYPE TABLE: stratigraphy, else hydrostratigraphy
    std::string strat_unit;
    // One optional label line: INCLUDE_x, x_PREFIX, x_SUFFIX.
    struct TLabel_Option {
        bool include = false;
        std::string prefix, suffix;
    };
    TLabel_Option strat_top_depth, strat_top_elevation, strat_base_depth, strat_base_elevation, strat_thickness;
    bool Strat_Info_At_Top = false;

    bool include_h2o_data = false;
    std::string aq_track;
    bool include_h2O_name = false;
    TLabel_Option h2O_top_depth, h2O_top_elevation, h2O_base_depth, h2O_base_elevation, h2O_thickness;
    bool include_h2o_dates = false;

    // The interval-data (IDATA) or time-data (TDATA) label group.
    struct TTrack_Labels {
        bool display_all = false;
        std::string type;
        TLabel_Option top_depth, top_elevation, base_depth, base_elevation, thickness;
        bool depth_filter = false;
        double depth_min = 0, depth_max = 0;
        bool elevation_filter = false;
        double elevation_min = 0, elevation_max = 0;
        bool g_filter = false;
        double g_min = 0, g_max = 0;
    };
    bool include_idata = false, include_tdata = false;
    TTrack_Labels idata, tdata;

    // Proportional shapes: source 0 downhole data, 1 a numeric Location field, 2 a constant.
    bool Include_Bubbles = false;
    int Bubble_Source = 0;
    std::string Bubble_Location_Field;
    double Bubble_Constant_Radius = 0;
    TDataTrackType Bubble_Data_Type = dttIData;
    int Bubble_Shape = 0;
    // 0 every value, 1 highest per borehole, 2 lowest, 3 sum, 4 average.
    int Bubble_Type = 0;
    std::string Bubble_Idata_Track, Bubble_Pdata_Track, Bubble_Tdata_Track;
    bool Bubble_Color_MonoChrome = false;
    bool Bubble_Color_Table = false;
    std::string Bubble_Color_Table_Name;
    TColor Bubble_Monochrome_Color = 0, Bubble_Min_Color = 0, Bubble_Max_Color = 0;
    double Bubble_Min_Radius = 0, Bubble_Max_Radius = 0;
    bool Bubble_Logarithmic = false;
    bool Bubble_Table_Based = false;
    std::string Bubble_Table_Name;
    bool Bubble_Percentage = false;
    bool Bubble_Fill = false;
    bool Bubble_Perimeter = false;
    LType Bubble_Perimeter_Line{};
    int Bubble_Hollow_Width = 0;
    bool Bubble_Filter = false;
    double Bubble_Filter_Min = 0, Bubble_Filter_Max = 0;

    // Pie charts of unit thickness at the collars; radii in diagram units.
    bool Include_Piecharts = false;
    bool Piechart_Lithology = false;
    double Piechart_Scaler = 0, Piechart_Inner_Radius = 0;
    bool Piechart_Borders = false, Piechart_Patterns = false;
    double Piechart_Density = 0;
    bool Piechart_Labels = false, Piechart_Titles = false, Piechart_Thicknesses = false, Piechart_Radial_Labels = false;
    Font2d Piechart_Font{};
    double Piechart_Label_Offset = 0;

    // One proportional-shape item; Cnt 0 marks an item that is not drawn.
    struct TData {
        int ID = 0;
        double Value = 0, Color_Value = 0;
        int Cnt = 0;
        double X = 0, Y = 0;
    };
    // One row of a range table.
    struct TRange {
        double min = 0, max = 0, sym_size = 0;
        TColor sym_color = 0;
    };
    struct TRangeArray {
        int ranges = 0;
        std::vector<TRange> r;
    };
    // One pie sector: a unit type and its summed thickness in the borehole.
    struct TSector {
        int Rock_ID = 0;
        std::string Rock_Name;
        int Pattern_Type = 0;
        double Pattern_Size = 0;
        TColor Background = 0;
        LType Foreground{};
        double Thickness = 0;
    };

    int decimals = 0;
    TColor borehole_title_font_color = 0;
    double borehole_title_font_size = 0;
    bool borehole_title_halo = false;
    bool include_borehole_title_leaders = false;
    bool include_title_perimeter = false;
    LType title_perimeter_ltype{};
    bool title_perimeter_opaque = false;
    TColor title_perimeter_fill_color = 0;
    LType borehole_title_leader_ltype{};
    double title_offset = 0;
    bool auto_offset_borehole_titles = false;
    bool include_log_traces = false;
    LType log_trace_ltype{};
    bool include_TD_symbol = false;
    double TD_symbol_size = 0;
    int TD_symbol_thickness = 0;
    bool include_optional_fields = false;
    std::vector<std::string> optional_fields;
    bool include_field_name = false;
    bool include_field_prefix = false;
    std::string field_prefix;
    bool include_field_postfix = false;
    std::string field_postfix;
    bool combine_layers = false;
    bool show_missing_data = false;

    Zb2D_Object* Zb2D = nullptr;
    bool Isopach_Labels = false;

    // The label lines of the last block written (for the caller's and tests' checks).
    const std::vector<std::string>& Label_Lines() const { return label_lines; }

private:
    struct TLayers {
        std::int64_t Symbols = 0, Labels = 0, Bubbles = 0, Pies = 0, Paths = 0;
    };
    void Find_Layers();
    void Plot_Pie_Chart(const TWorm& Path);
    void Plot_Proportional_Shapes();
    bool Shape_Items(std::vector<TData>& Items);
    bool Load_Shape_Ranges(TRangeArray& Ranges, TColorfill_Array& Colors);
    void Draw_Trace(const TWorm& Path, const Symbol_Rec& Symbol, const LType& TD_Style);
    void Add_Borehole_Labels(const xy_type& Start, double X, double Y, const TWorm& Path, double Factor);
    void Add_Strat_Labels(const TWorm& Path, double Factor, double X, double Y);
    void Add_Isopach_Label(const TWorm& Path, double Factor);
    bool Find_Surface_Elevation(const TWorm& Path, double Factor, const std::string& Unit, bool At_Top, double& Z);
    TDataSet* Unit_Table(int BhId, bool Strat);
    void Add_Aquifer_Labels(const TWorm& Path, double Factor);
    void Add_Aquifer_Lines(const TWorm& Path, double Factor, double Offset, TDataSet& Row);
    void Add_IData_Labels(const TWorm& Path, double Factor);
    void Add_TData_Labels(const TWorm& Path, double Factor);
    void Add_Track_Labels(const TWorm& Path, double Factor, bool Timed);
    void Add_Optional_Field_Labels(int BhId);
    void Mark_Label_Extents();
    std::string Number(double v) const;

    TLayers layers;
    std::unique_ptr<TBoreholeMapDisplayFilter> display;
    std::unique_ptr<Mask_Object_Type> mask;
    std::unique_ptr<TSpatial_Filter> spatial;
    std::vector<std::string> label_lines;
    Rectangle_Type extents{};
    xy_type cursor{};
    std::string font_name;
};
