/*
 * Cuts the composite into pieces at the interval boundaries and sums, piece by piece, length times
 * density as the weight and grade times that weight. Both lists are checked first, because the
 * sweep relies on their order: it keeps one cursor per list and moves it only forward. Grade holds
 * the no-data value until the last check has passed, so a failed call leaves no partial result.
 */
#include "database/DensityComposite.h"

#include "settings/Format_Args.h"

#include <algorithm>
#include <cmath>

namespace {

bool Valid(double v) { return std::isfinite(v) && v > -9.99999e26; }

// The records' own checks; an empty message when they pass.
std::string Check_Intervals(const std::vector<TCompositeInterval>& List, const char* Name, bool Positive)
{
    for (size_t i = 0; i < List.size(); ++i) {
        const TCompositeInterval& r = List[i];
        const int number = static_cast<int>(i) + 1;
        if (!Valid(r.Top) || !Valid(r.Bottom) || !Valid(r.Value) || !(r.Top < r.Bottom) || (Positive && !(r.Value > 0)))
            return Format_Args("Invalid %s interval or value at record %d.", {Name, number});
        // Intervals may touch, as 0-5 and 5-8 do, or leave a gap; 0-5 followed by 4-8 fails.
        if (i > 0 && List[i - 1].Bottom > r.Top) return Format_Args("Overlapping or unordered %s intervals at record %d.", {Name, number});
    }
    return std::string();
}

}  // namespace

bool Density_Weighted_Composite(const std::vector<TCompositeInterval>& Assay, const std::vector<TCompositeInterval>& Density,
                                double CompTop, double CompBottom, double Background, double& Grade, std::string& Message)
{
    Grade = -1e27;
    Message.clear();
    if (!Valid(CompTop) || !Valid(CompBottom) || !Valid(Background) || !(CompTop < CompBottom)) {
        Message = "Invalid composite limits or background grade.";
        return false;
    }
    Message = Check_Intervals(Assay, "assay", false);
    if (Message.empty()) Message = Check_Intervals(Density, "density", true);
    if (!Message.empty()) return false;

    std::vector<double> breaks{CompTop, CompBottom};
    auto add_inside = [&](const std::vector<TCompositeInterval>& list) {
        for (const TCompositeInterval& r : list)
            for (double d : {r.Top, r.Bottom})
                if (d > CompTop && d < CompBottom) breaks.push_back(d);
    };
    add_inside(Assay);
    add_inside(Density);
    std::sort(breaks.begin(), breaks.end());

    double weights = 0, weighted = 0;
    size_t a_at = 0, d_at = 0;
    for (size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double a = breaks[k], b = breaks[k + 1];
        // A boundary found in both lists stands in breaks more than once and would give a piece of
        // no length.
        if (b <= a) continue;
        while (a_at < Assay.size() && Assay[a_at].Bottom <= a) ++a_at;
        while (d_at < Density.size() && Density[d_at].Bottom <= a) ++d_at;
        if (d_at >= Density.size() || Density[d_at].Top > a || Density[d_at].Bottom < b) {
            Message = Format_Args("Missing density coverage from depth %g to %g.", {a, b});
            return false;
        }
        double grade = Background;
        if (a_at < Assay.size() && Assay[a_at].Top <= a && Assay[a_at].Bottom >= b) grade = Assay[a_at].Value;
        // With density 2 over a composite of 0-10, an assay of grade 5 over 0-4 and background 0,
        // the weights are 8 and 12 and the grade is 40 / 20 = 2.
        const double weight = (b - a) * Density[d_at].Value;
        weights += weight;
        weighted += grade * weight;
    }
    // Finite inputs can still overflow in the products and sums, so the totals are tested before
    // the division.
    if (!(weights > 0) || !std::isfinite(weights) || !std::isfinite(weighted)) {
        Message = "Density-weighted calculation exceeds the numeric range.";
        return false;
    }
    const double g = weighted / weights;
    if (!Valid(g)) {
        Message = "Invalid density-weighted result.";
        return false;
    }
    Grade = g;
    return true;
}
