#pragma once
// The system lookup tables of the installation ("Color Names", "DLG Attributes", "Land Grid",
// "Well Status") as the settings layer reaches them. The lookup-table family of the datasheet
// layer opens them; the program's services install its opener (Install_Program_Services), tests
// may install one of their own. The colour-text module (Color_Text.h) keeps one table open per
// slot. Main thread only.

#include <functional>
#include <memory>
#include <string>

class TDataSet;

// An open system table; its rows stay valid while the object lives.
class TSystem_Lookup_Table {
public:
    virtual ~TSystem_Lookup_Table() = default;
    virtual TDataSet& Rows() = 0;
    // Writes the rows back to where they were loaded from; tables that live only in memory
    // have nothing to write.
    virtual void Save() {}
};

// Creates the table of a system definition ("Color Names" ...) and opens it; errors of the
// definition or its file reach the caller.
using TSystem_Table_Opener = std::function<std::unique_ptr<TSystem_Lookup_Table>(const std::string& Definition)>;

// Installs the opener (an empty one removes it) and returns the one it replaces.
TSystem_Table_Opener Set_System_Table_Opener(TSystem_Table_Opener Opener);
// The open table; raises "The project lookup tables are not installed." without an opener.
std::unique_ptr<TSystem_Lookup_Table> Open_System_Table(const std::string& Definition);
