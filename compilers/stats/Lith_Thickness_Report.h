#pragma once
// The lithology thickness report (command 1096, section LITH_THICKNESS_REPORT): per borehole the
// summed logged lengths (Depth2 - Depth1, along the hole) of its lithology intervals, one ledger
// column per keyword that received a length, ordered by name without case.

#include <map>
#include <memory>
#include <string>
#include <vector>

class TDataSet;
class TSuperGrid;

struct TLithThicknessColumn {
    int TypeId = 0;
    std::string Name;
};

class TLithThicknessRow {
public:
    int BhId = 0;
    std::string Name;
    std::map<int, double> Totals;
    // 0 when the borehole has none of that type.
    double Thickness(int TypeId) const;
};

class TLithThicknessReport {
public:
    std::vector<TLithThicknessColumn> Columns;
    std::vector<std::unique_ptr<TLithThicknessRow>> Rows;
    int InvalidIntervals = 0;
    int UnknownTypes = 0;
    // Locations: BhId, Name. Intervals: BhId, Depth1, Depth2, LithTypeId. Types: LithTypeId,
    // Name. Raises EArgumentOutOfRangeException when a total leaves the double range.
    void Load(TDataSet& Locations, TDataSet& Intervals, TDataSet& Types);
};

// The most keywords one ledger holds beside its use, number and borehole columns.
constexpr int Lith_Thickness_Max_Keywords = 198;

// The command body: refusals are one message line and false with the ledger untouched.
bool Lith_Thickness_Report_Compiler(TSuperGrid& Ledger);
