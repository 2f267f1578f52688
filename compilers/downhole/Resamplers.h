#pragma once
// Regularly spaced copies of a downhole track into another track of the same kind.
//
// TIdata_Resampler (command 345, section IDATA_RESAMPLE) cuts the depth range from 0 to the
// deepest input depth into intervals of Sample_Interval (the last one ends at that depth) and
// gives each one the length-weighted average of the overlapping input values, or the value
// covering most of it (ties to the smallest or the largest value). Intervals without input are
// not written; zero-length input intervals are ignored.
//
// TPdata_Resampler (command 512, section PDATA_RESAMPLE) evaluates a natural cubic spline
// through the input points at multiples of sample_interval from the rounded shallowest to the
// rounded deepest depth, then optionally replaces or drops values at or below the high-pass
// threshold and at or above the low-pass threshold. A borehole whose grid has one depth writes
// that one point.
//
// A sample interval of zero or below is an error line per borehole and writes nothing; a
// borehole without input values keeps its output rows.

#include "compilers/downhole/Log_Analyses.h"
#include "core/TypeDefs.h"

#include <vector>

// The natural spline through (depth, value) points in depth order, evaluated at the multiples
// of Step from the rounded shallowest to the rounded deepest depth (halves to even); outside the
// measured range the end values. One point per grid depth; empty without points.
std::vector<xy_type> Spline_Grid(const std::vector<xy_type>& Points, double Step);

class TIdata_Resampler : public TIdata_Log {
public:
    using TIdata_Log::TIdata_Log;
    double Sample_Interval = 0;
    bool Use_Min_G_To_Break_Ties = false;
    bool Length_Weighted = false;
    void Process_Log(std::int32_t BhId) override;
};

class TPdata_Resampler : public TPdata_Log {
public:
    using TPdata_Log::TPdata_Log;
    double sample_interval = 0;
    bool high_pass_filter = false;
    double high_pass_threshold = 0;
    bool high_pass_replace = false;
    double high_pass_replacement = 0;
    bool low_pass_filter = false;
    double low_pass_threshold = 0;
    bool low_pass_replace = false;
    double low_pass_replacement = 0;
    void Process_Log(std::int32_t BhId) override;
};
