// The special items of the playlist runner: internal functions, the datasheet load, save and
// new, the project folder, the pause, the Word report steps and the call of another playlist
// or command script with the return to its caller. Each failure is logged (in playlist mode
// nothing waits for an answer) and counts as a failed item; the run goes on.

#include "commands/Playlist_Runner.h"

#include "commands/Legacy_Script_Update.h"
#include "commands/PlaylistWordReport.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Page_Actions.h"
#include "commands/Playlist_Report_Text.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "database/Script_Functions.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "plot2d/VNReadWrite.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <filesystem>

namespace {

// Each handler here carries out one special item and reports back through TItem_End: Next or
// Failed lets the run go on, Finish ends it from the pause, and Restart tells the main loop that
// the list itself was exchanged. Failures inside a handler are mostly turned into log lines plus
// Failed, so exceptions seldom leave it. Calling a list and returning from it are two halves of
// one exchange: they share fItems, fCall_Stack, fCall_Chain and fResume_Index, and every push in
// the call is matched by a pop on return. File names pass through the path helpers first, whose
// base folder differs between datasheets and called lists.
bool In_Playlist_Mode() { return DNA && DNA->Playlist_Mode; }

// Ends in a separator so that a name can be appended directly. Without a project or folder it is
// empty, and an appended relative name then stays relative.
std::string Project_Folder()
{
    return Project && !Project->Folder().empty() ? Include_Trailing_Separator(Project->Folder()) : std::string();
}

// Makes the path absolute and folds "." and ".." by text alone, so the file need not exist:
// C:\a\b\..\c.txt becomes C:\a\c.txt. The recursion check compares these results, so two spellings
// of one path have to come out alike. When no absolute path can be made, the given path is used.
std::string Full_Path(const std::string& Path)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(Path, ec);
    if (ec) p = Path;
    return p.lexically_normal().string();
}

// An error that would open a box outside playlist mode; in playlist mode it goes to the log.
void Error_Box(const std::string& Text)
{
    if (In_Playlist_Mode() || Dialog_Batch_Mode()) {
        if (Current_Logger) Current_Logger->Add("Error: " + Text);
        return;
    }
    Message_Dlg(Text, mtError, {mbOK});
}

}  // namespace

// Loads and saves both resolve here. A save target that exists nowhere yet therefore lands in the
// project folder, while a name found only relative to the working directory resolves to that file.
// Empty and rooted names come back unchanged.
std::string Resolve_Datasheet_Path(const std::string& File_Name)
{
    if (File_Name.empty() || Is_Rooted_Path(File_Name)) return File_Name;
    const std::string in_project = Project_Folder() + File_Name;
    if (!File_Exists(in_project) && File_Exists(File_Name)) return File_Name;
    return in_project;
}

std::string TPlaylist_Runner::Resolve_Playlist_Path(const std::string& Path) const
{
    const std::string p = Trim(Path);
    // Empty stays empty instead of turning into the folder; Call_Playlist relies on this to notice
    // that no file was named.
    if (p.empty()) return p;
    if (Is_Rooted_Path(p)) return Full_Path(p);
    const std::string own = fItems.Playlist_File_Name;
    // During a call Playlist_File_Name is the called file, so nested relative names start from
    // that file's folder. With the list C:\lists\main.txt, sub\b.txt gives C:\lists\sub\b.txt. A
    // list name that is not rooted counts as no file.
    const std::string folder = Is_Rooted_Path(own) ? Extract_File_Path(own) : Project_Folder();
    return Full_Path(folder + p);
}

// Writes each item followed by its check mark as one Boolean. Return_To_Caller feeds the stream to
// Insert_From_Stream, so both sides must agree on this order.
std::unique_ptr<TMemoryStream> TPlaylist_Runner::Save_Items_To_Stream() const
{
    auto stream = std::make_unique<TMemoryStream>();
    {
        // The inner block destroys the writer before the stream is rewound, so that nothing is
        // written after the position was set to the start.
        TVNWriter writer(*stream, 1024);
        for (int i = 0; i < fItems.Count(); ++i) {
            fItems.Ingredients(i)->Save(writer);
            writer.WriteBoolean(fItems.Entry(i).Checked);
        }
    }
    stream->SetPosition(0);
    return stream;
}

// Deletes from the end, so no remaining entry changes its index on the way.
void TPlaylist_Runner::Free_All_Items()
{
    while (fItems.Count() > 0) fItems.Delete_Entry(fItems.Count() - 1);
}

TPlaylist_Runner::TItem_End TPlaylist_Runner::Internal_Function(const TIngredient& Item)
{
    return Run_Script_Function(Item.Content) ? TItem_End::Next : TItem_End::Failed;
}

TPlaylist_Runner::TItem_End TPlaylist_Runner::Load_Datasheet(const TIngredient& Item)
{
    if (Item.Content.empty()) {
        Error_Box("No datasheet was specified to open.");
        return TItem_End::Failed;
    }
    const std::string file = Resolve_Datasheet_Path(Trim(Item.Content.front()));
    bool loaded = false;
    if (SuperGrid) {
        try {
            loaded = SuperGrid->XML_Load(file);
        } catch (const std::exception& e) {
            // A raised error leaves loaded false, so it is followed by the warning below, which
            // names the file.
            Log(std::string("Error: ") + e.what());
        }
    } else {
        Log("Error: The main window's datasheet is not built yet.");
    }
    if (!loaded) Log("Warning: Playlist datasheet could not be loaded and was skipped: " + file);
    Show_Panel(false);
    return loaded ? TItem_End::Next : TItem_End::Failed;
}

TPlaylist_Runner::TItem_End TPlaylist_Runner::Save_Datasheet(const TIngredient& Item)
{
    if (Item.Content.empty()) {
        Log("Error: No output datasheet was specified; save skipped.");
        return TItem_End::Failed;
    }
    if (!SuperGrid) {
        Log("Error: The main window's datasheet is not built yet.");
        return TItem_End::Failed;
    }
    // An optional second line asks for a conversion: the source is loaded into the grid first and
    // the grid is then saved under the target name. The prefix with its blank is 11 characters, so
    // "ATD_SOURCE data\x.atd" yields data\x.atd.
    if (Item.Content.size() >= 2 && Starts_With_Text(Item.Content[1], "ATD_SOURCE ")) {
        const std::string source = Trim(Item.Content[1].substr(11));
        if (!Same_Text(Extract_File_Ext(source), ".atd")) {
            Log("Error: Invalid ATD conversion source; save skipped: " + source);
            return TItem_End::Failed;
        }
        bool loaded = false;
        try {
            loaded = SuperGrid->XML_Load(Resolve_Datasheet_Path(source));
        } catch (const std::exception&) {
        }
        // Must return before the save, or whatever the grid holds after the failed load would be
        // written under the target name. A raised error and a false answer share this one message.
        if (!loaded) {
            Log("Error: ATD conversion source could not be loaded; save skipped: " + source);
            Show_Panel(false);
            return TItem_End::Failed;
        }
    }
    const std::string target = Resolve_Datasheet_Path(Trim(Item.Content.front()));
    bool saved = false;
    try {
        saved = SuperGrid->XML_Save(target, false);
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
    }
    if (!saved) Log("Error: The datasheet could not be saved: " + target);
    return saved ? TItem_End::Next : TItem_End::Failed;
}

TPlaylist_Runner::TItem_End TPlaylist_Runner::New_Datasheet()
{
    if (!SuperGrid) {
        Log("Error: The main window's datasheet is not built yet.");
        return TItem_End::Failed;
    }
    SuperGrid->File_New();
    if (Host.Reset_Datasheet_MetaData) Host.Reset_Datasheet_MetaData();
    if (Host.Set_Datasheet_Caption) Host.Set_Datasheet_Caption("Datasheet (undefined)  ");
    Show_Panel(false);
    return TItem_End::Next;
}

TPlaylist_Runner::TItem_End TPlaylist_Runner::Switch_Project_Folder(const TIngredient& Item)
{
    const std::string folder = Item.Content.empty() ? std::string() : Trim(Item.Content.front());
    if (folder.empty() || (Project && Same_Text(Exclude_Trailing_Separator(folder),
                                                Exclude_Trailing_Separator(Project->Folder()))))
        return TItem_End::Next;
    if (!Host.Set_Project_Folder) {
        Log("Error: Switching the project folder is not built yet.");
        return TItem_End::Failed;
    }
    // The flag is raised only for the host's call and gets its former value back on both ways out;
    // an exception is passed on after that.
    const bool keep = fItems.KeepPlaylist;
    fItems.KeepPlaylist = true;
    bool switched = false;
    try {
        switched = Host.Set_Project_Folder(folder);
    } catch (...) {
        fItems.KeepPlaylist = keep;
        throw;
    }
    fItems.KeepPlaylist = keep;
    if (!switched) Log("Error: The project folder could not be opened: " + folder);
    return switched ? TItem_End::Next : TItem_End::Failed;
}

TPlaylist_Runner::TItem_End TPlaylist_Runner::Pause(const TIngredient& Item)
{
    fItem_Started = false;
    const std::string text = Item.Main_Parameter + "\n\r\n\rPress Cancel to stop processing Playlist.";
    // Nobody is there to answer an unattended run: the text is logged and the run goes on.
    if (In_Playlist_Mode()) {
        Log("Info: Pause: " + Item.Main_Parameter + " (the unattended run goes on)");
        return TItem_End::Next;
    }
    // Cancel returns Finish and not Failed: the run ends here, with Cancelled set in the result.
    if (Message_Box("Pause", text, mtError, mbOKCancel, mrOk) == mrCancel) {
        fResult.Cancelled = true;
        Log("Playlist terminated by user via Pause command.");
        return TItem_End::Finish;
    }
    return TItem_End::Next;
}

TPlaylist_Runner::TItem_End TPlaylist_Runner::Add_Report_Text(const TIngredient& Item)
{
    try {
        // Parsing comes first, so text that raises an error there leaves nothing captured from
        // this item.
        const std::vector<std::string> paragraphs = Parse_Report_Text(Item.Content);
        Capture_Report_Text(paragraphs, Content_Flag_On(Item.Content, "REPORT_BOLD"),
                            Content_Flag_On(Item.Content, "REPORT_CENTER"));
        Log("Word report captured user text: " + Item.Main_Parameter);
        return TItem_End::Next;
    } catch (const std::exception& e) {
        Log(std::string("Error: Add Report Text: ") + e.what());
        return TItem_End::Failed;
    }
}

TPlaylist_Runner::TItem_End TPlaylist_Runner::Create_Word_Report(const TIngredient& Item)
{
    for (const std::string& w : Report_Capture_Problems()) Log("Warning: Word report: " + w);
    try {
        // Raised inside the try so that the handler below logs it with the same prefix as a failed
        // write.
        if (Item.Content.empty()) throw Exception("No DOCX output filename was specified.");
        std::string file = Trim(Item.Content.front());
        // Unlike datasheet names, a relative report name goes to the project folder without
        // looking for an existing file elsewhere.
        if (!Is_Rooted_Path(file)) file = Project_Folder() + file;
        const bool open = Report_Option_On(Item.Content, "OPEN_REPORT") && !In_Playlist_Mode();
        const int n = Write_Word_Report(file, open, Report_Option_On(Item.Content, "INCLUDE_IMAGES"),
                                        Report_Option_On(Item.Content, "INCLUDE_REPORTS"), Retry_Report_Replace);
        Log("Word report: " + std::to_string(n) + " output items saved to " + file);
        // Caught ahead of the general handler so that an abort is logged as Info and not as an
        // error; the item still counts as failed.
        return TItem_End::Next;
    } catch (const EAbort& e) {
        Log("Info: Create Report: " + e.Message());
    } catch (const std::exception& e) {
        Log(std::string("Error: Create Report: ") + e.what());
    }
    return TItem_End::Failed;
}

// Everything that can refuse the call, including reading the file, comes before the list is
// touched, so a failed call leaves the current list and the call stack as they were.
TPlaylist_Runner::TItem_End TPlaylist_Runner::Call_Playlist(const TIngredient& Item, int Index)
{
    std::string called;
    // The first PLAYLIST SUBLIST line wins; without one the name stays empty and the call is
    // refused below.
    for (const std::string& line : Item.Content) {
        std::string section, key, value;
        if (Split_Script_Line(Trim(line), section, key, value) && Same_Text(section, "PLAYLIST") &&
            Same_Text(key, "SUBLIST")) {
            called = value;
            break;
        }
    }
    const std::string file = Resolve_Playlist_Path(called);
    if (file.empty()) {
        Log("Error: Call does not specify a Playlist or Command Script file; called file was skipped.");
        return TItem_End::Failed;
    }
    // The chain holds only calls still open, since a return removes its entry. A list may call the
    // same file twice in a row, but that file cannot call itself, directly or through another.
    if (std::any_of(fCall_Chain.begin(), fCall_Chain.end(), [&](const std::string& f) { return Same_Text(f, file); })) {
        Log("Error: Recursive Playlist or Command Script call was prevented: " + file);
        return TItem_End::Failed;
    }
    if (!File_Exists(file)) {
        Log("Error: Called Playlist or Command Script does not exist: " + file);
        return TItem_End::Failed;
    }
    TText_Lines lines;
    try {
        // Brings the file itself up to date before it is read, so that the lines loaded next are
        // the updated ones.
        if (!Update_Legacy_Script_File(file)) throw Exception("its keywords could not be brought up to date");
        if (!Load_Text_List(file, &lines)) throw Exception("it could not be read");
    } catch (const std::exception& e) {
        Log("Error: Called Playlist or Command Script could not be loaded: " + file + " (" + e.what() + ")");
        return TItem_End::Failed;
    }

    // The caller must be saved before Free_All_Items empties the list. Item is not read beyond
    // this point, as its entry may go with the list.
    TCaller caller;
    caller.Items = Save_Items_To_Stream();
    caller.File_Name = fItems.Playlist_File_Name;
    caller.Modified = fItems.Has_Unsaved_Changes();
    // Resumes after the call item; resuming at Index would make the same call again without end.
    caller.Resume_Index = Index + 1;
    fCall_Stack.push_back(std::move(caller));
    fCall_Chain.push_back(file);

    Free_All_Items();
    fItems.Playlist_File_Name = file;
    Log("Calling Playlist: " + file);
    Load_Script_Lines(fItems, lines);
    Log("Called Playlist items loaded: " + std::to_string(fItems.Count()));
    // Comes after loading, so that filling the list does not count as an unsaved change.
    fItems.Clear_Modified();
    if (Host.Update_Panel_Caption) Host.Update_Panel_Caption();
    fResume_Index = 0;
    return TItem_End::Restart;
}

void TPlaylist_Runner::Return_To_Caller()
{
    if (fCall_Stack.empty()) return;
    // Moved out before the pop, which destroys the stack entry; the stream has to live until the
    // items are read back.
    TCaller caller = std::move(fCall_Stack.back());
    fCall_Stack.pop_back();
    Free_All_Items();
    fItems.Insert_From_Stream(caller.Items.get(), -1);
    fItems.Playlist_File_Name = caller.File_Name;
    // The modified state is set after the items are inserted, so the caller gets back the state it
    // had at the call, whatever the refill did to it.
    if (caller.Modified)
        fItems.Mark_Modified();
    else
        fItems.Clear_Modified();
    fResume_Index = caller.Resume_Index;
    if (!fCall_Chain.empty()) fCall_Chain.pop_back();
    if (Host.Update_Panel_Caption) Host.Update_Panel_Caption();
    // The logged "next" counts from 1. A call at index 4 of five items resumes at index 5 and logs
    // items=5, next=6, meaning that nothing is left in the caller.
    Log("Returned to Playlist: " + caller.File_Name + " (items=" + std::to_string(fItems.Count()) +
        ", checked=" + std::to_string(Count_Checked_Items()) + ", next=" + std::to_string(fResume_Index + 1) + ")");
}
