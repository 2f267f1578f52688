#pragma once
// Playlist (".VnPlaylist") and command-script (".VnCmd") files: the writer, the more tolerant
// reader, the numbered backups taken before a file is replaced, loading a file into a list
// (replacing or appending) and the reload of the last playlist at start-up. The files are
// UTF-8 with a byte-order mark and CR LF after every line; each item is one keyword line or an
// EXECUTE block closed by its END: line, followed by one empty line. Main thread only.

#include <functional>
#include <string>
#include <vector>

class TPlaylist_Items;

// The text-file lines of all items, or of the selected ones.
std::vector<std::string> Build_Script_Lines(const TPlaylist_Items& Items, bool Selected_Only);

// A block of the file that could not be read: "Playlist line N (title)" and the error line that
// the history got for it.
struct TUnread_Playlist_Item {
    std::string Title;
    std::string Error;
};
// Appends the items that the lines describe; answers how many blocks were skipped (an unknown
// command, or a block without its "END:" line, which also ends the reading). Each skipped block
// is shown as the reader's message and logged as an error line naming its line; Unread (may be
// null) collects them.
int Load_Script_Lines(TPlaylist_Items& Items, const std::vector<std::string>& Lines,
                      std::vector<TUnread_Playlist_Item>* Unread = nullptr);

// The first free backup name in the project's backup folder (".Backup001" to ".Backup999");
// empty when all are taken.
std::string Playlist_Backup_Name(const std::string& File_Name);
// Writes the list to its Playlist_File_Name, after a numbered backup of the old file when asked.
// False, with the reason shown and the old file kept, when the backup or the write fails.
bool Write_Playlist_File(TPlaylist_Items& Items, bool Make_Backup);

// The windows Load_Playlist asks; the playlist page installs them. Without them the questions
// go through the dialog service.
struct TPlaylist_Load_Hooks {
    // 0 cancel, 1 replace, 2 append.
    std::function<int()> Ask_Replace_Or_Append;
    // Offers to save unsaved changes; false stops the load.
    std::function<bool(TPlaylist_Items&)> Close_Query;
};
TPlaylist_Load_Hooks Set_Playlist_Load_Hooks(TPlaylist_Load_Hooks Hooks);

// The "Replace versus Append" question: 0 cancel, 1 replace, 2 append.
int Ask_Replace_Or_Append();

// Loads (replaces or appends) the file's items. False when the file is missing or unreadable,
// the load was cancelled, or a block was skipped (then listed in Unread): the items that could
// be read are kept.
bool Load_Playlist(TPlaylist_Items& Items, const std::string& New_FileName, bool Prompt, bool Preserve_Outputs,
                   std::vector<TUnread_Playlist_Item>* Unread = nullptr);
// The playlist of KVCL FILE_NAME when it lies in the project folder, else an "untitled" list.
void Load_Previous_Playlist(TPlaylist_Items& Items);
