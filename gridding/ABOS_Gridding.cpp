#include "gridding/ABOS_Gridding.h"

#include "datasheet/Particle_Core.h"
#include "gridding/QuadTree.h"
#include "gridding/VN_Grid.h"
#include "settings/Format_Args.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace {

struct TKey_Hash {
    std::size_t operator()(const TCoordinate_Key& k) const
    {
        return std::hash<std::int64_t>()(k.X) * 1000003u ^ std::hash<std::int64_t>()(k.Y);
    }
};

// Halves to even, as the program's rounding does everywhere.
int Round_Even(double v) { return static_cast<int>(std::nearbyint(v)); }

class TABOS {
public:
    TABOS(TVN_Grid& g, bool faulted, double smoothness, int tension)
        : grid(g), nx(g.X_Nodes), ny(g.Y_Nodes), Faulted(faulted), Smoothness(smoothness), Tension(tension)
    {
    }

    TVN_Grid& grid;
    const int nx, ny;
    const bool Faulted;
    const double Smoothness;
    const int Tension;
    std::vector<TABOS_Point> pts;
    TDouble_Array residual;
    TInteger_Array nearest, cell_dist;
    int D = 0;

    std::size_t Idx(int x, int y) const { return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * nx; }
    double NX(int x) const { return grid.X_Global(x); }
    double NY(int y) const { return grid.Y_Global(y); }

    bool Segment_Crosses_Fault(double x1, double y1, double x2, double y2) const
    {
        return Faulted && grid.Line_Intersects_Fault(x1, y1, x2, y2);
    }
    bool Nodes_Cross_Fault(int x1, int y1, int x2, int y2) const
    {
        if (!Faulted || (x1 == x2 && y1 == y2)) return false;
        return grid.Line_Intersects_Fault(NX(x1), NY(y1), NX(x2), NY(y2));
    }

    void Find_Nearest()
    {
        const int n = static_cast<int>(pts.size());
        double xmin = grid.X_Min, xmax = grid.X_Global(nx - 1), ymin = grid.Y_Min, ymax = grid.Y_Global(ny - 1);
        for (const TABOS_Point& p : pts) {
            xmin = std::min(xmin, p.X), xmax = std::max(xmax, p.X);
            ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
        }
        if (xmax - xmin <= 0) xmin -= 0.5, xmax += 0.5;
        if (ymax - ymin <= 0) ymin -= 0.5, ymax += 0.5;
        TQTree tree(Make_XY_Rect(xmin, ymax, xmax, ymin));
        for (int i = 0; i < n; ++i) tree.AddPoint(TXY{pts[i].X, pts[i].Y}, i);
        nearest.assign(static_cast<std::size_t>(nx) * ny, 0);
        cell_dist.assign(nearest.size(), 0);
        D = 0;
        TXYNodeArray found;
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                const TXY at{NX(x), NY(y)};
                double value = 0;
                if (!Faulted) {
                    TXYNode best;
                    tree.FindClosestPoint(at, best);
                    value = best.Z;
                } else {
                    int k = std::min(8, n);
                    double best = 1e308;
                    for (;;) {
                        const int got = tree.FindPoints(k, at, found);
                        double farthest = 0;
                        for (int i = 0; i < got; ++i) {
                            double d = found[i].Distance;
                            farthest = std::max(farthest, d);
                            if (Segment_Crosses_Fault(at.x, at.y, found[i].XY.x, found[i].XY.y))
                                d *= grid.Fault_Multiplier;
                            if (d < best) {
                                best = d;
                                value = found[i].Z;
                            }
                        }
                        if (k >= n || got < k || farthest >= best) break;
                        k = std::min(n, 2 * k);
                    }
                }
                const int index = std::clamp(Round_Even(value), 0, n - 1);
                nearest[Idx(x, y)] = index;
                const double cx = std::fabs(pts[index].X - at.x) / grid.X_Spacing;
                const double cy = std::fabs(pts[index].Y - at.y) / grid.Y_Spacing;
                const int c = static_cast<int>(std::ceil(std::max(cx, cy)));
                cell_dist[Idx(x, y)] = c;
                D = std::max(D, c);
            }
    }

    double Bilinear(const TDouble_Array& s, double x, double y) const
    {
        const double fx = std::clamp((x - grid.X_Min) / grid.X_Spacing, 0.0, double(nx - 1));
        const double fy = std::clamp((y - grid.Y_Min) / grid.Y_Spacing, 0.0, double(ny - 1));
        const int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fy));
        const int i1 = std::min(i + 1, nx - 1), j1 = std::min(j + 1, ny - 1);
        const double tx = fx - i, ty = fy - j;
        const int ci[4] = {i, i1, i, i1}, cj[4] = {j, j, j1, j1};
        const double cw[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
        double S = 0, W = 0;
        for (int c = 0; c < 4; ++c) {
            if (!(cw[c] > 0) || Segment_Crosses_Fault(NX(ci[c]), NY(cj[c]), x, y)) continue;
            S += cw[c] * s[Idx(ci[c], cj[c])];
            W += cw[c];
        }
        if (W > 0) return S / W;
        return s[Idx(std::clamp(Round_Even(fx), 0, nx - 1), std::clamp(Round_Even(fy), 0, ny - 1))];
    }

    void Spread(TDouble_Array& s) const
    {
        TDouble_Array next(s.size());
        for (int R = std::max(4, D / 2 + 2); R >= 1; --R) {
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x) {
                    const std::size_t at = Idx(x, y);
                    const int r = std::min(cell_dist[at], R);
                    next[at] = s[at];
                    if (r <= 0) continue;
                    const int qx[4] = {x - r, x + r, x, x}, qy[4] = {y, y, y - r, y + r};
                    double S = 0;
                    int count = 0;
                    for (int q = 0; q < 4; ++q) {
                        const int cx = std::clamp(qx[q], 0, nx - 1), cy = std::clamp(qy[q], 0, ny - 1);
                        if (Nodes_Cross_Fault(x, y, cx, cy)) continue;
                        S += s[Idx(cx, cy)];
                        ++count;
                    }
                    if (count > 0) next[at] = S / count;
                }
            s.swap(next);
        }
    }

    void Tension_Sweep(TDouble_Array& s, int step) const
    {
        double w1 = 0, w2 = 1;
        const double gap = std::max(0, D - step);
        if (Tension == 1)
            w1 = (D > 0 ? 1 / std::max(1e-12, (0.107 * D - 0.714) * D) : 0) * gap * gap;
        else if (Tension == 2)
            w1 = gap / std::max(1e-12, 0.0360625 * D + 0.192);
        else
            w1 = 1, w2 = 0;
        TDouble_Array next(s.size());
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                const std::size_t at = Idx(x, y);
                next[at] = s[at];
                const TABOS_Point& p = pts[nearest[at]];
                const double ox = p.X - NX(x), oy = p.Y - NY(y);
                int dx = Round_Even(ox / grid.X_Spacing), dy = Round_Even(oy / grid.Y_Spacing);
                const double L = std::sqrt(double(dx) * dx + double(dy) * dy);
                if (L < 0.5) continue;
                const double f = std::min(1.0, step / L);
                dx = Round_Even(dx * f), dy = Round_Even(dy * f);
                if (dx == 0 && dy == 0) {
                    if (std::fabs(ox) >= std::fabs(oy))
                        dx = 1;
                    else
                        dy = 1;
                }
                const int qx[4] = {x + dx, x - dx, x - dy, x + dy}, qy[4] = {y + dy, y - dy, y + dx, y - dx};
                const double qw[4] = {w1, w1, w2, w2};
                double S = 0, W = 0;
                for (int q = 0; q < 4; ++q) {
                    if (!(qw[q] > 0)) continue;
                    const int cx = std::clamp(qx[q], 0, nx - 1), cy = std::clamp(qy[q], 0, ny - 1);
                    if (Nodes_Cross_Fault(x, y, cx, cy)) continue;
                    S += qw[q] * s[Idx(cx, cy)];
                    W += qw[q];
                }
                if (W > 0) next[at] = S / W;
            }
        s.swap(next);
    }

    void Smooth(TDouble_Array& s) const
    {
        if (Smoothness == 0) return;
        TDouble_Array rough(s.size(), 0.0);
        double largest = 0;
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                double sum = 0;
                for (int j = std::max(0, y - 2); j <= std::min(ny - 1, y + 2); ++j)
                    for (int i = std::max(0, x - 2); i <= std::min(nx - 1, x + 2); ++i) {
                        if (Nodes_Cross_Fault(x, y, i, j)) continue;
                        sum += s[Idx(x, y)] - s[Idx(i, j)];
                    }
                rough[Idx(x, y)] = sum * sum;
                largest = std::max(largest, sum * sum);
            }
        if (largest > 0)
            for (double& r : rough) r *= 100 / largest;
        const int sweeps = std::clamp(std::max(4, D * D / 16), 4, 64);
        TDouble_Array next(s.size());
        for (int sweep = 0; sweep < sweeps; ++sweep) {
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x) {
                    const std::size_t at = Idx(x, y);
                    double sum = 0;
                    int count = 0;
                    for (int j = y - 1; j <= y + 1; ++j)
                        for (int i = x - 1; i <= x + 1; ++i) {
                            const int cx = std::clamp(i, 0, nx - 1), cy = std::clamp(j, 0, ny - 1);
                            if (Nodes_Cross_Fault(x, y, cx, cy)) continue;
                            sum += s[Idx(cx, cy)];
                            ++count;
                        }
                    next[at] = s[at];
                    if (count <= 1) continue;
                    const double sr = Smoothness * rough[at];
                    next[at] = (sum + s[at] * (sr - 1)) / std::max(1e-12, count - 1 + sr);
                }
            s.swap(next);
        }
    }

    void Pass(TDouble_Array& s) const
    {
        s.assign(static_cast<std::size_t>(nx) * ny, 0.0);
        for (std::size_t at = 0; at < s.size(); ++at) s[at] = residual[nearest[at]];
        Spread(s);
        if (Tension > 0)
            for (int step = std::max(4, D / 2 + 2); step >= 1; --step) Tension_Sweep(s, step);
        Smooth(s);
    }
};

}  // namespace

bool Interpolate_ABOS(TVN_Grid* Grid, const TParticles& Particles, double Smoothness, double Accuracy, int Tension,
                      int Max_Iterations, bool Faulted)
{
    const std::size_t n_in =
        std::min({static_cast<std::size_t>(std::max(Particles.Population, 0)), Particles.X3.Dat.size(),
                  Particles.Y3.Dat.size(), Particles.Z3.Dat.size()});
    if (!Grid || n_in == 0 || Grid->X_Nodes <= 0 || Grid->Y_Nodes <= 0) return false;
    Smoothness = std::max(0.0, Smoothness);
    Accuracy = std::max(0.0, Accuracy);
    Tension = std::clamp(Tension, 0, 3);
    Max_Iterations = std::clamp(Max_Iterations, 1, 100);
    TVN_Grid& grid = *Grid;
    grid.Faulted = Faulted;

    TABOS a(grid, Faulted, Smoothness, Tension);
    std::unordered_map<TCoordinate_Key, int, TKey_Hash> seen;
    for (std::size_t i = 0; i < n_in; ++i) {
        const double x = Particles.X3.Dat[i], y = Particles.Y3.Dat[i], z = Particles.Z3.Dat[i];
        const TCoordinate_Key key{std::bit_cast<std::int64_t>(x), std::bit_cast<std::int64_t>(y)};
        auto [it, fresh] = seen.try_emplace(key, static_cast<int>(a.pts.size()));
        if (fresh) {
            a.pts.push_back({x, y, z, 1});
        } else {
            TABOS_Point& p = a.pts[it->second];
            p.Z = (p.Z * p.Count + z) / (p.Count + 1);
            ++p.Count;
        }
    }
    double zlo = a.pts[0].Z, zhi = a.pts[0].Z;
    for (const TABOS_Point& p : a.pts) zlo = std::min(zlo, p.Z), zhi = std::max(zhi, p.Z);
    double tolerance = (zhi - zlo) * Accuracy / 100;
    if (!(tolerance > 0)) tolerance = std::max(1.0, std::fabs(zhi)) * 1e-12;
    a.residual.resize(a.pts.size());
    for (std::size_t i = 0; i < a.pts.size(); ++i) a.residual[i] = a.pts[i].Z;

    a.Find_Nearest();

    const std::size_t nodes = static_cast<std::size_t>(grid.X_Nodes) * grid.Y_Nodes;
    TDouble_Array surface(nodes, 0.0), pass;
    int iterations = 0;
    double worst = 0;
    for (int it = 0; it < Max_Iterations; ++it) {
        a.Pass(pass);
        for (std::size_t k = 0; k < nodes; ++k) surface[k] += pass[k];
        ++iterations;
        worst = 0;
        for (std::size_t i = 0; i < a.pts.size(); ++i) {
            a.residual[i] = a.pts[i].Z - a.Bilinear(surface, a.pts[i].X, a.pts[i].Y);
            worst = std::max(worst, std::fabs(a.residual[i]));
        }
        if (tolerance >= worst) break;
    }

    grid.Data.Resize(grid.X_Nodes, grid.Y_Nodes);
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y) grid.Save_Node(x, y, surface[a.Idx(x, y)]);
    grid.MetaData.push_back("Method: ABOS (Approximation Based On Smoothing)");
    grid.MetaData.push_back(Format_Args("  Smoothness: %g", {Smoothness}));
    grid.MetaData.push_back(Format_Args("  Accuracy: %g%% of Z range", {Accuracy}));
    grid.MetaData.push_back(Format_Args("  Linear tension: %d", {Tension}));
    grid.MetaData.push_back(Format_Args("  Iterations: %d", {iterations}));
    grid.MetaData.push_back(Format_Args("  Final maximum residual: %g", {worst}));
    if (Faulted) {
        grid.MetaData.push_back("  Faulting: enabled");
        grid.MetaData.push_back(Format_Args("  Fault distance multiplier: %g", {grid.Fault_Multiplier}));
    } else {
        grid.MetaData.push_back("  Faulting: disabled");
    }
    return true;
}
