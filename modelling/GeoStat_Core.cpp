/*
 * Fits eight variogram models to a point set and picks the one that correlates best with the data.
 * Load_Particles fills Points; Create_Variograms then sizes the bins, can replace the points by an
 * evenly spaced interpolation, groups point pairs by direction and distance into Lag_Stream, and
 * fits each model to those lags. The fit is a simplex search whose Objective writes its trial
 * parameters into Variograms, where the variance equations read them. The member lag is a shared
 * one-record buffer that each Read_Lag overwrites, so these methods cannot run side by side on one
 * object.
 */
#include "modelling/GeoStat_Core.h"
#include "modelling/GeoStat_Model.h"

#include "core/Geometry.h"
#include "core/VN_MultiThread.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Model_Reports.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// The order matters: the index is the model type passed to Vario_Model_Value, and the fitting code
// takes even types as having a nugget and odd ones as having none.
const char* const TGeoStat::Variogram_Names[8] = {
    "Exponential With Nugget", "Exponential Without Nugget", "Gaussian With Nugget", "Gaussian Without Nugget",
    "Linear With Nugget",      "Linear Without Nugget",      "Spherical With Nugget", "Spherical Without Nugget"};

namespace {


// Shows n of total on the gauge only when the whole percentage changes.
class TThrottled_Percent {
public:
    explicit TThrottled_Percent(double total) : total_(total) {}
    void operator()(double n)
    {
        if (total_ <= 0) return;
        // Truncated to whole percents: with a total of 250, steps 0 to 2 give 0 and step 3 gives
        // 1.
        const int p = static_cast<int>(n * 100 / total_);
        if (p != shown_) {
            shown_ = p;
            Model_Percent(n, total_);
        }
    }

private:
    double total_;
    // -1 is no real percentage, so the first call shows even 0.
    int shown_ = -1;
};

// Rounds to the nearest whole number of intervals and adds one for the end node. A range of 0 to
// 10 at spacing 3 gives 3 intervals and 4 nodes; a flat range gives one node. The spacing must be
// above zero, which both callers check first.
int Nodes_For_Spacing(double min, double max, double spacing)
{
    return static_cast<int>(std::nearbyint((max - min) / spacing)) + 1;
}

}  // namespace

TGeoStat::TGeoStat() { Points.Initialize(); }

TGeoStat::~TGeoStat() = default;

// Replaces any earlier points. A coordinate column that is too short yields No_Data_Value instead
// of dropping the point, so point i still stands for particle i. Without a G value the point takes
// its Z as G.
bool TGeoStat::Load_Particles(const TParticles& P)
{
    Points.Initialize();
    Points.Dat.reserve(static_cast<std::size_t>(std::max(P.Population, 0)));
    for (int i = 0; i < P.Population; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = k < P.X3.Dat.size() ? P.X3.Dat[k] : No_Data_Value;
        const double y = k < P.Y3.Dat.size() ? P.Y3.Dat[k] : No_Data_Value;
        const double z = k < P.Z3.Dat.size() ? P.Z3.Dat[k] : No_Data_Value;
        const double g = P.G.Defined && k < P.G.Dat.size() ? P.G.Dat[k] : z;
        Points.Add(xyzg_type{x, y, z, g});
    }
    return true;
}

// Averages the nearest and farthest horizontal distances from each point to the points after it; Z
// plays no part. Both results stay 0 when it answers false: fewer than three points, an aborted
// run, or no point with two different distances ahead of it.
bool TGeoStat::Compute_Average_Point_Spacings(double& average_minimum, double& average_maximum)
{
    const int n = Points.Population;
    average_minimum = average_maximum = 0;
    if (n < 3) return false;
    // Each point's nearest and farthest later point, computed in parallel; summed in point
    // order, so the averages are those of the plain loop.
    std::vector<double> lo(static_cast<std::size_t>(n), 1e27), hi(static_cast<std::size_t>(n), -1e27);
    // The workers share the points read-only, and each writes only its own slots of lo and hi, so
    // no lock is needed.
    const xyzg_type* p = Points.Dat.data();
    const bool done = VN_MultiThread(
        0, n - 2,
        [&](int i) {
            double mn = 1e27, mx = -1e27;
            const double xi = p[i].X, yi = p[i].Y;
            for (int j = i + 1; j < n; ++j) {
                const double d = Distance_2D(xi, yi, p[j].X, p[j].Y);
                // Points at the same place are passed over; otherwise duplicates would pull the
                // minimum to zero.
                if (std::fabs(d) <= 1e-7) continue;
                if (d < mn) mn = d;
                if (d > mx) mx = d;
            }
            lo[static_cast<std::size_t>(i)] = mn;
            hi[static_cast<std::size_t>(i)] = mx;
        },
        "Computing average point spacings");
    if (!done) return false;
    double sum_min = 0, sum_max = 0;
    int count = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Counts only points that saw two different distances. For x = 0, 1 and 3 on a line, the
        // first point has 1 and 3 and counts, the second has only 2 and does not, so the averages
        // are 1 and 3.
        if (hi[k] > lo[k]) {
            ++count;
            sum_min += lo[k];
            sum_max += hi[k];
        }
    }
    if (count == 0) return false;
    average_minimum = sum_min / count;
    average_maximum = sum_max / count;
    return true;
}

// The steps build on each other: the bins are sized from the points as loaded, before pre-gridding
// replaces them, and the fit needs the lags and their ranges. If no average spacing could be
// found, spoke types 0 and 1 get an increment of 0, which yields no lags and ends in the error
// below.
bool TGeoStat::Create_Variograms()
{
    double avg_min = 0, avg_max = 0;
    if (Pre_Grid || Spoke_Type == 0 || Spoke_Type == 1) {
        Model_Say("Computing optimal bin size ...");
        Compute_Average_Point_Spacings(avg_min, avg_max);
    }
    // Other spoke types keep the spacing, tolerance, increment and cutoff already set in the
    // object.
    if (Spoke_Type == 0 || Spoke_Type == 1) {
        if (Spoke_Type == 0) {
            Spoke_Spacing = 90;
            Spoke_Tolerance = Spoke_Spacing * 0.5;
        } else {
            Spoke_Spacing = 360;
            Spoke_Tolerance = 1;
        }
        // An average minimum of 20 and maximum of 400 give an increment of 10, a tolerance of 5
        // and a cutoff of 160, the smaller of 160 and 200. Half an increment of tolerance makes
        // neighbouring bands meet without a gap.
        Distance_Increment = avg_min * 0.5;
        Distance_Tolerance = Distance_Increment * 0.5;
        Cutoff_Distance = std::min(avg_min * 8, avg_max * 0.5);
    }
    if (Pre_Grid) {
        if (Two_Dimensional)
            Replace_Z_Values_With_Gridded_Values(avg_min);
        else
            Replace_G_Values_With_Modeled_Values(avg_min);
    }
    if (!Create_Lag_Stream()) {
        Model_Error("Unable to create lags.");
        return false;
    }
    if (!Fit_All_Variograms()) {
        Model_Error("Unable to fit variograms.");
        return false;
    }
    return true;
}

// Replaces the points by the nodes of a grid interpolated from them with inverse squared distance
// weights. The node spacing is about half the average minimum spacing. When that is zero or there
// are no points it answers false before changing anything.
bool TGeoStat::Replace_Z_Values_With_Gridded_Values(double average_minimum)
{
    const double s = average_minimum * 0.5;
    if (!(s > 0) || Points.Population < 1) return false;
    Save_Original_Points();

    TVN_Grid grid;
    grid.X_Min = Points.X_Min;
    grid.X_Max = Points.X_Max;
    grid.Y_Min = Points.Y_Min;
    grid.Y_Max = Points.Y_Max;
    grid.X_Nodes = Nodes_For_Spacing(grid.X_Min, grid.X_Max, s);
    grid.Y_Nodes = Nodes_For_Spacing(grid.Y_Min, grid.Y_Max, s);
    // The spacing is fitted to the rounded node count so the nodes end on the range: 0 to 10 with
    // 4 nodes gives 3.33. The lower limit of 1 avoids dividing by zero on a flat range.
    grid.X_Spacing = (grid.X_Max - grid.X_Min) / std::max(grid.X_Nodes - 1, 1);
    grid.Y_Spacing = (grid.Y_Max - grid.Y_Min) / std::max(grid.Y_Nodes - 1, 1);
    grid.X_Max = grid.X_Min + (grid.X_Nodes - 1) * grid.X_Spacing;
    grid.Y_Max = grid.Y_Min + (grid.Y_Nodes - 1) * grid.Y_Spacing;
    grid.Initialize(0);

    Model_Say("Creating initial fabric grid ...");
    const int n = Points.Population;
    // This pointer is good only until Points is refilled, so all interpolation has to finish
    // first.
    const xyzg_type* p = Points.Dat.data();
    const bool ok = VN_MultiThread(
        0, grid.X_Nodes - 1,
        [&](int x) {
            const double gx = grid.X_Global(x);
            for (int y = 0; y < grid.Y_Nodes; ++y) {
                const double gy = grid.Y_Global(y);
                double s1 = 0, s2 = 0;
                bool hit = false;
                double value = 0;
                for (int j = 0; j < n; ++j) {
                    const double dx = p[j].X - gx, dy = p[j].Y - gy;
                    const double d2 = dx * dx + dy * dy;
                    // A node exactly on a point takes its value; the weight 1 / d2 would divide by
                    // zero.
                    if (d2 == 0) {
                        value = p[j].Z;
                        hit = true;
                        break;
                    }
                    // Points at distances 1 and 2 with Z of 10 and 20 weigh 1 and 0.25, giving 15
                    // / 1.25 = 12.
                    s1 += p[j].Z / d2;
                    s2 += 1 / d2;
                }
                if (!hit) value = s2 <= 1e-12 ? s1 : s1 / s2;
                grid.Data[x][y] = value;
            }
        },
        "Creating initial fabric grid");
    if (!ok) return false;
    // Reached only when every column was computed, so an aborted run does not swap in a partial
    // grid.
    Points.Initialize();
    Points.Dat.reserve(static_cast<std::size_t>(grid.X_Nodes) * static_cast<std::size_t>(grid.Y_Nodes));
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double v = grid.Data[x][y];
            // The value goes into both Z and G; the two-dimensional lags compare Z.
            Points.Add(xyzg_type{grid.X_Global(x), grid.Y_Global(y), v, v});
        }
    Model_Say("Computing average minimum and maximum point spacings ...");
    double a = 0, b = 0;
    Compute_Average_Point_Spacings(a, b);
    return true;
}

// The three-dimensional counterpart of the gridding above: it interpolates G at the nodes of a
// solid and makes those nodes the new points. The spacing comes from horizontal distances but sets
// the vertical node count too. Time grows with nodes times points, so a small spacing is costly.
bool TGeoStat::Replace_G_Values_With_Modeled_Values(double average_minimum)
{
    const double s = average_minimum * 0.5;
    if (!(s > 0) || Points.Population < 1) return false;
    Save_Original_Points();

    TSolid solid;
    solid.X_Min = Points.X_Min;
    solid.Y_Min = Points.Y_Min;
    solid.Z_Min = Points.Z_Min;
    solid.X_Nodes = Nodes_For_Spacing(Points.X_Min, Points.X_Max, s);
    solid.Y_Nodes = Nodes_For_Spacing(Points.Y_Min, Points.Y_Max, s);
    solid.Z_Nodes = Nodes_For_Spacing(Points.Z_Min, Points.Z_Max, s);
    solid.X_Spacing = (Points.X_Max - Points.X_Min) / std::max(solid.X_Nodes - 1, 1);
    solid.Y_Spacing = (Points.Y_Max - Points.Y_Min) / std::max(solid.Y_Nodes - 1, 1);
    solid.Z_Spacing = (Points.Z_Max - Points.Z_Min) / std::max(solid.Z_Nodes - 1, 1);
    solid.X_Max = solid.X_Min + (solid.X_Nodes - 1) * solid.X_Spacing;
    solid.Y_Max = solid.Y_Min + (solid.Y_Nodes - 1) * solid.Y_Spacing;
    solid.Z_Max = solid.Z_Min + (solid.Z_Nodes - 1) * solid.Z_Spacing;
    solid.Initialize(0);

    Model_Say("Creating initial fabric model ...");
    const int n = Points.Population;
    const xyzg_type* p = Points.Dat.data();
    const bool ok = VN_MultiThread(
        0, solid.Z_Nodes - 1,
        [&](int z) {
            const double gz = solid.Z_Global(z);
            for (int x = 0; x < solid.X_Nodes; ++x)
                for (int y = 0; y < solid.Y_Nodes; ++y) {
                    const double gx = solid.X_Global(x), gy = solid.Y_Global(y);
                    double s1 = 0, s2 = 0, value = 0;
                    bool hit = false;
                    for (int j = 0; j < n; ++j) {
                        const double dx = p[j].X - gx, dy = p[j].Y - gy, dz = p[j].Z - gz;
                        const double d2 = dx * dx + dy * dy + dz * dz;
                        if (d2 == 0) {
                            value = p[j].G;
                            hit = true;
                            break;
                        }
                        s1 += p[j].G / d2;
                        s2 += 1 / d2;
                    }
                    if (!hit) value = s2 <= 1e-12 ? s1 : s1 / s2;
                    // The solid stores floats, so the G values read back below have float
                    // precision. Each worker fills one z level.
                    solid.Model[x][y][z] = static_cast<float>(value);
                }
        },
        "Creating initial fabric model");
    if (!ok) return false;
    Points.Initialize();
    for (int z = 0; z < solid.Z_Nodes; ++z)
        for (int x = 0; x < solid.X_Nodes; ++x)
            for (int y = 0; y < solid.Y_Nodes; ++y)
                Points.Add(xyzg_type{solid.X_Global(x), solid.Y_Global(y), solid.Z_Global(z),
                                     static_cast<double>(solid.Model[x][y][z])});
    Model_Say("Computing average minimum and maximum point spacings ...");
    double a = 0, b = 0;
    Compute_Average_Point_Spacings(a, b);
    return true;
}

// Sorts every pair of points into bins by direction (spoke) and distance (band), averages half the
// squared value difference in each, and writes one lag per filled bin. It also sets the lag count
// and the distance and variance ranges that the fit takes its limits from. Fewer than two lags is
// a failure.
bool TGeoStat::Create_Lag_Stream()
{
    Model_Say("Creating lag stream ...");
    // Pairs must be farther apart than this. With increment 10 and tolerance 5 the limit is 5, so
    // coincident points never form a lag.
    const double lower = std::fabs(Distance_Increment - Distance_Tolerance);

    // Spokes from 0 to 180 degrees.
    std::vector<double> spoke_centre;
    // Written as a negated test so that NaN is refused too; a zero spacing would never move the
    // loop below forward.
    if (!(Spoke_Spacing > 0)) {
        Model_Error("Maximum variography spokes exceeded.");
        return false;
    }
    for (double az = 0; az <= 180; az += Spoke_Spacing) {
        if (static_cast<int>(spoke_centre.size()) == Max_Spokes) {
            Model_Error("Maximum variography spokes exceeded.");
            return false;
        }
        spoke_centre.push_back(az);
    }
    const int spokes = static_cast<int>(spoke_centre.size());

    // Distance bands; a band count that cannot be formed leaves no lag.
    int bands = 0;
    if (Distance_Increment > 0 && std::isfinite(Cutoff_Distance)) {
        double sum = 0;
        // Band b is centred on b times the increment, starting at 0. Increment 10 and cutoff 160
        // give 17 bands, centred on 0 to 160, unless Max_Bands stops the count earlier.
        while (sum <= Cutoff_Distance && bands < Max_Bands) {
            ++bands;
            sum += Distance_Increment;
        }
    }
    struct TBin {
        double sum = 0;
        std::int32_t count = 0;
    };
    std::vector<TBin> bins(static_cast<std::size_t>(spokes) * static_cast<std::size_t>(std::max(bands, 1)));
    const auto bin = [&](int s, int b) -> TBin& { return bins[static_cast<std::size_t>(s) * bands + b]; };

    const int n = Points.Population;
    const xyzg_type* p = Points.Dat.data();
    TThrottled_Percent percent(n);
    if (bands > 0) {
        std::vector<double> spoke_lo(static_cast<std::size_t>(spokes)), spoke_hi(static_cast<std::size_t>(spokes));
        for (int s = 0; s < spokes; ++s) {
            spoke_lo[static_cast<std::size_t>(s)] = spoke_centre[static_cast<std::size_t>(s)] - Spoke_Tolerance;
            spoke_hi[static_cast<std::size_t>(s)] = spoke_centre[static_cast<std::size_t>(s)] + Spoke_Tolerance;
        }
        const double inc = Distance_Increment, tol = Distance_Tolerance;
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                double az = 0, d = 0;
                if (Two_Dimensional) {
                    Azimuth_And_Distance(p[i].X, p[i].Y, p[j].X, p[j].Y, az, d);
                } else {
                    double plunge = 0;
                    Azimuth_Plunge_3D(p[i].X, p[i].Y, p[i].Z, p[j].X, p[j].Y, p[j].Z, az, plunge, d);
                }
                if (!(lower < d && d < Cutoff_Distance)) continue;
                // A pair has no forward or backward, so opposite azimuths are one direction: 225
                // becomes 45. Starting the fold at 179 turns 179.5 into -0.5, close to the spoke
                // at 0.
                if (az > 179) az -= 180;
                // Two-dimensional work compares Z, three-dimensional work compares G. Values 7 and
                // 3 contribute half of 16, which is 8.
                const double dv = Two_Dimensional ? p[i].Z - p[j].Z : p[i].G - p[j].G;
                const double c = 0.5 * dv * dv;
                // Only the bands near d can hold it; each is tested on its own bounds.
                const int b_lo = std::max(0, static_cast<int>(std::floor((d - tol) / inc)) - 1);
                // With increment 10, tolerance 5 and d = 23, the candidates are bands 0 to 3, and
                // only band 2, from 15 to 25, passes the test. The extra band on each side allows
                // for rounding.
                const int b_hi = std::min(bands - 1, static_cast<int>(std::floor((d + tol) / inc)) + 1);
                // The limits are inclusive and there is no early exit, so a pair on a shared edge
                // counts in both spokes: azimuth 45 belongs to 0 and 90 when the tolerance is 45.
                for (int s = 0; s < spokes; ++s) {
                    if (!(spoke_lo[static_cast<std::size_t>(s)] <= az && az <= spoke_hi[static_cast<std::size_t>(s)]))
                        continue;
                    for (int b = b_lo; b <= b_hi; ++b) {
                        const double centre = b * inc;
                        if (centre - tol <= d && d <= centre + tol) {
                            TBin& t = bin(s, b);
                            t.sum += c;
                            ++t.count;
                        }
                    }
                }
            }
            percent(i);
        }
        // The first and the last spoke are one direction.
        for (int b = 0; b < bands; ++b) {
            // Merging has to come before the averaging, while the bins still hold sums, so that
            // each pair weighs the same: 12 from 3 pairs and 2 from 1 pair give 14 / 4 = 3.5.
            TBin& first = bin(0, b);
            const TBin last = bin(spokes - 1, b);
            first.sum += last.sum;
            first.count += last.count;
            bin(spokes - 1, b) = first;
        }
        for (TBin& t : bins)
            if (t.count > 1) t.sum /= t.count;
    }

    Lag_Stream.Clear();
    total_lags = 0;
    Init_Real_Range(min_lag_variance, max_lag_variance);
    Init_Real_Range(min_lag_distance, max_lag_distance);
    average_bin_population = 0;
    for (int s = 0; s < spokes && bands > 0; ++s)
        for (int b = 0; b < bands; ++b) {
            const TBin& t = bin(s, b);
            // Empty bins are not written, so lag numbers run without gaps but do not map directly
            // to a spoke and band.
            if (t.count < 1) continue;
            // The distance recorded is the band's centre, not the mean distance of its pairs.
            lag = Lag_Type{spoke_centre[static_cast<std::size_t>(s)], b * Distance_Increment, t.sum, t.count, 0};
            Lag_Stream.Write(&lag, lag_size);
            ++total_lags;
            average_bin_population += t.count;
            Update_Real_Range(min_lag_distance, max_lag_distance, lag.Distance);
            // Lags of zero variance are kept in the stream but do not lower the variance range.
            if (lag.Variance > 0) Update_Real_Range(min_lag_variance, max_lag_variance, lag.Variance);
        }
    if (total_lags > 1) {
        average_bin_population /= total_lags;
        return true;
    }
    Model_Say("< 2 Lags.");
    return false;
}

// Copies one record into the member lag, replacing what was there. The index counts from 0 and
// must be below total_lags.
void TGeoStat::Read_Lag(int index)
{
    std::memcpy(&lag, Lag_Stream.Memory() + static_cast<std::size_t>(index) * static_cast<std::size_t>(lag_size),
                sizeof(Lag_Type));
}

// The range in direction dir, read off an ellipse whose half axes are the major and minor ranges.
// With 100 and 50, the minor direction itself gives 50, a right angle to it 100, and 45 degrees
// between them sqrt(25000000 / 6250) = 63.2.
double TGeoStat::Range_From_Equation(int VarioType, double dir) const
{
    if (VarioType < 0 || VarioType > 7) return 0;
    const TVariogram_Rec& v = Variograms[static_cast<std::size_t>(VarioType)];
    const double a = v.major_range, b = v.minor_range;
    double theta = dir - v.minor_direction;
    // Adds as many whole turns as needed to make the angle non-negative: -30 becomes 330.
    if (theta < 0) theta += 360 * std::ceil(-theta / 360);
    theta *= Deg_To_Rad;
    const double sn = std::sin(theta), cs = std::cos(theta);
    const double c = b * b * sn * sn + a * a * cs * cs;
    if (c == 0) return a;
    return std::sqrt(a * a * b * b / c);
}


double TGeoStat::Variance_From_Equation(int VarioType, double dir, double dist) const
{
    if (VarioType < 0 || VarioType > 7) return 0;
    const TVariogram_Rec& v = Variograms[static_cast<std::size_t>(VarioType)];
    return Vario_Model_Value(VarioType, v.nugget, v.relative_sill, Range_From_Equation(VarioType, dir), dist);
}

// The linear correlation between the lags' variances and the model's, taken in one pass by
// updating the means as it goes. Variograms must already hold the fitted parameters of this type.
double TGeoStat::Correlation_Coefficient(int VarioType)
{
    double mx = 0, my = 0, sxx = 0, syy = 0, sxy = 0;
    for (int k = 1; k <= total_lags; ++k) {
        Read_Lag(k - 1);
        const double x = lag.Variance;
        const double y = Variance_From_Equation(VarioType, lag.Azimuth, lag.Distance);
        if (k == 1) {
            mx = x;
            my = y;
            continue;
        }
        // This weight makes the running sums exact: for 2 and then 4, dx is 2 and the weight 0.5,
        // so sxx is 2, the same as 1 + 1 around the mean of 3.
        const double w = static_cast<double>(k - 1) / k;
        const double dx = x - mx, dy = y - my;
        sxx += dx * dx * w;
        syy += dy * dy * w;
        sxy += dx * dy * w;
        mx += dx / k;
        my += dy / k;
    }
    const double den = std::sqrt(sxx) * std::sqrt(syy);
    // If either series is flat, sxy is 0 as well, so the answer is 0.
    return den == 0 ? sxy : sxy / den;
}

// The sum of squared differences between the lags and model t with parameters p: nugget, sill,
// minor direction, major range, minor range. It pulls p back into its limits in place, so the
// caller's vertex changes with it, and it leaves the last parameters tried in Variograms.
double TGeoStat::Objective(int t, double* p)
{
    const double U = max_lag_distance, L = U / 3;
    TVariogram_Rec& v = Variograms[static_cast<std::size_t>(t)];
    double value = 0;
    for (int k = 0; k < total_lags; ++k) {
        Read_Lag(k);
        p[0] = std::fabs(p[0]);
        p[1] = std::fabs(p[1]);
        if (!std::isfinite(p[2])) p[2] = 0;
        // Shortens very large angles first, so the two loops below take few steps.
        if (std::fabs(p[2]) > 1e6) p[2] = std::fmod(p[2], 180.0);
        while (p[2] < 0) p[2] += 180;
        while (p[2] > 180) p[2] -= 180;
        for (int r = 3; r <= 4; ++r) {
            p[r] = std::fabs(p[r]);
            // A range outside the limits moves halfway to the limit instead of onto it, and does
            // so again at each lag: with U = 300, a range of 500 is 400 at the first lag and 350
            // at the second.
            if (p[r] > U) p[r] = (p[r] + U) / 2;
            if (p[r] < L) p[r] = (p[r] + L) / 2;
        }
        // Keeps the minor range below the major one, so the two directions cannot swap roles.
        if (p[4] >= p[3]) p[4] = p[3] * 0.99999;
        if (t % 2 == 1 && p[0] > p[1] / 100) p[0] = p[1] / 100;
        v.nugget = p[0];
        v.relative_sill = p[1];
        v.minor_direction = p[2];
        v.major_range = p[3];
        v.minor_range = p[4];
        const double e = lag.Variance - Variance_From_Equation(t, lag.Azimuth, lag.Distance);
        value += e * e;
    }
    return value;
}

// Fits one model by a downhill simplex search: six vertices of five parameters each, where every
// round tries to replace the worst vertex by a better one. The lags and their maximum distance and
// variance must exist beforehand.
bool TGeoStat::Fit_Variogram(int t)
{
    constexpr int P = 5;
    const double U = max_lag_distance, V = max_lag_variance;
    double vx[7][P];  // vertices 1..6
    double val[7] = {};
    const double first[P] = {0, V / 2, 0, U / 2, U / 4};
    // Types without a nugget have 0 here and in first, and since moves only combine vertices,
    // their nugget stays 0.
    const double last[P] = {t % 2 == 0 ? V / 2 : 0, 2 * V, 179.999, U, U};
    for (int c = 0; c < P; ++c) {
        vx[1][c] = first[c];
        vx[6][c] = last[c];
    }
    // Spreads the inner vertices between the two ends. For a maximum distance of 300 the major
    // range starts at 150, 200, 225, 250, 275 and 300.
    for (int k = 2; k <= 5; ++k)
        for (int c = 0; c < P; ++c) vx[k][c] = first[c] + k * (last[c] - first[c]) / 6;
    for (int k = 1; k <= 6; ++k) val[k] = Objective(t, vx[k]);

    const double tol[P] = {V / 100, V / 100, 1, U / 100, U / 100};
    int iterations = 0;
    int best = 1, worst = 2;
    double centroid[P];
    double measure;
    do {
        // Different starting indexes keep best and worst apart even when all six values are equal.
        best = 1;
        worst = 2;
        for (int k = 1; k <= 6; ++k) {
            if (val[k] < val[best]) best = k;
            if (val[k] > val[worst]) worst = k;
        }
        for (int c = 0; c < P; ++c) {
            double s = 0;
            for (int k = 1; k <= 6; ++k)
                if (k != worst) s += vx[k][c];
            centroid[c] = s / 5;
        }
        ++iterations;
        bool converged = true;
        for (int k = 1; k <= 6 && converged; ++k)
            for (int c = 0; c < P; ++c)
                if (std::fabs(vx[k][c] - vx[best][c]) > tol[c]) {
                    converged = false;
                    break;
                }
        // The measure only steers the loop: 0 ends it, 0.002 continues it. The move below is still
        // made in the last round, and the 51st round ends the search in any case.
        measure = converged ? 0 : 0.002;
        if (iterations > 50) measure = 0;

        double trial[P];
        // Mirrors the worst vertex through the centre of the other five: worst 4 and centre 10
        // give 16.
        for (int c = 0; c < P; ++c) trial[c] = centroid[c] + (centroid[c] - vx[worst][c]);
        double tv = Objective(t, trial);
        if (tv < val[best] || val[worst] >= tv) {
            std::copy(trial, trial + P, vx[worst]);
            val[worst] = tv;
        } else {
            // The mirrored point was worse than the worst vertex, so the point halfway to the
            // centre is tried: 7 for the same numbers.
            for (int c = 0; c < P; ++c) trial[c] = (vx[worst][c] + centroid[c]) / 2;
            tv = Objective(t, trial);
            if (val[worst] >= tv) {
                std::copy(trial, trial + P, vx[worst]);
                val[worst] = tv;
            } else {
                // Neither move helped, so all vertices are drawn halfway towards the best. The
                // copy is needed because Objective may alter the best vertex during the loop.
                double b[P];
                std::copy(vx[best], vx[best] + P, b);
                for (int k = 1; k <= 6; ++k) {
                    for (int c = 0; c < P; ++c) vx[k][c] = (vx[k][c] + b[c]) / 2;
                    val[k] = Objective(t, vx[k]);
                }
            }
        }
    } while (measure >= 0.001);

    // One last candidate, the centre of the vertices other than the worst, is kept only if it
    // beats the best.
    double trial[P];
    for (int c = 0; c < P; ++c) {
        double s = 0;
        for (int k = 1; k <= 6; ++k)
            if (k != worst) s += vx[k][c];
        trial[c] = s / 5;
    }
    const double tv = Objective(t, trial);
    if (tv < val[best]) {
        std::copy(trial, trial + P, vx[best]);
        val[best] = tv;
    }
    for (int k = 0; k < 8; ++k) Variograms[static_cast<std::size_t>(k)].name = Variogram_Names[k];
    TVariogram_Rec& v = Variograms[static_cast<std::size_t>(t)];
    // Objective left its latest trial in this record, so the best vertex has to be written back
    // before the correlation is computed from it.
    v.nugget = vx[best][0];
    v.relative_sill = vx[best][1];
    v.minor_direction = vx[best][2];
    v.major_range = vx[best][3];
    v.minor_range = vx[best][4];
    v.correlation = Correlation_Coefficient(t);
    // The major axis is at right angles to the minor one, kept within 180 degrees: a minor
    // direction of 120 gives 210 and then 30.
    v.major_direction = v.minor_direction + 90;
    if (v.major_direction > 180) v.major_direction -= 180;
    return true;
}

// Fits all eight types and ranks them by correlation, not by the squared error the search
// minimised. On a tie the later type wins.
bool TGeoStat::Fit_All_Variograms()
{
    Model_Say("Fitting variograms ...");
    best_correlation = -1e27;
    best_variogram = -1;
    for (int t = 0; t < 8; ++t) {
        if (!Fit_Variogram(t)) {
            Model_Error("Unable to fit variogram.");
            return false;
        }
        if (Variograms[static_cast<std::size_t>(t)].correlation >= best_correlation) {
            best_correlation = Variograms[static_cast<std::size_t>(t)].correlation;
            best_variogram = t;
        }
    }
    return true;
}
