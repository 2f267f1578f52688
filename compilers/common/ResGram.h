#pragma once
// The residual diagram that the grid and solid evaluation commands draw after comparing a model
// with measured points: on the caller's chart document, a map of the sample locations with
// circles (vector symbol 14) sized and coloured by |residual| and a ten-row legend; above it an
// observed-versus-predicted scattergram inset, a histogram of the residuals and a framed panel of
// residual statistics (population standard deviation, divisor n); a frame round everything.
//
// The inset runs the scattergram engine with options set in code instead of its own section;
// for the duration of its drawing "SYMAP" "UNISYM_SYMBOL", "UNISYM_FIXED" and
// "UNISYM_FIXED_SIZE" become a red symbol 14 of fixed size 1, and are written back afterwards in
// every case. The histogram is configured in code as well ("HISTOGRAM" keys are read and
// overridden). Process answers false when the histogram fails; the stages drawn until then stay.
// An empty sample list is the caller's to prevent.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class Zb2D_Object;

struct TResGram_Statistics {
    int N = 0;
    double MBE = 0, MAE = 0, RMSE = 0, Standard_Deviation = 0, Min = 0, Max = 0;
};

class TResGram : public TDataGator {
public:
    // One evaluation sample; the callers store R = O - P.
    struct TSample {
        double X = 0, Y = 0, Z = 0, O = 0, P = 0, R = 0;
    };

    using TDataGator::TDataGator;

    bool Process(const std::string& Title, const std::vector<TSample>& Samples, Zb2D_Object* Zb2D);

    // The ramp of residual magnitudes, t in 0 .. 1: blue through green to red.
    static TColor Ramp_Color(double t);
    // Mean bias, mean absolute and root mean square error, the population standard deviation
    // and the extremes of R.
    static TResGram_Statistics Statistics(const std::vector<TSample>& Samples);
};
