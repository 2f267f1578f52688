#pragma once
// The text editor window on a file, for the hooks of the lower layers that show a file they
// wrote (a header apart from the editor's, whose procedure bears the hooks' name).

#include <string>

// A file that cannot be read is reported in an error box.
void Open_Text_File_In_Editor(const std::string& File_Name);
