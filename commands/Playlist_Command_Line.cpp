#include "commands/Playlist_Command_Line.h"

#include "commands/Output_Services.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Runner.h"
#include "core/File_Paths.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

void Print_Error_Line(const std::string& Line)
{
    std::fprintf(stderr, "Vantrel20: %s\n", Line.c_str());
    std::fflush(stderr);
}

// Nobody watches the history of a batch run: its warnings and errors go to standard error too
// (the console logger writes every line there already).
class TBatch_Echo : public TLine_Tap {
public:
    using TLine_Tap::TLine_Tap;

protected:
    void Seen(const std::string& Line) override
    {
        if (&Inner() == &Console_Logger()) return;
        const TMessageKind kind = Classify_Message_Line(Line);
        if (kind == mkError || kind == mkWarning) Print_Error_Line(Line);
    }
};

// What the run ended with, for standard error: each failed item with its first error line, the
// summary, and where the full story is.
void Print_Recap(const TPlaylist_Run_Result& Result)
{
    for (std::size_t i = 0; i < Result.Failed_Items.size(); ++i) {
        const std::string& error = i < Result.First_Errors.size() ? Result.First_Errors[i] : std::string();
        Print_Error_Line("Failed: " + Result.Failed_Items[i] + (error.empty() ? "" : ": " + error));
    }
    if (!Result.Summary.empty()) Print_Error_Line(Result.Summary);
}

void Print_Log_Paths()
{
    if (!Devavu || !Devavu->Log_File) return;
    Print_Error_Line("History log: " + Devavu->Log_File->History_File_Name());
    Print_Error_Line("Run log: " + Devavu->Log_File->Path());
}

// The project folder that the start opened for the playlist (its own, or the one of /Project),
// or why not.
bool Playlist_Project_Open(const std::string& File, std::string& Error)
{
    if (!DNA || !DNA->Prjct || DNA->Prjct_Folder.empty() || !Project) return true;
    const auto same_folder = [](const std::string& a, const std::string& b) {
        std::error_code ec1, ec2;
        const auto x = std::filesystem::weakly_canonical(Exclude_Trailing_Separator(a), ec1);
        const auto y = std::filesystem::weakly_canonical(Exclude_Trailing_Separator(b), ec2);
        return !ec1 && !ec2 && x == y;
    };
    const std::string wanted = Include_Trailing_Separator(DNA->Prjct_Folder);
    const std::string open = Project->Folder();
    if (!open.empty() && same_folder(open, wanted)) return true;
    Error = "Error: The playlist \"" + File + "\" was not run because its project folder " + wanted +
            " could not be opened (the reason is logged above).";
    return false;
}

}  // namespace

void With_Batch_Echo(const std::function<void()>& Body)
{
    TBatch_Echo echo(*Current_Logger);
    TScoped_Logger swap(&echo);
    Body();
}

int Run_Command_Line_Playlist(const std::string& File, TPlaylist_Runner* Runner)
{
    std::unique_ptr<TPlaylist_Items> own_items;
    std::unique_ptr<TPlaylist_Runner> own_runner;
    std::unique_ptr<TSuperGrid> own_sheet;
    if (!Runner) {
        own_items = std::make_unique<TPlaylist_Items>();
        own_runner = std::make_unique<TPlaylist_Runner>(*own_items);
        // The items work on the main window's datasheet, as when the Playlist page runs them.
        const TOutput_Services& s = Output_Services();
        if (s.Main_Datasheet) own_runner->SuperGrid = s.Main_Datasheet();
        Runner = own_runner.get();
    }
    // The items work on the main window's datasheet, or on a sheet of their own without one.
    if (!Runner->SuperGrid && Output_Services().Main_Datasheet) Runner->SuperGrid = Output_Services().Main_Datasheet();
    if (!Runner->SuperGrid) {
        own_sheet = std::make_unique<TSuperGrid>();
        Runner->SuperGrid = own_sheet.get();
    }
    if (DNA) {
        DNA->Set_Batch_Mode(true);
        DNA->Playlist_Mode = true;
    }
    Set_Dialog_Batch_Mode(true);
    TBatch_Echo echo(*Current_Logger);
    int status = 1;
    {
        TScoped_Logger swap(&echo);
        try {
            std::string closed;
            if (!File_Exists(File)) {
                Current_Logger->Add("Error: Playlist \"" + File + "\" does not exist.");
            } else if (!Playlist_Project_Open(File, closed)) {
                Current_Logger->Add(closed);
            } else {
                if (Runner->Host.Show_Playlist_Panel) Runner->Host.Show_Playlist_Panel(false);
                Current_Logger->Add("Executing Playlist: " + File + " ...");
                // Blocks that could not be read are reported as they are met, and the run counts
                // them as failed items; a file that could not be read at all does not run.
                std::vector<TUnread_Playlist_Item> unread;
                const bool whole = Load_Playlist(Runner->Items(), File, false, false, &unread);
                if (whole || !unread.empty()) {
                    Runner->Unread_Items = std::move(unread);
                    const TPlaylist_Run_Result result = Runner->Run_Ingredients(false);
                    status = result.Exit_Status();
                    Print_Recap(result);
                }
            }
        } catch (const std::exception& e) {
            Current_Logger->Add("Error: Command-line Playlist raised " + Exception_Class_Name(e) + ": " + e.what());
            status = 1;
        }
    }
    Print_Log_Paths();
    return status;
}
