#include "shell/ui/Program_Windows.h"

#include "boreholes/ui/Boreholes_UI.h"
#include "commands/ui/Commands_UI.h"
#include "compilers/ui/HistRang.h"
#include "coords/ui/Coords_UI.h"
#include "Frames/ui/Frames_UI.h"
#include "Frames/ui/Framework_Frames.h"
#include "database/ui/Database_UI.h"
#include "datasheet/ui/Datasheet_UI.h"
#include "modelling/ui/Modelling_UI.h"
#include "platform/ui/Platform_UI.h"
#include "plot2d/ui/Plot2d_UI.h"
#include "settings/ui/Settings_UI.h"

void Install_Program_Windows()
{
    Install_Platform_UI();
    Install_Settings_UI();
    Install_Coords_UI();
    Install_Database_UI();
    Install_Boreholes_UI();
    Install_Datasheet_UI();
    Install_Plot2d_UI();
    Install_Modelling_UI();
    Install_Commands_UI();
    Install_Frames_UI();
    Register_Framework_Frames();
    Install_Compilers_UI();
}
