/*
 * Turns datasheet rows into KML placemarks for points, lines, polygons and polylines, and ties the
 * Google Earth command numbers to the writers that carry them out. In the datasheet writers,
 * Initialize settles the columns and options, taking columns from a file source when one is in
 * force and from the settings otherwise. Process_Row then either writes its placemark at once or,
 * for a single polygon or polyline, adds a vertex that Finalize later writes out as one shape.
 * Register_Family is the way in: it registers a factory for each writer and the command rows, and
 * on installation also sets the single-point viewer and the animation writer.
 */
#include "compilers/googleearth/Google_Earth_Commands.h"
#include "compilers/googleearth/Adornment_Hosts.h"
#include "compilers/googleearth/GE_BoreMap.h"
#include "compilers/googleearth/GE_CellMap.h"
#include "compilers/googleearth/GE_Circles.h"
#include "compilers/googleearth/GE_Clip2Fly.h"
#include "compilers/googleearth/GE_Extractor.h"
#include "compilers/googleearth/GE_Glyphs.h"
#include "compilers/googleearth/GE_Images.h"
#include "compilers/googleearth/GE_Pictures.h"
#include "compilers/googleearth/GE_Pipes.h"
#include "compilers/googleearth/GE_ProjDim.h"
#include "compilers/googleearth/GE_Sea_Level.h"
#include "compilers/googleearth/GE_Site_Tours.h"
#include "compilers/googleearth/GE_StratLogs.h"
#include "compilers/googleearth/GE_Survey.h"
#include "compilers/googleearth/GE_Tours.h"
#include "compilers/googleearth/GE_Zb2D.h"

#include "commands/Animation_Frames.h"
#include "commands/Command_Registry.h"
#include "commands/KML_Writers.h"
#include "commands/Output_Services.h"
#include "commands/Master_Compiler.h"
#include "coords/GoogleEarthPoint.h"
#include "coords/MapConverters.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Loaders.h"
#include "core/File_Paths.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <cmath>
#include <limits>

namespace {

// A list-form role of the file source; a required one outside the file raises.
int Role(const TKML_Writer& w, std::size_t role, const char* key)
{
    // A role past the end of the list counts as -1, the same as an unset one, so a short list
    // raises here instead of being read out of bounds.
    const int c = role < w.External_Line_Columns.size() ? w.External_Line_Columns[role] : -1;
    if (c < 0) throw Exception(std::string("Select a valid source column for ") + key);
    return c;
}

}  // namespace

// Roles in the file source's list are fixed by position: 0 X, 1 Y, 2 label, 3 icon, 4 size, 5
// value to scale by, 6 altitude. Only the roles that the chosen options call for are looked up, so
// a missing size column raises only under a size scheme that reads it.
void TGE_Icons::Initialize()
{
    // A non-empty list switches every column to the file source; the two sources are not mixed
    // role by role.
    const bool external = !External_Line_Columns.empty();
    auto column = [&](std::size_t role, const char* section, const char* key) {
        return external ? Role(*this, role, key) : Read_Opt_Int(section, key, 0);
    };
    const int x = column(0, "GE", "X_COLUMN");
    const int y = external ? Role(*this, 1, "Y_COLUMN") : Read_Opt_Int("GE", "Y_COLUMN", 0);
    // The loaded sheet has blank columns past its data: an X or Y column there would pass every
    // row by as empty and pack an empty document.
    if (GatorGrid) {
        // The end is exclusive: if the first unused column is 7, columns 2 to 6 pass and 7 is
        // refused. An option that was never set reads as 0 and is refused too.
        const int end = GatorGrid->First_Unused_Data_Column();
        for (const auto& [key, c] : {std::pair<const char*, int>{"X", x}, {"Y", y}})
            if (c < 2 || c >= end) {
                Current_Logger->Add(std::string("Error: The ") + key + " column " + std::to_string(c) +
                                    " is outside the datasheet's data columns (2.." + std::to_string(end - 1) + ").");
                // Nothing below has run at this point, so the icon, size and altitude fields are
                // still undefined when this returns.
                AbortProcessing();
                return;
            }
    }
    DefCol(XY, x, y, true, true, XY_DD);
    // The uniform flags decide which of two members is filled: the fixed number or the data
    // column. Process_Row must test the same flag before it touches icon_data or altitude_data,
    // since it uses those without a null check.
    icon_uniform = Read_Opt_Bool("GE_ICONS", "ICON_UNIFORM", false);
    if (icon_uniform)
        icon_number = Read_Opt_Int("GE_ICONS", "ICON_NUMBER", 0);
    else
        DefCol(icon_data, column(3, "GE_ICONS", "ICON_COLUMN"), true, false, Units_Undefined);
    // Scheme 2 takes the scale straight from a column, scheme 3 maps a column's values onto
    // SIZE_MIN to SIZE_MAX, and any other value uses one fixed size.
    Size_Scheme = Read_Opt_Int("GE_ICONS", "SIZE_SCHEME", 0);
    if (Size_Scheme == 2) {
        DefCol(Size, column(4, "GE_ICONS", "SIZE_COLUMN"), true, false, Units_Undefined);
    } else if (Size_Scheme == 3) {
        const int c = column(5, "GE_ICONS", "SIZE_Z_COLUMN");
        DefCol(Size, c, true, false, Units_Undefined);
        Size_Min = Read_Opt_Float("GE_ICONS", "SIZE_MIN", 0);
        Size_Max = Read_Opt_Float("GE_ICONS", "SIZE_MAX", 0);
        // This is signed: a SIZE_MIN above SIZE_MAX gives a negative range, and larger values then
        // get smaller icons.
        Size_Range = Size_Max - Size_Min;
        // The value column's range over the rows in use.
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        if (GatorGrid)
            for (int r = 0; r < GatorGrid->RowCount(); ++r) {
                // Column 1 holds the row's on/off mark. Rows marked "0" must not stretch the range
                // that the remaining icons are scaled by.
                if (Cell(1, r) == "0") continue;
                double v = 0;
                // Blank or non-numeric text is passed over, so it does not count as a zero and
                // drag the minimum down.
                if (Try_Text_To_Float_Fmt(Cell(c, r), v, Number_Format())) {
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
            }
        // If no cell gave a number, lo is still infinite. Both members then become 0, and
        // Process_Row reads a zero range as the sign to skip scaling.
        Size_Z_Min = std::isfinite(lo) ? lo : 0;
        Size_Z_Range = std::isfinite(lo) ? hi - lo : 0;
    } else {
        // The fixed size is kept in Size_Min because Process_Row starts from that member whatever
        // the scheme.
        Size_Min = Read_Opt_Float("GE_ICONS", "SIZE", 0);
    }
    altitude_uniform = Read_Opt_Bool("GE_ICONS", "ALTITUDE_UNIFORM", false);
    if (altitude_uniform)
        altitude = Read_Opt_Float("GE_ICONS", "ALTITUDE", 0);
    else
        DefCol(altitude_data, column(6, "GE_ICONS", "ALTITUDE_COLUMN"), true, true, Linear_Meters);
    label_include = Read_Opt_Bool("GE", "LABEL_INCLUDE", false);
    if (label_include) {
        // The label is optional, so a list with fewer than three entries gives -1 here instead of
        // raising through Role.
        const int c = external ? (External_Line_Columns.size() > 2 ? External_Line_Columns[2] : -1)
                               : Read_Opt_Int("GE", "LABEL_COLUMN", 0);
        // With no column, label_data stays undefined and Process_Row falls back to an empty name.
        if (c >= 0) DefCol(label_data, c, false);
        label_color = static_cast<TColor>(Read_Opt_Int("GE", "LABEL_COLOR", 0));
        label_size = Read_Opt_Float("GE", "LABEL_SIZE", 0);
    }
    Define(Hotlink);
}

// Writes one complete placemark per row. The fields read here without a check are those that
// Initialize defined under the same flags and size scheme, so the conditions in the two methods
// must change together.
void TGE_Icons::Process_Row(int)
{
    // Icon numbers may be stored as decimals, so they are rounded rather than cut: 2.6 gives icon
    // 3, where a plain cast would give 2.
    const int icon = icon_uniform ? icon_number : static_cast<int>(std::nearbyint(icon_data->Value));
    double scale = Size_Min;
    if (Size_Scheme == 2) scale = Size->Value;
    // Linear mapping: with sizes 1 to 3 and column values 10 to 50, a value of 30 gives 1 + 2 * 20
    // / 40 = 2. The zero test avoids dividing by zero when all values are equal or none was
    // numeric; every icon then gets Size_Min.
    if (Size_Scheme == 3 && Size_Z_Range != 0) scale = Size_Min + Size_Range * (Size->Value - Size_Z_Min) / Size_Z_Range;
    const double alt = altitude_uniform ? altitude : altitude_data->Value;
    const std::string name = label_include && label_data && label_data->Found ? label_data->Value : std::string();
    // The tags are opened and closed by hand around the helper calls, so the order matters: KML
    // expects name, description and style ahead of the geometry, and the label and icon styles
    // must fall inside the Style element.
    Say("<Placemark>");
    set_name(name);
    set_description(GatorHotlink);
    Say("<Style>");
    if (label_include)
        set_label_style(label_color, 100, label_size);
    else
        set_label_style(0, 100, 0);
    set_icon_style(true, 0xFFFFFF, 100, scale, 0, icon);
    Say("</Style>");
    set_point(true, 1, XY->X, XY->Y, alt);
    Say("</Placemark>");
}

// ---------------------------------------------------------------- lines

void TGE_Lines::Initialize()
{
    // The file source's roles here are 0 to 3 for X1, Y1, X2 and Y2, then 4 name, 5 colour, 6
    // width, 7 Z1 and 8 Z2. Unlike in TGE_Icons, a role beyond the list yields -1 and is handed to
    // DefCol rather than raising at this point.
    const char* S = "GE_LINES";
    const bool external = !External_Line_Columns.empty();
    auto col = [&](std::size_t role, const char* key) {
        if (!external) return Read_Opt_Int(S, key, 0);
        return role < External_Line_Columns.size() ? External_Line_Columns[role] : -1;
    };
    DefCol(Name, col(4, "NAME_COLUMN"), false);
    DefCol(XY1, col(0, "X1_COLUMN"), col(1, "Y1_COLUMN"), true, true, XY_DD);
    DefCol(XY2, col(2, "X2_COLUMN"), col(3, "Y2_COLUMN"), true, true, XY_DD);
    // Each fixed flag leaves its column field undefined when set, and its fixed value unread when
    // clear. Process_Row therefore looks at the flag first.
    Fixed_Color = Read_Opt_Bool(S, "FIXED_COLOR", false);
    if (Fixed_Color)
        Fixed_Color_Value = static_cast<TColor>(Read_Opt_Int(S, "COLOR", 0));
    else
        DefCol(Color, col(5, "COLOR_COLUMN"), false);
    Fixed_Thickness = Read_Opt_Bool(S, "FIXED_WIDTH", false);
    if (Fixed_Thickness)
        Fixed_Thickness_Value = Read_Opt_Float(S, "WIDTH", 1);
    else
        DefCol(Thickness, col(6, "WIDTH_COLUMN"), false, false, Units_Undefined);
    Opacity = Read_Opt_Int(S, "OPACITY", 100);
    Clamped = Read_Opt_Bool(S, "CLAMPED_TO_GROUND", false);
    // Clamped lines need no elevations, so neither the fixed one nor the Z columns are read.
    // Otherwise the mode is 1 for elevations relative to the ground and 2 for absolute ones.
    if (Clamped) {
        Altitude_Mode = 0;
        Extrude = false;
    } else {
        Altitude_Mode = Read_Opt_Bool(S, "RELATIVE_ELEVATION", false) ? 1 : 2;
        Extrude = Read_Opt_Bool(S, "EXTRUDE", false);
        Fixed_Elevations = Read_Opt_Bool(S, "FIXED_ELEVATIONS", false);
        if (Fixed_Elevations) {
            Fixed_Elevation = Read_Opt_Float(S, "FIXED_ELEVATION", 0);
        } else {
            DefCol(Z1, col(7, "Z1_COLUMN"), false, true, Linear_Meters);
            DefCol(Z2, col(8, "Z2_COLUMN"), false, true, Linear_Meters);
        }
    }
}

void TGE_Lines::Process_Row(int)
{
    // Covers both a field that was never defined (null) and one whose cell gave no value, so an
    // optional column never stops the line. The defaults used below are elevation 0, colour 0,
    // width 1 and an empty name.
    auto found = [](const auto* d, auto def) { return d && d->Found ? d->Value : def; };
    double z1 = 0, z2 = 0;
    // Clamped has to be tested before Fixed_Elevations, because Initialize does not read the
    // elevation options for clamped lines.
    if (!Clamped) {
        z1 = Fixed_Elevations ? Fixed_Elevation : found(Z1, 0.0);
        z2 = Fixed_Elevations ? Fixed_Elevation : found(Z2, 0.0);
    }
    const TColor color = Fixed_Color ? Fixed_Color_Value : static_cast<TColor>(found(Color, 0));
    const double width = Fixed_Thickness ? Fixed_Thickness_Value : found(Thickness, 1.0);
    line(found(Name, std::string()), XY1->X, XY1->Y, z1, XY2->X, XY2->Y, z2, color, Opacity, width, Altitude_Mode,
         Extrude);
}

// ---------------------------------------------------------------- polygon and polyline

namespace {

// Makes an empty vertex store that keeps X, Y and Z; the polygon and polyline writers build theirs
// in the constructor, so it exists before the first row arrives.
std::unique_ptr<TParticles> New_Points()
{
    auto p = std::make_unique<TParticles>();
    p->Initialize(XYZ_Particles);
    return p;
}

// The X/Y/Z form of a file source when it is in force, else the section's option.
int XYZ_Column(const TKML_Writer& w, int external, const char* section, const char* key)
{
    // External_X alone decides for all three axes. With External_X at 2 and External_Z at 0, the Z
    // column passed on is 0, not the section's option.
    return w.External_X > 0 ? external : Read_Opt_Int(section, key, 0);
}

}  // namespace

TGE_Polygon::TGE_Polygon(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name)
    : TKML_Writer(A_Command, A_SuperGrid, A_Main_Group_Name), Particles(New_Points())
{
}

// Only the columns come from GE_POLYGON; the line, fill and altitude options are read from the
// shared GE section.
void TGE_Polygon::Initialize()
{
    DefCol(xy, XYZ_Column(*this, External_X, "GE_POLYGON", "X_COLUMN"),
           XYZ_Column(*this, External_Y, "GE_POLYGON", "Y_COLUMN"), true, true, XY_DD);
    Perimeter = Read_Opt_Bool("GE", "INCLUDE_LINE", false);
    Perimeter_Color = static_cast<TColor>(Read_Opt_Int("GE", "LINE_COLOR", 0));
    Perimeter_Thickness = Read_Opt_Float("GE", "LINE_THICKNESS", 0);
    Fill = Read_Opt_Bool("GE", "POLYFILL", false);
    Fill_Color = static_cast<TColor>(Read_Opt_Int("GE", "POLYFILL_COLOR", 0));
    altitude_mode = Read_Opt_Int("GE", "ALTITUDE_MODE", 0);
    extrude = Read_Opt_Bool("GE", "EXTRUDE", false);
    elevation = Read_Opt_Float("GE", "ALTITUDE", 0);
    Opacity = Read_Opt_Int("GE", "POLYFILL_OPACITY", 0);
}

// Nothing is written per row. The vertices join the outline in row order, all at the one elevation
// from the options, so reordering the rows changes the shape.
void TGE_Polygon::Process_Row(int) { Particles->Add_XYZ(-1, xy->X, xy->Y, elevation); }

// The polygon can only be written once all rows are in, and it goes out before the base class
// finishes its own work.
bool TGE_Polygon::Finalize()
{
    polygon(name, *Particles, Perimeter, Perimeter_Color, 100, Perimeter_Thickness, Fill, Fill_Color, Opacity,
            altitude_mode, extrude, true, "", 1);
    return TKML_Writer::Finalize();
}

TGE_Polyline::TGE_Polyline(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name)
    : TKML_Writer(A_Command, A_SuperGrid, A_Main_Group_Name), Particles(New_Points())
{
}

void TGE_Polyline::Initialize()
{
    const char* S = "GE_POLYLINE";
    DefCol(XY, XYZ_Column(*this, External_X, S, "X_COLUMN"), XYZ_Column(*this, External_Y, S, "Y_COLUMN"), true, true,
           XY_DD);
    clamped = Read_Opt_Bool(S, "CLAMPED_TO_GROUND", false);
    line_thickness = Read_Opt_Float("GE", "LINE_THICKNESS", 0);
    line_color = static_cast<TColor>(Read_Opt_Int("GE", "LINE_COLOR", 0));
    fill_color = static_cast<TColor>(Read_Opt_Int(S, "FILL_COLOR", 0));
    // The early return leaves the elevation options unread and Z1 undefined; Process_Row tests
    // clamped first and uses 0 for the height.
    if (clamped) {
        altitude_mode = 0;
        extrude = false;
        Opacity = 100;
        return;
    }
    fixed = Read_Opt_Bool(S, "FIXED_ELEVATIONS", false);
    if (fixed)
        fixed_elevation = Read_Opt_Float(S, "FIXED_ELEVATION", 0);
    else
        DefCol(Z1, XYZ_Column(*this, External_Z, S, "Z_COLUMN"), false, true, Linear_Meters);
    altitude_mode = Read_Opt_Bool(S, "RELATIVE_ELEVATION", false) ? 1 : 2;
    Opacity = Read_Opt_Int(S, "OPACITY", 100);
    extrude = Read_Opt_Bool("GE", "EXTRUDE", false);
}

void TGE_Polyline::Process_Row(int)
{
    double z = 0;
    // A row without a Z value still adds its vertex, at height 0, so the line keeps its course
    // over the ground instead of skipping the point.
    if (!clamped) z = fixed ? fixed_elevation : (Z1 && Z1->Found ? Z1->Value : 0);
    Particles->Add_XYZ(-1, XY->X, XY->Y, z);
}

bool TGE_Polyline::Finalize()
{
    // A line needs two points. With fewer, no shape is written but the base Finalize still runs,
    // and its result is what the caller gets.
    if (Particles->Population >= 2)
        polyline("", *Particles, true, line_color, 100, line_thickness, extrude, fill_color, Opacity, altitude_mode,
                 extrude, true);
    return TKML_Writer::Finalize();
}

// ---------------------------------------------------------------- vertex files

void TGE_Polygons::Initialize()
{
    const char* S = "GE_POLYGONS";
    // A file source reuses its X, Y, Z and G slots for other things here: X is the vertex file, Y
    // the name, Z the perimeter colour and G the fill colour.
    const bool external = External_X > 0;
    DefCol(Name, external ? External_Y : Read_Opt_Int(S, "NAME_COLUMN", 0), false);
    DefCol(File_Name, external ? External_X : Read_Opt_Int(S, "FILE_NAME_COLUMN", 0), true);
    DefCol(Perimeter_Color, external ? External_Z : Read_Opt_Int(S, "PERIMETER_COLOR_COLUMN", 0), false);
    DefCol(Fill_Color, external ? External_G : Read_Opt_Int(S, "FILL_COLOR_COLUMN", 0), false);
    Perimeter_Thickness = Read_Opt_Float(S, "PERIMETER_THICKNESS", 0);
    Fill_Opacity = Read_Opt_Int(S, "FILL_OPACITY", 0);
    Altitude_Mode = Read_Opt_Int("GE", "ALTITUDE_MODE", 0);
    Extrude = Read_Opt_Bool("GE", "EXTRUDE", false);
    Override_Elevations = Read_Opt_Bool(S, "OVERRIDE_ELEVATIONS", false);
    Elevation = Read_Opt_Float(S, "ELEVATION", 0);
    Define(Hotlink);
}

// Each row names a datasheet file of vertices and becomes a folder holding one polygon. File_Name
// is read without a check because it is defined as a required column, unlike the name and the
// colours.
void TGE_Polygons::Process_Row(int)
{
    const std::string name = Name && Name->Found ? Name->Value : std::string();
    Start_Folder(name);
    TParticles vertices;
    // When the file does not load, the polygon is skipped but the folder is still closed below.
    // Start_Folder and Close_Folder must stay paired on both paths, or later rows would nest
    // inside this one.
    if (Load_Particles_From_Datasheet(File_Name->Value, vertices, Override_Elevations, Elevation, 3, false, false, 0,
                                      XY_DD, Linear_Meters)) {
        // Without a colour in the row, the outline is black and the fill white.
        const TColor line = Perimeter_Color && Perimeter_Color->Found ? static_cast<TColor>(Perimeter_Color->Value) : 0;
        const TColor fill = Fill_Color && Fill_Color->Found ? static_cast<TColor>(Fill_Color->Value) : 0xFFFFFF;
        polygon(name, vertices, true, line, 100, Perimeter_Thickness, true, fill, Fill_Opacity, Altitude_Mode, Extrude,
                true, GatorHotlink, 1);
    }
    Close_Folder();
}

void TGE_Polylines::Initialize()
{
    const char* S = "GE_POLYLINES";
    // As in TGE_Polygons, the file source's X slot carries the vertex file and its Y slot the
    // name.
    const bool external = External_X > 0;
    DefCol(Name, external ? External_Y : Read_Opt_Int(S, "NAME_COLUMN", 0), false);
    DefCol(File_Name, external ? External_X : Read_Opt_Int(S, "FILE_COLUMN", 0), true);
    line_thickness = Read_Opt_Float("GE", "LINE_THICKNESS", 0);
    line_color = static_cast<TColor>(Read_Opt_Int("GE", "LINE_COLOR", 0));
    altitude_mode = Read_Opt_Int("GE", "ALTITUDE_MODE", 0);
    extrude = Read_Opt_Bool("GE", "EXTRUDE", false);
    fill_color = static_cast<TColor>(Read_Opt_Int("GE_POLYLINE", "FILL_COLOR", 0));
    override_elevations = Read_Opt_Bool(S, "OVERRIDE_ELEVATIONS", false);
    elevation = Read_Opt_Float(S, "ELEVATION", 0);
}

void TGE_Polylines::Process_Row(int)
{
    std::string name = Name && Name->Found ? Name->Value : std::string();
    // The fallback comes before the folder is opened, so the folder and the line inside it share
    // the file's name when the row has none.
    if (name.empty()) name = Extract_File_Name(File_Name->Value);
    Start_Folder(name);
    TParticles vertices;
    if (Load_Particles_From_Datasheet(File_Name->Value, vertices, override_elevations, elevation, 2, false, false, 0,
                                      XY_DD, Linear_Meters))
        polyline(name, vertices, true, line_color, 100, line_thickness, true, fill_color, 100, altitude_mode, extrude,
                 true);
    Close_Folder();
}

// ---------------------------------------------------------------- one point

void TGE_OnePoint::Initialize()
{
    // The point is labelled with its own position, longitude first, to six decimals.
    const std::string name =
        Float_To_Text_Fmt(coord.X, 6, Fixed_Format) + "," + Float_To_Text_Fmt(coord.Y, 6, Fixed_Format);
    Say("<Placemark>");
    set_name(name);
    set_description("");
    Say("<Style>");
    set_label_style(16777215, 100, 1);
    set_icon_style(true, 16777215, 100, 1, 0, Symbol_Idx);
    Say("</Style>");
    set_point(false, 0, coord.X, coord.Y, 0);
    Say("</Placemark>");
}

// There is no datasheet behind this writer, so the row stage is left out: Initialize writes the
// whole placemark and Finalize follows directly.
bool TGE_OnePoint::ProcessMe()
{
    Initialize();
    Finalize();
    return true;
}

namespace Google_Earth_Commands {

// Each call builds its own writer with no grid. The coordinate and symbol have to be set before
// ProcessMe, because Initialize writes them out immediately.
void Install_Single_Point_Viewer()
{
    Register_Single_Point_Viewer([](const xy_type& LonLat, int Symbol_Index) {
        TGE_OnePoint w(0, nullptr, "Single Point");
        w.coord = LonLat;
        w.Symbol_Idx = Symbol_Index;
        w.ProcessMe();
        // The result is held so that the log can be hidden whether or not the display succeeded.
        const bool ok = w.Zip_And_Display();
        Current_Logger->Hides();
        return ok;
    });
}

// Uses a plain TKML_Writer and fills it directly, without ProcessMe, since the overlays come
// ready-made in the animation record rather than from rows.
void Install_Animation_Writer()
{
    Animation_Frames::KMZ_Animation_Writer() = [](const Animation_Frames::TKMZ_Animation& a) {
        TKML_Writer w(0, nullptr, "Animation");
        TDDCordConverter to_dd;
        to_dd.Ensure_Converter();
        // Convert_To_DD changes its arguments in place, so the bounds are copied first. Two
        // opposite corners are enough, because a ground overlay is placed by its west, south, east
        // and north edges.
        double west = a.X_Min, south = a.Y_Min, east = a.X_Max, north = a.Y_Max;
        to_dd.Convert_To_DD(west, south);
        to_dd.Convert_To_DD(east, north);
        w.Start_Folder("Images");
        // Every frame covers the same box and differs in its picture and its begin and end times.
        // Draped frames use mode 0 at height 0; floating ones use mode 2 at the given altitude.
        for (const Animation_Frames::TKMZ_Overlay& o : a.Overlays)
            w.Set_Ground_Overlay(Extract_File_Name(o.File), "", o.File, west, east, south, north, a.Drape ? 0 : 2,
                                 a.Drape ? 0 : a.Altitude, 0xFFFFFF, a.Opacity, 1, true, o.Begin, o.End);
        w.Close_Folder();
        return w.Zip_And_Display();
    };
}

namespace {

// Registers a factory for one command. The command number is passed on to the constructor, so one
// class can serve several commands and tell them apart.
template <class T>
void Writer(int Command, const std::string& Section, const std::string& Title)
{
    Register_KML_Writer(Command,
                        {Section, Title,
                         [](int c, TSuperGrid* g, const std::string& t,
                            const TKML_Source_Columns& cols) -> std::unique_ptr<IKML_Output> {
                             auto w = std::make_unique<T>(static_cast<std::uint32_t>(c), g, t);
                             // The columns must be in place before ProcessMe, since the writers'
                             // Initialize methods test them to choose between the file source and
                             // the section options.
                             if (cols.From_File) {
                                 w->External_Line_Columns = cols.Line_Columns;
                                 w->External_X = cols.X;
                                 w->External_Y = cols.Y;
                                 w->External_Z = cols.Z;
                                 w->External_G = cols.G;
                             }
                             // A writer whose run failed packs nothing: the older KMZ stays.
                             if (!w->ProcessMe()) return nullptr;
                             return w;
                         }});
}

}  // namespace

// Fills two tables: the KML writers, which know how to build the output, and the command registry,
// which makes the numbers known to the executor.
void Register_Commands(TCommand_Registry& Registry)
{
    Writer<TGE_Icons>(390, "GE_ICONS", "Points");
    Writer<TGE_Lines>(393, "GE_LINES", "Lines");
    Writer<TGE_Polygon>(403, "GE_POLYGON", "Polygon");
    Writer<TGE_Polygons>(404, "GE_POLYGONS", "Polygons");
    Writer<TGE_Polyline>(405, "GE_POLYLINE", "Polyline");
    Writer<TGE_Polylines>(406, "GE_POLYLINES", "Polylines");
    Writer<TGE_Clip2Circ>(144, "", "Fly-Over");
    Writer<TGE_Clip2Fly>(372, "", "Fly-Over");
    Writer<TGE_Float_Sea_Level>(383, "", "Sea Level");
    Writer<TGE_Legend>(392, "", "Legend");
    Writer<TGE_GolfSim01>(389, "GE_GOLFSIM01", "Fly-Over");
    Writer<TGE_VirtualTour>(413, "GE_VIRTUAL_TOUR", "Tour");
    for (const int c : {397, 398, 399, 1041}) Writer<TGE_ProjDim>(c, "", "Project");
    Writer<TGE_BoreMap>(367, "GE_BOREMAP", "Boreholes");
    Writer<TGE_BoreMap>(368, "GE_BOREMAP_SIMPLE", "Boreholes");
    Writer<TGE_Zb2DMap>(564, "", "ZB2D_Map");
    Writer<TGE_Chart>(575, "", "ZB2D_Chart");
    Writer<TGE_Chart>(579, "", "ZB2D_Chart");
    for (const int c : {394, 395, 396}) Writer<TGE_Parabolas>(c, "GE_PARABOLAS", "Parabolas");
    Writer<TGE_Pipeline>(400, "GE_PIPELINE", "Pipeline");
    Writer<TGE_Pipelines>(401, "GE_PIPELINES", "Pipelines");
    Writer<TGE_Cylinders>(373, "GE_C", "Cones");
    Writer<TGE_Cylinders>(374, "GE_C", "Cylinders");
    Writer<TGE_SD_Disks>(375, "GE_STRIKE_DIP", "Disks");
    Writer<TGE_SD_Syms>(376, "GE_STRIKE_DIP", "SD Symbols");
    Writer<TGE_Tubes>(412, "GE_TUBES", "Tubes");
    Writer<TGE_CellMap>(369, "GE_CELLMAP", "Cell-Map");
    Writer<TGE_StratLogs>(410, "", "Strat.Logs");
    Writer<TGE_StratLogs>(411, "", "Strat.Logs");
    Writer<TGE_Fly1>(384, "GE_FLYOVER1", "Fly-Over");
    for (const int c : {385, 386}) Writer<TGE_Fly2>(c, "GE_FLYOVER2", "Fly-Over");
    Writer<TGE_Fly4>(387, "", "Fly-Over");
    Writer<TGE_Fly5>(388, "GE_FLYOVER5", "Fly-Over");
    Writer<TGE_Survey2Points>(914, "GE_SURVEY_TO_POINTS", "Points");
    Writer<TGE_SurvPoly>(915, "GE_SURVEY_TO_POLYGONS", "Polygons");
    Writer<TGE_Drape_Animation>(377, "GE_DRAPE_ANIMATE_INPUT", "Drape");
    Writer<TGE_Drape_CentPics>(378, "GE_DRAPE_CENTER_INPUT", "Draped Img.");
    Writer<TGE_Drape_RectPics>(379, "GE_DRAPE_RECT_INPUT", "Draped Img.");
    Writer<TGE_Float_Animation>(380, "GE_FLOAT_ANIMATE_INPUT", "Float.Img.");
    Writer<TGE_Float_CentPics>(381, "GE_FLOAT_CENTER_INPUT", "Float.Img.");
    Writer<TGE_Float_RectPics>(382, "GE_FLOAT_RECT_INPUT", "Float.Img.");
    Writer<TGE_RasLab>(409, "GE_RASTER_LABELS", "Labels");
    Writer<TGE_Vpics>(414, "GE_VPICS_2", "Vert.Pics");
    Writer<TGE_Vpics>(415, "GE_VPICS_3", "Vert.Pics");
    Writer<TGE_Vpics>(416, "GE_VPICS_1", "Vert.Pics");
    Writer<TGE_NDimages>(366, "GE_NINETY_DEGREE_IMAGES", "Images");
    Writer<TGE_Circles>(370, "GE_CIRCLES", "Circles");
    Writer<TGE_ClaimMap>(371, "GE_CLAIMMAP", "Claims");
    Writer<TGE_Lease_Map>(391, "GE_LEASE_MAP_ADVANCED", "Leases");
    Writer<TGE_PreDefPoly>(407, "PREDEF_POLY", "Polygons");
    // The writers do the work when the executor finishes output 3; the row only says so.
    TCommand_Row row;
    // These are the same numbers as in the Writer calls above. A new writer needs both its Writer
    // line and an entry here.
    row.Commands = {144, 366, 367, 368, 369, 370, 371, 372, 373, 374, 375, 376, 377, 378, 379, 380, 381, 382,
                    383, 384, 385, 386, 387, 388, 389, 390, 391, 392, 393, 394, 395, 396, 397, 398, 399, 400,
                    401, 403, 404, 405, 406, 407, 409, 410, 411, 412, 413, 414, 415, 416, 564, 575, 579, 914,
                    915, 1041};
    row.Outputs = {3};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) { return true; };
    Registry.Register(std::move(row));

    TCommand_Row extract;
    extract.Commands = {207, 208, 209, 210, 211, 212, 213};
    extract.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        // The run's own grid is preferred; the main window's datasheet stands in only when the run
        // has none. The service is checked before it is called, and a null grid from it is
        // reported as well.
        TSuperGrid* grid = Run.SuperGrid;
        if (!grid) {
            const TOutput_Services& s = Output_Services();
            if (!Service_Ready(s.Main_Datasheet, "The main window's datasheet")) return false;
            grid = s.Main_Datasheet();
            if (!grid) return Report_Not_Built("The main window's datasheet");
        }
        // One body serves all seven numbers, so the command is passed along for the extractor to
        // tell them apart.
        return Run_KML_Extract(Run.Command, *grid);
    };
    Registry.Register(std::move(extract));
    Add_Adornment_Host_Rows(Registry);
    // Command 568 has no KML writer here: its row asks for output 2 and hands the work to the
    // compiler's Add_2D_To_3D, whose result becomes the command's.
    TCommand_Row scene_2d;
    scene_2d.Commands = {568};
    scene_2d.Outputs = {2};
    scene_2d.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Add_2D_To_3D(); };
    Registry.Register(std::move(scene_2d));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    // The commands are registered in either case, but the viewer and animation hooks are shared
    // outside the registry and are replaced only during a real installation.
    if (!Family.Installing()) return;
    Install_Single_Point_Viewer();
    Install_Animation_Writer();
}

}  // namespace Google_Earth_Commands
