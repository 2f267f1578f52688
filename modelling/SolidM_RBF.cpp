/*
 * Models the solid with radial basis functions: one weight per control point, found by solving a
 * dense linear system. Process_Model first merges the points, then solves for Weights, runs the
 * base class loop in which Interpolate_Voxel sums the weighted distances, and finally rescales the
 * nodes and shifts them near faults. The order matters, because the weights belong to the merged
 * points by index and Control_Points must not change after the solve.
 */
#include "modelling/SolidM_RBF.h"

#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/VN_MultiThread.h"
#include "gridding/Neighbour_Queues.h"
#include "modelling/GetOps.h"
#include "modelling/Q3DTree.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"

#include <Eigen/Dense>

#include <cmath>
#include <limits>
#include <map>
#include <new>
#include <tuple>

namespace {

double Dist(const xyz_type& a, const xyz_type& b)
{
    const double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

using TRow_Matrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

}  // namespace

// Replaces all points that share a voxel by one at the voxel's node with their mean value; 2 and 4
// become a single 3. Two points at the same place would give the system two equal rows and no
// unique solution. The control points themselves are overwritten, so every later step sees the
// merged set.
void TRBF::Consolidate()
{
    struct TData {
        std::int32_t Count = 0;
        double Sum = 0;
    };
    std::map<std::tuple<int, int, int>, TData> voxels;
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        TData& d = voxels[{Solid->X_Loc(p.X), Solid->Y_Loc(p.Y), Solid->Z_Loc(p.Z)}];
        ++d.Count;
        d.Sum += p.G;
    }
    const int before = Control_Points.Population;
    Control_Points.Initialize();
    for (const auto& [key, d] : voxels) {
        const auto [x, y, z] = key;
        Control_Points.Add(xyzg_type{Solid->X_Global(x), Solid->Y_Global(y), Solid->Z_Global(z), d.Sum / d.Count});
    }
    Current_Logger->Add("Points Consolidated: Initial Population = " + std::to_string(before) +
                        " Final Population = " + std::to_string(Control_Points.Population));
}

// Finds weights so that the sum of weight * sqrt(r^2 + s^2) over all points meets the value at
// each point. The matrix holds n * n doubles and the elimination grows with n^3, so merging the
// points first matters for large inputs.
bool TRBF::Solve_Weights()
{
    const int n = Control_Points.Population;
    const auto P = [&](int i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        return xyz_type{p.X, p.Y, p.Z};
    };
    Current_Logger->Add("Computing average distance between control points ...");
    Smoothness_Factor = 1e-5;
    double sum = 0;
    // 64 bits, as 65,537 points already make more pairs than a 32-bit integer holds.
    std::int64_t pairs = 0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            sum += Dist(P(i), P(j));
            ++pairs;
        }
    // The smoothing length follows the scale of the data: a mean distance of 200 gives 0.002.
    Smoothness = pairs > 0 ? sum / static_cast<double>(pairs) * Smoothness_Factor : 0;

    // Fewer than two points, or values that are all equal, need no system; the one value is used
    // everywhere. With no points it is the no-data value, which Interpolate_Voxel does not write.
    Constant = n < 2 || Control_Points.G_Max - Control_Points.G_Min <= 0;
    if (Constant) {
        Constant_G = n > 0 ? Control_Points.Dat[0].G : No_Data_Value;
        return true;
    }
    TRow_Matrix A;
    try {
        // Checked in floating point, where n * n cannot overflow, and treated like a failed
        // allocation.
        if (static_cast<double>(n) * n > static_cast<double>(std::numeric_limits<Eigen::Index>::max() / 8))
            throw std::bad_alloc();
        A.resize(n, n);
        Weights.assign(static_cast<std::size_t>(n), 0);
    } catch (const std::bad_alloc&) {
        Current_Logger->Add("Error: Not enough memory for the radial basis function system of " + std::to_string(n) +
                            " points.");
        return false;
    }
    const double s2 = Smoothness * Smoothness;
    // Weights starts as the right-hand side, the point values, and is turned into the solution in
    // place.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double r = Dist(P(i), P(j));
            A(i, j) = std::sqrt(r * r + s2);
        }
        Weights[static_cast<std::size_t>(i)] = Control_Points.Dat[static_cast<std::size_t>(i)].G;
    }
    Current_Logger->Add("Performing gaussian elimination to determine weights ...");
    const std::shared_ptr<TThread_Pool> pool = MultiThread ? Get_Thread_Pool() : nullptr;
    // Brings the largest entry of the column to the diagonal. This is needed because the diagonal
    // starts out at just the tiny smoothing length (r = 0). The right-hand side is swapped along
    // with the rows.
    for (int c = 0; c < n; ++c) {
        int r = c;
        for (int q = c + 1; q < n; ++q)
            if (std::fabs(A(q, c)) > std::fabs(A(r, c))) r = q;
        if (r != c) {
            A.row(r).swap(A.row(c));
            std::swap(Weights[static_cast<std::size_t>(r)], Weights[static_cast<std::size_t>(c)]);
        }
        // If even the largest entry is 0, the rest of the column is 0 too, and m becomes 0 / 1e-10
        // = 0 instead of NaN.
        const double pivot = A(c, c) + 1e-10;
        const int len = n - c;
        // Each row is updated on its own, so spreading the rows over the pool changes no bit.
        const auto rows = [&](int from, int to) {
            for (int q = from; q < to; ++q) {
                // Taken before the row changes, since the update also covers column c.
                const double m = A(q, c) / pivot;
                A.row(q).segment(c, len) -= m * A.row(c).segment(c, len);
                Weights[static_cast<std::size_t>(q)] -= m * Weights[static_cast<std::size_t>(c)];
            }
        };
        constexpr int Chunk = 64;
        const int remaining = n - c - 1;
        // Short remainders stay on this thread. With 300 rows left there are (300 + 63) / 64 = 5
        // chunks, the last holding 44 rows. The next column must wait for all of them, as it picks
        // its pivot from the updated rows.
        if (pool && remaining > 4 * Chunk) {
            const int chunks = (remaining + Chunk - 1) / Chunk;
            pool->For(0, chunks - 1, [&](int k) {
                const int from = c + 1 + k * Chunk;
                rows(from, std::min(n, from + Chunk));
            });
        } else {
            rows(c + 1, n);
        }
        Current_Logger->Percent(c, n - 1);
        if (Global_Abort_Requested()) {
            Current_Logger->Add("The radial basis function solve was aborted.");
            return false;
        }
    }
    // Solves from the last row upwards, each weight using those already found below it. Only the
    // diagonal and the part above it are read, so the remains below do not matter.
    for (int c = n - 1; c >= 0; --c) {
        double w = Weights[static_cast<std::size_t>(c)];
        for (int j = c + 1; j < n; ++j) w -= A(c, j) * Weights[static_cast<std::size_t>(j)];
        Weights[static_cast<std::size_t>(c)] = w / A(c, c);
    }
    // A zero or overflowing pivot shows up here as an infinite or NaN weight, before any voxel is
    // written.
    for (double w : Weights)
        if (!std::isfinite(w)) {
            Current_Logger->Add("Error: The radial basis function system has no solution.");
            return false;
        }
    return true;
}

bool TRBF::Process_Model()
{
    Consolidate();
    // Read after the merge, so the target range is that of the averaged values.
    const double g_min = Control_Points.G_Min, g_max = Control_Points.G_Max;
    if (!Solve_Weights()) return false;
    Current_Logger->Add("Interpolating node values using radial basis functions ...");
    if (!TModeler_Core::Process_Model()) return false;
    // A constant model has no range to stretch and no differences for a fault to shift.
    if (Constant) return true;

    Current_Logger->Add("Normalizing node values to initial g-range ...");
    const auto usable = [](float v) { return v > -9.99999e26f && !std::isnan(v); };
    double vmin = 1e300, vmax = -1e300;
    for (int x = 0; x < Solid->X_Nodes; ++x)
        for (int y = 0; y < Solid->Y_Nodes; ++y)
            for (int z = 0; z < Solid->Z_Nodes; ++z) {
                const float v = Solid->Node(x, y, z);
                if (!usable(v)) continue;
                vmin = std::min(vmin, static_cast<double>(v));
                vmax = std::max(vmax, static_cast<double>(v));
            }
    // Maps the node range linearly onto the point range. For points from 1 to 5 and nodes from -2
    // to 6 the scale is 0.5, and a node of 2 becomes 1 + 4 * 0.5 = 3. Equal nodes give scale 0 and
    // all become g_min.
    const double scale = vmax > vmin ? (g_max - g_min) / (vmax - vmin) : 0;
    for (int x = 0; x < Solid->X_Nodes; ++x)
        for (int y = 0; y < Solid->Y_Nodes; ++y)
            for (int z = 0; z < Solid->Z_Nodes; ++z) {
                const float v = Solid->Node(x, y, z);
                if (usable(v)) Solid->Save_Node(x, y, z, static_cast<float>(g_min + (v - vmin) * scale));
            }

    // The weights know nothing of faults, so their effect is added afterwards as the difference
    // between two inverse-distance estimates from the same points.
    if (!ModOps.Faulted) return true;
    Current_Logger->Add("Applying fault offsets ...");
    int k = ModOps.IDW_Max_Points < 1 ? 12 : ModOps.IDW_Max_Points;
    k = std::min(k, Control_Points.Population);
    const int b = ModOps.IDW_Max_Points_BH < 1 ? 1 : ModOps.IDW_Max_Points_BH;
    Initialize_Q3D();
    // The search has to ignore faults, because the comparison needs the points on the far side as
    // well.
    Q3D->Faulted = false;
    Q3D->Faults3D = nullptr;
    TXYZNodeArray pts;
    for (int x = 0; x < Solid->X_Nodes; ++x) {
        for (int y = 0; y < Solid->Y_Nodes; ++y)
            for (int z = 0; z < Solid->Z_Nodes; ++z) {
                const float v = Solid->Node(x, y, z);
                if (!(v > -9.99999e26f)) continue;
                const xyz_type N{Solid->X_Global(x), Solid->Y_Global(y), Solid->Z_Global(z)};
                const int found = Q3D->FindPoints(k, b, N, pts);
                if (found <= 0) continue;
                double e[2];
                bool formed[2];
                // Pass 0 uses plain distances, pass 1 makes those across a fault ten times longer.
                // With 4 on the near side and 8 beyond the fault, both 10 away, the estimates are
                // 6 and 0.48 / 0.11 = 4.36, so the voxel drops by 1.64.
                for (int f = 0; f < 2; ++f) {
                    double gv = 0, wv = 0;
                    bool on = false;
                    for (int i = 0; i < found && !on; ++i) {
                        const TXYZNode& p = pts[static_cast<std::size_t>(i)];
                        double h = Dist(N, p.XYZ);
                        // A point on the node gives both passes the same value, so the node is not
                        // shifted.
                        if (h <= Zero_Tolerance) {
                            e[f] = p.G;
                            on = true;
                            break;
                        }
                        if (f == 1 && Crosses_Fault(N, p.XYZ)) h *= 10;
                        gv += p.G / h;
                        wv += 1 / h;
                    }
                    formed[f] = on || std::fabs(wv) > 1e-12;
                    if (!on && formed[f]) e[f] = gv / wv;
                }
                if (formed[0] && formed[1]) Solid->Save_Node(x, y, z, static_cast<float>(v - (e[0] - e[1])));
            }
        Current_Logger->Percent(x, Solid->X_Nodes);
    }
    // This tree had its fault handling switched off, so it is not kept after the run.
    Q3D.reset();
    return true;
}

// Uses every control point without any cutoff, as the weights were solved together and fit only as
// a full set. Smoothness must be the one used in the solve.
void TRBF::Interpolate_Voxel(const xyz_type& N, int X, int Y, int Z)
{
    if (Constant) {
        if (Constant_G > No_Data_Limit) Set_Node(X, Y, Z, static_cast<float>(Constant_G));
        return;
    }
    const double s2 = Smoothness * Smoothness;
    double v = 0;
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        const double r = Dist(N, xyz_type{p.X, p.Y, p.Z});
        v += Weights[static_cast<std::size_t>(i)] * std::sqrt(r * r + s2);
    }
    // A sum that overflows leaves the voxel as it was.
    if (std::isfinite(v)) Set_Node(X, Y, Z, static_cast<float>(v));
}
