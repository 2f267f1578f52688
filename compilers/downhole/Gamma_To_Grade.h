#pragma once
// Command 241 (section GAMMA2GRADE): a gamma count-rate track becomes an equivalent uranium
// grade track. Each count v is corrected for the detector's dead time tau (v / |1 - v tau|,
// left as v where that is 1), times the K, water and casing factors and divided by the sample
// interval; a natural spline through the grades is evaluated every interval from the rounded
// shallowest to the rounded deepest depth, negative grades written as 0. As P-data only the
// grid depths within the measured range are written; as I-data every grid depth x gives the
// interval [x - interval/2, x + interval/2], its top not above 0. The constants are the same
// for every borehole, or read from the Location columns DeadTime, KFactor, WaterFactor and
// CasingFactor (a borehole with one of them empty is reported and skipped). A borehole without
// gamma values keeps its grade rows.

#include "compilers/downhole/Log_Analyses.h"

class TGamma_to_Grade : public TLog_Analyses {
public:
    using TLog_Analyses::TLog_Analyses;
    std::int32_t gamma_track = -1;
    bool output_as_idata = false;
    std::int32_t idata_grade_track = -1;
    std::int32_t pdata_grade_track = -1;
    double interval_thickness = 0;
    bool universal_constants = false;
    double dead_time = 0;
    // 0 seconds, 1 milliseconds, 2 microseconds.
    std::int32_t dead_time_units = 0;
    double k_factor = 0, water_factor = 0, casing_factor = 0;
    bool Init() override;
    void Process_Log(std::int32_t BhId) override;
    void Finish() override;
};
