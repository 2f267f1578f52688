#include "Zembra3D/Iso_Surface_Builder.h"

#include "core/VN_MultiThread.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include <sys/mman.h>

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

// (a - b) x (b - c) in single precision.
TFVector3 Facet_Cross(const TVector3& a, const TVector3& b, const TVector3& c)
{
    const float ux = static_cast<float>(a.X) - static_cast<float>(b.X),
                uy = static_cast<float>(a.Y) - static_cast<float>(b.Y),
                uz = static_cast<float>(a.Z) - static_cast<float>(b.Z);
    const float wx = static_cast<float>(b.X) - static_cast<float>(c.X),
                wy = static_cast<float>(b.Y) - static_cast<float>(c.Y),
                wz = static_cast<float>(b.Z) - static_cast<float>(c.Z);
    return {uy * wz - uz * wy, uz * wx - ux * wz, ux * wy - uy * wx};
}

// The same, normalised.
TFVector3 Facet(const TVector3& a, const TVector3& b, const TVector3& c)
{
    const TFVector3 r = Facet_Cross(a, b, c);
    return Normalised(r.X, r.Y, r.Z);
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

// Below this many cells a walk is not worth handing to the pool.
constexpr long long Parallel_Cells = 1 << 16;

// The edges of the walk by their lower node (X, Y, Z): within the node plane X, steps +y, +z and
// (0, +1, -1); to plane X + 1, steps +x, (1, 0, 1), (1, -1, 0) and (1, -1, 1). These are all the
// tetrahedra's edges: the six share the cell's diagonal 0-6.
constexpr int Plane_Kinds = 3, Mid_Kinds = 4;
constexpr int Plane_Step[Plane_Kinds][3] = {{0, 1, 0}, {0, 0, 1}, {0, 1, -1}};
constexpr int Mid_Step[Mid_Kinds][3] = {{1, 0, 0}, {1, 0, 1}, {1, -1, 0}, {1, -1, 1}};

// Where the vertex of a tetrahedron's edge is found from its cell: the map of the lower node's
// row (0..3: node plane x or x + 1 times row y or y + 1; 4, 5: the edges to the next plane from
// row y or y + 1), the lower node's z step and the kind of edge.
struct TEdge_Ref {
    int Map, Dz, Kind;
};

std::array<std::array<TEdge_Ref, 6>, 6> Make_Edge_Refs()
{
    std::array<std::array<TEdge_Ref, 6>, 6> refs{};
    for (int t = 0; t < 6; ++t)
        for (int e = 0; e < 6; ++e) {
            const int* a = Corner[Tetra[t][Edge[e][0]]];
            const int* b = Corner[Tetra[t][Edge[e][1]]];
            int d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            const bool swap = d[0] < 0 || (d[0] == 0 && (d[1] < 0 || (d[1] == 0 && d[2] < 0)));
            const int* low = swap ? b : a;
            if (swap) d[0] = -d[0], d[1] = -d[1], d[2] = -d[2];
            TEdge_Ref r{0, low[2], 0};
            if (d[0] == 0) {
                for (int k = 0; k < Plane_Kinds; ++k)
                    if (d[1] == Plane_Step[k][1] && d[2] == Plane_Step[k][2]) r.Kind = k;
                r.Map = low[0] * 2 + low[1];
            } else {
                for (int k = 0; k < Mid_Kinds; ++k)
                    if (d[1] == Mid_Step[k][1] && d[2] == Mid_Step[k][2]) r.Kind = k;
                r.Map = 4 + low[1];
            }
            refs[static_cast<std::size_t>(t)][static_cast<std::size_t>(e)] = r;
        }
    return refs;
}

const std::array<std::array<TEdge_Ref, 6>, 6> Edge_Refs = Make_Edge_Refs();

// Per pattern of a cell's corners at or above the level (bit c for corner c): each
// tetrahedron's case and the cell's triangles.
struct TCube_Cases {
    std::uint8_t Tetra[6];
    std::size_t Triangles;
};

std::array<TCube_Cases, 256> Make_Cube_Cases()
{
    std::array<TCube_Cases, 256> cubes{};
    for (int p = 0; p < 256; ++p) {
        TCube_Cases& c = cubes[static_cast<std::size_t>(p)];
        for (int t = 0; t < 6; ++t) {
            int index = 0;
            for (int i = 0; i < 4; ++i) index |= (p >> Tetra[t][i] & 1) << i;
            c.Tetra[t] = static_cast<std::uint8_t>(index);
            c.Triangles += static_cast<std::size_t>(Cases[index].Count);
        }
    }
    return cubes;
}

const std::array<TCube_Cases, 256> Cube_Cases = Make_Cube_Cases();

// One walked block: its bounds as given (the caps follow them) and its nodes kept within the
// lattice, X0 .. X1 and so on; its cells are x = X0 .. X1 - 1.
struct TBlock {
    TIso_Walk W;
    int X0 = 0, X1 = 0, Y0 = 0, Y1 = 0, Z0 = 0, Z1 = 0;
    // Nodes at or above the level, a bit each, by node plane, row and z (64 to a word), and the
    // planes that hold a null node.
    int Words = 0;
    std::vector<std::uint64_t> Bits;
    std::vector<std::uint8_t> Null_Planes;

    std::size_t Row_Words() const { return static_cast<std::size_t>(Words); }
    const std::uint64_t* Row(int X, int Y) const
    {
        return &Bits[(static_cast<std::size_t>(X - X0) * static_cast<std::size_t>(Y1 - Y0 + 1) +
                      static_cast<std::size_t>(Y - Y0)) *
                     Row_Words()];
    }
    // The bits and null flag of node plane X.
    void Take_Plane(const TIso_Lattice& L, double level, int X)
    {
        const std::size_t rows = static_cast<std::size_t>(Y1 - Y0 + 1);
        std::uint64_t* bits = &Bits[static_cast<std::size_t>(X - X0) * rows * Row_Words()];
        bool nulls = false;
        for (int y = Y0; y <= Y1; ++y, bits += Words) {
            const double* row = &L.Values[(static_cast<std::size_t>(X) * L.YNodes + y) * L.ZNodes];
            for (int w = 0; w < Words; ++w) {
                const int z0 = Z0 + 64 * w, z1 = std::min(Z1 + 1, z0 + 64);
                std::uint64_t word = 0;
                for (int z = z0; z < z1; ++z) word |= static_cast<std::uint64_t>(row[z] >= level) << (z - z0);
                bits[w] = word;
            }
            for (int z = Z0; z <= Z1; ++z) nulls = nulls || Null(row[z]);
        }
        Null_Planes[static_cast<std::size_t>(X - X0)] = nulls;
    }
};

// One x plane of cells of a block. Its vertices come in this order: the edges within node plane
// X, those to plane X + 1, those within plane X + 1 when it is the block's last slab, then the
// cap and band pieces' own.
struct TSlab {
    int Block = 0, X = 0;
    bool Last = false;
    // Crossed edges before each node row (and in all): within plane X, to X + 1, within X + 1.
    std::vector<std::uint32_t> Plane_Rows, Mid_Rows, Top_Rows;
    std::size_t Triangles = 0, Extras = 0;
    std::size_t Vertex_Base = 0, Triangle_Base = 0;
    std::vector<TIso_Corner_Normal> Corner_Normals;

    std::size_t Own_Edges() const
    {
        return static_cast<std::size_t>(Plane_Rows.back()) + Mid_Rows.back() + (Last ? Top_Rows.back() : 0u);
    }
};

TFVector3 Turned_To(const TFVector3& g, const TFVector3& n)
{
    if (g.X * n.X + g.Y * n.Y + g.Z * n.Z < 0) return {-g.X, -g.Y, -g.Z};
    return g;
}

bool Same_Normal(const TFVector3& a, const TFVector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool Zero_Normal(const TFVector3& n) { return n.X == 0 && n.Y == 0 && n.Z == 0; }

// The walk of one slab: counting (no arrays) or writing into the builder's arrays.
class TSlab_Walk {
public:
    TSlab_Walk(TIso_Builder& b, const TIso_Lattice& L, const TBlock& block, TSlab& slab, const TSlab* next,
               bool writing)
        : Iso(b), L(L), K(block), S(slab), Next(next), Writing(writing), Level(b.IsoLevel)
    {
        Tri = Writing ? S.Triangle_Base : 0;
        Extra = Writing ? S.Vertex_Base + S.Own_Edges() : 0;
        Words = block.Words;
        Nulls = Iso.IsoStyle == isContoured &&
                (block.Null_Planes[static_cast<std::size_t>(S.X - K.X0)] || block.Null_Planes[static_cast<std::size_t>(S.X + 1 - K.X0)]);
    }

    // Counts the crossed edges of the slab's own node rows.
    void Count_Edges();
    // Writes the crossing points and normals of the slab's own edges.
    void Write_Vertices();
    void Walk();

private:
    double Value(int x, int y, int z) const { return L.At(x, y, z); }
    TVector3 Node(int x, int y, int z) const
    {
        return {L.XMin + x * L.XSpacing, L.YMin + y * L.YSpacing, L.ZMin + z * L.ZSpacing};
    }
    // f(kind, z, x1, y1, z1) for each crossed edge of node row (X, Y) in order, within the plane
    // (mid false) or to the next plane.
    template <typename F>
    void Row_Edges(int X, int Y, bool mid, F&& f) const;
    std::uint32_t Count_Row(int X, int Y, bool mid) const
    {
        std::uint32_t n = 0;
        Row_Edges(X, Y, mid, [&](int, int, int, int, int) { ++n; });
        return n;
    }
    // The vertex numbers of node row (X, Y)'s crossed edges, by (z - Z0) * kinds + kind.
    void Fill_Map(std::vector<std::uint32_t>& map, int X, int Y, bool mid) const;
    const std::uint64_t* Row_Bits(int X, int Y) const { return K.Row(X, Y); }
    std::uint32_t Row_Base(int X, int Y, bool mid) const;
    void Cell(int x, int y, int z);
    // Tetrahedron t of the cell at z, from the cube's corners (positions set only where a null
    // node or a cap needs them).
    void Tetrahedron(int t, const TVector3 (&cube)[8], const double (&cv)[8], int z);
    // A cell without caps or null nodes, from which corners are above the level.
    void Surface_Cell(int pattern, int z);
    void Surface_Tetrahedron(int t, const TIso_Case& c, int z);
    void Surface_Triangle(std::uint32_t i0, std::uint32_t i1, std::uint32_t i2);
    void Split(TVector3 A, TVector3 B, TVector3 C, double vA, double vB, double vC, const TFVector3& N);
    void Piece(const TVector3& p0, const TVector3& p1, const TVector3& p2, const TFVector3& N, double value);
    void Caps(int x, int y, int z, const TVector3 (&P)[8], const double (&v)[8]);
    void Solid_Cap(const TVector3* P, const double* v, int n, const TFVector3& N);
    void Contoured_Cap(const TVector3* P, const double* v, int n, const TFVector3& N);
    void Fan(const std::vector<TVector3>& pts, const TFVector3& N, double value);

    TIso_Builder& Iso;
    const TIso_Lattice& L;
    const TBlock& K;
    TSlab& S;
    const TSlab* Next;
    const bool Writing;
    const double Level;
    std::size_t Tri = 0, Extra = 0;
    // Rows y and y + 1 of the cell row being walked (TEdge_Ref::Map).
    std::vector<std::uint32_t> Maps[6];
    std::vector<TVector3> Fan_Points;
    int Words = 0;
    // A null node in the two planes that splits triangles into bands.
    bool Nulls = false;
};

template <typename F>
void TSlab_Walk::Row_Edges(int X, int Y, bool mid, F&& f) const
{
    // Bit i of a row stands for z = Z0 + i; an edge is crossed where its ends' bits differ.
    const int n = K.Z1 - K.Z0 + 1;
    const auto below = [](int count, int w) -> std::uint64_t {
        const int left = count - 64 * w;
        return left >= 64 ? ~0ull : left <= 0 ? 0ull : (1ull << left) - 1;
    };
    // Bit i of the result is bit i + 1 (next) or i - 1 (previous) of the row.
    const auto next = [&](const std::uint64_t* r, int w) {
        return (r[w] >> 1) | (w + 1 < Words ? r[w + 1] << 63 : 0ull);
    };
    const auto previous = [&](const std::uint64_t* r, int w) { return (r[w] << 1) | (w > 0 ? r[w - 1] >> 63 : 0ull); };
    const std::uint64_t* a = Row_Bits(X, Y);
    const std::uint64_t* b = nullptr;
    const std::uint64_t* c = nullptr;
    if (!mid) b = Y < K.Y1 ? Row_Bits(X, Y + 1) : nullptr;
    else b = Row_Bits(X + 1, Y), c = Y > K.Y0 ? Row_Bits(X + 1, Y - 1) : nullptr;
    const int kinds = mid ? Mid_Kinds : Plane_Kinds;
    const int(*step)[3] = mid ? Mid_Step : Plane_Step;
    for (int w = 0; w < Words; ++w) {
        const std::uint64_t full = below(n, w), upper = below(n - 1, w), lower = full & (w == 0 ? ~1ull : ~0ull);
        std::uint64_t m[4];
        if (!mid) {
            m[0] = b ? (a[w] ^ b[w]) & full : 0;
            m[1] = (a[w] ^ next(a, w)) & upper;
            m[2] = b ? (a[w] ^ previous(b, w)) & lower : 0;
            m[3] = 0;
        } else {
            m[0] = (a[w] ^ b[w]) & full;
            m[1] = (a[w] ^ next(b, w)) & upper;
            m[2] = c ? (a[w] ^ c[w]) & full : 0;
            m[3] = c ? (a[w] ^ next(c, w)) & upper : 0;
        }
        for (std::uint64_t any = m[0] | m[1] | m[2] | m[3]; any; any &= any - 1) {
            const int i = std::countr_zero(any), z = K.Z0 + 64 * w + i;
            for (int k = 0; k < kinds; ++k)
                if (m[k] >> i & 1) f(k, z, X + step[k][0], Y + step[k][1], z + step[k][2]);
        }
    }
}

void TSlab_Walk::Count_Edges()
{
    const int rows = K.Y1 - K.Y0 + 1;
    const auto count = [&](std::vector<std::uint32_t>& prefix, int X, bool mid) {
        prefix.assign(static_cast<std::size_t>(rows) + 1, 0);
        for (int y = K.Y0; y <= K.Y1; ++y)
            prefix[static_cast<std::size_t>(y - K.Y0) + 1] = prefix[static_cast<std::size_t>(y - K.Y0)] + Count_Row(X, y, mid);
    };
    count(S.Plane_Rows, S.X, false);
    count(S.Mid_Rows, S.X, true);
    if (S.Last) count(S.Top_Rows, S.X + 1, false);
}

void TSlab_Walk::Write_Vertices()
{
    std::size_t at = S.Vertex_Base;
    const auto write = [&](int X, bool mid) {
        for (int y = K.Y0; y <= K.Y1; ++y)
            Row_Edges(X, y, mid, [&](int, int z, int x1, int y1, int z1) {
                const TVector3 p = Drawing(Iso_Crossing(Node(X, y, z), Value(X, y, z), Node(x1, y1, z1),
                                                        Value(x1, y1, z1), Level));
                // Reversed: the case table's triangles face the lower values.
                TFVector3 g{0, 0, 0};
                if (Iso_Gradient(L, p, g)) g = {-g.X, -g.Y, -g.Z};
                else g = {0, 0, 0};
                Iso.Vertices[at] = p, Iso.Normals[at] = g;
                ++at;
            });
    };
    write(S.X, false);
    write(S.X, true);
    if (S.Last) write(S.X + 1, false);
}

std::uint32_t TSlab_Walk::Row_Base(int X, int Y, bool mid) const
{
    const std::size_t r = static_cast<std::size_t>(Y - K.Y0);
    if (mid) return static_cast<std::uint32_t>(S.Vertex_Base + S.Plane_Rows.back() + S.Mid_Rows[r]);
    if (X == S.X) return static_cast<std::uint32_t>(S.Vertex_Base + S.Plane_Rows[r]);
    if (S.Last) return static_cast<std::uint32_t>(S.Vertex_Base + S.Plane_Rows.back() + S.Mid_Rows.back() + S.Top_Rows[r]);
    return static_cast<std::uint32_t>(Next->Vertex_Base + Next->Plane_Rows[r]);
}

void TSlab_Walk::Fill_Map(std::vector<std::uint32_t>& map, int X, int Y, bool mid) const
{
    const int kinds = mid ? Mid_Kinds : Plane_Kinds;
    map.resize(static_cast<std::size_t>(K.Z1 - K.Z0 + 1) * kinds);
    if (Y < K.Y0 || Y > K.Y1) return;
    std::uint32_t at = Row_Base(X, Y, mid);
    Row_Edges(X, Y, mid, [&](int k, int z, int, int, int) {
        map[static_cast<std::size_t>(z - K.Z0) * kinds + k] = at++;
    });
}

void TSlab_Walk::Walk()
{
    // The walk never reads past the lattice, whatever bounds it is given.
    const TIso_Walk& W = K.W;
    const int x = S.X, n = K.Z1 - K.Z0;
    const bool caps = Iso.CapStyle != csNone;
    if (Writing) {
        Fill_Map(Maps[1], x, K.Y0, false), Fill_Map(Maps[3], x + 1, K.Y0, false), Fill_Map(Maps[5], x, K.Y0, true);
    }
    const auto bit = [](int i) { return i >= 0 ? 1ull << (i & 63) : 0ull; };
    for (int y = K.Y0; y < K.Y1; ++y) {
        if (Writing) {
            // Row y + 1 of the last cell row becomes row y of this one.
            std::swap(Maps[0], Maps[1]), std::swap(Maps[2], Maps[3]), std::swap(Maps[4], Maps[5]);
            Fill_Map(Maps[1], x, y + 1, false), Fill_Map(Maps[3], x + 1, y + 1, false), Fill_Map(Maps[5], x, y + 1, true);
        }
        // The four node rows of the cell row, as Tetra's corners take them: (dx, dy).
        const std::uint64_t* r[2][2] = {{Row_Bits(x, y), Row_Bits(x, y + 1)}, {Row_Bits(x + 1, y), Row_Bits(x + 1, y + 1)}};
        const bool side = caps && (x == W.XStart || x == W.XNodes - 2 || y == W.YStart || y == W.YNodes - 2);
        for (int w = 0; w * 64 < n; ++w) {
            // Most cells lie wholly on one side of the level and make nothing: only cells whose
            // corners differ, and those that caps may close, are visited.
            const auto word = [&](const std::uint64_t* row, int at) { return at < Words ? row[at] : 0ull; };
            const auto next = [&](std::uint64_t v, std::uint64_t following) { return (v >> 1) | (following << 63); };
            const std::uint64_t all = word(r[0][0], w) & word(r[0][1], w) & word(r[1][0], w) & word(r[1][1], w);
            const std::uint64_t all1 = word(r[0][0], w + 1) & word(r[0][1], w + 1) & word(r[1][0], w + 1) & word(r[1][1], w + 1);
            const std::uint64_t any = word(r[0][0], w) | word(r[0][1], w) | word(r[1][0], w) | word(r[1][1], w);
            const std::uint64_t any1 = word(r[0][0], w + 1) | word(r[0][1], w + 1) | word(r[1][0], w + 1) | word(r[1][1], w + 1);
            const int left = n - 64 * w;
            const std::uint64_t cells = left >= 64 ? ~0ull : (1ull << left) - 1;
            std::uint64_t visit = ~(all & next(all, all1)) & (any | next(any, any1)) & cells;
            if (side) visit = cells;
            else if (caps) {
                const int s0 = W.ZStart - K.Z0 - 64 * w, s1 = W.ZNodes - 2 - K.Z0 - 64 * w;
                visit |= ((s0 < 64 ? bit(s0) : 0) | (s1 < 64 ? bit(s1) : 0)) & cells;
            }
            for (; visit; visit &= visit - 1) {
                const int i = std::countr_zero(visit), z = K.Z0 + 64 * w + i;
                const bool cap = caps && (side || z == W.ZStart || z == W.ZNodes - 2);
                if (cap || Nulls) {
                    Cell(x, y, z);
                    continue;
                }
                // Corner c is above the level: bit c of the pattern.
                int pattern = 0;
                for (int c = 0; c < 8; ++c) {
                    const int at = i + Corner[c][2];
                    const std::uint64_t v = at < 64 ? r[Corner[c][0]][Corner[c][1]][w] >> at
                                                    : word(r[Corner[c][0]][Corner[c][1]], w + 1);
                    pattern |= static_cast<int>(v & 1) << c;
                }
                Surface_Cell(pattern, z);
            }
        }
    }
    S.Triangles = Tri - S.Triangle_Base;
    if (!Writing) S.Extras = Extra;
}

void TSlab_Walk::Surface_Cell(int pattern, int z)
{
    const TCube_Cases& cube = Cube_Cases[static_cast<std::size_t>(pattern)];
    if (!Writing) {
        Tri += cube.Triangles;
        return;
    }
    for (int t = 0; t < 6; ++t) Surface_Tetrahedron(t, Cases[cube.Tetra[t]], z);
}

void TSlab_Walk::Surface_Tetrahedron(int t, const TIso_Case& c, int z)
{
    if (!c.EdgeMask) return;
    std::uint32_t id[6];
    for (int e = 0; e < 6; ++e) {
        if (!(c.EdgeMask & (1 << e))) continue;
        const TEdge_Ref& r = Edge_Refs[static_cast<std::size_t>(t)][static_cast<std::size_t>(e)];
        const int kinds = r.Map < 4 ? Plane_Kinds : Mid_Kinds;
        id[e] = Maps[r.Map][static_cast<std::size_t>(z + r.Dz - K.Z0) * kinds + r.Kind];
    }
    for (int k = 0; k < c.Count; ++k) Surface_Triangle(id[c.Tri[k][0]], id[c.Tri[k][1]], id[c.Tri[k][2]]);
}

void TSlab_Walk::Cell(int x, int y, int z)
{
    const TIso_Walk& W = K.W;
    double v[8];
    int above = 0;
    bool nulls = false;
    for (int c = 0; c < 8; ++c) {
        v[c] = Value(x + Corner[c][0], y + Corner[c][1], z + Corner[c][2]);
        above += v[c] >= Level;
        nulls = nulls || Null(v[c]);
    }
    // All corners on one side: every tetrahedron is case 0 or 15.
    const bool crossed = above != 0 && above != 8;
    const bool cap = Iso.CapStyle != csNone && (x == W.XStart || x == W.XNodes - 2 || y == W.YStart ||
                                              y == W.YNodes - 2 || z == W.ZStart || z == W.ZNodes - 2);
    if (!crossed && !cap) return;
    // Corner positions only for what is not on the shared vertices: band pieces and caps.
    nulls = nulls && Iso.IsoStyle == isContoured;
    TVector3 P[8];
    if (cap || nulls)
        for (int c = 0; c < 8; ++c) P[c] = Node(x + Corner[c][0], y + Corner[c][1], z + Corner[c][2]);
    if (crossed)
        for (int t = 0; t < 6; ++t) Tetrahedron(t, P, v, z);
    if (cap) Caps(x, y, z, P, v);
}

void TSlab_Walk::Tetrahedron(int t, const TVector3 (&cube)[8], const double (&cv)[8], int z)
{
    const int* q = Tetra[t];
    const double v[4] = {cv[q[0]], cv[q[1]], cv[q[2]], cv[q[3]]};
    int index = 0;
    for (int i = 0; i < 4; ++i)
        if (v[i] >= Level) index |= 1 << i;
    const TIso_Case& c = Cases[index];
    if (!c.EdgeMask) return;
    bool nulls = false;
    if (Iso.IsoStyle == isContoured)
        for (double value : v) nulls = nulls || Null(value);
    if (!nulls) {
        if (!Writing) Tri += static_cast<std::size_t>(c.Count);
        else Surface_Tetrahedron(t, c, z);
        return;
    }
    const TVector3 P[4] = {cube[q[0]], cube[q[1]], cube[q[2]], cube[q[3]]};
    TVector3 point[6];
    double value[6];
    for (int e = 0; e < 6; ++e) {
        if (!(c.EdgeMask & (1 << e))) continue;
        const int a = Edge[e][0], b = Edge[e][1];
        point[e] = Drawing(Iso_Crossing(P[a], v[a], P[b], v[b], Level));
        value[e] = !Null(v[a]) && !Null(v[b]) ? Level : !Null(v[a]) ? v[a] : v[b];
    }
    for (int k = 0; k < c.Count; ++k) {
        const int e0 = c.Tri[k][0], e1 = c.Tri[k][1], e2 = c.Tri[k][2];
        // (p2 - p1) x (p1 - p0)
        const TFVector3 N = Facet(point[e2], point[e1], point[e0]);
        Split(point[e0], point[e1], point[e2], value[e0], value[e1], value[e2], N);
    }
}

void TSlab_Walk::Surface_Triangle(std::uint32_t i0, std::uint32_t i1, std::uint32_t i2)
{
    const std::size_t k = 3 * Tri;
    const std::uint32_t corner[3] = {i2, i1, i0};
    for (int i = 0; i < 3; ++i) Iso.Indices[k + static_cast<std::size_t>(i)] = corner[i];
    Iso.TriValue[Tri] = Level;
    ++Tri;
    // Each corner's normal is the facet's turned to the gradient (the facet's own when it lies
    // on an axis or there is no gradient); only the side matters, so the facet is normalised
    // only where its cross product leaves that, or the axis test, in doubt.
    const TVector3 &a = Iso.Vertices[i2], &b = Iso.Vertices[i1], &c = Iso.Vertices[i0];
    const TFVector3 r = Facet_Cross(a, b, c);
    const float size = std::fabs(r.X) + std::fabs(r.Y) + std::fabs(r.Z);
    bool clear = size > 0 && std::isfinite(size) &&
                 (std::fabs(r.X) > 1e-6f * size) + (std::fabs(r.Y) > 1e-6f * size) + (std::fabs(r.Z) > 1e-6f * size) >= 2;
    bool turn[3] = {false, false, false};
    for (int i = 0; clear && i < 3; ++i) {
        const TFVector3& g = Iso.Normals[corner[i]];
        // The stored normal is the gradient reversed.
        const float d = -(g.X * r.X + g.Y * r.Y + g.Z * r.Z);
        clear = !Zero_Normal(g) && std::fabs(d) > 1e-5f * size;
        turn[i] = d > 0;
    }
    if (clear) {
        for (int i = 0; i < 3; ++i)
            if (turn[i]) {
                const TFVector3& g = Iso.Normals[corner[i]];
                S.Corner_Normals.push_back({k + static_cast<std::size_t>(i), {-g.X, -g.Y, -g.Z}});
            }
        return;
    }
    const TFVector3 N = Normalised(r.X, r.Y, r.Z);
    const bool axis = Axis_Normal(N);
    for (int i = 0; i < 3; ++i) {
        const TFVector3& g = Iso.Normals[corner[i]];
        const TFVector3 n = axis || Zero_Normal(g) ? N : Turned_To({-g.X, -g.Y, -g.Z}, N);
        if (!Same_Normal(n, g)) S.Corner_Normals.push_back({k + static_cast<std::size_t>(i), n});
    }
}

void TSlab_Walk::Piece(const TVector3& p0, const TVector3& p1, const TVector3& p2, const TFVector3& N,
                       double value)
{
    if (!Writing) {
        ++Tri, Extra += 3;
        return;
    }
    const bool axis = Axis_Normal(N);
    const std::size_t k = 3 * Tri;
    const TVector3* p[3] = {&p2, &p1, &p0};
    for (int i = 0; i < 3; ++i) {
        TFVector3 n = N;
        if (!axis && Iso_Gradient(L, *p[i], n)) n = Turned_To(n, N);
        else n = N;
        Iso.Vertices[Extra] = *p[i], Iso.Normals[Extra] = n;
        Iso.Indices[k + static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(Extra);
        ++Extra;
    }
    Iso.TriValue[Tri] = value;
    ++Tri;
}

void TSlab_Walk::Split(TVector3 A, TVector3 B, TVector3 C, double vA, double vB, double vC, const TFVector3& N)
{
    struct TStep {
        TVector3 A, B, C;
        double vA, vB, vC;
    };
    // Depth-first in the order the recursion takes them: (P1, P2, C) before (B, P2, C).
    std::vector<TStep> stack{{A, B, C, vA, vB, vC}};
    const auto store = [&](const TVector3& a, const TVector3& b, const TVector3& c, double value) {
        if (Opposite(Facet(a, b, c), N)) Piece(a, c, b, N, value);
        else Piece(a, b, c, N, value);
    };
    const TColorTable* table = Iso.Table;
    for (int steps = 0; !stack.empty() && steps < Split_Depth_Limit; ++steps) {
        TStep s = stack.back();
        stack.pop_back();
        if (!table) {
            store(s.A, s.B, s.C, s.vA);
            continue;
        }
        int kA = table->Index(s.vA), kB = table->Index(s.vB), kC = table->Index(s.vC);
        if (kA < 0 || kB < 0 || kC < 0) continue;
        if (kA == kB && kB == kC) {
            store(s.A, s.B, s.C, s.vA);
            continue;
        }
        if (s.vA > s.vB) std::swap(s.A, s.B), std::swap(s.vA, s.vB), std::swap(kA, kB);
        if (s.vA > s.vC) std::swap(s.A, s.C), std::swap(s.vA, s.vC), std::swap(kA, kC);
        if (s.vB > s.vC) std::swap(s.B, s.C), std::swap(s.vB, s.vC), std::swap(kB, kC);
        const double m = table->GetColorEntry(kA).max;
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

void TSlab_Walk::Caps(int x, int y, int z, const TVector3 (&P)[8], const double (&v)[8])
{
    const TIso_Walk& W = K.W;
    const int at[3] = {x, y, z}, start[3] = {W.XStart, W.YStart, W.ZStart},
              end[3] = {W.XNodes - 2, W.YNodes - 2, W.ZNodes - 2};
    for (int axis = 0; axis < 3; ++axis) {
        const TCap_Face* f = at[axis] == start[axis] ? &Faces[axis][0] : at[axis] == end[axis] ? &Faces[axis][1] : nullptr;
        if (!f) continue;
        bool any = false;
        for (int c : f->Corners) any = any || v[c] >= Level;
        if (!any) continue;
        const TFVector3 N{f->Normal[0], f->Normal[1], f->Normal[2]};
        const int* q = f->Corners;
        // The face as the tetrahedra cut it, each half walked in the face's order.
        const int halves[2][3] = {{q[0], q[1], f->Diagonal02 ? q[2] : q[3]},
                                  {f->Diagonal02 ? q[0] : q[1], q[2], q[3]}};
        for (const auto& h : halves) {
            const TVector3 hp[3] = {P[h[0]], P[h[1]], P[h[2]]};
            const double hv[3] = {v[h[0]], v[h[1]], v[h[2]]};
            if (Iso.CapStyle == csContoured) Contoured_Cap(hp, hv, 3, N);
            else Solid_Cap(hp, hv, 3, N);
        }
    }
}

void TSlab_Walk::Fan(const std::vector<TVector3>& pts, const TFVector3& N, double value)
{
    for (std::size_t i = 2; i < pts.size(); ++i) Piece(Drawing(pts[0]), Drawing(pts[i - 1]), Drawing(pts[i]), N, value);
}

void TSlab_Walk::Solid_Cap(const TVector3* P, const double* v, int n, const TFVector3& N)
{
    std::vector<TVector3>& pts = Fan_Points;
    pts.clear();
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (v[i] >= Level) {
            pts.push_back(P[i]);
            if (v[j] < Level) pts.push_back(Iso_Crossing(P[i], v[i], P[j], v[j], Level));
        } else if (v[j] >= Level) {
            pts.push_back(Iso_Crossing(P[i], v[i], P[j], v[j], Level));
        }
    }
    Fan(pts, N, Level);
}

void TSlab_Walk::Contoured_Cap(const TVector3* P, const double* v, int n, const TFVector3& N)
{
    const double interval = Iso.ContourInterval;
    if (!std::isfinite(interval) || interval <= 0) return;
    std::vector<TVector3>& pts = Fan_Points;
    for (double lo = Level; lo < Iso.GMax;) {
        if (lo > 0 && interval > std::numeric_limits<double>::max() - lo) break;
        const double hi = lo + interval;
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
        Fan(pts, N, Iso.SolidScheme ? Level : lo);
        lo = hi;
    }
}

}  // namespace

const TIso_Case& Iso_Case(int index) { return Cases[index & 15]; }

void* Iso_Allocate(std::size_t bytes)
{
    constexpr std::size_t huge = std::size_t{2} << 20;
    if (bytes < 2 * huge) {
        void* p = std::malloc(std::max<std::size_t>(bytes, 1));
        if (!p) throw std::bad_alloc();
        return p;
    }
    void* p = std::aligned_alloc(huge, (bytes + huge - 1) / huge * huge);
    if (!p) throw std::bad_alloc();
    ::madvise(p, bytes, MADV_HUGEPAGE);
    return p;
}

void Iso_Free(void* p) noexcept { std::free(p); }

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
    // Released, not kept: a new level's mesh may be far smaller.
    Vertices = {}, Normals = {}, Indices = {}, TriValue = {}, CornerNormals = {};
    if (!L.Values || L.XNodes <= 0 || L.YNodes <= 0 || L.ZNodes <= 0) return false;
    std::vector<TIso_Walk> walks;
    if (Cut) {
        const std::array<TIso_Walk, 3> b = Cutout_Walk_Blocks(full, *Cut, L.XNodes, L.YNodes, L.ZNodes);
        walks.assign(b.begin(), b.end());
    } else {
        walks.push_back(full);
    }
    std::vector<TBlock> blocks;
    std::vector<TSlab> slabs;
    long long cells = 0;
    for (const TIso_Walk& w : walks) {
        TBlock b;
        b.W = w;
        b.X0 = std::max(w.XStart, 0), b.X1 = std::min(w.XNodes, L.XNodes) - 1;
        b.Y0 = std::max(w.YStart, 0), b.Y1 = std::min(w.YNodes, L.YNodes) - 1;
        b.Z0 = std::max(w.ZStart, 0), b.Z1 = std::min(w.ZNodes, L.ZNodes) - 1;
        if (b.X1 <= b.X0 || b.Y1 <= b.Y0 || b.Z1 <= b.Z0) continue;
        b.Words = (b.Z1 - b.Z0 + 64) / 64;
        b.Bits.resize(static_cast<std::size_t>(b.X1 - b.X0 + 1) * static_cast<std::size_t>(b.Y1 - b.Y0 + 1) * b.Row_Words());
        b.Null_Planes.resize(static_cast<std::size_t>(b.X1 - b.X0 + 1));
        cells += static_cast<long long>(b.X1 - b.X0) * (b.Y1 - b.Y0) * (b.Z1 - b.Z0);
        for (int x = b.X0; x < b.X1; ++x) {
            TSlab s;
            s.Block = static_cast<int>(blocks.size()), s.X = x, s.Last = x == b.X1 - 1;
            slabs.push_back(std::move(s));
        }
        blocks.push_back(std::move(b));
    }
    if (slabs.empty()) return false;

    const std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
    const bool parallel = cells >= Parallel_Cells && pool->Workers() > 1;
    const int count = static_cast<int>(slabs.size());
    const auto each = [&](const std::function<void(TSlab&, const TSlab*, const TBlock&)>& f) {
        const auto one = [&](int k) {
            TSlab& s = slabs[static_cast<std::size_t>(k)];
            f(s, s.Last ? nullptr : &slabs[static_cast<std::size_t>(k) + 1], blocks[static_cast<std::size_t>(s.Block)]);
        };
        if (parallel) pool->For(0, count - 1, one);
        else
            for (int k = 0; k < count; ++k) one(k);
    };

    // The node planes as bits, each once: every pass reads them.
    std::vector<std::pair<int, int>> planes;
    for (std::size_t k = 0; k < blocks.size(); ++k)
        for (int X = blocks[k].X0; X <= blocks[k].X1; ++X) planes.push_back({static_cast<int>(k), X});
    const auto take = [&](int k) {
        const auto [block, X] = planes[static_cast<std::size_t>(k)];
        blocks[static_cast<std::size_t>(block)].Take_Plane(L, IsoLevel, X);
    };
    if (parallel) pool->For(0, static_cast<int>(planes.size()) - 1, take);
    else
        for (int k = 0; k < static_cast<int>(planes.size()); ++k) take(k);

    // Counting: each slab's edges, triangles and own piece vertices.
    each([&](TSlab& s, const TSlab* next, const TBlock& b) {
        TSlab_Walk w(*this, L, b, s, next, false);
        w.Count_Edges();
        w.Walk();
    });
    std::size_t vertices = 0, triangles = 0;
    for (TSlab& s : slabs) {
        s.Vertex_Base = vertices, s.Triangle_Base = triangles;
        vertices += s.Own_Edges() + s.Extras, triangles += s.Triangles;
    }
    // Vertex numbers are 32 bits and the count an int.
    if (triangles == 0 || vertices > std::numeric_limits<std::uint32_t>::max() ||
        triangles > static_cast<std::size_t>(std::numeric_limits<int>::max()) / 3)
        return false;
    Vertices.resize(vertices), Normals.resize(vertices);
    Indices.resize(3 * triangles), TriValue.resize(triangles);

    // Every vertex on a cell edge first, so that the walk finds the normals of its neighbours'.
    each([&](TSlab& s, const TSlab* next, const TBlock& b) { TSlab_Walk(*this, L, b, s, next, true).Write_Vertices(); });
    each([&](TSlab& s, const TSlab* next, const TBlock& b) { TSlab_Walk(*this, L, b, s, next, true).Walk(); });

    std::size_t corners = 0;
    for (const TSlab& s : slabs) corners += s.Corner_Normals.size();
    CornerNormals.reserve(corners);
    for (const TSlab& s : slabs) CornerNormals.insert(CornerNormals.end(), s.Corner_Normals.begin(), s.Corner_Normals.end());
    TriCount = static_cast<int>(triangles);
    return true;
}

TFVector3 TIso_Builder::Corner_Normal(std::size_t k) const
{
    const auto it = std::lower_bound(CornerNormals.begin(), CornerNormals.end(), k,
                                     [](const TIso_Corner_Normal& c, std::size_t at) { return c.Corner < at; });
    if (it != CornerNormals.end() && it->Corner == k) return it->Normal;
    return Normals[Indices[k]];
}

T3DColor TIso_Builder::ValueColor(double value) const
{
    T3DColor c = Fill;
    if (Table) c = Table->GetColorEntry(Table->Index(value)).Color;
    c.Alpha = Opacity;
    return c;
}

bool Iso_Gradient(const TIso_Lattice& L, const TVector3& p, TFVector3& g)
{
    if (!L.Values || L.XNodes < 2 || L.YNodes < 2 || L.ZNodes < 2) return false;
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
    g = Normalised(static_cast<float>(dx), static_cast<float>(dz), static_cast<float>(dy));
    return true;
}

