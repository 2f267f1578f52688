/*
 * Walks one datasheet column downwards and draws each grid named there as a horizontal map at
 * height z, which falls by the spacing. A cell becomes a full path, then a loaded grid, then the
 * settings of the shared ModPlot, from which Render_Grid draws, so those settings are filled anew
 * before each call.
 */
#include "compilers/solid/Grids_2_Stack.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/common/Contour_Intervals.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Model_Checks.h"
#include "modelling/Render_Grid.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <exception>

bool TGrids_2_Stack_Compiler::Process(Zb3D_Object* Scene, const TSuperGrid* Sheet, int Grid_Column,
                                      double Top_Elevation, double Spacing)
{
    // Written as a negated test so that a NaN spacing is refused along with zero and negative
    // ones.
    if (!Scene || !(Spacing > 0)) return false;
    if (!Sheet) {
        Current_Logger->Add("Error: Grids-to-stack needs a datasheet.");
        return false;
    }
    Scene->group(Scene->DataNode, "Stack");
    const std::string folder = Project ? Project->Folder() : std::string();
    const TModPlot_Targets targets(nullptr, Scene);
    double z = Top_Elevation;
    TVN_Grid grid;
    for (int r = Sheet->FixedRows(); r < Sheet->RowCount(); ++r) {
        const std::string cell = Trim(Sheet->Cells(Grid_Column, r));
        if (cell.empty()) continue;
        const std::string file = Qualify_File_Name(cell, folder);
        if (!Locate_Input_File_Logged(file, "grids-to-stack grid")) {
            Current_Logger->Add("Warning: Skipping missing grids-to-stack grid: " + file);
            // With a top of 100 and a spacing of 10, a missing second grid leaves 90 empty and the
            // third is drawn at 80.
            z -= Spacing;
            continue;
        }
        // A file that is no grid takes no slot.
        bool loaded = false;
        // An exception leaves loaded false, so a throwing load and a plain refusal both reach the
        // same skip, with z unchanged.
        try {
            loaded = Load_Grid_Logged(&grid, file, "grids-to-stack grid", nullptr, false);
        } catch (const std::exception& e) {
            Current_Logger->Add("Warning: Skipping unreadable grids-to-stack grid: " + file + " (" + e.what() + ")");
        }
        if (!loaded) continue;
        if (!Set_Contour_Intervals(grid.Z_Min, grid.Z_Max)) return false;
        if (!ModPlot.Load(316, &grid, file, "Grids2StackCompiler:74")) return false;
        ModPlot.Zb3D = Scene;
        ModPlot.Create_2D = false;
        ModPlot.Create_3D = true;
        ModPlot.Flat = true;
        ModPlot.Flat_Z = z;
        if (!Render_Grid()) return false;
        z -= Spacing;
    }
    return true;
}
