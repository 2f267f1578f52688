/*
 * Builds command rows and hands them to the registry: a row pairs a command number with a body
 * that does the work and a function that names the file it writes. The builders keep only section
 * and key names, so options are read from the settings when a row runs, not when it is registered.
 * Bodies share one pattern: compute and write the file, stop with false on failure, then have the
 * run display the file named by a settings entry. Writing and showing meet only through that
 * entry, so both steps must use the same section and key.
 */
#include "compilers/solid/Solid_Core_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "compilers/solid/Grids_To_Solid.h"
#include "compilers/solid/Solid_Math_Compiler.h"
#include "compilers/solid/Solid_Mining_Filters.h"
#include "compilers/solid/Solid_To_Grid.h"
#include "compilers/solid/Solid_Value_Filters.h"
#include "settings/Settings.h"

#include <functional>
#include <utility>

namespace {

// A row whose compiler is created with no arguments and then shows Section Key.
template <class TCompiler>
TCommand_Row Solid_Output_Row(int Command, const char* Section, const char* Key)
{
    TCommand_Row row;
    row.Commands = {Command};
    // The lambdas keep the bare pointers, not copies of the text, so Section and Key must outlive
    // the registered row; the string literals passed in Add_Solid_Core_Rows do.
    row.Body = [Section, Key](TMaster_Compiler& Run, TCommand_Context&) {
        {
            // The inner braces end the compiler's life before the display step, so what it still
            // holds is released before the output is shown.
            TCompiler compiler;
            if (!compiler.Process()) return false;
        }
        return Run.Display_Output_Solid(Section, Key);
    };
    row.Output_Files = [Section, Key](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, Key, "")};
    };
    return row;
}

// Row 681: the solid reduced to a grid, shown, and exported when GRID_EXPORT EXPORT is on.
TCommand_Row Solid_To_Grid_Row()
{
    TCommand_Row row;
    row.Commands = {681};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        const char* s = "SOLID2GRID";
        if (!Solid_File_To_Grid(Read_Opt_Filename(s, "INPUT_SOLID", ""), Read_Opt_Filename(s, "OUTPUT_GRID", ""),
                                Read_Opt_Bool(s, "UPPER_CONSTRAINT", false), Read_Opt_Filename(s, "INPUT_GRID_A", ""),
                                Read_Opt_Bool(s, "LOWER_CONSTRAINT", false), Read_Opt_Filename(s, "INPUT_GRID_B", ""),
                                Read_Opt_Int(s, "CONVERSION_TYPE", 0)))
            return false;
        // The display result is kept rather than returned at once, so a failed display does not
        // stop the export below.
        bool ok = Run.Display_Output_Grid(s, "OUTPUT_GRID");
        if (Read_Opt_Bool("GRID_EXPORT", "EXPORT", false)) {
            const TExecutor_Services& e = Executor_Services();
            // The order matters. Service_Ready comes first, so an export service that is not
            // installed is not called; the old ok comes last, so the export is tried even after a
            // failed display and that failure still counts. A display of false with an export of
            // true gives false; with ok in front, the export would be skipped.
            ok = Service_Ready(e.Export_Grid, "The grid export") &&
                 e.Export_Grid(Read_Opt_Int("GRID_EXPORT", "EXPORT_CMD", 0), Read_Opt_Filename(s, "OUTPUT_GRID", "")) &&
                 ok;
        }
        return ok;
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("SOLID2GRID", "OUTPUT_GRID", "")};
    };
    return row;
}

// Rows 683 and 686: a grid made from a solid, shown; 683 is exported like 681.
TCommand_Row Grid_From_Solid_Row(int Command, const char* Section, bool Exported,
                                 std::function<bool(const char* Section)> Make)
{
    TCommand_Row row;
    row.Commands = {Command};
    // Make is copied into the body and receives the row's own section, so the maker and the
    // display step read OUTPUT_GRID from the same place.
    row.Body = [Section, Exported, Make](TMaster_Compiler& Run, TCommand_Context&) {
        if (!Make(Section)) return false;
        bool ok = Run.Display_Output_Grid(Section, "OUTPUT_GRID");
        // Exported is tested before the setting, so a row built without it, such as 686, ignores
        // GRID_EXPORT even when EXPORT is on.
        if (Exported && Read_Opt_Bool("GRID_EXPORT", "EXPORT", false)) {
            const TExecutor_Services& e = Executor_Services();
            // As in row 681, ok stands last so that a failed display neither prevents the export
            // nor gets lost.
            ok = Service_Ready(e.Export_Grid, "The grid export") &&
                 e.Export_Grid(Read_Opt_Int("GRID_EXPORT", "EXPORT_CMD", 0), Read_Opt_Filename(Section, "OUTPUT_GRID", "")) &&
                 ok;
        }
        return ok;
    };
    row.Output_Files = [Section](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, "OUTPUT_GRID", "")};
    };
    return row;
}

// Row 271: a grid repeated through a solid of the project's dimensions, shown after a success;
// a grid file that cannot be read ends the run with its reason.
TCommand_Row Grid_To_Solid_Row()
{
    TCommand_Row row;
    row.Commands = {271};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        // Two answers are needed: the guard's own and the conversion's, which leaves the lambda
        // through ok. Since ok starts as false, a step that breaks off before the assignment
        // counts as failed.
        bool ok = false;
        if (!Run_Guarded_Step([&] {
                ok = Grid_To_Solid_File(Read_Opt_Filename("GRID_TO_SOLID", "INPUT_GRID", ""),
                                        Read_Opt_Filename("GRID_TO_SOLID", "OUTPUT_SOLID", ""));
            }) ||
            !ok)
            return false;
        return Run.Display_Output_Solid("GRID_TO_SOLID", "OUTPUT_SOLID");
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("GRID_TO_SOLID", "OUTPUT_SOLID", "")};
    };
    return row;
}

// Row 315: grids to solid on the datasheet or the external source, whose columns replace the
// superface, subface and G columns.
TCommand_Row Grids_To_Solid_Row()
{
    TCommand_Row row;
    row.Commands = {315};
    row.Data_Source_Section = "GRIDS_TO_SOLID";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TGrids_2_Solid_Compiler compiler;
        // All three columns are replaced or none. External columns 4, 5, 7 become superface 4,
        // subface 5 and G 7; with only two columns the compiler keeps its own settings, so the
        // sources never mix and index 2 stays in range.
        if (Context.External_Source && Context.Columns.size() >= 3) {
            compiler.Superface_Column = Context.Columns[0];
            compiler.Subface_Column = Context.Columns[1];
            compiler.G_Column = Context.Columns[2];
        }
        // A grid that cannot be read ends the run with its reason; the old output stays.
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = compiler.Process(Context.Grid); }) || !ok) return false;
        return Run.Display_Output_Solid("GRIDS_TO_SOLID", "OUTPUT_SOLID");
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("GRIDS_TO_SOLID", "OUTPUT_SOLID", "")};
    };
    return row;
}

}  // namespace

// Binds command numbers to compilers and settings sections. Registration runs no compiler and
// reads no option.
void Add_Solid_Core_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Grid_To_Solid_Row());
    Registry.Register(Grids_To_Solid_Row());
    Registry.Register(Solid_To_Grid_Row());
    // The maker captures nothing and takes the section as s. Both cut-offs fall back to 0.0 when
    // they are not set.
    Registry.Register(Grid_From_Solid_Row(683, "GRADE_TO_GT", true, [](const char* s) {
        return Grade_To_GT_Grid(Read_Opt_Filename(s, "INPUT_SOLID", ""), Read_Opt_Filename(s, "OUTPUT_GRID", ""),
                                Read_Opt_Float(s, "MIN_GRADE_VALUE", 0.0), Read_Opt_Float(s, "MIN_GT_VALUE", 0.0));
    }));
    Registry.Register(Grid_From_Solid_Row(686, "SOLID_WASTE_TO_GRID", false, [](const char* s) {
        return Solid_Waste_To_Grid(Read_Opt_Filename(s, "INPUT_GRID", ""), Read_Opt_Filename(s, "INPUT_SOLID", ""),
                                   Read_Opt_Filename(s, "OUTPUT_GRID", ""));
    }));
    // For these rows the template argument picks the compiler, which gets no section or key from
    // the row. The names given here serve only the display and the output list, so they must match
    // the entry the compiler writes to.
    Registry.Register(Solid_Output_Row<TSolid_Boolean_Filter_Compiler>(689, "SOLID_BOOLEAN_FILTER", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_Density_Convert_Compiler>(692, "SOLID_DENSITY", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_Normalize_Compiler>(711, "SOLID_NORMALIZE", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_Max_Waste_Compiler>(707, "SOLID_MAX_WASTE_FILTER", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_MinOre_Filter_Compiler>(709, "SOLID_MIN_ORE_FILTER", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_TotOre_Filter_Compiler>(710, "SOLID_MIN_TOTAL_ORE", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_Range_Filter_Compiler>(717, "SOLID_RANGE_FILTER", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_Replace_Compiler>(718, "SOLID_REPLACEMENT_FILTER", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_Standardize_Compiler>(725, "SOLID_STANDARDIZE", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_Stripping_Compiler>(727, "SOLID_STRIPPING_FILTER", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_Stripping_Ratio_Compiler>(728, "SOLID_STRIPPING_RATIO", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_Dist_2_Point_Compiler>(1034, "SOLIDDIST2POINT", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_Grid_Math_Compiler>(975, "SOLID_GRID_MATH", "OUTPUT_SOLID"));
    // Solid math is shown from OUTPUT_FILE, unlike the rows above; with OUTPUT_SOLID the display
    // would look up a different entry.
    Registry.Register(Solid_Output_Row<TSolid_Math_Compiler>(979, "SOLIDMATH", "OUTPUT_FILE"));
}
