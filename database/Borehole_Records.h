#pragma once
// Whole-borehole operations across the project's borehole tables: delete one or many, find an
// id by name, form a free name, duplicate, and purge unused "Undefined" type rows. Each works
// on the connection it is given; the ones that write run in one transaction of their own,
// rolled back and raised again on any error.

#include <string>
#include <vector>

class TFDConnection;
class TdmDict;

// The data tables with a Borehole Manager page, in tab order: entries with CreateTab above 0,
// "Location" (any case) left out.
std::vector<std::string> Borehole_Tab_Sheet_Tables(TdmDict& Dict);
bool Is_Borehole_Tab_Table(const std::string& TableName, int CreateTab);

// Raises "Borehole ID was not set for <table>" for an id of 0 or less.
void Delete_Borehole_Table_Rows(const std::string& TableName, int BhId, TFDConnection& Connection);
// Id -1 does nothing. Tab tables first, then the downhole data tables that have no tab, WellPick,
// Ouroboros and Location; a "Location" (any case) among the tab tables is taken last only.
void Delete_Borehole_Records(int BhId, const std::vector<std::string>& TabTables, TFDConnection& Connection);
void Delete_Borehole_By_Name(const std::string& Name, const std::vector<std::string>& TabTables, TFDConnection& Connection);
// The failing statement is added to the message after a line break.
void Delete_Borehole_List(const std::vector<int>& BhIds, const std::vector<std::string>& TabTables, TFDConnection& Connection);
// -1 for an empty name or one no borehole carries.
int Borehole_Id_By_Name(const std::string& Name, TFDConnection& Connection);
// Base, Base_1 ... Base_999 (the base cut so the name stays within 81 characters); raises
// "Could not form a new name" when all are taken.
std::string Unique_Borehole_Name(const std::string& Base, TFDConnection& Connection);
// "PG-" and the smallest number from 1 (at least three digits) that no borehole carries, for a
// borehole added at a point.
std::string Next_PG_Borehole_Name(TFDConnection& Connection);
// Inserts a Location row named Name at (X, Y) with the total depth; Z at or below the no-data
// value -1e27 stores Elevation 0 and no CollarElevation.
void Insert_Borehole_At_Point(const std::string& Name, double X, double Y, double Z, double TotalDepth,
                              TFDConnection& Connection);
// Copies the Location row under a unique name (NeedXYZCalc set), the tab tables' rows and those
// of the downhole data tables without a tab; well picks and the computed path are not copied.
// NewBhId is left alone when the source is missing.
void Duplicate_Borehole_Records(int SourceBhId, int& NewBhId, const std::vector<std::string>& TabTables,
                                TFDConnection& Connection);
void Purge_Unused_Types(TFDConnection& Connection);
