#pragma once
// The uniform set-up of the option pages' file-name edits (TVNFileEdit): chooser title,
// starting folder (the project folder), filter with the all-files entry, default extension and
// options; the full name as the hint; a yellow box with red text for a file outside the project
// folder; and, for output files, the default extension enforced when the user leaves the box.
// The routines take over the edit's OnChange and OnExit. The rules are in
// settings/File_Edit_Setup_Rules.h. Main thread.

#include <string>

class TVNFileEdit;

// An existing file: an open chooser "Select Existing <what> ..."; the file must exist, except
// in batch mode.
void Setup_File_Edit(const std::string& What, TVNFileEdit* Edit, const std::string& File_Name, const std::string& Filter);
// The same with the name of the file-name setting (Section, Key), default empty.
void Setup_File_Edit_From_Key(const std::string& What, TVNFileEdit* Edit, const std::string& Section,
                              const std::string& Key, const std::string& Filter);
// A file to write: a save chooser "Enter <what> [File ]Name ..." that asks before replacing.
void Setup_Output_File_Edit(const std::string& What, TVNFileEdit* Edit, const std::string& File_Name, const std::string& Filter);
void Setup_Output_File_Edit_From_Key(const std::string& What, TVNFileEdit* Edit, const std::string& Section,
                                     const std::string& Key, const std::string& Filter);

// The colours and hint of the edit for its name (nothing for an empty name).
void Mark_File_Edit(TVNFileEdit* Edit);
void File_Edit_Change(TVNFileEdit* Edit);
void File_Edit_Exit(TVNFileEdit* Edit);
void Output_File_Edit_Exit(TVNFileEdit* Edit);
