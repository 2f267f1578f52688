#include "gridding/Fault_Geometry.h"

#include "Faults_Test_Support.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

xyz_type P(double x, double y, double z) { return {x, y, z}; }

double Len(const xyz_type& a, const xyz_type& b) { return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z)); }

}  // namespace

TEST(TriangleTests, SeparatedTouchingAndCoplanar)
{
    bool cop = false;
    xyz_type p1{7, 7, 7}, p2{7, 7, 7};
    // Parallel planes 1 apart.
    EXPECT_FALSE(Triangle_Intersection(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 1), P(1, 0, 1), P(0, 1, 1), cop, p1, p2));
    EXPECT_EQ(p1.X, 7);  // nothing set
    EXPECT_FALSE(Triangles_Intersect(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 1), P(1, 0, 1), P(0, 1, 1)));
    // Identical: coplanar, intersecting.
    EXPECT_TRUE(Triangle_Intersection(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), cop, p1, p2));
    EXPECT_TRUE(cop);
    EXPECT_TRUE(Triangles_Intersect(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 0), P(1, 0, 0), P(0, 1, 0)));
    // Within 1e-7 (unnormalised) of the plane counts as in it; coplanar and disjoint: false.
    cop = false;
    EXPECT_FALSE(Triangle_Intersection(P(0, 0, 0), P(1, 0, 5e-8), P(0, 1, 0), P(0.6, 0.6, 0), P(0.9, 0.6, 0), P(0.6, 0.9, 0), cop, p1, p2));
    EXPECT_TRUE(cop);
    // Coplanar, one inside the other (no edges cross).
    EXPECT_TRUE(Triangles_Intersect(P(0, 0, 0), P(10, 0, 0), P(0, 10, 0), P(1, 1, 0), P(2, 1, 0), P(1, 2, 0)));
    // Touching at one vertex: a point segment.
    cop = true;
    ASSERT_TRUE(Triangle_Intersection(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 0), P(-1, 0, 1), P(0, -1, 1), cop, p1, p2));
    EXPECT_FALSE(cop);
    EXPECT_LT(Len(p1, p2), 1e-12);
    EXPECT_LT(Len(p1, P(0, 0, 0)), 1e-12);
}

TEST(TriangleTests, CrossingSegmentAndAgreement)
{
    bool cop = true;
    xyz_type p1{}, p2{};
    // A vertical triangle through the horizontal one along x = 0.25, y from 0 to 0.75.
    ASSERT_TRUE(Triangle_Intersection(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0.25, -1, -1), P(0.25, 2, -1), P(0.25, 0.5, 2), cop, p1, p2));
    EXPECT_FALSE(cop);
    const double ylo = std::min(p1.Y, p2.Y), yhi = std::max(p1.Y, p2.Y);
    EXPECT_NEAR(p1.X, 0.25, 1e-12);
    EXPECT_NEAR(p2.X, 0.25, 1e-12);
    EXPECT_NEAR(p1.Z, 0, 1e-12);
    EXPECT_NEAR(ylo, 0, 1e-12);
    EXPECT_NEAR(yhi, 0.75, 1e-12);
    // Both tests give the same answer on random pairs.
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> u(0, 3);
    int hits = 0;
    for (int k = 0; k < 2000; ++k) {
        xyz_type t[6];
        for (auto& v : t) v = P(u(rng), u(rng), u(rng));
        const bool a = Triangle_Intersection(t[0], t[1], t[2], t[3], t[4], t[5], cop, p1, p2);
        EXPECT_EQ(a, Triangles_Intersect(t[0], t[1], t[2], t[3], t[4], t[5])) << k;
        hits += a;
    }
    EXPECT_GT(hits, 100);
}

class FaultSegments : public FaultsDb {
protected:
    // z = 0.1 x + 0.2 y + 5 on a 21 x 21 lattice of spacing 1 from the origin.
    void Plane_Grid(TVN_Grid& g, int nx = 21, int ny = 21)
    {
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, nx, 0, 1, ny);
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < ny; ++y) g.Save_Node(x, y, 0.1 * x + 0.2 * y + 5);
    }
    // The planar fault x + 0.5 z = 12 as one panel.
    int Plane_Fault()
    {
        const int id = New_Fault("Plane", false);
        faults->Add_Panel(id, P(37, -5, -50), P(37, 25, -50), P(-13, 25, 50), P(-13, -5, 50));
        return id;
    }
    static bool On_Both(const xyz_type& p)
    {
        return std::fabs(p.X + 0.5 * p.Z - 12) < 1e-9 && std::fabs(0.1 * p.X + 0.2 * p.Y + 5 - p.Z) < 1e-9;
    }
    // The analytic line across the lattice: y from 0 to 20.
    static double Line_Length()
    {
        auto at = [](double y) {
            const double x = (9.5 - 0.1 * y) / 1.05;
            return P(x, y, 0.1 * x + 0.2 * y + 5);
        };
        return Len(at(0), at(20));
    }
};

// A planar fault cut with a planar grid gives the line where the two planes meet.
TEST_F(FaultSegments, PlanarFaultOnPlanarGrid)
{
    const int id = Plane_Fault();
    const int d2 = New_Fault("Trace", true);
    faults->Add_Point(d2, 1, 2, 3);
    faults->Add_Point(d2, 2, 40, 3);  // outside the grid: Z_Min
    TVN_Grid g;
    Plane_Grid(g);
    ASSERT_TRUE(faults->Faults_To_Grid_Segments(&g));
    double length = 0;
    int plane_segments = 0;
    for (const TTriSegment& s : faults->Segments) {
        if (s.FaultId != id) continue;
        ++plane_segments;
        EXPECT_TRUE(On_Both(s.P1)) << s.P1.X << " " << s.P1.Y << " " << s.P1.Z;
        EXPECT_TRUE(On_Both(s.P2));
        length += Len(s.P1, s.P2);
    }
    EXPECT_GT(plane_segments, 20);
    EXPECT_NEAR(length, Line_Length(), 1e-6);
    // The fault's segments first, then the trace's, in fault order.
    ASSERT_EQ(faults->Segments.back().FaultId, d2);
    EXPECT_EQ(faults->Segments.front().FaultId, id);
    const TTriSegment& t = faults->Segments.back();
    EXPECT_NEAR(t.P1.Z, 0.1 * 2 + 0.2 * 3 + 5, 1e-12);
    EXPECT_EQ(t.P2.Z, g.Z_Min);
    EXPECT_TRUE(log.Has("Projecting Fault: Plane ..."));
    EXPECT_TRUE(log.Has("Polyline Fault: Trace ..."));
    EXPECT_FALSE(Faults_To_Grid_Segments(nullptr));

    // No cells in a grid of one row: no segments of the 3D fault.
    TVN_Grid row;
    Plane_Grid(row, 21, 1);
    ASSERT_TRUE(faults->Faults_To_Grid_Segments(&row));
    for (const TTriSegment& s : faults->Segments) EXPECT_EQ(s.FaultId, d2);
    // Disabled faults take no part.
    conn.ExecSQL("UPDATE Fault SET Enabled = 0 WHERE FaultId = :i", {TVariant(id)});
    ASSERT_TRUE(faults->Faults_To_Grid_Segments(&g));
    for (const TTriSegment& s : faults->Segments) EXPECT_EQ(s.FaultId, d2);
}

TEST_F(FaultSegments, AgainstTriangulatedPoints)
{
    const int id = Plane_Fault();
    const int d2 = New_Fault("Trace", true);
    faults->Add_Point(d2, 1, 4, 4);
    faults->Add_Point(d2, 2, 60, 4);  // off the triangulation: 0
    TParticles pts;
    pts.Initialize(XYZ_Particles);
    std::mt19937 rng(2);
    std::uniform_real_distribution<double> u(0, 20);
    auto add = [&](double x, double y) { pts.Add_XYZ(pts.Population + 1, x, y, 0.1 * x + 0.2 * y + 5); };
    for (double x : {0.0, 20.0})
        for (double y : {0.0, 20.0}) add(x, y);  // the corners: no perimeter points of their own
    for (int i = 0; i < 60; ++i) add(u(rng), u(rng));
    pts.Finalize(0, false, true, "");
    ASSERT_TRUE(faults->Faults_To_Point_Segments(pts, 0, 20, 0, 20));
    double length = 0;
    for (const TTriSegment& s : faults->Segments) {
        if (s.FaultId != id) continue;
        EXPECT_TRUE(On_Both(s.P1));
        EXPECT_TRUE(On_Both(s.P2));
        length += Len(s.P1, s.P2);
    }
    EXPECT_NEAR(length, Line_Length(), 1e-6);
    const TTriSegment& t = faults->Segments.back();
    ASSERT_EQ(t.FaultId, d2);
    EXPECT_NEAR(t.P1.Z, 0.1 * 4 + 0.2 * 4 + 5, 1e-9);
    EXPECT_EQ(t.P2.Z, 0);
}

TEST_F(FaultSegments, PlanViewPlaneCutAndClipTypes)
{
    const int id = Plane_Fault();
    const int off = New_Fault("Off", false);
    faults->Add_Triangle(off, P(0, 0, 10), P(1, 0, 10), P(0, 1, 10));  // horizontal, at the cut
    conn.ExecSQL("UPDATE Fault SET Enabled = 0 WHERE FaultId = :i", {TVariant(off)});
    ASSERT_TRUE(faults->Faults_To_Segments(0, 0, ""));
    // Three edges per triangle, disabled faults included; the shared edge twice.
    EXPECT_EQ(faults->Segments.size(), 9u);
    ASSERT_TRUE(faults->Faults_To_Segments(1, 10, ""));
    // At z = 10 the fault is the line x = 7; the horizontal triangle there is coplanar.
    ASSERT_FALSE(faults->Segments.empty());
    for (const TTriSegment& s : faults->Segments) {
        EXPECT_EQ(s.FaultId, id);
        EXPECT_NEAR(s.P1.X, 7, 1e-9);
        EXPECT_NEAR(s.P2.Z, 10, 1e-9);
    }
    EXPECT_FALSE(faults->Faults_To_Segments(5, 0, ""));
    EXPECT_TRUE(log.Has("Error: Clip_Type not defined within Faults_To_Segments."));
    EXPECT_FALSE(faults->Faults_To_Segments(2, 0, tmp.file("missing.VnGrd")));

    TVN_Grid g;
    Plane_Grid(g);
    ASSERT_TRUE(g.Save(tmp.file("plane.VnGrd"), false));
    ASSERT_TRUE(faults->Faults_To_Segments(2, 0, tmp.file("plane.VnGrd")));
    ASSERT_FALSE(faults->Segments.empty());
    for (const TTriSegment& s : faults->Segments) EXPECT_TRUE(On_Both(s.P1));
}

TEST_F(FaultSegments, PanelSegments)
{
    Plane_Fault();
    const int d2 = New_Fault("Trace", true);
    faults->Add_Point(d2, 1, 5, 0);
    faults->Add_Point(d2, 2, 5, 20);
    // The panel over y = 10 from x = 0 to 20, elevations -50 ... 50, local x from 100.
    ASSERT_TRUE(faults->Faults_To_Panel_Segments(100, -50, 0, 50, 0, 10, 20, 10));
    bool vertical = false;
    int inclined = 0;
    for (const TTriSegment& s : faults->Segments) {
        if (std::fabs(s.P1.X - 105) < 1e-9 && std::fabs(s.P2.X - 105) < 1e-9) {
            vertical = true;
            EXPECT_EQ(s.P1.Y, -50);
            EXPECT_EQ(s.P2.Y, 50);
            continue;
        }
        ++inclined;  // x - 100 = 12 - 0.5 z in panel coordinates
        EXPECT_NEAR(s.P1.X - 100, 12 - 0.5 * s.P1.Y, 1e-9);
        EXPECT_NEAR(s.P2.X - 100, 12 - 0.5 * s.P2.Y, 1e-9);
        EXPECT_EQ(s.P1.Z, 0);
    }
    EXPECT_TRUE(vertical);
    EXPECT_GE(inclined, 1);
}

TEST_F(FaultSegments, SaveSegmentAndOffsetByGrid)
{
    faults->Segments.clear();
    faults->Save_Segment(1, P(1, 1, 1), P(1, 1, 1));
    faults->Save_Segment(1, P(1, 1, 1), P(1, 1, 1 + 5e-8));  // the same zero-length piece
    faults->Save_Segment(2, P(1, 1, 1), P(1, 1, 1));         // another fault keeps its own
    faults->Save_Segment(1, P(0, 0, 0), P(1, 0, 0));
    faults->Save_Segment(1, P(0, 0, 0), P(1, 0, 0));         // ordinary duplicates stay
    EXPECT_EQ(faults->Segments.size(), 4u);

    const int id = New_Fault("Low", false);
    faults->Add_Triangle(id, P(0, 0, 100), P(3, 0, 100), P(50, 50, 100));
    faults->Load_TriList();
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 5, 0, 1, 5);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) g.Save_Node(x, y, 10.0 * x + y);
    g.Save_Node(0, 0, No_Data_Value);
    ASSERT_TRUE(g.Save(tmp.file("offset.VnGrd"), false));
    EXPECT_FALSE(faults->Offset_TriList_Based_On_Grid(tmp.file("none.VnGrd")));
    ASSERT_TRUE(faults->Offset_TriList_Based_On_Grid(tmp.file("offset.VnGrd")));
    const TFault_Triangle& t = faults->TriList[0];
    EXPECT_DOUBLE_EQ(t.V1.Z, 100 - 1);   // missing node: the nearest, first found (0, 1)
    EXPECT_DOUBLE_EQ(t.V2.Z, 100 - 30);  // node (3, 0)
    EXPECT_DOUBLE_EQ(t.V3.Z, 100 - 44);  // outside: the nearest node (4, 4)
    EXPECT_EQ(faults->TriList_Max.Z, 100);  // extents stay
}
