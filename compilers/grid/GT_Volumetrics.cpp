/*
 * Turns drill-hole columns into classified masses and averages, handing results from step to step
 * as grid files on disk rather than in memory. Crunch drives the run: it interpolates the source
 * grids, builds the GT grid, then filters and measures it once per entry of Classes.
 * GT_Resource_Mass writes the class grid that Masked_Stats and GT_Weighted_Stats use as a mask, so
 * it has to run before them. Build_Classes lays the entries out as group * 3 + subclass, and
 * Write_Report reads them back by the same formula. Command and SuperGrid, plus Ledger if a report
 * is wanted, must be set before Crunch is called.
 */
#include "compilers/grid/GT_Volumetrics.h"

#include "compilers/common/Grid_To_Map.h"
#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/File_Paths.h"
#include "core/VnUnits.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Model_Checks.h"
#include "modelling/Model_Math.h"
#include "settings/Clock.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <memory>

namespace {

// The threshold sits just above No_Data (-1e27), so a stored null tests as undefined without an
// exact floating-point match. A NaN also fails the comparison and counts as undefined.
constexpr double Null_Below = -9.99999e26;
constexpr double No_Data = -1e27;
const char* GT = "GT_VOLUMETRICS";

void Log(const std::string& line) { Current_Logger->Add(line); }
bool Defined(double v) { return v > Null_Below; }

std::string Folder_Prefix(const std::string& Prefix)
{
    // With no project open the folder is empty and stays empty. Adding the slash anyway would turn
    // a relative name into one at the root. Folder "jobs/north" with prefix "A" gives
    // "jobs/north/A".
    std::string folder = Project ? Project->Folder() : std::string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + Prefix;
}

bool Load(TVN_Grid& g, const std::string& file, const std::string& what)
{
    return Load_Grid_Logged(&g, file, what, nullptr, false);
}

// Mean of B over the nodes where both the class grid and B are defined, and the sum of B x the
// cell area of B.
void Masked_Stats(const TVN_Grid& Class, const TVN_Grid& B, double& Mean, double& Area_Sum)
{
    Mean = Area_Sum = 0;
    double sum = 0;
    long n = 0;
    // Nodes are paired by index, and the loops stop at the smaller of the two grids, so differing
    // sizes cannot read out of range. The pairing makes sense only if both grids share origin and
    // spacing.
    for (int i = 0; i < B.X_Nodes && i < Class.X_Nodes; ++i)
        for (int j = 0; j < B.Y_Nodes && j < Class.Y_Nodes; ++j) {
            const double c = Class.Node(i, j), b = B.Node(i, j);
            if (!Defined(c) || !Defined(b)) continue;
            sum += b;
            ++n;
        }
    // An empty class leaves both results at 0 and avoids dividing by zero.
    if (n == 0) return;
    Mean = sum / static_cast<double>(n);
    // When B is a thickness grid this sum is a volume: thicknesses of 2 and 3 on 10 x 10 cells
    // give 5 * 100 = 500. For a grade grid the figure has no use, and Crunch discards it.
    Area_Sum = sum * B.X_Spacing * B.Y_Spacing;
}

}  // namespace

double GT_Density_Kg_M3(double Density, int Units)
{
    // Codes 0 and 1 are volumes per mass, so the value is a divisor; the other codes are masses
    // per volume and are multiplied. For example 0.4 under code 1 gives 1000 / 0.4 = 2500, the
    // same as 2.5 under code 2.
    switch (Units) {
    case 0: return 32036.92672842616 / Density;
    case 1: return 1000 / Density;
    case 2: return Density * 1000;
    case 3: return Density;
    case 4: return Density * 16.01846337764601;
    default: return Density;
    }
}

std::string GT_Density_Caption(int Units)
{
    // The order must follow the codes in GT_Density_Kg_M3, because the code is used directly as
    // the index.
    static const char* captions[] = {"Cubic Feet Per Short Ton", "Cubic Meters Per Tonne", "Grams Per Cubic Centimeter",
                                     "Kilograms Per Cubic Meter", "Pounds Per Cubic Foot"};
    // A code outside 0 to 4 gives an empty caption, matching the default case that leaves the
    // density unconverted.
    return Units >= 0 && Units <= 4 ? captions[Units] : std::string();
}

// Keeps the GT nodes whose distance and GT both fall within the limits, nulls the rest and saves
// the result as the class grid. Density must already be in kilograms per cubic metre, and Mass
// comes out in kilograms. The three results are zeroed first, so a failed load or a geometry
// mismatch returns false with zeros rather than old values.
bool GT_Resource_Mass(bool Feet, const std::string& Distance_Grid, double Min_Distance, double Max_Distance,
                      const std::string& GT_Grid, double Min_GT, double Max_GT, double Density,
                      const std::string& Output_GT_Grid, std::int32_t& Population, double& Mean_GT, double& Mass)
{
    Log("Computing resource mass based on distance-to-point and GT grid ...");
    Population = 0;
    Mean_GT = Mass = 0;
    // The upper limits are exclusive.
    if (Max_Distance < 1e26) Max_Distance -= std::fabs(Max_Distance - Min_Distance) * 1e-8;
    // Lowering the maximum slightly lets the inclusive test below act as an exclusive one. Limits
    // 0.5 to 2.0 become 0.5 to 1.999999985, so a node at exactly 2.0 belongs to the class that
    // starts there and is not counted in both. Open-ended maxima such as 1e27 are left alone.
    if (Max_GT < 1e26) Max_GT -= std::fabs(Max_GT - Min_GT) * 1e-8;
    TVN_Grid distance, gt;
    if (!Load(distance, Distance_Grid, "GT distance grid")) {
        Log("Error: Unable to locate " + Extract_File_Name(Distance_Grid) + " grid file.");
        return false;
    }
    if (!Load(gt, GT_Grid, "GT grid")) {
        Log("Error: Unable to locate " + Extract_File_Name(GT_Grid) + " grid file.");
        return false;
    }
    // Distance and GT are read at the same i, j below, so node counts must be equal and origin and
    // spacing must agree to within 1e-6; otherwise a distance would be applied to the wrong place.
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-6; };
    if (distance.X_Nodes != gt.X_Nodes || distance.Y_Nodes != gt.Y_Nodes || !near(distance.X_Min, gt.X_Min) ||
        !near(distance.X_Spacing, gt.X_Spacing) || !near(distance.Y_Min, gt.Y_Min) ||
        !near(distance.Y_Spacing, gt.Y_Spacing)) {
        Log("Error: Distance and GT grids must have same dimensions.");
        return false;
    }
    const double cell = gt.X_Spacing * gt.Y_Spacing;
    double mass_sum = 0, gt_sum = 0;
    for (int i = 0; i < gt.X_Nodes; ++i)
        for (int j = 0; j < gt.Y_Nodes; ++j) {
            const double v = gt.Node(i, j);
            if (!Defined(v)) continue;
            const double d = distance.Node(i, j);
            // The distance needs no null test of its own: a node holding -1e27 fails Min_Distance
            // <= d for limits that start at zero or above.
            if (Min_GT <= v && v <= Max_GT && Min_Distance <= d && d <= Max_Distance) {
                mass_sum += cell * v;
                ++Population;
                gt_sum += v;
            } else {
                // Only the copy in memory loses the node. The full GT grid on disk stays intact
                // for the next class, provided the output name differs from GT_Grid.
                gt.Save_Node(i, j, No_Data);
            }
        }
    // Cell area times GT is in cubic feet times percent here; the factor turns cubic feet into
    // cubic metres to suit the density.
    if (Feet) mass_sum *= 0.0283168466;
    // GT carries grade in percent, hence the division by 100. One 10 x 10 m cell with 2 m at 3%
    // has GT 6: 100 * 6 * 2500 / 100 = 15000 kg. That is 3% of the 500000 kg of rock, so Mass is
    // the graded material and not the rock.
    Mass = mass_sum * Density / 100;
    Mean_GT = Population > 0 ? gt_sum / Population : 0;
    // The grid is saved even when no node passed, so later steps find a file that is entirely
    // null. The results are already set by now; false at this point means only that the save
    // failed.
    return Save_Grid_Logged(&gt, Output_GT_Grid, "filtered GT grid", nullptr, false);
}

// Averages thickness and grade over one class, weighting each node by the mass its GT stands for,
// so thick or rich nodes count for more than in the plain means of Masked_Stats. Returns false if
// a grid cannot be loaded or the class holds practically no mass.
bool GT_Weighted_Stats(const std::string& Thickness_Grid, const std::string& Grade_Grid, const std::string& Class_GT_Grid,
                       double Density, double& Weighted_Thickness, double& Weighted_Grade, double& Weighted_GT)
{
    Weighted_Thickness = Weighted_Grade = Weighted_GT = 0;
    TVN_Grid gt;
    if (!Load(gt, Class_GT_Grid, "weighted-stats GT grid")) {
        Log("Error: Unable to locate " + Extract_File_Name(Class_GT_Grid) + " grid file.");
        return false;
    }
    // The weights take the class grid's geometry and start as null, so nodes filtered out of the
    // class stay out of both averages.
    TVN_Grid weight;
    weight.Copy_Attributes(gt);
    weight.Initialize(No_Data);
    const double cell = gt.X_Spacing * gt.Y_Spacing;
    double total = 0;
    for (int i = 0; i < gt.X_Nodes; ++i)
        for (int j = 0; j < gt.Y_Nodes; ++j)
            if (Defined(gt.Node(i, j))) {
                // Cell area and density are the same for every node and cancel in the division by
                // total; they matter only for the size test on total below.
                const double w = gt.Node(i, j) * cell * Density;
                weight.Save_Node(i, j, w);
                total += w;
            }
    // A class with no nodes ends here with its three results at zero, before anything is divided
    // by total.
    if (total < 1e-5) return false;
    const auto weighted = [&](const std::string& file, const char* what, double& result) {
        TVN_Grid g;
        if (!Load(g, file, what)) {
            Log("Error: Unable to locate " + Extract_File_Name(file) + " grid file.");
            return false;
        }
        double sum = 0;
        for (int i = 0; i < weight.X_Nodes && i < g.X_Nodes; ++i)
            for (int j = 0; j < weight.Y_Nodes && j < g.Y_Nodes; ++j)
                if (Defined(weight.Node(i, j)) && Defined(g.Node(i, j))) sum += g.Node(i, j) * weight.Node(i, j);
        // With GT weights of 6 and 2 and thicknesses of 2 and 1, the result is (12 + 2) / 8 =
        // 1.75, against a plain mean of 1.5.
        result = sum / total;
        return true;
    };
    if (!weighted(Thickness_Grid, "weighted-stats thickness grid", Weighted_Thickness)) return false;
    if (!weighted(Grade_Grid, "weighted-stats grade grid", Weighted_Grade)) return false;
    // This is the product of the two weighted averages, not an average taken from the GT grid.
    // Thickness 1.75 and grade 2.75 give 4.8125.
    Weighted_GT = Weighted_Thickness * Weighted_Grade;
    return true;
}

// ---- GT_Object

GT_Object::GT_Object()
    : Rock_Density(Read_Opt_Float("VOLUMETRICS", "DENSITY_FACTOR", 0.0)),
      Menu_Density_Units(Read_Opt_Int(GT, "DENSITY_UNITS", 0)),
      Prefix(Read_Opt_String(GT, "OUTPUT_PREFIX", "")),
      Measured_Cutoff(Read_Opt_Float("VOLUMETRICS", "PROVEN_DISTANCE", 0.0)),
      Indicated_Cutoff(Read_Opt_Float("VOLUMETRICS", "PROBABLE_DISTANCE", 0.0)),
      Inferred_Cutoff(Read_Opt_Float("VOLUMETRICS", "INFERRED_DISTANCE", 0.0)),
      Low_Cutoff(Read_Opt_Float(GT, "LOW_CUTOFF", 0.0)),
      High_Cutoff(Read_Opt_Float(GT, "HIGH_CUTOFF", 0.0)),
      X_Column(Read_Opt_Int("MAP", "X_COLUMN", 0)),
      Y_Column(Read_Opt_Int("MAP", "Y_COLUMN", 0)),
      Z_Base_Column(Read_Opt_Int(GT, "Z_MIN_COLUMN", 0)),
      Z_Top_Column(Read_Opt_Int(GT, "Z_MAX_COLUMN", 0)),
      Thickness_Column(Read_Opt_Int(GT, "THICKNESS_COLUMN", 0)),
      Grade_Column(Read_Opt_Int(GT, "GRADE_COLUMN", 0)),
      Map_Type(Read_Opt_Int(GT, "MAP_TYPE", 0)),
      Ore_Name(Read_Opt_String(GT, "ORE_NAME", "")),
      Density_Units(Read_Opt_Int(GT, "DENSITY_UNITS", 0)),
      Max_Columns(Read_Opt_Int(GT, "MAX_COLUMNS", 0))
{
    // These five names are fixed at construction from the Prefix just read. The distance and class
    // grid names are built later from the current Prefix, so assigning a new Prefix to the object
    // does not rename the grids set here.
    const std::string p = Folder_Prefix(Prefix);
    Superface_Grid_Name = p + "_Superface.VnGrd";
    Subface_Grid_Name = p + "_Subface.VnGrd";
    Thickness_Grid_Name = p + "_Thickness.VnGrd";
    Grade_Grid_Name = p + "_Grade.VnGrd";
    GT_Grid_Name = p + "_GT.VnGrd";
}

// Shared path for the column grids: pulls X, Y and one value column out of SuperGrid as points,
// grids them under the current Command and saves the model to File. Returns false if the
// extraction, the gridding or the save fails.
bool GT_Object::Interpolate(int Value_Column, const std::string& File, const std::string& What)
{
    TParticles points;
    if (!Datasheet_XYZ_To_Particles(SuperGrid, X_Column, Y_Column, Value_Column, -1, -1, 3, false,
                                    Project_Out_Z_Units(), points, What))
        return false;
    TGrid_Maker maker(Command, SuperGrid);
    std::unique_ptr<TVN_Grid> grid = maker.Create_Grid_Model(points, File);
    // Create_Grid_Model may hand back null, so the pointer is tested before it is saved.
    return grid && Save_Grid_Logged(grid.get(), File, What, nullptr, false);
}

bool GT_Object::Interpolate_Distance_Grid()
{
    // The name is set before anything can fail, and Crunch relies on it afterwards for both the
    // class filter and the maps.
    Distance_Grid_Name = Folder_Prefix(Prefix) + "_Distance.VnGrd";
    TParticles points;
    if (!Datasheet_XYZ_To_Particles(SuperGrid, X_Column, Y_Column, -1, -1, -1, 3, false, Project_Out_Z_Units(), points,
                                    "GT distance grid"))
        return false;
    // These GRIDDING switches are global settings, so they are turned off for the distance run and
    // put back afterwards. The grade and thickness grids made later must see the user's own
    // choices.
    static const char* keys[] = {"LOGARITHMIC", "HIGH_FIDELITY", "POLYENHANCE", "SMOOTH", "DENSIFY"};
    bool saved[5];
    for (int k = 0; k < 5; ++k) {
        saved[k] = Read_Opt_Bool("GRIDDING", keys[k], false);
        Write_Opt_Bool(nullptr, "GRIDDING", keys[k], false);
    }
    // Declared outside the block so that the grid outlives the maker, which is destroyed before
    // the settings are restored.
    std::unique_ptr<TVN_Grid> grid;
    {
        TGrid_Maker maker(Command, SuperGrid);
        // These members override what the constructor set up, so they must be assigned before
        // Create_Grid_Model runs.
        maker.Gridding_Method = 7;
        maker.Faulted = false;
        maker.Set_Dimensions = true;
        grid = maker.Create_Grid_Model(points, Distance_Grid_Name);
    }
    // Runs whether or not a grid was made; the result is tested only on the next line. A return
    // added above this point would leave the user's switches off.
    for (int k = 0; k < 5; ++k) Write_Opt_Bool(nullptr, "GRIDDING", keys[k], saved[k]);
    return grid && Save_Grid_Logged(grid.get(), Distance_Grid_Name, "GT distance grid", nullptr, false);
}

bool GT_Object::Interpolate_Superface_Grid() { return Interpolate(Z_Top_Column, Superface_Grid_Name, "GT superface grid"); }
bool GT_Object::Interpolate_Subface_Grid() { return Interpolate(Z_Base_Column, Subface_Grid_Name, "GT subface grid"); }
bool GT_Object::Interpolate_Thickness_Grid()
{
    return Interpolate(Thickness_Column, Thickness_Grid_Name, "GT thickness grid");
}
bool GT_Object::Interpolate_Grade_Grid() { return Interpolate(Grade_Column, Grade_Grid_Name, "GT grade grid"); }

// Builds the thickness grid for command 325 by writing top minus base into the loaded top grid and
// saving that under the thickness name. From there on both commands read the same file.
bool GT_Object::Subtract_Grids()
{
    TVN_Grid top, base;
    if (!Load(top, Superface_Grid_Name, "GT superface grid") || !Load(base, Subface_Grid_Name, "GT subface grid"))
        return false;
    for (int i = 0; i < top.X_Nodes; ++i)
        for (int j = 0; j < top.Y_Nodes; ++j) {
            const double t = top.Node(i, j);
            if (!Defined(t)) continue;
            // The base is read at the top grid's indices, so the two grids must have the same
            // dimensions.
            const double b = base.Node(i, j);
            const double thickness = Defined(b) ? t - b : No_Data;
            // Anything thinner than 0.001 becomes null, including negative values where the base
            // lies above the top. A top of 100 gives 2.5 over a base of 97.5, but null over a base
            // of 101.
            top.Save_Node(i, j, Defined(thickness) && thickness >= 0.001 ? thickness : No_Data);
        }
    return Save_Grid_Logged(&top, Thickness_Grid_Name, "GT thickness grid", nullptr, false);
}

// Fills the class records from the cutoffs and Prefix. The first index step is the distance group
// and the second the GT range, so entry 7 (2 * 3 + 1) is Measured + Indicated, High.
void GT_Object::Build_Classes()
{
    const std::string u = " " + Units_Caption(Project_Out_Z_Units()) + " )";
    const auto d = [](double v) { return Float_To_Text(v, 0); };
    const auto c = [](double v) { return Float_To_Text(v, 2); };
    const double M = Measured_Cutoff, I = Indicated_Cutoff, F = Inferred_Cutoff;
    // The Measured, Indicated and Inferred groups adjoin, while the two combined groups overlap
    // them. With cutoffs of 100, 200 and 400, a node at distance 150 is counted in Indicated and
    // in both combined groups, so adding up all five would count it three times.
    struct TGroup {
        std::string caption, tag;
        double from, to;
    } groups[5] = {
        {"Measured ( Distance < " + d(M) + u, "Measured", 0, M},
        {"Indicated ( Distance = " + d(M) + " to " + d(I) + u, "Indicated", M, I},
        {"Measured + Indicated ( Distance < " + d(I) + u, "Measured_Indicated", 0, I},
        {"Inferred ( Distance = " + d(I) + " to " + d(F) + u, "Inferred", I, F},
        {"Measured + Indicated + Inferred ( Distance < " + d(F) + u, "Measured_Indicated_Inferred", 0, F},
    };
    const std::string p = Folder_Prefix(Prefix);
    for (int g = 0; g < 5; ++g)
        for (int s = 0; s < 3; ++s) {
            Rec_Type& r = Classes[g * 3 + s];
            // Clears the results of an earlier run, so a class that fails this time does not
            // report old figures.
            r = Rec_Type();
            r.Major_Caption = groups[g].caption;
            r.Min_Dist = groups[g].from;
            r.Max_Dist = groups[g].to;
            const char* sub = s == 0 ? "Low" : s == 1 ? "High" : "All";
            // Low runs from Low_Cutoff up to High_Cutoff, High from High_Cutoff upwards, and All
            // from Low_Cutoff upwards. The 1e27 maximum is large enough to escape the adjustment
            // in GT_Resource_Mass.
            r.Min_GT = s == 1 ? High_Cutoff : Low_Cutoff;
            r.Max_GT = s == 0 ? High_Cutoff : 1e27;
            r.Sub_Caption = s == 0   ? Ore_Name + " GT = " + c(Low_Cutoff) + " to " + c(High_Cutoff)
                            : s == 1 ? Ore_Name + " GT > " + c(High_Cutoff)
                                     : Ore_Name + " GT > " + c(Low_Cutoff);
            // The tag keeps the file names of the classes apart: prefix "A" gives
            // "A_Measured_Low_GT.VnGrd" for the first one.
            const std::string tag = groups[g].tag + "_" + sub;
            r.GT_Grid_Name = p + "_" + tag + "_GT.VnGrd";
            r.Superface_Grid_Name = p + "_" + tag + "_Superface.VnGrd";
            r.Subface_Grid_Name = p + "_" + tag + "_Subface.VnGrd";
        }
}

// Runs the whole calculation. A failure while making the source grids ends it with false, whereas
// trouble within a single class is logged and the remaining classes still run.
bool GT_Object::Crunch()
{
    if (!Interpolate_Distance_Grid() || !Interpolate_Grade_Grid()) return false;
    // The two commands differ only in where thickness comes from: its own column for 324, gridded
    // top and base for 325.
    if (Command == 324) {
        if (!Interpolate_Thickness_Grid()) return false;
    } else if (Command == 325) {
        if (!Interpolate_Superface_Grid() || !Interpolate_Subface_Grid()) return false;
        if (!Subtract_Grids()) {
            Log("Warning: GT volumetrics skipped because the surface grids could not be subtracted.");
            return false;
        }
    }
    // Must come before the loop below, which takes its limits and file names from the records and
    // writes its results into them.
    Build_Classes();
    if (!Grid_Math_Files(Grade_Grid_Name, 6, 0, Thickness_Grid_Name, GT_Grid_Name, 0, No_Data, No_Data)) return false;
    const double density = GT_Density_Kg_M3(Rock_Density, Menu_Density_Units);
    const bool feet = Project_Out_Z_Units() == Linear_Feet;
    for (Rec_Type& r : Classes) {
        // Writes r.GT_Grid_Name, which the three statistics steps below read back from disk.
        GT_Resource_Mass(feet, Distance_Grid_Name, r.Min_Dist, r.Max_Dist, GT_Grid_Name, r.Min_GT, r.Max_GT, density,
                         r.GT_Grid_Name, r.Population, r.Average_GT, r.Mass);
        const std::string name = Extract_File_Name(r.GT_Grid_Name);
        TVN_Grid cls, thickness, grade;
        // Besides the mean thickness, this gives the class volume, in the Z units times the square
        // of the grid's X and Y units.
        if (Load(cls, r.GT_Grid_Name, "filtered GT grid") && Load(thickness, Thickness_Grid_Name, "GT thickness grid"))
            Masked_Stats(cls, thickness, r.Average_Thickness, r.Volume);
        else
            Log("Error: Unable to compute thickness stats for the " + name + " model.");
        double unused = 0;
        if (Load(cls, r.GT_Grid_Name, "filtered GT grid") && Load(grade, Grade_Grid_Name, "GT grade grid"))
            Masked_Stats(cls, grade, r.Average_Grade, unused);
        else
            Log("Error: Unable to compute grade stats for the " + name + " model.");
        // Also fails for a class without nodes, because its total weight is zero. The weighted
        // averages then stay at zero and the loop carries on.
        if (!GT_Weighted_Stats(Thickness_Grid_Name, Grade_Grid_Name, r.GT_Grid_Name, density,
                               r.Average_Weighted_Thickness, r.Average_Weighted_Grade, r.Average_Weighted_GT))
            Log("Error: Unable to compute weighted stats. - No resources for the " + name + " model.");
    }
    Write_Report();
    // Maps need both the option and a Zb2D target. The four source grids are added ahead of the
    // class grids, which follow in the order of Classes.
    if (Read_Opt_Bool("GENERAL", "CREATE_2D", false) && Zb2D) {
        TGrid_Map_Matrix_Compiler maps;
        maps.Command = Command;
        maps.Zb2D = Zb2D;
        maps.Max_Columns = Max_Columns;
        maps.Initialize();
        for (const std::string& g : {Distance_Grid_Name, Grade_Grid_Name, GT_Grid_Name, Thickness_Grid_Name})
            maps.Add(g);
        for (const Rec_Type& r : Classes) maps.Add(r.GT_Grid_Name);
    }
    return true;
}

// Lays out the stored results as ledger rows and computes no statistics itself, so it has to
// follow the class loop. Without a Ledger it does nothing, and Crunch still succeeds.
void GT_Object::Write_Report()
{
    if (!Ledger) return;
    TSuperGrid& L = *Ledger;
    for (int c = 2; c <= 5; ++c) {
        static const char* titles[] = {"Description", "Results", "Units", "Comments"};
        L.Define_Column(c, titles[c - 2], ctTEXT, Units_Undefined, 40, c == 3 ? taRightJustify : taLeftJustify);
    }
    Ledger_Add_Lines(L, {Prefix + " [ Report Date = " + DateTime_To_Text(Now_DateTime(), User_Format) + " ]"});
    const std::string i3 = "\u00A0\u00A0\u00A0", i6 = i3 + i3;
    const TVN_Units z = Project_Out_Z_Units();
    const TVN_Units mass_units = Project ? Project->MassUnits() : Units_Undefined;
    const TVN_Units volume_units = Project ? Project->VolumeUnits() : Units_Undefined;
    const std::string z_caption = Units_Caption(z);
    const auto row = [&](const std::string& title, const std::string& result, const std::string& units,
                         const std::string& comments) {
        Ledger_Add_Text_Row(L, title, result);
        // Ledger_Y has moved past the row just added, so the units and comments go one line back
        // to sit beside their title.
        const int y = L.Ledger_Y - 1;
        if (!units.empty()) L.Add(4, y, units);
        if (!comments.empty()) L.Add(5, y, comments);
    };
    // A null average is shown as "n/a" instead of a huge negative number.
    const auto num = [](double v, int dec) { return Defined(v) ? Float_To_Text(v, dec) : std::string("n/a"); };
    const auto thickness_row = [&](const std::string& t, double v) { row(i6 + t, num(v, 1), z_caption, ""); };
    const auto grade_row = [&](const std::string& t, double v) { row(i6 + t, num(v, 3), "% " + Ore_Name, ""); };
    const auto gt_row = [&](const std::string& t, double v) {
        row(i6 + t, num(v, 3), "GT", "% " + Ore_Name + " x Thickness (" + z_caption + ")");
    };
    for (int g = 0; g < 5; ++g) {
        Ledger_Add_Row(L, Classes[g * 3].Major_Caption + ":");
        for (int s = 0; s < 3; ++s) {
            const Rec_Type& r = Classes[g * 3 + s];
            Ledger_Add_Row(L, i3 + r.Sub_Caption + ":");
            double mass = 0;
            if (!Defined(r.Mass))
                row(i6 + "Mass", "0", Units_Caption(mass_units), "");
            else if (Convert_Units(r.Mass, Mass_Kilograms, mass_units, mass))
                row(i6 + "Mass", Float_To_Text(mass, 1), Units_Caption(mass_units), "");
            else
                row(i6 + "Mass", "n/a", Units_Caption(mass_units),
                    "Unable to convert kilograms to " + Units_Caption(mass_units) + ".");
            if (r.Population != 0) {
                thickness_row("Average Thickness", r.Average_Thickness);
                grade_row("Average Grade", r.Average_Grade);
            }
            if (r.Population > 0) gt_row("Average GT", r.Average_GT);
            // A class without nodes shows only its mass row, since its averages would be
            // meaningless zeros.
            if (r.Population == 0) continue;
            std::string volume, comment;
            if (!Defined(r.Volume)) {
                // A null volume prints as 0. The conversion below starts from cubic feet or cubic
                // metres to match the Z units; with other Z units the text stays empty.
                volume = "0";
            } else if (z == Linear_Feet || z == Linear_Meters) {
                double v = 0;
                if (Convert_Units(r.Volume, z == Linear_Feet ? Volume_Cubic_Feet : Volume_Cubic_Meters, volume_units, v)) {
                    volume = Float_To_Text(v, Default_Decimals_For_Units(volume_units));
                } else {
                    volume = "n/a";
                    if (z == Linear_Feet) comment = "Unable to convert cubic feet to " + Units_Enum_Name(volume_units) + ".";
                }
            }
            row(i6 + "Volume", volume, Units_Caption(volume_units), comment);
            thickness_row("Average Weighted Thickness", r.Average_Weighted_Thickness);
            grade_row("Average Weighted Grade", r.Average_Weighted_Grade);
            gt_row("Average Weighted GT", r.Average_Weighted_GT);
        }
    }
    Ledger_Add_Row(L, "");
    Ledger_Add_Row(L, "Modeling Parameters:");
    // The density appears as the user entered it, with the kilogram value alongside unless code 3
    // already means that unit. An entry of 2.5 under code 2 shows 2500.000 in the comment.
    row(i3 + "Rock Density", Float_To_Text(Rock_Density, 8), GT_Density_Caption(Menu_Density_Units),
        Menu_Density_Units != 3 ? "(" + Float_To_Text(GT_Density_Kg_M3(Rock_Density, Menu_Density_Units), 3) +
                                      " Kilograms Per Cubic Meter)"
                                : "");
    const auto cutoff = [&](const std::string& t, double v) { row(i3 + t, num(v, 1), z_caption, ""); };
    cutoff("Measured Cutoff Distance", Measured_Cutoff);
    cutoff("Indicated Cutoff Distance", Indicated_Cutoff);
    cutoff("Inferred Cutoff Distance", Inferred_Cutoff);
    row(i3 + "Low-Grade Threshold", num(Low_Cutoff, 3), "% " + Ore_Name, "");
    row(i3 + "High-Grade Threshold", num(High_Cutoff, 3), "% " + Ore_Name, "");
}
