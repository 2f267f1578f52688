#include "settings/ui/Settings_UI.h"

#include "settings/App_State.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Devavu2.h"

#include <QWidget>

void Install_Settings_UI()
{
    Set_Html_Message_Window(Show_Html_Window);
    Set_Busy_Window_Hook([](bool busy) {
        if (QWidget* w = Main_Window()) w->setEnabled(!busy);
    });
}
