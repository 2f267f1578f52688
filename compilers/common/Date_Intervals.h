#pragma once
// A span of dates cut into consecutive calendar intervals, each named by its first and last
// day ("2021-01-01_to_2021-01-31"). Codes 0-5 step by a day, a week, 1, 3, 6 or 12 calendar
// months; any other code makes the whole span one interval. There is always one interval, and
// the last one always spans a full step, so it may run past the last date.

#include "core/Conversions.h"

#include <string>
#include <vector>

struct TDate_Array_Rec {
    TDateTime Start_Date = 0;
    TDateTime End_Date = 0;
    std::string Title;
};

using TDate_Array = std::vector<TDate_Array_Rec>;

void Build_Date_Intervals(TDate_Array& Series, TDateTime First_Date, TDateTime Last_Date, int Interval_Code);

// The date Months calendar months on: the day of the month is kept, or clipped to the target
// month's last day; the time of day stays.
TDateTime Add_Months(TDateTime Date, int Months);

// "YYYY-MM-DD".
std::string ISO_Day_Text(TDateTime Date);
