#pragma once
// The playlist page's actions that work on the list alone: the summary report and the command
// script written from it, a menu-settings or command-script file imported into it, the list
// edited as text, the special items of the Add menu and of drops from command menus. The page
// asks the user for files and texts and hands the answers here. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

class TPlaylist_Items;

// ---- files

// "Untitled.RTF" in the project folder.
std::string Summary_Report_File();
// The titles of all items, one paragraph each, as an RTF document. An existing file is replaced
// only when the user agrees (the dialog service asks); the written file is opened. A failed
// write is logged ("Error: Unable to create report (...)") and opens nothing. True when written.
bool Export_Summary_Report(const TPlaylist_Items& Items, const std::string& File_Name);
// Writes every item to File_Name as a command script; the list keeps its own file name and its
// modified state. False when the write failed.
bool Export_Command_Script(TPlaylist_Items& Items, const std::string& File_Name);
// Loads a menu-settings or command-script file into the list (asking to replace or append);
// the list keeps its file name and counts as modified.
void Import_Menu_File(TPlaylist_Items& Items, const std::string& File_Name);

// ---- the list as text

// "'Survey' Playlist", "Unnamed Playlist" (the word follows the list's kind).
std::string Playlist_List_Name(const TPlaylist_Items& Items);
// The whole list replaced by the items the lines describe (the file name stays).
void Replace_Items_From_Text(TPlaylist_Items& Items, const std::vector<std::string>& Lines);
// The selected entries replaced by the items the lines describe: the new items take the
// selected entries' places, lowest first, while both last (surplus items stay at the end), and
// the lines at those places are selected.
void Replace_Selected_From_Text(TPlaylist_Items& Items, const std::vector<std::string>& Lines);

// ---- items of the Add menu and of drops

// The four content lines of a "Select a Subsite" item from the settings and the open project.
std::vector<std::string> Select_Subsite_Lines();
// The special items added directly, without a question (931, 12, 989, 933, 811, 488, 635, 633,
// 747, 797); false for other commands.
bool Add_Direct_Special_Item(TPlaylist_Items& Items, std::uint32_t Command);
// A command dropped from a command menu at Position (-1: the end): titled with the unique long
// title, moved there, and the only selected, current line. False when nothing was added.
bool Drop_Menu_Command(TPlaylist_Items& Items, std::uint32_t Command, int Position);

// ---- report-text items

// The caption of a report-text item: its text on one line (CR and LF as blanks), cut to 36
// characters and "..." when longer; "..." when it cannot be decoded.
std::string Report_Text_Caption(const std::vector<std::string>& Lines, bool& Decoded);
// Every report-text item's title and caption from its text (an undecodable item keeps its title).
void Refresh_Report_Text_Items(TPlaylist_Items& Items);
// The hint over a report-text item: its whole text, or "Unable to decode report text.".
std::string Report_Text_Hint(const std::vector<std::string>& Lines);

// ---- the report writer's question

// Asked when a finished report cannot replace its file (Code: 5 access denied, 32 in use, 33
// locked): Retry or Cancel. False at once in a command-line playlist run.
bool Retry_Report_Replace(const std::string& File_Name, int Code);
