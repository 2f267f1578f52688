/*
 * Builds the command rows that connect four command numbers to their compilers. Each row carries
 * its settings and a Body lambda, which checks what it needs, runs the compiler and returns its
 * success. The trend rows and the survey row work on the sheet in Context.Grid, which may be a
 * loaded external source. The drawdown row instead prepares and finishes its two outputs itself.
 */
#include "compilers/stats/Trend_Survey_Commands.h"

#include "compilers/stats/Single_Well_Drawdown.h"
#include "compilers/stats/Trend_Reports.h"
#include "compilers/stats/TriSurv.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"

#include <string>

namespace {

// The X, Y, Z columns: those the loader resolved in an external source, else the section's.
void XYZ_Columns(const TCommand_Context& Context, const std::string& Section, int& X, int& Y, int& Z)
{
    // With fewer than three resolved columns even an external source falls back to the section's
    // keys, where a missing key gives 0.
    if (Context.External_Source && Context.Columns.size() >= 3) {
        X = Context.Columns[0], Y = Context.Columns[1], Z = Context.Columns[2];
        return;
    }
    X = Read_Opt_Int(Section, "X_COLUMN", 0);
    Y = Read_Opt_Int(Section, "Y_COLUMN", 0);
    Z = Read_Opt_Int(Section, "Z_COLUMN", 0);
}

TCommand_Row Trend_Report_Row()
{
    TCommand_Row row;
    row.Commands = {804};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Data_Source_Section = "TRENDREP";
    row.Loader = TData_Source_Loader::XYZ;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        // The report needs both a sheet to read and a ledger to write, so the command fails if
        // either is absent.
        if (!Context.Grid || !Run.Ledger) return false;
        int x = 0, y = 0, z = 0;
        XYZ_Columns(Context, "TRENDREP", x, y, z);
        return Trend_Surface_Report(*Context.Grid, x, y, z, *Run.Ledger);
    };
    return row;
}

TCommand_Row Trend_Residuals_Row()
{
    TCommand_Row row;
    row.Commands = {805};
    row.Data_Source_Section = "TREND_RESIDUALS";
    row.Loader = TData_Source_Loader::XYZ;
    row.Body = [](TMaster_Compiler&, TCommand_Context& Context) {
        if (!Context.Grid) return false;
        int x = 0, y = 0, z = 0;
        XYZ_Columns(Context, "TREND_RESIDUALS", x, y, z);
        return Compute_Trend_Residuals(*Context.Grid, x, y, z, Context.External_Source);
    };
    return row;
}

// The section is finished before the ledger, with the border dimensioning held off meanwhile.
TCommand_Row Single_Well_Drawdown_Row()
{
    TCommand_Row row;
    row.Commands = {197};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        Run.Prepare_Output(6);
        Run.Prepare_Output(4);
        TSingle_Well_Drawdown_Compiler c;
        // The compiler only borrows the ledger and the diagram; Run keeps the diagram's ownership,
        // so Process must end before Zb2D is reset.
        c.Ledger = Run.Ledger;
        c.Zb2D = Run.Zb2D.get();
        // A failed run drops both prepared outputs, so neither a half-filled ledger nor a partial
        // diagram is left in Run.
        if (!c.Process()) {
            Run.Release_Ledger();
            Run.Zb2D.reset();
            return false;
        }
        // Saved is initialised before the constructor body writes 0, so it holds the user's
        // setting. The destructor puts it back when the scope ends, also when Finish_Output
        // throws.
        struct THold {
            int Saved = Read_Opt_Int("PERI2D", "BORDER_DIMENSIONING", 0);
            THold() { Write_Opt_Int(nullptr, "PERI2D", "BORDER_DIMENSIONING", 0); }
            ~THold() { Write_Opt_Int(nullptr, "PERI2D", "BORDER_DIMENSIONING", Saved); }
        };
        bool ok = false;
        {
            // The inner scope ends the hold before output 4 is finished, so the ledger is finished
            // with the setting restored.
            THold hold;
            ok = Run.Finish_Output(6);
        }
        // Finish_Output(4) stands first so that it runs even when output 6 failed; with ok in
        // front, short-circuiting would skip the ledger.
        return Run.Finish_Output(4) && ok;
    };
    return row;
}

TCommand_Row Survey_Sightings_Row()
{
    TCommand_Row row;
    row.Commands = {808};
    row.Data_Source_Section = "TRISURV";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Results_Written_Back = true;
    row.Body = [](TMaster_Compiler&, TCommand_Context& Context) {
        if (!Context.Grid) return false;
        TTriSurv_Compiler c(808, Context.Grid, false);
        if (Context.External_Source) {
            c.External_Columns = Context.Columns;
            // Results from an external source go into three new columns behind its data. With a
            // first free column of 9 they are 9, 10 and 11, and the sheet needs at least 12
            // columns.
            const int first = Context.Grid->First_Free_Column();
            if (Context.Grid->ColCount() < first + 3) Context.Grid->SetColCount(first + 3);
            c.Output_Columns = {first, first + 1, first + 2};
        }
        if (!c.ProcessMe()) return false;
        if (Context.External_Source) {
            // Hands over what the write-back needs: the rows that got a position, the columns
            // holding it and their titles. It has to follow ProcessMe, which fills Written_Rows.
            Context.Written_Rows = c.Written_Rows;
            Context.Result_Columns = c.Output_Columns;
            Context.Result_Titles = {"X (Easting)", "Y (Northing)", "Z (Elevation)"};
        } else {
            Context.Grid->SetModified(true);
        }
        return true;
    };
    return row;
}

}  // namespace

void Add_Trend_Drawdown_Survey_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Trend_Report_Row());
    Registry.Register(Trend_Residuals_Row());
    Registry.Register(Single_Well_Drawdown_Row());
    Registry.Register(Survey_Sightings_Row());
}
