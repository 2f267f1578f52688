/*
 * Rewrites one borehole's output track per Process_Log call from the points of its input track.
 * For_Each_Value reads the rows and passes those with a value to a lambda, which collects the
 * results in a vector. Only then is the output track cleared and the vector written, so the values
 * survive when both tracks are the same. Normalization also needs Init first, for the grids and
 * New_Range, and Finish last, to release the grids.
 */
#include "compilers/downhole/Pdata_Transforms.h"

#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/DataSet.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The (depth in computing units, value) pairs of a borehole's track with a value, in depth order.
template <typename F>
void For_Each_Value(Tdmf& db, const TLog_Analyses& Run, std::int32_t BhId, int Track, F&& Visit)
{
    std::unique_ptr<TDataSet> rows = db.Get_PData(BhId, Track);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const TField& value = rows->FieldByName("Value");
        if (value.IsNull()) continue;
        Visit(Run.Depth_In(rows->FieldByName("Depth").AsFloat()), value.AsFloat(), *rows);
    }
}

}  // namespace

// The strict comparisons keep the logarithm of zero, minus infinity, out of the track: for code 0,
// v = 0 gives 0, not -inf. NaN fails the comparisons too and gives 0.
double TPdata_Logarithm::Transform(int computation, double v)
{
    switch (computation) {
    case 0: return v > 0 ? std::log(v) : 0;
    case 1: return v > -1 ? std::log1p(v) : 0;
    case 2: return v > 0 ? std::log10(v) : 0;
    case 3: return v > 0 ? std::log2(v) : 0;
    default: return 0;
    }
}

void TPdata_Logarithm::Process_Log(std::int32_t BhId)
{
    std::vector<std::pair<double, double>> out;
    For_Each_Value(db, *this, BhId, input_track,
                   [&](double depth, double v, TDataSet&) { out.emplace_back(depth, Transform(computation, v)); });
    Prepare_PData_Insert(output_track, BhId);
    clear_pdata_track(output_track);
    for (const auto& [depth, value] : out) add_pdata_record(depth, value);
    reset_xyz_recalc_flag();
    qInsertPData.reset();
}

void TPdata_add_Random::Process_Log(std::int32_t BhId)
{
    std::vector<std::pair<double, double>> out;
    // Bounds given the wrong way round still mean the range between them.
    const double low = std::min(min, max), high = std::max(min, max);
    For_Each_Value(db, *this, BhId, input_track, [&](double depth, double v, TDataSet&) {
        double w = v + Random_Between(low, high);
        // With v = 0.2 and a draw of -0.5 the sum is -0.3, saved as 0.
        if (positive_only && w < 0) w = 0;
        out.emplace_back(depth, w);
    });
    Prepare_PData_Insert(output_track, BhId);
    clear_pdata_track(output_track);
    for (const auto& [depth, value] : out) add_pdata_record(depth, value);
    reset_xyz_recalc_flag();
    qInsertPData.reset();
}

// Constructor and destructor are defined here because the header only declares TVN_Grid, and
// deleting through unique_ptr needs the complete type.
TPdata_Normalize::TPdata_Normalize(Tdmf& Database) : TPdata_Log(Database) {}
TPdata_Normalize::~TPdata_Normalize() = default;

bool TPdata_Normalize::Init()
{
    if (!TPdata_Log::Init()) return false;
    const auto load = [](std::unique_ptr<TVN_Grid>& Grid, const std::string& Name, const char* What) {
        Grid = std::make_unique<TVN_Grid>();
        if (Load_Grid_Logged(Grid.get(), Name, What, nullptr, false)) return true;
        // Process_Log takes a non-null pointer as "filter on", so a grid that failed to load must
        // not stay behind.
        Grid.reset();
        return false;
    };
    if (Upper_Filter && !load(Upper_Grid, Upper_Grid_Name, "P-data normalization upper filter grid")) return false;
    if (Lower_Filter && !load(Lower_Grid, Lower_Grid_Name, "P-data normalization lower filter grid")) return false;
    New_Range = New_Max - New_Min;
    return true;
}

void TPdata_Normalize::Process_Log(std::int32_t BhId)
{
    std::vector<std::pair<double, double>> kept;
    double vmin = 0, vmax = 0;
    Init_Real_Range(vmin, vmax);
    const double east = qLocations->FieldByName("Easting").AsFloat(), north = qLocations->FieldByName("Northing").AsFloat(),
                 elevation = qLocations->FieldByName("Elevation").AsFloat();
    // The node of the grid nearest to (x, y); null when it lies off the grid.
    const auto node = [](const TVN_Grid& g, double x, double y, double& z) {
        const int i = g.X_Local(x), j = g.Y_Local(y);
        if (!g.Inside(i, j)) return false;
        z = g.Node(i, j);
        return true;
    };
    For_Each_Value(db, *this, BhId, input_track, [&](double depth, double v, TDataSet& row) {
        // Values equal to a cutoff stay, and dropped values do not widen the range used for
        // scaling.
        if (Min_Truncation && v < Min_Cutoff) return;
        if (Max_Truncation && v > Max_Cutoff) return;
        if (Upper_Grid || Lower_Grid) {
            // The row's X, Y and Z are added to the borehole's location, so they count as offsets
            // from it.
            const double x = east + row.FieldByName("X").AsFloat(), y = north + row.FieldByName("Y").AsFloat(),
                         z = elevation + row.FieldByName("Z").AsFloat();
            double surface = 0;
            if (Upper_Grid && (!node(*Upper_Grid, x, y, surface) || z > surface)) return;
            if (Lower_Grid && (!node(*Lower_Grid, x, y, surface) || surface > z)) return;
        }
        kept.emplace_back(depth, v);
        Update_Real_Range(vmin, vmax, v);
    });
    // Scaling needs a second pass, since the range is known only after the last row. Kept values
    // 2, 4 and 6 on a new range of 0 to 10 become 0, 5 and 10. The Near_Zero case avoids dividing
    // by zero.
    for (auto& [depth, v] : kept)
        v = Near_Zero(vmax - vmin) ? New_Min : New_Min + (v - vmin) / (vmax - vmin) * New_Range;
    Prepare_PData_Insert(output_track, BhId);
    clear_pdata_track(output_track);
    // A NaN input passes both cutoff tests, whose comparisons are false for it, and stays NaN
    // through the scaling formula; it is left out here.
    for (const auto& [depth, value] : kept)
        if (!std::isnan(value)) add_pdata_record(depth, value);
    reset_xyz_recalc_flag();
    qInsertPData.reset();
}

void TPdata_Normalize::Finish()
{
    TPdata_Log::Finish();
    Upper_Grid.reset();
    Lower_Grid.reset();
}
