#include "compilers/structure/Stereo_3D.h"

#include "core/Axis_Rotation.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "datasheet/Orientation_Extract.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/MemoryStream.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"
#include "Zembra3D/Zb3D_Object.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string S = "STEREO_3D";

int Wrap_Azimuth(int a)
{
    while (a < 0) a += 360;
    while (a >= 360) a -= 360;
    return a;
}

int Fold_Plunge(int p)
{
    while (p < -90 || p > 90) p += p < -90 ? 180 : -180;
    return p;
}

} // namespace

TStereo_3D_Compiler::TStereo_3D_Compiler(TSuperGrid* A_SuperGrid) : SuperGrid(A_SuperGrid)
{
    Perimeter = Read_Opt_Bool(S, "PERIMETER", false);
    Fixed_Perimeter = Read_Opt_Bool(S, "FIXED_PERIMETER", false);
    Perimeter_Color = Read_Opt_Color(S, "PERIMETER_COLOR", 0);
    Perimeter_Column = Read_Opt_Int(S, "PERIMETER_COLUMN", 0);
    Fill = Read_Opt_Bool(S, "FILL", false);
    Fixed_Fill = Read_Opt_Bool(S, "FIXED_FILL", false);
    Fill_Color = Read_Opt_Int(S, "FILL_COLOR", 0);
    Fill_Column = Read_Opt_Int(S, "FILL_COLUMN", 0);
    Sphere = Read_Opt_Bool(S, "SPHERE", false);
    Sphere_Color = Read_Opt_Color(S, "SPHERE_COLOR", 0);
    Include_Longitude = Read_Opt_Bool(S, "INCLUDE_LONGITUDE", false);
    Longitude_Color = Read_Opt_Color(S, "LONGITUDE_COLOR", 0);
    Longitude_Spacing = Read_Opt_Int(S, "LONGITUDE_SPACING", 0);
    Include_Latitude = Read_Opt_Bool(S, "INCLUDE_LATITUDE", false);
    Latitude_Color = Read_Opt_Color(S, "LATITUDE_COLOR", 0);
    Latitude_Spacing = Read_Opt_Int(S, "LATITUDE_SPACING", 0);
    Contour = Read_Opt_Bool(S, "CONTOUR", false);
    Sampling_Window_Size = Read_Opt_Int(S, "SAMPLING_WINDOW_SIZE", 0);
    Disc_Radius = Read_Opt_Float(S, "DISC_RADIUS", 0.0);
    Sphere_Radius = Read_Opt_Float(S, "SPHERE_RADIUS", 0.0);
    Reference_Radius = Read_Opt_Float(S, "REFERENCE_RADIUS", 0.0);
    Contour_Radius = Read_Opt_Float(S, "CONTOUR_RADIUS", 0.0);
    Declination = Read_Opt_Float("GENERAL", "DECLINATION", 0.0);
    Right_Hand_Format = Read_Opt_Bool("GENERAL", "DIRECTION_IS_STRIKE", false);
    Inclination_Type = Read_Opt_Int("GENERAL", "INCLINATION_TYPE", 0);
}

void TStereo_3D_Compiler::Prepare_Planes()
{
    Devavu_Say("Plotting planes ...");
    for (int i = 0; i < Particles.Population; ++i) {
        double direction = Particles.Azi1.Dat[i];
        if (Right_Hand_Format) direction += 90;
        direction += Declination;
        Normalize_Azimuth(direction);
        Particles.Azi1.Dat[i] = direction;
        Particles.Dip1.Dat[i] = Convert_Inclination(Particles.Dip1.Dat[i], Inclination_Type, 0);
    }
}

xyz_type TStereo_3D_Compiler::Sphere_Point(double longitude, double latitude, double radius) const
{
    xyz_type p{};
    Offset_XYZ_By_Azimuth_Inclination(Origin, -longitude, latitude, radius, p);
    return p;
}

std::array<xyz_type, 360> TStereo_3D_Compiler::Disc_Points(double dip_direction, double dip) const
{
    std::array<xyz_type, 360> rim{};
    for (int i = 0; i < 360; ++i) {
        xyz_type p{};
        Offset_XYZ_By_Azimuth_Inclination(xyz_type{0, 0, 0}, dip_direction + i, 0, Disc_Radius, p);
        Rotate_Point_About_Axis(p.X, p.Y, p.Z, dip_direction + 90, 0, -dip);
        rim[i] = {Origin.X + p.X, Origin.Y + p.Y, Origin.Z + p.Z};
    }
    return rim;
}

TStereo_3D_Compiler::TOrb_Counts TStereo_3D_Compiler::Orb_Counts() const
{
    TOrb_Counts counts(360, std::array<int, 181>{});
    const int w = Sampling_Window_Size;
    for (int i = 0; i < Particles.Population; ++i)
        for (const xyz_type& p : Disc_Points(Particles.Azi1.Dat[i], Particles.Dip1.Dat[i])) {
            double azimuth = 0, plunge = 0, length = 0;
            XYZ_Azimuth_Plunge(Origin, p, azimuth, plunge, length);
            const int a = int(std::lround(azimuth)), q = int(std::lround(plunge));
            for (int da = a - w; da <= a + w; ++da)
                for (int dq = q - w; dq <= q + w; ++dq) ++counts[Wrap_Azimuth(da)][Fold_Plunge(dq) + 90];
        }
    return counts;
}

TColor TStereo_3D_Compiler::Row_Color(int row, int column, TColor fallback) const
{
    if (!SuperGrid) return fallback;
    return static_cast<TColor>(Str_To_Int_Or(Trim(SuperGrid->Cells(column, row)), static_cast<int>(fallback)));
}

bool TStereo_3D_Compiler::Create_Diagram(bool /*map_mode*/, const std::string& /*diagram_name*/)
{
    // The line loops step by these spacings: one of 0 or less would never end.
    if (Include_Longitude && Longitude_Spacing <= 0) {
        Devavu_Error("The longitude spacing must be greater than 0.", 0);
        return false;
    }
    if (Include_Latitude && Latitude_Spacing <= 0) {
        Devavu_Error("The latitude spacing must be greater than 0.", 0);
        return false;
    }
    Prepare_Planes();
    TScene_Element* top = Zb3D->group(Read_Opt_String("STEREO3D", "OUTPUT_3D_GROUP", ""));
    if (Sphere) Zb3D->Sphere(top, Origin, Sphere_Color, Sphere_Radius, Sphere_Radius, "Inner Sphere");
    if (Include_Longitude) {
        Devavu_Say("Plotting longitude lines ...");
        TScene_Element* g = Zb3D->group(top, "Longitude");
        for (int k = 0;; ++k) {
            const double lambda = -180.0 + k * Longitude_Spacing;
            if (lambda > 180) break;
            TScene_Element* line = Zb3D->polyline(g, "Longitude = " + Float_To_Text(lambda, 1),
                                                  LType{psSolid, 1, Longitude_Color, 0});
            for (int phi = -90; phi <= 90; ++phi) Zb3D->vertex(line, Sphere_Point(lambda, phi, Reference_Radius));
        }
    }
    if (Include_Latitude) {
        Devavu_Say("Plotting latitude lines ...");
        TScene_Element* g = Zb3D->group(top, "Latitude");
        for (int k = 1;; ++k) {
            const double phi = -90.0 + k * Latitude_Spacing;
            if (phi > 90) break;
            TScene_Element* line = Zb3D->polyline(g, "Latitude = " + Float_To_Text(phi, 1),
                                                  LType{psSolid, 1, Latitude_Color, 0});
            for (int lambda = -180; lambda <= 180; ++lambda)
                Zb3D->vertex(line, Sphere_Point(lambda, phi, Reference_Radius));
        }
    }
    const int n = Particles.Population;
    if (Fill || Perimeter) {
        TScene_Element* discs = Zb3D->group(top, "Discs");
        if (Fill) {
            TScene_Element* g = Zb3D->group(discs, "Filled Discs");
            for (int i = 0; i < n; ++i) {
                const TColor c = Fixed_Fill ? static_cast<TColor>(Fill_Color)
                                            : Row_Color(Particles.ID.Dat[i], Fill_Column, static_cast<TColor>(Fill_Color));
                TScene_Element* disc = Zb3D->polygon(g, "", c, 100);
                for (const xyz_type& p : Disc_Points(Particles.Azi1.Dat[i], Particles.Dip1.Dat[i])) Zb3D->vertex(disc, p);
            }
        }
        if (Perimeter) {
            TScene_Element* g = Zb3D->group(discs, "Disc Perimeters");
            for (int i = 0; i < n; ++i) {
                const TColor c = Fixed_Perimeter ? Perimeter_Color
                                                 : Row_Color(Particles.ID.Dat[i], Perimeter_Column, Perimeter_Color);
                TScene_Element* rim = Zb3D->polyline(g, "", LType{psSolid, 1, c, 0});
                const std::array<xyz_type, 360> points = Disc_Points(Particles.Azi1.Dat[i], Particles.Dip1.Dat[i]);
                for (const xyz_type& p : points) Zb3D->vertex(rim, p);
                Zb3D->vertex(rim, points[0]);
            }
        }
    }
    if (Contour) {
        const TOrb_Counts counts = Orb_Counts();
        int low = 0, high = 0, least = 0, most = 0;
        for (const auto& column : counts)
            for (int c : column) {
                least = std::min(least, c), most = std::max(most, c);
                if (c > 0) low = low == 0 ? c : std::min(low, c), high = std::max(high, c);
            }
        // Equal positive counts everywhere give no contrast to colour.
        if (high > low) {
            TMemoryStream data;
            for (const auto& column : counts)
                for (int c : column) {
                    const double v = c;
                    data.Write(&v, sizeof v);
                }
            const std::string C = "STEREO3D_COLORS";
            Zb3D->Orb(top, "Contoured Orb", data, Contour_Radius,
                      {.Color_Scheme = Read_Opt_Int(C, "SCHEME", 0),
                       .Min_Color = Read_Opt_Color(C, "MIN_COLOR", 0),
                       .Max_Color = Read_Opt_Color(C, "MAX_COLOR", 0),
                       .MMM_Min_Color = Read_Opt_Color(C, "MMM_MIN_COLOR", 0),
                       .MMM_Mid_Color = Read_Opt_Color(C, "MMM_MID_COLOR", 0),
                       .MMM_Max_Color = Read_Opt_Color(C, "MMM_MAX_COLOR", 0),
                       .True_Color = Read_Opt_Color(C, "TRUE_COLOR", 0),
                       .False_Color = Read_Opt_Color(C, "FALSE_COLOR", 0),
                       .Cycles = Read_Opt_Int(C, "CYCLES", 0),
                       .Table_Name = Read_Opt_String(C, "TABLE", "")},
                      least, most, 0.1);
        }
    }
    return true;
}

bool TStereo_3D_Controller::Diagram_From_Datasheet()
{
    int direction = Read_Opt_Int(S, "DIRECTION_COLUMN", 0), dip = Read_Opt_Int(S, "DIP_COLUMN", 0);
    if (External_Columns.size() == 2) direction = External_Columns[0], dip = External_Columns[1];
    if (!SuperGrid || !Extract_Plane_Particles(SuperGrid, direction, dip, Particles)) return false;
    return Create_Diagram(false, "StereoNet");
}
