#pragma once
// The choice among several project settings files of one project: the list with the
// "Project.ini" entries preselected, deleting a file after a confirmation, and the window that
// shows it (database/ui/IniSelectionForm.h). Tests and unattended runs answer through a chooser
// hook instead of the window.

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TINI_Selection_Form {
public:
    TINI_Selection_Form(const std::string& folder, const std::vector<std::string>& files);

    std::string Folder;                  // the System folder
    std::vector<std::string> Files;      // file names, in list order
    std::vector<bool> Selected;          // one flag per entry
    std::string Selected_File;

    // On show: every entry whose upper-case text is "PROJECT.INI" is selected (the others not).
    void FormShow();
    // On close: the last selected entry, or empty when none is.
    void FormClose();
    // Deletes the file of the selected entry after the user confirmed; removes the entry and
    // selects again as on show. Abort in the retry question ends the program.
    void DeleteSelectedFile();
};

// Answers the choice in place of the window (tests, batch runs); returns the chosen name.
using TINI_Selection_Chooser = std::function<std::string(TINI_Selection_Form&)>;
TINI_Selection_Chooser& INI_Selection_Chooser();
// The window that shows the choice, installed by Install_Database_UI.
TINI_Selection_Chooser& INI_Selection_Window();

// The help pull-down of a button: (title, target) pairs; the shell installs the real builder.
using THelp_Popup_Builder = std::function<void(void* owner, const std::vector<std::pair<std::string, std::string>>& items)>;
THelp_Popup_Builder& Help_Popup_Builder();
void Build_Help_Popup(void* owner, const std::vector<std::pair<std::string, std::string>>& items);

// Shows the choice modally and returns the chosen file name (empty when none was chosen). In
// batch mode, or without a window system, the preselected "Project.ini" is chosen.
std::string Select_INI_File(const std::string& Folder, const std::vector<std::string>& Files);
