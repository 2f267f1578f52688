/*
 * Turns XYZ points from a datasheet, an Excel worksheet or a text file into a grid. The source is
 * chosen by GRIDMAP DATA_SOURCE and its points are gathered in a TParticles. From there one road
 * models a surface through Make_Grid and TGrid_Maker, while Snap_XYZ_To_Grid writes each point
 * straight to a node of the project grid. The public grid functions clear the caller's Grid first
 * and fill it only on success, so after a false result it is empty.
 */
#include "compilers/common/Grid_From_XYZ.h"

#include "commands/Command_Data_Source.h"
#include "core/VnUnits.h"
#include "datasheet/ASCII_Extract.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double No_Data = -1e27;
// Applies to the modelling roads; snapping accepts a single point, since it fits no surface.
constexpr int Minimum_Grid_Points = 3;

// Z of the extraction: the linear unit of the output XY kind, else the output Z units.
TVN_Units Extraction_Z_Units()
{
    // Without a project there are no output units to ask for, so the unit stays undefined.
    if (!Project) return Units_Undefined;
    TVN_Units out_z = Units_Undefined;
    const std::string pj = Project->OutPJParams(out_z);
    const TVN_Units linear = XY_Linear_Units(Project->OutXYUnits(), pj);
    // The linear unit of the XY system wins; the project's own Z unit is used only when XY yields
    // none.
    return linear != Units_Undefined ? linear : Project->OutZUnits();
}

// The options have to be set on the maker before Create_Grid_Model runs. A null grid from it
// becomes a false result.
bool Make_Grid(std::uint32_t Command, TSuperGrid* Datasheet, const TParticles& Points, bool Set_Dimensions,
               bool Z_Equals_Color, const std::string& Output_Grid, TSuperGrid* Ledger,
               std::unique_ptr<TVN_Grid>& Grid)
{
    TGrid_Maker maker(Command, Datasheet);
    // Command 845 keeps every point by switching declustering off; other commands leave the
    // maker's default alone.
    if (Command == 845) maker.Decluster = false;
    maker.Set_Dimensions = Set_Dimensions;
    maker.Z_Equals_Color = Z_Equals_Color;
    Grid = maker.Create_Grid_Model(Points, Output_Grid, Ledger);
    return Grid != nullptr;
}

// The datasheet columns of the MAP keys, each one a column of the sheet up to the last that
// holds data (the grid itself keeps 200 columns, mostly empty); else one error line names every
// column to choose, why, and the keys with their values.
bool Map_Columns_Exist(const TSuperGrid* Sheet, int X, int Y, int Z)
{
    // Without a sheet the count stays 0, last becomes 0 and every column is refused. With 5 data
    // columns last is 6, as column 1 is the Use column.
    int data_columns = 0, rows = 0;
    if (Sheet) Sheet->Get_Used_Cols_Rows(data_columns, rows);
    // Data columns start at 2, after the Use column.
    const int last = data_columns > 0 ? data_columns + 1 : 0;
    const std::pair<const char*, int> keys[] = {{"X", X}, {"Y", Y}, {"Z", Z}};
    std::vector<std::string> axes, values;
    bool beyond = false;
    for (const auto& [axis, column] : keys)
        if (column < 1 || column > last) {
            axes.push_back(axis);
            values.push_back(std::string(axis) + "_COLUMN " + std::to_string(column));
            // Tells a column past the data from one never chosen (0 or less). With last 6, Y 0 and
            // Z 9, both are listed, and the Z value makes the reason "the datasheet has 6
            // columns".
            beyond = beyond || column >= 1;
        }
    if (axes.empty()) return true;
    std::string named = axes[0];
    // Joins the names as a sentence would: "X", "X and Y" or "X, Y and Z".
    for (std::size_t i = 1; i < axes.size(); ++i) named += (i + 1 == axes.size() ? " and " : ", ") + axes[i];
    std::string keys_text = values[0];
    for (std::size_t i = 1; i < values.size(); ++i) keys_text += ", " + values[i];
    // The first reason that applies is given, and an empty sheet comes first because no choice of
    // column could help there.
    const std::string reason = last == 0 ? std::string("the datasheet holds no data")
                               : beyond  ? "the datasheet has " + std::to_string(last) + " columns"
                               : axes.size() == 1 ? std::string("it is not chosen")
                                                  : std::string("they are not chosen");
    Current_Logger->Add("Error: Choose the " + named + (axes.size() == 1 ? " column" : " columns") +
                        " of the points on the Data Columns page: " + reason + " (MAP " + keys_text + ").");
    return false;
}

// The point source of command 842 and its MAP columns, read once.
struct TXYZ_Source_Options {
    int Source = 0;  // GRIDMAP DATA_SOURCE: 0 datasheet, 2 Excel worksheet, other a text file
    bool Z_Color = false;
    std::string Output;
    int X = 0, Y = 0, Z = 0;

    static TXYZ_Source_Options Read()
    {
        TXYZ_Source_Options o;
        o.Source = Read_Opt_Int("GRIDMAP", "DATA_SOURCE", 0);
        o.Z_Color = Read_Opt_Bool("GRIDDING", "Z_EQUALS_COLOR", false);
        o.Output = Read_Opt_Filename("GRIDMAP", "OUTPUT_GRID", "");
        // For the other sources X, Y and Z stay 0; those roads find their columns elsewhere.
        if (o.Source == 0) {
            o.X = Read_Opt_Int("MAP", "X_COLUMN", 0);
            o.Y = Read_Opt_Int("MAP", "Y_COLUMN", 0);
            o.Z = Read_Opt_Int("MAP", "Z_COLUMN", 0);
        }
        return o;
    }
};

}  // namespace

bool Grid_From_Datasheet_XYZ(std::uint32_t Command, TSuperGrid* Datasheet, std::unique_ptr<TVN_Grid>& Grid,
                             int X_Column, int Y_Column, int Z_Column, int Extra_Column_1, int Extra_Column_2,
                             bool Set_Dimensions, bool Z_Equals_Color, const std::string& Output_Grid,
                             TSuperGrid* Ledger)
{
    Grid.reset();
    TParticles points;
    // Fewer than three usable points end the run here, before a maker is created.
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
    const TXYZ_Source_Options o = TXYZ_Source_Options::Read();
    if (o.Source == 2) {
        // The loaded sheet is owned here and lives until the grid is made. It takes the place of
        // Datasheet for both the extraction and the maker.
        std::unique_ptr<TSuperGrid> sheet;
        int x = -1, y = -1, z = -1;
        if (!Load_Excel_XYZ_Columns(s, sheet, x, y, z, false)) return false;
        return Grid_From_Datasheet_XYZ(Command, sheet.get(), Grid, x, y, z, -1, -1, true, o.Z_Color, o.Output, Ledger);
    }
    // Any value other than 0 and 2 takes this road, so 1 and 7 both mean a text file.
    if (o.Source != 0)
        return Grid_From_ASCII_XYZ(Command, Datasheet, Grid, Read_Opt_Int(s, "ASCII_X_COLUMN", 0),
                                   Read_Opt_Int(s, "ASCII_Y_COLUMN", 0), Read_Opt_Int(s, "ASCII_Z_COLUMN", 0), -1, -1,
                                   Read_Source_File_Option(s, "ASCII_FILE"), Read_Opt_Int(s, "ASCII_DELIMITER", 0),
                                   true, o.Z_Color, o.Output, Ledger);
    // Checked before extraction so that the user gets one message naming the columns to choose.
    if (!Map_Columns_Exist(Datasheet, o.X, o.Y, o.Z)) return false;
    return Grid_From_Datasheet_XYZ(Command, Datasheet, Grid, o.X, o.Y, o.Z, -1, -1, true, o.Z_Color, o.Output, Ledger);
}

bool Snap_Target_Matches(double Z, double Target)
{
    // The tolerance is relative to the smaller magnitude but never below 1e-12. For a target of
    // -9999 it is about 1e-8; for a target of 0 it is 1e-12, so only values practically equal to
    // zero match. A NaN matches nothing.
    const double tolerance = std::max(std::min(std::fabs(Z), std::fabs(Target)) * 1e-12, 1e-12);
    return std::fabs(Z - Target) <= tolerance;
}

bool Snap_XYZ_To_Grid(std::uint32_t, TSuperGrid* Datasheet, std::unique_ptr<TVN_Grid>& Grid)
{
    Grid.reset();
    const std::string s = "XYZ2GRIDSNAP";
    const bool replace = Read_Opt_Bool(s, "REPLACE_NULLS", false);
    const double target = Read_Opt_Float(s, "REPLACEMENT_TARGET", 0.0);
    // OTHER_NULL_VALUE is read only when the program's own null is not asked for.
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
    else {
        const int x = Read_Opt_Int("MAP", "X_COLUMN", 0), y = Read_Opt_Int("MAP", "Y_COLUMN", 0),
                  z = Read_Opt_Int("MAP", "Z_COLUMN", 0);
        // The column check runs first and, when it fails, the extraction is skipped. The minimum
        // passed after the extra columns is 1 here.
        ok = Map_Columns_Exist(Datasheet, x, y, z) &&
             Datasheet_XYZ_To_Particles(Datasheet, x, y, z, -1, -1, 1, false, points, "");
    }
    // The project is needed from here on, because its origin, spacing and node counts define the
    // grid.
    if (!ok || points.Population < 1 || !Project) return false;

    const TModel_Axis x{Project->X.Min, Project->X.Spacing, Project->X.Nodes};
    const TModel_Axis y{Project->Y.Min, Project->Y.Spacing, Project->Y.Nodes};
    std::unique_ptr<TVN_Grid> grid = TVN_Grid::Create_To_Project_Dimensions(x, y);
    // Nodes that receive no point keep this null value.
    grid->Initialize(No_Data);
    for (int i = 0; i < points.Population; ++i) {
        const int ix = grid->X_Local(points.X3.Dat[i]), iy = grid->Y_Local(points.Y3.Dat[i]);
        // Points off the project grid are skipped without an error. If all of them are, the result
        // is still true, with a grid of nulls.
        if (!grid->Inside(ix, iy)) continue;
        double z = points.Z3.Dat[i];
        // Only the value stored is changed; the point still claims its node, so a null replacement
        // can blank a node filled by an earlier point.
        if (replace && Snap_Target_Matches(z, target)) z = replacement;
        // When several points fall on one node the last in point order stays; nothing is averaged.
        grid->Data[ix][iy] = z;
    }
    // Has to follow the last node written, or the statistics would describe an earlier state of
    // the grid.
    grid->Compute_Stats();
    Grid = std::move(grid);
    return true;
}
