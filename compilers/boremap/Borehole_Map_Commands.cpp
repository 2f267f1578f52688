/*
 * Puts the borehole map at the service of the command system. Command 93 first draws contours of a
 * new or existing grid if asked, then adds the location map to the same diagram. When the program
 * installs its hooks, the same family also supplies the location map as an extra for other
 * diagrams and a coordinate filter for display pages.
 */
#include "compilers/boremap/Borehole_Map_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "compilers/boremap/Borehole_Map_Compiler.h"
#include "compilers/boremap/Borehole_Map_Display.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/common/Grid_From_XYZ.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <memory>
#include <utility>

namespace Borehole_Map_Commands {
namespace {

const std::string S = "BOREHOLE_MAP";

// The contour step of command 93: true to go on with the map, false when the run ends here.
bool Draw_Surface_Contours(TMaster_Compiler& Run, TCommand_Context& Context)
{
    std::string grid_file;
    // A new grid must be made and saved before it can be drawn, because the later steps take it by
    // file name, not from memory.
    if (Read_Opt_Bool(S, "NEW_GRID", false)) {
        std::unique_ptr<TVN_Grid> grid;
        if (!Grid_From_XYZ_Source(93, Context.Grid, grid, nullptr) || !grid) return false;
        grid_file = Read_Opt_Filename(S, "OUTPUT_GRID", "");
        bool saved = false;
        // A guarded step that fails counts as unsaved, even if the flag had already been set
        // inside it.
        if (!Run_Guarded_Step([&] { saved = Save_Grid_Logged(grid.get(), grid_file, "borehole contour grid", nullptr, true); }))
            saved = false;
        if (!saved) return false;
        if (Read_Opt_Bool("GRID_EXPORT", "EXPORT", false)) {
            const TExecutor_Services& s = Executor_Services();
            if (Service_Ready(s.Export_Grid, "The grid export"))
                s.Export_Grid(Read_Opt_Int("GRID_EXPORT", "EXPORT_CMD", 0), grid_file);
        }
    } else {
        grid_file = Read_Opt_Filename(S, "INPUT_GRID", "");
    }
    // The map is finished whatever the contours gave.
    const TExecutor_Services& s = Executor_Services();
    if (Service_Ready(s.Grid_To_Map, "Drawing the grid as a map")) s.Grid_To_Map(93, grid_file, *Run.Zb2D);
    return true;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row map;
    map.Commands = {93};
    map.Outputs = {5};
    map.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        if (Read_Opt_Bool(S, "SURFACE_CONTOURS", false) && !Draw_Surface_Contours(Run, Context)) return false;
        return Add_2D_Borehole_Map(*Run.Zb2D, false);
    };
    // Names an output file just when the run writes one: both options must be on, the same pair
    // that leads the body to save OUTPUT_GRID.
    map.Output_Files = [](const TMaster_Compiler&) {
        if (!Read_Opt_Bool(S, "SURFACE_CONTOURS", false) || !Read_Opt_Bool(S, "NEW_GRID", false))
            return std::vector<std::string>{};
        return std::vector<std::string>{Read_Opt_Filename(S, "OUTPUT_GRID", "")};
    };
    Registry.Register(std::move(map));
    Declare_Commands(Registry);
}

void Install_Extra_Compilers(TOutput_Services& Services)
{
    Set_Diagram_Extra(TDiagram_Extra::Borehole_Map, [](const TDiagram_Extra_Request& Request) {
        if (!Request.Diagram) return false;
        TBorehole_Map_Compiler compiler;
        compiler.Zb2D = Request.Diagram;
        // The request's flag allows isopach thickness labels; ISOPACH LABEL_THICKNESS must be on
        // as well.
        compiler.Isopach_Labels = Request.Flag;
        return compiler.Process();
    });
    Services.Borehole_Map_Display_Filter = [] {
        // The returned function shares ownership of the filter, so the filter lives as long as a
        // copy of that function does.
        auto filter = std::make_shared<TBoreholeMapDisplayFilter>();
        return std::function<bool(double, double)>(
            [filter](double X, double Y) { return filter->IncludesXY(X, Y); });
    };
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    // Outputs is dereferenced below, so it must be set whenever Installing() is true.
    if (!Family.Installing()) return;
    Install_Extra_Compilers(*Family.Outputs);
}

}  // namespace Borehole_Map_Commands
