/*
 * Works out mark positions from a day-count range: sample dates pass through as they are, months
 * step by calendar, and minutes, hours and days share one loop after the step has been coarsened
 * to fit.
 */
#include "compilers/timegraphs/Date_Marks.h"

#include "core/Conversions.h"

#include <cmath>

namespace {

constexpr double Max_Marks = 10000;

// Months are counted from year 0: March 2024 is 2024 * 12 + 2 = 24290, and division and remainder
// give both parts back.
TDateTime First_Of_Month(int month_index)
{
    return Encode_Date(month_index / 12, month_index % 12 + 1, 1);
}

}  // namespace

int Month_Step(double Increment)
{
    return static_cast<int>(std::nearbyint(Increment));
}

std::vector<double> Date_Mark_Positions(int Style, double Increment, double Low, double High,
                                        const std::vector<double>& Sample_Dates, TMinute_Fallback Fallback,
                                        std::string& Warning)
{
    Warning.clear();
    std::vector<double> marks;
    if (Style == 0) {
        marks = Sample_Dates;
        return marks;
    }
    if (Style < 1 || Style > 4) return marks;
    if (!(Increment > 0) || (Style == 4 && Month_Step(Increment) <= 0)) {
        Warning = "The date interval must be greater than zero; no date marks are drawn.";
        return marks;
    }
    const double span = High - Low;
    if (Style == 4) {
        int y = 0, m = 0, d = 0;
        Decode_Date(Low, y, m, d);
        int month = y * 12 + m - 1;
        while (First_Of_Month(month) < Low) ++month;
        const int step = Month_Step(Increment);
        for (; First_Of_Month(month) < High; month += step) marks.push_back(First_Of_Month(month));
        return marks;
    }
    double step = 0;
    if (Style == 1) {
        step = Increment / 1440;
        // Every 5 minutes over 60 days would be 17280 marks, so the 5 is read as hours or days
        // instead.
        if (span / step > Max_Marks) Style = Fallback == TMinute_Fallback::Hours_Then_Days ? 2 : 3;
    }
    if (Style == 2) {
        step = Increment / 24;
        if (span / step > Max_Marks) Style = 3;
    }
    if (Style == 3) {
        step = Increment;
        while (span / step > Max_Marks) step *= 2;
    }
    // Starts at midnight so marks fall on round times: from 45000.3 a step of 0.25 first marks
    // 45000.5.
    double t = std::trunc(Low);
    while (t < Low) t += step;
    for (; t < High; t += step) marks.push_back(t);
    return marks;
}
