#pragma once
// The density-weighted average grade of one composite interval of a borehole, from its assay
// intervals (a grade per depth interval) and its density intervals (a rock density per depth
// interval), both sorted by depth. The composite is cut at every interval boundary inside it;
// each piece weighs its length times the density that covers it, and takes the grade of the
// assay interval that covers it, or the background grade where none does. Every piece must lie
// under a density interval. Pure: reads its arguments, writes only its two results.

#include <string>
#include <vector>

struct TCompositeInterval {
    double Top = 0;
    double Bottom = 0;
    double Value = 0;
};

// True with Grade set when the weighted grade could be computed; false with exactly one
// message otherwise. Grade is -1e27 and Message empty at the start of every call. A value is
// valid when it is finite and above -9.99999e26 (the no-data value is -1e27).
bool Density_Weighted_Composite(const std::vector<TCompositeInterval>& Assay, const std::vector<TCompositeInterval>& Density,
                                double CompTop, double CompBottom, double Background, double& Grade, std::string& Message);
