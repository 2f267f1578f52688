#include "compilers/solid/Solid_Time_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Time_Machine.h"
#include "compilers/solid/Time_Solids.h"
#include "modelling/Solid_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <string>
#include <utility>
#include <vector>

namespace {

TCommand_Row Time_Machine_Row()
{
    TCommand_Row row;
    row.Commands = {913};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TTime_Machine_Compiler compiler;
        compiler.Ledger = Run.Ledger;
        return compiler.Process(Run.Command, Context.Grid);
    };
    return row;
}

// The title column of an external source: its Y column option plus one, within the sheet.
bool External_Title_Column(const std::string& Section, const TSuperGrid& Source, int& Column)
{
    const bool excel = Read_Opt_Int(Section, "DATA_SOURCE", 0) == 2;
    Column = Read_Opt_Int(Section, excel ? "EXCEL_Y_COLUMN" : "ASCII_Y_COLUMN", 2) + 1;
    if (Column >= 2 && Column < Source.ColCount()) return true;
    Current_Logger->Add("Warning: Title column is outside the source file.");
    return false;
}

template <class TCompiler>
TCommand_Row Time_Solid_Row(int Command, const char* Section)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Data_Source_Section = Section;
    row.Loader = TData_Source_Loader::Value_Column;
    row.Body = [Command, Section](TMaster_Compiler& Run, TCommand_Context& Context) {
        TCompiler compiler(Context.Grid);
        if (Context.External_Source) {
            if (Context.Columns.empty() || !Context.Grid ||
                !External_Title_Column(Section, *Context.Grid, compiler.External_Title_Column))
                return false;
            compiler.External_File_Column = Context.Columns[0];
        }
        if (Command == 912) Run.Output_Title = "Volumetrics";
        compiler.Ledger = Run.Ledger;
        return compiler.ProcessMe();
    };
    return row;
}

}  // namespace

void Add_Solid_Time_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Time_Machine_Row());
    Registry.Register(Time_Solid_Row<TTime_Mass_Compiler>(959, "TIME_MASS"));
    Registry.Register(Time_Solid_Row<TTime_Volume_Compiler>(912, "TIME_VOLUME"));
}
