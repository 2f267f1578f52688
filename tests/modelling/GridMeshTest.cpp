// The grid-map mesh: refinement and its limit, bilinear sampling around missing nodes,
// smoothing kernels, cutting cells along faults without averaging across them, and the
// fault-aware mesh smoother.

#include "modelling/Grid_Mesh.h"

#include "core/VN_MultiThread.h"
#include "tests/modelling/GridMap_Env.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <cmath>

namespace {

class Grid_Mesh : public GridMap_Env {
protected:
    std::unique_ptr<TTriangleList> Mesh(TVN_Grid& g)
    {
        ModPlot.Grid = &g;
        TGrid_2_TriList b;
        return b.Process();
    }
    static std::vector<triangle_item_type> All(TTriangleList& t)
    {
        std::vector<triangle_item_type> v;
        for (std::int32_t i = 0; i < t.Population(); ++i) v.push_back(t.Load(i));
        return v;
    }
    static double Area(const triangle_item_type& t)
    {
        return std::fabs((t.P2.X - t.P1.X) * (t.P3.Y - t.P1.Y) - (t.P2.Y - t.P1.Y) * (t.P3.X - t.P1.X)) * 0.5;
    }
    static void Set_Faults(TVN_Grid& g, std::vector<XY_Line_Type> lines)
    {
        g.Fault_Segments.clear();
        for (const auto& l : lines) g.Fault_Segments.push_back({1, {l.x1, l.y1, 0}, {l.x2, l.y2, 0}});
    }
};

TEST_F(Grid_Mesh, RefinementAndItsLimit)
{
    struct {
        int nx, ny;
        bool faults, freq;
        int r;
    } cases[] = {{10, 10, false, false, 2}, {10, 10, false, true, 8},   {10, 10, true, true, 1},
                 {2001, 2001, false, false, 1}, {1001, 1001, false, true, 2}, {1415, 1415, false, false, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(TGrid_2_TriList::Mesh_Resolution(c.nx, c.ny, c.faults, c.freq), c.r) << c.nx;
}

TEST_F(Grid_Mesh, UnfaultedMeshIsTheBilinearRefinement)
{
    auto g = Make_Grid(3, 4, 10, 20, 2, 1, [](double x, double y) { return x + 3 * y; });
    auto t = Mesh(*g);
    ASSERT_EQ(t->Population(), 4 * 6 * 2);  // a buffer of 5 x 7 nodes
    double area = 0;
    for (const auto& tr : All(*t)) {
        area += Area(tr);
        EXPECT_LE(tr.P1.Z, tr.P2.Z);
        EXPECT_LE(tr.P2.Z, tr.P3.Z);
        for (const xyz_type& p : {tr.P1, tr.P2, tr.P3}) EXPECT_NEAR(p.Z, p.X + 3 * p.Y, 1e-9);
    }
    EXPECT_NEAR(area, 4 * 3, 1e-9);
    EXPECT_DOUBLE_EQ(t->Z_Min, g->Z_Min);
    EXPECT_DOUBLE_EQ(t->Z_Max, g->Z_Max);

    Fixed_Z_Range = true;
    ModPlot.Z_Min = -5;
    ModPlot.Z_Max = 500;
    auto f = Mesh(*g);
    EXPECT_EQ(f->Z_Min, -5);
    EXPECT_EQ(f->Z_Max, 500);
    Fixed_Z_Range = false;
}

TEST_F(Grid_Mesh, MissingNodes)
{
    auto none = Make_Grid(3, 3, 0, 0, 1, 1, [](double, double) { return -1e27; });
    none->Z_Min = 1;
    none->Z_Max = 2;
    auto t = Mesh(*none);
    EXPECT_EQ(t->Population(), 0);
    EXPECT_EQ(t->Z_Min, 1);
    EXPECT_EQ(t->Z_Max, 2);

    // Unfaulted: one missing node is filled from the present corners, no hole.
    auto g = Make_Grid(3, 3, 0, 0, 1, 1, [](double x, double y) { return x == 1 && y == 1 ? -1e27 : 5.0; });
    t = Mesh(*g);
    EXPECT_EQ(t->Population(), 4 * 4 * 2);
    for (const auto& tr : All(*t)) EXPECT_NEAR(tr.P3.Z, 5.0, 1e-9);
    // A cell with one present corner is covered with that corner's value.
    auto one = Make_Grid(2, 2, 0, 0, 1, 1, [](double x, double y) { return x == 0 && y == 0 ? 7.0 : -1e27; });
    t = Mesh(*one);
    EXPECT_EQ(t->Population(), 8);
    for (const auto& tr : All(*t)) EXPECT_EQ(tr.P1.Z, 7.0);

    // Faulted: the four cells around a missing node are left out.
    auto f = Make_Grid(5, 5, 0, 0, 1, 1, [](double x, double y) { return x == 2 && y == 2 ? -1e27 : 1.0; });
    Set_Faults(*f, {{0.5, 10, 0.6, 11}});  // away from the grid
    ModPlot.Use_Faults = true;
    t = Mesh(*f);
    EXPECT_EQ(t->Population(), (16 - 4) * 2);
}

TEST_F(Grid_Mesh, NoPassesMeansNoSmoothingAndKernelsKeepHoles)
{
    auto g = Make_Grid(5, 5, 0, 0, 1, 1, [](double x, double y) { return x == 2 && y == 2 ? 100.0 : 0.0; });
    ModPlot.Smooth = true;
    ModPlot.Smoothing_Passes = 0;
    auto t = Mesh(*g);
    EXPECT_FALSE(ModPlot.Smooth);
    double peak = 0;
    for (const auto& tr : All(*t)) peak = std::max(peak, tr.P3.Z);
    EXPECT_DOUBLE_EQ(peak, 100);

    // One pass: the 3 x 3 binomial kernel over the refined buffer: the peak keeps 4/16.
    ModPlot.Smooth = true;
    ModPlot.Smoothing_Passes = 1;
    t = Mesh(*g);
    peak = 0;
    for (const auto& tr : All(*t)) peak = std::max(peak, tr.P3.Z);
    EXPECT_NEAR(peak, 100 * (4 + 2 * 4 * 0.5 + 4 * 0.25) / 16.0, 1e-9);
    // Two passes: the 5 x 5 kernel in each pass lowers it further.
    ModPlot.Smoothing_Passes = 2;
    t = Mesh(*g);
    double peak2 = 0;
    for (const auto& tr : All(*t)) peak2 = std::max(peak2, tr.P3.Z);
    EXPECT_LT(peak2, peak);
}

TEST_F(Grid_Mesh, FaultsCutCellsAndNothingIsAveragedAcrossThem)
{
    // Left of x = 1.5 the value is 0, right of it 100; the fault runs between the columns.
    auto g = Make_Grid(4, 4, 0, 0, 1, 1, [](double x, double) { return x < 1.5 ? 0.0 : 100.0; });
    Set_Faults(*g, {{1.5, -0.5, 1.5, 3.5}});
    ModPlot.Use_Faults = true;
    auto t = Mesh(*g);
    ASSERT_TRUE(ModPlot.Use_Faults);
    double area = 0;
    for (const auto& tr : All(*t)) {
        area += Area(tr);
        // No triangle reaches across the fault and no value lies between the two sides.
        const bool left = tr.P3.Z == 0, right = tr.P1.Z == 100;
        EXPECT_TRUE(left || right);
        for (const xyz_type& p : {tr.P1, tr.P2, tr.P3}) {
            if (left) EXPECT_LE(p.X, 1.5);
            if (right) EXPECT_GE(p.X, 1.5);
        }
    }
    EXPECT_NEAR(area, 9, 1e-6);

    // Smoothing keeps the sides apart.
    ModPlot.Smooth = true;
    ModPlot.Smoothing_Passes = 3;
    t = Mesh(*g);
    for (const auto& tr : All(*t)) EXPECT_TRUE(tr.P3.Z == 0 || tr.P1.Z == 100);

    // Without segments a faulted map is an unfaulted one.
    g->Fault_Segments.clear();
    ModPlot.Use_Faults = true;
    t = Mesh(*g);
    EXPECT_FALSE(ModPlot.Use_Faults);
    EXPECT_EQ(t->Population(), 6 * 6 * 2);
}

TEST_F(Grid_Mesh, CutsTakeTheValueOfTheirSide)
{
    TGrid_2_TriList b;
    b.X_Spacing = b.Y_Spacing = 1;
    // A cell cut through two opposite edges: two four-sided pieces.
    TCell_Polygon cell, L, R;
    cell.P = {{0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}};
    b.Split_Polygon_By_Line(cell, 0.5, -1, 0.5, 2, L, R);
    ASSERT_EQ(L.Count(), 4);
    ASSERT_EQ(R.Count(), 4);
    for (const xyz_type& p : L.P) EXPECT_TRUE(p.Z == 1 || p.Z == 4) << p.X;  // left of the upward line
    for (const xyz_type& p : R.P) EXPECT_TRUE(p.Z == 2 || p.Z == 3) << p.X;

    // A fault along a cell edge still cuts: each cell becomes a fan of six corners (four
    // triangles) and the strip of width f along the edge (two triangles) is kept, since its
    // area reaches the sliver threshold.
    auto g = Make_Grid(3, 2, 0, 0, 1, 1, [](double x, double) { return x; });
    Set_Faults(*g, {{1, -0.5, 1, 1.5}});
    ModPlot.Grid = g.get();
    ModPlot.Use_Faults = true;
    TGrid_2_TriList m;
    auto t = m.Process();
    EXPECT_EQ(t->Population(), 2 * (4 + 2));
}

TEST_F(Grid_Mesh, ACellCutByFiveFaultsKeepsEveryCornerOfItsPieces)
{
    // One cell, corners 1 (SW), 2 (SE), 3 (NE), 4 (NW). Four faults cut off its corners and a
    // fifth cuts off a corner of the octagon left in the middle, which then has nine corners.
    auto g = Make_Grid(2, 2, 0, 0, 1, 1, [](double x, double y) { return x == 0 ? (y == 0 ? 1.0 : 4.0) : (y == 0 ? 2.0 : 3.0); });
    const std::vector<XY_Line_Type> faults = {
        {0, 0.25, 0.25, 0}, {0.75, 0, 1, 0.25}, {1, 0.75, 0.75, 1}, {0.25, 1, 0, 0.75}, {0.65, 0, 0.8, 0.05}};
    g->Fault_Segments.clear();
    int id = 0;
    for (const auto& l : faults) g->Fault_Segments.push_back({++id, {l.x1, l.y1, 0}, {l.x2, l.y2, 0}});
    ModPlot.Use_Faults = true;
    auto t = Mesh(*g);
    // Five cut-off pieces of one triangle each and the nine-cornered middle as seven.
    EXPECT_EQ(t->Population(), 5 + 7);
    double area = 0;
    const auto cross = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (const auto& tr : All(*t)) {
        area += Area(tr);
        for (const xyz_type& p : {tr.P1, tr.P2, tr.P3}) EXPECT_TRUE(p.Z == 1 || p.Z == 2 || p.Z == 3 || p.Z == 4) << p.Z;
        // No triangle edge crosses a fault.
        const xyz_type* v[3] = {&tr.P1, &tr.P2, &tr.P3};
        for (const auto& f : faults)
            for (int e = 0; e < 3; ++e) {
                const xyz_type &a = *v[e], &b = *v[(e + 1) % 3];
                const double s1 = cross(f.x1, f.y1, f.x2, f.y2, a.X, a.Y), s2 = cross(f.x1, f.y1, f.x2, f.y2, b.X, b.Y);
                const double s3 = cross(a.X, a.Y, b.X, b.Y, f.x1, f.y1), s4 = cross(a.X, a.Y, b.X, b.Y, f.x2, f.y2);
                const double eps = 1e-7;
                EXPECT_FALSE(((s1 > eps && s2 < -eps) || (s1 < -eps && s2 > eps)) &&
                             ((s3 > eps && s4 < -eps) || (s3 < -eps && s4 > eps)))
                    << "fault from " << f.x1 << "," << f.y1;
            }
    }
    // The pieces tile the cell but for the hair-thin gaps along the faults.
    EXPECT_NEAR(area, 1, 1e-6);
}

TEST_F(Grid_Mesh, MeshSmootherWeldsAndRespectsFaults)
{
    TTriangleList t("t", "t");
    // Two triangles whose shared corner differs below the welding tolerance.
    t.Add({0, 0, 1}, {1, 0, 2}, {0, 1, 3});
    t.Add({1, 0 + 1e-13, 4}, {1, 1, 5}, {0, 1, 3});
    Smooth_TriList(&t, 1e-10, 0);
    EXPECT_DOUBLE_EQ(t.Load(0).P2.Z, 3);  // (2 + 4) / 2
    EXPECT_DOUBLE_EQ(t.Load(1).P1.Z, 3);
    const auto second = t.Load(1);
    EXPECT_TRUE(second.P1.Y == 1e-13 || second.P2.Y == 1e-13 || second.P3.Y == 1e-13);  // positions stay

    // A step across a fault survives any number of passes; a ramp is not disturbed.
    auto g = Make_Grid(6, 6, 0, 0, 1, 1, [](double x, double y) { return x < 2.5 ? y : 50.0 + y; });
    Set_Faults(*g, {{2.5, -1, 2.5, 6}});
    ModPlot.Grid = g.get();
    ModPlot.Use_Faults = true;
    ModPlot.Smooth = true;
    ModPlot.Smoothing_Passes = 5;
    TGrid_2_TriList b;
    auto m = b.Process();
    for (std::int32_t i = 0; i < m->Population(); ++i) {
        const auto tr = m->Load(i);
        for (const xyz_type& p : {tr.P1, tr.P2, tr.P3}) {
            const double expect = p.X < 2.5 ? p.Y : 50 + p.Y;
            EXPECT_NEAR(p.Z, expect, 1e-6) << p.X << " " << p.Y;
        }
    }
}

TEST_F(Grid_Mesh, TheFaultedSmootherGivesOneMeshWhateverTheWorkers)
{
    // A bumpy grid with two crossing faults and a hole, smoothed in several passes: the mesh
    // is the one of one worker with every worker, and the one this fixture has always given.
    auto g = Make_Grid(181, 163, 5, -3, 0.5, 0.75, [](double x, double y) {
        return 10 * std::sin(x / 9) * std::cos(y / 13) + (x > 40 + y * 0.3 ? 25 : 0) + 0.01 * x * y;
    });
    for (int x = 70; x < 76; ++x)
        for (int y = 30; y < 33; ++y) g->Save_Node(x, y, -1e27);
    Set_Faults(*g, {{45, -10, 85, 130}, {0, 60, 100, 20}, {100, 20, 110, 21}});
    const auto mesh_hash = [&](int workers) {
        Configure_Thread_Pool(workers);
        ModPlot.Grid = g.get();
        ModPlot.Use_Faults = true;
        ModPlot.Smooth = true;
        ModPlot.Smoothing_Passes = 4;
        TGrid_2_TriList b;
        auto m = b.Process();
        Configure_Thread_Pool(0);
        return QCryptographicHash::hash(
                   QByteArray(reinterpret_cast<const char*>(m->Memory()), static_cast<qsizetype>(m->Size())),
                   QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    };
    const std::string one = mesh_hash(1);
    EXPECT_EQ(one, "368f1a9f28ca9c5598cc90919d4be2846d6f74a26ad9a917674eb36154b9c411");
    EXPECT_EQ(mesh_hash(0), one);
    EXPECT_EQ(mesh_hash(3), one);
}

}  // namespace
