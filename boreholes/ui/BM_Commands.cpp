#include "boreholes/ui/BM_Commands.h"

#include "boreholes/ui/BM.h"
#include "commands/Dock_Layouts.h"
#include "commands/Output_Services.h"
#include "compilers/manager/Borehole_Manager_Commands.h"
#include "database/VnDmF.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {

bool Frame_Ready()
{
    if (!Borehole_Manager()) return Report_Not_Built("The Borehole Manager panel");
    if (dmf && dmf->Connected()) return true;
    if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
    return false;
}

void Show_Borehole_Manager_Panel()
{
    if (IDock_Manager* dock = Dock_Manager()) dock->Configure_Main(1);
}

}  // namespace

bool BM_Locate_Closest_Borehole()
{
    if (!Frame_Ready()) return false;
    const double x = Read_Opt_Float("LOCATE_BOREHOLE", "X", 0);
    const double y = Read_Opt_Float("LOCATE_BOREHOLE", "Y", 0);
    const int id = dmf->GetClosestPoint(x, y);
    if (id >= 0) Borehole_Manager()->Go_To_Borehole(id);
    Show_Borehole_Manager_Panel();
    return true;
}

void Register_BM_Commands()
{
    TBorehole_Manager_Command_Hooks hooks;
    hooks.Locate_Closest_Borehole = BM_Locate_Closest_Borehole;
    Set_Borehole_Manager_Command_Hooks(std::move(hooks));
}
