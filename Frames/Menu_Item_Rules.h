#pragma once
// What the setting binders of option pages know without any control: the fixed values of the
// data and layer kinds of the track items (icon, display name, type table, id column and list
// order), the queries of the database-backed items and their texts, the base of the distance
// item with its two conversions, and the null test of the real-number items.
//
// The queries run on the borehole module's connection (database/VnDmF.h); their errors reach
// the caller. Without a borehole module they answer nothing.

#include "core/TypeDefs.h"
#include "database/DbDataDefs.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// ---- track kinds ----
struct TTrack_Kind_Info {
    int Icon;                  // index into the program's icon list
    const char* Display_Name;  // "Interval Data", "Litho Type" ...
    std::string Id_Column;     // "IntervalTypeId", "LithTypeId" ...
    std::string Type_Table;    // "IntervalType", "LithType" ...
};
TTrack_Kind_Info Data_Track_Info(TDataTrackType Kind);
TTrack_Kind_Info Layer_Track_Info(TLayerTrackType Kind);
inline constexpr const char* Data_Track_Order = "SortOrder";
inline constexpr const char* Layer_Track_Order = "GValue";

// Every name of the type table that is not blank after trimming (kept as read), with its id,
// ordered by Order_By.
std::vector<std::pair<std::string, int>> Read_Track_Names(const std::string& Id_Column, const std::string& Table,
                                                          const std::string& Order_By);

// ---- faults ----
// The enabled faults: Dim 2 the 2D ones, 3 the others, any other value all.
std::string Fault_Names_SQL(int Dim);
std::vector<std::string> Read_Fault_Names(int Dim);
// "Error: No 2D Faults available to Export" for Dim 2, "3D " for 3, no kind otherwise.
std::string No_Faults_Message(int Dim);

// ---- boreholes ----
inline constexpr const char* Log_Names_SQL = "SELECT {id Name}, {id Enabled} FROM {id Location} ORDER BY {id Name}";
// Every borehole with its enabled flag, in the query's order.
std::vector<std::pair<std::string, bool>> Read_Log_Names();

// ---- distance ----
// The base that a distance percentage is taken of: 0 the project's 2D diagram size, 1 its X
// node spacing, 2 its Z node spacing, any other kind (or no project) 0.
double Distance_Base(int Distance_Type);
// The project's map unit is metres (else feet): LCS, SPC or UTM metres, or a custom system in
// metres. A custom system in other units raises the coordinate layer's error.
bool Distance_In_Meters();
// Map value = percentage x base / 100. Percentage = map value x 100 / base; none for a zero
// base, whose map values say nothing about a percentage.
double Distance_Map_Value(double Percent, double Base);
std::optional<double> Distance_Percent(double Map_Value, double Base);

// ---- nulls ----
// Within a relative 1e-12 of -1e27 (at least 1e-12 absolute).
bool Equals_Null_Value(double Value);
// Below -9.99999e26: the nullable item's null.
inline bool Is_Null_Nullable(double Value) { return Value < -9.99999e26; }
