#pragma once
// Where the date axis of a time chart gets its ticks and labels: at every sample, every so many
// minutes, hours or days from the start of the first day, or every so many months from the first
// of a month. Minute and hour steps that would give more than 10000 marks fall back to coarser
// units, a day step doubles until it fits, so an axis never holds more than 10000 marks. A step of
// 0 or less, or a month step that rounds to 0, never advances: it is refused with a warning and
// the axis gets no marks.

#include <string>
#include <vector>

enum class TMinute_Fallback {
    Hours_Then_Days,  // too many minutes: the increment is read as hours, then as days
    Days              // too many minutes or hours: the increment is read as days
};

// Style 0 samples, 1 minutes, 2 hours, 3 days, 4 months; other styles give no marks. The dates
// and the range are day counts. Warning receives the refusal text (empty otherwise); the marks
// come out in order, each below High.
std::vector<double> Date_Mark_Positions(int Style, double Increment, double Low, double High,
                                        const std::vector<double>& Sample_Dates, TMinute_Fallback Fallback,
                                        std::string& Warning);

// Increment rounded to whole months, halves to even.
int Month_Step(double Increment);
