#include "compilers/downhole/VnMiniStats.h"

#include <algorithm>
#include <cmath>

TVnMiniStats::TVnMiniStats() { Clear(); }

void TVnMiniStats::Clear()
{
    Dat.clear();
    Frequency.clear();
    Arithmetic_Mean = Coefficient_of_Variation = Geometric_Mean = Harmonic_Mean = Median = Mode = 0;
    Maximum = -1e27;
    Minimum = 1e27;
    Null_Population = Population = 0;
    Product = 1;
    Range = Standard_Deviation = Sum = Sum_of_Reciprocals = Sum_of_Squares = Variance = 0;
}

void TVnMiniStats::Add(double R)
{
    if (R < -9.99999e26) {
        ++Null_Population;
        return;
    }
    Dat.push_back(R);
    ++Population;
    Product *= R;
    Minimum = std::min(Minimum, R);
    Maximum = std::max(Maximum, R);
    Sum += R;
    ++Frequency[R];
}

void TVnMiniStats::Process()
{
    if (Population == 0) return;
    const double n = Population;
    Arithmetic_Mean = Sum / n;
    Geometric_Mean = std::pow(Product, 1 / n);
    Range = Maximum - Minimum;
    Sum_of_Reciprocals = 0;
    for (double x : Dat) Sum_of_Reciprocals += 1 / x;
    Harmonic_Mean = n / Sum_of_Reciprocals;
    std::int32_t best = 0;
    Mode = 0;
    for (const auto& [value, count] : Frequency)
        if (count > best) {
            best = count;
            Mode = value;
        }
    Sum_of_Squares = 0;
    for (double x : Dat) Sum_of_Squares += (x - Arithmetic_Mean) * (x - Arithmetic_Mean);
    Variance = Sum_of_Squares / n;
    Standard_Deviation = std::sqrt(Variance);
    Coefficient_of_Variation = Standard_Deviation / Arithmetic_Mean;
    std::vector<double> sorted = Dat;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t k = sorted.size();
    Median = k % 2 ? sorted[k / 2] : (sorted[k / 2 - 1] + sorted[k / 2]) / 2;
}
