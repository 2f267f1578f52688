/*
 * Registers the grid family's commands and installs the services through which other commands draw
 * a grid as a map or compute a surface intercept. Most rows come from small builders that wrap a
 * tool function: the tool writes a grid file, and the builder displays it and may export it.
 * Commands that make a grid in memory end in one common finishing step, which saves before it
 * shows, exports or reports. Options are read from the settings inside the bodies, so each run
 * sees the current values and not those at registration.
 */
#include "compilers/grid/Grid_Commands.h"

#include "compilers/common/Contour_Intervals.h"
#include "compilers/grid/Contours_2_Grid.h"
#include "compilers/grid/Delaunay_Map.h"
#include "compilers/grid/Drainage.h"
#include "compilers/grid/Grid_Combine.h"
#include "compilers/grid/Engine1.h"
#include "compilers/grid/Grid_Evaluation.h"
#include "compilers/grid/Grid_Animation_Rows.h"
#include "compilers/grid/Drawdown.h"
#include "compilers/grid/Grid_File_Filters.h"
#include "compilers/common/Grid_From_XYZ.h"
#include "compilers/grid/Grid_Import.h"
#include "compilers/grid/Grid_Math_Resample.h"
#include "compilers/grid/Grid_MultiMap.h"
#include "compilers/grid/Grid_Report_Rows.h"
#include "compilers/grid/Grid_Sources.h"
#include "compilers/common/Grid_To_Map.h"
#include "compilers/grid/Lineation_Grid.h"
#include "compilers/grid/PayZone_Path.h"
#include "compilers/grid/Pinch_Out.h"
#include "compilers/grid/Raster_Import.h"
#include "compilers/grid/Surface_Intercept_Compiler.h"
#include "compilers/grid/Total_Depth_Grid.h"
#include "compilers/grid/Grid_Statistics_Report.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Command_Data_Source.h"
#include "commands/Output_Services.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "modelling/Gradient_Maps.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Slope_Grids.h"
#include "modelling/Slope_Maps.h"
#include "gridding/Grid_Ascii_Writers.h"
#include "core/Zap_Types.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"
#include "compilers/grid/Grid_Export_Commands.h"
#include "compilers/grid/Grid_Morph.h"

#include <functional>
#include <memory>
#include <string>

namespace Grid_Commands {
namespace {

// The single shared slot for the statistics report. As a function-local static it is constructed
// at its first use, so the order in which files are initialized does not matter.
TGrid_Statistics_Report& Statistics_Report()
{
    static TGrid_Statistics_Report report;
    return report;
}

constexpr double No_Data = -1e27;

using TGrid_Tool = std::function<bool(const std::string& Section)>;

std::string File(const std::string& Section, const std::string& Key) { return Read_Opt_Filename(Section, Key, ""); }
// Like its neighbours, gives a neutral value when the option is absent: 0, false or an empty name.
double Real(const std::string& Section, const std::string& Key) { return Read_Opt_Float(Section, Key, 0.0); }
bool Flag(const std::string& Section, const std::string& Key) { return Read_Opt_Bool(Section, Key, false); }
int Int(const std::string& Section, const std::string& Key) { return Read_Opt_Int(Section, Key, 0); }

// A replacement value when its switch is on, else the no-data value.
double Replacement(const std::string& Section, const std::string& Switch, const std::string& Value)
{
    return Flag(Section, Switch) ? Real(Section, Value) : No_Data;
}

// Export switched off is a success; a missing export service is a failure.
bool Export_Output_Grid(const std::string& Section)
{
    if (!Flag("GRID_EXPORT", "EXPORT")) return true;
    const TExecutor_Services& s = Executor_Services();
    if (!Service_Ready(s.Export_Grid, "The grid export")) return false;
    return s.Export_Grid(Int("GRID_EXPORT", "EXPORT_CMD"), File(Section, "OUTPUT_GRID"));
}

// Makes a row for a tool that writes the OUTPUT_GRID of its section itself. The tool must return
// true only when that file is written, because the display and the export go by the section's file
// name and not by a grid in memory.
TCommand_Row Grid_Tool_Row(int Command, std::string Section, TGrid_Tool Tool, bool Exported)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Section = std::move(Section), Tool = std::move(Tool), Exported](TMaster_Compiler& Run,
                                                                              TCommand_Context&) {
        if (!Tool(Section)) return false;
        bool ok = Run.Display_Output_Grid(Section, "OUTPUT_GRID");
        // Export comes first in the expression so that a failed display does not suppress it; the
        // result is true only if both succeeded.
        if (Exported) ok = Export_Output_Grid(Section) && ok;
        return ok;
    };
    return row;
}

// Makes a row for a drawing on the run's own map. The drawing borrows that map for the call, and a
// run without one fails before Draw is called.
TCommand_Row Map_Row(int Command, std::function<bool(Zb2D_Object& Map)> Draw)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {5};
    row.Body = [Draw = std::move(Draw)](TMaster_Compiler& Run, TCommand_Context&) {
        return Run.Zb2D && Draw(*Run.Zb2D);
    };
    return row;
}

bool Show_Statistics(const std::string& Grid_File)
{
    // Reporting is optional, so a cleared switch returns true and leaves the caller's result
    // unchanged.
    if (!Flag("GRIDMAP", "SHOWSTATS")) return true;
    const TGrid_Statistics_Report& report = Statistics_Report();
    if (!Service_Ready(report, "The grid statistics report")) return false;
    return report(Grid_File);
}

// The steps after a grid was made: saved (or the command fails), shown, exported, reported.
bool Finish_XYZ_Grid(TMaster_Compiler& Run, std::unique_ptr<TVN_Grid> Grid, const std::string& What,
                     bool Statistics, bool Exported = true)
{
    const std::string file = File("GRIDMAP", "OUTPUT_GRID");
    // A save that raises (a missing folder, a full disk) fails the command like one that fails.
    bool saved = false;
    // A null grid skips the save and leaves saved false. The second assignment makes sure that a
    // step that was cut short counts as not saved.
    if (Grid && !Run_Guarded_Step([&] { saved = Save_Grid_Logged(Grid.get(), file, What, nullptr, true); }))
        saved = false;
    // The memory is released before the follow-up steps, which work from the saved file.
    Grid.reset();
    if (!saved) return false;
    bool ok = Run.Display_Output_Grid("GRIDMAP", "OUTPUT_GRID");
    if (Exported) ok = Export_Output_Grid("GRIDMAP") && ok;
    // Each step stands before the && so that it is attempted whatever the earlier ones returned.
    // If the display fails but export and report succeed, the user still gets both and the command
    // returns false.
    if (Statistics) ok = Show_Statistics(file) && ok;
    return ok;
}

TCommand_Row Body_Row(int Command, TCommand_Body Body)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = std::move(Body);
    return row;
}

// Grids points that carry a dip direction and a dip. The columns refer to the command's own sheet,
// unless an outside source is chosen; then that source is loaded and its own column options
// replace them.
bool Grid_Dips(TMaster_Compiler& Run, TCommand_Context& Context)
{
    const std::string s = "DIPS";
    const int source = Int(s, "DATA_SOURCE");
    std::unique_ptr<TSuperGrid> loaded;
    TSuperGrid* sheet = Context.Grid;
    int x = Int(s, "X_COLUMN"), y = Int(s, "Y_COLUMN"), z = Int(s, "Z_COLUMN");
    int direction = Int(s, "DIRECTION_COLUMN"), dip = Int(s, "DIP_COLUMN");
    if (source == 1 || source == 2) {
        int g = -1;
        if (!Load_XYZ_Source(s, false, loaded, x, y, z, g, false, "DATA_SOURCE")) return false;
        const std::string prefix = source == 2 ? "EXCEL_" : "ASCII_";
        // The stored number is one less than the sheet column, so the default of 4 means column 5,
        // and for the dip 5 means column 6.
        direction = Read_Opt_Int(s, prefix + "DIRECTION_COLUMN", 4) + 1;
        dip = Read_Opt_Int(s, prefix + "DIP_COLUMN", 5) + 1;
        const int columns = loaded->ColCount();
        // The two columns are checked here because the loader is not given them. A sheet with 6
        // columns accepts 2 to 5, so a stored value of 0 (column 1) is refused, and so is a stored
        // 5 (column 6).
        if (direction < 2 || dip < 2 || direction >= columns || dip >= columns) {
            Current_Logger->Add("Error: Direction or dip column is outside the selected source.");
            return false;
        }
        // A plain pointer into loaded, which therefore has to stay in scope until the gridding is
        // done.
        sheet = loaded.get();
    }
    std::unique_ptr<TVN_Grid> grid;
    const bool made = Grid_From_Datasheet_XYZ(845, sheet, grid, x, y, z, direction, dip, true,
                                              Flag("GRIDDING", "Z_EQUALS_COLOR"), File("GRIDMAP", "OUTPUT_GRID"),
                                              Run.Ledger);
    if (!made) {
        // The report of an earlier grid of that name is still asked for.
        Show_Statistics(File("GRIDMAP", "OUTPUT_GRID"));
        return false;
    }
    return Finish_XYZ_Grid(Run, std::move(grid), "XYZ-dips grid", true);
}


// The slope, aspect and second-derivative grids of SLOPE_ASPECT INPUT_GRID, those asked for
// saved to their files.
bool Slope_Aspect_Files(bool Slope, const std::string& Slope_File, bool Aspect, const std::string& Aspect_File,
                        bool Deriv, const std::string& Deriv_File)
{
    // The input grid, the normalization and the units come from SLOPE_ASPECT, also for the
    // commands whose output name is in another section.
    const std::string s = "SLOPE_ASPECT";
    return Slope_Aspect_Grid_Files(File(s, "INPUT_GRID"), Flag(s, "NORMALIZE"), Flag(s, "AUTOMATIC_NORMALIZATION"),
                                   Real(s, "NORMALIZE_Z_MIN"), Real(s, "NORMALIZE_Z_MAX"), Slope, Slope_File, Aspect,
                                   Aspect_File, Deriv, Deriv_File, Int(s, "UNITS"));
}

// One of the three grids to the output grid of its own section, then shown.
TCommand_Row Slope_Aspect_Row(int Command, std::string Section, int Which)
{
    // Which selects the grid: 0 slope, 1 aspect, 2 second derivative. The same output name is
    // passed for all three, which does no harm because exactly one of the flags is true.
    return Grid_Tool_Row(
        Command, std::move(Section),
        [Which](const std::string& s) {
            const std::string out = File(s, "OUTPUT_GRID");
            return Slope_Aspect_Files(Which == 0, out, Which == 1, out, Which == 2, out);
        },
        false);
}

// The metadata report of a grid or solid file, opened when it was written.
bool Open_Written_Report(bool Written, const std::string& File_Name)
{
    // Nothing is opened when the write failed, so an older report of that name is not taken for
    // the new one.
    if (!Written) return false;
    const TOutput_Services& s = Output_Services();
    if (!Service_Ready(s.Open_Document, "Opening documents")) return false;
    s.Open_Document(File_Name);
    return true;
}

bool Grid_Metadata_Report(TMaster_Compiler& Run)
{
    const std::string s = "GRID_METADATA";
    TVN_Grid grid;
    if (!Load_Grid_Logged(&grid, File(s, "INPUT_FILE"), "grid metadata input grid", nullptr, true)) return false;
    TZap_Conversion_Result result;
    const std::string out = File(s, "OUTPUT_FILE");
    const bool written = Save_Grid_Metadata(&grid.MetaData, out, &result);
    // The messages are shown before the result is looked at, so a failed write also gets its
    // explanation.
    Run.Show_Conversion_Messages(result);
    return Open_Written_Report(written, out);
}
}  // namespace

// Puts in a new report and hands back the previous one, so a caller can restore it later. The old
// function is moved out and the slot is filled again at once.
TGrid_Statistics_Report Set_Grid_Statistics_Report(TGrid_Statistics_Report Report)
{
    TGrid_Statistics_Report old = std::move(Statistics_Report());
    Statistics_Report() = std::move(Report);
    return old;
}

// Fills in the entries of the executor's service table that this family provides. The lambdas
// capture nothing, so they stay valid for as long as the table does.
void Install_Executor_Services(TExecutor_Services& Services)
{
    Services.Set_Contour_Intervals = Set_Contour_Intervals;
    // Grid_File works in both directions: it names the grid to draw and receives the name the
    // compiler ends up with, also when drawing failed.
    Services.Grid_To_Map = [](int Command, std::string& Grid_File, Zb2D_Object& Map) {
        TGrid_To_Map_Compiler compiler(static_cast<std::uint32_t>(Command));
        // The map is borrowed from the caller, who keeps it alive during Process. The grid is
        // loaded by the compiler from the file and so is freed by it.
        compiler.Zb2D = &Map;
        compiler.Load_Grid_From_File = true;
        compiler.Grid_File_Name = Grid_File;
        compiler.Free_Grid_When_Finished = true;
        const bool ok = compiler.Process();
        Grid_File = compiler.Grid_File_Name;
        return ok;
    };
    Services.Surface_Intercept = [](TMaster_Compiler& Run, std::string& Grid_Name) {
        // The STRAT_TYPE TABLE switch is read at each call, so a change between two runs takes
        // effect.
        TSurface_Intercept_Compiler compiler(Flag("STRAT_TYPE", "TABLE") ? lttStrat : lttZerezIviri);
        compiler.SuperGrid = Run.SuperGrid;
        const bool ok = compiler.Process(static_cast<std::uint32_t>(Run.Command));
        // Handed back to the caller whether or not Process succeeded; the return value alone tells
        // whether the grid can be used.
        Grid_Name = compiler.Grid_Name;
        return ok;
    };
}

void Register_Commands(TCommand_Registry& Registry)
{
    // The bodies look the report up when they run, so installing it here is enough for every row
    // below.
    Set_Grid_Statistics_Report(Grid_Statistics_Report);
    Add_Grid_Report_Rows(Registry);
    Add_Grid_Animation_Rows(Registry);
    Add_Pinch_Out_Rows(Registry);
    TCommand_Row intercepts;
    // Eight commands share one body; the number in Run.Command tells them apart, as the section
    // lookup below shows.
    intercepts.Commands = {157, 238, 350, 452, 518, 764, 793, 1020};
    intercepts.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Run_Surface_Intercept(); };
    intercepts.Output_Files = [](const TMaster_Compiler& Run) {
        // The output section depends on the command. Command 452 has a second file, the solid, but
        // only while CREATE_NEW_SOLID is on.
        std::vector<std::string> files{File(Surface_Intercept_Section(Run.Command), "OUTPUT_GRID")};
        if (Run.Command == 452 && Flag("LITHOMOD", "CREATE_NEW_SOLID"))
            files.push_back(File("LITHOMOD", "OUTPUT_SOLID"));
        return files;
    };
    Registry.Register(std::move(intercepts));
    // With VARIO CREATE_VARIOGRAM_REPORT the kriging set-up of the gridding driver writes and
    // shows the variography report as a text file of its own; 842 prepares no ledger, so no
    // ledger is left to finish after the grid.
    TCommand_Row xyz = Body_Row(842, [](TMaster_Compiler& Run, TCommand_Context& Context) {
        std::unique_ptr<TVN_Grid> grid;
        if (!Grid_From_XYZ_Source(842, Context.Grid, grid, Run.Ledger)) return false;
        return Finish_XYZ_Grid(Run, std::move(grid), "XYZ grid", true);
    });
    // Evaluated when the list is asked for, so it names the file set at that moment.
    xyz.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("GRIDMAP", "OUTPUT_GRID", "")};
    };
    Registry.Register(std::move(xyz));
    Registry.Register(Body_Row(845, Grid_Dips));
    Add_Delaunay_Rows(Registry);
    Add_Grid_Filter_Rows(Registry);
    Add_Drainage_Rows(Registry);
    // The tool ignores the section it is given; FLOW only tells the display where to find
    // OUTPUT_GRID.
    Registry.Register(Grid_Tool_Row(818, "FLOW", [](const std::string&) { return Drainage_Grid_Tool(); }, false));
    Add_Grid_Combine_Rows(Registry);
    Add_Engine1_Rows(Registry);
    Add_Grid_Evaluation_Rows(Registry);
    Add_Lineation_Grid_Rows(Registry);
    Add_Contours_To_Grid_Rows(Registry);
    Add_Drawdown_Rows(Registry);
    Add_PayZone_Path_Rows(Registry);
    Add_Raster_Import_Rows(Registry);
    Add_Grid_Import_Rows(Registry);
    // Passes on two helpers that are private to this file, so that the source rows export and
    // report in the same way as the rows here.
    Add_Grid_Source_Rows(Registry, {Export_Output_Grid, Show_Statistics});
    Registry.Register(Body_Row(1050, [](TMaster_Compiler& Run, TCommand_Context& Context) {
        std::unique_ptr<TVN_Grid> grid;
        if (!Snap_XYZ_To_Grid(1050, Context.Grid, grid)) return false;
        // No statistics are requested for a snapped grid, but it is exported when export is on.
        return Finish_XYZ_Grid(Run, std::move(grid), "snapped XYZ grid", false);
    }));
    TCommand_Row total_depth = Body_Row(1001, [](TMaster_Compiler& Run, TCommand_Context& Context) {
        std::unique_ptr<TVN_Grid> grid;
        if (!Make_Total_Depth_Grid(1001, Context.Grid, grid, File("GRIDMAP", "OUTPUT_GRID"), true, Run.Ledger))
            return false;
        // The reverse of the snapped grid: statistics are shown if asked for, and the export is
        // left out.
        return Finish_XYZ_Grid(Run, std::move(grid), "total-depth grid", true, false);
    });
    total_depth.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("GRIDMAP", "OUTPUT_GRID", "")};
    };
    Registry.Register(std::move(total_depth));
    Registry.Register(Grid_Tool_Row(
        256, "GRID_TO_BOOLEAN",
        [](const std::string& s) {
            return Boolean_Filter_Grid_File(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Real(s, "MIN"),
                                            Real(s, "MAX"), Real(s, "FALSE_VALUE"), Real(s, "TRUE_VALUE"),
                                            Flag(s, "CONVENTIONAL"), Read_Opt_Color(s, "COLOR", 0),
                                            Int(s, "TOLERANCE"));
        },
        true));
    Registry.Register(Grid_Tool_Row(
        284, "GRID_CORRELATION",
        [](const std::string& s) {
            return Correlate_Grid_Files(File(s, "INPUT_GRID_A"), File(s, "INPUT_GRID_B"), File(s, "OUTPUT_GRID"));
        },
        false));
    Registry.Register(Grid_Tool_Row(
        302, "GRID_NORMALIZE",
        [](const std::string& s) {
            return Normalize_Grid_File(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Real(s, "MIN"), Real(s, "MAX"));
        },
        true));
    Registry.Register(Grid_Tool_Row(
        303, "GRID_POLYFILTER",
        [](const std::string& s) {
            // With a replacement switch off, Replacement gives -1e27, so nodes on that side are
            // set to no data and not to a number.
            return Clip_Grid_By_Polygons(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Int(s, "POLYGON_TYPE"),
                                         Read_Opt_String("TABLES", "POLYGON_TABLE", ""), File(s, "ZB2D_FILE"),
                                         Int(s, "OPERATION"), Replacement(s, "INNER_REAL_TYPE", "INNER_REPLACEMENT"),
                                         Replacement(s, "OUTER_REAL_TYPE", "OUTER_REPLACEMENT"),
                                         File(s, "INPUT_GRID_A"), File(s, "INPUT_GRID_B"), File(s, "POLYGON_FILE"));
        },
        true));
    Registry.Register(Grid_Tool_Row(
        306, "GRID_RANGE_FILTER",
        [](const std::string& s) {
            // The two filters have separate switches, thresholds and replacement values. A filter
            // whose value switch is off is given the no-data value as its replacement.
            return Range_Filter_Grid_File(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Flag(s, "LOW_PASS_FILTER"),
                                          Real(s, "LOW_PASS_THRESHOLD"),
                                          Replacement(s, "LOW_PASS_VALUE", "LOW_PASS_REPLACEMENT"),
                                          Flag(s, "HIGH_PASS_FILTER"), Real(s, "HIGH_PASS_THRESHOLD"),
                                          Replacement(s, "HIGH_PASS_VALUE", "HIGH_PASS_REPLACEMENT"),
                                          Flag(s, "IGNORE_NULLS"));
        },
        true));
    Registry.Register(Grid_Tool_Row(
        319, "GRID_SMOOTHING",
        [](const std::string& s) {
            // Only the file names come from the command's own section. The method, filter size,
            // passes and exclusions are the settings in GRIDDING, so changing them there changes
            // this command too.
            const std::string g = "GRIDDING";
            return Smooth_Grid_File(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Int(g, "SMOOTHING_METHOD"),
                                    Int(g, "SMOOTHING_FILTER_SIZE"), Int(g, "SMOOTHING_PASSES"),
                                    Flag(g, "SMOOTHING_EXCLUDE_BASED_ON_Z"), Real(g, "SMOOTHING_EXCLUDE_Z_MIN"),
                                    Real(g, "SMOOTHING_EXCLUDE_Z_MAX"), Flag(g, "SMOOTH_NULL_NODES"),
                                    Flag(g, "USE_ENABLED_FAULTS"));
        },
        true));
    Registry.Register(Grid_Tool_Row(
        321, "GRID_STANDARDIZE",
        [](const std::string& s) {
            return Standardize_Grid_File(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Flag(s, "ABSOLUTES"),
                                         Flag(s, "BACKGROUND_TO_ZERO"), Real(s, "BACKGROUND_THRESHOLD"));
        },
        true));
    Registry.Register(Grid_Tool_Row(
        226, "FILL_SINKS",
        [](const std::string& s) { return TSlopeMap::Remove_Sinks(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID")); },
        true));
    // Makes no grid: it only displays the INPUT_GRID of GRIDMAP.
    Registry.Register(Body_Row(286, [](TMaster_Compiler& Run, TCommand_Context&) {
        return Run.Display_Output_Grid("GRIDMAP", "INPUT_GRID");
    }));
    Registry.Register(Grid_Tool_Row(
        310, "GRID_ROUNDING",
        [](const std::string& s) {
            return Round_Grid_File(File(s, "INPUT_GRID"), File(s, "OUTPUT_GRID"), Real(s, "INTERVAL"));
        },
        true));
    Registry.Register(Slope_Aspect_Row(255, "ASPECT_MAP", 1));
    Registry.Register(Slope_Aspect_Row(257, "SECOND_DERIVATIVE_MAP", 2));
    Registry.Register(Slope_Aspect_Row(270, "SLOPE_MAP", 0));
    // Can write up to three grids in one run, each to its own file and only when its switch is on.
    // Nothing is displayed or exported afterwards.
    Registry.Register(Body_Row(679, [](TMaster_Compiler&, TCommand_Context&) {
        const std::string s = "SLOPE_ASPECT";
        return Slope_Aspect_Files(Flag(s, "CALC_SLOPE"), File(s, "OUTPUT_GRID_A"), Flag(s, "CALC_ASPECT"),
                                  File(s, "OUTPUT_GRID_B"), Flag(s, "CALC_DERIV"), File(s, "OUTPUT_GRID_C"));
    }));
    Registry.Register(Body_Row(894, [](TMaster_Compiler& Run, TCommand_Context&) { return Grid_Metadata_Report(Run); }));
    Add_Grid_Math_Rows(Registry);
    // The resampler is constructed anew for each run and receives nothing from the row; the
    // section serves the display and the export.
    Registry.Register(Grid_Tool_Row(
        308, "GRID_RESAMPLE", [](const std::string&) { return TGrid_Resample_Compiler().Process(); }, true));
    Registry.Register(Map_Row(258, [](Zb2D_Object& Map) {
        TSlopeMap slope;
        // The slope object only borrows the map. Map_Row has already checked that there is one.
        slope.zb2d = &Map;
        return slope.sd_map(Flag("SD_GRID_MAP", "FIXED_COLORS"), Read_Opt_Color("SD_GRID_MAP", "LINE_COLOR", 0),
                            Int("SD_GRID_MAP", "LINE_THICKNESS"));
    }));
    Registry.Register(Map_Row(264, [](Zb2D_Object& Map) {
        TGradient_Vector_Map_Compiler compiler;
        compiler.Zb2D = &Map;
        return compiler.Process();
    }));
    Add_Grid_MultiMap_Rows(Registry);
    Declare_Commands(Registry);
}

// The family's entry point. The command rows are registered on every call, the grid export rows
// after the others.
void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    Grid_Export_Commands::Register_Commands(Family.Commands);
    // The executor and the morph launcher are touched only during installation; a caller that
    // merely collects the commands stops here, before Executor is dereferenced.
    if (!Family.Installing()) return;
    Install_Executor_Services(*Family.Executor);
    Grid_Export_Commands::Install_Executor_Services(*Family.Executor);
    // The grid morph draws each frame by its internal frame command, as a pick would run it.
    Set_Morph_Frame_Launcher(Launch_Morph_Frame);
}

}  // namespace Grid_Commands
