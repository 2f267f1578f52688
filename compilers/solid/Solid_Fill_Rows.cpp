/*
 * Builds the command rows for the solid fill and grid conversion commands and adds them to the
 * registry. A row's Body runs one compiler inside Run_Guarded_Step, and most rows then show the
 * result through TMaster_Compiler. Output_Files reads the settings when it is called, not when the
 * row is built, so it follows the names in force at that moment. Rows that accept an external
 * source pass the loaded columns on to their compiler through Columns_Of.
 */
#include "compilers/solid/Solid_Fill_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Grids_2_Strat.h"
#include "compilers/solid/Solid_Fill.h"
#include "settings/Settings.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// An unset key still gives an entry, made from the empty default, so the list has one entry per
// pair of Keys in the same order.
std::vector<std::string> Files(std::vector<std::pair<const char*, const char*>> Keys)
{
    std::vector<std::string> files;
    for (const auto& [section, key] : Keys) files.push_back(Read_Opt_Filename(section, key, ""));
    return files;
}

// A row that runs Make and, after a success, shows the solid named by Section Key.
TCommand_Row Solid_Row(int Command, const char* Section, const char* Key,
                       std::function<bool(TCommand_Context&)> Make, bool External_Source = false)
{
    TCommand_Row row;
    row.Commands = {Command};
    // Set for the rows whose compiler takes External_Columns; the other rows leave the loader
    // fields at their defaults.
    if (External_Source) {
        row.Data_Source_Section = Section;
        row.Loader = TData_Source_Loader::Command_Columns;
    }
    // Section and Key are captured as bare pointers, so callers must pass strings that outlive the
    // row, such as literals. Make is copied into the closure.
    row.Body = [Section, Key, Make](TMaster_Compiler& Run, TCommand_Context& Context) {
        // A file that cannot be read ends the run with its reason.
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = Make(Context); }) || !ok) return false;
        return Run.Display_Output_Solid(Section, Key);
    };
    row.Output_Files = [Section, Key](const TMaster_Compiler&) { return Files({{Section, Key}}); };
    return row;
}

// An empty list tells the compiler that no external source was loaded.
std::vector<int> Columns_Of(const TCommand_Context& Context)
{
    return Context.External_Source ? Context.Columns : std::vector<int>{};
}

// Adapts a compiler that needs nothing from the context to the Make signature of Solid_Row. Each
// run gets a compiler of its own, so no state carries over from one run to the next.
template <class TCompiler>
bool Run_Compiler(TCommand_Context&)
{
    TCompiler compiler;
    return compiler.Process();
}

// Row 712: the thickness grid shown, then exported when GRID_EXPORT EXPORT is on.
TCommand_Row Isopach_Row()
{
    TCommand_Row row;
    row.Commands = {712};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = TSolid_2_Isopach_Compiler().Process(); }) || !ok) return false;
        // A failed display does not stop the export below; it is remembered in ok.
        ok = Run.Display_Output_Grid("SOLID2ISOPACH", "OUTPUT_NAME");
        if (Read_Opt_Bool("GRID_EXPORT", "EXPORT", false)) {
            const TExecutor_Services& e = Executor_Services();
            // The service is checked first, so an unset Export_Grid is not called. The earlier ok
            // comes last in the chain: placed first, a failed display would skip the export.
            ok = Service_Ready(e.Export_Grid, "The grid export") &&
                 e.Export_Grid(Read_Opt_Int("GRID_EXPORT", "EXPORT_CMD", 0),
                               Read_Opt_Filename("SOLID2ISOPACH", "OUTPUT_NAME", "")) &&
                 ok;
        }
        return ok;
    };
    row.Output_Files = [](const TMaster_Compiler&) { return Files({{"SOLID2ISOPACH", "OUTPUT_NAME"}}); };
    return row;
}

// Row 1062: the two layer grids; the run answers the conversion's result.
TCommand_Row Layer_Row()
{
    TCommand_Row row;
    row.Commands = {1062};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        bool ok = false;
        // Both answers count: the guard must report a completed step and the compiler a success.
        return Run_Guarded_Step([&] { ok = TSolid_2_Layer_Compiler().Process(); }) && ok;
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return Files({{"SOLID2LAYER", "UPPER_GRID_NAME"}, {"SOLID2LAYER", "LOWER_GRID_NAME"}});
    };
    return row;
}

// Row 317: the scene prepared before and finished after a success.
TCommand_Row Grids_To_Strat_Row()
{
    TCommand_Row row;
    row.Commands = {317};
    row.Outputs = {2};
    row.Data_Source_Section = "GRIDS_TO_STRAT";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        bool ok = false;
        // The guard's own answer can be dropped here, because ok turns true only when Process
        // returns true; a step cut short leaves it false.
        Run_Guarded_Step([&] {
            TGrids_2_Strat_Compiler compiler;
            std::unique_ptr<TZb3D_Strat_Scene> scene;
            // Without a Zb3D the compiler gets a null Scene. The unique_ptr keeps ownership, and
            // compiler.Scene is a plain pointer that must stay valid through Process.
            if (Run.Zb3D) scene = std::make_unique<TZb3D_Strat_Scene>(*Run.Zb3D);
            compiler.Scene = scene.get();
            compiler.External_Columns = Columns_Of(Context);
            ok = compiler.Process(Context.Grid);
        });
        return ok;
    };
    return row;
}

}  // namespace

void Add_Solid_Fill_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Grids_To_Strat_Row());
    Registry.Register(Isopach_Row());
    Registry.Register(Layer_Row());
    Registry.Register(Solid_Row(1051, "GRIDS_2_BLOCK", "SOLID_OUTPUT", [](TCommand_Context& c) {
        TGrids_2_Block_Compiler compiler;
        compiler.External_Columns = Columns_Of(c);
        return compiler.Process(c.Grid);
    }, true));
    Registry.Register(Solid_Row(964, "GRIDS2BLOCK", "SOLID_OUTPUT", Run_Compiler<TGrids_2_BlockMod_Compiler>));
    Registry.Register(Solid_Row(524, "POLYBLOCK", "OUTPUT_SOLID", [](TCommand_Context& c) {
        // The command number given to the constructor repeats the row's number, so the two must be
        // changed together.
        TPolyBlock block(524, c.Grid);
        block.External_Columns = Columns_Of(c);
        return block.ProcessMe();
    }, true));
    Registry.Register(Solid_Row(1047, "PRESSURE_MODEL", "SOLID_OUTPUT", Run_Compiler<TPressure_Model_Compiler>));
    Registry.Register(Solid_Row(729, "SOLID_TABLE_FILTER", "OUTPUT_SOLID", [](TCommand_Context& c) {
        TGU_Solid_Table_Filter filter(729, c.Grid);
        filter.External_Columns = Columns_Of(c);
        return filter.ProcessMe();
    }, true));
    Registry.Register(Solid_Row(977, "SOLID_BGRID", "OUTPUT_SOLID_NAME", Run_Compiler<TSolid_Bgrid_Compiler>));
    Registry.Register(Solid_Row(704, "SOLID_INITIALIZE", "OUTPUT_SOLID", Run_Compiler<TSolid_Init_Compiler>));
}
