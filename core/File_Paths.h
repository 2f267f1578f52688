#pragma once
// Small path helpers shared by the file modules of core. Paths are '/' separated UTF-8 texts;
// a folder part keeps its trailing separator, as the file helpers build names by appending.

#include <string>

// Folder part with its trailing '/' ("" for a bare name).
std::string Extract_File_Path(const std::string& fileName);
// Name after the last '/'.
std::string Extract_File_Name(const std::string& fileName);
// Extension of the name part with its dot ("" when the name has no dot).
std::string Extract_File_Ext(const std::string& fileName);
// Name part without its extension.
std::string Extract_File_Base(const std::string& fileName);
// Replaces (or adds, or with "" removes) the extension of the name part.
std::string Change_File_Ext(const std::string& fileName, const std::string& ext);
// Appends '/' unless the text is empty or already ends in one.
std::string Include_Trailing_Separator(const std::string& folder);
// Removes trailing '/' characters, keeping a lone "/".
std::string Exclude_Trailing_Separator(const std::string& folder);
// A name beginning with '/'.
bool Is_Rooted_Path(const std::string& fileName);

// Exists and is not a folder (links followed).
bool File_Exists(const std::string& fileName);
bool Directory_Exists(const std::string& folder);

// Text of an errno value as the system gives it.
std::string System_Error_Message(int code);
