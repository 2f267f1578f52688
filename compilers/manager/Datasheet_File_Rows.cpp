#include "compilers/manager/Datasheet_File_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <functional>
#include <string>
#include <utility>

namespace {

bool Have_Sheet(const TCommand_Context& Context, int Command)
{
    if (Context.Grid) return true;
    Current_Logger->Add("Error: Command " + std::to_string(Command) + " needs a datasheet.");
    return false;
}

TCommand_Row Sheet_Row(int Command, std::function<bool(TSuperGrid& Sheet, TMaster_Compiler& Run)> Body)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Command, Body = std::move(Body)](TMaster_Compiler& Run, TCommand_Context& Context) {
        return Have_Sheet(Context, Command) && Body(*Context.Grid, Run);
    };
    return row;
}

// Command 489 after the sheet was cleared: scheme 0 a fresh metadata page, 1 a template's
// columns, 2 another datasheet's columns without its rows. A loaded file lends its layout only:
// the new sheet stays untitled, so that saving it never replaces that file.
bool New_Datasheet(TSuperGrid& Sheet)
{
    if (!Sheet.File_New()) return true;
    if (Sheet.Personality != Datasheet_Personality) return true;
    const std::string s = "NEW_DATASHEET";
    switch (Read_Opt_Int(s, "SCHEME", 0)) {
    case 1:
        if (!Sheet.XML_Load(Read_Opt_Filename(s, "TEMPLATE_FILE", ""))) return false;
        Sheet.Reset_File_Name();
        return true;
    case 2:
        if (!Sheet.XML_Load(Read_Opt_Filename(s, "DATASHEET_FILE", ""))) return false;
        Sheet.Reset_File_Name();
        Sheet.Empty_Data_Rows();
        Sheet.Renew(true, true, Sheet.FixedCols(), Sheet.FixedRows(), false);
        return true;
    default:
        Sheet.Notes.clear();
        Sheet.Update_MetaData(true, true);
        return true;
    }
}

// Command 588: when the command's sheet may be replaced, the main datasheet shows the file.
bool Load_Recent_Datasheet(TSuperGrid& Sheet)
{
    if (!Sheet.Can_Continue()) return true;
    const TOutput_Services& s = Output_Services();
    if (!Service_Ready(s.Main_Datasheet, "The main window's datasheet")) return false;
    TSuperGrid* main = s.Main_Datasheet();
    if (!main) return Report_Not_Built("The main window's datasheet");
    if (s.Show_Main_Datasheet) s.Show_Main_Datasheet();
    return main->XML_Load(Read_Opt_Filename("GENERAL", "ATD_FILE_NAME", ""));
}

}  // namespace

void Add_Datasheet_File_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Sheet_Row(489, [](TSuperGrid& Sheet, TMaster_Compiler&) { return New_Datasheet(Sheet); }));
    Registry.Register(Sheet_Row(588, [](TSuperGrid& Sheet, TMaster_Compiler&) { return Load_Recent_Datasheet(Sheet); }));
    // A save that wrote the file clears the modified mark itself; a cancelled one leaves it, so
    // that closing still asks about the changes.
    Registry.Register(Sheet_Row(661, [](TSuperGrid& Sheet, TMaster_Compiler&) {
        Sheet.File_Save_As();
        return true;
    }));
    Registry.Register(Sheet_Row(658, [](TSuperGrid& Sheet, TMaster_Compiler&) {
        Sheet.File_Save_Template();
        return true;
    }));
    TCommand_Row copy = Sheet_Row(608, [](TSuperGrid& Sheet, TMaster_Compiler& Run) {
        if (!Run.Ledger) return false;
        Sheet.Clone(*Run.Ledger);
        Run.Ledger->Drop_Units_Row();
        return true;
    });
    copy.Outputs = {4};
    Registry.Register(std::move(copy));
}
