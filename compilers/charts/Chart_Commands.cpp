#include "compilers/charts/Chart_Commands.h"

#include "compilers/charts/Classification_Scattergram.h"
#include "compilers/charts/QAPF.h"
#include "compilers/charts/Sieve.h"
#include "compilers/charts/Ternary_Compiler.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cstdint>

namespace Chart_Commands {
namespace {

// Command 665: an external source gains one output column at its end for the class names.
TCommand_Row Classification_Scattergram_Row()
{
    TCommand_Row row;
    row.Commands = {665};
    row.Outputs = {0};
    row.Data_Source_Section = "SCATCLASS_1";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Results_Written_Back = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TSpecialized_Scattergram chart;
        chart.SuperGrid = Context.Grid;
        chart.Zb2D = Run.Zb2D.get();
        if (Context.External_Source && Context.Grid) {
            TSuperGrid& grid = *Context.Grid;
            const auto column = [&](std::size_t i) { return i < Context.Columns.size() ? Context.Columns[i] : -1; };
            chart.x_column = column(0);
            chart.y_column = column(1);
            chart.External_Symbol = column(2);
            if (Read_Opt_Bool("SCATCLASS", "CLASSIFY", false)) {
                int out = grid.ColCount();
                if (Read_Opt_Int("SCATCLASS_1", "DATA_SOURCE", 0) == 1) {
                    out = grid.First_Unused_Data_Column();
                    for (int c : Context.Columns) out = std::max(out, c + 1);
                }
                grid.SetColCount(std::max(grid.ColCount(), out + 1));
                chart.output_column = out;
                Context.Result_Columns = {out};
                Context.Result_Titles = {"Classification"};
            }
        }
        if (!chart.Process()) return false;
        Context.Written_Rows = chart.Written_Rows;
        return true;
    };
    return row;
}

// Command 57: the QAPF chart of the datasheet's samples, their names written into it.
TCommand_Row QAPF_Row()
{
    TCommand_Row row;
    row.Commands = {57};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TQAPF_Compiler qapf;
        qapf.Zb2D = Run.Zb2D.get();
        return qapf.Process(Context.Grid);
    };
    return row;
}

// Command 798: one ternary diagram of the datasheet or of the TERNARY DATA_SOURCE file.
TCommand_Row Ternary_Row()
{
    TCommand_Row row;
    row.Commands = {798};
    row.Outputs = {0};
    row.Data_Source_Section = "TERNARY";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TTernary_Compiler ternary(static_cast<std::uint32_t>(Run.Command), Context.Grid);
        if (Context.External_Source) ternary.External_Columns = Context.Columns;
        ternary.Zb2D = Run.Zb2D.get();
        return ternary.ProcessMe();
    };
    return row;
}

// Command 799: a map with one small ternary diagram per row, each from the datasheet file the
// row names; rows that fail are reported and the map keeps the others.
TCommand_Row Ternary_Map_Row()
{
    TCommand_Row row;
    row.Commands = {799};
    row.Outputs = {5};
    row.Data_Source_Section = "TERNARY_MAP";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TTernary_Map_Compiler map(Context.Grid);
        if (Context.External_Source) map.External_Columns = Context.Columns;
        map.Zb2D = Run.Zb2D.get();
        return map.ProcessMe();
    };
    return row;
}

// Command 678: the ledger is prepared, and finished after success, only with GENERATE_REPORT.
TCommand_Row Sieve_Row()
{
    TCommand_Row row;
    row.Commands = {678};
    row.Outputs = {0};
    row.Data_Source_Section = "SIEVE";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        const bool report = Read_Opt_Bool("SIEVE", "GENERATE_REPORT", false);
        if (report) Run.Prepare_Output(4);
        TSieve_Analysis sieve;
        if (Context.External_Source) sieve.External_Columns = Context.Columns;
        Zb2D_Object* chart = Run.Zb2D.get();
        if (!sieve.Process(Context.Grid, chart, Run.Ledger)) {
            Run.Release_Ledger();
            return false;
        }
        return !report || Run.Finish_Output(4);
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Classification_Scattergram_Row());
    Registry.Register(QAPF_Row());
    Registry.Register(Ternary_Row());
    Registry.Register(Ternary_Map_Row());
    Registry.Register(Sieve_Row());
}

}  // namespace Chart_Commands
