#pragma once
// Up to ten numeric datasheet columns against the dates of the sheet's first data column
// (section TIME_SERIES): one panel per plotted item, stacked from the top, sharing one date
// axis over the chart's 5000 units of width; each item a line, bars or a line filled below, on
// an automatic linear, manual or automatic logarithmic scale that may increase downwards. The
// rows may come from the current datasheet, a delimited text file or a workbook (through the
// shared tabular reader); rows whose date does not parse or fails the time filter are skipped.

#include <array>
#include <string>
#include <vector>

class TSuperGrid;
class Zb2D_Object;

struct TObservation {
    double Date = 0;
    std::array<double, 10> Value{};
    std::array<bool, 10> Valid{};
};

// The "m/d/yyyy" text of a date.
std::string Short_Date_Text(double Date);

// The half width of the bar of plotted observation i among the x positions of the plotted
// observations: the smaller half gap to a neighbour (the previous wins a tie; a neighbour on the
// same date gives way to the other), 25 without neighbours, 5 when no gap is left.
double Time_Series_Bar_Half_Width(const std::vector<double>& X, std::size_t i);

class TTime_Series_Compiler {
public:
    bool Process();

    Zb2D_Object* Zb2D = nullptr;
    TSuperGrid* SuperGrid = nullptr;
};
