/*
 * Rewrites or measures the voxels of a solid column by column: by ore and waste thickness, by
 * distance to the nearest sample point, or by position relative to two grids. The filters load a
 * solid, work on its columns in parallel over X and save the result only when that pass succeeded;
 * the reserve count saves nothing and returns volumes. Workers share the solid, the grids and the
 * point tree, and stay independent because a worker writes only to the columns of its own X. Grids
 * are first brought onto the solid's columns, so the same x and y index both.
 */
#include "modelling/Solid_Filters.h"

#include "core/VN_MultiThread.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Harmonize.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Voxels are floats, and the float nearest to 0.1 is slightly above the double 0.1, so a stored
// 0.1 counts as ore.
bool Ore(double v) { return v > 0.1; }
// A narrow band around 0. The -1 that Ore_Filter writes for air falls outside it and outside Ore,
// so air is neither.
bool Waste(double v) { return v > -0.1 && v < 0.1; }

// Squares up to 1e-7 give 0, so points closer than about 0.0003 units count as coincident.
double Distance(double dx, double dy, double dz)
{
    const double s = dx * dx + dy * dy + dz * dz;
    return std::fabs(s) <= 1e-7 ? 0.0 : std::sqrt(s);
}

// The points as the k-d tree reads them.
struct TPoint_Cloud {
    // Not a copy: the points have to outlive the cloud and stay unchanged while it is searched.
    const TParticles& points;
    std::size_t kdtree_get_point_count() const { return static_cast<std::size_t>(std::max(points.Population, 0)); }
    double kdtree_get_pt(std::uint32_t i, std::size_t dim) const
    {
        return dim == 0 ? points.X3.Dat[i] : dim == 1 ? points.Y3.Dat[i] : points.Z3.Dat[i];
    }
    // Returning false makes nanoflann compute the bounding box itself.
    template <class TBox>
    bool kdtree_get_bbox(TBox&) const
    {
        return false;
    }
};
using TPoint_Tree =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, TPoint_Cloud>, TPoint_Cloud, 3, std::uint32_t>;

// The points within a reach of a position, found through a k-d tree and judged by Distance
// itself, so that every answer equals that of a scan over all points.
class TNear_Points {
public:
    // The bound is a squared distance: a reach of 10 gives a hair over 100, and a reach of 0 gives
    // about 1e-7, the square that Distance still reads as 0. Without points no tree is made and
    // every search fails. A negative reach finds nothing, because addPoint compares with the reach
    // itself.
    TNear_Points(const TParticles& Points, double Reach)
        : cloud{Points}, reach(Reach),
          // Distance reads squares up to 1e-7 as 0; a hair above the square keeps every point
          // at exactly the reach on offer.
          bound(std::max(Reach > 0 ? Reach * Reach : 0.0, 1e-7) * (1 + 2e-12) + 1e-300),
          tree(Points.Population > 0 ? std::make_unique<TPoint_Tree>(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(16))
                                     : nullptr)
    {
    }
    // The smallest Distance from (x, y, z) to a point when one lies within the reach; with
    // Any, the first such point ends the search.
    bool Nearest(double x, double y, double z, bool Any, double& d) const
    {
        // Leaves d untouched, unlike a search that finds nothing, which sets it to infinity.
        // Callers have to go by the return value.
        if (!tree) return false;
        TFound found{*this, x, y, z, Any};
        const double q[3] = {x, y, z};
        tree->findNeighbors(found, q, nanoflann::SearchParams(32, 0, false));
        d = found.best;
        return found.any;
    }

private:
    // The search's result set (nanoflann's interface).
    struct TFound {
        const TNear_Points& near;
        double x, y, z;
        bool stop_at_first;
        bool any = false;
        double best = std::numeric_limits<double>::infinity();
        std::size_t size() const { return any ? 1 : 0; }
        // Full from the start, with a fixed worst distance: the search radius does not shrink as
        // nearer points turn up, and all points within reach are judged by Distance.
        bool full() const { return true; }
        double worstDist() const { return near.bound; }
        // Ignores the tree's own squared distance and measures again with Distance, so the limit
        // is judged as in a plain scan. Returning false ends the search.
        bool addPoint(double, std::uint32_t i)
        {
            const TParticles& p = near.cloud.points;
            const double d = Distance(p.X3.Dat[i] - x, p.Y3.Dat[i] - y, p.Z3.Dat[i] - z);
            // Written as a negation so that a NaN distance is rejected too.
            if (!(d <= near.reach)) return true;
            any = true;
            best = std::min(best, d);
            return !stop_at_first;
        }
    };
    // The tree refers to this member, so it is declared first and the object must not be moved
    // once built.
    TPoint_Cloud cloud;
    double reach, bound;
    std::unique_ptr<TPoint_Tree> tree;
};

}  // namespace

// Loads a grid and makes its nodes coincide with the solid's columns, so that Node(x, y)
// afterwards belongs to Model[x][y]. Whatever Grid held before is discarded, even when the load
// fails.
bool Load_Grid_At_Solid_Columns(const std::string& Grid_File, const std::string& What, const TSolid& Solid,
                                const std::string& Solid_File, std::unique_ptr<TVN_Grid>& Grid)
{
    Grid = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(Grid.get(), Grid_File, What, nullptr, true)) return false;
    if (!Grid_Solid_Same_XY(*Grid, Grid_File, Solid, Solid_File)) return false;
    const TDimensions target = Solid_XY_Dimensions(Solid);
    // The grid is resampled only when its plan dimensions differ; a matching one keeps its values
    // exactly.
    if (!Same_XY_Dimensions(Grid_Dimensions(*Grid), target)) Resample_Grid_To_Dimensions(Grid, target);
    return true;
}

// Lists the ore zones and the waste above the deepest of them, both from the top down; index 0 is
// the bottom voxel. With dz = 1 and the values 0 0 5 5 0 0 5 0 from the bottom, ore is 6-6 and
// 3-2, waste is 7-7 and 5-4, and the waste at 1-0 is left out because no ore lies below it.
void Find_Column_Intervals(const float* v, int n, double dz, std::vector<TColumn_Interval>& Ore_Zones,
                           std::vector<TColumn_Interval>& Waste_Zones)
{
    Ore_Zones.clear();
    Waste_Zones.clear();
    for (int k = n - 1; k >= 0; --k) {
        if (!Ore(v[k])) continue;
        int top = k, bottom = k;
        while (top + 1 < n && v[top + 1] >= 0.1) ++top;
        while (bottom > 0 && v[bottom - 1] >= 0.1) --bottom;
        Ore_Zones.push_back({top, bottom, (top - bottom + 1) * dz});
        // The loop's own decrement then continues just below the zone.
        k = bottom;
    }
    // Without ore this is n, which no index reaches, so the waste list stays empty.
    const int deepest = Ore_Zones.empty() ? n : Ore_Zones.back().bottom;
    for (int k = n - 1; k >= 0; --k) {
        if (!Waste(v[k])) continue;
        // Air above the ground and null voxels end a waste zone: neither is overburden.
        int top = k, bottom = k;
        while (top + 1 < n && Waste(v[top + 1])) ++top;
        while (bottom > 0 && Waste(v[bottom - 1])) --bottom;
        // Zones come in descending order, so all further ones would lie below the deepest ore as
        // well.
        if (top < deepest) break;
        Waste_Zones.push_back({top, bottom, (top - bottom + 1) * dz});
        k = bottom;
    }
}

// Applies one rule to a column. The zones are found once, before any change, so clearing one zone
// does not alter the thicknesses by which the others are judged.
void Ore_Filter_Column(float* v, int n, double dz, int Mode, double Cutoff)
{
    std::vector<TColumn_Interval> ore, waste;
    Find_Column_Intervals(v, n, dz, ore, waste);
    double total_ore = 0, total_waste = 0;
    for (const TColumn_Interval& i : ore) total_ore += i.thickness;
    for (const TColumn_Interval& i : waste) total_waste += i.thickness;
    const auto fill = [v](const TColumn_Interval& i, float value) {
        for (int k = i.bottom; k <= i.top; ++k) v[k] = value;
    };
    const auto all = [v, n](float value) {
        for (int k = 0; k < n; ++k) v[k] = value;
    };
    switch (Mode) {
    case 1:
        // Stripping ratio of the whole column: 6 of waste over 2 of ore is 3, which exceeds a
        // cutoff of 2.5 and clears the column. The test for ore comes first to avoid dividing by
        // 0.
        if (!ore.empty() && total_waste / total_ore > Cutoff) all(0);
        break;
    case 2:
        // Compares each ore zone with the waste resting directly on it. Ore that reaches the top
        // of the column, or has air or null above it, finds no partner and stays.
        for (const TColumn_Interval& o : ore)
            for (const TColumn_Interval& w : waste)
                if (w.bottom == o.top + 1) {
                    if (w.thickness / o.thickness > Cutoff) fill(o, 0);
                    break;
                }
        break;
    case 3:
        // Counts all waste above the zone, not just the adjoining one. In the example at
        // Find_Column_Intervals the lower ore has 1 + 2 = 3 of waste over 2 of ore, so 1.5, where
        // mode 2 would see 2 / 2 = 1.
        for (const TColumn_Interval& o : ore) {
            double sum = 0;
            for (const TColumn_Interval& w : waste)
                if (w.bottom > o.top) sum += w.thickness;
            if (sum / o.thickness > Cutoff) fill(o, 0);
        }
        break;
    case 4:
        for (const TColumn_Interval& o : ore)
            if (o.thickness < Cutoff) fill(o, 0);
        break;
    case 5:
        // Judges the ore of the column as a sum, so several thin zones may pass together where
        // mode 4 would clear them one by one.
        if (total_ore < Cutoff) all(0);
        break;
    case 6:
        // Turns thin waste into 1, which reads as ore. The topmost cover counts too, while waste
        // below the deepest ore is not in the list.
        for (const TColumn_Interval& w : waste)
            if (w.thickness < Cutoff) fill(w, 1);
        break;
    // Any other mode leaves the column as it is.
    default: break;
    }
}

bool Ore_Filter(const std::string& Input_Solid, const std::string& Output_Solid, int Mode, double Cutoff,
                bool Use_Surface, const std::string& Surface_Grid)
{
    Current_Logger->Add("Implementing ore filter ...");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Input_Solid, "ore-filter input solid", nullptr, false)) return false;
    std::unique_ptr<TVN_Grid> surface;
    if (Use_Surface) {
        if (!Load_Grid_At_Solid_Columns(Surface_Grid, "ore-filter surface grid", solid, Input_Solid, surface))
            return false;
        Current_Logger->Add("Clipping nodes above surface ...");
    }
    const int nz = solid.Z_Nodes;
    // The last index is inclusive. When the pass does not complete, nothing is saved.
    const bool ok = VN_MultiThread(0, solid.X_Nodes - 1, [&](int x) {
        for (int y = 0; y < solid.Y_Nodes; ++y) {
            float* v = solid.Model[x][y];
            if (surface) {
                // Voxels above the ground become -1 before the zones are sought, so that air adds
                // nothing to the overburden. Where the grid has no value the whole column counts
                // as air.
                const double ground = surface->Node(x, y);
                for (int k = 0; k < nz; ++k)
                    if (TVN_Grid::Is_Null(ground) || solid.Z_Global(k) > ground) v[k] = -1.0f;
            }
            Ore_Filter_Column(v, nz, solid.Z_Spacing, Mode, Cutoff);
            // Air returns to waste; a null voxel below the ground stays null.
            if (surface)
                for (int k = 0; k < nz; ++k)
                    if (v[k] < -0.1 && !TSolid::Is_Null(v[k])) v[k] = 0;
        }
    }, "Implementing ore filter ...");
    if (!ok) return false;
    if (surface) Current_Logger->Add("Converting air voxels to waste voxels ...");
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output_Solid, "ore-filtered solid", nullptr);
}

// Sets to 0 each non-null voxel that has no point within Cutoff. With no points at all, every
// non-null voxel becomes 0.
bool Solid_Distance_Filter(const TParticles& Points, const std::string& Input_Solid, const std::string& Output_Solid,
                           double Cutoff)
{
    Current_Logger->Add("Performing distance filtering ...");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Input_Solid, "distance-filter input solid", nullptr, false)) return false;
    const TNear_Points near(Points, Cutoff);
    const bool ok = VN_MultiThread(0, solid.X_Nodes - 1, [&](int x) {
        const double gx = solid.X_Global(x);
        for (int y = 0; y < solid.Y_Nodes; ++y) {
            const double gy = solid.Y_Global(y);
            float* v = solid.Model[x][y];
            for (int z = 0; z < solid.Z_Nodes; ++z) {
                if (TSolid::Is_Null(v[z])) continue;
                double d = 0;
                // Only the existence of a near point matters, so the search may stop at the first
                // one.
                if (!near.Nearest(gx, gy, solid.Z_Global(z), true, d)) v[z] = 0;
            }
        }
    }, "Performing distance filtering ...");
    return ok && Save_Solid_Logged(&solid, Output_Solid, "distance-filtered solid", nullptr);
}

// Sorts the ore voxels by distance to their nearest point and returns the volume of each class.
// The results are set to 0 before loading, so a solid that cannot be loaded leaves four zeros.
void Qualified_Reserve_Volumes(const TParticles& Points, const std::string& Input_Solid, double Proven_Cutoff,
                               double Probable_Cutoff, double Inferred_Cutoff, double& Proven, double& Probable,
                               double& Inferred, double& Unclassified)
{
    if (Points.Population == 0) Devavu_Error_Number(1060);
    Proven = Probable = Inferred = Unclassified = 0;
    Current_Logger->Add("Performing distance filtering ...");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Input_Solid, "qualified-reserves input solid", nullptr, false)) return;
    // Counts per X column, added in column order afterwards.
    std::vector<std::int64_t> counts(static_cast<std::size_t>(std::max(solid.X_Nodes, 0)) * 4, 0);
    // Beyond the widest cutoff every voxel is unclassified, whatever its nearest point.
    const TNear_Points near(Points, std::max({Proven_Cutoff, Probable_Cutoff, Inferred_Cutoff}));
    VN_MultiThread(0, solid.X_Nodes - 1, [&](int x) {
        // Four counters belong to this X alone, so the workers need no lock.
        std::int64_t* c = &counts[static_cast<std::size_t>(x) * 4];
        for (int y = 0; y < solid.Y_Nodes; ++y)
            for (int z = 0; z < solid.Z_Nodes; ++z) {
                if (!(static_cast<double>(solid.Node(x, y, z)) > 0.01)) continue;
                double d = 1e27;
                // A failed search may have set d to infinity, so the far distance is assigned
                // again.
                if (!near.Nearest(solid.X_Global(x), solid.Y_Global(y), solid.Z_Global(z), false, d)) d = 1e27;
                // The cutoffs are tested in this order and are inclusive. With 50, 100 and 200, a
                // distance of 70 is probable and 100 still is.
                ++c[d <= Proven_Cutoff ? 0 : d <= Probable_Cutoff ? 1 : d <= Inferred_Cutoff ? 2 : 3];
            }
    }, "Performing distance filtering ...");
    std::int64_t total[4] = {0, 0, 0, 0};
    // The class is the index modulo 4. Whole counts are summed, so the result does not depend on
    // the order in which workers finished.
    for (std::size_t i = 0; i < counts.size(); ++i) total[i % 4] += counts[i];
    // Volume of one voxel: 10 by 10 by 2 is 200, so 30 voxels make 6000.
    const double voxel = solid.X_Spacing * solid.Y_Spacing * solid.Z_Spacing;
    Proven = total[0] * voxel;
    Probable = total[1] * voxel;
    Inferred = total[2] * voxel;
    Unclassified = total[3] * voxel;
}

// Changes the solid in memory and leaves saving to the caller. The grids are loaded before any
// voxel is touched, so a grid that fails to load leaves the solid unchanged.
bool Double_Grid_Filter_Solid(TSolid& solid, const std::string& Input_Solid, const std::string& Upper_Grid,
                              const std::string& Lower_Grid, bool Use_Constant, const std::string& Replacement_Grid,
                              int Above_Rule, double Above_Value, int Between_Rule, double Between_Value,
                              int Below_Rule, double Below_Value)
{
    std::unique_ptr<TVN_Grid> upper, lower, replacement;
    if (!Load_Grid_At_Solid_Columns(Upper_Grid, "double-grid upper grid", solid, Input_Solid, upper) ||
        !Load_Grid_At_Solid_Columns(Lower_Grid, "double-grid lower grid", solid, Input_Solid, lower))
        return false;
    if (!Use_Constant &&
        !Load_Grid_At_Solid_Columns(Replacement_Grid, "double-grid replacement grid", solid, Input_Solid, replacement))
        return false;
    Current_Logger->Add("Performing double-grid filtering ...");
    const bool ok = VN_MultiThread(0, solid.X_Nodes - 1, [&](int x) {
        for (int y = 0; y < solid.Y_Nodes; ++y) {
            const double up = upper->Node(x, y), low = lower->Node(x, y);
            // A column where either surface has no value is left as it is.
            if (up < No_Data_Limit || low < No_Data_Limit) continue;
            // The replacement grid stands in for Between_Value alone; the values above and below
            // remain constants.
            const double between = Use_Constant ? Between_Value : replacement->Node(x, y);
            float* v = solid.Model[x][y];
            for (int k = 0; k < solid.Z_Nodes; ++k) {
                const double z = solid.Z_Global(k);
                // A voxel on a surface belongs to the outer side: with surfaces at 50 and 20, z =
                // 50 is above, 20 is below and 35 is between. Where the surfaces cross, the test
                // against the upper one comes first and decides.
                int rule;
                double value;
                if (z >= up)
                    rule = Above_Rule, value = Above_Value;
                else if (z <= low)
                    rule = Below_Rule, value = Below_Value;
                else
                    rule = Between_Rule, value = between;
                // Rule 1 blanks the voxel and rule 2 overwrites it, null or not; any other rule
                // keeps it.
                if (rule == 1)
                    v[k] = Null_Voxel;
                else if (rule == 2)
                    v[k] = static_cast<float>(value);
            }
        }
    }, "Performing double-grid filtering ...");
    return ok;
}

// Runs the filter from file to file; the output is written only when the solid, its grids and the
// voxel pass have all succeeded.
bool Double_Grid_Filter(const std::string& Input_Solid, const std::string& Upper_Grid, const std::string& Lower_Grid,
                        const std::string& Output_Solid, bool Use_Constant, const std::string& Replacement_Grid,
                        int Above_Rule, double Above_Value, int Between_Rule, double Between_Value, int Below_Rule,
                        double Below_Value)
{
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Input_Solid, "double-grid input solid", nullptr, false)) return false;
    if (!Double_Grid_Filter_Solid(solid, Input_Solid, Upper_Grid, Lower_Grid, Use_Constant, Replacement_Grid,
                                  Above_Rule, Above_Value, Between_Rule, Between_Value, Below_Rule, Below_Value))
        return false;
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output_Solid, "double-grid filtered solid", nullptr);
}
