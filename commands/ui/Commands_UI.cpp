#include "commands/ui/Commands_UI.h"

#include "commands/Error_Windows.h"
#include "commands/Launch_Command.h"
#include "commands/ui/App_Bar.h"
#include "commands/ui/Error_Forms.h"
#include "commands/ui/Help_Menus.h"
#include "commands/Output_Services.h"
#include "commands/ui/Launch_Form.h"
#include "commands/ui/Output_Page_Control.h"
#include "commands/ui/Playlist_Frame.h"
#include "commands/ui/Popup_Builder.h"
#include "Frames/ui/Base_Frame.h"
#include "database/IniSelectionForm.h"
#include "platform/Dialogs.h"
#include "settings/VnDNA.h"
#include "settings/ui/Edit_Text_Dialog.h"
#include "settings/ui/Icon_Module.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

// A text report: a page of the run's output control, else a window of its own. A batch run
// shows none, so nothing waits for a reader.
bool Show_Text_Report(const TText_View_Request& Request)
{
    if (Dialog_Batch_Mode() || (DNA && DNA->Batch_Mode() && !DNA->Playlist_Mode)) return true;
    const std::string title = Request.Caption.empty() ? Request.File_Name : Request.Caption;
    if (Request.Docked && Request.Dock_Site) {
        auto* d = new TEditTextDialog(nullptr);
        d->setWindowFlags(Qt::Widget);
        d->SetTitle(title);
        d->Editor->SetLines(Request.Lines);
        if (Request.File_Name != "untitled") d->Editor->SetFilename(Request.File_Name);
        d->Editor->Modified = false;
        if (Dock_Output_Form(Request.Dock_Site, d)) return true;
        delete d;
        return false;
    }
    TEditTextDialog* d = Show_Text_List_Editor(Request.Lines, title);
    if (Request.File_Name != "untitled") d->Editor->SetFilename(Request.File_Name);
    d->Editor->Modified = false;
    return true;
}

}  // namespace

void Install_Commands_UI()
{
    // The information panel's picture of a command: the largest picture the icon module holds
    // for its image index, scaled; none while the module has none for it.
    Set_Command_Picture_Source([](int Index, int Width, int Height) {
        const QPixmap picture = IconModule ? IconModule->Icons_64x64.Bitmap(Index) : QPixmap();
        return picture.isNull() ? picture : picture.scaled(Width, Height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
    Set_Error_Window_Hook(Run_Error_Form);
    Set_Memory_Warning_Hook(Run_Memory_Warning);
    Install_Playlist_Load_Windows();
    // The menus' default click action launches the command on the main datasheet.
    // The launcher of Flyout commands, the hidden options window of command capture and the
    // stand-by gauge of the option frames' BuildAllPages.
    Launch_Services().Open_Launcher = Open_Launch_Form;
    Set_Option_Script_Factory(Make_Option_Script_Builder);
    Pseudo_Standby_Step_Hook() = Standby_Gauge_Step;
    Set_Launch_Command_On_Main_Datasheet([](int Command) { Launch_Command_Reporting(Command, nullptr); });
    // Viewers opened by a run become pages of the run's output page control.
    Set_Dock_Output_Form([](TOutput_Page_Control* Site, QWidget* Form) { return Site->Dock_Form(Form) != nullptr; });
    Output_Services().Show_Text_Report = Show_Text_Report;
    // The help buttons of lower windows, which build their menu when clicked: the owner they
    // pass is the button.
    Help_Popup_Builder() = [](void* owner, const std::vector<std::pair<std::string, std::string>>& items) {
        auto* button = static_cast<QToolButton*>(owner);
        if (!button) return;
        std::vector<std::string> pairs;
        for (const auto& [title, target] : items) pairs.insert(pairs.end(), {title, target});
        Build_Help_Popup(button, pairs);
        if (button->isVisible()) button->showMenu();
    };
}

void Install_Main_Playlist_Page(TPlaylist_Frame* Page)
{
    if (!Page) {
        Launch_Services().Main_Playlist = nullptr;
        return;
    }
    const QPointer<TPlaylist_Frame> page(Page);
    Launch_Services().Main_Playlist = [page]() -> TPlaylist_Items* { return page ? &page->Items() : nullptr; };
}
