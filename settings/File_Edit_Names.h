#pragma once
// The name rules of the file-name box of option pages: a file in the box's initial folder shows
// as its bare name, any other as the full path; reading gives the full name (a bare name in the
// initial folder) with the default extension added when the name has none. Folders compare
// without regard to case, each with its trailing '/'.

#include <string>

// The file's folder is the initial folder.
bool In_Initial_Folder(const std::string& File_Name, const std::string& Initial_Dir);
// What the box shows for a name set by the program: empty for empty, the bare name when the
// name lies in the initial folder, else the name unchanged.
std::string File_Edit_Shown_Text(const std::string& File_Name, const std::string& Initial_Dir);
// The name the box holds: empty for an empty box; a text with a folder part unchanged, a bare
// name after the initial folder; then Default_Ext (".tif") when the name part has no extension.
std::string File_Edit_Filename(const std::string& Box_Text, const std::string& Initial_Dir, const std::string& Default_Ext);
// Leaving the box: Default_Ext appended to a non-empty text that holds no "." anywhere.
std::string File_Edit_Leave_Text(const std::string& Box_Text, const std::string& Default_Ext);
