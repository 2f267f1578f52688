/*
 * Draws boreholes as 3D strip logs in a scene. A run reads the options into column and track
 * records, settles the data ranges, then fetches each borehole's path and draws the included
 * tracks into a group named after it. Depths become coordinates through the current path and are
 * pushed sideways by the column's offset, so Set_Worm must come before any geometry call.
 * Clipping, path stepping and labelling are shared helpers used by the tracks. Cancelled is the
 * common stop flag: drawing routines return early once it is set, and Plot_Logs turns it into a
 * failed result.
 */
#include "compilers/striplog3d/Striplog3DCompiler.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/common/Scene_Legends.h"
#include "compilers/striplog3d/Striplog3D_Geometry.h"
#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/Geometry_Shapes.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "database/VnDmF.h"
#include "platform/ClientDataSet.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <exception>

using namespace Striplog_3D;

TStriplog_3D_Compiler::TStriplog_3D_Compiler() = default;
TStriplog_3D_Compiler::~TStriplog_3D_Compiler() = default;

// ---- options

void TStriplog_3D_Compiler::Read_Column(const std::string& S, log_type& c, bool Radius, bool Title, bool Labels)
{
    // Offsets and radii are percentages of the project's 3D size, so vertical_diagonal must be set
    // first. With a size of 2000, an OFFSET_DISTANCE of 1.5 becomes 30 map units; without a
    // project they all become 0.
    const double pct = vertical_diagonal * 0.01;
    c.include = Read_Opt_Bool(S, "PLOT", false);
    c.offset_direction = Read_Opt_Float(S, "OFFSET_DIRECTION", 0);
    c.offset_distance = Read_Opt_Float(S, "OFFSET_DISTANCE", 0) * pct;
    // A column without a radius option gets 0 and is then a line at its offset, with equal left
    // and right edges.
    c.radius = Radius ? Read_Opt_Float(S, "RADIUS", 0) * pct : 0;
    c.column_title = Title ? Read_Opt_String(S, "TITLE", "") : "";
    // When Labels is false the two label fields keep what they held; interval tracks read
    // LABEL_INTERVALS on their own.
    if (Labels) {
        c.label_intervals = Read_Opt_Bool(S, "LABEL_INTERVALS", false);
        c.center_text = Read_Opt_Bool(S, "CENTER_TEXT", false);
    }
}

// Kind 0 looks the track name up among the I-data tracks, any other value among the T-data tracks.
// The section name S selects which numbered track's options are read.
void TStriplog_3D_Compiler::Read_Interval_Track_Options(const std::string& S, log_type& c, TIdata& t, int Kind)
{
    Read_Column(S, c, true, true, false);
    c.label_intervals = Read_Opt_Bool(S, "LABEL_INTERVALS", false);
    const std::string track = Read_Opt_String(S, "TRACK", "");
    const TDataTrackType kind = Kind == 0 ? dttIData : dttTData;
    // -1 stands in when no database is open; Plot_Logs refuses to draw in that case.
    t.Info.Track = dmf ? dmf->GetTrackId(track, kind) : -1;
    t.G_Filter.Load_Filter(S);
    t.decimals = Read_Opt_Int(S, "DECIMALS", 0);
    t.Info.Scale_Type = Read_Opt_Int(S, "SCALE_TYPE", 0);
    // Min and Max start as the manual limits. Read_Options later passes this Info record to the
    // range scan, and the legends take their limits from it.
    t.Info.Min = Read_Opt_Float(S, "MANUAL_SCALE_MIN", 0);
    t.Info.Max = Read_Opt_Float(S, "MANUAL_SCALE_MAX", 0);
    t.clip = Read_Opt_Bool(S, "MANUAL_SCALE_CLIP", false);
    t.scale_table_name = Read_Opt_String(S, "SCALE_TABLE", "");
    t.Info.Logarithmic = Read_Opt_Bool(S, "LOGARITHMIC", false);
    t.bargraph.fill_style = Read_Opt_Int(S, "FILL_STYLE", 0);
    t.bargraph.fill_color = Read_Opt_Color(S, "FILL_COLOR", 0);
    t.bargraph.low_color = Read_Opt_Color(S, "LOW_COLOR", 0);
    t.bargraph.high_color = Read_Opt_Color(S, "HIGH_COLOR", 0);
    t.bargraph.color_table = Read_Opt_String(S, "COLOR_TABLE", "");
    t.bargraph.shape = Read_Opt_Int(S, "SHAPE", 0);
    t.tube_left_to_right = Read_Opt_Bool(S, "TUBE_LEFT_TO_RIGHT", false);
}

// Point tracks carry two sets of colouring, one for the filled curve and one for the discs.
// Record_Color_Legends picks between them by the discs switch.
void TStriplog_3D_Compiler::Read_Point_Track_Options(const std::string& S, log_type& c, TPdata& t)
{
    Read_Column(S, c, true, true, false);
    const std::string track = Read_Opt_String(S, "TRACK", "");
    t.Info.Track = dmf ? dmf->GetTrackId(track, dttPData) : -1;
    t.G_Filter.Load_Filter(S);
    t.Info.Scale_Type = Read_Opt_Int(S, "SCALE_TYPE", 0);
    t.Info.Min = Read_Opt_Float(S, "MANUAL_SCALE_MIN", 0);
    t.Info.Max = Read_Opt_Float(S, "MANUAL_SCALE_MAX", 0);
    t.Info.Logarithmic = Read_Opt_Bool(S, "LOGARITHMIC", false);
    t.line_type = Read_Opt_LType(S, "LTYPE");
    t.fill_style = Read_Opt_Int(S, "FILL_STYLE", 0);
    t.fill_color = Read_Opt_Color(S, "FILL_COLOR", 0);
    t.high_color = Read_Opt_Color(S, "HIGH_COLOR", 0);
    t.low_color = Read_Opt_Color(S, "LOW_COLOR", 0);
    t.plot_line = Read_Opt_Bool(S, "LINE", false);
    t.discs = Read_Opt_Bool(S, "DISCS", false);
    switch (Read_Opt_Int(S, "DISC_COLOR_SCHEME", 0)) {
    case 0: t.disc_color_scheme = Monochrome_Fill_Scheme; break;
    case 1: t.disc_color_scheme = Cold_To_Hot_Fill_Scheme; break;
    case 2: t.disc_color_scheme = Table_Based_Fill_Scheme; break;
    // An unknown scheme number leaves the scheme already held in the record.
    default: break;
    }
    t.disc_color = Read_Opt_Color(S, "DISC_COLOR", 0);
    t.disc_color_table = Read_Opt_String(S, "COLOR_TABLE", "");
    t.disc_no_scale = Read_Opt_Bool(S, "DISC_NO_SCALE", false);
    t.disc_auto_thick = Read_Opt_Bool(S, "AUTO_THICKNESS", false);
    t.disc_thickness = Read_Opt_Float(S, "DISC_THICKNESS", 0);
    // Not tied to an option; each read puts it back to false.
    t.reverse = false;
}

// The order matters: the project size comes first because the sizes are scaled by it, the range
// scan needs the tracks and their filters, and the legends need the scanned ranges. False means
// that the range scan of an included track failed.
bool TStriplog_3D_Compiler::Read_Options()
{
    // The list is shared outside this object, so it is emptied first. A run that fails below
    // leaves no legends from an earlier run.
    Striplog_Color_Legends().clear();
    vertical_diagonal = Project ? Project->Size(Size_3D) : 0;
    const double pct = vertical_diagonal * 0.01;

    const char* S = "L3_COLLAR_RASTER";
    include_collar_raster = Read_Opt_Bool(S, "PLOT", false);
    collar_raster_borehole = Read_Opt_Bool(S, "BOREHOLE_SYMBOL", true);
    collar_raster_symbol = Read_Opt_Int(S, "SYMBOL", 1);
    collar_raster_size = Read_Opt_Float(S, "SIZE", 1.0) * pct;

    S = "L3_TITLE";
    include_titles = Read_Opt_Bool(S, "PLOT", false);
    title_fields = Read_Opt_String(S, "FIELDS", "");
    title_font = Read_Opt_Font3d(S, "FONT");
    title_symbol_color = Read_Opt_Bool(S, "SYMBOL_COLOR", false);
    title_auto_offset = Read_Opt_Bool(S, "AUTO_OFFSET", false);
    title_vertical_offset = Read_Opt_Float(S, "OFFSET", 0) * pct;
    title_position = Read_Opt_Int(S, "POSITION", 0);
    title_angle = Read_Opt_Int(S, "ANGLE", 0);

    S = "L3_AXIS";
    include_log_axes = Read_Opt_Bool(S, "PLOT", false);
    axis_polyline = Read_Opt_Bool(S, "POLYLINE", false);
    axis_thickness = Read_Opt_Int(S, "POLYLINE_THICKNESS", 0);
    axis_radius_style = Read_Opt_Int(S, "RADIUS_STYLE", 0);
    axis_radius = Read_Opt_Float(S, "RADIUS", 0) * pct;
    // Taken as it stands, unlike the percentage radius above it.
    axis_radius_in_map_units = Read_Opt_Float(S, "RADIUS_IN_MAP_UNITS", 0);
    axis_color_style = Read_Opt_Int(S, "COLOR_STYLE", 0);
    axis_color = static_cast<TColor>(Read_Opt_Int(S, "COLOR", 0));

    S = "L3_DEPTHBAR";
    Read_Column(S, depthbar, true, true, false);
    // The vertical offset is not scaled by the project size, while the column's horizontal offset
    // and radius are.
    depthbar.vert_offset = Read_Opt_Float(S, "VERT_OFFSET", 0);
    depth_labels_automatic = Read_Opt_Bool(S, "AUTOMATIC", false);
    depth_labels_interval = Read_Opt_Float(S, "INTERVAL", 0);
    depth_labels_tick_width = Read_Opt_Float(S, "TICK_WIDTH", 0) * pct;
    depth_labels_font = Read_Opt_Font3d(S, "FONT");
    depth_labels_offset = Read_Opt_Float(S, "OFFSET", 0) * pct;
    convert_z = Read_Opt_Bool(S, "CONVERT_Z", false);

    S = "L3_LITH";
    Read_Column(S, lith, true, true, true);
    lith_include_keywords = Read_Opt_Bool(S, "PLOT_KEYWORDS", false);
    lith_include_comments = Read_Opt_Bool(S, "PLOT_COMMENTS", false);
    lith_label_g_filter = Read_Opt_Bool(S, "G_FILTER", false);
    lith_label_g_min = Read_Opt_Float(S, "G_MIN", 0);
    lith_label_g_max = Read_Opt_Float(S, "G_MAX", 0);
    lith.show_contacts = Read_Opt_Bool(S, "SHOW_CONTACTS", false);
    lith.contact_radius = Read_Opt_Float(S, "CONTACT_RADIUS", 0) * pct;
    // Contact radius is a percentage of the project size, but contact thickness is used unscaled.
    lith.contact_thickness = Read_Opt_Float(S, "CONTACT_THICKNESS", 0);
    lith.contact_color = Read_Opt_Color(S, "CONTACT_COLOR", 0);
    lith.show_upper_contact = Read_Opt_Bool(S, "SHOW_UPPER_CONTACT", false);
    lith.show_lower_contact = Read_Opt_Bool(S, "SHOW_LOWER_CONTACT", false);

    Read_Column("L3_STRAT", strat, true, true, true);
    infer_missing_contacts = Read_Opt_Bool("STRAT_PREF", "INFER_MISSING_CONTACTS", false);
    Read_Column("L3_ZEREZIVIRI", zereziviri, true, true, true);
    Read_Column("L3_CONSTRUCTION", construction, true, true, true);

    for (int n = 0; n < 4; ++n) Read_Interval_Track_Options("L3_IDATA_" + std::to_string(n + 1), idata[n], idat[n], 0);
    for (int n = 0; n < 4; ++n) Read_Interval_Track_Options("L3_TDATA_" + std::to_string(n + 1), tdata[n], tdat[n], 1);
    for (int n = 0; n < 4; ++n) Read_Point_Track_Options("L3_PDATA_" + std::to_string(n + 1), pdata[n], pdat[n]);

    S = "L3_FRACTURE";
    // No column radius is read for fractures, since the section has its own RADII option, which is
    // kept unscaled.
    Read_Column(S, fractures, false, true, false);
    Fracture_Fixed_Radii = Read_Opt_Bool(S, "FIXED_RADII", false);
    Fracture_Radii = Read_Opt_Float(S, "RADII", 0);
    Fracture_Fixed_Thickness = Read_Opt_Bool(S, "FIXED_THICKNESS", false);
    Fracture_Thickness = Read_Opt_Float(S, "THICKNESS", 0);
    fracture_stretch = Read_Opt_Bool(S, "STRETCH", false);
    perpendicular_fractures = Read_Opt_Bool(S, "PERPENDICULAR_MODE", false);
    Fracture_Upper_Grid_Filter = Read_Opt_Bool(S, "UPPER_GRID_FILTER", false);
    Fracture_Upper_Grid_File_Name = Read_Opt_Filename(S, "UPPER_GRID_FILE_NAME", "");
    Fracture_Lower_Grid_Filter = Read_Opt_Bool(S, "LOWER_GRID_FILTER", false);
    Fracture_Lower_Grid_File_Name = Read_Opt_Filename(S, "LOWER_GRID_FILE_NAME", "");

    S = "L3_AQUIFER";
    Read_Column(S, aquifers, true, true, false);
    aquifer_clip = Read_Opt_Bool(S, "CLIP", false);
    aquifer_plot_symbols = Read_Opt_Bool(S, "PLOT_SYMBOL", false);
    aquifer_set_colors = Read_Opt_Bool(S, "SET_SYMBOL_COLORS", false);
    aquifer_cone_color = Read_Opt_Color(S, "CONE_COLOR", 0);
    aquifer_disc_color = Read_Opt_Color(S, "DISC_COLOR", 0);
    aquifer_symbol_height = Read_Opt_Float(S, "SYMBOL_HEIGHT", 0);
    aquifer_plot_interval = Read_Opt_Bool(S, "FILL_COLUMN", false);
    plot_aquifer_captions = Read_Opt_Bool(S, "PLOT_CAPTIONS", false);
    aquifer_caption_position = Read_Opt_Int(S, "CAPTION_POSITION", 0);
    aquifer_show_name = Read_Opt_Bool(S, "SHOW_NAME", false);
    aquifer_show_date = Read_Opt_Bool(S, "SHOW_DATE", false);

    S = "L3_VECTOR";
    Read_Column(S, vectors, true, true, false);
    vector_fixed_length = Read_Opt_Bool(S, "FIXED_LENGTH", false);
    vector_percentage_based = Read_Opt_Bool(S, "PERCENTAGE_BASED", false);
    vector_tube_radius = Read_Opt_Float(S, "TUBE_RADIUS", 0) * pct;
    vector_cone_radius = Read_Opt_Float(S, "CONE_RADIUS", 0) * pct;
    vector_cone_height = Read_Opt_Float(S, "CONE_HEIGHT", 0) * pct;
    vector_fixed_color = Read_Opt_Bool(S, "FIXED_COLOR", false);
    vector_color = Read_Opt_Color(S, "COLOR", 0);
    vector_automatic_color = Read_Opt_Bool(S, "AUTOMATIC_COLOR", false);
    vector_variable_inclination = Read_Opt_Bool(S, "VARIABLE_INCLINATION", false);

    Read_Column("L3_COLOR", colors, true, true, false);

    S = "L3_BITMAP";
    // Bitmaps have no title option, so the title is cleared and no column title is drawn for them.
    Read_Column(S, bitmaps, true, false, false);
    bitmaps_show_all = Read_Opt_Bool(S, "PLOT_ALL", false);
    bitmaps_type = Read_Opt_String(S, "TYPE", "");
    bitmaps_cylinder = Read_Opt_Bool(S, "CYLINDER", false);
    bitmaps_preserve_aspect = Read_Opt_Bool(S, "PRESERVE_ASPECT", false);
    bitmap_border = Read_Opt_Bool(S, "BORDER", false);
    bitmap_border_tube_color = Read_Opt_Color(S, "BORDER_COLOR", 0);
    bitmap_border_tube_radius = Read_Opt_Float(S, "BORDER_RADIUS", 0) * pct;
    bitmap_facets = Read_Opt_Int(S, "FACETS", 0);

    Read_Column("L3_PATTERN", patterns, true, true, false);
    plot_pattern_captions = Read_Opt_Bool("L3_PATTERN", "PLOT_CAPTIONS", false);
    Read_Column("L3_SYMBOL", symbols, true, true, false);
    plot_symbol_captions = Read_Opt_Bool("L3_SYMBOL", "PLOT_CAPTIONS", false);

    S = "L3_MISC";
    plot_column_axes = Read_Opt_Bool(S, "PLOT_COLUMN_AXES", false);
    column_axis_color = Read_Opt_Color(S, "COLUMN_AXIS_COLOR", 0);
    plot_column_borders = Read_Opt_Bool(S, "PLOT_COLUMN_BORDERS", false);
    column_border_line_type = Read_Opt_LType(S, "COLUMN_BORDER_LINE_STYLE");
    plot_horizontal_dividers = Read_Opt_Bool(S, "PLOT_HORIZONTAL_DIVIDERS", false);
    horizontal_divider_ltype = Read_Opt_LType(S, "HORIZONTAL_DIVIDER_LTYPE");
    plot_vertical_dividers = Read_Opt_Bool(S, "PLOT_VERTICAL_DIVIDERS", false);
    vertical_divider_ltype = Read_Opt_LType(S, "VERTICAL_DIVIDER_LTYPE");
    vertical_divider_subdivisions = Read_Opt_Int(S, "VERTICAL_DIVIDER_SUBDIVISIONS", 0);
    column_title_font = Read_Opt_Font3d(S, "COLUMN_TITLE_FONT");
    column_title_offset = Read_Opt_Float(S, "COLUMN_TITLE_OFFSET", 0) * pct;
    plot_column_title_leaders = Read_Opt_Bool(S, "PLOT_COLUMN_TITLE_LEADERS", false);
    entity_label_font = Read_Opt_Font3d(S, "ENTITY_LABEL_FONT");
    entity_label_offset = Read_Opt_Float(S, "ENTITY_LABEL_OFFSET", 0) * pct;
    entity_label_plot_leaders = Read_Opt_Bool(S, "ENTITY_LABEL_PLOT_LEADERS", false);
    omit_zeds = Read_Opt_Bool(S, "OMIT_ZEDS", false);
    zed_replacement = Read_Opt_Float(S, "ZED_REPLACEMENT", 0);

    S = "XYZ_CLIP";
    clip = Read_Opt_Bool(S, "ACTIVE", false);
    // Limits this wide let an axis without its own clipping pass the box test. With only Z
    // clipping from 100 to 200, x and y stay at plus and minus 1e27 and just z decides.
    clip_x_min = clip_y_min = clip_z_min = -1e27;
    clip_x_max = clip_y_max = clip_z_max = 1e27;
    if (clip) {
        if (Read_Opt_Bool(S, "X_CLIPPING", false)) {
            clip_x_min = Read_Opt_Float(S, "X_MIN", 0);
            clip_x_max = Read_Opt_Float(S, "X_MAX", 0);
        }
        if (Read_Opt_Bool(S, "Y_CLIPPING", false)) {
            clip_y_min = Read_Opt_Float(S, "Y_MIN", 0);
            clip_y_max = Read_Opt_Float(S, "Y_MAX", 0);
        }
        if (Read_Opt_Bool(S, "Z_CLIPPING", false)) {
            clip_z_min = Read_Opt_Float(S, "Z_MIN", 0);
            clip_z_max = Read_Opt_Float(S, "Z_MAX", 0);
        }
    }

    Current_Logger->Add("Scanning all logs to determine curve and/or bargraph ranges.");
    // Tracks that are switched off are not scanned, so they cannot hold up or fail the run.
    for (int n = 0; n < 4; ++n)
        if (idata[n].include && !Get_Track_Limits(0, idat[n].Info)) return false;
    for (int n = 0; n < 4; ++n)
        if (tdata[n].include && !Get_Track_Limits(1, tdat[n].Info)) return false;
    for (int n = 0; n < 4; ++n)
        if (pdata[n].include && !Get_Track_Limits(2, pdat[n].Info)) return false;

    // Must follow the scans, because each legend entry copies Min and Max by value.
    Record_Color_Legends();

    // The depth bar is absent from this list; its ticks are laid out separately below.
    for (log_type* c : {&lith,     &strat,     &zereziviri, &construction, &idata[0], &idata[1], &idata[2], &idata[3],
                        &tdata[0], &tdata[1],  &tdata[2],   &tdata[3],     &pdata[0], &pdata[1], &pdata[2], &pdata[3],
                        &bitmaps,  &fractures, &vectors,    &colors,       &patterns, &aquifers, &symbols}) {
        // The left edge never goes below 0, the borehole axis. Offset 5 with radius 8 gives 0 to
        // 13, offset 10 with radius 3 gives 7 to 13.
        c->left = std::max(0.0, c->offset_distance - c->radius);
        c->right = c->offset_distance + c->radius;
    }
    if (depthbar.include) {
        // Major and minor ticks share the right edge at 0 and minor ones are half as wide. A tick
        // width of 4 gives major ticks from 0 to 4 and minor ticks from 0 to 2.
        major_tick_width = depth_labels_tick_width;
        minor_tick_width = major_tick_width * 0.5;
        major_tick_right = 0;
        major_tick_left = major_tick_right + major_tick_width;
        minor_tick_right = major_tick_right;
        minor_tick_left = minor_tick_right + minor_tick_width;
    }
    return true;
}

// Fills the shared list in the order I-data, T-data, P-data, with an entry for each included
// track. The list keeps only colours, limits and table names, so it stays usable after the
// compiler is gone.
void TStriplog_3D_Compiler::Record_Color_Legends()
{
    std::vector<TStriplog_Color_Legend>& list = Striplog_Color_Legends();
    const auto title = [](const log_type& c, TDataTrackType kind, int track) {
        std::string t = c.column_title;
        // A title of blanks only counts as missing and is replaced by the track's title from the
        // database, or by nothing when none is open.
        if (Trim(t).empty()) t = dmf ? dmf->Track_Title(kind, track) : std::string();
        return t;
    };
    const auto add = [&](TStriplog_Color_Legend e) {
        // Twelve is four tracks of each of the three kinds, so one run's tracks all fit.
        if (list.size() < 12) list.push_back(std::move(e));
    };
    const auto interval = [&](const log_type& c, const TIdata& t, TDataTrackType kind) {
        if (!c.include) return;
        add({title(c, kind, t.Info.Track), t.Info.Min, t.Info.Max, static_cast<std::uint8_t>(t.bargraph.fill_style),
             t.bargraph.fill_color, t.bargraph.low_color, t.bargraph.high_color, t.bargraph.color_table});
    };
    for (int n = 0; n < 4; ++n) interval(idata[n], idat[n], dttIData);
    for (int n = 0; n < 4; ++n) interval(tdata[n], tdat[n], dttTData);
    for (int n = 0; n < 4; ++n) {
        if (!pdata[n].include) continue;
        const TPdata& t = pdat[n];
        add({title(pdata[n], dttPData, t.Info.Track), t.Info.Min, t.Info.Max,
             static_cast<std::uint8_t>(t.discs ? t.disc_color_scheme : t.fill_style),
             t.discs ? t.disc_color : t.fill_color, t.low_color, t.high_color, t.disc_color_table});
    }
}

// ---- the run

bool TStriplog_3D_Compiler::Check_Cancel()
{
    // Once set, the flag stays set until Plot_Logs starts a new run, so every later check answers
    // true without polling again.
    if (!Cancelled) Cancelled = Poll_Global_Abort();
    return Cancelled;
}

// Draws straight under the data node. The current borehole is taken by name, and Plot_Logs fails
// with an error if no location has it.
bool TStriplog_3D_Compiler::Plot_Single_Log()
{
    if (!Zb3D) {
        Current_Logger->Add("Error: Unable to create 3D striplog because no 3D diagram is available.");
        return false;
    }
    return Plot_Logs(Zb3D->DataNode, 1, Read_Current_Borehole_Name(""));
}

// With Include_Logs_Group the boreholes are gathered under one group called Logs; otherwise each
// borehole's group hangs directly on the chosen parent.
bool TStriplog_3D_Compiler::Plot_All_Logs(bool Include_Logs_Group)
{
    if (!Zb3D) {
        Current_Logger->Add("Error: Unable to create 3D striplogs because no 3D diagram is available.");
        return false;
    }
    // The data node serves as parent when the scene has no apex node.
    TScene_Element* parent = Zb3D->ApexNode ? Zb3D->ApexNode : Zb3D->DataNode;
    return Plot_Logs(parent, 2, Include_Logs_Group ? "Logs" : "");
}

// Mode 1 draws one borehole and Name is that borehole. Mode 2 draws the enabled ones and Name is
// the group to put them in, empty for none. False is returned for unusable options, a missing
// database, an unknown borehole, cancellation or an exception.
bool TStriplog_3D_Compiler::Plot_Logs(TScene_Element* Parent, int Mode, const std::string& Name)
{
    Cancelled = false;
    if (!Read_Options()) return false;
    if (!dmf) {
        Current_Logger->Add("Error: 3D striplog plotting failed: no borehole database is open.");
        return false;
    }
    // Clears the per-run state on every way out, including early returns and exceptions. A
    // location table handed in by the caller is left alone; one opened here is dropped, with the
    // pointer cleared before the table it refers to is freed.
    struct TRelease {
        TStriplog_3D_Compiler& c;
        ~TRelease()
        {
            if (c.owned_location) {
                c.Location = nullptr;
                c.owned_location.reset();
            }
            c.depths_measure.clear();
            c.worm.reset();
        }
    } release{*this};
    if (!Location) {
        // The icon field is asked for only when collars are drawn with the borehole's own symbol.
        owned_location = dmf->BoreholeData(ibhAll, include_collar_raster && collar_raster_borehole ? "GEIcon" : "", "");
        owned_location->SetIndexFieldNames("Name");
        Location = owned_location.get();
    }
    Current_Logger->Add(Mode == 1 ? "Generating 3D striplog ..." : "Generating 3D striplogs ...");
    // Loaded once per run for Depth_Shift, which searches these "table=value" lines for each
    // track. Should a table be listed twice, the first line in sorted order counts.
    dmf->ReadSection("DepthsMeasure", depths_measure);
    std::sort(depths_measure.begin(), depths_measure.end());

    const auto cancelled = [] {
        Current_Logger->Add("3D striplog generation cancelled by user.");
        return false;
    };
    try {
        // At least 1, so that an empty location table does not give the progress display a total
        // of zero.
        const int total = std::max(1, Location->RecordCount());
        int step = 0;
        Current_Logger->Percent(0, total);
        if (Mode == 1) {
            bool found = false;
            // Progress advances in the loop header, so rows passed over by continue are counted
            // too.
            for (Location->First(); !Location->Eof(); Location->Next(), Current_Logger->Percent(++step, total)) {
                if (Poll_Global_Abort()) return cancelled();
                // Enabled is not looked at here: a borehole asked for by name is drawn even when
                // it is disabled.
                if (!Same_Text(Location->FieldByName("Name").AsString(), Name)) continue;
                found = true;
                Plot_Borehole(Parent);
                // Plot_Borehole returns nothing, so a stop during its drawing can be seen only in
                // the flag.
                if (Cancelled) return cancelled();
                Current_Logger->Percent(total, total);
                break;
            }
            if (!found) {
                // Drawing nothing for a name that is not there would leave an empty scene that
                // looks like success.
                Current_Logger->Add("Error: Unable to create 3D striplog: no borehole is named \"" + Name + "\".");
                return false;
            }
        } else if (Mode == 2) {
            TScene_Element* group = Name.empty() ? Parent : Zb3D->group(Parent, Name);
            for (Location->First(); !Location->Eof(); Location->Next(), Current_Logger->Percent(++step, total)) {
                if (Poll_Global_Abort()) return cancelled();
                // Disabled boreholes are passed over but still count towards the progress total.
                if (Location->FieldByName("Enabled").AsBoolean()) Plot_Borehole(group);
                if (Cancelled) return cancelled();
            }
        }
        Current_Logger->Add("3D striplog geometry generated.");
        return true;
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: 3D striplog plotting failed: ") + e.what());
        return false;
    }
}

// Takes ownership of the path and makes it current for the geometry helpers. The step is raised to
// at least 2% of the total depth, which limits a path to about 50 pieces: with a depth of 500, a
// step of 2 becomes 10, while a step of 20 stays.
void TStriplog_3D_Compiler::Set_Worm(std::unique_ptr<TWorm> Path, double Z_Factor)
{
    worm = std::move(Path);
    z_factor = Z_Factor;
    if (worm) worm->SetIncrement(std::max(worm->Increment(), 0.02 * worm->TD()));
}

// Fetches the path, makes it current and draws the tracks into a group with the borehole's name. A
// borehole without a path gets a warning and is skipped, so the others are still drawn.
void TStriplog_3D_Compiler::Plot_Borehole(TScene_Element* Parent)
{
    const int id = Location->FieldByName("BhId").AsInteger();
    const std::string name = Location->FieldByName("Name").AsString();
    double factor = 1;
    std::unique_ptr<TWorm> path = dmf->GetAnOutputWorm(factor, id, -1);
    if (!path) {
        Current_Logger->Add("Warning: Unable to create borehole path for \"" + name + "\". 3D striplog skipped.");
        return;
    }
    Set_Worm(std::move(path), factor);
    // The path is released even when a track throws, so it cannot be taken for the next borehole's
    // path.
    struct TFree {
        std::unique_ptr<TWorm>& w;
        ~TFree() { w.reset(); }
    } free_path{worm};
    Plot_Borehole_Tracks(Zb3D->group(Parent, name));
}

// Needs a current path. The depth bar precedes the data columns because their horizontal dividers
// use major_depth_spacing, which is not positive until a depth bar has been drawn. Cancellation is
// tested between tracks, so a stop in a long one skips those after it.
void TStriplog_3D_Compiler::Plot_Borehole_Tracks(TScene_Element* Group)
{
    if (include_collar_raster) Plot_Collar_Raster(Group);
    if (include_titles) Plot_Titles(Group);
    if (depthbar.include) Plot_Depth_Bar(Group);
    if (include_log_axes) Plot_Log_Axis(Group);
    if (lith.include) Plot_Lithology(Group);
    if (strat.include && !Cancelled) Plot_Strata(Group, false);
    if (zereziviri.include && !Cancelled) Plot_Strata(Group, true);
    if (construction.include && !Cancelled) Plot_Well_Construction(Group);
    if (!Cancelled)
        for (int n = 0; n < 4; ++n)
            if (idata[n].include) Plot_Interval_Data(Group, "I-Data #" + std::to_string(n + 1), idata[n], idat[n], 5);
    if (!Cancelled)
        for (int n = 0; n < 4; ++n)
            if (tdata[n].include) Plot_Interval_Data(Group, "T-Data #" + std::to_string(n + 1), tdata[n], tdat[n], 12);
    for (int n = 0; n < 4; ++n)
        if (pdata[n].include && !Cancelled)
            Plot_Point_Data(Group, "P-Data #" + std::to_string(n + 1), pdata[n], pdat[n]);
    if (Cancelled) return;
    if (fractures.include) Plot_Fractures(Group);
    if (aquifers.include) Plot_Aquifers(Group);
    if (vectors.include) Plot_Vectors(Group);
    if (colors.include) Plot_Colors(Group);
    if (bitmaps.include) Plot_Bitmaps(Group);
    if (patterns.include) Plot_Patterns(Group);
    if (symbols.include) Plot_Symbols(Group);
}

// Gives the path's stickup when the table's entry is a nonzero number, and 0 when it is 0 or not a
// number. A table without an entry is logged and treated as unshifted.
double TStriplog_3D_Compiler::Depth_Shift(const std::string& Table) const
{
    for (const std::string& line : depths_measure) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || !Same_Text(line.substr(0, eq), Table)) continue;
        return Str_To_Int_Or(line.substr(eq + 1), 0) != 0 && worm ? worm->Stickup() : 0;
    }
    Current_Logger->Add("No 'DepthsMeasure' found for '%s'", {Table});
    return 0;
}

// ---- shared geometry

bool TStriplog_3D_Compiler::Inside_Clip_Box(const TWormRec& P) const
{
    // The limits themselves count as inside. The stored limits are looked at only while clipping
    // is on.
    if (!clip) return true;
    return clip_x_min <= P.x && P.x <= clip_x_max && clip_y_min <= P.y && P.y <= clip_y_max && clip_z_min <= P.z &&
           P.z <= clip_z_max;
}

// Cuts an interval to the clip box and answers false when nothing is left. A comes back as the
// lower end whatever the order passed in, even without clipping, so callers must not assume that A
// is still their top.
bool TStriplog_3D_Compiler::Clip_Interval(TWormRec& A, TWormRec& B, bool& Clipped) const
{
    if (A.z > B.z) std::swap(A, B);
    Clipped = false;
    if (!clip) return true;
    double x1 = A.x, y1 = A.y, x2 = B.x, y2 = B.y;
    bool visible = false;
    // The plan view is cut first and may set Clipped; height is handled separately below.
    Clip_Segment_To_Rectangle(A.x, A.y, B.x, B.y, clip_x_min, clip_y_min, clip_x_max, clip_y_max, x1, y1, x2, y2,
                              visible, Clipped);
    if (!visible) return false;
    A.x = x1, A.y = y1, B.x = x2, B.y = y2;
    // An interval that merely touches the upper or lower limit counts as outside, so no
    // zero-height piece is returned.
    if (A.z >= clip_z_max) return false;
    if (clip_z_min >= B.z) return false;
    // With limits 100 to 200, an interval from 80 to 120 becomes 100 to 120 and is reported as
    // clipped.
    if (A.z < clip_z_min) A.z = clip_z_min, Clipped = true;
    if (B.z > clip_z_max) B.z = clip_z_max, Clipped = true;
    return true;
}

// Finds where a column title goes. Without clipping this is the path at depth 0; with clipping,
// the path is walked down until it drops to the upper z limit. Only z is tested, so callers must
// check x and y themselves.
bool TStriplog_3D_Compiler::Find_Top_Point(TWormRec& P) const
{
    if (!clip) {
        worm->Depth_To_XYZ(0, P);
        return true;
    }
    const double inc = worm->Increment();
    for (double d = 0;; d += inc) {
        worm->Depth_To_XYZ(d, P);
        if (P.z < clip_z_min) return false;
        if (P.z <= clip_z_max) break;
        // Ends the walk at the bottom of the path, and also when the step is not positive and
        // would never advance.
        if (d + inc > worm->TD() || inc <= 0) return false;
    }
    // Lifts the point by one step. Starting at 300 with a step of 10 and an upper limit of 255, a
    // vertical path stops at 250 and the title goes to 260.
    P.z += inc;
    return true;
}

// Puts the column's position at a depth into P and returns whether the path itself, before the
// offset, lies in the clip box. P is filled in either way.
bool TStriplog_3D_Compiler::Offset_Point(const log_type& Column, double Depth, TWormRec& P) const
{
    worm->Depth_To_XYZ(Depth, P);
    const bool inside = Inside_Clip_Box(P);
    if (std::fabs(Column.offset_distance) > 1e-7)
        P = Move_Horizontally(P, Column.offset_distance, Column.offset_direction);
    return inside;
}

// Depths at which the path is sampled, from 0 down to exactly the total depth. Depth 25 with a
// step of 10 gives 0, 10, 20, 25; without a usable step just the two ends are returned.
std::vector<double> TStriplog_3D_Compiler::Path_Depths() const
{
    std::vector<double> depths;
    const double td = worm->TD(), inc = worm->Increment();
    if (inc <= 0) return {0, td};
    for (double d = 0;; d += inc) {
        // The small tolerance stops rounding from adding a point almost on top of the last one.
        if (d >= td - 1e-9) {
            depths.push_back(td);
            break;
        }
        depths.push_back(d);
    }
    return depths;
}

void TStriplog_3D_Compiler::Plot_Path_Polyline(TScene_Element* Parent, const LType& Line, double Direction,
                                               double Distance)
{
    // A path without length would leave a polyline element with a single point.
    if (worm->TD() == 0) return;
    TScene_Element* line = Zb3D->polyline(Parent, "Polyline", Line);
    for (double d : Path_Depths()) {
        if (Check_Cancel()) return;
        TWormRec p = worm->Depth_To_XYZ(d);
        if (std::fabs(Distance) > 1e-7) p = Move_Horizontally(p, Distance, Direction);
        // Tested after the sideways move, unlike in Offset_Point, so here the drawn position
        // decides.
        if (clip && !Inside_Clip_Box(p)) continue;
        Zb3D->vertex(line, To_XYZ(p));
    }
}

// Draws the path as a chain of tubes in one element. With clipping on, a piece is drawn when its
// deeper end lies in the box.
void TStriplog_3D_Compiler::Plot_Path_Cylinders(TScene_Element* Parent, const std::string& Name, TColor Color,
                                                double Radius)
{
    TScene_Element* tubes = Zb3D->cylinders_start(Parent, Name, true, 1.0);
    bool first = true;
    TWormRec previous{};
    for (double d : Path_Depths()) {
        const TWormRec p = worm->Depth_To_XYZ(d);
        if (!first && (!clip || Inside_Clip_Box(p)))
            Zb3D->cylinders_add(tubes, Color, To_XYZ(previous), To_XYZ(p), Radius);
        // Updated for clipped points as well, so a tube always starts at the neighbouring sample
        // and never bridges a gap.
        previous = p;
        first = false;
    }
}

// Draws one straight piece between two depths. With Into_List, Parent must be a cylinder list and
// Capped has no effect; otherwise a separate cylinder is made, named by its depth range. Clipping
// is left to the caller.
void TStriplog_3D_Compiler::Plot_Interval_Segment(const log_type& Column, TScene_Element* Parent, double t1, double t2,
                                                  TColor Color, double Radius, bool Into_List, bool Capped)
{
    if (Radius == 0) return;
    TWormRec p1, p2;
    Offset_Point(Column, t1, p1);
    Offset_Point(Column, t2, p2);
    if (Into_List)
        Zb3D->cylinders_add(Parent, Color, To_XYZ(p1), To_XYZ(p2), Radius);
    else
        Zb3D->cylinder(Parent, Float_To_Text(t1, 6) + " - " + Float_To_Text(t2, 6), Capped, Color, To_XYZ(p1),
                       To_XYZ(p2), Radius, 1.0);
}

// Clips an interval, labels it once and draws it as one piece on a straight path or as several
// along a deviated one. Intervals thinner than 0.001 are not drawn, so a zero-thickness row needs
// its replacement thickness before it gets here.
void TStriplog_3D_Compiler::Plot_Interval(const log_type& Column, TScene_Element* Parent, double Top, double Base,
                                          TColor Color, double Radius, bool Into_List, bool Label_On,
                                          const std::string& Label, int Label_Position, bool Capped)
{
    if (Check_Cancel()) return;
    if (std::fabs(Base - Top) < 0.001) return;
    if (clip) {
        TWormRec a = worm->Depth_To_XYZ(Top), b = worm->Depth_To_XYZ(Base);
        bool clipped = false;
        if (!Clip_Interval(a, b, clipped)) return;
        // Clip_Interval returns the lower end first, so Top may now be the deeper of the two
        // depths. They are converted back only if something was cut, which keeps untouched
        // intervals at their exact depths.
        if (clipped) {
            Top = worm->Elevation_To_Depth(a.z);
            Base = worm->Elevation_To_Depth(b.z);
        }
    }
    if (Label_On) Plot_Interval_Label(Column, Parent, 1, Label_Position, Top, Base, Label);
    // Between two depths a path that is not deviated is straight, so one cylinder is enough.
    if (worm->Orientation() != otDeviated) {
        Plot_Interval_Segment(Column, Parent, Top, Base, Color, Radius, Into_List, Capped);
        return;
    }
    // The stepping below runs from small to large depth and would draw nothing with the ends
    // reversed.
    if (Top > Base) std::swap(Top, Base);
    const double inc = worm->Increment();
    for (double t = Top; t < Base;) {
        if (Check_Cancel()) return;
        // The last piece is shortened to end at Base: 12 to 35 with a step of 10 gives 12-22,
        // 22-32 and 32-35. A step that is not positive draws the whole interval at once.
        const double next = inc > 0 ? std::min(t + inc, Base) : Base;
        Plot_Interval_Segment(Column, Parent, t, next, Color, Radius, Into_List, Capped);
        t = next;
    }
}

// Placement chooses the side: 0 puts the text beyond the edge opposite the offset direction, 1
// beyond the near edge with the leader from the column's centre, and any other value the same with
// the leader from the edge. Text sits radius plus label offset from the centre, so radius 4 and
// offset 1 give 5.
void TStriplog_3D_Compiler::Plot_Interval_Label(const log_type& Column, TScene_Element* Parent, int Placement,
                                                int Position, double Top, double Base, const std::string& Text)
{
    if (clip) {
        TWormRec a = worm->Depth_To_XYZ(Top), b = worm->Depth_To_XYZ(Base);
        bool clipped = false;
        // The cut ends are dropped; this only decides whether any part is visible.
        if (!Clip_Interval(a, b, clipped)) return;
    }
    // For 10 to 20, position 1 gives 15, position 2 gives 20 and any other value gives 10.
    const double depth = Position == 1 ? (Top + Base) / 2 : Position == 2 ? Base : Top;
    const TWormRec c = Move_Horizontally(worm->Depth_To_XYZ(depth), Column.offset_distance, Column.offset_direction);
    const double r = Column.radius, e = entity_label_offset, a = Column.offset_direction;
    TWormRec anchor = c, text = c;
    if (Placement == 0) {
        anchor = Move_Horizontally(c, -r, a);
        text = Move_Horizontally(c, -(r + e), a);
    } else if (Placement == 1) {
        text = Move_Horizontally(c, r + e, a);
    } else {
        anchor = Move_Horizontally(c, r, a);
        text = Move_Horizontally(c, r + e, a);
    }
    if (Text.empty()) return;
    Zb3D->Lab(Parent, To_XYZ(anchor), To_XYZ(text), Text, entity_label_font, entity_label_plot_leaders, 0);
}

// Draws a line across the column's full width at one depth. Offset 10 with radius 3 runs from 7 to
// 13 out from the path. The clip test uses the path's own point, not the ends of the line.
void TStriplog_3D_Compiler::Plot_Horizontal_Line(TScene_Element* Parent, const log_type& Column, double Depth,
                                                 const LType& Line)
{
    const TWormRec p = worm->Depth_To_XYZ(Depth);
    if (clip && !Inside_Clip_Box(p)) return;
    const TWormRec l = Move_Horizontally(p, Column.offset_distance - Column.radius, Column.offset_direction);
    const TWormRec r = Move_Horizontally(p, Column.offset_distance + Column.radius, Column.offset_direction);
    TScene_Element* lines = Zb3D->Lines_Start(Parent, "Horizontal Line", Line.Color, Line.Width, Line.Style);
    Zb3D->lines_add(lines, To_XYZ(l), To_XYZ(r));
}

// Draws what surrounds a column rather than its data: centre axis, title, dividers and border. The
// two flags let a caller leave out the border and vertical dividers, but they still need their
// options switched on.
void TStriplog_3D_Compiler::Plot_Column_Decorations(TScene_Element* Parent, const log_type& Column, bool With_Border,
                                                    bool With_Vertical_Dividers)
{
    if (plot_column_axes) {
        LType axis{};
        axis.SetLine(column_axis_color, 1, psSolid, 0);
        Plot_Path_Polyline(Parent, axis, Column.offset_direction, Column.offset_distance);
    }
    if (!Column.column_title.empty()) {
        TWormRec p;
        if (Find_Top_Point(p)) {
            p = Move_Horizontally(p, Column.offset_distance, Column.offset_direction);
            // The title is moved at right angles to the offset direction, so it does not run along
            // the line in which columns are set out.
            const TWormRec t = Move_Horizontally(p, column_title_offset, Column.offset_direction + 90);
            // Height is left out on purpose: Find_Top_Point has dealt with z and may have lifted
            // the point above the limit.
            const bool outside = clip && (p.x < clip_x_min || p.x > clip_x_max || p.y < clip_y_min || p.y > clip_y_max);
            if (!outside)
                Zb3D->Lab(Zb3D->group(Parent, "Column Title"), To_XYZ(p), To_XYZ(t), Column.column_title,
                          column_title_font, plot_column_title_leaders, 0);
        }
    }
    // A spacing that is not positive (no depth bar drawn yet) draws one divider at the top.
    if (plot_horizontal_dividers) {
        const double s = major_depth_spacing;
        // Stops short of the total depth, where the border has its own line. Depth 25 with a
        // spacing of 10 gives dividers at 0, 10 and 20.
        for (double d = 0; d < worm->TD(); d += s) {
            Plot_Horizontal_Line(Parent, Column, d, horizontal_divider_ltype);
            if (s <= 0) break;
        }
    }
    if (With_Vertical_Dividers && plot_vertical_dividers && vertical_divider_subdivisions >= 1 && Column.radius > 0) {
        TScene_Element* group = Zb3D->group(Parent, "Vertical Dividers");
        const double step = 2 * Column.radius / vertical_divider_subdivisions;
        // Half a step of slack keeps the line at the right edge despite rounding. Offset 10,
        // radius 6 and 3 subdivisions give a step of 4 and lines at 4, 8, 12 and 16. The left edge
        // is the one Read_Options holds at 0 or more.
        for (double d = Column.left; d <= Column.right + step * 0.5; d += step)
            Plot_Path_Polyline(group, vertical_divider_ltype, Column.offset_direction, d);
    }
    if (With_Border && plot_column_borders) {
        TScene_Element* group = Zb3D->group(Parent, "Border");
        // The border consists of two lines following the path at offset minus and plus radius,
        // closed by horizontal lines at depth 0 and at the total depth.
        Plot_Path_Polyline(group, column_border_line_type, Column.offset_direction,
                           Column.offset_distance - Column.radius);
        Plot_Path_Polyline(group, column_border_line_type, Column.offset_direction,
                           Column.offset_distance + Column.radius);
        Plot_Horizontal_Line(group, Column, 0, column_border_line_type);
        Plot_Horizontal_Line(group, Column, worm->TD(), column_border_line_type);
    }
}

// ---- the adder of the extras and the viewer

bool Add_3D_Striplogs(Zb3D_Object& Scene, bool Include_Logs_Group)
{
    TStriplog_3D_Compiler compiler;
    // The scene is only borrowed, so it must outlive this call; the compiler goes away on return.
    compiler.Zb3D = &Scene;
    if (compiler.Plot_All_Logs(Include_Logs_Group)) return true;
    // A run stopped by the user has already been logged as cancelled, so the warning is kept for
    // real failures.
    if (!compiler.Cancelled && !Global_Abort_Requested()) Current_Logger->Add("Warning: Unable to add 3D striplogs.");
    return false;
}
