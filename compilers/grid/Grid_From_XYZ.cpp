/*
 * Turns XYZ points into a grid in memory by one of two roads. Gridding takes its points from a
 * datasheet, an Excel sheet or an ASCII file, as GRIDMAP DATA_SOURCE says, and hands them to
 * TGrid_Maker through Make_Grid. Snapping does no modelling: it writes each point's Z into the
 * node it falls on, in a grid of the project's dimensions. The entry points reset the caller's
 * grid before anything can fail, so a false answer leaves it null.
 */
#include "compilers/grid/Grid_From_XYZ.h"

#include "commands/Command_Data_Source.h"
#include "core/VnUnits.h"
#include "datasheet/ASCII_Extract.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double No_Data = -1e27;
// Passed to both gridding extractions; snapping passes 1 in the same place, as a single point is
// enough to set a node.
constexpr int Minimum_Grid_Points = 3;

// Z of the extraction: the linear unit of the output XY kind, else the output Z units.
TVN_Units Extraction_Z_Units()
{
    if (!Project) return Units_Undefined;
    TVN_Units out_z = Units_Undefined;
    const std::string pj = Project->OutPJParams(out_z);
    const TVN_Units linear = XY_Linear_Units(Project->OutXYUnits(), pj);
    return linear != Units_Undefined ? linear : Project->OutZUnits();
}

// The last step shared by the datasheet and ASCII roads. The maker's switches must be set between
// its construction and Create_Grid_Model, and a null grid from it is the failure answer.
bool Make_Grid(std::uint32_t Command, TSuperGrid* Datasheet, const TParticles& Points, bool Set_Dimensions,
               bool Z_Equals_Color, const std::string& Output_Grid, TSuperGrid* Ledger,
               std::unique_ptr<TVN_Grid>& Grid)
{
    TGrid_Maker maker(Command, Datasheet);
    // Set after construction, so that it overrides whatever the maker chose for itself.
    // Grid_From_ASCII_XYZ has already turned 845 into 842, so its grids keep the maker's own
    // setting.
    if (Command == 845) maker.Decluster = false;
    maker.Set_Dimensions = Set_Dimensions;
    maker.Z_Equals_Color = Z_Equals_Color;
    Grid = maker.Create_Grid_Model(Points, Output_Grid, Ledger);
    return Grid != nullptr;
}

}  // namespace

// Unlike the ASCII road, this one names the unit for Z, from Extraction_Z_Units. An Excel source
// also ends here, with its loaded sheet in place of the datasheet.
bool Grid_From_Datasheet_XYZ(std::uint32_t Command, TSuperGrid* Datasheet, std::unique_ptr<TVN_Grid>& Grid,
                             int X_Column, int Y_Column, int Z_Column, int Extra_Column_1, int Extra_Column_2,
                             bool Set_Dimensions, bool Z_Equals_Color, const std::string& Output_Grid,
                             TSuperGrid* Ledger)
{
    Grid.reset();
    TParticles points;
    if (!Datasheet_XYZ_To_Particles(Datasheet, X_Column, Y_Column, Z_Column, Extra_Column_1, Extra_Column_2,
                                    Minimum_Grid_Points, false, Extraction_Z_Units(), points, ""))
        return false;
    return Make_Grid(Command, Datasheet, points, Set_Dimensions, Z_Equals_Color, Output_Grid, Ledger, Grid);
}

bool Grid_From_ASCII_XYZ(std::uint32_t Command, TSuperGrid* Datasheet, std::unique_ptr<TVN_Grid>& Grid, int X_Column,
                         int Y_Column, int Z_Column, int Extra_Column_1, int Extra_Column_2,
                         const std::string& File_Name, int Delimiter, bool Set_Dimensions, bool Z_Equals_Color,
                         const std::string& Output_Grid, TSuperGrid* Ledger)
{
    Grid.reset();
    TParticles points;
    if (!Extract_ASCII_XYZ(X_Column, Y_Column, Z_Column, Extra_Column_1, Extra_Column_2, File_Name, Delimiter,
                           Minimum_Grid_Points, false, points))
        return false;
    // The dips rule (no declustering) belongs to the datasheet road only.
    const std::uint32_t command = Command == 845 ? 842 : Command;
    return Make_Grid(command, Datasheet, points, Set_Dimensions, Z_Equals_Color, Output_Grid, Ledger, Grid);
}

bool Grid_From_XYZ_Source(std::uint32_t Command, TSuperGrid* Datasheet, std::unique_ptr<TVN_Grid>& Grid,
                          TSuperGrid* Ledger)
{
    Grid.reset();
    const std::string s = "GRIDMAP";
    const int source = Read_Opt_Int(s, "DATA_SOURCE", 0);
    const bool z_color = Read_Opt_Bool("GRIDDING", "Z_EQUALS_COLOR", false);
    const std::string output = Read_Opt_Filename(s, "OUTPUT_GRID", "");
    if (source == 2) {
        // Owns the loaded sheet until the gridding call below has returned, since that call only
        // borrows it by raw pointer.
        std::unique_ptr<TSuperGrid> sheet;
        int x = -1, y = -1, z = -1;
        if (!Load_Excel_XYZ_Columns(s, sheet, x, y, z, false)) return false;
        return Grid_From_Datasheet_XYZ(Command, sheet.get(), Grid, x, y, z, -1, -1, true, z_color, output, Ledger);
    }
    // 2 has been dealt with above and 0 is the datasheet, so any other number, 1 or 7 alike, reads
    // the ASCII file.
    if (source != 0)
        return Grid_From_ASCII_XYZ(Command, Datasheet, Grid, Read_Opt_Int(s, "ASCII_X_COLUMN", 0),
                                   Read_Opt_Int(s, "ASCII_Y_COLUMN", 0), Read_Opt_Int(s, "ASCII_Z_COLUMN", 0), -1, -1,
                                   Read_Source_File_Option(s, "ASCII_FILE"), Read_Opt_Int(s, "ASCII_DELIMITER", 0),
                                   true, z_color, output, Ledger);
    return Grid_From_Datasheet_XYZ(Command, Datasheet, Grid, Read_Opt_Int("MAP", "X_COLUMN", 0),
                                   Read_Opt_Int("MAP", "Y_COLUMN", 0), Read_Opt_Int("MAP", "Z_COLUMN", 0), -1, -1,
                                   true, z_color, output, Ledger);
}

bool Snap_Target_Matches(double Z, double Target)
{
    // The tolerance is relative to the smaller magnitude, with a floor of 1e-12 that takes over
    // below 1 and for a target of 0. For -9999 it is about 1e-8: a Z off by 1e-9 matches, one off
    // by 0.0001 does not.
    const double tolerance = std::max(std::min(std::fabs(Z), std::fabs(Target)) * 1e-12, 1e-12);
    return std::fabs(Z - Target) <= tolerance;
}

bool Snap_XYZ_To_Grid(std::uint32_t, TSuperGrid* Datasheet, std::unique_ptr<TVN_Grid>& Grid)
{
    Grid.reset();
    const std::string s = "XYZ2GRIDSNAP";
    const bool replace = Read_Opt_Bool(s, "REPLACE_NULLS", false);
    const double target = Read_Opt_Float(s, "REPLACEMENT_TARGET", 0.0);
    // REPLACE_WITH_VN_NULL outranks OTHER_NULL_VALUE, which is read only when that switch is off.
    const double replacement =
        Read_Opt_Bool(s, "REPLACE_WITH_VN_NULL", false) ? No_Data : Read_Opt_Float(s, "OTHER_NULL_VALUE", 0.0);

    TParticles points;
    const int source = Read_Opt_Int("GRIDMAP", "DATA_SOURCE", 0);
    bool ok = false;
    if (source == 2)
        ok = Load_XYZ_Source_To_Particles("GRIDMAP", 1, points, false);
    else if (source != 0)
        ok = Extract_ASCII_XYZ(Read_Opt_Int("GRIDMAP", "ASCII_X_COLUMN", 0), Read_Opt_Int("GRIDMAP", "ASCII_Y_COLUMN", 0),
                               Read_Opt_Int("GRIDMAP", "ASCII_Z_COLUMN", 0), -1, -1,
                               Read_Source_File_Option("GRIDMAP", "ASCII_FILE"),
                               Read_Opt_Int("GRIDMAP", "ASCII_DELIMITER", 0), 1, false, points);
    else
        ok = Datasheet_XYZ_To_Particles(Datasheet, Read_Opt_Int("MAP", "X_COLUMN", 0), Read_Opt_Int("MAP", "Y_COLUMN", 0),
                                        Read_Opt_Int("MAP", "Z_COLUMN", 0), -1, -1, 1, false, points, "");
    // The project is needed because its X and Y axes give the grid its lattice.
    if (!ok || points.Population < 1 || !Project) return false;

    const TModel_Axis x{Project->X.Min, Project->X.Spacing, Project->X.Nodes};
    const TModel_Axis y{Project->Y.Min, Project->Y.Spacing, Project->Y.Nodes};
    std::unique_ptr<TVN_Grid> grid = TVN_Grid::Create_To_Project_Dimensions(x, y);
    // Nodes that no point reaches keep this null value.
    grid->Initialize(No_Data);
    for (int i = 0; i < points.Population; ++i) {
        const int ix = grid->X_Local(points.X3.Dat[i]), iy = grid->Y_Local(points.Y3.Dat[i]);
        // Points off the lattice are dropped, as their indices must not reach Data below.
        if (!grid->Inside(ix, iy)) continue;
        double z = points.Z3.Dat[i];
        if (replace && Snap_Target_Matches(z, target)) z = replacement;
        // Points sharing a node are not averaged: the last one read wins. With 5 and then 8 the
        // node holds 8, and a later Z replaced by No_Data makes the node null again.
        grid->Data[ix][iy] = z;
    }
    // Must follow the last write, since the loop sets Data directly.
    grid->Compute_Stats();
    Grid = std::move(grid);
    return true;
}
