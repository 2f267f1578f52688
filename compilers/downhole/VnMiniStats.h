#pragma once
// A small accumulator of univariate statistics, reused per group of values: Clear, Add each
// value, Process, then read every result at once. Values below -9.99999e26 are nulls: counted
// in Null_Population and kept out of every statistic. Process on an empty group leaves the
// cleared results (Minimum 1e27, Maximum -1e27, the rest 0). The standard deviation and
// variance are the population ones; the coefficient of variation is a ratio. Results that the
// data leave undefined (a harmonic mean over a zero, a mean of 0 under the coefficient of
// variation) hold whatever the arithmetic gives and never raise.

#include <cstdint>
#include <unordered_map>
#include <vector>

class TVnMiniStats {
public:
    TVnMiniStats();

    void Clear();
    void Add(double R);
    void Process();

    // The accepted values in arrival order, and how often each value came.
    std::vector<double> Dat;
    std::unordered_map<double, std::int32_t> Frequency;
    double Arithmetic_Mean = 0, Coefficient_of_Variation = 0, Geometric_Mean = 0, Harmonic_Mean = 0, Maximum = 0, Median = 0,
           Minimum = 0, Mode = 0;
    std::int32_t Null_Population = 0, Population = 0;
    double Product = 1, Range = 0, Standard_Deviation = 0, Sum = 0, Sum_of_Reciprocals = 0, Sum_of_Squares = 0, Variance = 0;
};
