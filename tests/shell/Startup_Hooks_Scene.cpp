// The start-up hooks of the Zembra3D libraries (Startup_Hooks.h); apart from the others because
// some of their headers do not stand together in one file.
#include "tests/shell/Startup_Hooks.h"

#include "Zembra3D/Solid_Volumetrics.h"
#include "Zembra3D/Zb3D_Base_Grid.h"
#include "Zembra3D/Zb3D_Object.h"
#include "Zembra3D/ui/Zb3D_Frame.h"

#include <string>
#include <utility>

void Add_Scene_Hook_Parts(std::vector<THook_Part>& Parts, TVN&)
{
    const auto add = [&Parts](const std::string& Name, bool On) { Parts.push_back({Name, On}); };
    add("Set_Grid_Report_Shower", Swapped_In(Set_Grid_Report_Shower));
    add("Set_Scene_Command_Keyword", Swapped_In(Set_Scene_Command_Keyword));
    add("Set_Scene_Solid_Volumetrics_Filter", Swapped_In(Set_Scene_Solid_Volumetrics_Filter));
    add("Set_Volumetrics_Results_Opener", Swapped_In(Set_Volumetrics_Results_Opener));
    add("Set_3D_Cage_Builder", static_cast<bool>(Zb3D_Window_Services().Add_3D_Cage));
    add("Set_3D_Striplog_Builder", static_cast<bool>(Zb3D_Window_Services().Add_3D_Striplogs));
    add("Set_3D_Drape_Builder", static_cast<bool>(Zb3D_Window_Services().Add_3D_Drape));
}
