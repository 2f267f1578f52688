/*
 * Cuts a span of dates into titled intervals by stepping from one start date to the next.
 * Build_Date_Intervals gets each next start from Next_Start, which leaves the calendar steps to
 * Add_Months.
 */
#include "compilers/common/Date_Intervals.h"

#include "core/Conversions.h"

#include <cstdio>

namespace {

bool Is_Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int Days_In_Month(int y, int m)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Is_Leap(y) ? 29 : days[m - 1];
}

}  // namespace

TDateTime Add_Months(TDateTime Date, int Months)
{
    int y = 0, m = 0, d = 0;
    Decode_Date(Date, y, m, d);
    const TDateTime time_of_day = Date - Encode_Date(y, m, d);
    // Counting months from year 0 lets the year roll over by division. 2021-01-31 plus 1 gives
    // 24253, so year 2021, month 2, and day 31 is clipped to 28.
    int index = y * 12 + (m - 1) + Months;
    y = index / 12;
    m = index % 12 + 1;
    if (d > Days_In_Month(y, m)) d = Days_In_Month(y, m);
    return Encode_Date(y, m, d) + time_of_day;
}

namespace {

TDateTime Next_Start(TDateTime Start, TDateTime Last_Date, int Code)
{
    switch (Code) {
    case 0: return Start + 1;
    case 1: return Start + 7;
    case 2: return Add_Months(Start, 1);
    case 3: return Add_Months(Start, 3);
    case 4: return Add_Months(Start, 6);
    case 5: return Add_Months(Start, 12);
    default: return Last_Date;
    }
}

}  // namespace

std::string ISO_Day_Text(TDateTime Date)
{
    int y = 0, m = 0, d = 0;
    Decode_Date(Date, y, m, d);
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%04d-%02d-%02d", y, m, d);
    return buf;
}

void Build_Date_Intervals(TDate_Array& Series, TDateTime First_Date, TDateTime Last_Date, int Interval_Code)
{
    Series.clear();
    TDateTime s = First_Date;
    // The body runs before the test, so an empty span still yields one interval. Monthly steps
    // from 2021-01-01 to 2021-02-01 stop after January, because the next start equals Last_Date.
    do {
        const TDateTime n = Next_Start(s, Last_Date, Interval_Code);
        TDate_Array_Rec r;
        r.Start_Date = s;
        r.End_Date = n - 1;
        r.Title = ISO_Day_Text(r.Start_Date) + "_to_" + ISO_Day_Text(r.End_Date);
        Series.push_back(std::move(r));
        s = n;
    } while (s < Last_Date);
}
