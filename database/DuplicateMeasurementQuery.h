#pragma once
// The queries of the duplicate measurements window: every interval, point and time-interval
// row that repeats another row's borehole, measurement type and depth (or depth interval, and
// for time data the sample date), empty values matching empty values, for the current borehole
// or the whole project, with the borehole's and the type's names and the size of its group.
// Names go through the identifier macro; the borehole is a bound parameter (:BHID). The window
// itself is database/ui/DuplicateMeasurementsForm.h.

#include "platform/FDQuery.h"

#include <string>

// Kinds of measurement in the window's tab order: 0 interval, 1 point, 2 time-interval data.
constexpr int kDuplicateMeasurementKinds = 3;

struct TDuplicate_Measurement_Kind {
    const char* Caption;      // "I-Data"
    const char* Table;        // "Interval"
    const char* TypeTable;    // "IntervalType"
    const char* RecordId;     // "IntervalId"
    const char* TypeId;       // "IntervalTypeId"
    bool Point;               // one Depth column instead of Depth1 and Depth2
    bool Date;                // SampleDate belongs to the key
};

// The kind's description; a kind outside 0..2 raises EArgumentOutOfRangeException "Invalid measurement kind.".
const TDuplicate_Measurement_Kind& Duplicate_Measurement_Kind(int Kind);

// The statement of one kind; with Current_Borehole_Only the groups are counted within :BHID.
// Rows are ordered by borehole id, type id, depth(s), date and record id.
std::string Build_Duplicate_Measurement_SQL(int Kind, bool Current_Borehole_Only);

// Opens the kind's rows on Query: the statement, the borehole bound unless All_Boreholes, all
// rows fetched; every field read-only, the key columns (Units, Record_ID, Group_Count,
// Borehole_ID, Type_ID) hidden, labels with blanks for '_', display width 13.
void Open_Duplicate_Measurements(TFDQuery& Query, int Kind, bool All_Boreholes, int Borehole_ID);

// "P-Data (2)".
std::string Duplicate_Tab_Caption(int Kind, int Record_Count);
// "No duplicate P-Data records in this scope." or "2 records in duplicate groups (read-only).".
std::string Duplicate_Status_Text(int Kind, int Record_Count);
