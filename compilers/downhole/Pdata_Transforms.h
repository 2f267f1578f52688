#pragma once
// Point-by-point copies of a P-data track into another one, at the input depths:
// TPdata_Logarithm (508) writes ln, ln(1 + x), log10 or log2 of each value (0 outside the
// domain or for an unknown computation code); TPdata_add_Random (504) adds uniform noise from
// [min, max) (the bounds in either order), results below zero saved as zero with positive_only;
// TPdata_Normalize (1016) rescales each borehole's kept values linearly onto [New_Min, New_Max],
// after dropping values beyond the truncation cutoffs and points outside the band between two
// grid surfaces (a point above the upper grid's nearest node, below the lower one's, or off
// either grid is dropped). A borehole with one kept value, or all equal, gets New_Min.
// Every processed borehole has its output rows replaced, also when nothing is written.

#include "compilers/downhole/Log_Analyses.h"

#include <memory>
#include <string>

class TVN_Grid;

class TPdata_Logarithm : public TPdata_Log {
public:
    using TPdata_Log::TPdata_Log;
    std::int32_t computation = 0;
    void Process_Log(std::int32_t BhId) override;
    // The value written for v.
    static double Transform(int computation, double v);
};

class TPdata_add_Random : public TPdata_Log {
public:
    using TPdata_Log::TPdata_Log;
    double min = 0;
    double max = 0;
    bool positive_only = false;
    void Process_Log(std::int32_t BhId) override;
};

class TPdata_Normalize : public TPdata_Log {
public:
    explicit TPdata_Normalize(Tdmf& Database);
    ~TPdata_Normalize() override;
    double New_Min = 0;
    double New_Max = 0;
    bool Min_Truncation = false;
    double Min_Cutoff = 0;
    bool Max_Truncation = false;
    double Max_Cutoff = 0;
    bool Upper_Filter = false;
    std::string Upper_Grid_Name;
    bool Lower_Filter = false;
    std::string Lower_Grid_Name;
    double New_Range = 0;
    std::unique_ptr<TVN_Grid> Upper_Grid;
    std::unique_ptr<TVN_Grid> Lower_Grid;
    bool Init() override;
    void Process_Log(std::int32_t BhId) override;
    void Finish() override;
};
