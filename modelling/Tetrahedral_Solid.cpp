/*
 * Fills the undefined voxels of a solid by linear interpolation inside a tetrahedral mesh of the
 * control points. The points are shifted and scaled to a small common frame, repeated locations
 * are dropped, and the mesh is built there and completed at its hull. Each tetrahedron is reduced
 * to a record of face normals, corner values and index ranges, and listed under the X columns its
 * bounding box covers. A column worker then reads those lists, serially or on the thread pool;
 * records and lists must be finished before it starts, since the workers share them without locks.
 */
#include "modelling/Tetrahedral_Solid.h"

#include "core/Cancellation.h"
#include "core/VN_MultiThread.h"
#include "modelling/GetOps.h"
#include "modelling/Modeler_Core.h"
#include "modelling/Solid_Core.h"
#include "modelling/Tetrahedral_Mesh.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>
#include <vector>

using namespace Mesh_Vector;

bool Interpolate_Tetrahedral_Solid(TModeler_Core& Core)
{
    TSolid& s = *Core.Solid;
    const TPoints& cp = Control_Points;
    const char* const Too_Few = "Tetrahedralization requires at least four noncoplanar sample locations.";
    // One scale for all three axes keeps the shape of the point cloud, and with it which points
    // are Delaunay neighbours. Extents of 1000, 500 and 50 give coordinates up to 1, 0.5 and 0.05.
    const double scale = std::max({cp.X_Max - cp.X_Min, cp.Y_Max - cp.Y_Min, cp.Z_Max - cp.Z_Min});
    if (cp.Population < 4 || !(scale > 0)) {
        Devavu_Error_Or_Log(Too_Few);
        return false;
    }
    const V3 origin{cp.X_Min, cp.Y_Min, cp.Z_Min};
    std::vector<V3> vx;
    std::vector<double> g;
    std::set<std::tuple<double, double, double>> seen;
    for (int i = 0; i < cp.Population; ++i) {
        const xyzg_type& p = cp.Dat[static_cast<std::size_t>(i)];
        const V3 n{(p.X - origin.X) / scale, (p.Y - origin.Y) / scale, (p.Z - origin.Z) / scale};
        // Exact repeats of a normalised location keep the first sample's G and drop the later
        // ones, so vx and g stay parallel and the mesh gets no coincident vertices.
        if (!seen.insert({n.X, n.Y, n.Z}).second) continue;
        vx.push_back(n);
        g.push_back(p.G);
    }
    const int data = static_cast<int>(vx.size());
    // The enclosing corners come last, at indices data to data + 3, so an index below data marks a
    // real sample. They have no entry in g.
    for (const V3& e : {V3{-32, -32, -32}, V3{96, -32, -32}, V3{-32, 96, -32}, V3{-32, -32, 96}}) vx.push_back(e);

    Current_Logger->Add("Building tetrahedral mesh ...");
    TMesh_Result built = Build_Tetrahedral_Mesh(vx, data, TCavity_Search::Walk, [&](int i) {
        Current_Logger->Percent(i, data);
        return !Poll_Global_Abort();
    });
    if (built.Aborted) return false;
    if (!built.Error.empty()) {
        Devavu_Error_Or_Log(built.Error);
        return false;
    }
    const std::vector<TMesh_Tetrahedron>& mesh = built.Mesh;
    std::vector<TMesh_Tetrahedron> kept;
    for (const TMesh_Tetrahedron& t : mesh)
        if (std::all_of(t.V.begin(), t.V.end(), [&](int v) { return v < data; })) kept.push_back(t);
    if (kept.empty()) {
        Devavu_Error_Or_Log("Unable to form a tetrahedron from the sample locations. Check for coplanar data.");
        return false;
    }
    Complete_Hull(vx, data, kept);

    Current_Logger->Add("Interpolating tetrahedral mesh ...");
    // Each column of voxels (one X) takes the tetrahedra over it in the mesh's order, so a voxel
    // on a shared face still takes the first; with MultiThread the columns are tasks on the
    // pool, each writing only its own column.
    const TIntCube& range = Core.IntCube;
    // An empty X range must leave here, before its width sizes over_column.
    if (range.X_Min > range.X_Max) return true;
    auto world = [&](const V3& n) { return V3{origin.X + scale * n.X, origin.Y + scale * n.Y, origin.Z + scale * n.Z}; };
    struct TPrepared {
        int y1, y2, z1, z2;
        V3 c0, n0, n12, n20, n01;
        double det;
        double G[4];
        std::array<V3, 4> w;  // corners in map coordinates
    };
    std::vector<TPrepared> prepared(kept.size());
    std::vector<std::vector<int>> over_column(static_cast<std::size_t>(range.X_Max - range.X_Min + 1));
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const TMesh_Tetrahedron& t = kept[k];
        std::array<V3, 4> c;
        for (int j = 0; j < 4; ++j) c[static_cast<std::size_t>(j)] = vx[static_cast<std::size_t>(t.V[static_cast<std::size_t>(j)])];
        V3 lo = c[0], hi = c[0];
        for (const V3& p : c) {
            lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z)};
            hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z)};
        }
        // The bounding box goes back to map coordinates and is clipped to the cube being modelled.
        // A tetrahedron outside it in X gets x1 > x2 and enters no column.
        const V3 wlo = world(lo), whi = world(hi);
        const int x1 = std::max(s.X_Local(wlo.X), range.X_Min), x2 = std::min(s.X_Local(whi.X), range.X_Max);
        TPrepared& q = prepared[k];
        q.y1 = std::max(s.Y_Local(wlo.Y), range.Y_Min), q.y2 = std::min(s.Y_Local(whi.Y), range.Y_Max);
        q.z1 = std::max(s.Z_Local(wlo.Z), range.Z_Min), q.z2 = std::min(s.Z_Local(whi.Z), range.Z_Max);
        const V3 e0 = c[1] - c[0], e1 = c[2] - c[0], e2 = c[3] - c[0];
        q.c0 = c[0];
        // Cross products of the edges from corner 0 give the gradients of the weights times det.
        // Dot(d, n12) / det is 1 at corner 1, where d equals e0, and 0 on the opposite face. The
        // sign of det cancels in the division, so either corner orientation works.
        q.n12 = Cross(e1, e2), q.n20 = Cross(e2, e0), q.n01 = Cross(e0, e1);
        q.n0 = -1.0 * (q.n12 + q.n20 + q.n01);
        q.det = Dot(e0, q.n12);
        for (int j = 0; j < 4; ++j) {
            q.G[j] = g[static_cast<std::size_t>(t.V[static_cast<std::size_t>(j)])];
            q.w[static_cast<std::size_t>(j)] = world(c[static_cast<std::size_t>(j)]);
        }
        for (int x = x1; x <= x2; ++x) over_column[static_cast<std::size_t>(x - range.X_Min)].push_back(static_cast<int>(k));
    }
    const bool cutoffs = ModOps.Cutoff_Vertical || ModOps.Cutoff_Horizontal;
    // Layer z lies at start + step * z in the normalised frame, which makes each weight a linear
    // function of z below.
    const double step = s.Z_Spacing / scale, start = (s.Z_Global(0) - origin.Z) / scale;
    const auto column = [&](int x) {
        const double xn = (s.X_Global(x) - origin.X) / scale;
        for (const int k : over_column[static_cast<std::size_t>(x - range.X_Min)]) {
            const TPrepared& t = prepared[static_cast<std::size_t>(k)];
            const V3* normal[4] = {&t.n0, &t.n12, &t.n20, &t.n01};
            for (int y = t.y1; y <= t.y2; ++y) {
                // Along the layers each weight is linear: the layers where all four can reach
                // -1e-10, widened by two for rounding, hold every voxel the test below takes. A
                // face nearly parallel to the layers' axis narrows nothing.
                const double dx = xn - t.c0.X, dy = (s.Y_Global(y) - origin.Y) / scale - t.c0.Y;
                double from = t.z1, to = t.z2;
                for (int j = 0; j < 4 && from <= to; ++j) {
                    const V3& n = *normal[j];
                    if (!(std::fabs(n.Z) > 1e-6 * std::sqrt(Dot(n, n)))) continue;
                    // Weight j at layer z is p + q * z. With p = -0.55 and q = 0.1 it reaches the
                    // tolerance near z = 5.5, so from becomes at least 5 - 2 = 3; with both signs
                    // reversed the limit is an upper one and to becomes at most 6 + 2 = 8.
                    const double p = (j == 0 ? 1 : 0) + (n.X * dx + n.Y * dy + n.Z * (start - t.c0.Z)) / t.det;
                    const double q = n.Z * step / t.det;
                    const double bound = (-1e-10 - p) / q;
                    if (q > 0) from = std::max(from, std::floor(bound) - 2);
                    else to = std::min(to, std::ceil(bound) + 2);
                }
                for (int z = static_cast<int>(from); z <= static_cast<int>(to) && from <= to; ++z) {
                    if (!s.Inside(x, y, z) || s.Ghost[x][y][z] != Undefined_Node) continue;
                    const xyz_type wc{s.X_Global(x), s.Y_Global(y), s.Z_Global(z)};
                    const V3 d = V3{(wc.X - origin.X) / scale, (wc.Y - origin.Y) / scale, (wc.Z - origin.Z) / scale} - t.c0;
                    const double b1 = Dot(d, t.n12) / t.det, b2 = Dot(d, t.n20) / t.det, b3 = Dot(d, t.n01) / t.det;
                    const double b[4] = {1 - b1 - b2 - b3, b1, b2, b3};
                    // The small negative tolerance keeps a voxel lying on a face from being lost
                    // to rounding in both tetrahedra that share it.
                    if (*std::min_element(b, b + 4) < -1e-10) continue;
                    bool cut = false;
                    // A corner of weight 1e-10 or less adds practically nothing to the blend, so a
                    // fault between it and the voxel does not count. One crossing to another
                    // corner rejects this tetrahedron only; a later one in the column may still
                    // fill the voxel.
                    if (ModOps.Faulted)
                        for (int j = 0; j < 4; ++j) {
                            const V3& c = t.w[static_cast<std::size_t>(j)];
                            if (b[j] > 1e-10 && Core.Crosses_Fault(wc, {c.X, c.Y, c.Z})) cut = true;
                        }
                    if (cut) continue;
                    if (cutoffs) {
                        // The cutoffs are measured to the nearest corner (the first of equals).
                        int nearest = 0;
                        double best = 1e300;
                        for (int j = 0; j < 4; ++j) {
                            const V3 e = t.w[static_cast<std::size_t>(j)] - V3{wc.X, wc.Y, wc.Z};
                            if (const double dd = Dot(e, e); dd < best) best = dd, nearest = j;
                        }
                        const V3& c = t.w[static_cast<std::size_t>(nearest)];
                        if (!Core.Test_Cutoff(wc, {c.X, c.Y, c.Z})) continue;
                    }
                    Core.Set_Node(x, y, z, static_cast<float>(b[0] * t.G[0] + b[1] * t.G[1] + b[2] * t.G[2] + b[3] * t.G[3]));
                }
            }
        }
    };
    if (Core.MultiThread) {
        if (!VN_MultiThread(range.X_Min, range.X_Max, column, "Interpolating tetrahedral mesh")) return false;
    } else {
        for (int x = range.X_Min; x <= range.X_Max; ++x) {
            Current_Logger->Percent(x - range.X_Min, range.X_Max - range.X_Min + 1);
            if (Poll_Global_Abort()) return false;
            column(x);
        }
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "  Tetrahedra: %d", static_cast<int>(kept.size()));
    s.MetaData.push_back(buf);
    return true;
}
