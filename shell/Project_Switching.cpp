/*
 * Moves the program from one project folder or subsite to another and tells the windows through a
 * shared table of optional hooks. The start step, launcher action 494 and the history menu all end
 * in Set_Project_Folder, which asks, closes, opens and refreshes in a fixed order. Subsite choices
 * end in SetSubsite by name, which saves the units and then raises the borehole question. The
 * remaining functions build and parse menu texts, or carry the decimals in and out as the database
 * connects and disconnects. Project, dmf and DNA are globals that may be null, so entry points
 * test them first.
 */
#include "shell/Project_Switching.h"

#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "coords/CoordSettingsKeys.h"
#include "core/CoordServices.h"
#include "core/File_Paths.h"
#include "core/TypeDefs.h"
#include "database/DictData.h"
#include "platform/Field.h"
#include "core/TextHelpers.h"
#include "settings/Devavu.h"
#include "database/DirPick.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "shell/Start_Steps.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// Case and a trailing separator are ignored, so "/Data/P1/" and "/data/p1" count as one folder and
// cause no switch.
bool Same_Folder(const std::string& A, const std::string& B)
{
    return Same_Text(Exclude_Trailing_Separator(A), Exclude_Trailing_Separator(B));
}

bool Batch() { return Dialog_Batch_Mode() || (DNA && DNA->Batch_Or_Playlist_Mode()); }

// Sort key only: "Pit-2" and "pit 2" both become "pit 2", so this alone cannot tell such names
// apart.
std::string Subsite_Key(const std::string& Name)
{
    std::string k = Lower_Case(Name);
    std::replace(k.begin(), k.end(), '-', ' ');
    return k;
}

}  // namespace

// Built on first use and handed out by reference, so a window may fill its members at any time;
// each hook left empty has to be tested before it is called.
TProject_Switch_Hooks& Project_Switch_Hooks()
{
    static TProject_Switch_Hooks hooks;
    return hooks;
}

bool Set_Project_Folder(const std::string& Folder)
{
    if (!Project || Same_Folder(Folder, Project->Folder())) return false;
    const TProject_Switch_Hooks& h = Project_Switch_Hooks();
    // These two run before the close check, so a veto leaves the project folder as it was but
    // finds the launchers and the playlist editor already closed.
    if (h.Close_Launchers) h.Close_Launchers();
    if (h.Close_Playlist_Editor) h.Close_Playlist_Editor();
    if (!Batch() && h.Close_Query && !h.Close_Query()) return false;
    if (Current_Logger) Current_Logger->Add("Changing project folder ...");
    if (h.Show_Location_Page) h.Show_Location_Page();
    Project->SetFolder(Folder);
    // With no folder open there is nothing to show, so the datasheet, playlist and map steps are
    // skipped.
    if (Project->Folder().empty()) return false;
    if (h.New_Datasheet) h.New_Datasheet();
    // A pending bridge job keeps the playlist alive through the switch; without that hook the
    // playlist is deleted.
    if (h.Delete_Playlist && !(h.Bridge_Job_Pending && h.Bridge_Job_Pending())) h.Delete_Playlist();
    if (h.Redraw_Quick_Map) h.Redraw_Quick_Map();
    // Compared afresh because SetFolder's outcome is read from the project itself: another folder
    // being open counts as failure.
    return Same_Folder(Project->Folder(), Folder);
}

bool Define_Project_Folder(bool Browse)
{
    if (!Project) return false;
    if (Read_Opt_Bool("SYS", "PROMPT_FOR_ROOT_FOLDER", false)) {
        std::string start = DNA ? DNA->User_Root_Folder : std::string();
        if (start.empty() && !Project->Folder().empty())
            start = std::filesystem::path(Exclude_Trailing_Separator(Project->Folder())).parent_path().string();
        // A project that already has a folder skips the loop and gives true. Otherwise two passes
        // go by without the question to end the program, which comes before the third and each
        // later folder dialog.
        for (int attempt = 1; Project->Folder().empty(); ++attempt) {
            if (attempt >= 3 &&
                Message_Dlg("You must choose a working project to continue. Do you want to end the program?", mtWarning,
                            {mbYes, mbNo}, 0) == mrYes)
                std::exit(0);
            std::string folder = start;
            bool chosen = false;
            // Repeats while the user picks folders that fail validation; cancelling leaves the
            // inner loop with chosen false, and the outer loop counts another attempt.
            while ((chosen = Select_Folder_Dialog("", folder, true, false)) && !Project->ValidateFolder(folder)) {
            }
            if (chosen) Set_Project_Folder(folder);
            // Batch mode gets a single pass, since no user is there to end the loop.
            if (Batch() && Project->Folder().empty()) return false;
        }
        return !Project->Folder().empty();
    }
    const std::string start = !Project->Folder().empty() ? Project->Folder() : (DNA ? DNA->User_Root_Folder : std::string());
    std::string folder;
    const TProject_Switch_Hooks& h = Project_Switch_Hooks();
    bool chosen = false;
    if (h.Recent_Projects) {
        chosen = h.Recent_Projects(start, Browse, folder);
    } else if (Browse) {
        folder = start;
        chosen = Select_Folder_Dialog("", folder, true, false);
    } else {
        // A plain line of the run log: the user would meet an error at every start.
        if (Devavu) Devavu->Log_Message("The recent projects window is not built yet.");
        return false;
    }
    // Cancelling still returns true: the user was asked, and the current project stays.
    if (chosen && !folder.empty()) Set_Project_Folder(folder);
    return true;
}

void Install_Project_Switching()
{
    Register_Start_Step(Start_Step::Define_Project_Folder, [] { return Define_Project_Folder(false); });
    Register_Direct_Action(494, [](unsigned, TSuperGrid*) { return Define_Project_Folder(true); });
}

int Compare_Subsite_Names(const std::string& A, const std::string& B)
{
    const std::string a = Subsite_Key(A), b = Subsite_Key(B);
    // Names with equal keys fall back to their lower-case text, so "pit 2" sorts before "Pit-2"
    // (blank precedes "-"), and 0 is left for names differing only in case.
    if (a != b) return a < b ? -1 : 1;
    const std::string la = Lower_Case(A), lb = Lower_Case(B);
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

TSubsiteList Subsite_Menu(const TSubsiteList& Subsites)
{
    TSubsiteList menu, others;
    const TSubsiteItem* full = nullptr;
    for (const TSubsiteItem& s : Subsites) {
        // Only the first exact match is lifted out; a second one is sorted among the others. The
        // pointer stays valid because the caller's list is not altered here.
        if (s.Name == "Full Project" && !full)
            full = &s;
        else
            others.push_back(s);
    }
    if (full) {
        menu.push_back(*full);
        if (!others.empty()) menu.push_back({"-", 0});
    }
    std::stable_sort(others.begin(), others.end(),
                     [](const TSubsiteItem& a, const TSubsiteItem& b) { return Compare_Subsite_Names(a.Name, b.Name) < 0; });
    menu.insert(menu.end(), others.begin(), others.end());
    menu.push_back({"-", 0});
    menu.push_back({"Edit Subsites ...", 0});
    return menu;
}

std::vector<std::string> Project_History_Captions(const std::vector<std::string>& History, const std::string& Current)
{
    std::vector<std::string> r;
    for (const std::string& f : History)
        if (!Same_Folder(f, Current)) r.push_back("&" + std::to_string(r.size() + 1) + ". " + f);
    return r;
}

std::string Project_History_Caption_Folder(const std::string& Caption)
{
    std::string c = Caption;
    if (!c.empty() && c[0] == '&') c.erase(0, 1);
    // For "&1. /data/x" the "&" is gone, ". " is found at 1 and three characters are erased,
    // leaving "/data/x".
    const size_t at = c.find(". ");
    if (at != std::string::npos && at >= 1) c.erase(0, at + 2);
    return c;
}

// ---------------------------------------------------------------- the history menu

std::string& Pending_Project_Folder()
{
    static std::string folder;
    return folder;
}

void Open_Pending_Project_Folder()
{
    const std::string folder = Pending_Project_Folder();
    // Cleared before the switch, so a second queued call finds it empty and does nothing. The
    // folder is tested again below because it may have vanished or become current since the click.
    Pending_Project_Folder().clear();
    if (folder.empty() || !std::filesystem::is_directory(folder) || (Project && Same_Folder(folder, Project->Folder()))) return;
    Set_Project_Folder(folder);
}

void Project_History_Click(const std::string& Caption)
{
    if (Caption == "Browse for project folder") {
        Define_Project_Folder(true);
        return;
    }
    const std::string folder = Project_History_Caption_Folder(Caption);
    if (Project && Same_Folder(folder, Project->Folder())) return;
    if (!std::filesystem::is_directory(folder)) {
        Devavu_Warning("The selected project does not exist: \r\n [" + folder + "]. \r\n\r\nPlease select another project.", 0);
        return;
    }
    Pending_Project_Folder() = folder;
    // The switch runs after the menu has closed.
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { Open_Pending_Project_Folder(); });
    else
        Open_Pending_Project_Folder();
}

std::string Shorten_Project_Path(const std::string& Folder, const std::function<bool(const std::string&)>& Fits)
{
    if (Fits(Folder)) return Folder;
    const bool root = !Folder.empty() && Folder[0] == '/';
    std::vector<std::string> parts;
    size_t at = root ? 1 : 0;
    while (at < Folder.size()) {
        const size_t slash = Folder.find('/', at);
        parts.push_back(Folder.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    const bool trailing = !Folder.empty() && Folder.back() == '/';
    // One closing slash yields no empty part, as the loop stops at the end of the text; this
    // removes the one left by a doubled slash, as in "/a//".
    if (trailing && !parts.empty() && parts.back().empty()) parts.pop_back();
    std::string text = Folder;
    // For "/a/b/c" the tries are "/.../b/c" and then "/.../c". If neither fits, the last and
    // shortest is returned, so the result may still be too long.
    for (size_t dropped = 1; dropped < parts.size(); ++dropped) {
        text = std::string(root ? "/" : "") + "...";
        for (size_t i = dropped; i < parts.size(); ++i) text += "/" + parts[i];
        if (trailing) text += "/";
        if (Fits(text)) return text;
    }
    return text;
}

// ---------------------------------------------------------------- subsites

bool SetSubsite(const std::string& Name)
{
    if (!Project || !dmf || Name.empty()) return false;
    // Must come before the caption and the borehole question, which both read the project's
    // SiteName rather than the name passed in.
    if (!Project->SetSubsite(dmf->qProjectDesc, Name)) return false;
    Project->SaveUnits();
    const TProject_Switch_Hooks& h = Project_Switch_Hooks();
    if (h.Subsite_Caption) h.Subsite_Caption(Project->SiteName);
    QueryDisabledBH();
    return true;
}

bool SetSubsite(TDataSet& Subsite_Row)
{
    const TField* name = Subsite_Row.FindField("ProjName");
    // A missing field or a null value gives false without touching the project.
    return name && !name->IsNull() && SetSubsite(name->AsString());
}

void QueryDisabledBH()
{
    if (!Project) return;
    const TProject_Switch_Hooks& h = Project_Switch_Hooks();
    if (Service_Ready(h.Query_Disable_Boreholes, "The Disable Boreholes dialog")) h.Query_Disable_Boreholes(Project->SiteName);
}

void EditSubsite()
{
    if (!Project) return;
    Project->SaveUnits();
    const TProject_Switch_Hooks& h = Project_Switch_Hooks();
    // The row current in qProjectDesc after OK names the subsite, so nothing may move that table
    // between the dialog and this call.
    if (Service_Ready(h.Edit_Subsites, "The subsite dialog") && h.Edit_Subsites() && dmf) SetSubsite(dmf->qProjectDesc);
    if (h.Rebuild_Subsite_Menu) h.Rebuild_Subsite_Menu();
}

// ---------------------------------------------------------------- the database opens and closes

void Project_Database_Notice(void* Subject, TConnectionOperation ConnectionOp)
{
    if (!dmf || Subject != static_cast<void*>(dmf) || !dmDict || !dmDict->cdTable.Active()) return;
    const TProject_Switch_Hooks& h = Project_Switch_Hooks();
    if (ConnectionOp == coConnected) {
        // Read before the window's hook runs, so that its refresh already works with this
        // project's decimals.
        Read_Project_Decimals();
        Set_Float_Display_Decimals(Decimals_General);
        if (h.Database_Opened) h.Database_Opened();
    } else if (ConnectionOp == coDisconnecting) {
        // The decimals in memory go first; the frames copy their controls into memory after.
        if (Project && Project->Ini()) Write_Project_Decimals();
        if (h.Database_Closing) h.Database_Closing();
    }
}
