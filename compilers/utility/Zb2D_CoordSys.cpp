#include "compilers/utility/Zb2D_CoordSys.h"

#include "coords/CoordSettingsKeys.h"
#include "core/Logged_File_Ops.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <exception>

bool TChange_Zb2D_CoordSys_Compiler::Process()
{
    const std::string file = Read_Opt_Filename("VN2D_PROJ", "INPUT_FILE", "");
    if (!Locate_Input_File_Logged(file, "2D coordinate-system source diagram")) return false;
    try {
        Zb2D = std::make_unique<Zb2D_Object>(zbUnknown, false, file);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
        return false;
    }
    if (Zb2D->Header().Diagram != zbMap) {
        Current_Logger->Add("Warning: This program should only be used on diagrams that are maps.");
        return false;
    }
    if (Zb2D->Count() == 0) return false;
    Zb2D->Header().CoordinateSystem = Read_Unitz_From_Settings("VN2D_PROJ", "");
    return true;
}
