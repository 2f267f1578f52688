#pragma once
// The project's time filter (section "TIME"), shared by every command that takes dated
// records: "FILTER" switches it on, "EXACT_DATE" passes one date ("TARGET_DATE") instead of
// the range "MIN_DATE" .. "MAX_DATE" (both ends included), and "INCLUDE_TIME" compares date
// and time to the millisecond instead of calendar dates. Dates are days since 30 December
// 1899 with the time of day as the fraction. Each call reads the settings again; a date key
// read without a value is written with today's date (midnight) and filters on it.

#include <string>

bool Time_Filter_Active();
// Every date passes while the filter is off.
bool Date_Passes_Time_Filter(double Date);
// (0, 0) while the filter is off; the target date twice with EXACT_DATE.
void Time_Filter_Range(double& First, double& Last);
// "All Dates", the target date, or "<min> to <max>", as short dates of the user's format.
std::string Time_Filter_Caption();
