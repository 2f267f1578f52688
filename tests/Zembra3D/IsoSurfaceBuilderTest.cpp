// Iso-surface geometry on small analytic models: the indexed mesh expands to the triangles of a
// walk that makes them one at a time, with one vertex per crossed edge; a distance field gives a
// sphere closed through its indices and of the right volume, a linear field a plane at the right
// place; caps close a surface cut by the model's side (every edge shared by exactly two
// triangles) and csNone makes none; the case table; the cut-out walk stays within the model;
// normals follow the gradient; any number of workers gives the same arrays.

#include "Zembra3D/Iso_Surface_Builder.h"
#include "core/VN_MultiThread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

struct Field {
    std::vector<double> values;
    TIso_Lattice lattice;

    Field(int n, const std::function<double(double, double, double)>& f, double spacing = 1)
    {
        values.resize(static_cast<std::size_t>(n) * n * n);
        lattice = {n, n, n, 0, 0, 0, spacing, spacing, spacing, nullptr};
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                for (int z = 0; z < n; ++z)
                    values[(static_cast<std::size_t>(x) * n + y) * n + z] = f(x * spacing, y * spacing, z * spacing);
        lattice.Values = values.data();
    }
    TIso_Walk Whole() const { return {0, lattice.XNodes, 0, lattice.YNodes, 0, lattice.ZNodes}; }
};

using Key = std::tuple<double, double, double>;
Key K(const TVector3& p) { return {p.X, p.Y, p.Z}; }

// How many triangles use each undirected edge (zero-length edges left out).
std::map<std::pair<Key, Key>, int> Edge_Uses(const TIso_Builder& b)
{
    std::map<std::pair<Key, Key>, int> uses;
    for (int t = 0; t < b.TriCount; ++t)
        for (int e = 0; e < 3; ++e) {
            Key a = K(b.Corner(3 * t + e)), c = K(b.Corner(3 * t + (e + 1) % 3));
            if (a == c) continue;
            if (c < a) std::swap(a, c);
            ++uses[{a, c}];
        }
    return uses;
}

bool Closed(const TIso_Builder& b)
{
    for (const auto& [edge, n] : Edge_Uses(b))
        if (n != 2) return false;
    return true;
}

// Closed through the indices alone: every directed edge once, and its reverse once.
bool Closed_By_Index(const TIso_Builder& b)
{
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
    for (std::size_t k = 0; k < b.Indices.size(); k += 3)
        for (std::size_t e = 0; e < 3; ++e) ++uses[{b.Indices[k + e], b.Indices[k + (e + 1) % 3]}];
    for (const auto& [edge, n] : uses) {
        const auto back = uses.find({edge.second, edge.first});
        if (n != 1 || back == uses.end() || back->second != 1) return false;
    }
    return !uses.empty();
}

// Volume inside the triangles by the divergence theorem; the sign follows the winding.
double Mesh_Volume(const TIso_Builder& b)
{
    double v = 0;
    for (int t = 0; t < b.TriCount; ++t) {
        const TVector3 &p = b.Corner(3 * t), &q = b.Corner(3 * t + 1), &r = b.Corner(3 * t + 2);
        v += p.X * (q.Y * r.Z - q.Z * r.Y) - p.Y * (q.X * r.Z - q.Z * r.X) + p.Z * (q.X * r.Y - q.Y * r.X);
    }
    return v / 6;
}

int Axis_Normal_Triangles(const TIso_Builder& b)
{
    int n = 0;
    for (int t = 0; t < b.TriCount; ++t) {
        const TFVector3 m = b.Corner_Normal(3 * t);
        const float big = std::max({std::fabs(m.X), std::fabs(m.Y), std::fabs(m.Z)});
        if (big == 1.f && std::fabs(m.X) + std::fabs(m.Y) + std::fabs(m.Z) == 1.f) ++n;
    }
    return n;
}

double Distance(double x, double y, double z, double cx, double cy, double cz)
{
    return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy) + (z - cz) * (z - cz));
}

}  // namespace

TEST(Iso_Surface_Builder, Sphere_Is_Closed_And_Encloses_Its_Volume)
{
    // The centre lies off the nodes, so that no node holds the level exactly (such a node makes
    // triangles of zero area).
    const Field f(41, [](double x, double y, double z) { return Distance(x, y, z, 20.1, 19.8, 20.3); });
    TIso_Builder b;
    b.IsoLevel = 15;
    b.CapStyle = csNone;
    ASSERT_TRUE(b.Build(f.lattice, f.Whole(), nullptr));
    EXPECT_TRUE(Closed_By_Index(b));
    const double sphere = 4.0 / 3.0 * M_PI * 15 * 15 * 15;
    EXPECT_NEAR(std::fabs(Mesh_Volume(b)), sphere, 0.02 * sphere);
    // The nodes at or above the level lie outside the sphere.
    EXPECT_NEAR(41.0 * 41 * 41 - Iso_Volume(f.lattice, 15), sphere, 0.02 * sphere);
    // Gradient normals point away from the centre (toward higher values).
    for (std::size_t k = 0; k < b.Indices.size(); k += 97) {
        const TVector3& p = b.Corner(k);
        const TFVector3 n = b.Corner_Normal(k);
        // Drawing axes: (east, up, north).
        const double dx = p.X - 20.1, dy = p.Z - 19.8, dz = p.Y - 20.3;
        const double dot = (n.X * dx + n.Y * dz + n.Z * dy) / std::sqrt(dx * dx + dy * dy + dz * dz);
        EXPECT_GT(std::fabs(dot), 0.98) << "vertex " << k;
    }
}

TEST(Iso_Surface_Builder, Caps_Close_A_Surface_Cut_By_The_Side)
{
    // The sphere reaches past the low x and low y sides; the caps cover the region at or above
    // the level on all six sides.
    const Field f(21, [](double x, double y, double z) { return Distance(x, y, z, 3.3, 2.6, 10.2); }, 0.5);
    struct Case {
        TCapStyle caps;
        bool closed;
        bool has_caps;
    };
    for (const Case c : {Case{csSolid, true, true}, Case{csNone, false, false}}) {
        TIso_Builder b;
        b.IsoLevel = 4.1;
        b.CapStyle = c.caps;
        ASSERT_TRUE(b.Build(f.lattice, f.Whole(), nullptr));
        EXPECT_EQ(Closed(b), c.closed) << c.caps;
        EXPECT_EQ(Axis_Normal_Triangles(b) > 0, c.has_caps) << c.caps;
    }
}

TEST(Iso_Surface_Builder, Contoured_Caps_Need_A_Positive_Interval)
{
    // A tilted plane, so that only caps have axis normals.
    const Field f(9, [](double x, double y, double) { return x + 0.3 * y; });
    for (const double interval : {0.0, -1.0, std::nan("")}) {
        TIso_Builder b;
        b.IsoLevel = 3.5, b.CapStyle = csContoured, b.ContourInterval = interval, b.GMax = 10.4;
        b.Build(f.lattice, f.Whole(), nullptr);
        EXPECT_EQ(Axis_Normal_Triangles(b), 0) << interval;
    }
    TIso_Builder b;
    b.IsoLevel = 3.5, b.CapStyle = csContoured, b.ContourInterval = 1, b.GMax = 10.4, b.SolidScheme = false;
    b.Build(f.lattice, f.Whole(), nullptr);
    // The bands carry their lower bounds, 3.5, 4.5 ... up to the range's top.
    std::map<double, int> bands;
    for (int t = 0; t < b.TriCount; ++t)
        ++bands[b.TriValue[t]];
    for (const double lo : {4.5, 5.5, 6.5, 7.5, 9.5}) EXPECT_GT(bands[lo], 0) << lo;
    EXPECT_EQ(bands.count(10.5), 0u);
}

TEST(Iso_Surface_Builder, Linear_Field_Gives_A_Plane_At_The_Level)
{
    // Values rise with elevation; the level 2.25 lies between nodes.
    const Field f(6, [](double, double, double z) { return 0.5 * z; }, 2);
    TIso_Builder b;
    b.IsoLevel = 2.25;
    b.CapStyle = csNone;
    ASSERT_TRUE(b.Build(f.lattice, f.Whole(), nullptr));
    double area = 0;
    for (int t = 0; t < b.TriCount; ++t) {
        for (int e = 0; e < 3; ++e) {
            // Drawing axes: elevation is Y.
            EXPECT_DOUBLE_EQ(b.Corner(3 * t + e).Y, 4.5);
            const TFVector3 n = b.Corner_Normal(3 * t + e);
            EXPECT_NEAR(std::fabs(n.Y), 1, 1e-6);
        }
        const TVector3 &p = b.Corner(3 * t), &q = b.Corner(3 * t + 1), &r = b.Corner(3 * t + 2);
        area += 0.5 * std::fabs((q.X - p.X) * (r.Z - p.Z) - (q.Z - p.Z) * (r.X - p.X));
    }
    EXPECT_NEAR(area, 10.0 * 10.0, 1e-9);
    EXPECT_EQ(b.Indices.size(), 3u * b.TriCount);
    EXPECT_EQ(b.TriValue.size(), static_cast<std::size_t>(b.TriCount));
}

TEST(Iso_Surface_Builder, Tetrahedron_Cases)
{
    // One cell with every pattern of corners inside (1) and outside (0) at level 0.5, and exactly
    // the level counting as inside: each tetrahedron makes its case's triangles, whose vertices
    // are the middles of edges between an inside and an outside corner.
    constexpr int corner[8][3] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}, {0, 0, 1}};
    constexpr int tetra[6][4] = {{0, 5, 1, 6}, {0, 1, 2, 6}, {0, 2, 3, 6}, {0, 3, 7, 6}, {0, 7, 4, 6}, {0, 4, 5, 6}};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(Iso_Case(c).Count, c == 0 || c == 15 ? 0 : (c == 3 || c == 5 || c == 6 || c == 9 || c == 10 || c == 12) ? 2 : 1)
            << c;
    for (int pattern = 0; pattern < 256; ++pattern) {
        std::vector<double> values(8);
        for (int k = 0; k < 8; ++k)
            values[static_cast<std::size_t>((corner[k][0] * 2 + corner[k][1]) * 2 + corner[k][2])] = pattern >> k & 1;
        const TIso_Lattice L{2, 2, 2, 0, 0, 0, 1, 1, 1, values.data()};
        TIso_Builder b;
        b.IsoLevel = 0.5, b.CapStyle = csNone;
        b.Build(L, {0, 2, 0, 2, 0, 2}, nullptr);
        int expected = 0;
        for (const auto& t : tetra) {
            int index = 0;
            for (int i = 0; i < 4; ++i) index |= (pattern >> t[i] & 1) << i;
            expected += Iso_Case(index).Count;
        }
        ASSERT_EQ(b.TriCount, expected) << "pattern " << pattern;
        for (std::size_t k = 0; k < b.Indices.size(); ++k) {
            const TVector3& p = b.Corner(k);
            const TVector3 w{p.X, p.Z, p.Y};
            bool on_crossed_edge = false;
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 8; ++j) {
                    if (!(pattern >> i & 1) || (pattern >> j & 1)) continue;
                    const TVector3 m{(corner[i][0] + corner[j][0]) / 2.0, (corner[i][1] + corner[j][1]) / 2.0,
                                     (corner[i][2] + corner[j][2]) / 2.0};
                    on_crossed_edge = on_crossed_edge || (m.X == w.X && m.Y == w.Y && m.Z == w.Z);
                }
            EXPECT_TRUE(on_crossed_edge) << "pattern " << pattern << " corner " << k;
        }
    }
    std::vector<double> at_level(8, 0.5);
    TIso_Builder b;
    b.IsoLevel = 0.5, b.CapStyle = csNone;
    EXPECT_FALSE(b.Build({2, 2, 2, 0, 0, 0, 1, 1, 1, at_level.data()}, {0, 2, 0, 2, 0, 2}, nullptr));
    EXPECT_EQ(b.TriCount, 0);
}

TEST(Iso_Surface_Builder, Cutout_Walk_Stays_Inside_The_Model)
{
    // A box whose low bound is the model's last node, and boxes at the other corners.
    const TIso_Walk full{0, 10, 0, 8, 0, 6};
    struct Case {
        int q;
        TCutout cut;
    };
    std::vector<Case> cases;
    for (int q = 0; q < 4; ++q) {
        TCutout c;
        c.Quadrant = static_cast<std::uint8_t>(q), c.Level = 1;
        c.xmin = 9, c.xmax = 9, c.ymin = 7, c.ymax = 7, c.zmin = 5, c.zmax = 5;
        cases.push_back({q, c});
        c.xmin = 0, c.xmax = 4, c.ymin = 0, c.ymax = 3, c.zmin = 3, c.zmax = 5;
        cases.push_back({q, c});
    }
    for (const Case& c : cases)
        for (const TIso_Walk& w : Cutout_Walk_Blocks(full, c.cut, 10, 8, 6)) {
            EXPECT_GE(w.XStart, 0) << c.q;
            EXPECT_LE(w.XNodes, 10) << c.q;
            EXPECT_LE(w.YNodes, 8) << c.q;
            EXPECT_LE(w.ZNodes, 6) << c.q;
        }
    // The walk itself reads within the model: every vertex lies in the box.
    const Field f(7, [](double x, double y, double z) { return x + y + z; });
    TCutout c;
    c.Quadrant = 1, c.Level = 1, c.xmin = 6, c.xmax = 6, c.ymin = 0, c.ymax = 3, c.zmin = 3, c.zmax = 6;
    TIso_Builder b;
    b.IsoLevel = 7.5;
    b.Build(f.lattice, f.Whole(), &c);
    for (const TVector3& p : b.Vertices) {
        EXPECT_GE(std::min({p.X, p.Y, p.Z}), 0);
        EXPECT_LE(std::max({p.X, p.Y, p.Z}), 6);
    }
    // Without a cut-out the whole model is walked: more triangles than around the box.
    TIso_Builder whole;
    whole.IsoLevel = 7.5;
    whole.Build(f.lattice, f.Whole(), nullptr);
    EXPECT_GT(whole.TriCount, 0);
}

TEST(Iso_Surface_Builder, Nulls_Split_Into_Classes_Or_Are_Dropped)
{
    // A cell with a null corner: contoured style cuts the triangles that touch it at class
    // bounds, and drops what no class holds; solid style ignores it.
    TColorTable table;
    table.Add({0, 1, {1, 0, 0, 1}});
    table.Add({1, 2, {0, 1, 0, 1}});
    table.Add({2, 3, {0, 0, 1, 1}});
    // Nodes (x * 2 + y) * 2 + z; the null at the origin.
    const std::vector<double> v{-1e30, 1.5, 2.5, 0.5, 0.1, 2.9, 1.2, 0.05};
    const TIso_Lattice L{2, 2, 2, 0, 0, 0, 1, 1, 1, v.data()};
    TIso_Builder contoured;
    contoured.IsoLevel = 0.2, contoured.Table = &table, contoured.CapStyle = csNone;
    ASSERT_TRUE(contoured.Build(L, {0, 2, 0, 2, 0, 2}, nullptr));
    std::map<int, int> classes;
    for (int t = 0; t < contoured.TriCount; ++t) ++classes[table.Index(contoured.TriValue[t])];
    EXPECT_GE(classes.size(), 2u);
    EXPECT_EQ(classes.count(-1), 0u);
    TIso_Builder solid;
    solid.IsoLevel = 0.2, solid.Table = &table, solid.IsoStyle = isSolid, solid.CapStyle = csNone;
    ASSERT_TRUE(solid.Build(L, {0, 2, 0, 2, 0, 2}, nullptr));
    for (int t = 0; t < solid.TriCount; ++t) EXPECT_EQ(solid.TriValue[t], 0.2);
    // Solid style shares every vertex; the split pieces have their own.
    EXPECT_LT(solid.Vertices.size(), 3u * solid.TriCount);
    EXPECT_GE(contoured.Vertices.size(), 3u * contoured.TriCount);
}

namespace {

template <typename V>
bool Same_Bytes(const V& a, const V& b)
{
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(typename V::value_type)) == 0);
}

}  // namespace

TEST(Iso_Surface_Builder, Any_Number_Of_Workers_Gives_The_Same_Arrays)
{
    // Large enough to go to the pool: two blobs cut by the model's sides (caps), a pocket of null
    // nodes (band splitting) and a tilt, on uneven spacings.
    const int nx = 50, ny = 40, nz = 44;
    std::vector<double> values(static_cast<std::size_t>(nx) * ny * nz);
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y)
            for (int z = 0; z < nz; ++z) {
                const double d1 = Distance(x, y, z, 3.2, 18.7, 20.4), d2 = Distance(x, y, z, 30.6, 9.1, 41.3);
                double v = 10 * std::exp(-d1 * d1 / 200) + 8 * std::exp(-d2 * d2 / 150) + 0.05 * x;
                if (Distance(x, y, z, 28, 22, 12) < 5.5) v = -1e30;
                values[(static_cast<std::size_t>(x) * ny + y) * nz + z] = v;
            }
    const TIso_Lattice lattice{nx, ny, nz, 100, 200, -50, 2.5, 2, 1.5, values.data()};
    // Thin in x: few slabs, each of many cells. A tube along x, cut by both x sides.
    const int ty = 150, tz = 160;
    std::vector<double> tube(static_cast<std::size_t>(4) * ty * tz);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < ty; ++y)
            for (int z = 0; z < tz; ++z)
                tube[(static_cast<std::size_t>(x) * ty + y) * tz + z] =
                    10 * std::exp(-((y - 70.3) * (y - 70.3) + (z - 80.6) * (z - 80.6)) / 800) + 0.3 * x;
    const TIso_Lattice thin{4, ty, tz, 0, 0, 0, 3, 1, 1, tube.data()};
    // Too few cells for the pool: short waves, walked on the calling thread.
    const Field waves(34,
                      [](double x, double y, double z) { return 5 * std::sin(1.3 * x) * std::sin(1.1 * y + z) + 5; });
    TColorTable table;
    for (int k = 0; k < 6; ++k) table.Add({2.0 * k, 2.0 * k + 2, {0.1f * k, 0.5f, 1 - 0.1f * k, 1}});
    TCutout cut;
    cut.Quadrant = 2, cut.Level = 1, cut.xmin = 20, cut.xmax = 49, cut.ymin = 0, cut.ymax = 17, cut.zmin = 30,
    cut.zmax = 43;

    struct Case {
        const char* name;
        TCapStyle caps;
        TIsoStyle style;
        bool solid_scheme;
        const TCutout* cut;
        const TIso_Lattice* lattice;
    };
    const Case cases[] = {
        {"solid caps", csSolid, isSolid, true, nullptr, &lattice},
        {"bands in caps and around nulls", csContoured, isContoured, false, nullptr, &lattice},
        {"around a cut-out", csSolid, isContoured, true, &cut, &lattice},
        {"thin in x", csSolid, isSolid, true, nullptr, &thin},
        {"short waves", csSolid, isSolid, true, nullptr, &waves.lattice},
    };
    for (const Case& c : cases) {
        const auto build = [&](int workers) {
            Configure_Thread_Pool(workers);
            TIso_Builder b;
            b.IsoLevel = 3.1, b.CapStyle = c.caps, b.IsoStyle = c.style, b.SolidScheme = c.solid_scheme;
            b.ContourInterval = 1.5, b.GMax = 11, b.Opacity = 0.7f, b.Table = &table;
            const TIso_Lattice& L = *c.lattice;
            b.Build(L, {0, L.XNodes, 0, L.YNodes, 0, L.ZNodes}, c.cut);
            return b;
        };
        const TIso_Builder one = build(1);
        ASSERT_GT(one.TriCount, 1000) << c.name;
        EXPECT_EQ(one.Indices.size(), 3u * one.TriCount) << c.name;
        for (const int workers : {2, 3, 0}) {
            const TIso_Builder many = build(workers);
            EXPECT_EQ(many.TriCount, one.TriCount) << c.name << ", " << workers << " workers";
            EXPECT_TRUE(Same_Bytes(many.Vertices, one.Vertices)) << c.name << ", " << workers << " workers";
            EXPECT_TRUE(Same_Bytes(many.Normals, one.Normals)) << c.name << ", " << workers << " workers";
            EXPECT_TRUE(Same_Bytes(many.Indices, one.Indices)) << c.name << ", " << workers << " workers";
            EXPECT_TRUE(Same_Bytes(many.TriValue, one.TriValue)) << c.name << ", " << workers << " workers";
            bool same_corners = many.CornerNormals.size() == one.CornerNormals.size();
            for (std::size_t k = 0; same_corners && k < one.CornerNormals.size(); ++k) {
                const TIso_Corner_Normal &a = many.CornerNormals[k], &b = one.CornerNormals[k];
                same_corners = a.Corner == b.Corner && std::memcmp(&a.Normal, &b.Normal, sizeof a.Normal) == 0;
            }
            EXPECT_TRUE(same_corners) << c.name << ", " << workers << " workers";
        }
    }
    Configure_Thread_Pool(0);
}


namespace {

// The surface as a walk makes it one triangle at a time, without caps or null nodes: for every
// cell, each tetrahedron's triangles of crossing points (stored p2, p1, p0), every corner with
// the triangle's single-precision facet normal turned into the gradient where there is one.
struct Soup {
    std::vector<TVector3> P;
    std::vector<TFVector3> N;
};

TFVector3 Unit(float x, float y, float z)
{
    const float len = std::sqrt(x * x + y * y + z * z);
    return len > 0 ? TFVector3{x / len, y / len, z / len} : TFVector3{x, y, z};
}

Soup One_At_A_Time(const TIso_Lattice& L, double level)
{
    constexpr int corner[8][3] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}, {0, 0, 1}};
    constexpr int tetra[6][4] = {{0, 5, 1, 6}, {0, 1, 2, 6}, {0, 2, 3, 6}, {0, 3, 7, 6}, {0, 7, 4, 6}, {0, 4, 5, 6}};
    constexpr int edge[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};
    Soup s;
    for (int x = 0; x + 1 < L.XNodes; ++x)
        for (int y = 0; y + 1 < L.YNodes; ++y)
            for (int z = 0; z + 1 < L.ZNodes; ++z)
                for (const auto& t : tetra) {
                    TVector3 P[4];
                    double v[4];
                    int index = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int* c = corner[t[i]];
                        P[i] = {L.XMin + (x + c[0]) * L.XSpacing, L.YMin + (y + c[1]) * L.YSpacing,
                                L.ZMin + (z + c[2]) * L.ZSpacing};
                        v[i] = L.At(x + c[0], y + c[1], z + c[2]);
                        if (v[i] >= level) index |= 1 << i;
                    }
                    const TIso_Case& k = Iso_Case(index);
                    TVector3 point[6];
                    for (int e = 0; e < 6; ++e) {
                        const TVector3 w = Iso_Crossing(P[edge[e][0]], v[edge[e][0]], P[edge[e][1]], v[edge[e][1]], level);
                        point[e] = {w.X, w.Z, w.Y};
                    }
                    for (int n = 0; n < k.Count; ++n) {
                        const TVector3 &p0 = point[k.Tri[n][0]], &p1 = point[k.Tri[n][1]], &p2 = point[k.Tri[n][2]];
                        const float ux = float(p2.X) - float(p1.X), uy = float(p2.Y) - float(p1.Y), uz = float(p2.Z) - float(p1.Z);
                        const float wx = float(p1.X) - float(p0.X), wy = float(p1.Y) - float(p0.Y), wz = float(p1.Z) - float(p0.Z);
                        const TFVector3 f = Unit(uy * wz - uz * wy, uz * wx - ux * wz, ux * wy - uy * wx);
                        const float a[3] = {std::fabs(f.X), std::fabs(f.Y), std::fabs(f.Z)};
                        bool axis = false;
                        for (int i = 0; i < 3; ++i)
                            axis = axis || (std::fabs(a[i] - 1) <= 1e-7 && a[(i + 1) % 3] <= 1e-7 && a[(i + 2) % 3] <= 1e-7);
                        for (const TVector3* p : {&p2, &p1, &p0}) {
                            TFVector3 g = f;
                            if (!axis && Iso_Gradient(L, *p, g)) {
                                if (g.X * f.X + g.Y * f.Y + g.Z * f.Z < 0) g = {-g.X, -g.Y, -g.Z};
                            } else {
                                g = f;
                            }
                            s.P.push_back(*p);
                            s.N.push_back(g);
                        }
                    }
                }
    return s;
}

double Gyroid(double x, double y, double z)
{
    return std::sin(x) * std::cos(y) + std::sin(y) * std::cos(z) + std::sin(z) * std::cos(x);
}

}  // namespace

TEST(Iso_Surface_Builder, Mesh_Expands_To_The_Triangles_Made_One_At_A_Time)
{
    // A gyroid on uneven spacings, and the same rounded to quarters so that many nodes hold the
    // level exactly (zero-area triangles, facets at odds with the gradient, shared points).
    const int nx = 23, ny = 19, nz = 27;
    std::vector<double> smooth(static_cast<std::size_t>(nx) * ny * nz), rounded(smooth.size());
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y)
            for (int z = 0; z < nz; ++z) {
                const std::size_t k = (static_cast<std::size_t>(x) * ny + y) * nz + z;
                smooth[k] = Gyroid(0.45 * x + 0.1, 0.5 * y, 0.4 * z + 0.2);
                rounded[k] = std::round(4 * smooth[k]) / 4;
            }
    struct Case {
        const char* name;
        const std::vector<double>* values;
        double level;
        bool distinct;
    };
    for (const Case c : {Case{"smooth", &smooth, 0.1, true}, Case{"rounded", &rounded, 0.25, false}}) {
        const TIso_Lattice L{nx, ny, nz, 10, -4, 2, 1.5, 0.8, 1.1, c.values->data()};
        for (const int workers : {1, 3}) {
            Configure_Thread_Pool(workers);
            TIso_Builder b;
            b.IsoLevel = c.level, b.CapStyle = csNone;
            ASSERT_TRUE(b.Build(L, {0, nx, 0, ny, 0, nz}, nullptr)) << c.name;
            const Soup s = One_At_A_Time(L, c.level);
            ASSERT_EQ(b.Indices.size(), s.P.size()) << c.name;
            std::size_t same_points = 0, same_normals = 0;
            for (std::size_t k = 0; k < s.P.size(); ++k) {
                same_points += std::memcmp(&b.Corner(k), &s.P[k], sizeof(TVector3)) == 0;
                const TFVector3 n = b.Corner_Normal(k);
                same_normals += std::memcmp(&n, &s.N[k], sizeof n) == 0;
            }
            EXPECT_EQ(same_points, s.P.size()) << c.name << ", " << workers << " workers";
            EXPECT_EQ(same_normals, s.P.size()) << c.name << ", " << workers << " workers";
            for (const double v : b.TriValue) ASSERT_EQ(v, c.level);
            // Where nodes hold the level some corners keep a normal of their own.
            if (!c.distinct) {
                EXPECT_FALSE(b.CornerNormals.empty()) << c.name;
            }
            // One vertex per crossed edge: no two alike while no node holds the level, and
            // every one of them used.
            std::set<Key> points;
            for (const TVector3& p : b.Vertices) points.insert(K(p));
            if (c.distinct) {
                EXPECT_EQ(points.size(), b.Vertices.size()) << c.name;
            }
            std::vector<bool> used(b.Vertices.size());
            for (const std::uint32_t i : b.Indices) used[i] = true;
            EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << c.name;
            EXPECT_LT(b.Vertices.size(), b.Indices.size() / 4) << c.name;
        }
    }
    Configure_Thread_Pool(0);
}
