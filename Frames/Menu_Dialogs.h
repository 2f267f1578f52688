#pragma once
// The dialogs that setting binders open and that other units build: the font dialogs, the
// type-table editors, the table editor and the character-code picker. Each is a hook that the
// unit building the dialog installs at start-up (tests install fakes). Calling an empty hook
// reports "Error: <dialog name> is not built yet." on the program's logger and through the
// dialog service and answers false, so the caller keeps its value as on Cancel.
// Main thread only.

#include "database/DbDataDefs.h"
#include "core/TypeDefs.h"
#include "datasheet/MiscTables.h"

#include <functional>
#include <string>

struct TMenu_Dialogs {
    // The 2D font dialog on a font text, the angle editable when With_Angle; true on OK with
    // the edited text.
    std::function<bool(std::string& Font_Text, bool With_Angle)> Edit_Font2D;
    // The 3D font dialog on a font text; true on OK.
    std::function<bool(std::string& Font_Text)> Edit_Font3D;
    // The type-table editors on a type name; true with the name chosen there.
    std::function<bool(TDataTrackType Kind, std::string& Name)> Edit_Data_Type_Table;
    std::function<bool(TLayerTrackType Kind, std::string& Name)> Edit_Layer_Type_Table;
    // The lookup-table editor on a table name and kind; true with the table name chosen there.
    std::function<bool(std::string& Table_Name, TMTableType Kind)> Show_Table_Edit;
    // The "ASCII Character Codes" table on a code; true with the chosen code.
    std::function<bool(int& Code)> Pick_ASCII_Code;
    // The project's table list of one kind at the mouse position, Table_Name pre-selected; true
    // on OK with the chosen name.
    std::function<bool(const std::string& Caption, std::string& Table_Name, TMTableType Kind)> Pick_Table_From_List;
};

TMenu_Dialogs& Menu_Dialogs();
// Installs the hooks and answers those replaced.
TMenu_Dialogs Set_Menu_Dialogs(TMenu_Dialogs Dialogs);

// "The font window is not available yet." (the dialog's plain name): one error dialog, or in
// batch mode one error line of the logger; "<Dialog_Name> is not built yet." goes to the run log.
void Report_Dialog_Not_Built(const std::string& Dialog_Name);
// The plain name of a dialog hook's window ("The font window" for Edit_Font2D).
std::string Dialog_User_Name(const std::string& Dialog_Name);

// The hooks called; an empty one is reported by its name and answers false.
bool Run_Edit_Font2D(std::string& Font_Text, bool With_Angle);
bool Run_Edit_Font3D(std::string& Font_Text);
bool Run_Edit_Data_Type_Table(TDataTrackType Kind, std::string& Name);
bool Run_Edit_Layer_Type_Table(TLayerTrackType Kind, std::string& Name);
bool Run_Show_Table_Edit(std::string& Table_Name, TMTableType Kind);
bool Run_Pick_ASCII_Code(int& Code);
bool Run_Pick_Table_From_List(const std::string& Caption, std::string& Table_Name, TMTableType Kind);
