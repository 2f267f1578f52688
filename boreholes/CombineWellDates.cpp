#include "boreholes/CombineWellDates.h"

#include <algorithm>
#include <cmath>

bool CombineWellDates(const std::vector<TWellTimeSample>& Samples, int Method, std::vector<TWellTimeSample>& Combined,
                      double& Conflict_Date)
{
    Combined.clear();
    Conflict_Date = 0;
    if (Method < 0 || Method > 4) return false;

    std::vector<TWellTimeSample> days = Samples;
    for (TWellTimeSample& s : days) s.Date = std::trunc(s.Date);
    std::sort(days.begin(), days.end(), [](const TWellTimeSample& a, const TWellTimeSample& b) { return a.Date < b.Date; });

    std::vector<double> run;
    for (std::size_t first = 0; first < days.size();) {
        std::size_t last = first;
        while (last < days.size() && days[last].Date == days[first].Date) ++last;
        const std::size_t n = last - first;
        run.clear();
        for (std::size_t i = first; i < last; ++i) run.push_back(days[i].Value);

        double v = run[0];
        switch (Method) {
        case 0:
            if (n > 1) {
                Conflict_Date = days[first].Date;
                Combined.clear();
                return false;
            }
            break;
        case 1:
            v = 0;
            for (double x : run) v += x / static_cast<double>(n);
            break;
        case 2: v = *std::min_element(run.begin(), run.end()); break;
        case 3: v = *std::max_element(run.begin(), run.end()); break;
        case 4:
            std::sort(run.begin(), run.end());
            v = n % 2 == 1 ? run[n / 2] : run[n / 2] / 2 + run[n / 2 - 1] / 2;
            break;
        }
        Combined.push_back({days[first].Date, v});
        first = last;
    }
    return true;
}

std::string Same_Date_Method_Caption(int Method)
{
    switch (Method) {
    case 0: return "One sample per well per calendar date required";
    case 1: return "Arithmetic mean per well per calendar date";
    case 2: return "Minimum per well per calendar date";
    case 3: return "Maximum per well per calendar date";
    case 4: return "Median per well per calendar date";
    default: return {};
    }
}
