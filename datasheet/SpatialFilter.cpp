/*
 * Reads the filter options once, loads the surfaces and polygon they call for, then tests points
 * one at a time. A point is counted under the first test it fails, so the four counters add up to
 * the number of points removed. A surface or polygon that fails to load has its switch cleared,
 * and filtering goes on with the remaining tests.
 */
#include "datasheet/SpatialFilter.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"

#include <algorithm>
#include "settings/Logger.h"
#include "settings/Settings.h"

// Both loaders are called only while a filter is being constructed, so they must be installed
// before that; a filter made earlier does not pick them up.
std::function<TSurface_Lookup(const std::string&, const std::string&)> Spatial_Filter_Surface_Loader;
std::function<TPolygon_Test(const std::string&)> Spatial_Filter_Polygon_Loader;

namespace {

const char* const S = "SPATIAL_FILTER";

TSurface_Lookup Load_Surface(const std::string& file, const std::string& description)
{
    if (Spatial_Filter_Surface_Loader) return Spatial_Filter_Surface_Loader(file, description);
    Current_Logger->Add("Warning: The " + description + " " + Quote_Text(file) +
                        " cannot be loaded in this program; the surface filter is switched off.");
    // The empty function tells the constructor to clear the switch.
    return {};
}

}  // namespace

TSpatial_Filter::TSpatial_Filter(bool ForceActive)
{
    Active = ForceActive ? true : Read_Opt_Bool(S, "ACTIVE", false);
    Filter_X = Read_Opt_Bool(S, "X_FILTER", false);
    X_Min_Filter = Read_Opt_Float(S, "X_MIN", 0);
    X_Max_Filter = Read_Opt_Float(S, "X_MAX", 0);
    Filter_Y = Read_Opt_Bool(S, "Y_FILTER", false);
    Y_Min_Filter = Read_Opt_Float(S, "Y_MIN", 0);
    Y_Max_Filter = Read_Opt_Float(S, "Y_MAX", 0);
    Filter_Z = Read_Opt_Bool(S, "Z_FILTER", false);
    Z_Min_Filter = Read_Opt_Float(S, "Z_MIN", 0);
    Z_Max_Filter = Read_Opt_Float(S, "Z_MAX", 0);
    Filter_D = Read_Opt_Bool(S, "D_FILTER", false);
    D_Min_Filter = Read_Opt_Float(S, "D_MIN", 0);
    D_Max_Filter = Read_Opt_Float(S, "D_MAX", 0);
    Upper_Filter = Read_Opt_Bool(S, "UPPER_SURFACE_FILTER", false);
    Upper_Filter_Grid_Name = Read_Opt_Filename(S, "UPPER_SURFACE_GRID", "");
    Lower_Filter = Read_Opt_Bool(S, "LOWER_SURFACE_FILTER", false);
    Lower_Filter_Grid_Name = Read_Opt_Filename(S, "LOWER_SURFACE_GRID", "");
    Polygon_Filter = Read_Opt_Bool(S, "POLYGON_FILTER", false);
    Polygon_Name = Read_Opt_String(S, "POLYGON_TABLE", "");
    Polygon_Inside = Read_Opt_Bool(S, "POLYGON_INSIDE", false);
    // An inactive filter loads nothing and logs no warnings, but keeps its switches as read.
    // Setting Active later brings in the range tests only, since the surface and polygon functions
    // stay empty.
    if (!Active) return;
    if (Upper_Filter) {
        SuperFace = Load_Surface(Upper_Filter_Grid_Name, "upper spatial filter grid");
        // Clearing the switch also makes the report show the surface as not used.
        if (!SuperFace) Upper_Filter = false;
    }
    if (Lower_Filter) {
        SubFace = Load_Surface(Lower_Filter_Grid_Name, "lower spatial filter grid");
        if (!SubFace) Lower_Filter = false;
    }
    if (Polygon_Filter) {
        if (Spatial_Filter_Polygon_Loader) Polystream = Spatial_Filter_Polygon_Loader(Polygon_Name);
        // Reached both when no loader is installed and when the loader fails, so one warning
        // serves both.
        if (!Polystream) {
            Current_Logger->Add("Warning: The spatial filter polygon " + Quote_Text(Polygon_Name) +
                                " cannot be loaded; the polygon filter is switched off.");
            Polygon_Filter = false;
        }
    }
}

bool TSpatial_Filter::Is_Spatially_Filtered(double x, double y, double z, double d)
{
    if (!Active) return false;
    // Limits belong to the range: with X from 10 to 20, points at 10 and 20 stay and 20.1 goes. A
    // point outside several ranges is counted once. The depth test passes over points without a
    // depth, whose -1e27 would otherwise lie below any usual minimum.
    if ((Filter_X && (x < X_Min_Filter || x > X_Max_Filter)) || (Filter_Y && (y < Y_Min_Filter || y > Y_Max_Filter)) ||
        (Filter_Z && (z < Z_Min_Filter || z > Z_Max_Filter)) ||
        (Filter_D && d > No_Data_Value && (d < D_Min_Filter || d > D_Max_Filter))) {
        ++xyz_removals_;
        return true;
    }
    // A point exactly on the surface stays. Where the surface has no value it answers -1e27, so
    // any ordinary z lies above it and the point is removed.
    if (Upper_Filter && SuperFace && z > SuperFace(x, y)) {
        ++upper_removals_;
        return true;
    }
    // Here a missing surface value has the opposite effect: no ordinary z is below -1e27, so the
    // point stays.
    if (Lower_Filter && SubFace && z < SubFace(x, y)) {
        ++lower_removals_;
        return true;
    }
    // Polygon_Inside names the side to keep: when true, points outside are removed, and when
    // false, those inside.
    if (Polygon_Filter && Polystream && Polystream(x, y) != Polygon_Inside) {
        ++poly_removals_;
        return true;
    }
    return false;
}

std::string TSpatial_Filter::Report(int indent) const
{
    // A negative indent is taken as 0, as its conversion to an unsigned size would ask for a huge
    // string.
    const std::string pad(static_cast<std::size_t>(std::max(0, indent)), ' ');
    std::string r;
    const auto line = [&](const char* label, const std::string& value) { r += pad + label + value + "\n"; };
    const auto num = [](double v) { return Float_To_Text(v, 6); };
    // The switches are printed as they stand after loading, so they can differ from the stored
    // settings.
    line("Spatial (XYZ) Filtering ........... ", Bool_To_Text(Active));
    line("   X (Easting) Filter ............. ", Bool_To_Text(Filter_X));
    line("      Minimum X ................... ", num(X_Min_Filter));
    line("      Maximum X ................... ", num(X_Max_Filter));
    line("   Y (Northing) Filter ............ ", Bool_To_Text(Filter_Y));
    line("      Minimum Y ................... ", num(Y_Min_Filter));
    line("      Maximum Y ................... ", num(Y_Max_Filter));
    line("   Z (Elevation) Filter ........... ", Bool_To_Text(Filter_Z));
    line("      Minimum Z ................... ", num(Z_Min_Filter));
    line("      Maximum Z ................... ", num(Z_Max_Filter));
    line("   Upper Surface Filter ........... ", Bool_To_Text(Upper_Filter));
    line("      Grid File ................... ", Upper_Filter_Grid_Name);
    line("   Lower Surface Filter ........... ", Bool_To_Text(Lower_Filter));
    line("      Grid File ................... ", Lower_Filter_Grid_Name);
    r += "\n";
    return r;
}

std::string TSpatial_Filter::ReportRemovals(int indent) const
{
    const std::string pad(static_cast<std::size_t>(std::max(0, indent)), ' ');
    std::string r;
    // The counters run from construction on and are not reset by reporting, so a second report
    // includes the first one's removals.
    r += pad + "Points Removed By Filters:\n";
    r += "\n";
    r += pad + "   XYZ Filters ........ " + Int_To_Text(xyz_removals_) + "\n";
    r += pad + "   Upper-Surface ...... " + Int_To_Text(upper_removals_) + "\n";
    r += pad + "   Lower-Surface ...... " + Int_To_Text(lower_removals_) + "\n";
    r += pad + "   Polygon ............ " + Int_To_Text(poly_removals_) + "\n";
    r += "\n";
    return r;
}
