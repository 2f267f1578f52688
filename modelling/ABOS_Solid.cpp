/*
 * Interpolates the control points onto the solid's nodes by repeated smoothing. Each round gives
 * every node the residual of its nearest point, smooths that field with shrinking radii, and adds
 * it to the result with a step that lowers the largest misfit at the samples. The rounds end when
 * the misfit is within tolerance, no step helps, or the iteration limit is reached. The solid's
 * nodes are written only after that, so a cancel during the rounds leaves them untouched, whereas
 * a cancel during the final writing can leave part of them set.
 */
#include "modelling/ABOS_Solid.h"

#include "core/Cancellation.h"
#include "gridding/Faults.h"
#include "modelling/GetOps.h"
#include "modelling/Modeler_Core.h"
#include "modelling/Q3DTree.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// The format must hold exactly one conversion for a double; text beyond 127 characters is cut.
std::string Format(const char* fmt, double v)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

bool Interpolate_ABOS_Solid(TModeler_Core& Core)
{
    TSolid& s = *Core.Solid;
    const TPoints& cp = Control_Points;
    const int nx = s.X_Nodes, ny = s.Y_Nodes, nz = s.Z_Nodes;
    // The negated comparisons also reject NaN spacings, which a test for <= 0 would let through.
    if (cp.Population <= 0 || nx <= 0 || ny <= 0 || nz <= 0 || !(s.X_Spacing > 0) || !(s.Y_Spacing > 0) ||
        !(s.Z_Spacing > 0))
        return false;
    // Zero smoothness switches the blending passes off entirely.
    const double K = std::max(0.0, Read_Opt_Float("MOD", "ABOS_SMOOTHNESS", 0.5));
    const double accuracy = std::max(0.0, Read_Opt_Float("MOD", "ABOS_ACCURACY_PERCENT", 1));
    const int max_iterations = std::clamp(Read_Opt_Int("MOD", "ABOS_MAX_ITERATIONS", 25), 1, 100);

    const std::size_t N = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz);
    // x runs fastest, then y, then z: with nx 10 and ny 5, node (2, 1, 3) is at (3 * 5 + 1) * 10 +
    // 2 = 162.
    auto index = [&](int x, int y, int z) {
        return (static_cast<std::size_t>(z) * static_cast<std::size_t>(ny) + static_cast<std::size_t>(y)) *
                   static_cast<std::size_t>(nx) +
               static_cast<std::size_t>(x);
    };
    const double last_x = s.X_Global(nx - 1), last_y = s.Y_Global(ny - 1), last_z = s.Z_Global(nz - 1);

    // The cube spans both grid and points, since points outside the grid are inserted too and can
    // be the nearest one to a node.
    TQ3DTree tree(TCube{std::min(cp.X_Min, s.X_Min), std::min(cp.Y_Min, s.Y_Min), std::min(cp.Z_Min, s.Z_Min),
                        std::max(cp.X_Max, last_x), std::max(cp.Y_Max, last_y), std::max(cp.Z_Max, last_z)});
    tree.Faulted = ModOps.Faulted;
    if (ModOps.Faulted) tree.Faults3D = Faults;
    const int n = cp.Population;
    std::vector<char> inside(static_cast<std::size_t>(n));
    std::vector<double> residual(static_cast<std::size_t>(n)), fresh(static_cast<std::size_t>(n));
    double gmin = 1e300, gmax = -1e300;
    int inside_count = 0;
    for (int i = 0; i < n; ++i) {
        const xyzg_type& p = cp.Dat[static_cast<std::size_t>(i)];
        // The value stored with each point is its index in cp.Dat, not its G; the search below
        // reads it back from hit.G.
        tree.AddPoint({p.X, p.Y, p.Z}, i);
        const bool in = p.X >= s.X_Min && p.X <= last_x && p.Y >= s.Y_Min && p.Y <= last_y && p.Z >= s.Z_Min &&
                        p.Z <= last_z;
        inside[static_cast<std::size_t>(i)] = in;
        if (in) {
            ++inside_count;
            gmin = std::min(gmin, p.G);
            gmax = std::max(gmax, p.G);
        }
    }
    tree.DepthSort();

    std::vector<std::int32_t> nearest(N);
    std::vector<std::uint8_t> cells(N);
    int cmax = 0;
    for (int z = 0; z < nz; ++z) {
        if (Poll_Global_Abort()) return false;
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                const xyz_type c{s.X_Global(x), s.Y_Global(y), s.Z_Global(z)};
                TXYZNode hit;
                if (!tree.FindClosestPoint(c, hit)) return false;
                const std::size_t v = index(x, y, z);
                nearest[v] = static_cast<std::int32_t>(hit.G);
                const xyzg_type& p = cp.Dat[static_cast<std::size_t>(nearest[v])];
                // The distance to the nearest point is the largest of the three axis offsets,
                // counted in cells and rounded up: offsets of 2.3, 0.5 and 1 give 3. The cap of 64
                // keeps it within a byte.
                const double d = std::max({std::fabs(p.X - c.X) / s.X_Spacing, std::fabs(p.Y - c.Y) / s.Y_Spacing,
                                           std::fabs(p.Z - c.Z) / s.Z_Spacing});
                cells[v] = static_cast<std::uint8_t>(std::ceil(std::min(64.0, d)));
                cmax = std::max(cmax, static_cast<int>(cells[v]));
            }
    }

    // With G from 2 to 12 and 1 percent the tolerance is 0.1. The tiny lower bound keeps it above
    // zero when all samples are equal. Without samples inside the grid it is 0, which the first
    // round already meets.
    const double tolerance =
        inside_count > 0
            ? std::max((gmax - gmin) * accuracy / 100, std::max({1.0, std::fabs(gmin), std::fabs(gmax)}) * 1e-12)
            : 0;
    double previous = std::numeric_limits<double>::infinity();
    // Grows with the widest gap: a cmax of 20 starts at radius 12, a cmax of 3 at the minimum of
    // 4.
    const int r0 = std::max(4, cmax / 2 + 2);
    // The first residual is G itself, so round one builds the whole field and later rounds only
    // correct it.
    for (int i = 0; i < n; ++i) residual[static_cast<std::size_t>(i)] = cp.Dat[static_cast<std::size_t>(i)].G;

    std::vector<double> result(N, 0.0), work(N), other(N);
    auto centre = [&](int x, int y, int z) { return xyz_type{s.X_Global(x), s.Y_Global(y), s.Z_Global(z)}; };
    // Averages the six nodes at distance rho along the axes, clamped to the grid. Adaptive passes
    // replace the node by that mean; the others blend it in, so with K 0.5 a node of 10 and a mean
    // of 4 give (10 + 2) / 1.5 = 8. Results go to a second array and are swapped in at the end, so
    // no node sees a value from the same pass.
    auto pass = [&](int r, bool adaptive) {
        for (int z = 0; z < nz; ++z)
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x) {
                    const std::size_t v = index(x, y, z);
                    // The radius never exceeds the distance to the nearest point, so nodes on a
                    // sample (0 cells) keep its value here.
                    const int rho = adaptive ? std::min(r, static_cast<int>(cells[v])) : r;
                    if (rho == 0) {
                        other[v] = work[v];
                        continue;
                    }
                    double sum = 0;
                    int count = 0;
                    const int at[6][3] = {{x - rho, y, z}, {x + rho, y, z}, {x, y - rho, z},
                                          {x, y + rho, z}, {x, y, z - rho}, {x, y, z + rho}};
                    for (const auto& a : at) {
                        const int sx = std::clamp(a[0], 0, nx - 1), sy = std::clamp(a[1], 0, ny - 1),
                                  sz = std::clamp(a[2], 0, nz - 1);
                        // Nodes across a fault do not contribute; if none of the six remains, the
                        // node keeps its value.
                        if (ModOps.Faulted && Core.Crosses_Fault(centre(x, y, z), centre(sx, sy, sz))) continue;
                        sum += work[index(sx, sy, sz)];
                        ++count;
                    }
                    if (count == 0) other[v] = work[v];
                    else if (adaptive) other[v] = sum / count;
                    else other[v] = (work[v] + K * sum / count) / (K + 1);
                }
        work.swap(other);
    };
    // Value of the work field at a sample from its eight surrounding nodes. Corners across a fault
    // are left out and the remaining weights rescaled by their sum; with no corner left it gives
    // 0, and the sample's residual stays as it was.
    auto trilinear = [&](const xyzg_type& p) {
        const double fx = std::clamp((p.X - s.X_Min) / s.X_Spacing, 0.0, nx - 1.0);
        const double fy = std::clamp((p.Y - s.Y_Min) / s.Y_Spacing, 0.0, ny - 1.0);
        const double fz = std::clamp((p.Z - s.Z_Min) / s.Z_Spacing, 0.0, nz - 1.0);
        const int bx = static_cast<int>(std::floor(fx)), by = static_cast<int>(std::floor(fy)),
                  bz = static_cast<int>(std::floor(fz));
        double sw = 0, swv = 0;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 2; ++k) {
                    const double w = (1 - std::fabs(fx - bx - k)) * (1 - std::fabs(fy - by - j)) * (1 - std::fabs(fz - bz - i));
                    if (w <= 0) continue;
                    const int cx = bx + k, cy = by + j, cz = bz + i;
                    if (cx >= nx || cy >= ny || cz >= nz) continue;
                    if (ModOps.Faulted && Core.Crosses_Fault({p.X, p.Y, p.Z}, centre(cx, cy, cz))) continue;
                    sw += w;
                    swv += w * work[index(cx, cy, cz)];
                }
        return sw > 0 ? swv / sw : 0.0;
    };

    int done = 0;
    for (int t = 1; t <= max_iterations; ++t) {
        Current_Logger->Percent(t - 1, max_iterations);
        if (Poll_Global_Abort()) return false;
        for (std::size_t v = 0; v < N; ++v) work[v] = residual[static_cast<std::size_t>(nearest[v])];
        for (int r = r0; r >= 1; --r) {
            if (Poll_Global_Abort()) return false;
            pass(r, true);
        }
        if (K > 0) {
            // Between 4 and 64 passes: a cmax of 20 gives 400 / 16 = 25, a cmax of 5 gives the
            // minimum.
            const int blends = std::max(4, std::min(64, cmax * cmax / 16));
            for (int b = 0; b < blends; ++b) {
                if (Poll_Global_Abort()) return false;
                pass(1, false);
            }
        }
        double step = 1, M = 0;
        // Tries steps 1, 1/2 and so on down to 1/64 until the largest misfit falls below that of
        // the last accepted round.
        for (;;) {
            M = 0;
            for (int i = 0; i < n; ++i) {
                const std::size_t u = static_cast<std::size_t>(i);
                // Points outside the grid shape only the first round, as their residual is zero
                // from then on.
                fresh[u] = inside[u] ? residual[u] - step * trilinear(cp.Dat[u]) : 0;
                M = std::max(M, std::fabs(fresh[u]));
            }
            if (M < previous) break;
            step /= 2;
            if (step < 0.015625) break;
        }
        // No step helped, so this round is dropped and the result stays that of the last accepted
        // one.
        if (!(M < previous)) break;
        // Must use the same step as fresh, so that the residuals remain the samples' misfit
        // against the accumulated result.
        for (std::size_t v = 0; v < N; ++v) result[v] += step * work[v];
        residual = fresh;
        previous = M;
        done = t;
        if (M <= tolerance) break;
    }

    for (int z = Core.IntCube.Z_Min; z <= Core.IntCube.Z_Max; ++z) {
        if (Poll_Global_Abort()) return false;
        if (z < 0 || z >= nz) continue;
        for (int y = std::max(Core.IntCube.Y_Min, 0); y <= std::min(Core.IntCube.Y_Max, ny - 1); ++y)
            for (int x = std::max(Core.IntCube.X_Min, 0); x <= std::min(Core.IntCube.X_Max, nx - 1); ++x) {
                // Only nodes still undefined are filled, and only where the cutoff test against
                // their nearest point passes.
                if (s.Ghost[x][y][z] != Undefined_Node) continue;
                const std::size_t v = index(x, y, z);
                const xyzg_type& p = cp.Dat[static_cast<std::size_t>(nearest[v])];
                if (Core.Test_Cutoff(centre(x, y, z), {p.X, p.Y, p.Z}))
                    Core.Set_Node(x, y, z, static_cast<float>(result[v]));
            }
    }
    s.MetaData.push_back(Format("  Smoothness: %g", K));
    s.MetaData.push_back(Format("  Accuracy target: %g%% of G range", accuracy));
    char buf[64];
    std::snprintf(buf, sizeof buf, "  Iterations: %d of %d", done, max_iterations);
    s.MetaData.push_back(buf);
    if (inside_count > 0) s.MetaData.push_back(Format("  Maximum sample residual before post-processing: %g", previous));
    return true;
}
