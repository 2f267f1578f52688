#pragma once
// The lookup-table editor's File-menu imports and exports of one type table, with their
// questions through the dialog service: the file choosers (starting in the project folder, one
// file), "Accept changes?" after an import (Yes commits, No rolls back), and error boxes.
//
// An import never asks "Accept changes?" when nothing could be read: an unreadable file or a
// keyword file without its header shows its error and changes nothing. Any error inside the
// import rolls the whole import back and shows its message; a cancel at the pattern chooser
// shows "Import cancelled by user.". A failed export write shows its error. The editor's
// dataset (when given) is posted before and refreshed after every import, and its controls are
// disabled meanwhile.

#include "database/Lookup_Table_Transfer.h"

#include <string>
#include <vector>

class TDataSet;
class TFDConnection;

// What the operations work on: the editor's table and its surroundings.
struct TLookup_Table_Target {
    TFDConnection* Conn = nullptr;   // the project connection
    std::string Type_Table;          // "LithType" ...
    std::string Data_Table;          // "Lithology" ...: the proposed tab file name
    std::string Name_Title;          // the Name column's title, the %s of the chooser titles
    std::string Project_Folder;      // where the choosers start
    std::string Tables_Folder;       // the shipped tables (the industry standards)
    TDataSet* DataSet = nullptr;     // the editor's dataset, or null
    double* MaxGValue = nullptr;     // the editor's last automatic G value, or null
    TPattern_Chooser Chooser;        // empty: conflicts keep the stored pattern
};

// The import of records read elsewhere (the datasheet's rows); true when committed.
bool Import_Geo_Units(const TLookup_Table_Target& Target, const std::vector<TGeoUnit>& Units);
// The import of the file's records; true when committed.
bool Import_Tab_File(const TLookup_Table_Target& Target, const std::string& FileName);
bool Import_Keyword_File(const TLookup_Table_Target& Target, const std::string& FileName);
// Index into Standard_Lithology_Files (0 AASHTO ... 4 USDA) of the tables folder.
bool Import_Standard(const TLookup_Table_Target& Target, int Index);
// Another project's table of the same name merged in; silently nothing when that project has no
// such table or several match. An error opening its database is shown and changes nothing.
bool Import_From_Project_Folder(const TLookup_Table_Target& Target, const std::string& Folder);

// The choosers, starting in the project folder: true with the chosen file or folder.
bool Choose_Other_Project_Folder(const TLookup_Table_Target& Target, std::string& Folder);
bool Choose_Tab_File_To_Import(const TLookup_Table_Target& Target, std::string& FileName);
bool Choose_Keyword_File_To_Import(const TLookup_Table_Target& Target, std::string& FileName);
bool Choose_Tab_File_To_Export(const TLookup_Table_Target& Target, std::string& FileName);
bool Choose_Keyword_File_To_Export(const TLookup_Table_Target& Target, std::string& FileName);

// Writes the file, showing the error when that fails; false then.
bool Export_Tab_File_Reported(const TLookup_Table_Target& Target, const std::string& FileName);
bool Export_Keyword_File_Reported(const TLookup_Table_Target& Target, const std::string& FileName);
