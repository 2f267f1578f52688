/*
 * Turns stored option values into runs of the downhole computations and registers those runs under
 * their command numbers. A typical runner checks that a project is open, fills an analysis object
 * from its option section and hands it to Run_Analysis, which processes it in a guarded step and
 * reloads the kind of table it wrote. The runners share the global dmf, so Project_Open has to
 * come before a track lookup or an analysis object. The registered rows add what surrounds a run,
 * such as the backup, the ledger handling and the return to the first data page.
 */
#include "compilers/downhole/Downhole_Commands.h"
#include "compilers/downhole/Downhole_Plot_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "compilers/downhole/GT_Compositing.h"
#include "compilers/downhole/Gamma_To_Grade.h"
#include "compilers/downhole/Grids_To_Logs.h"
#include "compilers/downhole/Idata_Conversions.h"
#include "compilers/downhole/Pdata_Transforms.h"
#include "compilers/downhole/Resamplers.h"
#include "compilers/downhole/Rock_Colors.h"
#include "database/VnDmF.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <functional>
#include <string>
#include <utility>

namespace Downhole_Commands {

namespace {

// Looks up the track that an option names and gives its database id; Kind selects between interval
// and point tracks. It uses dmf unchecked, so the caller must have passed Project_Open first.
int Track(const std::string& Section, const std::string& Key, TDataTrackType Kind)
{
    return dmf->GetTrackId(Read_Opt_String(Section, Key, ""), Kind);
}

// Runs a computation on the open project and reloads the table kind it wrote (dttUnknown: none).
bool Run_Analysis(TLog_Analyses& Analysis, TDataTrackType Written)
{
    // Starts as false so that a step which ends before Process returns counts as a failure.
    bool done = false;
    // The reload sits in the same guarded step as the computation and does not depend on its
    // result, so the loaded table is refreshed even when Process reports false.
    const bool ran = Run_Guarded_Step([&] {
        done = Analysis.Process();
        if (Written != dttUnknown) dmf->ReLoadTable(Written);
    });
    // Both parts are needed: ran tells how the guarded step ended, done what the analysis itself
    // reported.
    return ran && done;
}

// The pointer is tested before Connected() is asked, so a project that was never opened gives
// false as well. The message is written only if a logger exists; the result is false either way.
bool Project_Open()
{
    if (dmf && dmf->Connected()) return true;
    if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
    return false;
}

bool Run_Idata_Resample()
{
    if (!Project_Open()) return false;
    TIdata_Resampler r(*dmf);
    r.input_track = Track("IDATA_RESAMPLE", "INPUT_TRACK", dttIData);
    r.output_track = Track("IDATA_RESAMPLE", "OUTPUT_TRACK", dttIData);
    // The last argument is the value used when the option is not stored, here an interval of 0.
    r.Sample_Interval = Read_Opt_Float("IDATA_RESAMPLE", "SAMPLE_INTERVAL", 0);
    r.Use_Min_G_To_Break_Ties = Read_Opt_Bool("IDATA_RESAMPLE", "USE_MIN_G_TO_BREAK_TIES", false);
    r.Length_Weighted = Read_Opt_Bool("IDATA_RESAMPLE", "LENGTH_WEIGHTED", false);
    // The borehole choice takes no section name because the commands share one selection instead
    // of keeping one each.
    r.All_Boreholes = Boreholes_To_Include();
    return Run_Analysis(r, dttIData);
}

bool Run_Pdata_Resampler()
{
    if (!Project_Open()) return false;
    const std::string s = "PDATA_RESAMPLE";
    TPdata_Resampler r(*dmf);
    r.input_track = Track(s, "INPUT_TRACK", dttPData);
    r.output_track = Track(s, "OUTPUT_TRACK", dttPData);
    r.sample_interval = Read_Opt_Float(s, "SAMPLE_INTERVAL", 0);
    // The high-pass and low-pass filters are independent, each with a switch, a threshold, a
    // replace switch and a replacement value. All of them are handed over even when a switch is
    // off, so the resampler has to look at the switches.
    r.high_pass_filter = Read_Opt_Bool(s, "HIGH_PASS_FILTER", false);
    r.high_pass_threshold = Read_Opt_Float(s, "HIGH_PASS_THRESHOLD", 0);
    r.high_pass_replace = Read_Opt_Bool(s, "HIGH_PASS_REPLACE", false);
    r.high_pass_replacement = Read_Opt_Float(s, "HIGH_PASS_REPLACEMENT", 0);
    r.low_pass_filter = Read_Opt_Bool(s, "LOW_PASS_FILTER", false);
    r.low_pass_threshold = Read_Opt_Float(s, "LOW_PASS_THRESHOLD", 0);
    r.low_pass_replace = Read_Opt_Bool(s, "LOW_PASS_REPLACE", false);
    r.low_pass_replacement = Read_Opt_Float(s, "LOW_PASS_REPLACEMENT", 0);
    r.All_Boreholes = Boreholes_To_Include();
    return Run_Analysis(r, dttPData);
}

bool Run_Pdata_Logarithm()
{
    if (!Project_Open()) return false;
    TPdata_Logarithm r(*dmf);
    r.input_track = Track("PDATA_LOGARITHM", "INPUT_TRACK", dttPData);
    r.output_track = Track("PDATA_LOGARITHM", "OUTPUT_TRACK", dttPData);
    // The kind of computation travels as the stored integer, with 0 when nothing is stored.
    r.computation = Read_Opt_Int("PDATA_LOGARITHM", "COMPUTATION", 0);
    r.All_Boreholes = Boreholes_To_Include();
    return Run_Analysis(r, dttPData);
}

bool Run_Pdata_Add_Random()
{
    if (!Project_Open()) return false;
    TPdata_add_Random r(*dmf);
    r.input_track = Track("PDATA_ADD_RANDOM", "INPUT_TRACK", dttPData);
    r.output_track = Track("PDATA_ADD_RANDOM", "OUTPUT_TRACK", dttPData);
    r.min = Read_Opt_Float("PDATA_ADD_RANDOM", "MIN", 0);
    r.max = Read_Opt_Float("PDATA_ADD_RANDOM", "MAX", 0);
    r.positive_only = Read_Opt_Bool("PDATA_ADD_RANDOM", "POSITIVE_ONLY", false);
    r.All_Boreholes = Boreholes_To_Include();
    return Run_Analysis(r, dttPData);
}

bool Run_Pdata_Normalize()
{
    if (!Project_Open()) return false;
    const std::string s = "PDATA_NORMALIZE";
    TPdata_Normalize r(*dmf);
    r.input_track = Track(s, "INPUT_TRACK", dttPData);
    r.output_track = Track(s, "OUTPUT_TRACK", dttPData);
    // The new range, the two cutoffs and the two grid filters are separate settings; each cutoff
    // and each grid goes with its own on/off switch.
    r.New_Min = Read_Opt_Float(s, "MIN_VALUE", 0);
    r.New_Max = Read_Opt_Float(s, "MAX_VALUE", 0);
    r.Min_Truncation = Read_Opt_Bool(s, "MIN_TRUNCATION", false);
    r.Min_Cutoff = Read_Opt_Float(s, "MIN_CUTOFF", 0);
    // The key is spelled so in the settings.
    r.Max_Truncation = Read_Opt_Bool(s, "MAX_TRUNCTAION", false);
    r.Max_Cutoff = Read_Opt_Float(s, "MAX_CUTOFF", 0);
    r.Upper_Filter = Read_Opt_Bool(s, "UPPER_FILTER", false);
    // Grid names are read as file names, not as plain strings like the track names.
    r.Upper_Grid_Name = Read_Opt_Filename(s, "UPPER_GRID_NAME", "");
    r.Lower_Filter = Read_Opt_Bool(s, "LOWER_FILTER", false);
    r.Lower_Grid_Name = Read_Opt_Filename(s, "LOWER_GRID_NAME", "");
    r.All_Boreholes = Boreholes_To_Include();
    return Run_Analysis(r, dttPData);
}

bool Run_Pdata_2_Idata()
{
    if (!Project_Open()) return false;
    TPdata_2_Idata r(*dmf);
    r.Pdata_Track = Track("PDATA2IDATA", "PDATA_TRACK", dttPData);
    r.Idata_Track = Track("PDATA2IDATA", "IDATA_TRACK", dttIData);
    r.interval_thickness = Read_Opt_Float("PDATA2IDATA", "SAMPLE_INTERVAL", 0);
    r.Conversion = Read_Opt_Int("PDATA2IDATA", "CONVERSION", 0);
    r.All_Boreholes = Boreholes_To_Include();
    // The input is a point track but the result is an interval track, so the interval table is the
    // one to reload.
    return Run_Analysis(r, dttIData);
}

// By_Key chooses between two conversions with the same output track: true goes through a lookup
// table file, false works from the G values. These are plain functions and not TLog_Analyses
// objects, so the guarded step is written out here instead of going through Run_Analysis.
bool Run_Lith_To_Idata(bool By_Key)
{
    if (!Project_Open()) return false;
    const int track = Track("IDATA_0", "TRACK", dttIData);
    bool done = false;
    const bool ran = Run_Guarded_Step([&] {
        // The table name is read only on the by-key path, so the other conversion does not depend
        // on that option.
        done = By_Key ? Run_Lith_To_Idata_By_Key(*dmf, Read_Opt_Filename("LITH2IDATA", "TABLE_NAME", ""), track)
                      : Run_Lith_To_Idata_By_GValue(*dmf, track);
    });
    return ran && done;
}

bool Run_Gamma_To_Grade()
{
    if (!Project_Open()) return false;
    const std::string s = "GAMMA2GRADE";
    TGamma_to_Grade r(*dmf);
    r.gamma_track = Track(s, "GAMMA_TRACK", dttPData);
    r.output_as_idata = Read_Opt_Bool(s, "OUTPUT_AS_IDATA", false);
    // Both grade tracks are looked up whatever the output kind, and output_as_idata tells which of
    // them counts.
    r.idata_grade_track = Track(s, "IDATA_GRADE_TRACK", dttIData);
    r.pdata_grade_track = Track(s, "PDATA_GRADE_TRACK", dttPData);
    r.interval_thickness = Read_Opt_Float(s, "SAMPLE_INTERVAL", 0);
    r.All_Boreholes = Boreholes_To_Include();
    r.universal_constants = Read_Opt_Bool(s, "UNIVERSAL_CONSTANTS", false);
    r.dead_time = Read_Opt_Float(s, "DEAD_TIME", 0);
    r.dead_time_units = Read_Opt_Int(s, "DEAD_TIME_UNITS", 0);
    r.k_factor = Read_Opt_Float(s, "K_FACTOR", 0);
    r.water_factor = Read_Opt_Float(s, "WATER_FACTOR", 0);
    r.casing_factor = Read_Opt_Float(s, "CASING_FACTOR", 0);
    // The reload follows the same switch as the output: with OUTPUT_AS_IDATA true the interval
    // table is reloaded, otherwise the point table.
    return Run_Analysis(r, r.output_as_idata ? dttIData : dttPData);
}

// Serves two commands that differ only in where the grade comes from. Based_On_Idata true takes an
// interval track; false takes a point track and also needs the spacing and the position of the
// points to make intervals of them.
bool Run_GT_Composite(TMaster_Compiler& Run, bool Based_On_Idata)
{
    if (!Project_Open()) return false;
    const std::string s = "GT_COMPOSITE";
    TGT_Compositing r(*dmf);
    r.Create_Report = Read_Opt_Bool(s, "CREATE_REPORT", false);
    // The ledger belongs to the running command and is only passed on here, for the report.
    r.Ledger = Run.Ledger;
    r.based_on_idata = Based_On_Idata;
    if (Based_On_Idata) {
        r.InTrack = Track("IDATA_0", "TRACK", dttIData);
    } else {
        r.InTrack = Track("PDATA_0", "TRACK", dttPData);
        r.sample_spacing = Read_Opt_Float("PDATA_GT_COMPOSITE", "SAMPLE_SPACING", 0);
        r.pdata_represents_top = Read_Opt_Bool("PDATA_GT_COMPOSITE", "PDATA_REPRESENTS_TOP", false);
    }
    r.Report_Type = Read_Opt_Int(s, "REPORT_TYPE", 0);
    r.output_to_idata = Read_Opt_Bool(s, "OUTPUT_TO_IDATA", false);
    // Fills one pair of fields through references: the switch for an output and the interval track
    // it goes to. For example, the first call reads SAVE_THICKNESS into Save_Thickness and
    // resolves THICKNESS_TRACK into Thickness_Track, even if the switch is off.
    const auto output = [&](const char* Save, const char* Track_Key, bool& On, std::int32_t& Id) {
        On = Read_Opt_Bool(s, Save, false);
        Id = Track(s, Track_Key, dttIData);
    };
    output("SAVE_THICKNESS", "THICKNESS_TRACK", r.Save_Thickness, r.Thickness_Track);
    output("SAVE_SUM_GT", "SUM_GT_TRACK", r.Save_Sum_GT, r.Sum_GT_Track);
    output("SAVE_AVERAGE_GT", "AVERAGE_GT_TRACK", r.Save_Average_GT, r.Average_GT_Track);
    output("SAVE_MAXIMUM_GRADE", "MAXIMUM_GRADE_TRACK", r.Save_Maximum_Grade, r.Maximum_Grade_Track);
    output("SAVE_MINIMUM_GRADE", "MINIMUM_GRADE_TRACK", r.Save_Minimum_Grade, r.Minimum_Grade_Track);
    output("SAVE_MAX_GRADE_D1", "MAX_GRADE_D1_TRACK", r.Save_Max_Grade_D1, r.Max_Grade_D1_Track);
    r.Minimum_Grade = Read_Opt_Float(s, "MINIMUM_GRADE", 0);
    r.Maximum_Grade = Read_Opt_Float(s, "MAXIMUM_GRADE", 0);
    r.Maximum_Waste_Thickness = Read_Opt_Float(s, "MAXIMUM_WASTE_THICKNESS", 0);
    r.z_decimals = Read_Opt_Int(s, "Z_DECIMALS", 0);
    // Depth and elevation limits are two separate filters, so the limits of each matter only
    // together with its own switch.
    r.Depth_Filtering = Read_Opt_Bool(s, "DEPTH_FILTERING", false);
    r.Minimum_Depth = Read_Opt_Float(s, "MINIMUM_DEPTH", 0);
    r.Maximum_Depth = Read_Opt_Float(s, "MAXIMUM_DEPTH", 0);
    r.Elevation_Filtering = Read_Opt_Bool(s, "ELEVATION_FILTERING", false);
    r.Minimum_Elevation = Read_Opt_Float(s, "MINIMUM_ELEVATION", 0);
    r.Maximum_Elevation = Read_Opt_Float(s, "MAXIMUM_ELEVATION", 0);
    r.All_Boreholes = Boreholes_To_Include();
    // The outputs are interval tracks for both kinds of input, so the interval table is reloaded
    // even when the grade came from points.
    return Run_Analysis(r, dttIData);
}

bool Run_Bitmaps_To_Colors()
{
    if (!Project_Open()) return false;
    TBitmaps_to_Colors r(*dmf);
    r.high_resolution = Read_Opt_Bool("BITMAPS_TO_COLOR", "HIGH_RESOLUTION", false);
    r.sampling_interval = Read_Opt_Float("BITMAPS_TO_COLOR", "SAMPLING_INTERVAL", 0);
    r.All_Boreholes = Boreholes_To_Include();
    // dttUnknown skips the table reload; the registered command sends the data pages back to their
    // first page instead.
    return Run_Analysis(r, dttUnknown);
}

bool Run_Comments_To_Color()
{
    if (!Project_Open()) return false;
    TComments_to_Color r(*dmf);
    r.All_Boreholes = Boreholes_To_Include();
    // With REPLACE off the colour becomes -1, which stands for no replacement, and REPLACE_COLOR
    // is not read at all.
    r.replacement_color =
        Read_Opt_Bool("COMMENTS_TO_COLOR", "REPLACE", false) ? Read_Opt_Int("COMMENTS_TO_COLOR", "REPLACE_COLOR", 0) : -1;
    return Run_Analysis(r, dttUnknown);
}

// Registers a runner that needs neither the compiler nor the context; commands that do need them
// build their row by hand further down.
void Add(TCommand_Registry& Registry, int Command, bool Backup_First, std::function<bool()> Run)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Backup_First = Backup_First;
    // The runner is moved into the lambda because the row outlives this call.
    row.Body = [Run = std::move(Run)](TMaster_Compiler&, TCommand_Context&) { return Run(); };
    Registry.Register(std::move(row));
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Register_Plot_Commands(Registry);
    Add(Registry, 345, false, Run_Idata_Resample);
    Add(Registry, 512, true, Run_Pdata_Resampler);
    Add(Registry, 504, true, Run_Pdata_Add_Random);
    Add(Registry, 508, true, Run_Pdata_Logarithm);
    Add(Registry, 1016, true, Run_Pdata_Normalize);
    Add(Registry, 1073, true, Run_Pdata_2_Idata);
    // Both lithology commands share one runner: 433 passes true for the table lookup, 434 false
    // for the G values.
    Add(Registry, 433, true, [] { return Run_Lith_To_Idata(true); });
    Add(Registry, 434, true, [] { return Run_Lith_To_Idata(false); });
    Add(Registry, 241, true, Run_Gamma_To_Grade);
    // The rock colours rewritten, the manager's data pages start again on their first page.
    for (const auto& [command, run] : {std::pair{159, &Run_Comments_To_Color}, std::pair{584, &Run_Bitmaps_To_Colors}})
        Add(Registry, command, false, [run] {
            // The result is kept while the pages are reset, so the reset happens after a failed
            // run too. The hook is optional and is skipped when none is installed.
            const bool ok = run();
            if (const auto& show = Executor_Services().Show_First_Data_Page) show();
            return ok;
        });

    // One loop builds both compositing rows. Command 340 gets no backup and interval input; 500
    // gets a backup and point input.
    for (int command : {340, 500}) {
        TCommand_Row row;
        row.Commands = {command};
        row.Outputs = {4};
        row.Backup_First = command == 500;
        row.Ledger_Released_On_Failure = true;
        // The number is captured by value because the body runs long after the loop has ended.
        row.Body = [command](TMaster_Compiler& Run, TCommand_Context&) { return Run_GT_Composite(Run, command == 340); };
        Registry.Register(std::move(row));
    }

    // This row is built by hand because its body needs the grid and the columns that the context
    // brings.
    TCommand_Row grids;
    grids.Commands = {274};
    grids.Data_Source_Section = "GRIDS_2_LOGS";
    grids.Loader = TData_Source_Loader::Command_Columns;
    grids.Body = [](TMaster_Compiler&, TCommand_Context& Context) {
        if (!Project_Open()) return false;
        TGrids_To_Logs_Compiler g(274, Context.Grid);
        // Column positions are taken over only for an external source; otherwise the compiler
        // keeps the ones it was constructed with.
        if (Context.External_Source) g.Source_Columns = Context.Columns;
        bool done = false;
        // The && evaluates the guarded step first, so done already holds the result of Process
        // when it is read.
        return Run_Guarded_Step([&] { done = g.Process(*dmf); }) && done;
    };
    Registry.Register(std::move(grids));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Downhole_Commands
