#include "compilers/charts/Chart_Commands.h"

#include "compilers/charts/Classification_Scattergram.h"
#include "compilers/charts/Dendrogram_3D.h"
#include "compilers/charts/Point_Distance_Stats.h"
#include "compilers/charts/Pop_Class_Compiler.h"
#include "compilers/charts/QAPF.h"
#include "compilers/charts/Sphere_Plot.h"
#include "compilers/charts/Sieve.h"
#include "compilers/charts/Ternary_Compiler.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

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

// Commands 732-737: polylines (732, 734, 736) or points (733, 735, 737) on a flat chart, a 2D
// globe or a 3D globe. A polyline source names the polyline files in its X_COLUMN; a point
// source maps its columns.
TCommand_Row Sphere_Plot_Row(std::vector<int> Commands, int Output, TData_Source_Loader Loader)
{
    TCommand_Row row;
    row.Commands = std::move(Commands);
    row.Outputs = {Output};
    row.Data_Source_Section = "SPHEREPLOT";
    row.Loader = Loader;
    row.Body = [Loader](TMaster_Compiler& Run, TCommand_Context& Context) {
        TGU_SpherePlot plot(static_cast<int>(Run.Command), Context.Grid);
        if (Context.External_Source) {
            if (Loader == TData_Source_Loader::Value_Column)
                plot.External_File_Column = Context.Columns.empty() ? -1 : Context.Columns[0];
            else
                plot.External_Point_Columns = Context.Columns;
        }
        plot.Zb2D = Run.Zb2D.get();
        plot.Zb3D = Run.Zb3D.get();
        // A missing outline file raises its file error; the run reports it and fails.
        bool done = false;
        return Run_Guarded_Step([&] { done = plot.ProcessMe(); }) && done;
    };
    return row;
}

// Command 1078: population numbers written into the datasheet itself, no output document.
TCommand_Row Population_Classification_Row()
{
    TCommand_Row row;
    row.Commands = {1078};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        return Run_Population_Classification(Run.Command, Context.Grid);
    };
    return row;
}

// Command 847: the point distance statistics into a ledger, released when the run fails.
TCommand_Row Point_Distance_Stats_Row()
{
    TCommand_Row row;
    row.Commands = {847};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Data_Source_Section = "POINT_DISTSTATS";
    row.Loader = TData_Source_Loader::XYZ;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TPoint_Distance_Stats_Compiler stats(Run.Command, Context.Grid);
        if (Context.External_Source && Context.Columns.size() == 3) {
            stats.External_X = Context.Columns[0];
            stats.External_Y = Context.Columns[1];
            stats.External_Z = Context.Columns[2];
        }
        stats.Ledger = Run.Ledger;
        return stats.ProcessMe();
    };
    return row;
}

// Command 1061: the dendrogram scene, with REPORT also a ledger of the merges.
TCommand_Row Dendrogram_Row()
{
    TCommand_Row row;
    row.Commands = {1061};
    row.Outputs = {2};
    row.Data_Source_Section = "DENDROGRAM";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        const bool report = Read_Opt_Bool("DENDROGRAM", "REPORT", true);
        if (report) Run.Prepare_Output(4);
        TDendrogram_Compiler dendrogram(Run.Command, Context.Grid, false);
        if (Context.External_Source) dendrogram.External_Columns = Context.Columns;
        dendrogram.Zb3D = Run.Zb3D.get();
        dendrogram.Ledger = report ? Run.Ledger : nullptr;
        if (!dendrogram.ProcessMe()) {
            if (report) Run.Release_Ledger();
            return false;
        }
        return !report || Run.Finish_Output(4);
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
    Registry.Register(Sphere_Plot_Row({732, 734}, 1, TData_Source_Loader::Value_Column));
    Registry.Register(Sphere_Plot_Row({733, 735}, 1, TData_Source_Loader::Command_Columns));
    Registry.Register(Sphere_Plot_Row({736}, 2, TData_Source_Loader::Value_Column));
    Registry.Register(Sphere_Plot_Row({737}, 2, TData_Source_Loader::Command_Columns));
    Registry.Register(Population_Classification_Row());
    Registry.Register(Point_Distance_Stats_Row());
    Registry.Register(Dendrogram_Row());
    Registry.Register(Sieve_Row());
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Chart_Commands
