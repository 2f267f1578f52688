/*
 * Draws one solid or symbol per datasheet row: upright cylinders and cones, tubes between two
 * points, and disks or icons for strike and dip. Each class binds its columns and options in
 * Initialize, and Process_Row then reads the bound values for the current row and hands them to
 * the writer. Columns come from one of two places: the option settings, or, when
 * External_Line_Columns is not empty, that list, where a column is found by its position. The
 * position numbers differ from class to class, so they must stay in step with whatever fills the
 * list.
 */
#include "compilers/googleearth/GE_Glyphs.h"

#include "datasheet/DataGator.h"
#include "datasheet/UniStats.h"
#include "platform/Exceptions.h"
#include "settings/Color_Helpers.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

// Passed on as the fill colour when no scheme or cell supplies one.
constexpr TColor No_Colour = 536870911;
constexpr TColor White = 0xFFFFFF;

// A column of the file source's list by position (-1 when the list is shorter).
int Listed(const TKML_Writer& w, std::size_t role)
{
    return role < w.External_Line_Columns.size() ? w.External_Line_Columns[role] : -1;
}

}  // namespace

// Turns a dip direction into a strike by taking off 90 degrees. A strike of 355 corrected by 10
// gives 365 and wraps to 5. Results below 0 are left alone: a dip direction of 30 gives -60, the
// same bearing as 300.
double Strike_Of_Direction(double direction, double declination_correction, bool direction_is_strike)
{
    double d = direction + declination_correction;
    if (!direction_is_strike) d -= 90;
    if (d > 360) d -= 360;
    return d;
}

// Undoes the quarter turn of Strike_Of_Direction: a strike of 300 gives 390, which wraps to 30,
// and -60 gives 30 as well.
double Disk_Dip_Direction(double strike)
{
    double d = strike + 90;
    if (d > 360) d -= 360;
    return d;
}

// ---------------------------------------------------------------- cylinders and cones

void TGE_Cylinders::Define_Size(TGatorReal*& size, int scheme, const char* key, int map_value, int map_z,
                                double& min, double& max, double& range, double& z_min, double& z_range)
{
    const std::string k = key;
    const bool external = !External_Line_Columns.empty();
    // A position missing from the external list stops the run with the option's name, while a
    // column from the settings is passed on as read.
    auto required = [&](int role, const std::string& option) {
        if (!external) return Read_Opt_Int("GE_C", option, 0);
        const int c = Listed(*this, static_cast<std::size_t>(role));
        if (c < 0) throw Exception("Select a valid source column for " + option);
        return c;
    };
    if (scheme == 1) {
        DefCol(size, required(map_value, k + "_COLUMN"), true, true, Linear_Meters);
    } else if (scheme == 2) {
        const int c = required(map_z, k + "_Z_COLUMN");
        DefCol(size, c, true, false, Units_Undefined);
        // MIN and MAX are the sizes to draw, while z_min and z_range describe the data.
        // Process_Row maps the second onto the first.
        min = Read_Opt_Float("GE_C", k + "_MIN", 0);
        max = Read_Opt_Float("GE_C", k + "_MAX", 0);
        range = max - min;
        Compute_Column_Stats(c, false, 0, false, 0, nullptr);
        // Column_Stats is shared by radius, height and fill, so its figures are copied out before
        // the next column is computed.
        z_min = Column_Stats->Min;
        z_range = Column_Stats->Max - Column_Stats->Min;
    } else {
        // Every other scheme uses one fixed size, so Radius and Height are bound whichever scheme
        // is set, and Process_Row reads them untested.
        DefVar(size, Read_Opt_Float("GE_C", k, 0));
    }
}

void TGE_Cylinders::Initialize()
{
    const bool external = !External_Line_Columns.empty();
    // Positions in the external list: 0 and 1 are X and Y, 2 the label, 3 and 4 the radius in
    // metres or by value, 5 and 6 the same for height, 7 and 8 the fill colour or its value. Only
    // columns marked required stop the run when missing.
    auto column = [&](int role, const char* section, const char* key, bool required) {
        if (!external) return Read_Opt_Int(section, key, 0);
        const int c = Listed(*this, static_cast<std::size_t>(role));
        if (required && c < 0) throw Exception(std::string("Select a valid source column for ") + key);
        return c;
    };
    DefCol(XY, column(0, "GE", "X_COLUMN", true), column(1, "GE", "Y_COLUMN", true), true, true, XY_DD);
    // Type 1 is a cylinder, 2 a cone standing on its tip and 3 a cone with its tip on top;
    // Process_Row zeroes the radius at the tip's end.
    Object_Type = op_type == 373 ? (Read_Opt_Bool("GE_CONES", "DOWNWARDS", false) ? 2 : 3) : 1;
    Radius_Scheme = Read_Opt_Int("GE_C", "RADIUS_SCHEME", 0);
    Define_Size(Radius, Radius_Scheme, "RADIUS", 3, 4, Radius_Min, Radius_Max, Radius_Range, Radius_Z_Min,
                Radius_Z_Range);
    Height_Scheme = Read_Opt_Int("GE_C", "HEIGHT_SCHEME", 0);
    Define_Size(Height, Height_Scheme, "HEIGHT", 5, 6, Height_Min, Height_Max, Height_Range, Height_Z_Min,
                Height_Z_Range);
    Interior_Color_Scheme = Read_Opt_Int("GE_C", "FILL_SCHEME", 0);
    if (Interior_Color_Scheme == 1) {
        DefVar(Interior_Color, Read_Opt_Int("GE_C", "FILL_COLOR", 0));
    } else if (Interior_Color_Scheme == 2) {
        DefCol(Interior_Color, column(7, "GE_C", "FILL_COLOR_COLUMN", false), false);
    } else if (Interior_Color_Scheme == 3) {
        DefVar(Interior_Color, 255);
        const int c = column(8, "GE_C", "FILL_Z_COLUMN", true);
        DefCol(Interior_Color_Z, c, true, false, Units_Undefined);
        Compute_Column_Stats(c, false, 0, false, 0, nullptr);
        Interior_Color_Z_Min = Column_Stats->Min;
        Interior_Color_Z_Range = Column_Stats->Max - Column_Stats->Min;
    }
    Opacity = Read_Opt_Int("GE_C", "Opacity", 0);
    label_include = Read_Opt_Bool("GE", "LABEL_INCLUDE", false);
    if (label_include) {
        DefCol(label_data, column(2, "GE", "LABEL_COLUMN", false), false);
        label_color = static_cast<TColor>(Read_Opt_Int("GE", "LABEL_COLOR", 0));
        label_size = Read_Opt_Float("GE", "LABEL_SIZE", 0);
    }
}

void TGE_Cylinders::Process_Row(int)
{
    auto rescale = [](TGatorReal* d, double min, double range, double z_min, double z_range) {
        // For sizes 100 to 500 and data from 0 to 10, a cell of 2.5 becomes 100 + 400 * 2.5 / 10 =
        // 200. A constant column would divide by zero, so it takes the minimum. The result
        // replaces the cell's value, so this may run only once per row.
        d->Value = z_range == 0 ? min : min + range * (d->Value - z_min) / z_range;
    };
    if (Radius_Scheme == 2) rescale(Radius, Radius_Min, Radius_Range, Radius_Z_Min, Radius_Z_Range);
    if (Height_Scheme == 2) rescale(Height, Height_Min, Height_Range, Height_Z_Min, Height_Z_Range);
    TColor color = No_Colour;
    if (Interior_Color_Scheme == 1) {
        color = static_cast<TColor>(Interior_Color->Value);
    } else if (Interior_Color_Scheme == 2) {
        if (Interior_Color && Interior_Color->Found) color = static_cast<TColor>(Interior_Color->Value);
    } else if (Interior_Color_Scheme == 3) {
        // For a constant column the minimum is passed as the value with a range of 1, which gives
        // the colour at the low end and avoids a zero range.
        color = Interior_Color_Z_Range == 0
                    ? Spectrum_Color(Interior_Color_Z_Min, Interior_Color_Z_Min, 1.0, true)
                    : Spectrum_Color(Interior_Color_Z->Value, Interior_Color_Z_Min, Interior_Color_Z_Range, true);
    }
    const std::string label = label_include && label_data && label_data->Found ? label_data->Value : std::string();
    const double r = Radius->Value;
    const double bottom = Object_Type == 2 ? 0 : r, top = Object_Type == 3 ? 0 : r;
    // A zero or negative height would leave no solid to draw, so it becomes a very thin one.
    const double height = Height->Value <= 0 ? 0.01 : Height->Value;
    // Both ends share the row's point, so the solid stands upright from 0 to its height, with the
    // label at the top.
    tube(label, XY->X, XY->Y, 0, bottom, XY->X, XY->Y, height, top, color, true, 1, label_include, label,
         label_color, label_size, XY->X, XY->Y, height, Opacity);
}

// ---------------------------------------------------------------- tubes

int TGE_Tubes::Optional_Integer(const TGatorInteger* Column, int Default) const
{
    // Covers both a column that was never bound and a row with no value in it.
    return Column && Column->Found ? Column->Value : Default;
}

std::string TGE_Tubes::Optional_String(const TGatorString* Column, const std::string& Default) const
{
    return Column && Column->Found ? Column->Value : Default;
}

void TGE_Tubes::Initialize()
{
    const char* S = "GE_TUBES";
    const bool external = !External_Line_Columns.empty();
    // In the external list the two X and Y pairs come first (0 to 3), then both Z values (4, 5),
    // both radii (6, 7), the name (8) and the colour (9). The bindings below follow a different
    // order.
    auto col = [&](std::size_t role, const char* key) {
        return external ? Listed(*this, role) : Read_Opt_Int(S, key, 0);
    };
    DefCol(Name, col(8, "NAME_COLUMN"), false);
    DefCol(Color, col(9, "COLOR_COLUMN"), false);
    DefCol(XY1, col(0, "X1_COLUMN"), col(1, "Y1_COLUMN"), true, true, XY_DD);
    DefCol(Z1, col(4, "Z1_COLUMN"), true, true, Linear_Meters);
    DefCol(Radius1, col(6, "RADIUS_1_COLUMN"), true, true, Linear_Meters);
    DefCol(XY2, col(2, "X2_COLUMN"), col(3, "Y2_COLUMN"), true, true, XY_DD);
    DefCol(Z2, col(5, "Z2_COLUMN"), true, true, Linear_Meters);
    DefCol(Radius2, col(7, "RADIUS_2_COLUMN"), true, true, Linear_Meters);
    Altitude_Mode = Read_Opt_Int("GE", "ALTITUDE_MODE", 0);
}

void TGE_Tubes::Process_Row(int)
{
    // Only the name and colour have fallbacks; the ends, heights and radii are read directly, as
    // Initialize binds them as required.
    tube(Optional_String(Name, ""), XY1->X, XY1->Y, Z1->Value, Radius1->Value, XY2->X, XY2->Y, Z2->Value,
         Radius2->Value, static_cast<TColor>(Optional_Integer(Color, static_cast<int>(White))), true, Altitude_Mode,
         false, "", White, 1.0, 0, 0, 0, 100);
}

// ---------------------------------------------------------------- strike-and-dip disks

int TGE_SD_Disks::Optional_Integer(const TGatorInteger* Column, int Default) const
{
    return Column && Column->Found ? Column->Value : Default;
}

void TGE_SD_Disks::Initialize()
{
    const char* S = "GE_STRIKE_DIP";
    const bool external = !External_Line_Columns.empty();
    auto col = [&](std::size_t role, const char* section, const char* key) {
        return external ? Listed(*this, role) : Read_Opt_Int(section, key, 0);
    };
    DefCol(Azimuth, col(2, S, "DIRECTION_COLUMN"), true, false, Units_Undefined);
    DefCol(Inclination, col(3, S, "DIP_COLUMN"), true, false, Units_Undefined);
    DefCol(XY, col(0, S, "X_COLUMN"), col(1, S, "Y_COLUMN"), true, true, XY_DD);
    // Radius, thickness and colour are each either one value for all rows or a column, chosen
    // independently. Process_Row reads radius and thickness the same way in both cases.
    if (Read_Opt_Bool("DISKS", "UNIFORM_RADIUS", false))
        DefVar(Radius, Read_Opt_Float("DISKS", "RADIUS", 0));
    else
        DefCol(Radius, col(4, "DISKS", "RADIUS_COLUMN"), true, true, Linear_Meters);
    if (Read_Opt_Bool("DISKS", "UNIFORM_THICKNESS", false))
        DefVar(Thickness, Read_Opt_Float("DISKS", "THICKNESS", 0));
    else
        DefCol(Thickness, col(5, "DISKS", "THICKNESS_COLUMN"), true, true, Linear_Meters);
    Uniform_Color = Read_Opt_Bool("DISKS", "UNIFORM_COLOR", false);
    if (Uniform_Color)
        DefVar(Color, Read_Opt_Int("DISKS", "COLOR", 0));
    else
        DefCol(Color, col(6, "DISKS", "COLOR_COLUMN"), false);
    declination_correction = Read_Opt_Float("GENERAL", "DECLINATION", 0);
    direction_is_strike = Read_Opt_Bool("GENERAL", "DIRECTION_IS_STRIKE", false);
}

void TGE_SD_Disks::Process_Row(int)
{
    const double strike = Strike_Of_Direction(Azimuth->Value, declination_correction, direction_is_strike);
    // A uniform colour needs no test, while a row without a colour in its column is drawn white.
    const int color = Uniform_Color ? Color->Value : Optional_Integer(Color, White);
    // With no declination, a dip direction of 120 becomes strike 30 and then 120 again, so only
    // strike input is really turned. The dip is negated, so a dip of 30 is passed as -30.
    tube("Disk", XY->X, XY->Y, 0, Disk_Dip_Direction(strike), -Inclination->Value, Radius->Value, Thickness->Value,
         static_cast<TColor>(color), 100);
}

// ---------------------------------------------------------------- strike-and-dip symbols

void TGE_SD_Syms::Initialize()
{
    const char* S = "GE_STRIKE_DIP";
    const bool external = !External_Line_Columns.empty();
    // Positions 0 to 3 mean the same as for the disks, but 4 is the label here and the radius
    // there.
    auto col = [&](std::size_t role, const char* section, const char* key) {
        return external ? Listed(*this, role) : Read_Opt_Int(section, key, 0);
    };
    DefCol(Azimuth, col(2, S, "DIRECTION_COLUMN"), true, false, Units_Undefined);
    DefCol(Inclination, col(3, S, "DIP_COLUMN"), true, false, Units_Undefined);
    DefCol(XY, col(0, S, "X_COLUMN"), col(1, S, "Y_COLUMN"), true, true, XY_DD);
    DefCol(SymLab, col(4, "GE", "LABEL_COLUMN"), false);
    Define(Hotlink);
    dipping_plane_symbol = Read_Opt_Int(S, "DIPPING_PLANE_SYMBOL", 0);
    vertical_plane_symbol = Read_Opt_Int(S, "VERTICAL_PLANE_SYMBOL", 0);
    horizontal_plane_symbol = Read_Opt_Int(S, "HORIZONTAL_PLANE_SYMBOL", 0);
    include_labels = Read_Opt_Bool("GE", "LABEL_INCLUDE", false);
    Label_Color = static_cast<TColor>(Read_Opt_Int("GE", "LABEL_COLOR", 0));
    label_size = Read_Opt_Float("GE", "LABEL_SIZE", 0);
    symbol_scale = Read_Opt_Float("GE", "SYMBOL_SCALE", 0);
    direction_is_strike = Read_Opt_Bool("GENERAL", "DIRECTION_IS_STRIKE", false);
    declination_correction = Read_Opt_Float("GENERAL", "DECLINATION", 0);
}

void TGE_SD_Syms::Process_Row(int)
{
    double heading = Strike_Of_Direction(Azimuth->Value, declination_correction, direction_is_strike);
    const double p = -Inclination->Value;
    int symbol = dipping_plane_symbol;
    // The dip is a computed or typed real number, so it is compared with a small tolerance. A
    // horizontal plane has no strike, so its symbol is not turned.
    if (std::fabs(p) <= 1e-7) {
        symbol = horizontal_plane_symbol;
        heading = 0;
    } else if (std::fabs(p - 90) <= 1e-7 || std::fabs(p + 90) <= 1e-7) {
        symbol = vertical_plane_symbol;
    }
    Say("<Placemark>");
    set_name(include_labels && SymLab && SymLab->Found ? SymLab->Value : std::string());
    set_description(GatorHotlink);
    Say("<Style>");
    set_label_style(Label_Color, 100, label_size);
    set_icon_style(false, White, 100, symbol_scale, heading, symbol);
    Say("</Style>");
    // KML expects the geometry after the name, description and style, so the point is written
    // last.
    set_point(false, 0, XY->X, XY->Y, 0);
    Say("</Placemark>");
}
