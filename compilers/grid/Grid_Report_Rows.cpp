#include "compilers/grid/Grid_Report_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/grid/GT_Volumetrics.h"
#include "compilers/grid/Isopach_Volume.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {

// Rows 324 and 325: the external source's columns (X, Y, then thickness and grade, or base,
// top and grade) replace the column options; with GENERAL CREATE_2D the grids are drawn too.
TCommand_Row GT_Volumetrics_Row(int Command)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Data_Source_Section = "GT_VOLUMETRICS";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        GT_Object gt;
        gt.Command = static_cast<std::uint32_t>(Run.Command);
        gt.SuperGrid = Context.Grid;
        gt.Ledger = Run.Ledger;
        const std::vector<int>& c = Context.Columns;
        if (Context.External_Source && c.size() >= 4) {
            gt.X_Column = c[0], gt.Y_Column = c[1];
            if (Run.Command == 324) {
                gt.Thickness_Column = c[2], gt.Grade_Column = c[3];
            } else if (c.size() >= 5) {
                gt.Z_Base_Column = c[2], gt.Z_Top_Column = c[3], gt.Grade_Column = c[4];
            }
        }
        const bool maps = Read_Opt_Bool("GENERAL", "CREATE_2D", false);
        if (maps) {
            Run.Prepare_Output(1);
            gt.Zb2D = Run.Zb2D.get();
        }
        if (!gt.Crunch()) {
            Current_Logger->Add("Error: Unable to complete process.");
            return false;
        }
        return !maps || Run.Finish_Output(1);
    };
    return row;
}

// Row 1091: the isopach report on the datasheet's control points (or the external source's).
TCommand_Row Isopach_Volume_Row()
{
    TCommand_Row row;
    row.Commands = {1091};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        return Run.Ledger && Isopach_Volume_Report(Context.Grid, *Run.Ledger);
    };
    return row;
}

}  // namespace

void Add_Grid_Report_Rows(TCommand_Registry& Registry)
{
    Registry.Register(GT_Volumetrics_Row(324));
    Registry.Register(GT_Volumetrics_Row(325));
    Registry.Register(Isopach_Volume_Row());
}
