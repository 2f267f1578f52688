/*
 * Builds and opens the query that lists repeated measurement rows, and words the texts shown with
 * it. A table of kinds supplies the table and column names, and two flags decide which depth and
 * date columns form the key. The SQL groups a table by that key, keeps the groups with more than
 * one row and joins them back to the table, so that each repeated row appears with its own record
 * id. Opening binds the borehole when the scope calls for it and then prepares the fields for
 * display.
 */
#include "database/DuplicateMeasurementQuery.h"

#include "platform/Exceptions.h"
#include "platform/SQLPreprocessor.h"

#include <vector>

namespace {

// The position in this table is the kind number, so reordering the rows changes what the callers'
// numbers select.
const TDuplicate_Measurement_Kind kKinds[kDuplicateMeasurementKinds] = {
    {"I-Data", "Interval", "IntervalType", "IntervalId", "IntervalTypeId", false, false},
    {"P-Data", "Point", "PointType", "PointId", "PointTypeId", true, false},
    {"T-Data", "TmInterval", "TmIntervalType", "TmIntervalId", "TmIntervalTypeId", false, true},
};

std::string Join(const std::vector<std::string>& items, const std::string& glue)
{
    std::string s;
    for (const std::string& i : items) s += (s.empty() ? "" : glue) + i;
    return s;
}

}  // namespace

// The range is checked before indexing; the reference stays valid because the table lives as long
// as the program.
const TDuplicate_Measurement_Kind& Duplicate_Measurement_Kind(int Kind)
{
    if (Kind < 0 || Kind >= kDuplicateMeasurementKinds) throw EArgumentOutOfRangeException("Invalid measurement kind.");
    return kKinds[Kind];
}

std::string Build_Duplicate_Measurement_SQL(int Kind, bool Current_Borehole_Only)
{
    const TDuplicate_Measurement_Kind& k = Duplicate_Measurement_Kind(Kind);
    const std::string T = Id_Macro(k.Table), Y = Id_Macro(k.TypeTable), R = Id_Macro(k.RecordId), K = Id_Macro(k.TypeId);
    // Grouping and matching are both built from this list, so they cannot disagree. For kind 2 it
    // becomes BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate; for kind 1 it is BhId,
    // PointTypeId, Depth.
    std::vector<std::string> key{"BhId", k.TypeId};
    if (k.Point) key.push_back("Depth");
    else key.insert(key.end(), {"Depth1", "Depth2"});
    if (k.Date) key.push_back("SampleDate");
    std::vector<std::string> keys, matches;
    for (const std::string& column : key) {
        const std::string c = Id_Macro(column);
        keys.push_back(c);
        // GROUP BY puts nulls into one group, but in SQL NULL = NULL is not true. Without the IS
        // NULL pair, a group with an empty depth would be counted and then match no rows.
        matches.push_back("(a." + c + " = g." + c + " OR (a." + c + " IS NULL AND g." + c + " IS NULL))");
    }
    std::string sql = "SELECT l.{id Name} AS {id Borehole}, t.{id Name} AS {id Data_Type}, ";
    sql += k.Point ? "a.{id Depth} AS {id Depth}, " : "a.{id Depth1} AS {id Depth_From}, a.{id Depth2} AS {id Depth_To}, ";
    if (k.Date) sql += "a.{id SampleDate} AS {id Sample_Date}, ";
    sql += "a.{id Value} AS {id Measurement}, t.{id Units} AS {id Units}, ";
    sql += "a." + R + " AS {id Record_ID}, g.{id Record_Count} AS {id Group_Count}, ";
    sql += "a.{id BhId} AS {id Borehole_ID}, a." + K + " AS {id Type_ID} ";
    sql += "FROM " + T + " a JOIN (SELECT " + Join(keys, ", ") + ", COUNT(*) AS {id Record_Count} FROM " + T;
    // Limiting the inner query is enough: BhId is part of the join key, so rows of other boreholes
    // find no group.
    if (Current_Borehole_Only) sql += " WHERE {id BhId} = :BHID";
    sql += " GROUP BY " + Join(keys, ", ") + " HAVING COUNT(*) > 1) g ON " + Join(matches, " AND ");
    // Left joins keep a repeated row in the list even when its borehole or type has no matching
    // record; the names are then null.
    sql += " LEFT JOIN {id Location} l ON l.{id BhId} = a.{id BhId}";
    sql += " LEFT JOIN " + Y + " t ON t." + K + " = a." + K;
    // Sorting by the key first keeps the members of a group next to each other, and the record id
    // settles their order within it.
    sql += " ORDER BY a.{id BhId}, a." + K + ", ";
    sql += k.Point ? "a.{id Depth}, " : "a.{id Depth1}, a.{id Depth2}, ";
    if (k.Date) sql += "a.{id SampleDate}, ";
    sql += "a." + R;
    return sql;
}

void Open_Duplicate_Measurements(TFDQuery& Query, int Kind, bool All_Boreholes, int Borehole_ID)
{
    Query.Close();
    Query.UpdateOptions().ReadOnly = true;
    Query.SetSQL(Build_Duplicate_Measurement_SQL(Kind, !All_Boreholes));
    // The :BHID parameter is in the statement only for the single-borehole scope, so this
    // condition must mirror the one passed to the builder.
    if (!All_Boreholes) Query.ParamByName("BHID").SetAsInteger(Borehole_ID);
    Query.Open();
    for (const auto& f : Query.Fields()) {
        f->SetReadOnly(true);
        const std::string& name = f->FieldName();
        // Hidden fields are matched by field name, with underscores; the blanks go only into the
        // label.
        for (const char* hidden : {"Units", "Record_ID", "Group_Count", "Borehole_ID", "Type_ID"})
            if (SameTextNoCase(name, hidden)) f->SetVisible(false);
        std::string label = name;
        for (char& c : label)
            if (c == '_') c = ' ';
        f->SetDisplayLabel(label);
        f->SetDisplayWidth(13);
    }
}

std::string Duplicate_Tab_Caption(int Kind, int Record_Count)
{
    return std::string(Duplicate_Measurement_Kind(Kind).Caption) + " (" + std::to_string(Record_Count) + ")";
}

std::string Duplicate_Status_Text(int Kind, int Record_Count)
{
    if (Record_Count == 0) return std::string("No duplicate ") + Duplicate_Measurement_Kind(Kind).Caption + " records in this scope.";
    return std::to_string(Record_Count) + " records in duplicate groups (read-only).";
}
