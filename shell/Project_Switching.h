#pragma once
// Switching the working project and choosing a subsite, in the order the main window keeps:
// open windows closed and the close check asked first (nothing changes when it vetoes), then
// the folder opened, then a new datasheet and playlist. The window steps come through hooks the
// main window installs; without them a switch (a batch run, a console program) just opens the
// folder. Also the project history menu's choices, the subsite choice with its question about
// boreholes outside the new dimensions, and what the main window does when the project database
// opens and closes. Main thread only.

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
    // ---- subsites
    // The Subsite button shows the current subsite.
    std::function<void(const std::string& Name)> Subsite_Caption;
    std::function<void()> Rebuild_Subsite_Menu;
    // The "Disable Boreholes" dialog for a dimension set's name: it asks and applies.
    std::function<void(const std::string& Name)> Query_Disable_Boreholes;
    // The subsite dialog: true on OK with the chosen subsite current in the subsite table.
    std::function<bool()> Edit_Subsites;
    // ---- the project database opened or about to close: the window's own refresh and save
    std::function<void()> Database_Opened;
    std::function<void()> Database_Closing;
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
// A history menu item: the current folder does nothing, "Browse for project folder" browses, an
// existing folder is opened once the menu has closed (Open_Pending_Project_Folder, queued), a
// missing one is reported and changes nothing.
void Project_History_Click(const std::string& Caption);
void Open_Pending_Project_Folder();
std::string& Pending_Project_Folder();
// The folder shortened for a label: the leading folders after the root replaced by "..." one by
// one until Fits accepts the text (the last folder is always kept).
std::string Shorten_Project_Path(const std::string& Folder, const std::function<bool(const std::string&)>& Fits);

// The subsite of that name becomes current (a menu item's caption, or the "ProjName" field of a
// subsite row): the units and dimensions are saved, the Subsite button follows, and the user is
// asked about the boreholes outside it. False when the project has no such subsite.
bool SetSubsite(const std::string& Name);
bool SetSubsite(TDataSet& Subsite_Row);
// The "Disable Boreholes" question for the current subsite.
void QueryDisabledBH();
// The subsite dialog after the units and dimensions are saved; OK selects its subsite; the menu
// is rebuilt in every case.
void EditSubsite();
// The borehole database module's connection notices (other subjects are ignored): opened, the
// project's decimals are read and shown; closing, they are written back, each followed by the
// window's own hook. Only while the dictionary's table list is open.
void Project_Database_Notice(void* Subject, TConnectionOperation ConnectionOp);

// Registers the start step "Define_Project_Folder" and the launcher's folder chooser (494).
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
