/*
 * Imports the grid file named in the GRID_IMPORT options, saves it as a grid and shows it. The
 * constructor reads the options, then Import_Grid checks the paths and takes one of two ways:
 * format 39 goes to an external upgrader, other formats go through Run_Reader into a new grid that
 * is saved here. Failures are logged and answered with false, and then the command row displays
 * nothing.
 */
#include "compilers/grid/Grid_Import.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "gridding/Grd_Upgrader.h"
#include "gridding/Legacy_Converter.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <memory>
#include <new>

namespace {

const std::string Section = "GRID_IMPORT";
constexpr std::int64_t Large_Grid_Cells = 2000000;

}  // namespace

TGrid_Import_Object::TGrid_Import_Object()
{
    input_file = Read_Opt_Filename(Section, "INPUT_FILE", "");
    output_file = Read_Opt_Filename(Section, "OUTPUT_GRID", "");
    input_format = Read_Opt_Int(Section, "INPUT_FORMAT", 0);
    dem_type = Read_Opt_Int(Section, "DEM_TYPE", 0);
    dem_output_units = Read_Opt_Units(Section, "DEM_ELEVATION_OUTPUT_UNITS");
    dem_default_method = Read_Opt_Int(Section, "DEM_DEFAULT_METHOD", 0);
    // Without REAL_VALUE the default is the null value, and DEFAULT_Z is not read.
    Default_Z = Read_Opt_Bool(Section, "REAL_VALUE", false) ? Read_Opt_Float(Section, "DEFAULT_Z", 0.0) : -1e27;
}

bool Go_On_With_Large_Grid(std::int64_t Cells)
{
    // Exactly 2,000,000 cells still pass silently; 2,000,001 is the first count to warn or ask.
    if (Cells <= Large_Grid_Cells) return true;
    const std::string count = Format_Args("%.0n", {static_cast<double>(Cells)});
    // A batch run has nobody to answer a dialog, so the warning goes to the log and the import
    // goes on.
    if (Dialog_Batch_Mode() || (DNA && DNA->Batch_Mode())) {
        Current_Logger->Add("Warning: The imported grid contains over two million cells (" + count +
                            ") and may display slowly in Vantrel.");
        return true;
    }
    const std::string text = Format_Args(
        "The imported grid contains over two million cells (%.0n) and may display slowly in Vantrel.\r\r"
        "Do you want to continue?",
        {static_cast<double>(Cells)});
    return Message_Dlg(text, mtConfirmation, TMsgDlgButtons{mbYes, mbAbort}) != mrAbort;
}

// The sense is reversed here: true means that the import is to stop.
bool TGrid_Import_Object::Confirm_Large_Grid(std::int64_t cells) { return !Go_On_With_Large_Grid(cells); }

void TGrid_Import_Object::Import_Progress(void*, int PercentProgress) { Current_Logger->Percent(PercentProgress, 100); }

bool TGrid_Import_Object::Import_Legacy_Grid()
{
    std::string message;
    const bool ok =
        Run_Grd_Upgrader(input_file, output_file, Find_Grd_Upgrader(Converter_Program_Folder()), message, 600000);
    // Logged on success as well as on failure, unless the message is blank.
    if (!Trim(message).empty()) Current_Logger->Add(message);
    return ok;
}

bool TGrid_Import_Object::Import_Grid()
{
    if (!File_Exists(input_file)) {
        Current_Logger->Add("Error: Input file (" + input_file + ") does not exist.");
        return false;
    }
    if (output_file.empty()) {
        Current_Logger->Add("Error: No output file specified.");
        return false;
    }
    std::unique_ptr<TVN_Grid> grid;
    try {
        // Leaves before a grid is made, because the upgrader is given the output path itself and
        // nothing remains to save. Being inside the try, its exceptions are logged too.
        if (input_format == 39) return Import_Legacy_Grid();
        grid = std::make_unique<TVN_Grid>();
        // Grid only borrows the local grid, so it is set back to null before that grid is freed on
        // return.
        Grid = grid.get();
        first_node = true;
        if (!Run_Reader()) {
            Grid = nullptr;
            Current_Logger->Add("Error: Unknown grid import format " + std::to_string(input_format) + ".");
            return false;
        }
        const bool saved = Save_Grid_Logged(Grid, output_file, "imported grid", nullptr, true);
        Grid = nullptr;
        return saved;
    } catch (const EConvertError& e) {
        Current_Logger->Add("Error: " + e.Message());
    } catch (const Exception& e) {
        Current_Logger->Add(e.Message());
    } catch (const std::bad_alloc&) {
        Current_Logger->Add("Error: Out of memory importing " + input_file);
    }
    // Reached only after one of the handlers above has logged its exception.
    Grid = nullptr;
    return false;
}

void Add_Grid_Import_Rows(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {295};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        // Built when the command runs, not at registration, so that it reads the options of that
        // run.
        TGrid_Import_Object import;
        if (!import.Import_Grid()) return false;
        return Run.Display_Output_Grid(Section, "OUTPUT_GRID");
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, "OUTPUT_GRID", "")};
    };
    Registry.Register(std::move(row));
}
