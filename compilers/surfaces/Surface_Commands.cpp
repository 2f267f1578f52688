#include "compilers/surfaces/Surface_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/surfaces/Drape_Grid.h"
#include "compilers/surfaces/EZ_Volume.h"
#include "compilers/surfaces/TriMap_3D.h"
#include "Zembra3D/Zb3D_Object.h"

#include <utility>

namespace Surface_Commands {

namespace {

TCommand_Row EZ_Volume_Row()
{
    TCommand_Row row;
    row.Commands = {216};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Data_Source_Section = "EZ_VOLUME";
    row.Loader = TData_Source_Loader::XYZ;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TEZ_Volume_Compiler volume(Run.Command, Context.Grid);
        if (Context.External_Source && Context.Columns.size() == 3) {
            volume.External_X = Context.Columns[0];
            volume.External_Y = Context.Columns[1];
            volume.External_Z = Context.Columns[2];
        }
        volume.Ledger = Run.Ledger;
        return volume.ProcessMe();
    };
    return row;
}

// The triangulated surface into the scene; a loaded source hands its X, Y, Z and G columns.
TCommand_Row TriMap_3D_Row()
{
    TCommand_Row row;
    row.Commands = {215};
    row.Outputs = {2};
    row.Data_Source_Section = "EZMAP_3D";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        TTriMap3D map;
        if (Context.External_Source && Context.Columns.size() >= 4) {
            map.x_col = Context.Columns[0];
            map.y_col = Context.Columns[1];
            map.z_col = Context.Columns[2];
            map.g_col = Context.Columns[3];
        }
        map.SuperGrid = Context.Grid;
        map.Zb3D = Run.Zb3D.get();
        return map.Process();
    };
    return row;
}

TCommand_Row Drape_Grid_Row()
{
    TCommand_Row row;
    row.Commands = {971};
    row.Outputs = {2};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        if (!Run.Zb3D) return false;
        TDrape_Grid_Compiler drape;
        drape.Zb3D = Run.Zb3D.get();
        return drape.Process();
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(TriMap_3D_Row());
    Registry.Register(EZ_Volume_Row());
    Registry.Register(Drape_Grid_Row());
}

}  // namespace Surface_Commands
