/*
 * Builds one solid in memory by sending each usable datasheet row through a filter that writes the
 * row's G between two surfaces. The constructor takes columns, mode and output name from the
 * settings, and as public fields they can be replaced before Process runs. A switched-off row, a
 * blank superface, an unreadable number or a file that is not found skips the row, whereas a
 * failing filter ends the run without saving.
 */
#include "compilers/solid/Grids_To_Solid.h"

#include "core/Logged_File_Ops.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Dimensions.h"
#include "modelling/Solid_Filters.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <memory>

namespace {

const char* const Section = "GRIDS_TO_SOLID";

bool Located(const std::string& File, const char* What)
{
    if (Locate_Input_File_Logged(File)) return true;
    Current_Logger->Add(std::string("Warning: Unable to locate grids-to-solid ") + What + " grid (" + File + ").");
    return false;
}

}  // namespace

TGrids_2_Solid_Compiler::TGrids_2_Solid_Compiler()
    : Superface_Column(Read_Opt_Int(Section, "SUPERFACE_COLUMN", 0)),
      Subface_Column(Read_Opt_Int(Section, "SUBFACE_COLUMN", 0)),
      G_Column(Read_Opt_Int(Section, "G_COLUMN", 0)),
      Solid_Name(Read_Opt_Filename(Section, "OUTPUT_SOLID", "")),
      Numeric(Read_Opt_Bool(Section, "NUMERIC", false))
{
}

bool TGrids_2_Solid_Compiler::Process(const TSuperGrid* Datasheet)
{
    if (!Project) return false;
    std::unique_ptr<TSolid> solid = Create_Solid_With_Dimensions(
        Project->X.Min, Project->X.Max, Project->Y.Min, Project->Y.Max, Project->Z.Min, Project->Z.Max, No_Data_Value);
    if (!solid) return false;
    const std::string folder = Project->Folder();
    int used = 0;
    const int rows = Datasheet ? Datasheet->RowCount() : 0;
    for (int r = Datasheet ? Datasheet->FixedRows() : 0; r < rows; ++r) {
        // The text must be exactly 0 to switch a row off; an empty flag leaves it in use.
        if (Datasheet->Cells(1, r) == "0") continue;
        const std::string superface = Trim(Datasheet->Cells(Superface_Column, r));
        if (superface.empty()) continue;
        const std::string subface = Trim(Datasheet->Cells(Subface_Column, r));
        const std::string g_cell = Trim(Datasheet->Cells(G_Column, r));
        // In numeric mode the filter gets the value in g. Otherwise g stays 0 and the G grid named
        // in g_grid supplies the values.
        double g = 0;
        if (Numeric && !Try_Str_To_Float_Local(g_cell, g)) continue;
        const std::string upper = Qualify_File_Name(superface, folder), lower = Qualify_File_Name(subface, folder);
        const std::string g_grid = Numeric ? g_cell : Qualify_File_Name(g_cell, folder);
        // The G cell is looked up as a file just in grid mode, since in numeric mode it holds a
        // number.
        if (!Located(upper, "superface") || !Located(lower, "subface") || (!Numeric && !Located(g_grid, "G-value")))
            continue;
        // Above and below unchanged, between the row's G.
        if (!Double_Grid_Filter_Solid(*solid, Solid_Name, upper, lower, Numeric, g_grid, 0, 0, 2, g, 0, 0)) {
            Current_Logger->Add("Error: Grids-to-solid stopped at datasheet row " +
                                std::to_string(Datasheet->Row_Number(r)) + "; " + Solid_Name + " was not written.");
            return false;
        }
        ++used;
    }
    if (used == 0) {
        Current_Logger->Add("Warning: Grids-to-solid skipped because no rows contained usable input grid files.");
        // An output from an earlier run is removed so that it cannot pass for the result of this
        // one.
        Delete_File_If_Present(Solid_Name, "empty grids-to-solid output solid");
        return false;
    }
    solid->MetaData.clear();
    return Save_Solid_Logged(solid.get(), Solid_Name, "grids-to-solid output solid", nullptr);
}
