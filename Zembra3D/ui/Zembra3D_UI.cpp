#include "Zembra3D/ui/Zembra3D_UI.h"

#include "Frames/Frame_Registry.h"
#include "Zembra3D/ui/Color_Pickers.h"
#include "Zembra3D/ui/Dock_Form.h"
#include "Zembra3D/ui/Mini_Form.h"
#include "Zembra3D/ui/Render_To_PNG.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "commands/Output_Services.h"
#include "platform/Dialogs.h"
#include "plot2d/ui/Item_Dialogs.h"

void Install_Zembra3D_UI()
{
    if (Frame_Class_Of(F_Palette)) Item_Dialogs().Edit_Color_Scheme = Show_Color_Scheme_Form;
    Zb3D_Window_Services().Pick_Color = [](const QColor& c) {
        Pick_Color(static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16)));
    };
    Zb3D_Window_Services().Show_Dock_Form = Show_Dock_Form;
    // The executor's 3D display step opens its scene in a viewer window.
    Output_Services().Show_Zb3D_Viewer = [](const std::string& Title, bool Floating) -> IZb3D_Viewer* {
        return Show_Zb3D_Viewer(Title, Floating);
    };
    // Scenes rendered to pictures off screen.
    Register_Render_Scene_To_PNG();
    // An output page about to close locks its 3D viewers first, so none draws while it goes.
    Set_3D_Viewer_Lock([](QWidget* Page) {
        for (QWidget* w : Page->findChildren<QWidget*>())
            if (auto* f = dynamic_cast<TZb3DFrm*>(w)) f->Lock();
    });
}

bool Open_3D_Viewer_File(const std::string& File)
{
    // The file is checked before a window opens for it.
    try {
        Validate_Native_Scene_File(File);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        return false;
    }
    TZB3DMainFrm* w = Show_3D_Viewer("", File, true);
    if (w->Frame()->fFileName == File) return true;
    // A new window that could not show the file goes again; a reused one keeps its scene.
    if (w->isWindow() && w->Frame()->Scene_Is_Empty()) w->close();
    return false;
}
