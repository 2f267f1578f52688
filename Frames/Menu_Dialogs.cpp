/*
 * Keeps one program-wide set of dialog hooks and gives callers a guarded way to call them. Each
 * Run_ function passes its hook, that hook's field name and its arguments to the Run template,
 * which either calls the hook or reports it and answers false. Hooks start out empty, so
 * installation has to come before the first call that should open a window.
 */
#include "Frames/Menu_Dialogs.h"

#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <utility>

TMenu_Dialogs& Menu_Dialogs()
{
    // Built on the first call, so code that installs hooks during static initialisation still
    // finds a constructed object.
    static TMenu_Dialogs dialogs;
    return dialogs;
}

// Replaces the whole set: a field left empty in Dialogs empties that hook too. Passing the
// returned set back in restores the earlier hooks.
TMenu_Dialogs Set_Menu_Dialogs(TMenu_Dialogs Dialogs) { return std::exchange(Menu_Dialogs(), std::move(Dialogs)); }

std::string Dialog_User_Name(const std::string& Dialog_Name)
{
    // The keys must match the name strings the Run_ functions pass; an unlisted name still gets a
    // usable sentence through "This window".
    static const std::pair<const char*, const char*> names[] = {
        {"Edit_Font2D", "The font window"},
        {"Edit_Font3D", "The 3D font window"},
        {"Edit_Data_Type_Table", "The data type table"},
        {"Edit_Layer_Type_Table", "The layer type table"},
        {"Show_Table_Edit", "The table editor"},
        {"Pick_ASCII_Code", "The character picker"},
        {"Pick_Table_From_List", "The table list"},
        {"Edit_Line_Type", "The line style window"},
        {"Edit_Pattern_And_Draw", "The pattern window"},
        {"Select_Symbol", "The symbol picker"},
        {"Choose_Raster_Symbol", "The picture symbol picker"},
    };
    for (const auto& [name, words] : names)
        if (Dialog_Name == name) return words;
    return "This window";
}

void Report_Dialog_Not_Built(const std::string& Dialog_Name)
{
    // The user reads what is missing in plain words, once; the dialog's name is for the run log.
    const std::string text = Dialog_User_Name(Dialog_Name) + " is not available yet.";
    if (Devavu) Devavu->Log_Message(Dialog_Name + " is not built yet.");
    // Batch mode returns before the message box, which would otherwise wait for a user.
    if (Dialog_Batch_Mode()) {
        if (Current_Logger) Current_Logger->Add("Error: " + text);
        return;
    }
    Message_Dlg(text, mtError, TMsgDlgButtons{mbOK});
}

namespace {

// The arguments are forwarded as references, so what a hook writes to a name or code lands in the
// caller's own variable.
template <class Hook, class... Args>
bool Run(const Hook& hook, const char* name, Args&&... args)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!hook) {
        Report_Dialog_Not_Built(name);
        return false;
    }
    return hook(std::forward<Args>(args)...);
}

}  // namespace

bool Run_Edit_Font2D(std::string& Font_Text, bool With_Angle)
{
    return Run(Menu_Dialogs().Edit_Font2D, "Edit_Font2D", Font_Text, With_Angle);
}
bool Run_Edit_Font3D(std::string& Font_Text) { return Run(Menu_Dialogs().Edit_Font3D, "Edit_Font3D", Font_Text); }
bool Run_Edit_Data_Type_Table(TDataTrackType Kind, std::string& Name)
{
    return Run(Menu_Dialogs().Edit_Data_Type_Table, "Edit_Data_Type_Table", Kind, Name);
}
bool Run_Edit_Layer_Type_Table(TLayerTrackType Kind, std::string& Name)
{
    return Run(Menu_Dialogs().Edit_Layer_Type_Table, "Edit_Layer_Type_Table", Kind, Name);
}
bool Run_Show_Table_Edit(std::string& Table_Name, TMTableType Kind)
{
    return Run(Menu_Dialogs().Show_Table_Edit, "Show_Table_Edit", Table_Name, Kind);
}
bool Run_Pick_ASCII_Code(int& Code) { return Run(Menu_Dialogs().Pick_ASCII_Code, "Pick_ASCII_Code", Code); }

bool Run_Pick_Table_From_List(const std::string& Caption, std::string& Table_Name, TMTableType Kind)
{
    return Run(Menu_Dialogs().Pick_Table_From_List, "Pick_Table_From_List", Caption, Table_Name, Kind);
}
