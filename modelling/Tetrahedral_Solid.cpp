#include "modelling/Tetrahedral_Solid.h"

#include "core/Cancellation.h"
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

namespace {

using V3 = TMesh_Vertex;
V3 operator-(const V3& a, const V3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
V3 operator+(const V3& a, const V3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
V3 operator*(double k, const V3& a) { return {k * a.X, k * a.Y, k * a.Z}; }
double Dot(const V3& a, const V3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
V3 Cross(const V3& a, const V3& b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }

}  // namespace

bool Interpolate_Tetrahedral_Solid(TModeler_Core& Core)
{
    TSolid& s = *Core.Solid;
    const TPoints& cp = Control_Points;
    const char* const Too_Few = "Tetrahedralization requires at least four noncoplanar sample locations.";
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
        if (!seen.insert({n.X, n.Y, n.Z}).second) continue;
        vx.push_back(n);
        g.push_back(p.G);
    }
    const int data = static_cast<int>(vx.size());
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

    Current_Logger->Add("Interpolating tetrahedral mesh ...");
    const TIntCube& range = Core.IntCube;
    auto world = [&](const V3& n) { return V3{origin.X + scale * n.X, origin.Y + scale * n.Y, origin.Z + scale * n.Z}; };
    for (std::size_t k = 0; k < kept.size(); ++k) {
        Current_Logger->Percent(static_cast<double>(k), static_cast<double>(kept.size()));
        if (Poll_Global_Abort()) return false;
        const TMesh_Tetrahedron& t = kept[k];
        std::array<V3, 4> c;
        for (int j = 0; j < 4; ++j) c[static_cast<std::size_t>(j)] = vx[static_cast<std::size_t>(t.V[static_cast<std::size_t>(j)])];
        V3 lo = c[0], hi = c[0];
        for (const V3& p : c) {
            lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z)};
            hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z)};
        }
        const V3 wlo = world(lo), whi = world(hi);
        const int x1 = std::max(s.X_Local(wlo.X), range.X_Min), x2 = std::min(s.X_Local(whi.X), range.X_Max);
        const int y1 = std::max(s.Y_Local(wlo.Y), range.Y_Min), y2 = std::min(s.Y_Local(whi.Y), range.Y_Max);
        const int z1 = std::max(s.Z_Local(wlo.Z), range.Z_Min), z2 = std::min(s.Z_Local(whi.Z), range.Z_Max);
        const V3 e0 = c[1] - c[0], e1 = c[2] - c[0], e2 = c[3] - c[0];
        const V3 n12 = Cross(e1, e2), n20 = Cross(e2, e0), n01 = Cross(e0, e1);
        const double det = Dot(e0, n12);
        const double G[4] = {g[static_cast<std::size_t>(t.V[0])], g[static_cast<std::size_t>(t.V[1])],
                             g[static_cast<std::size_t>(t.V[2])], g[static_cast<std::size_t>(t.V[3])]};
        for (int z = z1; z <= z2; ++z) {
            if (Poll_Global_Abort()) return false;
            for (int y = y1; y <= y2; ++y)
                for (int x = x1; x <= x2; ++x) {
                    if (!s.Inside(x, y, z) || s.Ghost[x][y][z] != Undefined_Node) continue;
                    const xyz_type wc{s.X_Global(x), s.Y_Global(y), s.Z_Global(z)};
                    const V3 d = V3{(wc.X - origin.X) / scale, (wc.Y - origin.Y) / scale, (wc.Z - origin.Z) / scale} - c[0];
                    const double b1 = Dot(d, n12) / det, b2 = Dot(d, n20) / det, b3 = Dot(d, n01) / det;
                    const double b[4] = {1 - b1 - b2 - b3, b1, b2, b3};
                    if (*std::min_element(b, b + 4) < -1e-10) continue;
                    bool cut = false;
                    int nearest = 0;
                    double best = 1e300;
                    for (int j = 0; j < 4; ++j) {
                        const V3 w = world(c[static_cast<std::size_t>(j)]);
                        if (ModOps.Faulted && b[j] > 1e-10 && Core.Crosses_Fault(wc, {w.X, w.Y, w.Z})) cut = true;
                        const double dd = Dot(w - V3{wc.X, wc.Y, wc.Z}, w - V3{wc.X, wc.Y, wc.Z});
                        if (dd < best) best = dd, nearest = j;
                    }
                    if (cut) continue;
                    const V3 w = world(c[static_cast<std::size_t>(nearest)]);
                    if (!Core.Test_Cutoff(wc, {w.X, w.Y, w.Z})) continue;
                    Core.Set_Node(x, y, z, static_cast<float>(b[0] * G[0] + b[1] * G[1] + b[2] * G[2] + b[3] * G[3]));
                }
        }
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "  Tetrahedra: %d", static_cast<int>(kept.size()));
    s.MetaData.push_back(buf);
    return true;
}
