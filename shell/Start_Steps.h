#pragma once
// The main window's start and show sequence reaches the work of later units through two
// tables: start steps by name (the splash, project switching, help, the update check, the
// style, the project property frames, the notes, the pending playlist run) and the openers of
// files by extension (LoadFile: ".Vn2D", ".VnPlaylist", ...). A unit that is built registers its
// entry from its own install function; a step or extension nobody registered writes
// "Error: <what> is not built yet." to the program logger and counts as failed.
// Main thread only.

#include <functional>
#include <string>

using TStart_Step = std::function<bool()>;
// Registers (or, with an empty step, removes) the step of a name.
void Register_Start_Step(const std::string& Name, TStart_Step Step);
bool Start_Step_Registered(const std::string& Name);
// Runs the step of Name and answers its result; without one, reports What as not built yet
// and answers false.
bool Run_Start_Step(const std::string& Name, const std::string& What);
// The same for the steps of every start: a missing one is a plain line of the run log
// ("<What> is not built yet."), not an error of the history that the user would meet at each
// start.
bool Run_Start_Step_Quietly(const std::string& Name, const std::string& What);

// Opens a file of the program; true when it was opened.
using TFile_Loader = std::function<bool(const std::string& FileName)>;
// Registers (or removes) the opener of an extension (".Vn2D"; compared without regard to case).
void Register_File_Loader(const std::string& Extension, TFile_Loader Loader);
// Opens FileName with the opener of its extension; without one, reports "Opening <ext> files"
// as not built yet and answers false.
bool LoadFile(const std::string& FileName);

// The names of the start steps the main window asks for.
namespace Start_Step {
inline constexpr const char* Splash_Screen = "Splash_Screen";
inline constexpr const char* Free_Splash = "Free_Splash";
inline constexpr const char* Define_Project_Folder = "Define_Project_Folder";
inline constexpr const char* Prepare_Help = "Prepare_Help";
inline constexpr const char* Check_For_Update = "Check_For_Update";
inline constexpr const char* Main_Window_Style = "Main_Window_Style";
inline constexpr const char* Project_Property_Frames = "Project_Property_Frames";
inline constexpr const char* Project_Notes = "Project_Notes";
inline constexpr const char* Project_Manager_Tree = "Project_Manager_Tree";
inline constexpr const char* Export_Menu_Playlists = "Export_Menu_Playlists";
inline constexpr const char* Run_Pending_Playlist = "Run_Pending_Playlist";
inline constexpr const char* Viewer_Panel = "Viewer_Panel";
inline constexpr const char* System_Report = "System_Report";
}  // namespace Start_Step
