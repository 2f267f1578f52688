#include "compilers/solid/Solid_Filter_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Solid_Fill_Rows.h"
#include "compilers/solid/Solid_Grid_Filter.h"
#include "compilers/solid/Solid_Spatial_Filters.h"
#include "settings/Settings.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using TStep = std::function<bool(TCommand_Context&)>;

// A row that runs Step, then shows Section Key; a step's exception fails the run with its text.
TCommand_Row Filter_Row(int Command, const char* Section, std::function<std::string()> Key, TStep Step)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Section, Key, Step](TMaster_Compiler& Run, TCommand_Context& Context) {
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = Step(Context); }) || !ok) return false;
        return Run.Display_Output_Solid(Section, Key());
    };
    row.Output_Files = [Section, Key](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, Key(), "")};
    };
    return row;
}

std::function<std::string()> Fixed(const char* Key)
{
    return [Key] { return std::string(Key); };
}

}  // namespace

void Add_Solid_Filter_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Filter_Row(
        896, "SOLID_GRID_FILTER",
        [] { return std::string(Read_Opt_Bool("SOLID_GRID_FILTER", "NEW_MODEL", false) ? "NEW_MODEL_NAME" : "OUTPUT_SOLID"); },
        [](TCommand_Context&) {
            TSolid_Grid_Filter filter;
            return filter.Initialize() && filter.Process();
        }));
    Registry.Register(Filter_Row(694, "SOLID_DISTANCE_FILTER", Fixed("OUTPUT_SOLID"), [](TCommand_Context& c) {
        return TSolid_Distance_Filter_Compiler(c.Grid).Process();
    }));
    Registry.Register(Filter_Row(688, "SOLID_BH_FILT", Fixed("OUTPUT_SOLID"), [](TCommand_Context&) {
        return TSolid_BoreDist_Filter_Compiler().Process();
    }));
    Registry.Register(Filter_Row(714, "SOLID_POLYGON_FILTER", Fixed("OUTPUT_SOLID"), [](TCommand_Context& c) {
        if (Read_Opt_Int("SOLID_POLYGON_FILTER", "POLYGON_SOURCE", 0) == 2)
            return TSolid_Zb2D_Polygon_Filter_Compiler().Process();
        return TSolid_Polygon_Filter_Compiler(c.Grid).Process();
    }));
    TCommand_Row tubes = Filter_Row(730, "TUBE_FILTER", Fixed("OUTPUT_SOLID"), [](TCommand_Context& c) {
        // The loaded source comes with its resolved columns; the datasheet uses the keys.
        return TSolid_Tube_Filter_Compiler(c.Grid, c.External_Source ? c.Columns : std::vector<int>{}).Process();
    });
    tubes.Data_Source_Section = "TUBE_FILTER";
    tubes.Loader = TData_Source_Loader::Command_Columns;
    Registry.Register(std::move(tubes));
    Add_Solid_Fill_Rows(Registry);
}
