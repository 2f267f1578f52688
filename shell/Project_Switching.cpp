#include "shell/Project_Switching.h"

#include "core/File_Paths.h"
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

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

bool Same_Folder(const std::string& A, const std::string& B)
{
    return Same_Text(Exclude_Trailing_Separator(A), Exclude_Trailing_Separator(B));
}

bool Batch() { return Dialog_Batch_Mode() || (DNA && DNA->Batch_Or_Playlist_Mode()); }

std::string Subsite_Key(const std::string& Name)
{
    std::string k = Lower_Case(Name);
    std::replace(k.begin(), k.end(), '-', ' ');
    return k;
}

}  // namespace

TProject_Switch_Hooks& Project_Switch_Hooks()
{
    static TProject_Switch_Hooks hooks;
    return hooks;
}

bool Set_Project_Folder(const std::string& Folder)
{
    if (!Project || Same_Folder(Folder, Project->Folder())) return false;
    const TProject_Switch_Hooks& h = Project_Switch_Hooks();
    if (h.Close_Launchers) h.Close_Launchers();
    if (h.Close_Playlist_Editor) h.Close_Playlist_Editor();
    if (!Batch() && h.Close_Query && !h.Close_Query()) return false;
    if (Current_Logger) Current_Logger->Add("Changing project folder ...");
    if (h.Show_Location_Page) h.Show_Location_Page();
    Project->SetFolder(Folder);
    if (Project->Folder().empty()) return false;
    if (h.New_Datasheet) h.New_Datasheet();
    if (h.Delete_Playlist && !(h.Bridge_Job_Pending && h.Bridge_Job_Pending())) h.Delete_Playlist();
    if (h.Redraw_Quick_Map) h.Redraw_Quick_Map();
    return Same_Folder(Project->Folder(), Folder);
}

bool Define_Project_Folder(bool Browse)
{
    if (!Project) return false;
    if (Read_Opt_Bool("SYS", "PROMPT_FOR_ROOT_FOLDER", false)) {
        std::string start = DNA ? DNA->User_Root_Folder : std::string();
        if (start.empty() && !Project->Folder().empty())
            start = std::filesystem::path(Exclude_Trailing_Separator(Project->Folder())).parent_path().string();
        for (int attempt = 1; Project->Folder().empty(); ++attempt) {
            if (attempt >= 3 &&
                Message_Dlg("You must choose a working project to continue. Do you want to end the program?", mtWarning,
                            {mbYes, mbNo}, 0) == mrYes)
                std::exit(0);
            std::string folder = start;
            bool chosen = false;
            while ((chosen = Select_Folder_Dialog("", folder, true, false)) && !Project->ValidateFolder(folder)) {
            }
            if (chosen) Set_Project_Folder(folder);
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
    if (chosen && !folder.empty()) Set_Project_Folder(folder);
    return true;
}

void Install_Project_Switching()
{
    Register_Start_Step(Start_Step::Define_Project_Folder, [] { return Define_Project_Folder(false); });
}

int Compare_Subsite_Names(const std::string& A, const std::string& B)
{
    const std::string a = Subsite_Key(A), b = Subsite_Key(B);
    if (a != b) return a < b ? -1 : 1;
    const std::string la = Lower_Case(A), lb = Lower_Case(B);
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

TSubsiteList Subsite_Menu(const TSubsiteList& Subsites)
{
    TSubsiteList menu, others;
    const TSubsiteItem* full = nullptr;
    for (const TSubsiteItem& s : Subsites) {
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
    const size_t at = c.find(". ");
    if (at != std::string::npos && at >= 1) c.erase(0, at + 2);
    return c;
}
