#pragma once
// The distance-qualified isopach volume report (command 1091): the cells of an isopach grid
// split by the distance of each node to the nearest control point into the classes of
// geologic resources (three levels and the unclassified rest, VOLUMETRICS REPORT_TYPE 0) or
// economic reserves (two levels and the rest), with cells, area, average thickness, volume,
// optional mass and share of the total volume per class, written into a ledger.

#include <cstdint>
#include <string>

class TSuperGrid;

struct TQualification {
    std::string Caption;
    std::int64_t Cells = 0;
    double Thickness_Sum = 0;
};

// Captions by VOLUMETRICS REPORT_TYPE and the level title keys.
std::string Level_1_Title();
std::string Level_2_Title();

// False (nothing written) when the cutoffs do not increase, the grid or the points are missing.
bool Isopach_Volume_Report(TSuperGrid* Datasheet, TSuperGrid& Ledger);
