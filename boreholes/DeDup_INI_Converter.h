#pragma once
// Settings files lose their duplicate entries: TDeDup_INI_Converter rewrites an in-memory INI
// document with every section and every key once, sections and keys sorted without regard to
// case, blank-named sections removed, and writes it to its file. A key repeated in a section
// keeps the name and the value of its first line; every further line is one "Duplicate removed"
// warning. A section with a name but no keys is erased without being counted. Running twice
// gives the same file and no warnings the second time. The logged drivers add the run log and
// the standby window (command 891 on the tables folder's "ProjectDefaults.ini", the data
// integrity check on the open project's settings file). Main thread only.

#include <string>

class TMemIniFile;
class TZap_Conversion_Result;

class TDeDup_INI_Converter {
public:
    // De-duplicates Ini in memory and writes it to its file; "INI file object is nil." and false
    // without one. Errors of the write are not caught.
    bool Execute(TMemIniFile* Ini, TZap_Conversion_Result* Result);
};

// Runs the converter with Result, or with a list of its own when Result is null; the outcome is
// also the list's success flag.
bool DeDup_Ini(TMemIniFile* IniFile, TZap_Conversion_Result* Result = nullptr);
// The same on a file opened for the run (written through the atomic helper); errors of reading
// or writing reach the caller.
bool DeDup_Ini_File(const std::string& File_Name, TZap_Conversion_Result* Result = nullptr);

// The drivers that log "Info: removing duplicates and sorting <file>", show the standby
// "Deduping \"<file>\" file" and send every message of the run to the logger, each with its
// kind's prefix ("Warning: Duplicate removed - ...").
bool DeDup_Ini_File_Logged(const std::string& File_Name);
bool DeDup_Ini_Logged(TMemIniFile& IniFile);
