/*
 * Draws the borehole location map into the 2D diagram that the caller puts in Zb2D. The
 * constructor reads the options, and Process then makes two passes over the boreholes: the first
 * draws pies, traces and symbols, the second collects label lines and writes them as blocks. The
 * label methods share the members cursor, extents and label_lines, which must be reset before a
 * new block is begun. With automatic offsets a mask shared by both passes keeps track of occupied
 * places, so symbols have to be drawn before labels look for room.
 */
#include "compilers/boremap/Borehole_Map_Compiler.h"

#include "boreholes/Worm.h"
#include "compilers/boremap/Borehole_Map_Display.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/SpatialFilter.h"
#include "platform/DataSet.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <cmath>

namespace {

const std::string S = "BOREHOLE_MAP";
// Find_Layers uses this name as it stands when layers are combined, and otherwise appends a suffix
// such as ".Symbols" to it.
const std::string Base_Layer = "Borehole Location Map.Boreholes";
constexpr TColor White = 0xFFFFFF;

bool Flag(const std::string& Key) { return Read_Opt_Bool(S, Key, false); }
std::string Text(const std::string& Key) { return Read_Opt_String(S, Key, ""); }

// Splits at commas, trims spaces and tabs and drops blank items, so "A, ,B " gives "A" and "B".
std::vector<std::string> Comma_List(const std::string& Text)
{
    std::vector<std::string> out;
    std::string item;
    // The added comma closes the last item, which would otherwise never be pushed.
    for (char c : Text + ",") {
        if (c == ',') {
            const std::size_t b = item.find_first_not_of(" \t"), e = item.find_last_not_of(" \t");
            if (b != std::string::npos) out.push_back(item.substr(b, e - b + 1));
            item.clear();
        } else {
            item += c;
        }
    }
    return out;
}

LType Solid_Line(TColor Color, int Width) { return LType{psSolid, Width, Color, 0}; }

// Closes the standby on every way out of Process.
struct TStandby_Closer {
    ~TStandby_Closer() { Standby_Close(); }
};

}  // namespace

// Reads the options once, when the object is made, so later changes to the settings do not reach
// these members. Zb2D has to be set by the caller between construction and Process. The standby
// message opened here is closed by Process or, if that is never called, by the destructor.
TBorehole_Map_Compiler::TBorehole_Map_Compiler()
{
    Standby_Show("Creating borehole location map ...", false);
    // Sizes in the options are percentages of the project's 2D size. With a size of 5000 the
    // factor is 50, so a SYMBOL_SIZE of 2 becomes 100 map units. Without a project the factor is
    // 0.01.
    const double size = Project ? Project->Size(Size_2D) * 0.01 : 0.01;
    const auto Percent = [&](const std::string& Key) { return Read_Opt_Float(S, Key, 0.0) * size; };

    Include_Boreholes = Read_Opt_Int(S, "BOREHOLES_TO_INCLUDE", 1);
    include_borehole_symbols = Flag("INCLUDE_SYMBOLS");
    Plot_Raster_Symbols = Flag("PLOT_RASTER_SYMBOLS");
    Raster_Symbol_Size = Percent("RASTER_SIZE");
    Plot_Vector_Symbols = Flag("PLOT_VECTOR_SYMBOLS");
    borehole_symbol_size = Percent("SYMBOL_SIZE");
    borehole_symbol_thickness = Read_Opt_Int(S, "SYMBOL_THICKNESS", 0);
    borehole_unique_symbols = Flag("UNIQUE_SYMBOLS");
    borehole_uniform_symbol = Read_Opt_Symbol(S, "UNIFORM_SYMBOL");

    include_borehole_id = Flag("INCLUDE_ID");
    borehole_id_prefix = Text("ID_PREFIX"), borehole_id_suffix = Text("ID_SUFFIX");
    include_borehole_xy = Flag("INCLUDE_XY");
    borehole_x_prefix = Text("X_PREFIX"), borehole_x_suffix = Text("X_SUFFIX");
    borehole_y_prefix = Text("Y_PREFIX"), borehole_y_suffix = Text("Y_SUFFIX");
    include_borehole_z = Flag("INCLUDE_Z");
    borehole_z_prefix = Text("Z_PREFIX"), borehole_z_suffix = Text("Z_SUFFIX");
    include_borehole_ce = Flag("INCLUDE_CE");
    borehole_ce_prefix = Text("CE_PREFIX"), borehole_ce_suffix = Text("CE_SUFFIX");
    include_borehole_td = Flag("INCLUDE_TD");
    borehole_td_prefix = Text("TD_PREFIX"), borehole_td_suffix = Text("TD_SUFFIX");

    include_strat_data = Flag("INCLUDE_STRAT_DATA");
    strat_table = Read_Opt_Bool("STRAT_TYPE", "TABLE", false);
    strat_unit = Text("STRAT_UNIT");
    // Builds three option keys from one name: option("STRAT", "TOP_DEPTH") reads
    // INCLUDE_STRAT_TOP_DEPTH, STRAT_TOP_DEPTH_PREFIX and STRAT_TOP_DEPTH_SUFFIX.
    const auto option = [&](const std::string& group, const std::string& key) {
        const std::string name = group + "_" + key;
        return TLabel_Option{Flag("INCLUDE_" + name), Text(name + "_PREFIX"), Text(name + "_SUFFIX")};
    };
    strat_top_depth = option("STRAT", "TOP_DEPTH");
    strat_top_elevation = option("STRAT", "TOP_ELEVATION");
    strat_base_depth = option("STRAT", "BASE_DEPTH");
    strat_base_elevation = option("STRAT", "BASE_ELEVATION");
    strat_thickness = option("STRAT", "THICKNESS");
    Strat_Info_At_Top = Flag("STRAT_INFO_AT_TOP");

    include_h2o_data = Flag("INCLUDE_H2O_DATA");
    aq_track = Text("AQ_TRACK");
    include_h2O_name = Flag("INCLUDE_H2O_NAME");
    h2O_top_depth = option("H2O", "TOP_DEPTH");
    h2O_top_elevation = option("H2O", "TOP_ELEVATION");
    h2O_base_depth = option("H2O", "BASE_DEPTH");
    h2O_base_elevation = option("H2O", "BASE_ELEVATION");
    h2O_thickness = option("H2O", "THICKNESS");
    include_h2o_dates = Flag("INCLUDE_H2O_DATES");

    // IDATA and TDATA have the same set of keys, which differ just in the group name, for example
    // IDATA_DEPTH_MIN and TDATA_DEPTH_MIN. The filter limits are read as plain numbers and are not
    // scaled by the map size.
    const auto track_labels = [&](const std::string& group) {
        const auto real = [&](const std::string& key) { return Read_Opt_Float(S, group + "_" + key, 0.0); };
        TTrack_Labels t;
        t.display_all = Flag("DISPLAY_ALL_" + group);
        t.type = Text(group + "_TYPE");
        t.top_depth = option(group, "TOP_DEPTH");
        t.top_elevation = option(group, "TOP_ELEVATION");
        t.base_depth = option(group, "BASE_DEPTH");
        t.base_elevation = option(group, "BASE_ELEVATION");
        t.thickness = option(group, "THICKNESS");
        t.depth_filter = Flag(group + "_DEPTH_FILTER");
        t.depth_min = real("DEPTH_MIN"), t.depth_max = real("DEPTH_MAX");
        t.elevation_filter = Flag(group + "_ELEVATION_FILTER");
        t.elevation_min = real("ELEVATION_MIN"), t.elevation_max = real("ELEVATION_MAX");
        t.g_filter = Flag(group + "_G_FILTER");
        t.g_min = real("G_MIN"), t.g_max = real("G_MAX");
        return t;
    };
    include_idata = Flag("INCLUDE_IDATA");
    idata = track_labels("IDATA");
    include_tdata = Flag("INCLUDE_TDATA");
    tdata = track_labels("TDATA");

    decimals = Read_Opt_Int(S, "DECIMALS", 0);
    borehole_title_font_color = Read_Opt_Color(S, "FONT_COLOR", 0);
    borehole_title_font_size = Percent("FONT_SIZE");
    borehole_title_halo = Flag("HALO_MODE");
    include_borehole_title_leaders = Flag("PLOT_LEADERS");
    include_title_perimeter = Flag("INCLUDE_PERIMETER");
    title_perimeter_ltype = Read_Opt_LType(S, "PERIMETER_LTYPE");
    title_perimeter_opaque = Flag("OPAQUE_PERIMETER");
    title_perimeter_fill_color = Read_Opt_Color(S, "PERIMETER_FILL_COLOR", 0);
    borehole_title_leader_ltype = Read_Opt_LType(S, "LEADER_LTYPE");
    title_offset = Percent("TITLE_OFFSET");
    auto_offset_borehole_titles = Flag("AUTO_OFFSET");
    include_log_traces = Flag("INCLUDE_TRACES");
    log_trace_ltype = Read_Opt_LType(S, "TRACE_LTYPE");
    include_TD_symbol = Flag("INCLUDE_TD_SYMBOL");
    TD_symbol_size = Percent("TD_SYMBOL_SIZE");
    TD_symbol_thickness = Read_Opt_Int(S, "TD_SYMBOL_THICKNESS", 0);
    include_optional_fields = Flag("INCLUDE_OPTIONAL_FIELDS");
    optional_fields = Comma_List(Text("OPTIONAL_FIELDS"));
    include_field_name = Flag("INCLUDE_FIELD_NAME");
    include_field_prefix = Flag("INCLUDE_FIELD_PREFIX");
    field_prefix = Text("FIELD_PREFIX");
    include_field_postfix = Flag("INCLUDE_FIELD_POSTFIX");
    field_postfix = Text("FIELD_POSTFIX");
    combine_layers = Flag("COMBINE_LAYERS");
    show_missing_data = Flag("SHOW_MISSING_DATA");

    Include_Bubbles = Flag("INCLUDE_BUBBLE_MAP");
    Bubble_Source = Read_Opt_Int(S, "BUBBLE_SOURCE", 0);
    Bubble_Location_Field = Text("BUBBLE_LOCATION_FIELD");
    Bubble_Constant_Radius = Percent("BUBBLE_CONSTANT_SIZE");
    // Values other than 0, 1 and 2 become dttUnknown instead of falling back to the default type.
    switch (Read_Opt_Int(S, "BUBBLE_DATA_TYPE", 0)) {
    case 0: Bubble_Data_Type = dttIData; break;
    case 1: Bubble_Data_Type = dttTData; break;
    case 2: Bubble_Data_Type = dttPData; break;
    default: Bubble_Data_Type = dttUnknown; break;
    }
    Bubble_Shape = Read_Opt_Int(S, "BUBBLE_SHAPE", 0);
    Bubble_Type = Read_Opt_Int(S, "BUBBLE_TYPE", 0);
    Bubble_Idata_Track = Text("BUBBLE_IDATA_TRACK");
    Bubble_Pdata_Track = Text("BUBBLE_PDATA_TRACK");
    Bubble_Tdata_Track = Text("BUBBLE_TDATA_TRACK");
    Bubble_Color_MonoChrome = Flag("BUBBLE_COLOR_TYPE");
    Bubble_Color_Table = Flag("BUBBLE_COLOR_TABLE");
    Bubble_Color_Table_Name = Text("BUBBLE_COLOR_TABLE_NAME");
    Bubble_Monochrome_Color = Read_Opt_Color(S, "BUBBLE_COLOR", 0);
    Bubble_Min_Color = Read_Opt_Color(S, "BUBBLE_MIN_COLOR", 0);
    Bubble_Max_Color = Read_Opt_Color(S, "BUBBLE_MAX_COLOR", 0);
    Bubble_Min_Radius = Percent("BUBBLE_MIN");
    Bubble_Max_Radius = Percent("BUBBLE_MAX");
    // A constant radius of zero or less is replaced by the minimum radius, so this test must come
    // after BUBBLE_MIN has been read.
    if (Bubble_Constant_Radius <= 0) Bubble_Constant_Radius = Bubble_Min_Radius;
    Bubble_Logarithmic = Flag("BUBBLE_LOGARITHMIC");
    Bubble_Table_Based = Flag("TABLE_BASED");
    Bubble_Table_Name = Text("TABLE_NAME");
    Bubble_Percentage = Flag("BUBBLE_PERCENTAGE");
    Bubble_Fill = Flag("BUBBLE_FILL");
    Bubble_Perimeter = Flag("BUBBLE_PLOT_PERIMETER");
    Bubble_Perimeter_Line = Read_Opt_LType(S, "BUBBLE_PERIMETER_LTYPE");
    Bubble_Hollow_Width = Read_Opt_Int(S, "BUBBLE_HOLLOW_WIDTH", 0);
    Bubble_Filter = Flag("BUBBLE_FILTER");
    Bubble_Filter_Min = Read_Opt_Float(S, "BUBBLE_FILTER_MIN", 0.0);
    Bubble_Filter_Max = Read_Opt_Float(S, "BUBBLE_FILTER_MAX", 0.0);

    Include_Piecharts = Flag("INCLUDE_PIECHARTS");
    Piechart_Lithology = Flag("PIECHART_LITHOLOGY");
    Piechart_Scaler = Read_Opt_Float(S, "PIECHART_SCALER", 0.0);
    Piechart_Inner_Radius = Read_Opt_Float(S, "PIECHART_INNER_RADIUS", 0.0);
    Piechart_Borders = Flag("PIECHART_BORDERS");
    Piechart_Patterns = Flag("PIECHART_PATTERNS");
    Piechart_Density = Read_Opt_Float(S, "PIECHART_DENSITY", 0.0);
    Piechart_Labels = Flag("PIECHART_LABELS");
    Piechart_Titles = Flag("PIECHART_TITLES");
    Piechart_Thicknesses = Flag("PIECHART_THICKNESSES");
    Piechart_Radial_Labels = Flag("PIECHART_RADIAL_LABELS");
    Piechart_Font = Font2d{"", Percent("PIECHART_FONT_SIZE"), Read_Opt_Color(S, "PIECHART_FONT_COLOR", 0), 0};
    Piechart_Label_Offset = Percent("PIECHART_LABEL_OFFSET");
}

TBorehole_Map_Compiler::~TBorehole_Map_Compiler() { Standby_Close(); }

// Numeric label values are formatted here, so the DECIMALS option applies to coordinates, depths,
// elevations and thicknesses alike.
std::string TBorehole_Map_Compiler::Number(double v) const { return Float_To_Text(v, decimals); }

// Fills in the layer numbers that the drawing methods use, so it has to run before anything is
// drawn. Combined layers give all five entries the same number. Otherwise bubbles, pies and paths
// get a layer just when their feature is on, which avoids asking the diagram for layers that would
// stay empty.
void TBorehole_Map_Compiler::Find_Layers()
{
    if (combine_layers) {
        const std::int64_t id = Zb2D->LayerNumber(Base_Layer);
        layers = {id, id, id, id, id};
        return;
    }
    layers.Symbols = Zb2D->LayerNumber(Base_Layer + ".Symbols");
    layers.Labels = Zb2D->LayerNumber(Base_Layer + ".Labels");
    if (Include_Bubbles) layers.Bubbles = Zb2D->LayerNumber(Base_Layer + ".Bubbles");
    if (Include_Piecharts) layers.Pies = Zb2D->LayerNumber(Base_Layer + ".Litho-Pies");
    if (include_log_traces) layers.Paths = Zb2D->LayerNumber(Base_Layer + ".Paths");
}

// Returns false when there is no diagram or no open database. A borehole whose path can't be made
// is logged and skipped, and the map still counts as made.
bool TBorehole_Map_Compiler::Process()
{
    TStandby_Closer closer;
    if (!Zb2D) {
        Current_Logger->Add("Error: Unable to create borehole map because no 2D diagram is available.");
        return false;
    }
    if (!dmf) {
        Current_Logger->Add("Error: Unable to create borehole map because no borehole database is open.");
        return false;
    }
    const TVNSurface* surface = Zb2D->Drawing_Surface();
    // Text_Bounding_Rectangle needs a font name to measure label lines, so Arial stands in when
    // the diagram has no drawing surface or its font is unnamed.
    font_name = surface && !surface->Font.Name.empty() ? surface->Font.Name : std::string("Arial");
    display = std::make_unique<TBoreholeMapDisplayFilter>();
    Find_Layers();
    // Bubbles are drawn before the mask below is created, so they take up no room in it and labels
    // may be placed over them.
    if (Include_Bubbles) Plot_Proportional_Shapes();
    if (auto_offset_borehole_titles) {
        mask = std::make_unique<Mask_Object_Type>();
        const double step = Project ? 0.01 * Project->Size(Size_2D) : 0.01;
        // The search step is 1% of the project size, for example 50 for a size of 5000. It is kept
        // above zero, since a size of 0 would otherwise give a step of 0.
        mask->radius_increment = step > 0 ? step : 1e-6;
    }
    // The rows are copied, so the list can be walked twice while other queries run for the single
    // boreholes. Its order by name is also the order in which labels claim free places.
    std::unique_ptr<TClientDataSet> list =
        Copy_Query_Rows(dmf->dmConnection,
                        "SELECT {id BhId}, {id Name}, {id Enabled}, {id NeedXYZCalc} FROM {id Location} ORDER BY {id Name}",
                        {});
    const int total = list->RecordCount();
    spatial = std::make_unique<TSpatial_Filter>();
    // The filter's own settings are kept in members because the three flags are switched off while
    // collars are tested. The label pass puts them back before it tests intervals.
    Filter_Z = spatial->Filter_Z, Upper_Filter = spatial->Upper_Filter, Lower_Filter = spatial->Lower_Filter;
    const auto collar_filters_only = [&] { spatial->Filter_Z = spatial->Upper_Filter = spatial->Lower_Filter = false; };
    collar_filters_only();
    // A value of 2 takes in all boreholes; with other values the Enabled column decides.
    const auto included = [&] { return Include_Boreholes == 2 || list->FieldByName("Enabled").AsBoolean(); };
    // Both passes use this same test on the collar, so a borehole left out of the symbol pass gets
    // no labels either.
    const auto shown = [&](const TWorm& path) {
        const TWormRec& o = path.Origin();
        return display->IncludesXY(o.x, o.y) && !spatial->Is_Spatially_Filtered(o.x, o.y, o.z, -1e27);
    };
    // The masked drawing calls take a reference, so they need an object even when automatic
    // offsets are off. The flag passed along with it tells them whether masking is wanted.
    static Mask_Object_Type unused_mask;
    Mask_Object_Type& the_mask = mask ? *mask : unused_mask;

    int row = 0;
    // Progress is advanced in the loop header, so boreholes skipped with continue are counted too.
    for (list->First(); !list->Eof(); list->Next(), Standby_Progress(row++, total)) {
        if (!included()) continue;
        const int id = list->FieldByName("BhId").AsInteger();
        double factor = 1;
        std::unique_ptr<TWorm> path = dmf->GetAnOutputWorm(factor, id, -1);
        if (!path) {
            Current_Logger->Add("Warning: Unable to create borehole-map path for " + list->FieldByName("Name").AsString() + ".");
            continue;
        }
        if (!shown(*path)) continue;
        if (Include_Piecharts) Plot_Pie_Chart(*path);
        Symbol_Rec symbol = borehole_uniform_symbol;
        // The loop does not position this dataset itself but reads the row that is current once
        // the path has been fetched. If it is empty, the uniform symbol and the general raster
        // number stay in force.
        TDataSet& collar = dmf->qLocCollar;
        if (borehole_unique_symbols && !collar.IsEmpty())
            symbol = {collar.FieldByName("SymbolTypeId").AsInteger(),
                      static_cast<TColor>(collar.FieldByName("Color").AsInteger())};
        int raster = Read_Opt_Int(S, "RASTER_SYMBOL", 0);
        if (Read_Opt_Bool(S, "UNIQUE_RASTERS", false) && !collar.IsEmpty())
            if (TField* icon = collar.FindField("GEIcon")) raster = icon->AsInteger();
        const LType symbol_style = Solid_Line(symbol.Color, borehole_symbol_thickness);
        // The mark at the bottom of the hole takes the colour of the collar symbol but has its own
        // thickness.
        const LType td_style = Solid_Line(symbol.Color, TD_symbol_thickness);
        if (include_log_traces) Draw_Trace(*path, symbol, td_style);
        const TWormRec& o = path->Origin();
        if (include_borehole_symbols) {
            if (Plot_Raster_Symbols)
                Zb2D->Save_Raster_Symbol_Masked(layers.Symbols, raster, o.x, o.y, Raster_Symbol_Size,
                                                auto_offset_borehole_titles, the_mask);
            if (Plot_Vector_Symbols)
                Zb2D->Save_Symbol_Masked(layers.Symbols, symbol.Number, o.x, o.y, borehole_symbol_size,
                                         borehole_symbol_size, 0, symbol_style, auto_offset_borehole_titles, the_mask);
        }
    }

    // Decides whether the second pass is needed at all. The isopach label needs both the caller's
    // flag and the LABEL_THICKNESS option.
    const bool labels = include_borehole_id || include_borehole_xy || include_borehole_z || include_borehole_ce ||
                        include_borehole_td || include_strat_data || include_h2o_data || include_idata ||
                        include_tdata || include_optional_fields ||
                        (Isopach_Labels && Read_Opt_Bool("ISOPACH", "LABEL_THICKNESS", false));
    // Labels get a pass of their own so that the search for free places can take account of the
    // symbols of all boreholes. In a single loop, an early label could settle where a later symbol
    // is then drawn.
    if (labels) {
        Standby_Show("Adding titles ...", false);
        row = 0;
        for (list->First(); !list->Eof(); list->Next(), Standby_Progress(row++, total)) {
            if (!included()) continue;
            const int id = list->FieldByName("BhId").AsInteger();
            double factor = 1;
            std::unique_ptr<TWorm> path = dmf->GetAnOutputWorm(factor, id, -1);
            if (!path) {
                Current_Logger->Add("Warning: Unable to create borehole-map title path for " +
                                    list->FieldByName("Name").AsString() + ".");
                continue;
            }
            // The previous borehole left the full filter switched on, so it has to be turned off
            // again before this collar is tested.
            collar_filters_only();
            if (!shown(*path)) continue;
            const TWormRec& o = path->Origin();
            xy_type start{};
            // Azimuth 90 is due east: with a collar at x = 1000 and an offset of 50, the first
            // line starts at x = 1050 and the same y.
            Offset_By_Azimuth(o.x, o.y, 90, title_offset, start.X, start.Y);
            // From here on the user's elevation and surface filters apply, because the label
            // methods test single intervals and not the collar.
            spatial->Filter_Z = Filter_Z, spatial->Upper_Filter = Upper_Filter, spatial->Lower_Filter = Lower_Filter;
            Add_Borehole_Labels(start, o.x, o.y, *path, factor);
        }
    }
    // The extents come from the mask, so they must be marked before it is released.
    if (mask) Mark_Label_Extents();
    mask.reset();
    display.reset();
    return true;
}

// Draws the hole's course in plan view. A vertical hole has its bottom right under the collar, so
// it gets neither a line nor a bottom mark. An inclined hole needs one straight line, and other
// holes are drawn as a polyline through their nodes.
void TBorehole_Map_Compiler::Draw_Trace(const TWorm& Path, const Symbol_Rec& Symbol, const LType& TD_Style)
{
    const TWormRec& o = Path.Origin();
    const TWormRec bottom = Path.Depth_To_XYZ(Path.TD());
    if (Path.Orientation() == otVertical) return;
    if (Path.Orientation() == otInclined) {
        TZbObjectFactory::Save_Line(Zb2D, layers.Paths, log_trace_ltype, o.x, o.y, bottom.x, bottom.y, true);
    } else {
        // Save_Polyline is given no points of its own; they are passed in the diagram's shared
        // XyList. It is cleared before use to drop older points and again afterwards so that these
        // don't leak into the next polyline.
        Zb2D->XyList.Clear();
        for (int i = 0; i < Path.WormCount(); ++i) {
            const TWormRec node = Path.GetWormRec(i);
            // Nodes at or below the total depth are left out and the exact bottom is added after
            // the loop. With nodes at 0, 50 and 100 and a total depth of 80, the trace runs
            // through 0 and 50 and ends at 80.
            if (node.Depth < Path.TD()) Zb2D->XyList.Add({node.x, node.y});
        }
        Zb2D->XyList.Add({bottom.x, bottom.y});
        TZbObjectFactory::Save_Polyline(Zb2D, layers.Paths, log_trace_ltype,
                                        {.Caption_Font_Size = 1.0,
                                         .Caption_Opaque = true,
                                         .Caption_Spacing = 100.0,
                                         .Appendage_Size = 1.0,
                                         .Appendage_Spacing = 10.0,
                                         .Symbol_Number = 14});
        Zb2D->XyList.Clear();
    }
    if (include_TD_symbol)
        TZbObjectFactory::Save_Symbol(Zb2D, layers.Paths, TD_Style, bottom.x, bottom.y, Symbol.Number, TD_symbol_size,
                                      TD_symbol_size, 0, true);
}

// Adds one line to the current block, widens the block's extents by the measured text and moves
// the cursor down for the next line. Prefix "TD:", value "120" and suffix "m" give "TD: 120 m".
void TBorehole_Map_Compiler::Add_Label_Line(const std::string& prefix, const std::string& value,
                                            const std::string& suffix)
{
    // The callers pass the word "Undefined" for a missing value. Such a line is dropped unless
    // missing data is to be shown, and it then appears without its suffix, as a unit would make no
    // sense there.
    if (value == "Undefined" && !show_missing_data) return;
    std::string line = prefix;
    if (!prefix.empty()) line += " ";
    line += value;
    if (!Same_Text(value, "Undefined") && !suffix.empty()) line += " " + suffix;
    label_lines.push_back(line);
    const Rectangle_Type r =
        Text_Bounding_Rectangle(borehole_title_font_size, font_name, 90, 0, 0, line, cursor, 1.0);
    Update_Real_Range(extents.X_Min, extents.X_Max, r.X_Min);
    Update_Real_Range(extents.X_Min, extents.X_Max, r.X_Max);
    Update_Real_Range(extents.Y_Min, extents.Y_Max, r.Y_Min);
    Update_Real_Range(extents.Y_Min, extents.Y_Max, r.Y_Max);
    extents.X_Max += borehole_title_font_size;
    // Azimuth 180 is due south, so the cursor drops by one font size: with a size of 50 it goes
    // from y = 2000 to 1950 and then 1900.
    Offset_By_Azimuth(cursor.X, cursor.Y, 180, borehole_title_font_size, cursor.X, cursor.Y);
}

// Writes the collected lines as one text object. It does not clear them, so a caller that goes on
// to another block must reset the lines and the extents itself.
void TBorehole_Map_Compiler::Write_Label_Block(double anchor_x, double anchor_y)
{
    // The search gets a copy to move about, so the shared extents keep their measured values.
    // Without a mask the block stays where it was measured.
    Rectangle_Type rect = extents;
    if (mask && !mask->Find_Position(anchor_x, anchor_y, rect)) {
        // Only an abort stops the search: the block is left out and the map stays valid.
        Current_Logger->Add("Warning: No free place was found for the label of a borehole.");
        return;
    }
    std::string text;
    for (const std::string& line : label_lines) text += line + "\r\n";
    Rectangle_Type written{};
    // The text hangs from the upper left corner of the rectangle, while the anchor stays at the
    // point the label belongs to, even if the block has been moved away from it.
    TZbObjectFactory::Save_Anchor_Text(Zb2D, layers.Labels, anchor_x, anchor_y, rect.X_Min, rect.Y_Max, text, written,
                                       {.Size = borehole_title_font_size,
                                        .Foreground = borehole_title_font_color,
                                        .Border = include_title_perimeter,
                                        .Border_Style = title_perimeter_ltype,
                                        .Fill = title_perimeter_opaque,
                                        .Fill_Color = title_perimeter_fill_color,
                                        .Plot_Leader = include_borehole_title_leaders,
                                        .Leader_Style = borehole_title_leader_ltype,
                                        .Halo = borehole_title_halo});
}

// Builds the label block of one borehole. The order of the calls is the order of the lines on the
// map, and methods that find no data simply add nothing.
void TBorehole_Map_Compiler::Add_Borehole_Labels(const xy_type& Start, double X, double Y, const TWorm& Path,
                                                 double Factor)
{
    cursor = Start;
    // The ranges must start out empty, or the extents of the previous borehole would be carried
    // over into this block.
    Init_Real_Range(extents.X_Min, extents.X_Max);
    Init_Real_Range(extents.Y_Min, extents.Y_Max);
    label_lines.clear();
    const TWormRec& o = Path.Origin();
    if (include_borehole_id) Add_Label_Line(borehole_id_prefix, Path.BhName(), borehole_id_suffix);
    if (include_borehole_xy) {
        Add_Label_Line(borehole_x_prefix, Number(X), borehole_x_suffix);
        Add_Label_Line(borehole_y_prefix, Number(Y), borehole_y_suffix);
    }
    if (include_borehole_z) Add_Label_Line(borehole_z_prefix, Number(o.z), borehole_z_suffix);
    // This elevation is the collar's z plus the stickup: 100 and 1.5 give 101.5.
    if (include_borehole_ce) Add_Label_Line(borehole_ce_prefix, Number(o.z + Path.Stickup()), borehole_ce_suffix);
    if (include_borehole_td) Add_Label_Line(borehole_td_prefix, Number(Path.TD()), borehole_td_suffix);
    if (Isopach_Labels && Read_Opt_Bool("ISOPACH", "LABEL_THICKNESS", false)) Add_Isopach_Label(Path, Factor);
    if (include_h2o_data) Add_Aquifer_Labels(Path, Factor);
    if (include_idata) Add_IData_Labels(Path, Factor);
    if (include_tdata) Add_TData_Labels(Path, Factor);
    if (include_optional_fields && !optional_fields.empty()) Add_Optional_Field_Labels(Path.BhId());
    // Stratigraphy has to come last. For a hole that is not vertical it may write the lines
    // gathered so far as a block of their own and leave the list empty, and then nothing remains
    // to be written below.
    if (include_strat_data) Add_Strat_Labels(Path, Factor, X, Y);
    if (!label_lines.empty()) Write_Label_Block(X, Y);
}

// Loads the borehole's rows into one of two datasets held by the database module and returns a
// pointer to it, or null if it is not active afterwards. The caller does not own it, and the next
// call for the same kind replaces its rows.
TDataSet* TBorehole_Map_Compiler::Unit_Table(int BhId, bool Strat)
{
    TDataSet& table = Strat ? static_cast<TDataSet&>(dmf->qStratValues) : dmf->qZerezIviriValues;
    dmf->RefreshDataset(table, BhId, true);
    return table.Active() ? &table : nullptr;
}

// Labels the first interval of the chosen unit that passes the spatial filter. Its lines either
// join the collar's block or are written in separate blocks at the top, base and middle of the
// interval.
void TBorehole_Map_Compiler::Add_Strat_Labels(const TWorm& Path, double Factor, double X, double Y)
{
    TDataSet* table = Unit_Table(Path.BhId(), strat_table);
    if (!table) return;
    // If depth offsets are in use for this table, the scaled stickup is added to both elevations.
    // The depths themselves are not changed.
    const double offset =
        dmf->UseDepthOffset(strat_table ? "Stratigraphy" : "ZerezIviriigraphy") ? dmf->GetBhStickup(Path.BhId()) * Factor : 0;
    for (table->First(); !table->Eof(); table->Next()) {
        if (table->FieldByName("Name").AsString() != strat_unit) continue;
        const TField& d1 = table->FieldByName("Depth1");
        const TField& d2 = table->FieldByName("Depth2");
        // An empty depth counts as 0 so that a position can still be worked out. The texts below
        // are set from the null flags instead: with just Depth2 = 30 and a factor of 1, the base
        // is labelled 30 while top and thickness stay "Undefined".
        const double t = (d1.IsNull() ? 0 : d1.AsFloat()) * Factor, b = (d2.IsNull() ? 0 : d2.AsFloat()) * Factor;
        const TWormRec top = Path.Depth_To_XYZ(t), base = Path.Depth_To_XYZ(b);
        const double top_z = top.z + offset, base_z = base.z + offset;
        // The interval is judged by its midpoint. A rejected one does not end the search, since
        // the unit may occur again further on in the table.
        if (spatial->Is_Spatially_Filtered((top.x + base.x) / 2, (top.y + base.y) / 2, (top_z + base_z) / 2, (t + b) / 2))
            continue;
        std::string top_depth = "Undefined", top_elev = "Undefined", base_depth = "Undefined", base_elev = "Undefined",
                    thickness = "Undefined";
        if (!d1.IsNull()) top_depth = Number(t), top_elev = Number(top_z);
        if (!d2.IsNull()) base_depth = Number(b), base_elev = Number(base_z);
        // Thickness is the difference in elevation, not the length along the hole: a top at 80 and
        // a base at 60 give 20, even if the hole is inclined. The offset is left out because it
        // would cancel.
        if (!d1.IsNull() && !d2.IsNull()) thickness = Number(std::fabs(top.z - base.z));
        const auto add = [&](const TLabel_Option& l, const std::string& v) {
            if (l.include) Add_Label_Line(l.prefix, v, l.suffix);
        };
        // These lines are added to the collar's block, which Add_Borehole_Labels writes after the
        // return.
        if (Path.Orientation() == otVertical || Strat_Info_At_Top) {
            add(strat_top_depth, top_depth);
            add(strat_top_elevation, top_elev);
            add(strat_base_depth, base_depth);
            add(strat_base_elevation, base_elev);
            add(strat_thickness, thickness);
            return;
        }
        // Writes the lines gathered so far at the given point, if there are some, and starts an
        // empty block. It leaves the cursor alone, so the cursor must be set anew before lines are
        // added.
        const auto block_at = [&](const xy_type& anchor) {
            if (!label_lines.empty()) Write_Label_Block(anchor.X, anchor.Y);
            label_lines.clear();
            Init_Real_Range(extents.X_Min, extents.X_Max);
            Init_Real_Range(extents.Y_Min, extents.Y_Max);
        };
        // The collar's own lines are written first; otherwise they would end up in the block at
        // the top of the unit.
        block_at({X, Y});
        // Azimuth 135 is southeast, so an offset of 100 moves the text by about 71 to the right
        // and 71 down from the point where the hole enters the unit.
        Offset_By_Azimuth(top.x, top.y, 135, title_offset, cursor.X, cursor.Y);
        add(strat_top_depth, top_depth);
        add(strat_top_elevation, top_elev);
        block_at({top.x, top.y});
        Offset_By_Azimuth(base.x, base.y, 135, title_offset, cursor.X, cursor.Y);
        add(strat_base_depth, base_depth);
        add(strat_base_elevation, base_elev);
        block_at({base.x, base.y});
        if (strat_thickness.include) {
            // The thickness belongs to the whole interval, so its line starts halfway between top
            // and base in plan view.
            cursor = {(top.x + base.x) / 2, (top.y + base.y) / 2};
            add(strat_thickness, thickness);
            block_at(cursor);
        }
        return;
    }
}

// Finds the elevation of a unit's top or base in one borehole. It returns false if the table, the
// unit or a usable depth is missing. Z may have been written even then, so callers must not use it
// unless the result is true.
bool TBorehole_Map_Compiler::Find_Surface_Elevation(const TWorm& Path, double Factor, const std::string& Unit,
                                                    bool At_Top, double& Z)
{
    // The isopach step reads the unit table's kind again.
    TDataSet* table = Unit_Table(Path.BhId(), Read_Opt_Bool("STRAT_TYPE", "TABLE", false));
    if (!table) return false;
    for (table->First(); !table->Eof(); table->Next()) {
        if (!Same_Text(table->FieldByName("Name").AsString(), Unit)) continue;
        const TField& f = table->FieldByName(At_Top ? "Depth1" : "Depth2");
        // The first row with the unit's name decides: if its depth is empty, later rows of the
        // same name are not tried.
        if (f.IsNull()) return false;
        const double d = f.AsFloat();
        if (!std::isfinite(d) || d <= -9.99999e26) return false;
        Z = Path.Depth_To_XYZ(d * Factor).z;
        // The computed elevation gets the same range check as the depth, since a valid depth can
        // still lead to an unusable position.
        return std::isfinite(Z) && Z > -9.99999e26;
    }
    return false;
}

// Adds the elevation of the upper surface minus that of the lower one: 120 and 95 give 25. If one
// of them can't be found, no line is added, even when missing data is to be shown.
void TBorehole_Map_Compiler::Add_Isopach_Label(const TWorm& Path, double Factor)
{
    const std::string I = "ISOPACH";
    double a = 0, b = 0;
    if (!Find_Surface_Elevation(Path, Factor, Read_Opt_String(I, "SUPERFACE", ""), Read_Opt_Bool(I, "SUPERFACE_TOP", false), a))
        return;
    if (!Find_Surface_Elevation(Path, Factor, Read_Opt_String(I, "SUBFACE", ""), Read_Opt_Bool(I, "SUBFACE_TOP", false), b))
        return;
    double thickness = a - b;
    // Where the surfaces are in reverse order, 95 and 120 give -25, which FILTER_NEGATIVE turns
    // into 0. The label is still written.
    if (thickness < 0 && Read_Opt_Bool(I, "FILTER_NEGATIVE", false)) thickness = 0;
    Add_Label_Line(Read_Opt_String(I, "THICKNESS_PREFIX", ""), Number(thickness), Read_Opt_String(I, "THICKNESS_SUFFIX", ""));
}

// Adds one line per requested field, in the order of the option list. Name, prefix, value and
// postfix are joined without extra spaces: "Yield", "~", 12.5 and " gpm" give "Yield: ~12.5 gpm"
// with one decimal.
void TBorehole_Map_Compiler::Add_Optional_Field_Labels(int BhId)
{
    std::unique_ptr<TFDQuery> values = dmf->Load_Index(BhId);
    if (!values || values->IsEmpty()) return;
    for (const std::string& name : optional_fields) {
        TField* field = values->FindField(name);
        // Names that aren't columns of the query are passed over in silence, so an outdated option
        // list does not stop the others.
        if (!field) continue;
        std::string text;
        if (include_field_name) text = name + ": ";
        if (include_field_prefix) text += field_prefix;
        // Empty fields are skipped here whatever show_missing_data says, because they never reach
        // Add_Label_Line.
        if (field->IsNull()) continue;
        // Fractional types follow the DECIMALS option, whole numbers are written without decimals,
        // and other types use the field's own text.
        switch (field->DataType()) {
        case ftFloat:
        case ftCurrency:
        case ftBCD: text += Number(field->AsFloat()); break;
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftLargeint:
        case ftAutoInc: text += Int_To_Text(field->AsInteger()); break;
        default: text += field->AsString(); break;
        }
        if (include_field_postfix) text += field_postfix;
        // The text already holds its prefix and postfix, so both are passed empty to keep
        // Add_Label_Line from adding spaces.
        Add_Label_Line("", text, "");
    }
}

// Places two tiny white symbols at opposite corners of the area covered by the mask, so that the
// diagram holds objects at the limits of its labels. It uses the mask without a null check, so the
// caller must make sure that there is one.
void TBorehole_Map_Compiler::Mark_Label_Extents()
{
    // With nothing entered in the mask there are no extents to mark.
    if (mask->total_masks < 1) return;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    mask->Extents(x0, x1, y0, y1);
    const LType white = Solid_Line(White, 1);
    TZbObjectFactory::Save_Symbol(Zb2D, 0, white, x0, y0, 1, 0.001, 0.001, 0, true);
    // The far corner goes on the shared layer if layers are combined, else on the path layer if
    // traces are drawn, else on layer 0, where the near corner is placed in all cases.
    const std::int64_t last = combine_layers ? layers.Symbols : (include_log_traces ? layers.Paths : 0);
    TZbObjectFactory::Save_Symbol(Zb2D, last, white, x1, y1, 1, 0.001, 0.001, 0, true);
}
