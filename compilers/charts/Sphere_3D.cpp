// The 3D globe of commands 736 and 737: layer spheres, longitude and latitude lines, the world
// outlines and the data, all placed about the centroid by longitude, latitude and a radius.

#include "compilers/charts/Sphere_Plot.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <string>

namespace {

const char* const S3 = "SPHERE3D";

struct TLayer_Sphere {
    const char* Key;
    const char* Name;
};
const TLayer_Sphere Layer_Spheres[] = {
    {"IONOSPHERE", "Ionosphere"},   {"MESOSPHERE", "Mesosphere"}, {"STRATOSPHERE", "Stratosphere"},
    {"OZONE", "Ozone Layer"},       {"TROPOPAUSE", "Tropopause"}, {"TROPOSPHERE", "Troposphere"},
    {"CRUST", "Crust"},             {"OUTER_CORE", "Outer Core"}, {"INNER_CORE", "Inner Core"},
};

const char* const Outline_Names[5] = {"Coastlines", "Islands", "Rivers", "Countries", "States"};
const char* const Outline_Keys[5] = {"PLOT_COASTLINES", "PLOT_ISLANDS", "PLOT_RIVERS", "PLOT_COUNTRIES",
                                     "PLOT_STATES"};
const char* const Outline_Stems[5] = {"COASTLINE", "ISLAND", "RIVER", "COUNTRY", "STATE"};

bool Flag(const std::string& Key) { return Read_Opt_Bool(S3, Key, false); }
double Real(const std::string& Key) { return Read_Opt_Float(S3, Key, 0); }
int Int(const std::string& Key) { return Read_Opt_Int(S3, Key, 0); }
TColor Color(const std::string& Key) { return Read_Opt_Color(S3, Key, 0); }

class TSphere_3D {
public:
    explicit TSphere_3D(Zb3D_Object* Scene) : Zb3D(Scene)
    {
        Centroid = {Real("CENTROID_X"), Real("CENTROID_Y"), Real("CENTROID_Z")};
        Crust_Radius = Real("CRUST_RADIUS");
    }

    xyz_type At(double Lon, double Lat, double Radius) const
    {
        xyz_type p{};
        Offset_XYZ_By_Azimuth_Inclination(Centroid, -Lon, Lat, Radius, p);
        return p;
    }

    void Layers(TScene_Element* Top)
    {
        for (const TLayer_Sphere& l : Layer_Spheres) {
            const std::string key = l.Key;
            if (!Flag("PLOT_" + key)) continue;
            const double r = Real(key + "_RADIUS");
            Zb3D->Sphere(Top, Centroid, Color(key + "_COLOR"), r, r, l.Name);
        }
    }

    void Graticule(TScene_Element* Top)
    {
        const double step = Real("RESOLUTION");
        if (Flag("PLOT_LONGITUDE_LINES")) {
            Current_Logger->Add("Plotting longitude lines ...");
            TScene_Element* group = Zb3D->group(Top, "Longitude Lines");
            const LType line = New_LType(Color("LONGITUDE_LINE_COLOR"), Int("LONGITUDE_THICKNESS"), psSolid);
            const double s = Real("LONGITUDE_LINE_SPACING");
            // Counted steps, so that rounding cannot lose the last line or point.
            for (int i = 0; -180 + i * s <= 180 + 1e-9; ++i) {
                const double lon = -180 + i * s;
                TScene_Element* p = Zb3D->polyline(group, "Longitude = " + Float_To_Fixed_Text(lon, 1, User_Format), line);
                for (int j = 0; -90 + j * step <= 90 + 1e-9; ++j) Zb3D->vertex(p, At(lon, -90 + j * step, Crust_Radius));
            }
        }
        if (Flag("PLOT_LATITUDE_LINES")) {
            Current_Logger->Add("Plotting latitude lines ...");
            TScene_Element* group = Zb3D->group(Top, "Latitude Lines");
            const LType line = New_LType(Color("LATITUDE_LINE_COLOR"), Int("LATITUDE_THICKNESS"), psSolid);
            const double s = Real("LATITUDE_LINE_SPACING");
            for (int i = 1; i * s - 90 <= 90 + 1e-9; ++i) {
                const double lat = i * s - 90;
                TScene_Element* p = Zb3D->polyline(group, "Latitude = " + Float_To_Fixed_Text(lat, 1, User_Format), line);
                for (int j = 0; -180 + j * step <= 180 + 1e-9; ++j) Zb3D->vertex(p, At(-180 + j * step, lat, Crust_Radius));
            }
        }
    }

    void Outlines(TScene_Element* Top)
    {
        for (int n = 0; n < 5; ++n) {
            if (!Flag(Outline_Keys[n])) continue;
            const std::string path = World_Outline_File(n + 1);
            Current_Logger->Add(std::string("Plotting ") + Outline_Names[n] + " (" + path + ") ...");
            const std::vector<TOutline_Record> records = Read_World_Outline(path);
            const std::string stem = Outline_Stems[n];
            const LType line = New_LType(Color(stem + "_COLOR"), Int(stem + "_THICKNESS"), psSolid);
            TScene_Element* group = Zb3D->group(Top, Outline_Names[n]);
            TScene_Element* open = nullptr;
            for (const TOutline_Record& r : records) {
                if (r.Longitude == Outline_Separator) {
                    open = nullptr;
                    continue;
                }
                if (!open) open = Zb3D->polyline(group, "Polyline", line);
                Zb3D->vertex(open, At(r.Longitude / 60.0, r.Latitude / 60.0, Crust_Radius));
            }
        }
    }

    xyz_type Centroid{};
    double Crust_Radius = 0;

private:
    Zb3D_Object* Zb3D;
};

}  // namespace

bool sphere_object::Check_3D_Steps()
{
    const bool lon = Flag("PLOT_LONGITUDE_LINES"), lat = Flag("PLOT_LATITUDE_LINES");
    if (lon && !(Real("LONGITUDE_LINE_SPACING") > 0))
        Devavu_Error_Or_Log("Error: SPHERE3D LONGITUDE_LINE_SPACING must be greater than zero.");
    else if (lat && !(Real("LATITUDE_LINE_SPACING") > 0))
        Devavu_Error_Or_Log("Error: SPHERE3D LATITUDE_LINE_SPACING must be greater than zero.");
    else if ((lon || lat) && !(Real("RESOLUTION") > 0))
        Devavu_Error_Or_Log("Error: SPHERE3D RESOLUTION must be greater than zero.");
    else
        return true;
    return false;
}

bool sphere_object::Create_3D_Diagram(const TParticles& Particles, TSuperGrid* DataGrid, TSphereDataType Data_Type,
                                      Zb3D_Object* Zb3D)
{
    if (!Zb3D) return true;
    const bool plot_points = Flag("PLOT_POINTS"), plot_labels = Flag("PLOT_LABELS");
    const bool fixed_color = Flag("POINT_FIXED_COLOR"), fixed_size = Flag("POINT_FIXED_SIZE"),
               fixed_radius = Flag("POINT_FIXED_RADIUS");
    int color_column = Int("POINT_COLOR_COLUMN"), size_column = Int("POINT_SIZE_COLUMN"),
        radius_column = Int("POINT_RADIUS_COLUMN"), label_column = Int("LABEL_COLUMN");
    if (External_Point_Columns.size() == 6) {
        color_column = External_Point_Columns[2];
        size_column = External_Point_Columns[3];
        radius_column = External_Point_Columns[4];
        label_column = External_Point_Columns[5];
        const bool missing = (plot_points && ((!fixed_color && color_column < 0) || (!fixed_size && size_column < 0) ||
                                              (!fixed_radius && radius_column < 0))) ||
                             (plot_labels && label_column < 0);
        if (missing) {
            Current_Logger->Add("Warning: Select source columns for the enabled point attributes.");
            return false;
        }
    }

    TSphere_3D globe(Zb3D);
    TScene_Element* top =
        Zb3D->group(Read_Opt_String(Data_Type == Point_Mode ? "SPH3DPTS" : "SPH3DPLINES", "OUTPUT_3D_GROUP", ""));
    globe.Layers(top);
    globe.Graticule(top);
    globe.Outlines(top);

    const auto cell = [&](int Column, int Point) -> std::string {
        if (!DataGrid || Column < 0) return {};
        return DataGrid->Cells(Column, Particles.ID.Dat[Point]);
    };
    const auto radius_of = [&](int i) {
        return fixed_radius ? Real("POINT_RADIUS") : Text_To_Float_Def(Trim(cell(radius_column, i)), 0);
    };
    if (Data_Type == Point_Mode) {
        if (plot_points) {
            Current_Logger->Add("Plotting points ...");
            TScene_Element* set = Zb3D->Spheres_Start(top, "Points");
            for (int i = 0; i < Particles.Population; ++i) {
                const TColor color = fixed_color ? Color("POINT_COLOR")
                                                 : static_cast<TColor>(Text_To_Int_Def(Trim(cell(color_column, i)), 0));
                const double size = fixed_size ? Real("POINT_SIZE") : Text_To_Float_Def(Trim(cell(size_column, i)), 0);
                Zb3D->Spheres_Add(set, globe.At(Particles.X3.Dat[i], Particles.Y3.Dat[i], radius_of(i)), color, size,
                                  size);
            }
        }
        if (plot_labels) {
            Current_Logger->Add("Plotting labels ...");
            TScene_Element* set =
                Zb3D->labs_start(top, "Labels", Read_Opt_Font3d(S3, "FONT"), Flag("PLOT_LEADERS"), 0, 0);
            const double label_radius = Real("LABEL_RADIUS");
            for (int i = 0; i < Particles.Population; ++i) {
                const double lon = Particles.X3.Dat[i], lat = Particles.Y3.Dat[i];
                Zb3D->labs_add(set, Trim(cell(label_column, i)), globe.At(lon, lat, radius_of(i)),
                               globe.At(lon, lat, label_radius));
            }
        }
        return true;
    }

    Current_Logger->Add("Plotting polylines ...");
    const LType line = New_LType(Color("POLYLINE_COLOR"), Int("POLYLINE_THICKNESS"), psSolid);
    const double radius = Real("POLYLINE_RADIUS");
    TScene_Element* open = nullptr;
    for (int i = 0; i < Particles.Population; ++i) {
        if (Particles.ID.Dat[i] == Sphere_Separator_ID) {
            if (i > 0) open = nullptr;
            continue;
        }
        if (!open) open = Zb3D->polyline(top, "Polyline", line);
        Zb3D->vertex(open, globe.At(Particles.X3.Dat[i], Particles.Y3.Dat[i], radius));
    }
    return true;
}
