/*
 * Models thickness from datasheet points as a grid, cuts it down with the filters that are
 * switched on, and optionally reports volumes and masses. The steps share one grid file,
 * grid_name: each filter reads it and writes it back, so the cuts add up and the statistics after
 * a step show the state so far. Most filters build a mask of zeros and ones in temporary grids and
 * multiply it in, which requires all grids to share one lattice. Classification and the final
 * conversion to mass come last, because everything before them expects node values to be
 * thicknesses.
 */
#include "compilers/stats/Grid_Reserves.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/Conversions.h"
#include "core/TypeDefs.h"
#include "core/VNFiles_OS.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/Decluster_Particles.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Model_Checks.h"
#include "modelling/Model_Math.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string Indent = "\u00A0\u00A0\u00A0";
// The index of a letter is also the index into filters, and plus 4 its place among the nine source
// columns.
const char Letters[] = "ABCDE";

// A key other than 0 or 1 gives an empty title.
std::string Class_Title(int Key, const char* First, const char* Second)
{
    return Key == 0 ? First : Key == 1 ? Second : "";
}

// The working grids go whatever way the run ends.
struct TTemp_Grids {
    // A reference, not a copy: the names are filled in after this object is created, and the
    // destructor must see them. Names still empty are skipped.
    std::string (&names)[4];
    ~TTemp_Grids()
    {
        for (const std::string& n : names)
            if (!n.empty()) Delete_File_If_Exists(n);
    }
};

// Returns false so that a caller can log and leave in one statement.
bool Failed(const std::string& Step)
{
    Current_Logger->Add("Error: The " + Step + " failed; grid volumetrics stopped.");
    return false;
}

}  // namespace

TGrid_Reserves::TGrid_Reserves(TSuperGrid* A_SuperGrid, const std::vector<int>& Source_Columns)
    : SuperGrid(A_SuperGrid)
{
    const char* r = "RES2D";
    const char* v = "VOLUMETRICS";
    x_column = Read_Opt_Int(r, "X_COLUMN", 0);
    y_column = Read_Opt_Int(r, "Y_COLUMN", 0);
    thickness_column = Read_Opt_Int(r, "THICKNESS_COLUMN", 0);
    thickness_filter = Read_Opt_Bool(v, "THICKNESS_FILTER", false);
    min_thickness = Read_Opt_Float(v, "MIN_THICKNESS", 0.0);
    stripping_filter = Read_Opt_Bool(v, "STRIPPING_RATIO_FILTER", false);
    overburden_column = Read_Opt_Int(r, "OVERBURDEN_COLUMN", 0);
    stripping_ratio = Read_Opt_Float(v, "MAX_STRIPPING_RATIO", 0.0);
    for (int f = 0; f < 5; ++f) {
        const std::string letter(1, Letters[f]);
        filters[f].on = Read_Opt_Bool(r, "FILTER_" + letter, false);
        filters[f].column = Read_Opt_Int(r, letter + "_COLUMN", 0);
        filters[f].min = Read_Opt_Float(r, "FILTER_" + letter + "_MIN", 0.0);
        filters[f].max = Read_Opt_Float(r, "FILTER_" + letter + "_MAX", 0.0);
    }
    polygon_clipping = Read_Opt_Bool(v, "POLYCLIP", false);
    polygon_name = Read_Opt_String("TABLES", "POLYGON_TABLE", "");
    distance_filter = Read_Opt_Bool(v, "DISTANCE_FILTER", false);
    distance_cutoff = Read_Opt_Float(v, "DISTANCE_CUTOFF", 0.0);
    grid_name = Read_Opt_Filename(r, "OUTPUT_GRID", "");
    grid_density = Read_Opt_Int("GRIDSIZE", "NODE_DENSITY", 0);
    distance_qual = Read_Opt_Bool(v, "CLASSIFY", false);
    const int report_type = Read_Opt_Int(v, "REPORT_TYPE", 0);
    Geologic_Resources = report_type == 0;
    decimals = Read_Opt_Int(r, "DECIMALS", 0);
    length_units = Read_Opt_String(r, "LENGTH_UNITS", "");
    mass_units = Read_Opt_String(r, "MASS_UNITS", "");
    MassCalc = Read_Opt_Bool(v, "MASSCALC", false);
    Density = Read_Opt_Float(v, "DENSITY_FACTOR", 0.0);
    Ore_Name = Read_Opt_String(r, "ORE_NAME", "");
    Area_Units = Read_Opt_String(r, "AREA_UNITS", "");
    G_Units = Read_Opt_String(r, "G_UNITS", "");
    Volume_Units = Read_Opt_String(r, "VOLUME_UNITS", "");
    Create_Report = Read_Opt_Bool(r, "CREATE_REPORT", false);
    // A source hands over exactly nine columns in fixed order: X, Y, thickness, overburden, then
    // filters A to E. They replace the columns from the settings; with any other count the
    // settings stay in force.
    if (Source_Columns.size() == 9) {
        x_column = Source_Columns[0];
        y_column = Source_Columns[1];
        thickness_column = Source_Columns[2];
        overburden_column = Source_Columns[3];
        for (int f = 0; f < 5; ++f) filters[f].column = Source_Columns[4 + f];
    }
    // Resources have three cutoffs, reserves two. The title keys also run in opposite order: for
    // level 1, key 0 gives "Proven" here but "Measured" for reserves.
    if (Geologic_Resources) {
        proven_distance = Read_Opt_Float(v, "RESOURCES_LEVEL_1_CUTOFF", 0.0);
        probable_distance = Read_Opt_Float(v, "RESOURCES_LEVEL_2_CUTOFF", 0.0);
        inferred_distance = Read_Opt_Float(v, "RESOURCES_LEVEL_3_CUTOFF", 0.0);
        Proven_String = Class_Title(Read_Opt_Int(v, "RESOURCES_LEVEL_1_TITLE", 0), "Proven", "Measured");
        Probable_String = Class_Title(Read_Opt_Int(v, "RESOURCES_LEVEL_2_TITLE", 0), "Probable", "Indicated");
    } else {
        proven_distance = Read_Opt_Float(v, "RESERVES_LEVEL_1_CUTOFF", 0.0);
        probable_distance = Read_Opt_Float(v, "RESERVES_LEVEL_2_CUTOFF", 0.0);
        // Reserves have no third cutoff. A distance this large takes in whatever lies past the
        // second one, and Classification does not print that class for reserves.
        inferred_distance = 1e27;
        Proven_String = Class_Title(Read_Opt_Int(v, "RESERVES_LEVEL_1_TITLE", 0), "Measured", "Proven");
        Probable_String = Class_Title(Read_Opt_Int(v, "RESERVES_LEVEL_2_TITLE", 0), "Indicated", "Probable");
    }
}

void TGrid_Reserves::Line(const std::string& Description, const std::string& Result, const std::string& Units)
{
    // Empty trailing parts are left out of the row. A unit without a result still writes all three
    // cells, so the unit stays in its own column.
    if (Result.empty() && Units.empty())
        Ledger->Add(Description);
    else if (Units.empty())
        Ledger->Add(std::vector<std::string>{Description, Result});
    else
        Ledger->Add(std::vector<std::string>{Description, Result, Units});
}

void TGrid_Reserves::Number(const std::string& Description, double Value, const std::string& Units)
{
    // Rounding affects the printed text alone; the calculations keep the full value.
    Line(Description, Float_To_Text(Value, decimals), Units);
}

void TGrid_Reserves::Statistics(const std::string& Title)
{
    if (!Create_Report || !Ledger) return;
    TGrid_Statistics s;
    // The figures are read back from the grid file, so the last step must have saved it. If they
    // cannot be read, this block of the report is skipped and the run goes on.
    if (!Grid_Report_Stats(grid_name, s)) return;
    Line(Title);
    Number(Indent + "Volume", s.Volume, Volume_Units);
    // Volume 5000 with density 1.5 gives mass 7500. This holds only while the nodes are still
    // thicknesses, so no statistics may be taken after the mass conversion in Run_Steps.
    if (MassCalc) Number(Indent + "Mass", s.Volume * Density, mass_units);
    Number(Indent + "Minimum node value", s.Minimum, length_units);
    Number(Indent + "Minimum node value > 0", s.Min_Above_Zero, length_units);
    Number(Indent + "Maximum node value", s.Maximum, length_units);
    Number(Indent + "Mean node value", s.Mean, length_units);
    Number(Indent + "Sum of all node values", s.Sum, length_units);
    Number(Indent + "Standard Deviation", s.Std_Dev, length_units);
    Line(Indent + "Null nodes", Int_To_Text(s.Null_Count), "Nodes");
}

void TGrid_Reserves::Header(double X_Min, double X_Max, double Y_Min, double Y_Max, double Z_Min, double Z_Max)
{
    Ledger_Add_Lines(*Ledger, {"Grid-Based Volumetric Report"});
    // The heading appears when at least one filter, the clipping or the classification is switched
    // on, so it never stands above an empty list.
    bool any = thickness_filter || stripping_filter || distance_filter || distance_qual || polygon_clipping;
    for (const TRange_Filter& f : filters) any = any || f.on;
    if (any) Line("Filters:");
    if (thickness_filter) Number(Indent + "Minimum Acceptable Thickness", min_thickness, length_units);
    if (stripping_filter) Number(Indent + "Maximum Acceptable Stripping Ratio", stripping_ratio);
    for (const TRange_Filter& f : filters) {
        if (!f.on) continue;
        // The name is the datasheet's column heading, which Run_Steps must have copied into the
        // filter before this call.
        Number(Indent + "Minimum Acceptable " + f.name, f.min);
        Number(Indent + "Maximum Acceptable " + f.name, f.max);
    }
    if (distance_filter)
        Number(Indent + "Minimum Acceptable Distance From Drill Hole", distance_cutoff, length_units);
    if (distance_qual) {
        const std::string kind = Geologic_Resources ? " Resources Cutoff Distance" : " Reserves Cutoff Distance";
        Number(Indent + Proven_String + kind, proven_distance, length_units);
        Number(Indent + Probable_String + kind, probable_distance, length_units);
        // Left out for reserves, where the third cutoff is just a huge filler and would print as a
        // meaningless number.
        if (Geologic_Resources) Number(Indent + "Inferred Resources Cutoff Distance", inferred_distance, length_units);
    }
    if (polygon_clipping) Line(Indent + "Polygon Clipping", polygon_name, "Polygon File");
    Line("Raw Data (XYZ Input):");
    Number(Indent + "X-Minimum (Western-Most Coordinate)", X_Min, length_units);
    Number(Indent + "X-Maximum (Eastern-Most Coordinate)", X_Max, length_units);
    Number(Indent + "Y-Minimum (Southern-Most Coordinate)", Y_Min, length_units);
    Number(Indent + "Y-Maximum (Northern-Most Coordinate)", Y_Max, length_units);
    Number(Indent + "Z-Minimum (Minimum Observed Thickness)", Z_Min, length_units);
    Number(Indent + "Z-Maximum (Maximum Observed Thickness)", Z_Max, length_units);
    Line("Grid Dimensions:");
    Number(Indent + "X-Minimum (Western-Most Node)", Grid_Block.X_Min, length_units);
    Number(Indent + "X-Maximum (Eastern-Most Node)", Grid_Block.X_Max, length_units);
    Number(Indent + "X-Spacing (East/West Node Spacing)", Grid_Block.X_Spacing, length_units);
    Number(Indent + "Y-Minimum (Southern-Most Node)", Grid_Block.Y_Min, length_units);
    Number(Indent + "Y-Maximum (Northern-Most Node)", Grid_Block.Y_Max, length_units);
    Number(Indent + "Y-Spacing (North/South Node Spacing)", Grid_Block.Y_Spacing, length_units);
}

namespace {

// The chosen column becomes the Z of the points, so the same call serves thickness, overburden and
// the filter values.
bool Points_Of(TSuperGrid* Sheet, int X, int Y, int Column, TParticles& Points)
{
    return Datasheet_XYZ_To_Particles(Sheet, X, Y, Column, -1, -1, 3, false, Points, "Grid-based volumetrics");
}

}  // namespace

bool TGrid_Reserves::Stripping_Filter()
{
    TParticles points;
    if (!Points_Of(SuperGrid, x_column, y_column, overburden_column, points)) return false;
    {
        TGrid_Maker maker(Command, DataGrid);
        std::unique_ptr<TVN_Grid> grid = maker.Create_Grid_Model(points, temp[0]);
        if (!grid || !Save_Grid_Logged(grid.get(), temp[0], "stripping overburden grid", nullptr, false))
            return false;
    }
    // Overburden divided by thickness goes to temp[1], then temp[0] is reused for the mask, and
    // the mask multiplies the thickness. With a maximum ratio of 5, overburden 30 over thickness
    // 10 gives 3 and the node keeps its 10; overburden 60 gives 6 and the node drops to 0. The
    // order matters, since the second call overwrites the overburden grid.
    return Grid_Math_Files(temp[0], mmMod_Div_Mod, 0, grid_name, temp[1], 0, 0, 0) &&
           Boolean_Filter_Grid_File(temp[1], temp[0], 0, stripping_ratio, 0.0, 1.0, true, 0, 0) &&
           Grid_Math_Files(grid_name, mmMod_X_Mod, 0, temp[0], grid_name, 0, 0, 0);
}

bool TGrid_Reserves::Range_Filter(const TRange_Filter& Filter)
{
    // Unlike the overburden points, these are declustered before gridding, and the filter fails if
    // that does not succeed.
    TParticles points;
    if (!Points_Of(SuperGrid, x_column, y_column, Filter.column, points) ||
        !Decluster_Particles(points, 2, 10, false, nullptr))
        return false;
    {
        TGrid_Maker maker(Command, DataGrid);
        std::unique_ptr<TVN_Grid> grid = maker.Create_Grid_Model(points, temp[0]);
        if (!grid || !Save_Grid_Logged(grid.get(), temp[0], "reserve filter grid", nullptr, false)) return false;
    }
    // The mask replaces the modelled values in temp[0], which are not needed again. With a range
    // of 2 to 8, a node modelled at 5 becomes 1 and keeps its thickness, while one at 9 becomes 0
    // and loses it.
    return Boolean_Filter_Grid_File(temp[0], temp[0], Filter.min, Filter.max, 0.0, 1.0, true, 0, 0) &&
           Grid_Math_Files(grid_name, mmMod_X_Mod, 0, temp[0], grid_name, 0, 0, 0);
}

namespace {

// Each node the distance to the nearest drill hole, on the current grid lattice.
bool Distance_Grid(TSuperGrid* Sheet, int X, int Y, int Thickness, const std::string& File, const std::string& What)
{
    // Reading the thickness column again yields the same points the thickness model was built
    // from, so distances are measured to the holes that shaped it. Grid_Block supplies the
    // lattice, which has to match for the node-by-node steps that follow.
    TParticles points;
    if (!Points_Of(Sheet, X, Y, Thickness, points)) return false;
    std::unique_ptr<TVN_Grid> grid = Create_Grid_By_Method(points, 7, Grid_Block, false);
    return grid && Save_Grid_Logged(grid.get(), File, What, nullptr, false);
}

}  // namespace

// Keeps the thickness of nodes whose distance lies between 0 and the cutoff. With a cutoff of 100,
// a node 80 away is multiplied by 1 and a node 140 away by 0. The distances stay in temp[2] and
// the mask goes to temp[3].
bool TGrid_Reserves::Distance_Filter()
{
    return Distance_Grid(SuperGrid, x_column, y_column, thickness_column, temp[2], "distance-cutoff grid") &&
           Boolean_Filter_Grid_File(temp[2], temp[3], 0, distance_cutoff, 0.0, 1.0, true, 0, 0) &&
           Grid_Math_Files(grid_name, mmMod_X_Mod, 0, temp[3], grid_name, 0, 0, 0);
}

// Sorts the nodes left by the filters into distance classes and writes volume and mass for each
// printed class. It builds its own distance grid, so it does not depend on Distance_Filter having
// run. It changes nothing in grid_name.
bool TGrid_Reserves::Classification()
{
    if (!Distance_Grid(SuperGrid, x_column, y_column, thickness_column, temp[2], "distance-qualification grid"))
        return false;
    double sums[4] = {0, 0, 0, 0};
    if (!Grid_Distance_Qualification(grid_name, temp[2], proven_distance, probable_distance, inferred_distance,
                                     sums[0], sums[1], sums[2], sums[3]))
        return false;
    // The sums are added-up thicknesses, so multiplying by the area of one cell gives volume. A
    // sum of 200 on a spacing of 10 by 10 gives 20000, and with density 1.5 a mass of 30000.
    const double cell = Grid_Block.X_Spacing * Grid_Block.Y_Spacing;
    const std::string names[4] = {Proven_String, Probable_String, "Inferred", "Unclassified"};
    Line(Geologic_Resources ? "Distance-Qualified Geologic Resources:" : "Distance-Qualified Economic Resources:");
    // Resources list all four classes, reserves just the first two.
    for (int c = 0; c < (Geologic_Resources ? 4 : 2); ++c) {
        const double volume = sums[c] * cell;
        Line(Indent + names[c] + ":");
        Number(Indent + Indent + "Volume", volume, Volume_Units);
        if (MassCalc) Number(Indent + Indent + "Mass", volume * Density, mass_units);
    }
    return true;
}

bool TGrid_Reserves::Process()
{
    // Created before the names exist, so the temporary grids are removed on each way out of
    // Run_Steps, including an early return or an exception.
    const TTemp_Grids cleanup{temp};
    for (int t = 0; t < 4; ++t) temp[t] = Unique_Temp_File_Name("RGR" + std::to_string(t + 1), ".tmp");
    return Run_Steps();
}

bool TGrid_Reserves::Run_Steps()
{
    // Row 0 holds the column headings. They label the filters in the report, so they are fetched
    // before Header and Statistics use them. A negative column is skipped.
    for (TRange_Filter& f : filters)
        if (f.column >= 0 && DataGrid) f.name = DataGrid->Cells(f.column, 0);
    const bool report = Create_Report && Ledger;
    if (report) {
        // The three columns match the description, result and unit cells that Line writes.
        Ledger->Define_Column(2, "Description", ctTEXT, Units_Undefined, 20, taLeftJustify);
        Ledger->Define_Column(3, "Results", ctTEXT, Units_Undefined, 20, taRightJustify);
        Ledger->Define_Column(4, "Units", ctTEXT, Units_Undefined, 20, taLeftJustify);
    }

    TParticles points;
    if (!Points_Of(SuperGrid, x_column, y_column, thickness_column, points)) return false;
    {
        TGrid_Maker maker(Command, DataGrid);
        // Set for this first model alone. The filter models leave it off, since they are
        // multiplied into this grid node by node and must not bring a lattice of their own.
        maker.Set_Dimensions = true;
        std::unique_ptr<TVN_Grid> grid = maker.Create_Grid_Model(points, grid_name);
        if (!grid || !Save_Grid_Logged(grid.get(), grid_name, "volumetric thickness grid", nullptr, false))
            return false;
    }
    // The header prints the grid dimensions as well as the data ranges, so it has to wait until
    // the model has been made.
    if (report) {
        Header(points.X3.Min, points.X3.Max, points.Y3.Min, points.Y3.Max, points.Z3.Min, points.Z3.Max);
        Statistics("Initial Thickness Model:");
    }

    if (thickness_filter) {
        if (!Range_Filter_Grid_File(grid_name, grid_name, false, 0, 0, true, min_thickness, 0.0, true))
            return Failed("thickness filter");
        Statistics("After Applying Thickness Filter:");
    }
    // The ratio uses the thickness as the previous filter left it, so swapping the two steps can
    // change the result.
    if (stripping_filter) {
        if (!Stripping_Filter()) return Failed("stripping ratio filter");
        Statistics("After Implementing Stripping Ratio Filter");
    }
    // The masks multiply one after another, so a node keeps its thickness only if it passes all
    // the filters that are on.
    for (int f = 0; f < 5; ++f) {
        if (!filters[f].on) continue;
        if (!Range_Filter(filters[f])) return Failed(std::string("filter ") + Letters[f]);
        Statistics("After Implementing " + filters[f].name + " Filter:");
    }
    if (polygon_clipping) {
        if (Lookup_Table_Exists(polygon_name, mttPolygon)) {
            if (!Clip_Grid_By_Polygons(grid_name, grid_name, 0, polygon_name, "", 1, 0, -1e27, "", "", ""))
                return Failed("polygon clipping");
            Statistics("After Polygon Clipping:");
        } else if (DNA && DNA->Batch_Mode()) {
            Current_Logger->Add("Warning: Unable to locate polygon table \"" + polygon_name +
                                "\"; continuing without polygon clipping.");
        } else if (Message_Dlg("Unable to locate " + polygon_name + " polygon file.  " +
                                   "To continue the calculation (without polygon clipping) select the Ignore option "
                                   "below.",
                               mtWarning, mbAbortIgnore) != mrIgnore) {
            return false;
        }
    }
    if (distance_filter) {
        if (!Distance_Filter()) return Failed("distance-cutoff filter");
        Statistics("After Implementing Distance-Cutoff Filter:");
    }
    // The classification exists only as report lines, so without a ledger it is skipped entirely.
    if (report && distance_qual && !Classification()) return Failed("distance qualification");
    if (!MassCalc) return true;
    Current_Logger->Add("Converting node values from thicknesses to mass units ...");
    // Turns thickness into mass per node. Density 1.5 and a spacing of 10 by 10 give the factor
    // 150, so a thickness of 2 becomes 300. It must stay the last step, since the filters and
    // statistics would take the masses for thicknesses. Without MassCalc the file keeps
    // thicknesses.
    return Grid_Math_Files(grid_name, mmMod_X_Const, Density * Grid_Block.X_Spacing * Grid_Block.Y_Spacing, "",
                           grid_name, 0, 0, 0);
}

// The ledger only with RES2D CREATE_REPORT; a file source must name every column its switched-on
// filters need.
TCommand_Row Grid_Reserves_Row()
{
    TCommand_Row row;
    row.Commands = {596};
    row.Data_Source_Section = "RES2D";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        std::vector<int> columns;
        if (Context.External_Source) {
            columns = Context.Columns;
            // The positions are those the TGrid_Reserves constructor uses: 3 is overburden and 4
            // to 8 are filters A to E. A negative entry means no column was chosen, which matters
            // only if its filter is on. Checking here stops the command before any grid is
            // written.
            if (columns.size() == 9) {
                if (columns[3] < 0 && Read_Opt_Bool("VOLUMETRICS", "STRIPPING_RATIO_FILTER", false)) {
                    Current_Logger->Add(
                        "Warning: Select a valid Overburden Thickness column for the Stripping Ratio Filter.");
                    return false;
                }
                for (int f = 0; f < 5; ++f)
                    if (columns[4 + f] < 0 && Read_Opt_Bool("RES2D", std::string("FILTER_") + Letters[f], false)) {
                        Current_Logger->Add(std::string("Warning: Select a valid column for Filter ") + Letters[f] +
                                            ".");
                        return false;
                    }
            }
        }
        // Declared outside the guarded step so that the code after it can still tell how far the
        // run came and whether a ledger was prepared.
        bool ok = false, report = false;
        const bool ran = Run_Guarded_Step([&] {
            TGrid_Reserves reserves(Context.Grid, columns);
            reserves.Command = 596;
            reserves.DataGrid = Context.Grid;
            report = reserves.Create_Report;
            // CREATE_REPORT is known once the constructor has read the settings. The ledger has to
            // be attached before Process, because Run_Steps writes a report only if it finds one.
            if (report) {
                Run.Prepare_Output(4);
                reserves.Ledger = Run.Ledger;
            }
            ok = reserves.Process();
        });
        // Either the step broke off or a calculation returned false. A ledger exists only if a
        // report was asked for, so it is released only then.
        if (!ran || !ok) {
            if (report) Run.Release_Ledger();
            return false;
        }
        bool finished = !report || Run.Finish_Output(4);
        // The grid is displayed even when finishing the report failed, because the display call
        // stands on the left of the &&. The command succeeds only if both did.
        return Run.Display_Output_Grid("RES2D", "OUTPUT_GRID") && finished;
    };
    // Names the same setting the constructor reads into grid_name, so the two must be changed
    // together.
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("RES2D", "OUTPUT_GRID", "")};
    };
    return row;
}
