/*
 * Registers the rows of the filters that cut a solid by grids, distances, polygons and tubes, then
 * adds the fill rows. Each filter row pairs a settings section and an output key with a function
 * that builds the filter and runs it. The filters are created inside those functions, so they come
 * into being when the command runs, not at registration.
 */
#include "compilers/solid/Solid_Filter_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Solid_Fill_Rows.h"
#include "compilers/solid/Solid_Grid_Filter.h"
#include "compilers/solid/Solid_Output_Row.h"
#include "compilers/solid/Solid_Spatial_Filters.h"
#include "settings/Settings.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>


void Add_Solid_Filter_Rows(TCommand_Registry& Registry)
{
    // The output key is worked out on demand because NEW_MODEL decides it: the filter then saves
    // under NEW_MODEL_NAME instead of OUTPUT_SOLID.
    Registry.Register(Solid_Output_Row(
        896, "SOLID_GRID_FILTER",
        [] { return std::string(Read_Opt_Bool("SOLID_GRID_FILTER", "NEW_MODEL", false) ? "NEW_MODEL_NAME" : "OUTPUT_SOLID"); },
        [](TCommand_Context&) {
            TSolid_Grid_Filter filter;
            // Process works on the solid that Initialize loads or creates, so a failed Initialize
            // must skip it.
            return filter.Initialize() && filter.Process();
        }));
    Registry.Register(Solid_Output_Row(694, "SOLID_DISTANCE_FILTER", Fixed_Key("OUTPUT_SOLID"), [](TCommand_Context& c) {
        return TSolid_Distance_Filter_Compiler(c.Grid).Process();
    }));
    Registry.Register(Solid_Output_Row(688, "SOLID_BH_FILT", Fixed_Key("OUTPUT_SOLID"), [](TCommand_Context&) {
        return TSolid_BoreDist_Filter_Compiler().Process();
    }));
    Registry.Register(Solid_Output_Row(714, "SOLID_POLYGON_FILTER", Fixed_Key("OUTPUT_SOLID"), [](TCommand_Context& c) {
        if (Read_Opt_Int("SOLID_POLYGON_FILTER", "POLYGON_SOURCE", 0) == 2)
            return TSolid_Zb2D_Polygon_Filter_Compiler().Process();
        return TSolid_Polygon_Filter_Compiler(c.Grid).Process();
    }));
    // Kept in a variable because its data source fields are set before the row is moved into the
    // registry.
    TCommand_Row tubes = Solid_Output_Row(730, "TUBE_FILTER", Fixed_Key("OUTPUT_SOLID"), [](TCommand_Context& c) {
        // The loaded source comes with its resolved columns; the datasheet uses the keys.
        return TSolid_Tube_Filter_Compiler(c.Grid, c.External_Source ? c.Columns : std::vector<int>{}).Process();
    });
    tubes.Data_Source_Section = "TUBE_FILTER";
    tubes.Loader = TData_Source_Loader::Command_Columns;
    Registry.Register(std::move(tubes));
    Add_Solid_Fill_Rows(Registry);
}
