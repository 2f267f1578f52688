#include "commands/Playlist_Command_Line.h"

#include "commands/Output_Services.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Runner.h"
#include "core/File_Paths.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/VnDNA.h"

#include <memory>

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
    try {
        if (!File_Exists(File)) {
            if (Current_Logger) Current_Logger->Add("Error: Playlist \"" + File + "\" does not exist.");
            return 1;
        }
        if (Runner->Host.Show_Playlist_Panel) Runner->Host.Show_Playlist_Panel(false);
        if (Current_Logger) Current_Logger->Add("Executing Playlist: " + File + " ...");
        // Items that could not be read are reported and the rest run, but the run has not done
        // everything the file asks, so it does not count as a success.
        const bool whole = Load_Playlist(Runner->Items(), File, false, false);
        const int status = Runner->Run_Ingredients(false).Exit_Status();
        if (!whole) {
            if (Current_Logger) Current_Logger->Add("Error: Items of playlist \"" + File + "\" could not be read.");
            return 1;
        }
        return status;
    } catch (const std::exception& e) {
        if (Current_Logger)
            Current_Logger->Add("Error: Command-line Playlist raised " + Exception_Class_Name(e) + ": " + e.what());
        return 1;
    }
}
