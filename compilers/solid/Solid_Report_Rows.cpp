#include "compilers/solid/Solid_Report_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Solid_Stats.h"

#include <utility>

namespace {

// Row 726: one solid's statistics into the ledger.
TCommand_Row Solid_Stats_Row()
{
    TCommand_Row row;
    row.Commands = {726};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TSolid_Stats_Compiler compiler;
        compiler.Ledger = Run.Ledger;
        return compiler.Process();
    };
    return row;
}

// Row 897: one report column per listed solid file, from the datasheet or the external source.
TCommand_Row Multi_Solid_Stats_Row()
{
    TCommand_Row row;
    row.Commands = {897};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Data_Source_Section = "MULTISOLID_STATS";
    row.Loader = TData_Source_Loader::Value_Column;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TGUMultiSolidStats processor(Context.Grid);
        processor.External_File_Column =
            Context.External_Source && !Context.Columns.empty() ? Context.Columns[0] : 0;
        processor.Ledger = Run.Ledger;
        return processor.ProcessMe() && processor.Written;
    };
    return row;
}

// Row 702: the histogram of the solid's valid voxels.
TCommand_Row Solid_Histogram_Row()
{
    TCommand_Row row;
    row.Commands = {702};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TSolid_Histogram_Compiler compiler;
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.process();
    };
    return row;
}

}  // namespace

void Add_Solid_Report_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Solid_Stats_Row());
    Registry.Register(Multi_Solid_Stats_Row());
    Registry.Register(Solid_Histogram_Row());
}
