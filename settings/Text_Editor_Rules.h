#pragma once
// What the plain-text editor computes without its window: the bracket re-indenter (Ctrl+J), the
// save chooser's filter and default extension from the current file name, the close prompt's
// decision, the save itself (UTF-8 with a byte-order mark, through the atomic-replace helper),
// and the mail message handed to the desktop's mail program.

#include "settings/Save_Changes.h"

#include <functional>
#include <string>
#include <vector>

// Walks the text: a comma before a letter opens a level (comma, line break, level tabs), "]]"
// closes one (with a comma after it kept on the line), "]," breaks the line; every tab becomes
// two spaces. The level is not clamped. Lines break with "\n".
std::string Format_Bracketed_Text(const std::string& Text);

struct TText_Save_Filter {
    std::string Default_Ext;  // without the dot
    std::string Filter;       // "description|patterns|..."
};
// From the extension of the file name: one holding "txt" (any case) gives the text filter, one
// holding "VnPlaylist" the command-language filter, any other its own entry first (at most 99
// characters of it) before the text and all-files entries.
TText_Save_Filter Text_Save_Filter(const std::string& File_Name);

// The close prompt of a modified editor: Confirm_Save_Changes on the report name ("untitled"
// when empty); Cancel keeps it open, Yes runs Save (which answers whether the text is still
// modified afterwards: a cancelled save keeps the window open), No closes.
bool Editor_Can_Close(bool Modified, const std::string& Report_Name, const std::string& Descriptor, TSaveOpts& Opts,
                      const std::function<bool()>& Save_Leaves_Modified);

// Writes the lines as UTF-8 with a byte-order mark; raises EFCreateError naming the file when
// that fails (the old file stays).
void Save_Editor_Lines(const std::string& File_Name, const std::vector<std::string>& Lines);

// The desktop's mail program (xdg-email) with a message: its arguments, and the start; false
// with the reason in Error when it could not start.
std::vector<std::string> Mail_Arguments(const std::string& Subject, const std::string& Body);
bool Send_Mail_Message(const std::string& Subject, const std::string& Body, std::string& Error);
