/*
 * Fills the command table for downhole plotting. Each row pairs a command number with a Body that
 * runs later, when the command is carried out; apart from 445, which calls a free function, a Body
 * creates its own compiler, hands it what it needs from the running master compiler and returns
 * its success as a bool. The lambdas capture nothing, so all state reaches them through their
 * arguments and the settings. Two rows can also name the file they write.
 */
#include "compilers/downhole/Downhole_Plot_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/downhole/Litho_Physics.h"
#include "compilers/downhole/Log_Digitizer.h"
#include "compilers/downhole/Log_Map.h"
#include "compilers/downhole/Pdata_Litho_Stats.h"
#include "compilers/downhole/Tdata_Time_Series.h"
#include "compilers/downhole/Time_Series.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"

#include <utility>

namespace Downhole_Commands {

// Each row is moved into the registry once filled, so its local variable must not be used after
// that Register call.
void Register_Plot_Commands(TCommand_Registry& Registry)
{
    TCommand_Row model;
    model.Commands = {444};
    model.Outputs = {0, 4};
    model.Ledger_Released_On_Failure = true;
    model.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TLitho_Physics compiler;
        // get() leaves Run owning the diagram; the compiler only borrows it for the length of this
        // Body.
        compiler.Zb2D = Run.Zb2D.get();
        compiler.Ledger = Run.Ledger;
        return compiler.Process();
    };
    model.Output_Files = [](const TMaster_Compiler&) {
        const std::string grid = Read_Opt_Filename("LITHOPHYSICS", "OUTPUT_GRID", "");
        // An unset name gives an empty list, not a list holding one empty name.
        return grid.empty() ? std::vector<std::string>{} : std::vector<std::string>{grid};
    };
    Registry.Register(std::move(model));

    TCommand_Row predict;
    predict.Commands = {445};
    predict.Backup_First = true;
    predict.Body = [](TMaster_Compiler&, TCommand_Context&) { return Run_Lithophysical_Predictor(); };
    Registry.Register(std::move(predict));

    TCommand_Row stats;
    stats.Commands = {507};
    stats.Outputs = {0, 4};
    stats.Ledger_Released_On_Failure = true;
    stats.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TVN_Pdata_Litho_Stats_Object chart;
        chart.Create_Diagram = true;
        chart.Zb2D = Run.Zb2D.get();
        // A failed chart ends the command before any report is tried. Without CREATE_REPORT the
        // chart alone counts as success; otherwise the result is that of a second object, which
        // fills the ledger and is given no diagram.
        if (!chart.Process()) return false;
        if (!Read_Opt_Bool("PDATA_LITHO_STATS", "CREATE_REPORT", false)) return true;
        TVN_Pdata_Litho_Stats_Object report;
        report.Create_Ledger = true;
        report.Ledger = Run.Ledger;
        return report.Process();
    };
    Registry.Register(std::move(stats));

    TCommand_Row digitize;
    digitize.Commands = {1040};
    digitize.Body = [](TMaster_Compiler&, TCommand_Context&) {
        TLogDig_Compiler compiler;
        return compiler.Process();
    };
    digitize.Output_Files = [](const TMaster_Compiler&) {
        // CSV_FILE counts only while OUTPUT_CSV is on, so a name left in the settings is not
        // listed as an output.
        const std::string csv =
            Read_Opt_Bool("LOGDIG", "OUTPUT_CSV", false) ? Read_Opt_Filename("LOGDIG", "CSV_FILE", "") : std::string();
        return csv.empty() ? std::vector<std::string>{} : std::vector<std::string>{csv};
    };
    Registry.Register(std::move(digitize));

    TCommand_Row series;
    series.Commands = {1090};
    series.Outputs = {0};
    series.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TTime_Series_Compiler compiler;
        compiler.Zb2D = Run.Zb2D.get();
        compiler.SuperGrid = Context.Grid;
        return compiler.Process();
    };
    Registry.Register(std::move(series));

    TCommand_Row tdata;
    tdata.Commands = {1100};
    tdata.Outputs = {0};
    tdata.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TTdataTimeSeriesCompiler compiler;
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.Process();
    };
    Registry.Register(std::move(tdata));

    TCommand_Row map;
    map.Commands = {463};
    map.Outputs = {5};
    map.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TLog_Map_Compiler compiler;
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.Process();
    };
    Registry.Register(std::move(map));

    TCommand_Row plan;
    plan.Commands = {464};
    plan.Outputs = {5};
    plan.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TLog_Plan_Compiler compiler;
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.Process();
    };
    Registry.Register(std::move(plan));
}

}  // namespace Downhole_Commands
