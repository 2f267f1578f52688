#pragma once
// How one point-data track (PDATA_0 TRACK) is distributed within each lithology type (section
// PDATA_LITHO_STATS): the samples that lie in the logged intervals of a type are kept in a
// scratch file of the private temporary folder; each type with values gets a histogram over
// half-open bins [lo, lo + width) of the common value range (from the data with AUTOSCALE, else
// MANUAL_SCALE_MIN / MAX), with optional mean and median lines and a band between the outlier
// cutoffs, stacked DIAGRAMS_PER_COLUMN to a column; with Create_Ledger the univariate statistics
// of every type and its count of outliers go into the ledger, one column per type.
//
// A bin width that is not positive, an empty value range and a track without samples in any
// interval are refused with an error. Main thread only.

#include <string>
#include <utility>
#include <vector>

class TSuperGrid;
class TUniStats;
class Zb2D_Object;

// The bins from Range_Min: lo advances by Width while Range_Max - lo >= 1e-6 (the first bin
// always). Empty when Width is not positive.
std::vector<std::pair<double, double>> Litho_Stats_Bins(double Range_Min, double Range_Max, double Width);

// Per bin the values with lo <= v < hi (a value in no bin is not counted).
std::vector<int> Litho_Bin_Counts(const std::vector<double>& Values,
                                  const std::vector<std::pair<double, double>>& Bins);

// The outlier cutoffs of a processed accumulator for OUTLIER_CUTOFF_METHOD: 1-4 mean -/+ 1-4
// standard deviations, 5-8 median -/+ 1-4 standard deviations, any other value leaves Lo and Hi
// as they are; then both are clamped to the value range.
void Litho_Outlier_Cutoffs(int Method, TUniStats& Stats, double Range_Min, double Range_Max, double& Lo,
                           double& Hi);

// The annotation size: 0 Other_Size % of the diagonal, 1, 2, 3 1, 2, 4 %, else 0.
double Litho_Annotation_Size(int Option, double Other_Size, double Diagonal);

class TVN_Pdata_Litho_Stats_Object {
public:
    bool Process();

    bool Create_Diagram = false;
    Zb2D_Object* Zb2D = nullptr;
    bool Create_Ledger = false;
    TSuperGrid* Ledger = nullptr;
};
