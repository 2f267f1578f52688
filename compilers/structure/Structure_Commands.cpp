#include "compilers/structure/Structure_Commands.h"

#include "commands/Command_Columns.h"
#include "commands/Command_Data_Source.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/structure/Stereo_3D.h"
#include "compilers/structure/Stereonet_Control.h"
#include "compilers/structure/Three_Point_Object.h"
#include "datasheet/Orientation_Extract.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "commands/Family_Registrar.h"

namespace Structure_Commands {
namespace {

TCommand_Row Datasheet_Row()
{
    TCommand_Row row;
    row.Commands = {743};
    row.Outputs = {0};
    row.Data_Source_Section = "STEREO";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        Stereonet_Control_Object net(Context.Grid);
        net.Zb2D = Run.Zb2D.get();
        if (Context.External_Source) net.External_Columns = Context.Columns;
        return net.Stereonet_From_Datasheet();
    };
    return row;
}

TCommand_Row Grid_Row()
{
    TCommand_Row row;
    row.Commands = {273};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        Stereonet_Control_Object net(Context.Grid);
        net.Zb2D = Run.Zb2D.get();
        return net.Stereonet_From_Grid();
    };
    return row;
}

TCommand_Row Logs_Row()
{
    TCommand_Row row;
    row.Commands = {468};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        Stereonet_Control_Object net(Context.Grid);
        net.Zb2D = Run.Zb2D.get();
        return net.Stereonet_From_Logs();
    };
    return row;
}

TCommand_Row Map_Row()
{
    TCommand_Row row;
    row.Commands = {744};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        Stereonet_Control_Object net(Context.Grid);
        return net.Stereonet_Map_From_Logs(*Run.Zb2D);
    };
    return row;
}

TCommand_Row Three_Point_Row()
{
    TCommand_Row row;
    row.Commands = {161};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        if (!Run.Zb2D) return false;
        Three_Point_Object solver;
        solver.Zb2D = Run.Zb2D.get();
        return solver.Contour();
    };
    return row;
}

TCommand_Row Stereo_3D_Row()
{
    TCommand_Row row;
    row.Commands = {1017};
    row.Outputs = {2};
    row.Data_Source_Section = "STEREO_3D";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        TStereo_3D_Controller net(Context.Grid);
        net.Zb3D = Run.Zb3D.get();
        if (Context.External_Source) net.External_Columns = Context.Columns;
        return net.Diagram_From_Datasheet();
    };
    return row;
}

} // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Datasheet_Row());
    Registry.Register(Grid_Row());
    Registry.Register(Logs_Row());
    Registry.Register(Map_Row());
    Registry.Register(Three_Point_Row());
    Registry.Register(Stereo_3D_Row());
    Declare_Commands(Registry);
}

void Install_Command_Source_Loader()
{
    Set_Command_Source_Loader([](int Command, const std::string& Section, std::unique_ptr<TSuperGrid>& Grid,
                                 std::vector<std::pair<std::string, int>>& Columns) {
        Columns.clear();
        std::vector<int> map;
        if (!Load_Command_Data_Source(Command, Section, Grid, map)) return false;
        const TCommand_Input_Columns inputs = Get_Command_Input_Columns(Command);
        for (std::size_t i = 0; i < inputs.Keys.size() && i < map.size(); ++i) Columns.emplace_back(inputs.Keys[i], map[i]);
        return true;
    });
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    if (!Family.Installing()) return;
    // Orientations from a command's text or spreadsheet file are read by the data-source loader.
    Install_Command_Source_Loader();
}

}  // namespace Structure_Commands
