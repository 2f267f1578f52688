#pragma once
// The rules of the uniform set-up of the option pages' file-name edits (the routines on the
// edit are in settings/ui/File_Edit_Setup.h): the default extension a filter implies, the
// all-files entry added once, the titles of the choosers, the initial name of an output edit,
// the extension an output name is given when the user leaves it, and which names count as
// outside the project folder (only the exact project folder counts as inside; folders compare
// without case, each with its trailing '/').

#include <string>

inline constexpr const char* All_Files_Filter = "All Files (*.*)|*.*";

// "." + the extension of the first file kind whose filter is this one (without case); empty
// for a filter of no file kind.
std::string Filter_Default_Ext(const std::string& Filter);
// The filter followed by the all-files entry, unless it is the all-files filter itself; an
// empty filter gives the all-files filter alone.
std::string With_All_Files_Filter(const std::string& Filter);
// "Select Existing " + What + " ...".
std::string Input_File_Title(const std::string& What);
// "Enter " + What + " Name ..." when What holds "File" (any case), else "Enter " + What + " File Name ...".
std::string Output_File_Title(const std::string& What);
// Filter_Default_Ext, or for a filter of no file kind (but the all-files one) the four
// characters from the dot of its first "*." (".dat" for *.dat); empty when it has none.
std::string Output_Default_Ext(const std::string& Filter);
// A name that is only the extension becomes Project_Folder + "untitled" + the extension.
std::string Output_Initial_Name(const std::string& File_Name, const std::string& Default_Ext,
                                const std::string& Project_Folder);
// Leaving an output edit: the default extension appended when the name's extension differs
// from it (without case); an empty name stays empty.
std::string Output_Exit_Name(const std::string& File_Name, const std::string& Default_Ext);
// The name has a folder part that is not the project folder.
bool Outside_Project_Folder(const std::string& File_Name, const std::string& Project_Folder);
