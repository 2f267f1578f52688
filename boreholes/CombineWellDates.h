#pragma once
// One well's dated samples reduced to one sample per calendar date by a same-date method, as
// the T-data time series plot them: 0 allows one sample a day and reports the earliest day
// with more, 1 takes the mean, 2 the minimum, 3 the maximum and 4 the median of each day.
// The result is in date order, each sample dated at midnight of its day.

#include <string>
#include <vector>

struct TWellTimeSample {
    // Days since 30 December 1899; the fraction is the time of day.
    double Date = 0;
    double Value = 0;
};

// True with one sample per day in Combined (empty input: empty output). False with Combined
// empty and Conflict_Date the earliest day holding two samples under method 0, and for a
// method outside 0..4. Samples is left as it is.
bool CombineWellDates(const std::vector<TWellTimeSample>& Samples, int Method, std::vector<TWellTimeSample>& Combined,
                      double& Conflict_Date);
// The caption of a method; empty for other values.
std::string Same_Date_Method_Caption(int Method);
