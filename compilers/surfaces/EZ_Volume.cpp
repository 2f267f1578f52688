/*
 * Estimates the volume and mass of a layer from scattered thickness points. Initialize binds the
 * columns and converts the filter limits, Process_Row filters and collects the points, and
 * Finalize triangulates them, sums the prisms and fills the ledger. All calculation is in metres
 * and kilograms; project units enter only as the ledger rows are written. The external column
 * numbers must be set before Initialize and Ledger before Finalize.
 */
#include "compilers/surfaces/EZ_Volume.h"

#include "core/Conversions.h"
#include "core/VN_MultiThread.h"
#include "core/VnUnits.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const Section = "EZ_VOLUME";
const std::string Indent = "\u00A0\u00A0\u00A0";
// Triangles per block of the parallel sum; fixed so the rounding is the same on any pool.
constexpr std::size_t Block = 4096;

// The cross product gives twice the plan area, so dividing by 6 covers both the half and the mean
// of three corners. Corners (0,0), (4,0), (0,3) with thicknesses 1, 2, 3 give 12 * 6 / 6 = 12,
// which is area 6 times mean 2. The absolute value makes the corner order irrelevant.
double Prism(const triangle_type& t)
{
    const double area2 = std::fabs((t.x2 - t.x1) * (t.y3 - t.y1) - (t.x3 - t.x1) * (t.y2 - t.y1));
    return area2 * (t.z1 + t.z2 + t.z3) / 6.0;
}

}  // namespace

double Prism_Volume(const TTriangle_Type_List& Triangles, TThread_Pool& Pool)
{
    // Rounded up so that a partial last block counts: 4097 triangles make 2 blocks, the second
    // holding one triangle.
    const std::size_t blocks = (Triangles.size() + Block - 1) / Block;
    std::vector<double> sums(blocks, 0.0);
    Pool.For(0, static_cast<int>(blocks) - 1, [&](int b) {
        const std::size_t first = static_cast<std::size_t>(b) * Block;
        const std::size_t end = std::min(first + Block, Triangles.size());
        double s = 0;
        for (std::size_t i = first; i < end; ++i) s += Prism(Triangles[i]);
        // Each block writes only its own slot, so the workers need no lock.
        sums[static_cast<std::size_t>(b)] = s;
    });
    double volume = 0;
    for (double s : sums) volume += s;
    return volume;
}

void Prism_Volume(const TTriangle_Type_List& Triangles, double& Volume)
{
    Current_Logger->Add("Adding volumes for " + Int64_To_Grouped_Text(static_cast<std::int64_t>(Triangles.size())) +
                        " prisms...");
    // The local pointer keeps the pool alive until the sum is done.
    const std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
    Volume = Prism_Volume(Triangles, *pool);
}

TEZ_Volume_Compiler::TEZ_Volume_Compiler(int user_op_type, TSuperGrid* user_datagrid)
    : TDataGator(user_op_type, user_datagrid, false)
{
}

void TEZ_Volume_Compiler::Initialize()
{
    // An External_X below 1 means the columns are named in the options; otherwise the caller's
    // three column numbers apply. Both branches ask for metres, which the filter and the volume
    // depend on.
    if (External_X < 1) {
        DefCol(XY, Section, "X_COLUMN", "Y_COLUMN", true, true, XY_UTM_Meters);
        DefCol(Z1, Section, "THICKNESS_COLUMN", true, true, Linear_Meters);
    } else {
        DefCol(XY, External_X, External_Y, true, true, XY_UTM_Meters);
        DefCol(Z1, External_Z, true, true, Linear_Meters);
    }
    thickness_filter = Read_Opt_Bool(Section, "THICKNESS_FILTER", false);
    min_thickness_filter = Read_Opt_Float(Section, "MIN_THICKNESS_FILTER", 0.0);
    max_thickness_filter = Read_Opt_Float(Section, "MAX_THICKNESS_FILTER", 0.0);
    thickness_filter_units = Read_Opt_Units(Section, "THICKNESS_FILTER_UNITS");
    primary_title = Read_Opt_String(Section, "PRIMARY_TITLE", "");
    secondary_title = Read_Opt_String(Section, "SECONDARY_TITLE", "");
    // The density number and its units come from different option sections.
    density_factor = Read_Opt_Float("VOLUMETRICS", "DENSITY_FACTOR", 0.0);
    density_units = Read_Opt_Units(Section, "DENSITY_UNITS");
    // Limits and density without a unit caption are taken as metres and kilograms per cubic metre.
    const TVN_Units limits = thickness_filter_units == Units_Undefined ? Linear_Meters : thickness_filter_units;
    // Converted once here so that Process_Row can compare directly: a limit of 10 feet becomes
    // 3.048.
    min_thickness_meters = Convert_Units_Value(min_thickness_filter, limits, Linear_Meters);
    max_thickness_meters = Convert_Units_Value(max_thickness_filter, limits, Linear_Meters);
    Particles.Initialize(XYZ_Particles);
}

void TEZ_Volume_Compiler::Process_Row(int GatorRow)
{
    // With a column unbound nothing is collected, and Finalize then fails on the point count.
    if (!XY || !Z1) return;
    const double t = Z1->Value;
    // Both limits are inclusive: with 1 and 5, thicknesses of exactly 1 and 5 are kept and 0.5 is
    // counted as unused.
    if (thickness_filter && (t < min_thickness_meters || t > max_thickness_meters)) {
        ++unused_points;
        return;
    }
    // The thickness takes the place of Z, so the triangle corners carry thicknesses and the Z3
    // range is the thickness range.
    Particles.Add_XYZ(GatorRow, XY->X, XY->Y, t);
}

bool TEZ_Volume_Compiler::Finalize()
{
    // Too few points fail outright: a volume of 0 reported as a result would read as measured.
    if (!Check_Minimum_Points(Particles, 3)) {
        // The base class is finalized on the failing path too.
        TDataGator::Finalize();
        return false;
    }
    if (thickness_filter && unused_points > 0)
        Current_Logger->Add("Warning: " + std::to_string(unused_points) +
                            " points will be ignored because they lie outside of the user-defined thickness range.");
    double volume = 0;
    {
        // The inner scope releases the triangles before the report is written.
        TTriangle_Type_List triangles;
        Triangulate_Subdivided(Particles, 0, triangles);
        Prism_Volume(triangles, volume);
    }
    const double density =
        density_units == Units_Undefined
            ? density_factor
            : Convert_Units_Value(density_factor, density_units, Density_Kilograms_Per_Cubic_Meter);
    // Cubic metres times kilograms per cubic metre give kilograms: 1000 at a density of 2700 is
    // 2,700,000, hence the conversion from Mass_Kilograms below.
    const double mass = volume * density;

    const TProjectData& project = Project_Frame();
    const TVN_Units z_units = Project_Out_Z_Units();
    const TVN_Units volume_units = project.VolumeUnits();
    const TVN_Units mass_units = project.MassUnits();

    Current_Logger->Add("Creating volumetric report ...");
    if (Ledger) {
        TSuperGrid& ledger = *Ledger;
        Ledger_Add_Lines(ledger, {primary_title, secondary_title});
        ledger.Define_Column(2, "Description", ctTEXT, Units_Undefined, 20, taLeftJustify);
        ledger.Define_Column(3, "Results", ctTEXT, Units_Undefined, 20, taRightJustify);
        ledger.Define_Column(4, "Units", ctTEXT, Units_Undefined, 20, taLeftJustify);
        const auto in_z = [&](double metres) { return Convert_Units_Value(metres, Linear_Meters, z_units); };
        Ledger_Add_Units_Row(ledger, "Volume", Convert_Units_Value(volume, Volume_Cubic_Meters, volume_units),
                             volume_units);
        Ledger_Add_Units_Row(ledger, "Mass", Convert_Units_Value(mass, Mass_Kilograms, mass_units), mass_units);
        Ledger_Add_Units_Row(ledger, "Minimum Thickness", in_z(Particles.Z3.Min), z_units);
        Ledger_Add_Units_Row(ledger, "Maximum Thickness", in_z(Particles.Z3.Max), z_units);
        // Filtered rows never reach Particles, so this count excludes them.
        Ledger_Add_Integer_Row(ledger, "Total Points Used For Calculation", Particles.Population);
        if (thickness_filter) {
            Ledger_Add_Row(ledger, "Filtering:");
            Ledger_Add_Units_Row(ledger, Indent + "Minimum User-Defined Thickness", in_z(min_thickness_meters), z_units);
            Ledger_Add_Units_Row(ledger, Indent + "Maximum User-Defined Thickness", in_z(max_thickness_meters), z_units);
            Ledger_Add_Integer_Row(ledger, Indent + "Points Removed By Filter", unused_points);
        }
        Ledger_Add_Text_Row(ledger, "Interpolation Method", "Delaunay Triangulation");
        // Shows the factor as entered, in its own units, not the converted density used for the
        // mass.
        Ledger_Add_Units_Row(ledger, "Volume to Density Conversion Multiplier", density_factor, density_units);
    }
    TDataGator::Finalize();
    return true;
}
