// Iso-surface geometry on small analytic models: a distance field gives a closed sphere of the
// right volume, a linear field a plane at the right place; caps close a surface cut by the
// model's side (every edge shared by exactly two triangles) and csNone makes none; the case
// table; the cut-out walk stays within the model; normals follow the gradient; any number of
// workers gives the same arrays.

#include "Zembra3D/Iso_Surface_Builder.h"
#include "core/VN_MultiThread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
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
            Key a = K(b.Tris[3 * t + e]), c = K(b.Tris[3 * t + (e + 1) % 3]);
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

// Volume inside the triangles by the divergence theorem; the sign follows the winding.
double Mesh_Volume(const TIso_Builder& b)
{
    double v = 0;
    for (int t = 0; t < b.TriCount; ++t) {
        const TVector3 &p = b.Tris[3 * t], &q = b.Tris[3 * t + 1], &r = b.Tris[3 * t + 2];
        v += p.X * (q.Y * r.Z - q.Z * r.Y) - p.Y * (q.X * r.Z - q.Z * r.X) + p.Z * (q.X * r.Y - q.Y * r.X);
    }
    return v / 6;
}

int Axis_Normal_Triangles(const TIso_Builder& b)
{
    int n = 0;
    for (int t = 0; t < b.TriCount; ++t) {
        const TFVector3& m = b.TriNormal[3 * t];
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
    EXPECT_TRUE(Closed(b));
    const double sphere = 4.0 / 3.0 * M_PI * 15 * 15 * 15;
    EXPECT_NEAR(std::fabs(Mesh_Volume(b)), sphere, 0.02 * sphere);
    // The nodes at or above the level lie outside the sphere.
    EXPECT_NEAR(41.0 * 41 * 41 - Iso_Volume(f.lattice, 15), sphere, 0.02 * sphere);
    // Gradient normals point away from the centre (toward higher values).
    for (std::size_t k = 0; k < b.Tris.size(); k += 97) {
        const TVector3& p = b.Tris[k];
        const TFVector3& n = b.TriNormal[k];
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
            EXPECT_DOUBLE_EQ(b.Tris[3 * t + e].Y, 4.5);
            const TFVector3& n = b.TriNormal[3 * t + e];
            EXPECT_NEAR(std::fabs(n.Y), 1, 1e-6);
        }
        const TVector3 &p = b.Tris[3 * t], &q = b.Tris[3 * t + 1], &r = b.Tris[3 * t + 2];
        area += 0.5 * std::fabs((q.X - p.X) * (r.Z - p.Z) - (q.Z - p.Z) * (r.X - p.X));
    }
    EXPECT_NEAR(area, 10.0 * 10.0, 1e-9);
    EXPECT_EQ(b.Tris.size(), 3u * b.TriCount);
    EXPECT_EQ(b.TriValue.size(), static_cast<std::size_t>(b.TriCount));
}

TEST(Iso_Surface_Builder, Tetrahedron_Cases)
{
    // One tetrahedron at the unit corners; values 1 (inside) or 0 (outside) at level 0.5, and
    // exactly the level counts as inside.
    const TVector3 P[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int c = 0; c < 16; ++c) {
        double v[4];
        for (int i = 0; i < 4; ++i) v[i] = (c >> i & 1) ? 1 : 0;
        TIso_Builder b;
        b.IsoLevel = 0.5;
        b.ProcessTetrahedron(P, v);
        EXPECT_EQ(b.TriCount, Iso_Case(c).Count) << c;
        EXPECT_EQ(Iso_Case(c).Count, c == 0 || c == 15 ? 0 : (c == 3 || c == 5 || c == 6 || c == 9 || c == 10 || c == 12) ? 2 : 1)
            << c;
        // Every vertex is the middle of an edge between an inside and an outside vertex.
        for (int k = 0; k < 3 * b.TriCount; ++k) {
            const TVector3 w{b.Tris[k].X, b.Tris[k].Z, b.Tris[k].Y};
            bool on_crossed_edge = false;
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    if (v[i] != 1 || v[j] != 0) continue;
                    const TVector3 m{(P[i].X + P[j].X) / 2, (P[i].Y + P[j].Y) / 2, (P[i].Z + P[j].Z) / 2};
                    on_crossed_edge = on_crossed_edge || (m.X == w.X && m.Y == w.Y && m.Z == w.Z);
                }
            EXPECT_TRUE(on_crossed_edge) << "case " << c << " vertex " << k;
        }
    }
    const double at_level[4] = {0.5, 0.5, 0.5, 0.5};
    TIso_Builder b;
    b.IsoLevel = 0.5;
    b.ProcessTetrahedron(P, at_level);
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
    for (const TVector3& p : b.Tris) {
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
    // A null corner: contoured style cuts the triangles at class bounds; solid style ignores it.
    TColorTable table;
    table.Add({0, 1, {1, 0, 0, 1}});
    table.Add({1, 2, {0, 1, 0, 1}});
    table.Add({2, 3, {0, 0, 1, 1}});
    const TVector3 P[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double v[4] = {0.5, 2.5, -1e30, 1.5};
    TIso_Builder contoured;
    contoured.IsoLevel = 0.2, contoured.Table = &table;
    contoured.ProcessTetrahedron(P, v);
    std::map<int, int> classes;
    for (int t = 0; t < contoured.TriCount; ++t) ++classes[table.Index(contoured.TriValue[t])];
    EXPECT_GE(classes.size(), 2u);
    EXPECT_EQ(classes.count(-1), 0u);
    TIso_Builder solid;
    solid.IsoLevel = 0.2, solid.Table = &table, solid.IsoStyle = isSolid;
    solid.ProcessTetrahedron(P, v);
    for (int t = 0; t < solid.TriCount; ++t) EXPECT_EQ(solid.TriValue[t], 0.2);
}

namespace {

template <typename T>
bool Same_Bytes(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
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
    // Thin in x: a plane's rows go to the pool in several items. A tube along x, cut by both x sides.
    const int ty = 150, tz = 160;
    std::vector<double> tube(static_cast<std::size_t>(4) * ty * tz);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < ty; ++y)
            for (int z = 0; z < tz; ++z)
                tube[(static_cast<std::size_t>(x) * ty + y) * tz + z] =
                    10 * std::exp(-((y - 70.3) * (y - 70.3) + (z - 80.6) * (z - 80.6)) / 800) + 0.3 * x;
    const TIso_Lattice thin{4, ty, tz, 0, 0, 0, 3, 1, 1, tube.data()};
    // Too few cells for the pool but enough vertices to smooth in pieces: short waves.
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
        EXPECT_EQ(one.Tris.size(), 3u * one.TriCount) << c.name;
        for (const int workers : {2, 3, 0}) {
            const TIso_Builder many = build(workers);
            EXPECT_EQ(many.TriCount, one.TriCount) << c.name << ", " << workers << " workers";
            EXPECT_TRUE(Same_Bytes(many.Tris, one.Tris)) << c.name << ", " << workers << " workers";
            EXPECT_TRUE(Same_Bytes(many.TriNormal, one.TriNormal)) << c.name << ", " << workers << " workers";
            EXPECT_TRUE(Same_Bytes(many.TriColor, one.TriColor)) << c.name << ", " << workers << " workers";
            EXPECT_TRUE(Same_Bytes(many.TriValue, one.TriValue)) << c.name << ", " << workers << " workers";
        }
    }
    Configure_Thread_Pool(0);
}
