#pragma once
// How one T-data constituent (section TDATA_TIME_SERIES) changes over time in every enabled
// well: the samples of each well (time and spatial filters applied, whole days when the time
// filter has no time of day) are reduced to one per date by the same-date method, then drawn as
// one coloured curve with circular markers per well, all wells in one panel or one panel per
// well, on a linear or base-10 logarithmic value axis with an optional reference limit. Dates
// are days since 30 December 1899. Well w takes palette colour w mod 12 and line style
// (w div 12) mod 3.

#include "boreholes/CombineWellDates.h"
#include "core/TypeDefs.h"

#include <string>
#include <vector>

class Zb2D_Object;

struct TWellTimeSeries {
    std::string Name;
    std::vector<TWellTimeSample> Samples;
};

// The well colours, 0x00BBGGRR.
extern const TColor Time_Series_Palette[12];
// "yyyy-mm-dd" of a date.
std::string Iso_Date_Text(double Date);
// A value label: "0.######", or "0.######E+00" outside 0.001 <= |v| < 1e6 (0 itself plain).
std::string Time_Series_Value_Label(double Value);
// The number of date intervals: whole days between the dates, from 1 to 5.
int Time_Series_Date_Intervals(double First, double Last);

class TTdataTimeSeriesCompiler {
public:
    bool Process();
    bool Draw(const std::vector<TWellTimeSeries>& Wells, const std::string& Title, const std::string& Subtitle,
              bool SeparatePanels, bool Logarithmic, bool ShowLimit, double Limit, const std::string& Selection);

    Zb2D_Object* Zb2D = nullptr;
};
