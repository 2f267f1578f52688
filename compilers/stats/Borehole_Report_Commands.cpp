/*
 * Builds the registry rows of four commands and hands them over; the bodies run only when a
 * command does. Two pass the run's ledger to a report compiler, and two fill the main datasheet
 * with layers of one kind.
 */
#include "compilers/stats/Borehole_Report_Commands.h"

#include "compilers/stats/Lith_Thickness_Report.h"
#include "compilers/stats/Strat_2_Datasheet.h"
#include "compilers/stats/Strat_Thickness_Report.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "datasheet/SuperGrid_Core.h"

namespace {

// Compiler is captured by value, so the row can outlive this call. Without a ledger the body
// returns false and the compiler is not called.
TCommand_Row Ledger_Row(int Command, bool (*Compiler)(TSuperGrid&))
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Body = [Compiler](TMaster_Compiler& Run, TCommand_Context&) { return Run.Ledger && Compiler(*Run.Ledger); };
    return row;
}

TCommand_Row Strat_To_Datasheet_Row(int Command, TLayerTrackType Kind)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Kind](TMaster_Compiler&, TCommand_Context&) {
        const TOutput_Services& s = Output_Services();
        // The checks go in order: the service, the sheet it returns, then Can_Continue, before the
        // compiler is given the sheet.
        if (!Service_Ready(s.Main_Datasheet, "The main window's datasheet")) return false;
        TSuperGrid* main = s.Main_Datasheet();
        if (!main) return Report_Not_Built("The main window's datasheet");
        if (!main->Can_Continue()) return false;
        TStrat_2_Datasheet_Compiler compiler;
        compiler.LayerType = Kind;
        compiler.SuperGrid = main;
        if (!compiler.Process()) return false;
        if (s.Show_Main_Datasheet) s.Show_Main_Datasheet();
        // Reached only after the compiler succeeds; a failed run leaves the cursor and modified
        // mark alone here.
        main->Move_Cursor(2, main->FixedRows());
        main->Update_MetaData(false, false);
        main->SetModified(true);
        return true;
    };
    return row;
}

}  // namespace

void Add_Borehole_Report_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Ledger_Row(1096, Lith_Thickness_Report_Compiler));
    Registry.Register(Ledger_Row(748, Strat_Thickness_Report_Compiler));
    Registry.Register(Strat_To_Datasheet_Row(125, lttStrat));
    Registry.Register(Strat_To_Datasheet_Row(502, lttZerezIviri));
}
