/*
 * Decides whether a date passes the project's time filter and describes the filter as a range or a
 * caption. The functions read the settings on each call and keep no state; with the filter on, an
 * exact date takes precedence over the range.
 */
#include "datasheet/Time_Filter.h"

#include "core/Conversions.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

constexpr const char* Section = "TIME";
// A day has 24 * 60 * 60 * 1000 = 86,400,000 milliseconds.
constexpr double One_Millisecond = 1.0 / 86400000.0;

double Day_Of(double d) { return std::trunc(d); }

double Read_Date(const char* key) { return Read_Opt_Date(Section, key, 0); }

}  // namespace

bool Time_Filter_Active() { return Read_Opt_Bool(Section, "FILTER", false); }

bool Date_Passes_Time_Filter(double Date)
{
    if (!Time_Filter_Active()) return true;
    const bool with_time = Read_Opt_Bool(Section, "INCLUDE_TIME", false);
    if (Read_Opt_Bool(Section, "EXACT_DATE", false)) {
        const double target = Read_Date("TARGET_DATE");
        return with_time ? std::fabs(Date - target) < One_Millisecond : Day_Of(Date) == Day_Of(target);
    }
    const double first = Read_Date("MIN_DATE");
    const double last = Read_Date("MAX_DATE");
    // Both ends have a tolerance: a date half a millisecond before the first still passes.
    if (with_time) return !(first - Date >= One_Millisecond || Date - last >= One_Millisecond);
    // Whole days only: with a first date of 45000.75, the date 45000.25 passes.
    return !(Day_Of(first) > Day_Of(Date) || Day_Of(Date) > Day_Of(last));
}

void Time_Filter_Range(double& First, double& Last)
{
    First = Last = 0;
    if (!Time_Filter_Active()) return;
    if (Read_Opt_Bool(Section, "EXACT_DATE", false)) {
        First = Last = Read_Date("TARGET_DATE");
        return;
    }
    First = Read_Date("MIN_DATE");
    Last = Read_Date("MAX_DATE");
}

std::string Time_Filter_Caption()
{
    if (!Time_Filter_Active()) return "All Dates";
    if (Read_Opt_Bool(Section, "EXACT_DATE", false)) return Date_To_Text(Read_Date("TARGET_DATE"), User_Format);
    return Date_To_Text(Read_Date("MIN_DATE"), User_Format) + " to " + Date_To_Text(Read_Date("MAX_DATE"), User_Format);
}
