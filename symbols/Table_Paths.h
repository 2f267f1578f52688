#pragma once
// Where shared files are: the pattern and symbol tables chosen by the user (application
// settings SYS PATTERN_TABLE and SYS SYMBOL_TABLE, default empty), the current project folder,
// the keyword file of the well-log product "Dravel" (shared keyword lists), the database of
// optional location fields, and a one-call backup of a file into a "Backup" folder beside it.
// The writers record no script line. Main thread only.
//
// Machine-wide places on this platform: "ProgramData" is the first system data folder of the
// desktop (XDG_DATA_DIRS, e.g. /usr/local/share) under which the folder "Kelvorn/" is looked
// for; the machine registry is the INI file "Registry.ini" in the program-data folder, one
// section per key ("Software/Kelvorn/Dravel"; the 32-bit view under "Software/WOW6432Node/...").

#include <string>

std::string Get_Pattern_Table_Path();
void Set_Pattern_Table_Path(const std::string& Path);
std::string Get_Symbol_Table_Path();
void Set_Symbol_Table_Path(const std::string& Path);

// The symbol library to draw from: SYS SYMBOL_TABLE, where an empty setting means the installed
// "vn_sym.sym" and a bare file name lies in the tables folder.
std::string Symbol_Table_File();
inline constexpr const char* Installed_Symbol_Library = "vn_sym.sym";

// The folder of the open project, else SYS PROJECT_FOLDER.
std::string Get_Project_Folder();

// ---- the keyword file ----
enum TRegistry_View { rv64Bit, rv32Bit };

// The cached keyword file, or the first found (see the .cpp); empty when there is none.
std::string Find_Keyword_File();
// Reads "Keywords" of the product's machine key in the view; takes it (environment variables
// in percent signs expanded) or else the product's default keyword file when it exists.
bool Keyword_File_From_Registry(TRegistry_View View, std::string& Path);
// False for an empty path or a missing file; otherwise the path becomes the cached keyword file.
bool Use_Keyword_File_If_Exists(const std::string& Path);
// Forgets the cached keyword file (the end of the run, tests).
void Clear_Keyword_File_Cache();
// Test seam: replaces the machine data folders and the user's documents folder searched for
// the keyword file (empty texts restore the desktop's folders). Folders end with '/'.
void Set_Keyword_Search_Folders(const std::string& ProgramData, const std::string& Documents);

// ---- other shared files ----
// Copies the file into the "Backup" folder beside it (at most 10 backups); a missing file
// counts as done. A failed copy warns "Could not backup your file: ..." and returns.
void Backup_File_To_Folder(const std::string& File_Name);
// "DriverId=SQLite;Database=<ProgramData>Kelvorn/LocFields.sqlite;LockingMode=Normal;
// Synchronous=Normal".
std::string Loc_Fields_Connection_String();
