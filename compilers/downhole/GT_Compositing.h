#pragma once
// Grade-thickness compositing (340 of an interval track, 500 of a point track whose points
// stand for samples of sample_spacing, from their top or around their midpoint). Going down a
// borehole, samples with Minimum_Grade <= grade <= Maximum_Grade start or extend a composite;
// other samples inside it count as waste until the composite's cumulative waste exceeds
// Maximum_Waste_Thickness, which closes it at its last qualifying sample. A composite's
// thickness counts its qualifying samples; its sum GT, sum of grades and minimum grade take in
// the waste inside it too; its average GT is sum GT / thickness (0 for a thickness of 0).
// Samples outside the depth or elevation filters are dropped first.
//
// Composites go to the chosen interval tracks (thickness, sum GT, average GT, maximum grade,
// minimum grade, top of the maximum-grade sample; each chosen track is replaced for every
// processed borehole) and to the ledger: report type 0 a row per composite and a totals row,
// type 1 one row per borehole with its collar X, Y and total GT. A point track with a sample
// spacing of 0 or below is refused.

#include "compilers/downhole/Log_Analyses.h"

#include <vector>

class TSuperGrid;

struct TGT_Composite {
    double Top = 0, Bottom = 0, Thickness = 0, Sum_Grades = 0, Sum_GT = 0, Average_GT = 0, Maximum_Grade = -1e27,
           Minimum_Grade = 1e27, Max_Grade_Top = 0, Max_Grade_Bottom = 0;
};

struct TGT_Sample {
    double Top, Bottom, Grade;
};

// The composites of the samples in depth order.
std::vector<TGT_Composite> Composite_Samples(const std::vector<TGT_Sample>& Samples, double Minimum_Grade, double Maximum_Grade,
                                             double Maximum_Waste_Thickness);

class TGT_Compositing : public TLog_Analyses {
public:
    using TLog_Analyses::TLog_Analyses;
    bool Create_Report = false;
    TSuperGrid* Ledger = nullptr;
    bool based_on_idata = true;
    std::int32_t InTrack = -1;
    double sample_spacing = 0;
    bool pdata_represents_top = false;
    std::int32_t Report_Type = 0;
    bool output_to_idata = false;
    bool Save_Thickness = false;
    std::int32_t Thickness_Track = -1;
    bool Save_Sum_GT = false;
    std::int32_t Sum_GT_Track = -1;
    bool Save_Average_GT = false;
    std::int32_t Average_GT_Track = -1;
    bool Save_Maximum_Grade = false;
    std::int32_t Maximum_Grade_Track = -1;
    bool Save_Minimum_Grade = false;
    std::int32_t Minimum_Grade_Track = -1;
    bool Save_Max_Grade_D1 = false;
    std::int32_t Max_Grade_D1_Track = -1;
    double Minimum_Grade = 0, Maximum_Grade = 0;
    double Maximum_Waste_Thickness = 0;
    std::int32_t z_decimals = 0;
    bool Depth_Filtering = false;
    double Minimum_Depth = 0, Maximum_Depth = 0;
    bool Elevation_Filtering = false;
    double Minimum_Elevation = 0, Maximum_Elevation = 0;
    std::vector<std::int32_t> ids;

    bool Init() override;
    void Process_Log(std::int32_t BhId) override;
    void Finish() override;
};
