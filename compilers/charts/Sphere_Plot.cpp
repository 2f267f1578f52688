#include "compilers/charts/Sphere_Plot.h"

#include "compilers/common/Point_Map.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Loaders.h"
#include "platform/Exceptions.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

namespace {

using F = TZbObjectFactory;

constexpr double Globe_Radius = 3432;
constexpr double Viewer_Distance = 33432;
const double Horizon_Distance = std::sqrt(1.10592e9);
constexpr double Minute_Radians = 2.908882086657216e-4;
constexpr double Deg = std::numbers::pi / 180;
constexpr TColor White = 0xFFFFFF;
// Datasheet column 1 is the row's Use flag; data start at 2.
constexpr int First_Data_Column = 2;

const char* const Outline_Names[5] = {"Coastlines", "Islands", "Rivers", "Countries", "States"};
const char* const Outline_Keys[5] = {"PLOT_COASTLINES", "PLOT_ISLANDS", "PLOT_RIVERS", "PLOT_COUNTRIES",
                                     "PLOT_STATES"};
const char* const Outline_LTypes[5] = {"COASTLINE_LTYPE", "ISLAND_LTYPE", "RIVER_LTYPE", "COUNTRY_LTYPE",
                                       "STATE_LTYPE"};

bool Refuse_Step(const std::string& Section, const std::string& Key)
{
    Devavu_Error_Or_Log("Error: " + Section + " " + Key + " must be greater than zero.");
    return false;
}

// The 2D drawing: one projection, one document.
class TSphere_2D {
public:
    TSphere_2D(Zb2D_Object* Doc, TSphereProjectionType Projection) : Zb2D(Doc), Spherical(Projection == Spherical_Projection)
    {
        const char* S = "SPHERE2D";
        double lon = Read_Opt_Float(S, "VIEWER_LONGITUDE", 0), lat = Read_Opt_Float(S, "VIEWER_LATITUDE", 0);
        if (!Read_Opt_Bool(S, "MANUAL_VIEWER_POSITION", false))
            Parse_Canned_Location(Read_Opt_String(S, "CANNED_LOCATION", ""), lon, lat);
        View.Lon = lon * Deg;
        View.Lat = lat * Deg;
        View.Transparent = Read_Opt_Bool(S, "TRANSPARENT", false);
        for (const char* name : {"Outline", "Longitude", "Latitude", "Border Annotation", "Coastlines", "Islands",
                                 "Rivers", "Countries", "States", "Polylines", "UTM Zones"})
            Zb2D->LayerNumber(name);
    }

    // Degrees, or (spherical) radians, to the chart position.
    bool Place(double Lon, double Lat, double& X, double& Y) const
    {
        if (!Spherical) {
            X = Lon;
            Y = Lat;
            return true;
        }
        return View.Transform(Lon, Lat, X, Y);
    }
    void Segment(double Lon1, double Lat1, double Lon2, double Lat2, const LType& Line, std::int64_t Layer)
    {
        const double k = Spherical ? Deg : 1;
        double x1, y1, x2, y2;
        if (!Place(Lon1 * k, Lat1 * k, x1, y1) || !Place(Lon2 * k, Lat2 * k, x2, y2)) return;
        if (std::hypot(x2 - x1, y2 - y1) < 1e-7) return;
        F::Save_Line(Zb2D, Layer, Line, x1, y1, x2, y2, true);
    }
    // The working list as a plain polyline (nothing below 2 points), then empties it.
    void Flush(std::int64_t Layer, const LType& Line)
    {
        if (Zb2D->XyList.Population() >= 2)
            F::Save_Polyline(Zb2D, Layer, Line);
        Zb2D->XyList.Clear();
    }
    void Scalebar(std::int64_t Layer, const LType& Line, double x1, double y1, double x2, double y2, double v1,
                  double v2, bool Right, bool Parallel, double Size, double Interval, double Tick)
    {
        const double diagonal = std::hypot(x2 - x1, y2 - y1);
        F::Save_Scalebar(Zb2D, Layer, x1, y1, x2, y2, v1, v2,
                         {.Host_Diagonal = diagonal,
                          .Line_Style = Line,
                          .Label_Foreground = Line.Color,
                          .Labels_Right = Right,
                          .Char_Size = Size,
                          .Labels_Parallel = Parallel,
                          .Tick_Size = 0.5,
                          .Manual_Intervals = true,
                          .Tick_Interval = Tick,
                          .Label_Interval = Interval,
                          .Title_Foreground = Line.Color,
                          .Title_Char_Size = Size,
                          .Title_Parallel = Parallel,
                          .Manual_Decimals = true,
                          .Tick_Style = 2,
                          .Font_Name = "Arial"});
    }

    void Draw(const TParticles& Particles, TSuperGrid* DataGrid, TSphereDataType Data_Type);

private:
    void Graticule();
    void Border_Annotation();
    void UTM_Index();
    void Outlines();
    void Points(const TParticles& Particles, TSuperGrid* DataGrid);
    void Polylines(const TParticles& Particles);

    Zb2D_Object* Zb2D;
    bool Spherical;
    TGlobe_View View;
};

void TSphere_2D::Draw(const TParticles& Particles, TSuperGrid* DataGrid, TSphereDataType Data_Type)
{
    if (Spherical)
        F::Save_Arc(Zb2D, Zb2D->LayerNumber("Outline"), Default_LType, 0, 0,
                    Horizon_Distance * Globe_Radius / Viewer_Distance, 0, 360, 1);
    Graticule();
    if (!Spherical && Read_Opt_Bool("SPHERE2D", "LONLAT_BORDER_ANNOTATION", false)) Border_Annotation();
    if (!Spherical && Read_Opt_Bool("SPHERE2D", "PLOT_UTM_ZONE_INDEX", false)) UTM_Index();
    Outlines();
    if (Data_Type == Point_Mode)
        Points(Particles, DataGrid);
    else
        Polylines(Particles);
}

void TSphere_2D::Graticule()
{
    const char* S = "SPHERE2D";
    if (Read_Opt_Bool(S, "PLOT_LONGITUDE_LINES", false)) {
        Current_Logger->Add("Plotting longitude lines ...");
        const double s = Read_Opt_Float(S, "LONGITUDE_LINE_SPACING", 0);
        const LType line = Read_Opt_LType(S, "LONGITUDE_LINE_LTYPE");
        const std::int64_t layer = Zb2D->LayerNumber("Longitude");
        // Counted steps, so that rounding cannot lose the last line.
        for (int i = 0; -180 + i * s <= 180 + 1e-9; ++i) {
            const double lon = -180 + i * s;
            for (int j = 0; j < 36; ++j) Segment(lon, -90 + 5 * j, lon, -85 + 5 * j, line, layer);
        }
    }
    if (Read_Opt_Bool(S, "PLOT_LATITUDE_LINES", false)) {
        Current_Logger->Add("Plotting latitude lines ...");
        const double s = Read_Opt_Float(S, "LATITUDE_LINE_SPACING", 0);
        const LType line = Read_Opt_LType(S, "LATITUDE_LINE_LTYPE");
        const std::int64_t layer = Zb2D->LayerNumber("Latitude");
        for (int i = 1; i * s - 90 <= 90 + 1e-9; ++i) {
            const double lat = i * s - 90;
            for (int j = 0; j < 72; ++j) Segment(-180 + 5 * j, lat, -175 + 5 * j, lat, line, layer);
        }
    }
}

void TSphere_2D::Border_Annotation()
{
    const char* S = "SPHERE2D";
    const std::int64_t layer = Zb2D->LayerNumber("Border Annotation");
    const double size = Read_Opt_Float(S, "BORDER_ANNOTATION_SIZE", 0);
    const double lon = Read_Opt_Float(S, "LONGITUDE_LINE_SPACING", 0), lat = Read_Opt_Float(S, "LATITUDE_LINE_SPACING", 0);
    Scalebar(layer, Default_LType, -180, -90, 180, -90, -180, 180, true, true, size, lon, lon / 10);
    Scalebar(layer, Default_LType, -180, 90, 180, 90, -180, 180, false, true, size, lon, lon / 10);
    Scalebar(layer, Default_LType, -180, -90, -180, 90, -90, 90, false, false, size, lat, lat / 10);
    Scalebar(layer, Default_LType, 180, -90, 180, 90, -90, 90, true, false, size, lat, lat / 10);
}

void TSphere_2D::UTM_Index()
{
    const std::int64_t layer = Zb2D->LayerNumber("UTM Zones");
    const TColor red = 255;
    const LType line = New_LType(red, 1, psSolid);
    for (int i = 0; i <= 60; ++i) F::Save_Line(Zb2D, layer, line, -180 + 6 * i, -90, -180 + 6 * i, 90, true);
    F::Save_Line(Zb2D, layer, line, -180, 0, 180, 0, true);
    Scalebar(layer, line, -180, -90, 180, -90, -180, 180, true, true, 3, 6, 6);
    Scalebar(layer, line, -180, 90, 180, 90, -180, 180, false, true, 3, 6, 6);
    Rectangle_Type rect{};
    for (int n = 1; n <= 60; ++n)
        for (double y : {45.0, -45.0})
            F::Save_Text(Zb2D, layer, -177 + 6 * (n - 1), y, std::to_string(n), rect,
                         {.Size = 4, .Horz_Align = 1, .Vert_Align = 1, .Foreground = red, .Halo_Color = 0});
}

void TSphere_2D::Outlines()
{
    const char* S = "SPHERE2D";
    for (int n = 0; n < 5; ++n) {
        if (!Read_Opt_Bool(S, Outline_Keys[n], false)) continue;
        const std::string path = World_Outline_File(n + 1);
        Current_Logger->Add(std::string("Plotting ") + Outline_Names[n] + " (" + path + ") ...");
        const std::vector<TOutline_Record> records = Read_World_Outline(path);
        const LType line = Read_Opt_LType(S, Outline_LTypes[n]);
        const std::int64_t layer = Zb2D->LayerNumber(Outline_Names[n]);
        const double k = Spherical ? Minute_Radians : 1.0 / 60;
        Zb2D->XyList.Clear();
        for (const TOutline_Record& r : records) {
            double x, y;
            if (r.Longitude == Outline_Separator || !Place(r.Longitude * k, r.Latitude * k, x, y))
                Flush(layer, line);
            else
                Zb2D->XyList.Add({x, y});
        }
        Flush(layer, line);
    }
}

void TSphere_2D::Points(const TParticles& Particles, TSuperGrid* DataGrid)
{
    if (!Read_Opt_Bool("SYMAP", "PLOT_SYMBOLS", false)) return;
    TPointMap map;
    map.Zb2D = Zb2D;
    const std::int64_t layer = Zb2D->LayerNumber("Points");
    if (!Spherical) {
        map.Create_Symbol_Map(Particles, DataGrid, layer);
        return;
    }
    TParticles shown;
    shown.Initialize(XYZ_Particles);
    for (int i = 0; i < Particles.Population; ++i) {
        double x, y;
        if (Place(Particles.X3.Dat[i] * Deg, Particles.Y3.Dat[i] * Deg, x, y))
            shown.Add_XYZ(Particles.ID.Dat[i], x, y, 0);
    }
    shown.Finalize(0, false, true, "");
    map.Create_Symbol_Map(shown, DataGrid, layer, true, -4000, 4000, -4000, 4000);
}

void TSphere_2D::Polylines(const TParticles& Particles)
{
    Current_Logger->Add("Plotting polylines ...");
    const LType line = Read_Opt_LType("SPHERE2D", "POLYLINE_LTYPE");
    const std::int64_t layer = Zb2D->LayerNumber("Polylines");
    const double k = Spherical ? Deg : 1;
    Zb2D->XyList.Clear();
    for (int i = 0; i < Particles.Population; ++i) {
        if (Particles.ID.Dat[i] == Sphere_Separator_ID) {
            if (i > 0) Flush(layer, line);
            continue;
        }
        double x, y;
        if (Place(Particles.X3.Dat[i] * k, Particles.Y3.Dat[i] * k, x, y))
            Zb2D->XyList.Add({x, y});
        else
            Flush(layer, line);
    }
    Flush(layer, line);
}

}  // namespace

std::vector<TOutline_Record> Read_World_Outline(const std::string& File_Name)
{
    std::ifstream in(File_Name, std::ios::binary);
    if (!in) throw EFOpenError("Cannot open file \"" + File_Name + "\". " + std::strerror(errno));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw EFOpenError("Cannot read file \"" + File_Name + "\".");
    std::vector<TOutline_Record> records(bytes.size() / 4);
    const auto word = [&](std::size_t at) {
        const auto lo = static_cast<unsigned char>(bytes[at]), hi = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    };
    for (std::size_t i = 0; i < records.size(); ++i) records[i] = {word(4 * i), word(4 * i + 2)};
    return records;
}

std::string World_Outline_File(int N)
{
    const std::string folder = DNA ? DNA->Vantrel_Tables_Folder : std::string("tables/");
    return folder + "earth_0" + std::to_string(N) + ".bin";
}

bool TGlobe_View::Transform(double Lon_Rad, double Lat_Rad, double& X, double& Y) const
{
    const double px = Globe_Radius * std::cos(Lat_Rad) * std::sin(Lon_Rad);
    const double py = Globe_Radius * std::cos(Lat_Rad) * std::cos(Lon_Rad);
    const double pz = Globe_Radius * std::sin(Lat_Rad);
    const double dx = px - Viewer_Distance * std::cos(Lat) * std::sin(Lon);
    const double dy = py - Viewer_Distance * std::cos(Lat) * std::cos(Lon);
    const double dz = pz - Viewer_Distance * std::sin(Lat);
    X = dx * std::cos(Lon) - dy * std::sin(Lon);
    Y = -dx * std::sin(Lat) * std::sin(Lon) - dy * std::sin(Lat) * std::cos(Lon) + dz * std::cos(Lat);
    return Transparent || std::sqrt(dx * dx + dy * dy + dz * dz) <= Horizon_Distance;
}

bool Parse_Canned_Location(const std::string& Text, double& Lon, double& Lat)
{
    const std::size_t open = Text.find('(');
    if (open == std::string::npos) return false;
    std::string inside = Text.substr(open + 1);
    const std::size_t close = inside.find(')');
    if (close != std::string::npos) inside.resize(close);
    const std::size_t bar = inside.find('|');
    if (bar == std::string::npos) return false;
    Lon = Text_To_Float_Def_Fmt(Trim(inside.substr(0, bar)), User_Format, -1.7e308);
    Lat = Text_To_Float_Def_Fmt(Trim(inside.substr(bar + 1)), User_Format, -1.7e308);
    return true;
}

bool sphere_object::Check_2D_Steps()
{
    const char* S = "SPHERE2D";
    const bool border = Read_Opt_Bool(S, "LONLAT_BORDER_ANNOTATION", false);
    for (const char* axis : {"LONGITUDE", "LATITUDE"}) {
        const std::string key = std::string(axis) + "_LINE_SPACING";
        if ((Read_Opt_Bool(S, std::string("PLOT_") + axis + "_LINES", false) || border) &&
            !(Read_Opt_Float(S, key, 0) > 0))
            return Refuse_Step(S, key);
    }
    return true;
}

bool sphere_object::Create_2D_Diagram(const TParticles& Particles, TSuperGrid* DataGrid, TSphereDataType Data_Type,
                                      TSphereProjectionType Projection_Type, Zb2D_Object* Zb2D)
{
    if (!Zb2D) return true;
    TSphere_2D drawing(Zb2D, Projection_Type);
    drawing.Draw(Particles, DataGrid, Data_Type);
    return true;
}

// ---- the command's row processor

TGU_SpherePlot::TGU_SpherePlot(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

TSphereDataType TGU_SpherePlot::Data_Type() const
{
    return (op_type == 732 || op_type == 734 || op_type == 736) ? Polyline_Mode : Point_Mode;
}

void TGU_SpherePlot::Initialize()
{
    Current_Logger->Add("Loading XY data ...");
    if (Data_Type() == Polyline_Mode) {
        if (External_File_Column < First_Data_Column)
            DefCol(File_Name, "SPHEREPLOT", "FILE_COLUMN", true);
        else
            DefCol(File_Name, External_File_Column, true);
    } else if (External_Point_Columns.size() >= 2) {
        DefCol(Coordinates, External_Point_Columns[0], External_Point_Columns[1], true, false, XY_DD);
    } else {
        DefCol(Coordinates, "SPHEREPLOT", "X_COLUMN", "Y_COLUMN", true, false, XY_DD);
    }
    Particles.Initialize(XYZ_Particles);
}

void TGU_SpherePlot::Process_Row(int GatorRow)
{
    if (Data_Type() == Point_Mode) {
        if (Coordinates) Particles.Add_XYZ(GatorRow, Coordinates->X, Coordinates->Y, 0);
        return;
    }
    if (!File_Name) return;
    TParticles line;
    if (!Load_Particles_From_Datasheet(File_Name->Value, line, false, 0, 2, false, false, 0, XY_DD, Units_Undefined))
        return;
    for (int i = 0; i < line.Population; ++i)
        Particles.Add_XYZ(i, line.X3.Dat[i], line.Y3.Dat[i], line.Z3.Dat[i]);
    Particles.Add_XYZ(Sphere_Separator_ID, 0, 0, 0);
}

bool TGU_SpherePlot::Finalize()
{
    if (!Particles.Finalize(0, false, false, "")) return false;
    const bool three_d = op_type == 736 || op_type == 737;
    if (!(three_d ? sphere_object::Check_3D_Steps() : sphere_object::Check_2D_Steps())) return false;
    sphere_object sphere;
    sphere.External_Point_Columns = External_Point_Columns;
    const TSphereProjectionType projection =
        (op_type == 734 || op_type == 735) ? Spherical_Projection : Cylindrical_Projection;
    if (three_d)
        sphere.Create_3D_Diagram(Particles, GatorGrid, Data_Type(), Zb3D);
    else
        sphere.Create_2D_Diagram(Particles, GatorGrid, Data_Type(), projection, Zb2D);
    return true;
}
