#pragma once
// Switching the working project and choosing a subsite, in the order the main window keeps:
// open windows closed and the close check asked first (nothing changes when it vetoes), then
// the folder opened, then a new datasheet and playlist. The window steps come through hooks the
// main window installs; without them a switch (a batch run, a console program) just opens the
// folder. Also the rules of the project history menu and the subsite menu. Main thread only.

#include "database/VnDmF.h"

#include <functional>
#include <string>
#include <vector>

struct TProject_Switch_Hooks {
    std::function<void()> Close_Launchers;
    std::function<void()> Close_Playlist_Editor;
    // May veto; nothing is asked in batch mode.
    std::function<bool()> Close_Query;
    // The Borehole Manager's Location page of its data page comes forward.
    std::function<void()> Show_Location_Page;
    std::function<void()> New_Datasheet;
    std::function<bool()> Bridge_Job_Pending;
    std::function<void()> Delete_Playlist;
    std::function<void()> Redraw_Quick_Map;
    // The recent-projects window: true with the chosen folder; Browse opens its folder browser.
    std::function<bool(const std::string& Start, bool Browse, std::string& Folder)> Recent_Projects;
};
TProject_Switch_Hooks& Project_Switch_Hooks();

// False when the folder is the current one (any case), a close check vetoed or the folder could
// not be opened as a project.
bool Set_Project_Folder(const std::string& Folder);
// Asks for a project folder (SYS PROMPT_FOR_ROOT_FOLDER: the folder dialog until the project
// has a folder, offering to end the program from the third attempt on; otherwise the recent
// projects window, or with Browse the folder browser). False when nobody could be asked (the
// recent projects window is not built yet), so that the caller does not take it for a refusal.
bool Define_Project_Folder(bool Browse);
// Registers the start step "Define_Project_Folder".
void Install_Project_Switching();

// Names compared without regard to case with every "-" read as a blank; equal ones by their
// text without regard to case. Negative, 0 or positive.
int Compare_Subsite_Names(const std::string& A, const std::string& B);
// The subsite menu's entries: "Full Project" first (with "-" after it when others follow), the
// others sorted, then "-" and "Edit Subsites ...". Dividers have id 0.
TSubsiteList Subsite_Menu(const TSubsiteList& Subsites);
// The project history menu's numbered captions ("&1. folder"), the current folder left out.
std::vector<std::string> Project_History_Captions(const std::vector<std::string>& History, const std::string& Current);
// The folder of a history caption: a leading "&" dropped, then everything up to ". " when it
// occurs at the second character or later.
std::string Project_History_Caption_Folder(const std::string& Caption);
