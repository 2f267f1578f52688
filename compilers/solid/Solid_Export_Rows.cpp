/*
 * Registers the commands that turn solids and grids into files for other programs, stacked maps,
 * point data or paper models. Export_Row serves exports that are a single function without
 * arguments; the stack, point data and paper rows are spelled out because they need a data source,
 * a backup or a variable list of files. The bodies built here return the result of their work and
 * have no separate display step.
 */
#include "compilers/solid/Solid_Export_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Dis_Grid.h"
#include "compilers/solid/Model_Export.h"
#include "compilers/solid/Net_Cdf.h"
#include "compilers/solid/Grids_2_Stack.h"
#include "compilers/solid/Paper_Model.h"
#include "compilers/solid/Solid_2_Pdata.h"
#include "Zembra3D/Zb3D_Object.h"
#include "compilers/solid/Lith_MultiMap.h"
#include "compilers/solid/Solid_MultiMap.h"
#include "settings/Settings.h"

#include <string>
#include <vector>

namespace {

// The row answers the export's result, so a file that was not written fails the run.
TCommand_Row Export_Row(int Command, const char* Section, const char* Key, bool (*Export)())
{
    // Section and Key serve only Output_Files. The export function receives neither, so changing
    // them alters the reported file name, not the file written.
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Export](TMaster_Compiler&, TCommand_Context&) {
        bool ok = false;
        return Run_Guarded_Step([&] { ok = Export(); }) && ok;
    };
    row.Output_Files = [Section, Key](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, Key, "")};
    };
    return row;
}

}  // namespace

void Add_Solid_Export_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Export_Row(327, "GWV_SOLID_TO_MATRIX", "MATRIX_OUTPUT", Run_Solid_To_Matrix));
    Registry.Register(Export_Row(922, "GWV_SOLID_TO_ZONE", "ZONE_OUTPUT", Run_Solid_To_Zones));
    // Solids and grids for other programs.
    Registry.Register(Export_Row(697, "SOLID_EXPORT", "OUTPUT_NAME", Run_Solid_Export));
    Registry.Register(Export_Row(941, "GRID_2_NETCDF", "OUTPUT_FILE", Run_Grid_To_NetCdf));

    // The grids of a column stacked as flat maps in a new scene, from the datasheet or a file.
    TCommand_Row stack;
    stack.Commands = {316};
    stack.Outputs = {2};
    stack.Data_Source_Section = "GRIDS_TO_STACK";
    stack.Loader = TData_Source_Loader::Value_Column;
    stack.Value_Column_Key = "GRID_COLUMN";
    stack.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        // An external source supplies the column itself: columns starting with 3 give 3.
        // Otherwise, or when that list is empty and has no first element to read, GRID_COLUMN
        // decides, with 0 as fallback.
        const int column = Context.External_Source && !Context.Columns.empty()
                               ? Context.Columns[0]
                               : Read_Opt_Int("GRIDS_TO_STACK", "GRID_COLUMN", 0);
        TGrids_2_Stack_Compiler compiler;
        // The maps go into the scene the run owns; the compiler only borrows the pointer.
        return compiler.Process(Run.Zb3D.get(), Context.Grid, column, Read_Opt_Float("GRIDS_TO_STACK", "TOP_ELEVATION", 0),
                                Read_Opt_Float("GRIDS_TO_STACK", "SPACING", 0));
    };
    Registry.Register(std::move(stack));
    // Point data replaced in the project database: the backup is offered first.
    TCommand_Row samples;
    samples.Commands = {1046};
    samples.Backup_First = true;
    samples.Body = [](TMaster_Compiler&, TCommand_Context&) {
        bool ok = false;
        return Run_Guarded_Step([&] { ok = Run_Solid_To_Pdata(); }) && ok;
    };
    Registry.Register(std::move(samples));
    TCommand_Row paper;
    paper.Commands = {984};
    paper.Body = [](TMaster_Compiler&, TCommand_Context&) { return Run_Paper_Model(); };
    paper.Output_Files = [](const TMaster_Compiler&) {
        const std::string image = Read_Opt_Filename("PAPERMOD", "OUTPUT_IMAGE_NAME", "");
        // Without the split the one image is the whole output; with it the plain image name is not
        // listed, only the octant files.
        if (!Read_Opt_Bool("PAPERMOD", "SPLIT_INTO_OCTANTS", false)) return std::vector<std::string>{image};
        std::vector<std::string> files;
        // Four quadrants for base and top give eight names: a stem of model yields
        // model_SW_Base.png through model_SE_Top.png.
        for (const char* part : {"_SW_Base", "_NW_Base", "_NE_Base", "_SE_Base", "_SW_Top", "_NW_Top", "_NE_Top", "_SE_Top"})
            files.push_back(Paper_Model_Octant_Stem(image) + part + ".png");
        return files;
    };
    Registry.Register(std::move(paper));
    // The multivariate maps of solids (1009) and of the lithology model (443).
    Add_Solid_MultiMap_Rows(Registry);
    Add_Lith_MultiMap_Rows(Registry);
}
