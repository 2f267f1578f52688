/*
 * Builds the registry row of a one-file command from a step, a section and a key function; the key
 * is asked again at display time and for the file list.
 */
#include "compilers/solid/Solid_Output_Row.h"

#include "commands/Master_Compiler.h"
#include "settings/Settings.h"

#include <utility>
#include <vector>

TCommand_Row Solid_Output_Row(int Command, const char* Section, std::function<std::string()> Key,
                              TSolid_Row_Step Step, bool Solid)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Section, Key, Step, Solid](TMaster_Compiler& Run, TCommand_Context& Context) {
        bool ok = false;
        // ok turns true only when the step itself returns true, so an exception and a plain false
        // both skip the display.
        if (!Run_Guarded_Step([&] { ok = Step(Context); }) || !ok) return false;
        return Solid ? Run.Display_Output_Solid(Section, Key()) : Run.Display_Output_Grid(Section, Key());
    };
    row.Output_Files = [Section, Key](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, Key(), "")};
    };
    return row;
}

std::function<std::string()> Fixed_Key(const char* Key)
{
    return [Key] { return std::string(Key); };
}
