#include "compilers/grid/Isopach_Volume.h"

#include "commands/Command_Data_Source.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/Count_Gridding.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double Null_Below = -9.99999e26;
const char* Iso = "ISOPACH_VOLUME";
const char* Vol = "VOLUMETRICS";

bool Reserves() { return Read_Opt_Int(Vol, "REPORT_TYPE", 0) != 0; }

struct TReport_Options {
    std::string Length_Units, Area_Units, Volume_Units, Mass_Units;
    int Length_Decimals = 0, Area_Decimals = 0, Volume_Decimals = 0, Mass_Decimals = 0;
    bool Mass = false;
    double Density = 0;
};

void Write_Qualification_Row(TSuperGrid& Ledger, const TQualification& q, double Cell_Area, double Total_Volume,
                             const TReport_Options& o)
{
    const double volume = q.Thickness_Sum * Cell_Area;
    const double area = static_cast<double>(q.Cells) * Cell_Area;
    const double average = q.Cells > 0 ? q.Thickness_Sum / static_cast<double>(q.Cells) : 0;
    const double percent = Total_Volume != 0 ? volume * 100 / Total_Volume : 0;
    Ledger_Add_Row(Ledger, q.Caption);
    const int y = Ledger.Ledger_Y - 1;
    Ledger.Add(3, y, std::to_string(q.Cells));
    Ledger.Add(4, y, Float_To_Text(area, o.Area_Decimals));
    Ledger.Add(5, y, Float_To_Text(average, o.Length_Decimals));
    Ledger.Add(6, y, Float_To_Text(volume, o.Volume_Decimals));
    if (o.Mass) Ledger.Add(7, y, Float_To_Text(volume * o.Density, o.Mass_Decimals));
    Ledger.Add(8, y, Float_To_Text(percent, 2));
}

}  // namespace

std::string Level_1_Title()
{
    if (Reserves()) return Read_Opt_Int(Vol, "RESERVES_LEVEL_1_TITLE", 0) == 0 ? "Measured" : "Proven";
    return Read_Opt_Int(Vol, "RESOURCES_LEVEL_1_TITLE", 0) == 0 ? "Proven" : "Measured";
}

std::string Level_2_Title()
{
    if (Reserves()) return Read_Opt_Int(Vol, "RESERVES_LEVEL_2_TITLE", 0) == 0 ? "Indicated" : "Probable";
    return Read_Opt_Int(Vol, "RESOURCES_LEVEL_2_TITLE", 0) == 0 ? "Probable" : "Indicated";
}

bool Isopach_Volume_Report(TSuperGrid* Datasheet, TSuperGrid& Ledger)
{
    const bool reserves = Reserves();
    TReport_Options o;
    o.Length_Units = Read_Opt_String(Iso, "LENGTH_UNITS", "");
    o.Area_Units = Read_Opt_String(Iso, "AREA_UNITS", "");
    o.Volume_Units = Read_Opt_String(Iso, "VOLUME_UNITS", "");
    o.Mass_Units = Read_Opt_String(Iso, "MASS_UNITS", "");
    o.Length_Decimals = Read_Opt_Int(Iso, "LENGTH_DECIMALS", 0);
    o.Area_Decimals = Read_Opt_Int(Iso, "AREA_DECIMALS", 0);
    o.Volume_Decimals = Read_Opt_Int(Iso, "VOLUME_DECIMALS", 0);
    o.Mass_Decimals = Read_Opt_Int(Iso, "MASS_DECIMALS", 0);
    o.Mass = Read_Opt_Bool(Vol, "MASSCALC", false);
    o.Density = Read_Opt_Float(Vol, "DENSITY_FACTOR", 0.0);
    const double l1 = Read_Opt_Float(Vol, reserves ? "RESERVES_LEVEL_1_CUTOFF" : "RESOURCES_LEVEL_1_CUTOFF", 0.0);
    const double l2 = Read_Opt_Float(Vol, reserves ? "RESERVES_LEVEL_2_CUTOFF" : "RESOURCES_LEVEL_2_CUTOFF", 0.0);
    const double l3 = reserves ? std::numeric_limits<double>::max() : Read_Opt_Float(Vol, "RESOURCES_LEVEL_3_CUTOFF", 0.0);
    if (l1 < 0 || l1 >= l2 || (!reserves && l2 >= l3)) {
        Current_Logger->Add(
            "Error: Distance qualification cutoffs must be positive and increase from Level 1 through Level 3.");
        return false;
    }
    TQualification classes[4];
    classes[0].Caption = Level_1_Title();
    classes[1].Caption = Level_2_Title();
    classes[2].Caption = reserves ? "Unclassified" : "Inferred";
    classes[3].Caption = "Unclassified";

    const std::string grid_name = Read_Opt_Filename(Iso, "INPUT_GRID", "");
    TVN_Grid thickness;
    if (!Load_Grid_Logged(&thickness, grid_name, "isopach grid", nullptr, false)) return false;

    std::unique_ptr<TSuperGrid> source;
    TSuperGrid* points_sheet = Datasheet;
    int x_column = Read_Opt_Int(Iso, "X_COLUMN", 0), y_column = Read_Opt_Int(Iso, "Y_COLUMN", 0);
    const int kind = Read_Opt_Int(Iso, "DATA_SOURCE", 0);
    if (kind == 1 || kind == 2) {
        int z = -1, g = -1;
        if (!Load_XYZ_Source(Iso, false, source, x_column, y_column, z, g, true, "DATA_SOURCE") || !source)
            return false;
        points_sheet = source.get();
    }
    TParticles points;
    if (!Datasheet_XYZ_To_Particles(points_sheet, x_column, y_column, -1, -1, -1, 1, false, points,
                                    "isopach volume control points"))
        return false;

    TVN_Grid distance;
    distance.Copy_Attributes(thickness);
    Interpolate_Distance_To_Closest_Point(distance, points, false);

    const double cell_area = std::fabs(thickness.X_Spacing * thickness.Y_Spacing);
    double total_volume = 0;
    for (int i = 0; i < thickness.X_Nodes; ++i)
        for (int j = 0; j < thickness.Y_Nodes; ++j) {
            const double t = thickness.Node(i, j), d = distance.Node(i, j);
            if (!(t > Null_Below) || !(d > Null_Below)) continue;
            const int c = d <= l1 ? 0 : d <= l2 ? 1 : d <= l3 ? 2 : 3;
            ++classes[c].Cells;
            classes[c].Thickness_Sum += t;
            total_volume += t * cell_area;
        }

    Ledger.Define_Column(2, "Qualification", ctTEXT, Units_Undefined, 24, taLeftJustify);
    Ledger.Define_Column(3, "Cells", ctTEXT, Units_Undefined, 12, taRightJustify);
    Ledger.Define_Column(4, "Area (" + o.Area_Units + ")", ctTEXT, Units_Undefined, 16, taRightJustify);
    Ledger.Define_Column(5, "Average Thickness (" + o.Length_Units + ")", ctTEXT, Units_Undefined, 20, taRightJustify);
    Ledger.Define_Column(6, "Volume (" + o.Volume_Units + ")", ctTEXT, Units_Undefined, 18, taRightJustify);
    Ledger.Define_Column(7, "Mass (" + o.Mass_Units + ")", ctTEXT, Units_Undefined, 18, taRightJustify);
    Ledger.Define_Column(8, "Percent", ctTEXT, Units_Undefined, 12, taRightJustify);
    Ledger_Add_Lines(Ledger, {"Distance-Qualified Isopach Volume Report"});
    const auto line = [&](const std::string& title, const std::string& value, const std::string& units) {
        Ledger_Add_Row(Ledger, title);
        Ledger.Add(3, Ledger.Ledger_Y - 1, value);
        if (!units.empty()) Ledger.Add(4, Ledger.Ledger_Y - 1, units);
    };
    line("Input Isopach Grid", Extract_File_Name(grid_name), "");
    line("Control Points", std::to_string(points.Population), "");
    line("Cell Area", Float_To_Text(cell_area, o.Area_Decimals), o.Area_Units);
    line(classes[0].Caption + " Cutoff", Float_To_Text(l1, o.Length_Decimals), o.Length_Units);
    line(classes[1].Caption + " Cutoff", Float_To_Text(l2, o.Length_Decimals), o.Length_Units);
    if (!reserves) line(classes[2].Caption + " Cutoff", Float_To_Text(l3, o.Length_Decimals), o.Length_Units);
    Ledger_Add_Row(Ledger, "");
    for (int c = 0; c < (reserves ? 3 : 4); ++c) Write_Qualification_Row(Ledger, classes[c], cell_area, total_volume, o);
    return true;
}
