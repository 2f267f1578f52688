/*
 * Connects the settings layer to its windows by installing callbacks, so that layer can call for
 * windows without knowing their classes. The icon module is made first, and the callbacks run only
 * when the settings layer uses them.
 */
#include "settings/ui/Settings_UI.h"

#include "settings/App_State.h"
#include "settings/Error_List.h"
#include "settings/Program_Close.h"
#include "settings/Standby.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Devavu2.h"
#include "settings/ui/Error_List_Form.h"
#include "settings/ui/Icon_Module.h"
#include "settings/ui/Standby_Form.h"

#include <QApplication>
#include <QWidget>

void Install_Settings_UI()
{
    Create_Icon_Module();
    Set_Html_Message_Window(Show_Html_Window);
    Set_Busy_Window_Hook([](bool busy) {
        // The main window is looked up on each call, so the hook may be installed before that
        // window exists.
        if (QWidget* w = Main_Window()) w->setEnabled(!busy);
    });
    Set_Standby_Window_Factory([] { return std::make_unique<TStandby_Form>(); });
    Set_Error_List_Window([](const std::vector<std::string>& Lines) {
        // Each list gets a new modal form, and the answer is true only if it was accepted.
        TError_List_Form form;
        form.Set_Lines(Lines);
        return form.exec() == QDialog::Accepted;
    });
    Set_Program_Close_Hook([] {
        if (QWidget* w = Main_Window()) w->close();
        else QApplication::closeAllWindows();
    });
}
