/*
 * Builds the command rows of the statistics family and registers them. A builder fills a
 * TCommand_Row with its command number, output kind and data source, plus a Body that runs later,
 * reads its options at that moment and returns whether it succeeded. Chart bodies draw into
 * Run.Zb2D, and the grid statistics body fills Run.Ledger. Register_Family leads to
 * Register_Commands, which adds these rows and those of the sibling report units, then declares
 * their pages and columns.
 */
#include "compilers/stats/Stats_Commands.h"

#include "compilers/stats/Borehole_Report_Commands.h"
#include "compilers/stats/Box_Plot.h"
#include "compilers/stats/Column_Stats.h"
#include "compilers/stats/Grid_Reserves.h"
#include "compilers/common/Histogram.h"
#include "compilers/stats/Infrastructure_Quick.h"
#include "compilers/common/Scattergram.h"
#include "compilers/stats/Solid_Volumetrics_Commands.h"
#include "compilers/stats/Trench_Report.h"
#include "compilers/stats/Trend_Survey_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Files.h"
#include "commands/Output_Services.h"
#include "core/File_Paths.h"
#include "core/Text_Files.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Grid_Stats.h"
#include "plot2d/Diagram.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "commands/Family_Registrar.h"

#include <QStringConverter>

namespace Stats_Commands {
namespace {

TCommand_Row Grid_Stats_Row()
{
    TCommand_Row row;
    row.Commands = {322};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TGrid_Stats stats;
        stats.Grid_Name = Read_Opt_Filename("GRID_STATS", "INPUT_GRID", "");
        // The statistics are computed before the ledger is looked at. Failing either test returns
        // false, the case that Ledger_Released_On_Failure covers.
        if (!stats.Compute_Stats_From_File() || !Run.Ledger) return false;
        stats.Populate_Ledger_Title_Column(*Run.Ledger);
        stats.Populate_Ledger_Data_Column(*Run.Ledger, 3);
        return true;
    };
    return row;
}

TCommand_Row Grid_Init_Row()
{
    TCommand_Row row;
    row.Commands = {296};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        const std::string s = "GRID_INIT";
        // Passed empty: the plane comes from the options below, not from data points.
        TParticles none;
        if (!Initialize_Grid_From_Points(none, Read_Opt_Filename(s, "OUTPUT_GRID", ""),
                                         Read_Opt_Bool(s, "HORIZONTAL", false), Read_Opt_Float(s, "DEFAULT_Z", 0.0),
                                         Read_Opt_Float(s, "DIP_DIRECTION", 0.0), Read_Opt_Float(s, "DIP_AMOUNT", 0.0),
                                         true, Read_Opt_Float(s, "REFERENCE_X", 0.0),
                                         Read_Opt_Float(s, "REFERENCE_Y", 0.0), Read_Opt_Float(s, "REFERENCE_Z", 0.0)))
            return false;
        // The grid file must exist by now, as both the display and the export work from
        // OUTPUT_GRID. A failed display does not return here, so the export still gets its turn.
        bool ok = Run.Display_Output_Grid(s, "OUTPUT_GRID");
        if (Read_Opt_Bool("GRID_EXPORT", "EXPORT", false)) {
            const TExecutor_Services& e = Executor_Services();
            // The earlier result is tested last on purpose: placed first, a failed display would
            // skip the export. Service_Ready comes before the call so that an export service that
            // is not ready is not called.
            ok = Service_Ready(e.Export_Grid, "The grid export") &&
                 e.Export_Grid(Read_Opt_Int("GRID_EXPORT", "EXPORT_CMD", 0), Read_Opt_Filename(s, "OUTPUT_GRID", "")) &&
                 ok;
        }
        return ok;
    };
    return row;
}

// Command 328: the datasheet's column, or the value column of the external source.
TCommand_Row Histogram_Row()
{
    TCommand_Row row;
    row.Commands = {328};
    row.Outputs = {0};
    row.Data_Source_Section = "HISTOGRAM";
    row.Loader = TData_Source_Loader::Value_Column;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D || !Context.Grid) return false;
        // An external source has its column already resolved, so Columns[0] wins over
        // INPUT_COLUMN, which counts positions in the datasheet. If nothing was resolved, the
        // option is used after all.
        const int column = Context.External_Source && !Context.Columns.empty()
                               ? Context.Columns[0]
                               : Read_Opt_Int("HISTOGRAM", "INPUT_COLUMN", 0);
        return DataGrid_To_Histogram(*Context.Grid, column, *Run.Zb2D);
    };
    return row;
}

// Command 486: the column range of the datasheet, or the first two resolved columns of the
// MULTIHIST DATA_SOURCE file.
TCommand_Row Multi_Histogram_Row()
{
    TCommand_Row row;
    row.Commands = {486};
    row.Outputs = {0};
    row.Data_Source_Section = "MULTIHIST";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Context.Grid) return false;
        int first = Read_Opt_Int("MULTIHIST", "STARTING_COLUMN", 0), last = Read_Opt_Int("MULTIHIST", "ENDING_COLUMN", 0);
        // Both ends must be resolved to replace the options; with a single resolved column the
        // range from STARTING_COLUMN and ENDING_COLUMN stays in force.
        if (Context.External_Source && Context.Columns.size() >= 2) {
            first = Context.Columns[0];
            last = Context.Columns[1];
        }
        // The chart goes over as a raw pointer and may be null here, whereas the other chart rows
        // stop first.
        return Multi_Histogram(*Context.Grid, first, last, Run.Zb2D.get());
    };
    return row;
}

TCommand_Row Grid_Histogram_Row()
{
    TCommand_Row row;
    row.Commands = {294};
    row.Outputs = {0};
    // Needs no datasheet: Grid_Histogram gets just the chart and finds its grid through the
    // options.
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Zb2D && Grid_Histogram(*Run.Zb2D); };
    return row;
}

// Command 666: the scattergram of two columns of the datasheet.
TCommand_Row Scattergram_Row()
{
    TCommand_Row row;
    row.Commands = {666};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TScattergram_Compiler scattergram(666, Context.Grid, false);
        // Borrowed pointer: Run keeps ownership of the chart, and the compiler object ends with
        // this call.
        scattergram.Zb2D = Run.Zb2D.get();
        return scattergram.ProcessMe();
    };
    return row;
}

// Command 1065: the box plot of the datasheet's MULTIVAR columns.
TCommand_Row Box_Plot_Columns_Row()
{
    TCommand_Row row;
    row.Commands = {1065};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TBoxPlot_Compiler boxes(1065, Context.Grid, false);
        boxes.Zb2D = Run.Zb2D.get();
        return boxes.ProcessMe();
    };
    return row;
}

// Commands 1066-1068: the chosen tracks of one kind into the prepared chart.
TCommand_Row Box_Plot_Tracks_Row(int Command, TDataTrackType Kind)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {0};
    // Command and Kind are captured by value because the Body is called long after this builder
    // has returned; references to its parameters would dangle.
    row.Body = [Command, Kind](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TBoxPlot_Compiler boxes(Command, Context.Grid, false);
        boxes.Zb2D = Run.Zb2D.get();
        return boxes.Extract_Data(Kind);
    };
    return row;
}

// Commands 1069-1071: one box per enabled borehole, on diagrams of their own.
TCommand_Row Box_Plot_Boreholes_Row(int Command, TDataTrackType Kind)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Command, Kind](TMaster_Compiler& Run, TCommand_Context& Context) {
        TBoxPlot_Compiler boxes(Command, Context.Grid, false);
        return boxes.Extract_Data_All_BHs(Kind, Run);
    };
    return row;
}

}  // namespace

// The track kind is fixed here by number: 1066 and 1069 take I-data, 1067 and 1070 P-data, 1068
// and 1071 T-data. Declare_Commands repeats this pairing in its page lists, so a change must be
// made in both places.
void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Grid_Stats_Row());
    Registry.Register(Grid_Init_Row());
    Registry.Register(Histogram_Row());
    Registry.Register(Grid_Histogram_Row());
    Registry.Register(Multi_Histogram_Row());
    Registry.Register(Scattergram_Row());
    Registry.Register(Box_Plot_Columns_Row());
    Registry.Register(Box_Plot_Tracks_Row(1066, dttIData));
    Registry.Register(Box_Plot_Tracks_Row(1067, dttPData));
    Registry.Register(Box_Plot_Tracks_Row(1068, dttTData));
    Registry.Register(Box_Plot_Boreholes_Row(1069, dttIData));
    Registry.Register(Box_Plot_Boreholes_Row(1070, dttPData));
    Registry.Register(Box_Plot_Boreholes_Row(1071, dttTData));
    Column_Stats_Commands::Register_Commands(Registry);
    Add_Bench_Volumetrics_Rows(Registry);
    Registry.Register(Grid_Reserves_Row());
    Add_Trench_Report_Rows(Registry);
    Add_Borehole_Report_Rows(Registry);
    Add_Trend_Drawdown_Survey_Rows(Registry);
    Add_Infrastructure_Quick_Rows(Registry);
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Stats_Commands
