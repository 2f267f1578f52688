#pragma once
// The script names of the commands and the resolution of the names that older scripts use. The
// names are data of the installation: the table Command_Names.txt in the program-data folder
// (the tables/ folder beside the program, or $VANTREL_TABLES), whose [Current] part lists every
// current name (the placeholder, the menu groups and the commands) and whose [Legacy] part maps
// an older name to the current name that replaces it. Lines starting with '#' are comments.
//
// Names compare without regard to letter case. A name key is the form in which two spellings of
// one name are compared: trimmed, in capitals, one "_CMD" ending removed, then every underscore,
// hyphen and blank removed (GRID-MATH, Grid_Math and GRIDMATH_CMD all give GRIDMATH).

#include <string>
#include <utility>
#include <vector>

struct TCommand_Name_Table {
    std::vector<std::string> Current;                            // in the order of the file
    std::vector<std::pair<std::string, std::string>> Legacy;     // older name, current name
};

// Reads a table. Raises EFOpenError when the file cannot be read, EConvertError naming the file
// and line for a name outside both parts or a [Legacy] line that is not two words.
TCommand_Name_Table Read_Command_Name_Table(const std::string& file_name);
// The installed table: Command_Names.txt in the program-data folder.
std::string Command_Names_File();

// The current names as a sorted list that ignores letter case and duplicates; each entry keeps
// its name key.
class TCommand_Name_List {
public:
    // Adds the name unless the list holds it already.
    void Add(const std::string& name);
    // Adds every name of the table, sorting once.
    void Add_All(const std::vector<std::string>& names);
    // The list's own entry for the name, or nullptr.
    const std::string* Find(const std::string& name) const;
    int Count() const { return static_cast<int>(entries_.size()); }
    const std::string& Name(int index) const { return entries_[static_cast<std::size_t>(index)].Name; }
    const std::string& Key(int index) const { return entries_[static_cast<std::size_t>(index)].Key; }

private:
    struct TEntry {
        std::string Name, Upper, Key;
    };
    std::vector<TEntry> entries_;
};

// Adds the current names of the installed table (1008 of them). Raises as Read_Command_Name_Table.
void Fill_Current_Command_Names(TCommand_Name_List& list);
// The list filled once for the run: the table does not change while the program runs.
const TCommand_Name_List& Current_Command_Names();
// The current name that replaces a legacy name (matched trimmed and in capitals, exactly: a
// "_CMD" ending does not match), or "".
std::string Legacy_Command_Rename(const std::string& name);
std::string Command_Name_Key(const std::string& name);
// The rename table's name; else the name trimmed, in capitals, with "_CMD" when the list holds
// that; else the one entry whose key equals the name's key. False when none of them resolves it
// (no key matches, or several do); resolved is then the name trimmed and in capitals.
bool Resolve_Command_Name(const std::string& name, const TCommand_Name_List& list, std::string& resolved);
