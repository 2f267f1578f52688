#include "compilers/googleearth/GE_Circles.h"

#include "compilers/common/Lease_Polygon.h"
#include "coords/PLSS_Footage.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/Time_Filter.h"
#include "datasheet/UniStats.h"
#include "platform/Exceptions.h"
#include "settings/Color_Helpers.h"
#include "settings/Help_Topics.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cctype>

namespace {

constexpr TColor White = 0xFFFFFF;

// The file source's column of a role (-1 when the list is shorter).
int Listed(const TKML_Writer& w, std::size_t role)
{
    return role < w.External_Line_Columns.size() ? w.External_Line_Columns[role] : -1;
}

// A required column: the option, or the file source's role, which must be there.
int Required_Column(const TKML_Writer& w, bool external, std::size_t role, const char* section, const char* key)
{
    if (!external) return Read_Opt_Int(section, key, 0);
    const int c = Listed(w, role);
    if (c < 0) throw Exception(std::string("Select a valid source column for ") + key);
    return c;
}

// The spectrum colour of a value over the column's range; its first colour for a constant column.
TColor Spectrum_Of(double value, double minimum, double range)
{
    return range == 0 ? Spectrum_Color(minimum, minimum, 1.0, true) : Spectrum_Color(value, minimum, range, true);
}

// Minimum and range of a column's numbers over the rows in use.
void Column_Range(TDataGator& g, int column, double& minimum, double& range)
{
    g.Compute_Column_Stats(column, false, 0, false, 0, nullptr);
    minimum = g.Column_Stats->Min;
    range = g.Column_Stats->Max - g.Column_Stats->Min;
}

std::string Found_Text(const TGatorString* s) { return s && s->Found ? s->Value : std::string(); }

void Refuse(TKML_Writer& w, const std::string& key, int value, const char* allowed)
{
    Current_Logger->Add("Error: " + key + " " + std::to_string(value) + " is not " + allowed + ".");
    w.AbortProcessing();
}

std::vector<std::string> Tab_Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
        fields.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    fields.push_back(line.substr(from));
    return fields;
}

std::unique_ptr<TParticles> Outline_Points()
{
    auto p = std::make_unique<TParticles>();
    p->Initialize(XYZ_Particles);
    return p;
}

}  // namespace

// ---------------------------------------------------------------- circles

void TGE_Circles::Initialize()
{
    const char* S = "GE_CIRCLES";
    const bool external = !External_Line_Columns.empty();
    auto column = [&](std::size_t role, const char* section, const char* key) {
        return Required_Column(*this, external, role, section, key);
    };
    DefCol(XY, column(0, "GE", "X_COLUMN"), column(1, "GE", "Y_COLUMN"), true, true, XY_DD);
    Radius_Scheme = Read_Opt_Int(S, "RADIUS_SCHEME", 0);
    if (Radius_Scheme == 0) {
        DefVar(Radius, Read_Opt_Float(S, "RADIUS", 0));
    } else if (Radius_Scheme == 1) {
        DefCol(Radius, column(3, S, "RADIUS_COLUMN"), true, true, Linear_Meters);
    } else if (Radius_Scheme == 2) {
        const int c = column(4, S, "RADIUS_Z_COLUMN");
        DefCol(Radius, c, true, false, Units_Undefined);
        Radius_Min = Read_Opt_Float(S, "RADIUS_MIN", 0);
        Radius_Max = Read_Opt_Float(S, "RADIUS_MAX", 0);
        Radius_Range = Radius_Max - Radius_Min;
        Column_Range(*this, c, Radius_Z_Min, Radius_Z_Range);
    } else {
        return Refuse(*this, "RADIUS_SCHEME", Radius_Scheme, "0, 1 or 2");
    }
    Perimeter_Scheme = Read_Opt_Int(S, "PERIMETER_SCHEME", 0);
    if (Perimeter_Scheme == 1) {
        DefVar(Perimeter_Color, Read_Opt_Int(S, "PERIMETER_COLOR", 0));
    } else if (Perimeter_Scheme == 2) {
        DefCol(Perimeter_Color, column(5, S, "PERIMETER_COLOR_COLUMN"), true);
    } else if (Perimeter_Scheme == 3) {
        const int c = column(6, S, "PERIMETER_Z_COLUMN");
        DefCol(Perimeter_Z, c, true, false, Units_Undefined);
        Column_Range(*this, c, Perimeter_Z_Min, Perimeter_Z_Range);
    }
    Perimeter_Thickness = Read_Opt_Float(S, "PERIMETER_THICKNESS", 0);
    Fill_Scheme = Read_Opt_Int(S, "FILL_SCHEME", 0);
    if (Fill_Scheme == 1) {
        DefVar(Fill_Color, Read_Opt_Int(S, "FILL_COLOR", 0));
    } else if (Fill_Scheme == 2) {
        DefCol(Fill_Color, column(7, S, "FILL_COLOR_COLUMN"), true);
    } else if (Fill_Scheme == 3) {
        const int c = column(8, S, "FILL_Z_COLUMN");
        DefCol(Fill_Z, c, true, false, Units_Undefined);
        Column_Range(*this, c, Fill_Z_Min, Fill_Z_Range);
    }
    label_include = Read_Opt_Bool("GE", "LABEL_INCLUDE", false);
    if (label_include) {
        const int c = external ? Listed(*this, 2) : Read_Opt_Int("GE", "LABEL_COLUMN", 0);
        if (c >= 0) DefCol(label_data, c, false);
        label_color = static_cast<TColor>(Read_Opt_Int("GE", "LABEL_COLOR", 0));
        label_size = Read_Opt_Float("GE", "LABEL_SIZE", 0);
    }
}

void TGE_Circles::Process_Row(int)
{
    double radius = Radius->Value;
    if (Radius_Scheme == 2)
        radius = Radius_Z_Range == 0 ? Radius_Min
                                     : Radius_Min + Radius_Range * (Radius->Value - Radius_Z_Min) / Radius_Z_Range;
    auto colour = [](std::int32_t scheme, const TGatorInteger* fixed_or_column, const TGatorReal* z, double z_min,
                     double z_range, TColor none) {
        if (scheme == 1 || scheme == 2) return static_cast<TColor>(fixed_or_column->Value);
        if (scheme == 3) return Spectrum_Of(z->Value, z_min, z_range);
        return none;
    };
    const TColor perimeter =
        colour(Perimeter_Scheme, Perimeter_Color, Perimeter_Z, Perimeter_Z_Min, Perimeter_Z_Range, 0);
    const TColor fill = colour(Fill_Scheme, Fill_Color, Fill_Z, Fill_Z_Min, Fill_Z_Range, White);
    const std::string name = label_include ? Found_Text(label_data) : std::string();
    circle(name, XY->X, XY->Y, 0, radius, Fill_Scheme != 0, fill, Perimeter_Scheme != 0, perimeter,
           Perimeter_Thickness, 0, label_include, label_color, label_size);
}

// ---------------------------------------------------------------- claims and leases

bool TGE_Area_Map::Dated_Row_Passes() const
{
    return Date && Date->Found && Date_Passes_Time_Filter(Date->Value);
}

void TGE_Area_Map::Define_Appearance()
{
    Define(Hotlink);
    Opacity = Read_Opt_Int("QMAP", "OPACITY", 0);
    include_titles = Read_Opt_Bool("QMAP", "GE_TITLES", false);
    include_perimeter = Read_Opt_Bool("QMAP", "GE_PERIMETER", false);
    perimeter_color = Read_Opt_Color("QMAP", "GE_PERIMETER_COLOR", 0);
}

void TGE_Area_Map::Write_Area(const TParticles& Outline, double Centre_X, double Centre_Y)
{
    const std::string name = Found_Text(Name);
    const TColor fill = Color && Color->Found ? static_cast<TColor>(Color->Value) : White;
    Start_Folder(name);
    if (include_titles) {
        Say("<Placemark>");
        set_name(name);
        set_description(GatorHotlink);
        Say("<Style>");
        set_balloon_style(White, 0, 3);
        set_label_style(White, 100, 1);
        set_icon_style(false, White, 100, 0, 0, 0);
        Say("</Style>");
        set_point(false, 0, Centre_X, Centre_Y, 0);
        Say("</Placemark>");
    }
    polygon(name, Outline, true, include_perimeter ? perimeter_color : fill, 100, 1.0, true, fill, Opacity, 0, false,
            true, GatorHotlink, 1);
    Close_Folder();
}

void TGE_ClaimMap::Initialize()
{
    const char* S = "GE_CLAIMMAP";
    const bool external = !External_Line_Columns.empty();
    auto optional = [&](std::size_t role, const char* key) {
        return external ? Listed(*this, role) : Read_Opt_Int(S, key, 0);
    };
    DefCol(Name, optional(8, "TITLE_COLUMN"), false);
    DefCol(Color, optional(9, "COLOR_COLUMN"), false);
    DefCol(Date, optional(10, "DATE_COLUMN"), false);
    TGatorXY** corners[] = {&XY1, &XY2, &XY3, &XY4};
    const char* keys[] = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN",
                          "X3_COLUMN", "Y3_COLUMN", "X4_COLUMN", "Y4_COLUMN"};
    for (std::size_t i = 0; i < 4; ++i)
        DefCol(*corners[i], Required_Column(*this, external, 2 * i, S, keys[2 * i]),
               Required_Column(*this, external, 2 * i + 1, S, keys[2 * i + 1]), true, true, XY_DD);
    Define_Appearance();
}

void TGE_ClaimMap::Process_Row(int)
{
    if (!Dated_Row_Passes()) return;
    auto outline = Outline_Points();
    double sx = 0, sy = 0;
    for (const TGatorXY* c : {XY1, XY2, XY3, XY4}) {
        outline->Add_XYZ(-1, c->X, c->Y, 0);
        sx += c->X;
        sy += c->Y;
    }
    Write_Area(*outline, sx / 4, sy / 4);
}

void TGE_Lease_Map::Initialize()
{
    const char* S = "GE_LEASE_MAP_ADVANCED";
    if (External_Line_Columns.empty()) {
        DefCol(Name, S, "TITLE_COLUMN", false);
        DefCol(Color, S, "COLOR_COLUMN", false);
        DefCol(Lease, S, "MERIDIAN_COLUMN", "RANGE_COLUMN", "TOWNSHIP_COLUMN", "SECTION_COLUMN", "LEGAL_COLUMN", true);
        DefCol(Date, S, "DATE_COLUMN", false);
    } else {
        DefCol(Name, Listed(*this, 5), false);
        DefCol(Color, Listed(*this, 6), false);
        DefCol(Lease, Listed(*this, 0), Listed(*this, 1), Listed(*this, 2), Listed(*this, 3), Listed(*this, 4), true);
        DefCol(Date, Listed(*this, 7), false);
    }
    Define_Appearance();
}

void TGE_Lease_Map::Process_Row(int GatorRow)
{
    if (!Dated_Row_Passes()) return;
    const TGator_PLSS& p = Lease->PLS_Def;
    TPLSS lease;
    lease.Meridian = p.Meridian;
    lease.Range = static_cast<float>(p.Range);
    lease.Township = static_cast<float>(p.Township);
    lease.Section = p.Section;
    lease.Description = p.Legal;
    TParticles outline;
    double area = 0;
    std::vector<double> x, y;
    if (!Lease_To_Polygon(lease, XY_DD, Area_Square_Meters, outline, area, x, y) || x.empty()) {
        const int fixed = GatorGrid ? GatorGrid->FixedRows() : 1;
        Current_Logger->Add("Warning: Row #" + std::to_string(GatorRow - fixed + 1) +
                            ": the land base holds no such lease; the row is skipped.");
        return;
    }
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sx += x[i], sy += y[i];
    const double n = static_cast<double>(x.size());
    Write_Area(outline, sx / n, sy / n);
}

// ---------------------------------------------------------------- country and state outlines

std::string Outline_Resource_Name(const std::string& Prefix, const std::string& Name)
{
    // One pass does what ". ", then " ", then "-" replaced in turn would.
    std::string n = Prefix;
    for (std::size_t i = 0; i < Name.size(); ++i) {
        const char c = Name[i];
        if (c == '.' && i + 1 < Name.size() && Name[i + 1] == ' ') {
            n += '_';
            ++i;
        } else {
            n += c == ' ' || c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return n;
}

TOutline Read_Outline(const std::vector<std::string>& Lines)
{
    TOutline o;
    std::vector<xy_type> part;
    double sx = 0, sy = 0;
    auto close = [&] {
        if (part.size() >= 3) o.Parts.push_back(std::move(part));
        part.clear();
    };
    for (const std::string& line : Lines) {
        const std::vector<std::string> fields = Tab_Fields(line);
        if (fields.empty()) continue;
        if (Trim(fields[0]) == "-999") {
            close();
            continue;
        }
        double lon = 0, lat = 0;
        if (fields.size() >= 2 && Try_Text_To_Float_Fmt(Trim(fields[0]), lon, Fixed_Format) &&
            Try_Text_To_Float_Fmt(Trim(fields[1]), lat, Fixed_Format)) {
            part.push_back({lon, lat});
            sx += lon;
            sy += lat;
            ++o.Vertices;
        }
    }
    close();
    if (o.Vertices > 0) o.Centre = {sx / o.Vertices, sy / o.Vertices};
    return o;
}

void TGE_PreDefPoly::Initialize()
{
    const char* S = "PREDEF_POLY";
    const bool external = External_Line_Columns.size() == 5;
    auto column = [&](std::size_t role, const char* key) {
        return Required_Column(*this, external, role, S, key);
    };
    DefCol(Name, column(0, "NAME_COLUMN"), true);
    const int poly_scheme = Read_Opt_Int(S, "POLY_SCHEME", 0);
    if (poly_scheme == 0)
        Resource_Prefix = "COUNTRY_";
    else if (poly_scheme == 1)
        Resource_Prefix = "US_STATE_";
    else
        return Refuse(*this, "POLY_SCHEME", poly_scheme, "0 or 1");
    color_scheme = Read_Opt_Int(S, "COLOR_SCHEME", 0);
    if (color_scheme == 0) {
        fixed_color = Read_Opt_Color(S, "FIXED_COLOR", 0);
    } else if (color_scheme == 1) {
        DefCol(Color, column(1, "COLOR_COLUMN"), true);
    } else if (color_scheme == 2) {
        const int c = column(2, "COLOR_Z_COLUMN");
        DefCol(Color_Z, c, true, false, Units_Undefined);
        Column_Range(*this, c, Color_Z_Min, Color_Z_Range);
    }
    auto_perimeter = Read_Opt_Bool(S, "AUTO_PERIMETER", false);
    perimeter_color = Read_Opt_Color(S, "PERIMETER_COLOR", 0);
    perimeter_width = Read_Opt_Int(S, "PERIMETER_WIDTH", 0);
    elevation_scheme = Read_Opt_Int(S, "ELEVATION_SCHEME", 0);
    if (elevation_scheme == 1) {
        fixed_elevation = Read_Opt_Float(S, "ELEVATION", 0);
    } else if (elevation_scheme == 2) {
        DefCol(Elevation, column(3, "ELEVATION_COLUMN"), true, true, Linear_Meters);
    } else if (elevation_scheme == 3) {
        const int c = column(4, "Z_COLUMN");
        DefCol(Elevation_Z, c, true, false, Units_Undefined);
        Column_Range(*this, c, Elevation_Z_Min, Elevation_Z_Range);
        min_altitude = Read_Opt_Float(S, "MIN_ALTITUDE", 0);
        max_altitude = Read_Opt_Float(S, "MAX_ALTITUDE", 0);
        altitude_range = std::abs(max_altitude - min_altitude);
    }
    Opacity = Read_Opt_Int(S, "OPACITY", 0);
    label_include = Read_Opt_Bool("GE", "LABEL_INCLUDE", false);
    if (label_include) {
        // The file source's five roles hold no label.
        const int c = external ? -1 : Read_Opt_Int("GE", "LABEL_COLUMN", 0);
        if (c > 0) DefCol(label_data, c, false);
        label_color = Read_Opt_Color("GE", "LABEL_COLOR", 0);
        label_size = Read_Opt_Float("GE", "LABEL_SIZE", 0);
        polyname_prefix = Read_Opt_Bool(S, "POLYNAME_PREFIX", false);
    }
}

void TGE_PreDefPoly::Process_Row(int GatorRow)
{
    const std::string name = Name->Value;
    Current_Logger->Add(name);
    polyfill_color = color_scheme == 0   ? fixed_color
                     : color_scheme == 1 ? static_cast<TColor>(Color->Value)
                     : color_scheme == 2 ? Spectrum_Of(Color_Z->Value, Color_Z_Min, Color_Z_Range)
                                         : White;
    const TColor line_color = auto_perimeter ? polyfill_color : perimeter_color;
    double elevation = 0;
    if (elevation_scheme == 1) elevation = fixed_elevation;
    if (elevation_scheme == 2) elevation = Elevation->Value;
    if (elevation_scheme == 3)
        elevation = Elevation_Z_Range == 0
                        ? min_altitude
                        : min_altitude + (Elevation_Z->Value - Elevation_Z_Min) / Elevation_Z_Range * altitude_range;
    const int altitude_mode = elevation_scheme == 0 ? 0 : 2;
    const std::string resource = Outline_Resource_Name(Resource_Prefix, name);
    std::vector<std::string> lines;
    if (!Load_Resource_Lines(resource, lines)) {
        const int fixed = GatorGrid ? GatorGrid->FixedRows() : 1;
        Current_Logger->Add("Error: Unable to find " + resource + " vertex data.  Row#" +
                            std::to_string(GatorRow - fixed));
        return;
    }
    const TOutline outline = Read_Outline(lines);
    Start_Folder(name);
    for (const std::vector<xy_type>& part : outline.Parts) {
        TParticles p;
        p.Initialize(XYZ_Particles);
        for (const xy_type& v : part) p.Add_XYZ(-1, v.X, v.Y, elevation);
        polygon(name, p, true, line_color, Opacity, perimeter_width, true, polyfill_color, Opacity, altitude_mode,
                true, true, "", 2);
    }
    if (label_include) {
        std::string text = Found_Text(label_data);
        if (polyname_prefix) text = name + "(" + text + ")";
        Say("<Placemark>");
        set_name(text);
        Say("<Style>");
        set_label_style(label_color, 100, label_size);
        set_icon_style(true, White, 100, 0, 0, 0);
        Say("</Style>");
        set_point(false, altitude_mode, outline.Centre.X, outline.Centre.Y, elevation_scheme == 0 ? 0 : elevation);
        Say("</Placemark>");
    }
    Close_Folder();
}
