#include "Zembra3D/Iso_Surface_Builder.h"

#include "core/VN_MultiThread.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace {

// Offsets of the cube corners from the cell's lowest node, in node steps along x, y, z.
constexpr int Corner[8][3] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}, {0, 0, 1}};
constexpr int Tetra[6][4] = {{0, 5, 1, 6}, {0, 1, 2, 6}, {0, 2, 3, 6}, {0, 3, 7, 6}, {0, 7, 4, 6}, {0, 4, 5, 6}};
constexpr int Edge[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};

constexpr TIso_Case Cases[16] = {
    {0x00, 0, {}},
    {0x0D, 1, {{0, 3, 2}}},
    {0x13, 1, {{0, 1, 4}}},
    {0x1E, 2, {{1, 4, 2}, {2, 4, 3}}},
    {0x26, 1, {{1, 2, 5}}},
    {0x2B, 2, {{0, 3, 5}, {0, 5, 1}}},
    {0x35, 2, {{0, 2, 5}, {0, 5, 4}}},
    {0x38, 1, {{5, 4, 3}}},
    {0x38, 1, {{3, 4, 5}}},
    {0x35, 2, {{4, 5, 0}, {5, 2, 0}}},
    {0x2B, 2, {{1, 5, 0}, {5, 3, 0}}},
    {0x26, 1, {{5, 2, 1}}},
    {0x1E, 2, {{3, 4, 2}, {2, 4, 1}}},
    {0x13, 1, {{4, 1, 0}}},
    {0x0D, 1, {{2, 3, 0}}},
    {0x00, 0, {}},
};

// A cap face: corners in walking order, the face normal (drawing axes) and which corners the
// tetrahedra's diagonal joins (true: 0-2, false: 1-3 of the walk).
struct TCap_Face {
    int Corners[4];
    float Normal[3];
    bool Diagonal02;
};
// Per axis: low face, high face.
constexpr TCap_Face Faces[3][2] = {
    {{{3, 7, 4, 0}, {-1, 0, 0}, false}, {{1, 5, 6, 2}, {1, 0, 0}, true}},
    {{{6, 7, 3, 2}, {0, 0, -1}, true}, {{4, 5, 1, 0}, {0, 0, 1}, false}},
    {{{3, 2, 1, 0}, {0, 1, 0}, false}, {{4, 5, 6, 7}, {0, -1, 0}, true}},
};

TVector3 Drawing(const TVector3& w) { return {w.X, w.Z, w.Y}; }

bool Null(double v) { return v <= Iso_Null_Limit; }

bool Less(const TVector3& a, const TVector3& b)
{
    if (a.X != b.X) return a.X < b.X;
    if (a.Y != b.Y) return a.Y < b.Y;
    return a.Z < b.Z;
}

TFVector3 Normalised(float x, float y, float z)
{
    const float len = std::sqrt(x * x + y * y + z * z);
    if (!(len > 0)) return {x, y, z};
    return {x / len, y / len, z / len};
}

// (a - b) x (b - c), normalised, in single precision.
TFVector3 Facet(const TVector3& a, const TVector3& b, const TVector3& c)
{
    const float ux = static_cast<float>(a.X) - static_cast<float>(b.X),
                uy = static_cast<float>(a.Y) - static_cast<float>(b.Y),
                uz = static_cast<float>(a.Z) - static_cast<float>(b.Z);
    const float wx = static_cast<float>(b.X) - static_cast<float>(c.X),
                wy = static_cast<float>(b.Y) - static_cast<float>(c.Y),
                wz = static_cast<float>(b.Z) - static_cast<float>(c.Z);
    return Normalised(uy * wz - uz * wy, uz * wx - ux * wz, ux * wy - uy * wx);
}

bool Opposite(const TFVector3& m, const TFVector3& n)
{
    return std::fabs(m.X + n.X) <= 1e-7 && std::fabs(m.Y + n.Y) <= 1e-7 && std::fabs(m.Z + n.Z) <= 1e-7;
}

bool Axis_Normal(const TFVector3& n)
{
    const float c[3] = {n.X, n.Y, n.Z};
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(std::fabs(c[a]) - 1) > 1e-7) continue;
        if (std::fabs(c[(a + 1) % 3]) <= 1e-7 && std::fabs(c[(a + 2) % 3]) <= 1e-7) return true;
    }
    return false;
}

double Nudged_Up(double m)
{
    if (m > 0) return m * 1.0000001;
    if (m < 0) return m * 0.9999999;
    return 1e-8;
}

TVector3 Along(const TVector3& a, const TVector3& b, double t)
{
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
}

// A table whose classes overlap could send the band splitting round forever.
constexpr int Split_Depth_Limit = 4096;

// Below this many cells (or vertices to smooth) a walk is not worth handing to the pool.
constexpr long long Parallel_Cells = 1 << 16;
constexpr std::size_t Smooth_Chunk = 1 << 15;
// About this many cells make one item of a parallel walk.
constexpr long long Piece_Cells = 1 << 14;

// The x planes of cells a walk visits, kept within the lattice.
std::pair<int, int> Walk_Planes_Of(const TIso_Walk& W, const TIso_Lattice& L)
{
    return {std::max(W.XStart, 0), std::min(W.XNodes, L.XNodes) - 2};
}

long long Walk_Cells(const TIso_Walk& W, const TIso_Lattice& L)
{
    const auto [first, last] = Walk_Planes_Of(W, L);
    const long long nx = last - first + 1, ny = std::min(W.YNodes, L.YNodes) - 1 - std::max(W.YStart, 0),
                    nz = std::min(W.ZNodes, L.ZNodes) - 1 - std::max(W.ZStart, 0);
    return nx > 0 && ny > 0 && nz > 0 ? nx * ny * nz : 0;
}

}  // namespace

const TIso_Case& Iso_Case(int index) { return Cases[index & 15]; }

TVector3 Iso_Crossing(const TVector3& Pa, double va, const TVector3& Pb, double vb, double level)
{
    const bool swap = va > vb || (va == vb && Less(Pb, Pa));
    const TVector3& a = swap ? Pb : Pa;
    const TVector3& b = swap ? Pa : Pb;
    const double v0 = swap ? vb : va, v1 = swap ? va : vb;
    const double t = v1 == v0 ? 0.5 : (level - v0) / (v1 - v0);
    return {(1 - t) * a.X + t * b.X, (1 - t) * a.Y + t * b.Y, (1 - t) * a.Z + t * b.Z};
}

double Iso_Volume(const TIso_Lattice& L, double level)
{
    if (!L.Values || L.XNodes <= 0 || L.YNodes <= 0 || L.ZNodes <= 0) return 0;
    const std::size_t n = static_cast<std::size_t>(L.XNodes) * L.YNodes * L.ZNodes;
    double count = 0;
    for (std::size_t k = 0; k < n; ++k)
        if (L.Values[k] >= level) count += 1;
    return count * L.XSpacing * L.YSpacing * L.ZSpacing;
}

std::array<TIso_Walk, 3> Cutout_Walk_Blocks(const TIso_Walk& s, const TCutout& cut, int XNodes, int YNodes,
                                            int ZNodes)
{
    const int q = cut.Quadrant;
    std::array<TIso_Walk, 3> b{s, s, s};

    TIso_Walk& x = b[0];
    if (cut.xmin == 0) x.XStart = std::max(cut.xmax + 1, x.XStart);
    else x.XNodes = std::min(cut.xmin + 1, x.XNodes);
    if (q == 0 || q == 3) x.XStart = std::max(0, x.XStart - 1);
    else x.XNodes += 1;

    TIso_Walk& y = b[1];
    if (cut.xmin == 0) y.XNodes = std::min(cut.xmax + 1, s.XNodes);
    else y.XStart = std::max(cut.xmin + 1, y.XStart);
    if (cut.ymin == 0) y.YStart = std::max(cut.ymax, y.YStart);
    else y.YNodes = std::min(cut.ymin, s.YNodes);
    if ((q == 0 || q == 3) && y.XNodes < s.XNodes) y.XNodes += 1;
    if ((q == 2 || q == 3) && y.YNodes < s.YNodes) y.YNodes += 1;

    TIso_Walk& z = b[2];
    z.XStart = y.XStart, z.XNodes = y.XNodes;
    if (cut.ymin == 0) z.YNodes = std::min(cut.ymax, s.YNodes);
    else z.YStart = std::max(static_cast<int>(cut.ymin), z.YStart);
    if (q == 0 || q == 1) z.YNodes += 1;
    if (cut.zmin == 0) z.ZStart = std::max(cut.zmax + 1, z.ZStart);
    else z.ZNodes = std::min(cut.zmin + 1, s.ZNodes);
    if (cut.Level != 0) z.ZStart = std::max(z.ZStart - 1, 0);

    // A box at the model's last node would otherwise reach one node past it.
    for (TIso_Walk& w : b) {
        w.XStart = std::max(w.XStart, 0), w.YStart = std::max(w.YStart, 0), w.ZStart = std::max(w.ZStart, 0);
        w.XNodes = std::min(w.XNodes, XNodes), w.YNodes = std::min(w.YNodes, YNodes);
        w.ZNodes = std::min(w.ZNodes, ZNodes);
    }
    return b;
}

bool TIso_Builder::Build(const TIso_Lattice& L, const TIso_Walk& full, const TCutout* Cut)
{
    TriCount = 0;
    Tris.clear(), TriColor.clear(), TriNormal.clear(), TriValue.clear();
    if (!L.Values || L.XNodes <= 0 || L.YNodes <= 0 || L.ZNodes <= 0) return false;
    L_ = &L;
    std::vector<TIso_Walk> blocks;
    if (Cut) {
        const std::array<TIso_Walk, 3> b = Cutout_Walk_Blocks(full, *Cut, L.XNodes, L.YNodes, L.ZNodes);
        blocks.assign(b.begin(), b.end());
    } else {
        blocks.push_back(full);
    }
    long long cells = 0;
    for (const TIso_Walk& w : blocks) cells += Walk_Cells(w, L);
    if (cells >= Parallel_Cells && Get_Thread_Pool()->Workers() > 1) {
        Walk_Parallel(blocks);
    } else {
        for (const TIso_Walk& w : blocks) Walk(w);
        const std::size_t n = static_cast<std::size_t>(TriCount);
        Tris.resize(3 * n), TriColor.resize(3 * n), TriNormal.resize(3 * n), TriValue.resize(n);
        Tris.shrink_to_fit(), TriColor.shrink_to_fit(), TriNormal.shrink_to_fit(), TriValue.shrink_to_fit();
        if (TriCount > 0) SmoothNormals();
    }
    L_ = nullptr;
    return TriCount > 0;
}

void TIso_Builder::Walk(const TIso_Walk& W)
{
    const auto [first, last] = Walk_Planes_Of(W, *L_);
    for (int x = first; x <= last; ++x) Walk_Rows(W, x, std::max(W.YStart, 0), std::min(W.YNodes, L_->YNodes) - 2);
}

void TIso_Builder::Walk_Rows(const TIso_Walk& W, int x, int first, int last)
{
    // The walk never reads past the lattice, whatever bounds it is given.
    W_ = W;
    const TIso_Lattice& L = *L_;
    const int ze = std::min(W.ZNodes, L.ZNodes) - 2, zs = std::max(W.ZStart, 0);
    const bool caps = CapStyle != csNone;
    const double level = IsoLevel;
    // Nodes at or above the level in each z layer of a row's four node columns.
    std::vector<std::uint8_t> above(static_cast<std::size_t>(std::max(ze + 2, 0)));
    for (int y = first; y <= last; ++y) {
        // Most cells lie wholly on one side of the level and make nothing: the row's counts
        // pass them by, and ProcessCube sees the rest.
        const double* c0 = &L.Values[(static_cast<std::size_t>(x) * L.YNodes + y) * L.ZNodes];
        const double* c1 = &L.Values[(static_cast<std::size_t>(x + 1) * L.YNodes + y) * L.ZNodes];
        const double* c2 = &L.Values[(static_cast<std::size_t>(x) * L.YNodes + y + 1) * L.ZNodes];
        const double* c3 = &L.Values[(static_cast<std::size_t>(x + 1) * L.YNodes + y + 1) * L.ZNodes];
        for (int z = zs; z <= ze + 1; ++z)
            above[static_cast<std::size_t>(z)] = static_cast<std::uint8_t>((c0[z] >= level) + (c1[z] >= level) +
                                                                           (c2[z] >= level) + (c3[z] >= level));
        const bool side = caps && (x == W.XStart || x == W.XNodes - 2 || y == W.YStart || y == W.YNodes - 2);
        for (int z = zs; z <= ze; ++z) {
            const int count = above[static_cast<std::size_t>(z)] + above[static_cast<std::size_t>(z) + 1];
            if ((count != 0 && count != 8) || side || (caps && (z == W.ZStart || z == W.ZNodes - 2)))
                ProcessCube(x, y, z);
        }
    }
}

void TIso_Builder::Walk_Parallel(const std::vector<TIso_Walk>& blocks)
{
    // Runs of cell rows within one x plane, in walk order.
    struct TRows {
        TIso_Walk W;
        int X, First, Last;
    };
    std::vector<TRows> pieces;
    for (const TIso_Walk& w : blocks) {
        const auto [first, last] = Walk_Planes_Of(w, *L_);
        const int ys = std::max(w.YStart, 0), ye = std::min(w.YNodes, L_->YNodes) - 2;
        const long long row = std::max(1, std::min(w.ZNodes, L_->ZNodes) - 1 - std::max(w.ZStart, 0));
        const int step = static_cast<int>(std::max(1LL, Piece_Cells / row));
        for (int x = first; x <= last; ++x)
            for (int y = ys; y <= ye; y += step) pieces.push_back({w, x, y, std::min(ye, y + step - 1)});
    }
    // Each piece into a builder of its own with this one's settings and empty arrays.
    std::vector<TIso_Builder> parts(pieces.size(), *this);
    const std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
    const int count = static_cast<int>(pieces.size());
    pool->For(0, count - 1, [&](int k) {
        const TRows& p = pieces[static_cast<std::size_t>(k)];
        TIso_Builder& part = parts[static_cast<std::size_t>(k)];
        part.Walk_Rows(p.W, p.X, p.First, p.Last);
        // Smoothed while the piece's triangles are at hand.
        part.Smooth_Vertices(0, 3 * static_cast<std::size_t>(part.TriCount));
    });
    // Joined in walk order, at exactly the length a single walk trims its arrays to.
    std::vector<std::size_t> at(pieces.size() + 1, 0);
    for (std::size_t k = 0; k < parts.size(); ++k) at[k + 1] = at[k] + static_cast<std::size_t>(parts[k].TriCount);
    const std::size_t n = at.back();
    Tris.resize(3 * n), TriColor.resize(3 * n), TriNormal.resize(3 * n), TriValue.resize(n);
    pool->For(0, count - 1, [&](int k) {
        TIso_Builder& p = parts[static_cast<std::size_t>(k)];
        const std::size_t t = at[static_cast<std::size_t>(k)], m = static_cast<std::size_t>(p.TriCount);
        std::copy_n(p.Tris.begin(), 3 * m, Tris.begin() + static_cast<std::ptrdiff_t>(3 * t));
        std::copy_n(p.TriColor.begin(), 3 * m, TriColor.begin() + static_cast<std::ptrdiff_t>(3 * t));
        std::copy_n(p.TriNormal.begin(), 3 * m, TriNormal.begin() + static_cast<std::ptrdiff_t>(3 * t));
        std::copy_n(p.TriValue.begin(), m, TriValue.begin() + static_cast<std::ptrdiff_t>(t));
        p = TIso_Builder{};
    });
    TriCount = static_cast<int>(n);
}

void TIso_Builder::ProcessCube(int x, int y, int z)
{
    const TIso_Lattice& L = *L_;
    double v[8];
    int above = 0;
    for (int c = 0; c < 8; ++c) {
        v[c] = L.At(x + Corner[c][0], y + Corner[c][1], z + Corner[c][2]);
        above += v[c] >= IsoLevel;
    }
    // All corners on one side: every tetrahedron is case 0 or 15.
    const bool crossed = above != 0 && above != 8;
    const bool cap = CapStyle != csNone && (x == W_.XStart || x == W_.XNodes - 2 || y == W_.YStart ||
                                            y == W_.YNodes - 2 || z == W_.ZStart || z == W_.ZNodes - 2);
    if (!crossed && !cap) return;
    TVector3 P[8];
    for (int c = 0; c < 8; ++c) {
        const int i = x + Corner[c][0], j = y + Corner[c][1], k = z + Corner[c][2];
        P[c] = {L.XMin + i * L.XSpacing, L.YMin + j * L.YSpacing, L.ZMin + k * L.ZSpacing};
    }
    if (crossed)
        for (const auto& t : Tetra) {
            const TVector3 tp[4] = {P[t[0]], P[t[1]], P[t[2]], P[t[3]]};
            const double tv[4] = {v[t[0]], v[t[1]], v[t[2]], v[t[3]]};
            ProcessTetrahedron(tp, tv);
        }
    if (cap) AddCaps(x, y, z, P, v);
}

void TIso_Builder::ProcessTetrahedron(const TVector3 (&P)[4], const double (&v)[4])
{
    int index = 0;
    for (int i = 0; i < 4; ++i)
        if (v[i] >= IsoLevel) index |= 1 << i;
    const TIso_Case& c = Cases[index];
    if (!c.EdgeMask) return;
    bool nulls = false;
    if (IsoStyle == isContoured)
        for (double value : v) nulls = nulls || Null(value);
    TVector3 point[6];
    double value[6];
    for (int e = 0; e < 6; ++e) {
        if (!(c.EdgeMask & (1 << e))) continue;
        const int a = Edge[e][0], b = Edge[e][1];
        point[e] = Drawing(Iso_Crossing(P[a], v[a], P[b], v[b], IsoLevel));
        value[e] = !Null(v[a]) && !Null(v[b]) ? IsoLevel : !Null(v[a]) ? v[a] : v[b];
    }
    for (int t = 0; t < c.Count; ++t) {
        const int e0 = c.Tri[t][0], e1 = c.Tri[t][1], e2 = c.Tri[t][2];
        // (p2 - p1) x (p1 - p0)
        const TFVector3 N = Facet(point[e2], point[e1], point[e0]);
        if (nulls) SplitIsoTriangle(point[e0], point[e1], point[e2], value[e0], value[e1], value[e2], N);
        else AddIsoTriangle(point[e0], point[e1], point[e2], N, IsoLevel);
    }
}

void TIso_Builder::SplitIsoTriangle(TVector3 A, TVector3 B, TVector3 C, double vA, double vB, double vC,
                                    const TFVector3& N)
{
    struct TStep {
        TVector3 A, B, C;
        double vA, vB, vC;
    };
    // Depth-first in the order the recursion takes them: (P1, P2, C) before (B, P2, C).
    std::vector<TStep> stack{{A, B, C, vA, vB, vC}};
    const auto store = [&](const TVector3& a, const TVector3& b, const TVector3& c, double value) {
        if (Opposite(Facet(a, b, c), N)) AddIsoTriangle(a, c, b, N, value);
        else AddIsoTriangle(a, b, c, N, value);
    };
    for (int steps = 0; !stack.empty() && steps < Split_Depth_Limit; ++steps) {
        TStep s = stack.back();
        stack.pop_back();
        if (!Table) {
            store(s.A, s.B, s.C, s.vA);
            continue;
        }
        int kA = Table->Index(s.vA), kB = Table->Index(s.vB), kC = Table->Index(s.vC);
        if (kA < 0 || kB < 0 || kC < 0) continue;
        if (kA == kB && kB == kC) {
            store(s.A, s.B, s.C, s.vA);
            continue;
        }
        if (s.vA > s.vB) std::swap(s.A, s.B), std::swap(s.vA, s.vB), std::swap(kA, kB);
        if (s.vA > s.vC) std::swap(s.A, s.C), std::swap(s.vA, s.vC), std::swap(kA, kC);
        if (s.vB > s.vC) std::swap(s.B, s.C), std::swap(s.vB, s.vC), std::swap(kB, kC);
        const double m = Table->GetColorEntry(kA).max;
        const double t1 = s.vC - s.vA <= 0 ? 0 : std::clamp((m - s.vA) / (s.vC - s.vA), 0.0, 1.0);
        const TVector3 P1 = Along(s.A, s.C, t1);
        const double mu = Nudged_Up(m);
        if (kA == kB) {
            const double t2 = s.vC - s.vB <= 0 ? 0 : (m - s.vB) / (s.vC - s.vB);
            const TVector3 P2 = Along(s.B, s.C, t2);
            store(s.A, P1, P2, s.vA);
            store(s.A, s.B, P2, s.vA);
            stack.push_back({P1, P2, s.C, mu, mu, s.vC});
        } else {
            const double t2 = s.vB - s.vA <= 0 ? 0 : (m - s.vA) / (s.vB - s.vA);
            const TVector3 P2 = Along(s.A, s.B, t2);
            store(s.A, P1, P2, s.vA);
            stack.push_back({s.B, P2, s.C, s.vB, mu, s.vC});
            stack.push_back({P1, P2, s.C, mu, mu, s.vC});
        }
    }
}

T3DColor TIso_Builder::ValueColor(double value) const
{
    T3DColor c = Fill;
    if (Table) c = Table->GetColorEntry(Table->Index(value)).Color;
    c.Alpha = Opacity;
    return c;
}

void TIso_Builder::AddIsoTriangle(const TVector3& p0, const TVector3& p1, const TVector3& p2, const TFVector3& N,
                                  double value)
{
    if (static_cast<std::size_t>(TriCount) >= TriValue.size()) {
        Tris.resize(Tris.size() + 819), TriColor.resize(Tris.size()), TriNormal.resize(Tris.size());
        TriValue.resize(TriValue.size() + 273);
    }
    const std::size_t k = 3 * static_cast<std::size_t>(TriCount);
    const T3DColor c = ValueColor(value);
    Tris[k] = p2, Tris[k + 1] = p1, Tris[k + 2] = p0;
    for (std::size_t i = k; i < k + 3; ++i) TriNormal[i] = N, TriColor[i] = c;
    TriValue[static_cast<std::size_t>(TriCount)] = value;
    ++TriCount;
}

void TIso_Builder::AddCaps(int x, int y, int z, const TVector3 (&P)[8], const double (&v)[8])
{
    const int at[3] = {x, y, z}, start[3] = {W_.XStart, W_.YStart, W_.ZStart},
              end[3] = {W_.XNodes - 2, W_.YNodes - 2, W_.ZNodes - 2};
    for (int axis = 0; axis < 3; ++axis) {
        const TCap_Face* f = at[axis] == start[axis] ? &Faces[axis][0] : at[axis] == end[axis] ? &Faces[axis][1] : nullptr;
        if (!f) continue;
        bool any = false;
        for (int c : f->Corners) any = any || v[c] >= IsoLevel;
        if (!any) continue;
        const TFVector3 N{f->Normal[0], f->Normal[1], f->Normal[2]};
        const int* q = f->Corners;
        // The face as the tetrahedra cut it, each half walked in the face's order.
        const int halves[2][3] = {{q[0], q[1], f->Diagonal02 ? q[2] : q[3]},
                                  {f->Diagonal02 ? q[0] : q[1], q[2], q[3]}};
        for (const auto& h : halves) {
            const TVector3 hp[3] = {P[h[0]], P[h[1]], P[h[2]]};
            const double hv[3] = {v[h[0]], v[h[1]], v[h[2]]};
            if (CapStyle == csContoured) AddContouredCap(hp, hv, 3, N);
            else AddSolidCap(hp, hv, 3, N);
        }
    }
}

void TIso_Builder::Fan(const std::vector<TVector3>& pts, const TFVector3& N, double value)
{
    for (std::size_t i = 2; i < pts.size(); ++i)
        AddIsoTriangle(Drawing(pts[0]), Drawing(pts[i - 1]), Drawing(pts[i]), N, value);
}

void TIso_Builder::AddSolidCap(const TVector3* P, const double* v, int n, const TFVector3& N)
{
    std::vector<TVector3> pts;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (v[i] >= IsoLevel) {
            pts.push_back(P[i]);
            if (v[j] < IsoLevel) pts.push_back(Iso_Crossing(P[i], v[i], P[j], v[j], IsoLevel));
        } else if (v[j] >= IsoLevel) {
            pts.push_back(Iso_Crossing(P[i], v[i], P[j], v[j], IsoLevel));
        }
    }
    Fan(pts, N, IsoLevel);
}

void TIso_Builder::AddContouredCap(const TVector3* P, const double* v, int n, const TFVector3& N)
{
    if (!std::isfinite(ContourInterval) || ContourInterval <= 0) return;
    std::vector<TVector3> pts;
    for (double lo = IsoLevel; lo < GMax;) {
        if (lo > 0 && ContourInterval > std::numeric_limits<double>::max() - lo) break;
        const double hi = lo + ContourInterval;
        if (!std::isfinite(hi) || lo >= hi) break;
        pts.clear();
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            const auto cross = [&](double level) { pts.push_back(Iso_Crossing(P[i], v[i], P[j], v[j], level)); };
            if (lo <= v[i] && v[i] <= hi) {
                pts.push_back(P[i]);
                if (v[j] > hi) cross(hi);
                else if (v[j] < lo) cross(lo);
            } else if (v[i] < lo) {
                if (v[j] > lo) cross(lo);
                if (v[j] > hi) cross(hi);
            } else {
                if (v[j] < hi) cross(hi);
                if (v[j] < lo) cross(lo);
            }
        }
        Fan(pts, N, SolidScheme ? IsoLevel : lo);
        lo = hi;
    }
}

void TIso_Builder::SmoothNormals()
{
    // Each vertex on its own: the same normals in any number of pieces.
    const std::size_t n = Tris.size();
    const std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
    if (n <= Smooth_Chunk || pool->Workers() < 2) {
        Smooth_Vertices(0, n);
        return;
    }
    const int parts = static_cast<int>((n + Smooth_Chunk - 1) / Smooth_Chunk);
    pool->For(0, parts - 1, [&](int k) {
        const std::size_t first = static_cast<std::size_t>(k) * Smooth_Chunk;
        Smooth_Vertices(first, std::min(n, first + Smooth_Chunk));
    });
}

void TIso_Builder::Smooth_Vertices(std::size_t first, std::size_t end)
{
    for (std::size_t k = first; k < end; ++k) {
        if (Axis_Normal(TriNormal[k])) continue;
        TFVector3 n = TriNormal[k];
        if (GradientNormal(Tris[k], n)) TriNormal[k] = n;
    }
}

bool TIso_Builder::GradientNormal(const TVector3& p, TFVector3& n) const
{
    const TIso_Lattice& L = *L_;
    if (L.XNodes < 2 || L.YNodes < 2 || L.ZNodes < 2) return false;
    if (std::fabs(L.XSpacing) <= 1e-7 || std::fabs(L.YSpacing) <= 1e-7 || std::fabs(L.ZSpacing) <= 1e-7) return false;
    const double gx = (p.X - L.XMin) / L.XSpacing, gy = (p.Z - L.YMin) / L.YSpacing, gz = (p.Y - L.ZMin) / L.ZSpacing;
    if (!std::isfinite(gx) || !std::isfinite(gy) || !std::isfinite(gz)) return false;
    const int i = std::clamp(static_cast<int>(std::floor(gx)), 0, L.XNodes - 2),
              j = std::clamp(static_cast<int>(std::floor(gy)), 0, L.YNodes - 2),
              k = std::clamp(static_cast<int>(std::floor(gz)), 0, L.ZNodes - 2);
    const double fx = std::clamp(gx - i, 0.0, 1.0), fy = std::clamp(gy - j, 0.0, 1.0), fz = std::clamp(gz - k, 0.0, 1.0);
    double c[2][2][2];
    const std::size_t sx = static_cast<std::size_t>(L.YNodes) * L.ZNodes, sy = static_cast<std::size_t>(L.ZNodes);
    const double* base = &L.Values[(static_cast<std::size_t>(i) * L.YNodes + j) * L.ZNodes + k];
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int d = 0; d < 2; ++d) {
                c[a][b][d] = base[a * sx + b * sy + d];
                if (Null(c[a][b][d])) return false;
            }
    const double dx = (((c[1][0][0] - c[0][0][0]) * (1 - fy) + (c[1][1][0] - c[0][1][0]) * fy) * (1 - fz) +
                       ((c[1][0][1] - c[0][0][1]) * (1 - fy) + (c[1][1][1] - c[0][1][1]) * fy) * fz) /
                      L.XSpacing;
    const double dy = (((c[0][1][0] - c[0][0][0]) * (1 - fx) + (c[1][1][0] - c[1][0][0]) * fx) * (1 - fz) +
                       ((c[0][1][1] - c[0][0][1]) * (1 - fx) + (c[1][1][1] - c[1][0][1]) * fx) * fz) /
                      L.YSpacing;
    const double dz = (((c[0][0][1] - c[0][0][0]) * (1 - fx) + (c[1][0][1] - c[1][0][0]) * fx) * (1 - fy) +
                       ((c[0][1][1] - c[0][1][0]) * (1 - fx) + (c[1][1][1] - c[1][1][0]) * fx) * fy) /
                      L.ZSpacing;
    if (std::fabs(dx) <= 1e-7 && std::fabs(dy) <= 1e-7 && std::fabs(dz) <= 1e-7) return false;
    TFVector3 g = Normalised(static_cast<float>(dx), static_cast<float>(dz), static_cast<float>(dy));
    if (g.X * n.X + g.Y * n.Y + g.Z * n.Z < 0) g = {-g.X, -g.Y, -g.Z};
    n = g;
    return true;
}
