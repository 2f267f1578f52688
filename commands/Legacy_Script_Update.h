#pragma once
// Playlists, command scripts and menu settings files written by earlier versions use other
// section and key words for many options. Before such a file is loaded it is rewritten in
// place: new settings derived from old ones, old words renamed or dropped by a fixed table, a
// numbered backup of the file as it was kept in the project's backup folder, and one report
// line. A file that needs no change is left untouched. Main thread only.

#include <functional>
#include <string>
#include <vector>

// True when the file was current or has been updated and saved; false when reading it, making
// the backup or saving fails (the file is then unchanged). Messages go to the program logger.
bool Update_Legacy_Script_File(const std::string& FileName);

// The same on lines in memory: answers the number of changes. Make_Backup is called before the
// first change of the rename step (or before saving) and may refuse, which stops the update.
int Update_Legacy_Script_Lines(std::vector<std::string>& Lines, const std::function<bool()>& Make_Backup, bool& Refused);

// A line split at its first two blanks into section, key and value (the value may be empty);
// false for a line without a blank, one that starts with a blank, or an empty key.
bool Split_Script_Line(const std::string& Line, std::string& Section, std::string& Key, std::string& Value);
