/*
 * Draws up to six grids as the element layers of one symbol map, as command 972. The constructor
 * only reads options; Process then numbers the included grids from 1, compares the later ones with
 * the first, takes the symbol radius from it and loads them all before Process_Grids runs. The
 * registry row must set Zb2D before calling Process, which saves the project dimensions into it.
 */
#include "compilers/grid/Grid_MultiMap.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <memory>

TGrid_MultiMap_Compiler::TGrid_MultiMap_Compiler(std::uint32_t aCommand) : TMultiMap_Compiler(aCommand)
{
    const std::string S = "GRID_MULTIMAP";
    for (int i = 0; i < Grids; ++i) {
        const std::string n = std::to_string(i + 1);
        const auto k = static_cast<std::size_t>(i);
        Grid_Name[k] = Read_Opt_Filename(S, "FILE_" + n + "_NAME", "");
        Grid_Include[k] = i < 2 || Read_Opt_Bool(S, "INCLUDE_FILE_" + n, false);
        Grid_Title[k] = Read_Opt_String(S, "TITLE_" + n, "");
        Grid_Pattern[k] = Read_Opt_Pattern(S, "PATTERN_" + n);
    }
}

bool TGrid_MultiMap_Compiler::Process()
{
    Elements = 1;
    for (std::size_t k = 0; k < Grids; ++k)
        if (Grid_Include[k]) Initialize_Element(Grid_Title[k], Grid_Pattern[k], Grid_Name[k]);
    // Elements ends one past the last filled slot: with grids 1, 2 and 4 included it is 4, so n is
    // 3 and grid 4 sits in Element[3].
    const int n = Elements - 1;
    for (int i = 2; i <= n; ++i)
        if (!Grid_Files_Same_Dimensions(Element[1].File_Name, Element[static_cast<std::size_t>(i)].File_Name))
            return false;
    {
        TVN_Grid first;
        if (!Load_Grid_Logged(&first, Element[1].File_Name, "grid-multimap first grid", nullptr, false)) return false;
        // Written as a negation so that a NaN spacing is refused too.
        if (!(first.X_Spacing > 0)) {
            Current_Logger->Add("Error: Grid multimap spacing must be greater than zero.");
            return false;
        }
        // A spacing of 100 with Diagram_Radii 1 gives 50, half the distance between neighbouring
        // nodes.
        Max_Radius = first.X_Spacing * Diagram_Radii / 2;
    }
    for (int i = 1; i <= n; ++i) {
        TElement& e = Element[static_cast<std::size_t>(i)];
        e.Grid = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(e.Grid.get(), e.File_Name, "grid-multimap source grid", nullptr, false)) {
            // Frees the grids loaded so far.
            for (TElement& each : Element) each.Grid.reset();
            return false;
        }
        Devavu_Percent(i, n);
    }
    if (Zb2D && Project)
        Zb2D->Save_Project_Dimensions(Project->X.Min, Project->X.Max, Project->Y.Min, Project->Y.Max, Project->Z.Min,
                                      Project->Z.Max);
    return Process_Grids();
}

void Add_Grid_MultiMap_Rows(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {972};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        if (!Run.Zb2D) return false;
        TGrid_MultiMap_Compiler compiler(972);
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.Process();
    };
    Registry.Register(std::move(row));
}
