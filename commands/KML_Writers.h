#pragma once
// The Google Earth writers of the commands that prepare output kind 3: each family registers a
// maker for its command numbers, with the option section its data source is read from (empty
// for commands that always read the main datasheet) and the title of the document's main
// folder. Prepare_Output looks the command up here; a command of the Google Earth table whose
// family has not registered reports its writer as not built. Main thread only.

#include "commands/Master_Outputs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TSuperGrid;

// The columns of a file source, handed to the writer before it runs.
struct TKML_Source_Columns {
    bool From_File = false;
    std::vector<int> Line_Columns;
    int X = -1, Y = -1, Z = -1, G = -1;
};

// Creates the writer with (command, datasheet, folder title), gives it the columns and runs it;
// errors it raises pass on. Null when the run failed.
using TKML_Writer_Maker = std::function<std::unique_ptr<IKML_Output>(
    int Command, TSuperGrid* Grid, const std::string& Folder_Title, const TKML_Source_Columns& Columns)>;

struct TKML_Writer_Entry {
    std::string Section;
    std::string Folder_Title;
    TKML_Writer_Maker Make;
};

void Register_KML_Writer(int Command, TKML_Writer_Entry Entry);
// Null when no family registered the command.
const TKML_Writer_Entry* Find_KML_Writer(int Command);
// Empties the registry (tests).
void Clear_KML_Writers();
// The commands of the Google Earth table: those that kind 3 makes a writer for.
bool Is_Google_Earth_Table_Command(int Command);
