#include "compilers/charts/Point_Distance_Stats.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/VnUnits.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SpatialFilter.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const Section = "POINT_DISTSTATS";
constexpr double Empty_Low = 1e27, Empty_High = -1e27;
constexpr double Least_Distance = 1e-7;
const std::string Indent = "\u00A0\u00A0\u00A0";

// Running range, sum and count of one kind of pair measure.
struct TRun {
    double Min = Empty_Low, Max = Empty_High, Sum = 0, Minima = 0;
    int Count = 0;
    void Add(double v)
    {
        Update_Real_Range(Min, Max, v);
        Sum += v;
        ++Count;
    }
    double Average() const { return Count > 0 ? Sum / Count : 0; }
    bool Empty() const { return Min > Max; }
};

}  // namespace

TPoint_Distance_Stats_Compiler::TPoint_Distance_Stats_Compiler(int user_op_type, TSuperGrid* user_datagrid)
    : TDataGator(user_op_type, user_datagrid, false)
{
}

TPoint_Distance_Stats_Compiler::~TPoint_Distance_Stats_Compiler() = default;

void TPoint_Distance_Stats_Compiler::Initialize()
{
    if (External_X > 0)
        DefCol(XY, External_X, External_Y, true, true, Project_Out_XY_Units());
    else
        DefCol(XY, Section, "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
    Include_Z = Read_Opt_Bool(Section, "INCLUDE_Z", false);
    if (Include_Z) {
        if (External_X > 0)
            DefCol(Z1, External_Z, true, true, Project_Out_Z_Units());
        else
            DefCol(Z1, Section, "Z_COLUMN", true, true, Project_Out_Z_Units());
    }
    Spatial_Filter = std::make_unique<TSpatial_Filter>();
    Particles.Initialize(true, false, false, false, false, false, false, false, false, false, false, true, true, true,
                         false, false, false, false, false, false, false, false, false, false, false, false);
}

void TPoint_Distance_Stats_Compiler::Process_Row(int GatorRow)
{
    if (!XY) return;
    const double z = Include_Z && Z1 ? Z1->Value : 0;
    if (Spatial_Filter && Spatial_Filter->Is_Spatially_Filtered(XY->X, XY->Y, z, No_Data_Value)) return;
    Particles.Add_XYZ(GatorRow, XY->X, XY->Y, z);
}

bool TPoint_Distance_Stats_Compiler::Finalize()
{
    if (!Particles.Finalize(1, false, false, "")) return TDataGator::Finalize();
    const int n = Particles.Population;
    const std::vector<double>&x = Particles.X3.Dat, &y = Particles.Y3.Dat, &z = Particles.Z3.Dat;
    TRun azimuth, inclination, d3, horizontal, vertical;
    long long pairs = 0;
    for (int i = 0; i + 1 < n; ++i) {
        double min3 = Empty_Low, min_h = Empty_Low, min_v = Empty_Low;
        for (int j = i + 1; j < n; ++j) {
            const double dx = x[j] - x[i], dy = y[j] - y[i], dz = z[j] - z[i];
            double az = Azimuth_From_Delta(dx, dy);
            if (az >= 180) az -= 180;
            const double square = dx * dx + dy * dy + dz * dz;
            const double length = square < 1e-20 ? 0 : std::sqrt(square);
            const double inc = length > 0 ? std::fabs(std::asin(std::clamp(dz / length, -1.0, 1.0)) * 180 / M_PI) : 0;
            azimuth.Add(az);
            inclination.Add(inc);
            d3.Add(length);
            ++pairs;
            min3 = std::min(min3, length);
            const double h = Distance_2D(x[i], y[i], x[j], y[j]);
            if (h > Least_Distance) {
                horizontal.Add(h);
                min_h = std::min(min_h, h);
            }
            const double v = std::fabs(dz);
            if (v > Least_Distance) {
                vertical.Add(v);
                min_v = std::min(min_v, v);
            }
        }
        d3.Minima += min3;
        if (min_h < Empty_Low) horizontal.Minima += min_h;
        if (min_v < Empty_Low) vertical.Minima += min_v;
        Devavu_Percent(i, n);
    }
    if (pairs == 0) {
        Current_Logger->Add("Error: At least two unfiltered points are required for distance statistics.");
        return false;
    }

    if (Ledger) {
        TSuperGrid& L = *Ledger;
        const std::string units = Units_Caption(Project_Out_Z_Units());
        const auto row = [&L](const std::string& description, const std::string& result, const std::string& unit) {
            Ledger_Add_Row(L, description);
            const int r = L.Ledger_Y - 1;
            if (!result.empty()) L.Add(3, r, result);
            if (!unit.empty()) L.Add(4, r, unit);
        };
        const auto number = [](double v) { return Float_To_Text(v, 1); };
        const auto heading = [&](const std::string& text) {
            row("", "", "");
            row(text, "", "");
        };
        // Minimum and maximum of a range that nothing widened are written "n/a".
        const auto range = [&](const TRun& r, const std::string& unit) {
            row(Indent + "Minimum", r.Empty() ? "n/a" : number(r.Min), unit);
            row(Indent + "Maximum", r.Empty() ? "n/a" : number(r.Max), unit);
            row(Indent + "Average", number(r.Average()), unit);
        };
        const auto distances = [&](const TRun& r) {
            range(r, units);
            row(Indent + "Average Minimum", number(r.Minima / n), units);
        };
        Ledger_Add_Lines(L, {"Point Distance Statistics Report"});
        L.Define_Column(2, "Description", ctTEXT, Units_Undefined, 40, taLeftJustify);
        L.Define_Column(3, "Results", ctTEXT, Units_Undefined, 40, taRightJustify);
        L.Define_Column(4, "Units", ctTEXT, Units_Undefined, 40, taLeftJustify);
        row("Point Combinations", std::to_string(pairs), "Points");
        heading("Horizontal Distances:");
        row(Indent + "Population (D>0)", std::to_string(horizontal.Count), "Point Pairs");
        distances(horizontal);
        if (Include_Z) {
            heading("3D Distances:");
            distances(d3);
            heading("Vertical Distances:");
            row(Indent + "Population (D>0)", std::to_string(vertical.Count), "");
            distances(vertical);
        }
        heading("Azimuths:");
        range(azimuth, "Degrees");
        if (Include_Z) {
            heading("Inclinations:");
            range(inclination, "Degrees");
        }
    }
    TDataGator::Finalize();
    return true;
}
