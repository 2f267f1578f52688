// The lithology estimators on tiny solids: the spreading radii of lateral blending, its list
// of percentages, infill and forcing; the index-distance extrusion with its layer search,
// filtered and shared voxels and faults; and both giving the same solid on 1 and N workers.

#include "modelling/Lateral_Estimators.h"

#include "Solid_Modeler_Env.h"
#include "platform/Exceptions.h"
#include "settings/VnDNA.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

class LateralEstimators : public Modeler_Env {
protected:
    void SetUp() override
    {
        Modeler_Env::SetUp();
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        saved_dna = DNA;
        DNA = dna.get();
    }
    void TearDown() override
    {
        Set_Litho_Random_Source({});
        DNA = saved_dna;
        Modeler_Env::TearDown();
    }
    template <class T>
    std::unique_ptr<T> Estimator(TSolid& s, bool multi = false)
    {
        auto m = std::make_unique<T>();
        m->Solid = &s;
        m->IntCube = Whole(s);
        m->MultiThread = multi;
        return m;
    }
    std::unique_ptr<TDNA> dna;
    TDNA* saved_dna = nullptr;
};

// The voxels of layer 0 holding G, as a set of (x, y).
std::vector<std::pair<int, int>> Holding(const TSolid& s, float G, int Z = 0)
{
    std::vector<std::pair<int, int>> out;
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            if (s.Ghost[x][y][Z] == Defined_Node && s.Node(x, y, Z) == G) out.emplace_back(x, y);
    return out;
}

std::vector<std::pair<int, int>> Within(const TSolid& s, double px, double py, double r)
{
    std::vector<std::pair<int, int>> out;
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            if (std::hypot(s.X_Global(x) - px, s.Y_Global(y) - py) <= r) out.emplace_back(x, y);
    return out;
}

}  // namespace

TEST_F(LateralEstimators, BlendingSpreadsAThirdThenTheListedShare)
{
    // Two points 90 apart on one layer, X spacing 10: a third is 29.7, an entry of 50 gives 45.
    Set_Control_Points({{0, 50, 0, 1}, {90, 50, 0, 2}});
    auto s = Make_Solid(20, 11, 1, 10.0);
    auto m = Estimator<TLateral_Blending>(*s);
    double d = 0;
    ASSERT_TRUE(m->Distance_To_Closest_Point(0, {0, 50, 0}, d));
    EXPECT_DOUBLE_EQ(d, 90);
    m->Extrude_First_Third(0);
    EXPECT_EQ(Holding(*s, 1), Within(*s, 0, 50, 29.7));

    auto s2 = Make_Solid(20, 11, 1, 10.0);
    auto m2 = Estimator<TLateral_Blending>(*s2);
    m2->Randoms.fill(50);
    m2->Extrude_Middle_Third(1);
    EXPECT_EQ(Holding(*s2, 2), Within(*s2, 90, 50, 45));
    // A small entry is raised to the X spacing.
    auto s3 = Make_Solid(20, 11, 1, 10.0);
    auto m3 = Estimator<TLateral_Blending>(*s3);
    m3->Randoms.fill(1);
    m3->Extrude_Middle_Third(1);
    EXPECT_EQ(Holding(*s3, 2), Within(*s3, 90, 50, 10));

    struct Case {
        int point, entry;
    };
    for (const Case& c : {Case{2500, 500}, Case{1000, 1000}, Case{0, 0}, Case{1001, 1}, Case{2000, 1000}})
        EXPECT_EQ(TLateral_Blending::Random_Index(c.point), c.entry) << c.point;
}

TEST_F(LateralEstimators, ClosestNeighbourIsLevelAndBeyondOneSpacing)
{
    auto s = Make_Solid(20, 20, 20, 10.0);
    auto m = Estimator<TLateral_Blending>(*s);
    struct Case {
        std::vector<xyzg_type> others;
        bool found;
        double want;
    };
    const double rise20 = 50 * std::tan(20 * 3.14159265358979 / 180);
    for (const Case& c : {
             Case{{{50, 0, rise20, 1}}, false, 0},             // 20 degrees above horizontal
             Case{{{10, 0, 0, 1}}, false, 0},                  // exactly one X spacing
             Case{{{10, 0, 0, 1}, {40, 0, 0, 2}}, true, 40},   // the near one is skipped
             Case{{{60, 0, 0, 1}, {0, 30, 2, 2}}, true, std::hypot(30, 2)},
         }) {
        std::vector<xyzg_type> pts{{0, 0, 0, 9}};
        pts.insert(pts.end(), c.others.begin(), c.others.end());
        Set_Control_Points(pts);
        double d = -1;
        EXPECT_EQ(m->Distance_To_Closest_Point(0, {0, 0, 0}, d), c.found);
        if (c.found) EXPECT_NEAR(d, c.want, 1e-12);
    }
}

TEST_F(LateralEstimators, BlendingInfillAndForcing)
{
    // One point with no neighbour claims its voxel only; the infill floods the rest of its
    // layer, including nodes beyond the box of the undefined ones' first column. Layer 1 has
    // no defined node and stays undefined.
    Set_Control_Points({{0.2, 0, 0, 7}});
    auto s = Make_Solid(10, 3, 2, 1.0);
    auto m = Estimator<TLateral_Blending>(*s);
    ASSERT_TRUE(m->Process_Model());
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 3; ++y) {
            EXPECT_EQ(s->Node(x, y, 0), 7) << x << "," << y;
            EXPECT_EQ(s->Ghost[x][y][1], Undefined_Node);
        }
    EXPECT_TRUE(log.Has("Points Consolidated: Initial Population = 1 Final Population = 1")) << log.Joined();
    // In a single row the undefined nodes' box starts beyond the point's voxel, which still
    // seeds them.
    Set_Control_Points({{0, 0, 0, 4}});
    auto row = Make_Solid(10, 1, 1, 1.0);
    ASSERT_TRUE(Estimator<TLateral_Blending>(*row)->Process_Model());
    for (int x = 0; x < 10; ++x) EXPECT_EQ(row->Node(x, 0, 0), 4) << x;

    // A point in a voxel left null by a surface filter is not forced back.
    Set_Control_Points({{1, 0, 0, 5}, {8, 0, 0, 50}});
    auto f = Make_Solid(10, 1, 1, 1.0);
    f->Ghost[1][0][0] = Clipped_Node;
    ASSERT_TRUE(Estimator<TLateral_Blending>(*f)->Process_Model());
    EXPECT_EQ(f->Node(1, 0, 0), Null_Voxel);
    EXPECT_EQ(f->Ghost[1][0][0], Clipped_Node);
    EXPECT_EQ(f->Node(8, 0, 0), 50);
}

TEST_F(LateralEstimators, TheListOfPercentages)
{
    // The shipped list: 1001 entries, all in 34..89.
    TLateral_Blending m;
    ASSERT_TRUE(m.Load_Randoms(dna->Vantrel_Tables_Folder + Litho_Randoms_File));
    for (std::int32_t r : m.Randoms) {
        EXPECT_GE(r, 34);
        EXPECT_LE(r, 89);
    }
    // Missing: the error line and false, before anything is spread.
    dna->Set_Tables_Folder(std::string(VN_TEST_DATA_DIR) + "/no-such-folder/");
    Set_Control_Points({{0, 0, 0, 1}, {5, 0, 0, 2}});
    auto s = Make_Solid(6, 1, 1, 1.0);
    EXPECT_FALSE(Estimator<TLateral_Blending>(*s)->Process_Model());
    EXPECT_TRUE(log.Has("Error: Unable to load list of random numbers.\rFile Name = " + dna->Vantrel_Tables_Folder +
                        Litho_Randoms_File))
        << log.Joined();
    EXPECT_EQ(s->Ghost[0][0][0], Undefined_Node);
    // Short: a read error naming the file.
    const std::string short_file = ::testing::TempDir() + "/short_randoms.bin";
    std::ofstream(short_file, std::ios::binary) << std::string(4000, '\x22');
    EXPECT_THROW(m.Load_Randoms(short_file), EInOutError);
}

TEST_F(LateralEstimators, FullyRandomDrawsFromTheInjectedSource)
{
    // The shuffle asks for 0..Population - 1 (always 0 here); the percentages redraw below 34.
    std::vector<int> percent{3, 34, 89, 33, 50};
    std::size_t next = 0;
    Set_Litho_Random_Source([&](int range) {
        if (range != 90) return 0;
        const int v = percent[next % percent.size()];
        ++next;
        return v;
    });
    ModOps.Fully_Random = true;
    Set_Control_Points({{0, 0, 0, 1}, {4, 0, 0, 2}, {8, 0, 0, 3}});
    auto s = Make_Solid(9, 1, 1, 1.0);
    auto m = Estimator<TLateral_Blending>(*s);
    ASSERT_TRUE(m->Process_Model());
    EXPECT_EQ(m->Randoms[0], 34);
    EXPECT_EQ(m->Randoms[1], 89);
    EXPECT_EQ(m->Randoms[2], 50);
    // Swaps (1, 0) then (2, 0): order 3, 1, 2.
    ASSERT_EQ(Control_Points.Population, 3);
    EXPECT_EQ(Control_Points.Dat[0].G, 3);
    EXPECT_EQ(Control_Points.Dat[1].G, 1);
    EXPECT_EQ(Control_Points.Dat[2].G, 2);
}

TEST_F(LateralEstimators, ExtrusionCases)
{
    struct Case {
        const char* name;
        std::vector<xyzg_type> points;
        int nz;
        int x, y, z;
        float want;
    };
    // 5 x 4 voxels per layer, spacing 1.
    for (const Case& c : {
             Case{"one stamp fills its layer", {{2, 1, 0, 4}}, 1, 4, 3, 0, 4},
             Case{"empty layer takes the layer below", {{0, 0, 0, 1}, {4, 3, 4, 9}}, 5, 4, 3, 1, 1},
             Case{"tie goes to the layer below", {{2, 2, 0, 1}, {2, 2, 2, 9}}, 3, 2, 2, 1, 1},
             Case{"nearest in the same layer", {{0, 0, 0, 1}, {4, 0, 0, 2}}, 1, 3, 3, 0, 2},
         }) {
        Set_Control_Points(c.points);
        auto s = Make_Solid(5, 4, c.nz, 1.0);
        ASSERT_TRUE(Estimator<TLateral_Extrusion>(*s)->Process_Model()) << c.name;
        EXPECT_EQ(s->Node(c.x, c.y, c.z), c.want) << c.name;
        EXPECT_EQ(s->Ghost[c.x][c.y][c.z], Defined_Node) << c.name;
    }

    // Index distances, not map distances: 3 columns (30 units) lose to 2 rows (200 units).
    Set_Control_Points({{30, 0, 0, 1}, {0, 200, 0, 2}});
    auto s = Make_Solid(4, 3, 1, 10.0);
    s->Y_Spacing = 100;
    s->Y_Max = 200;
    ASSERT_TRUE(Estimator<TLateral_Extrusion>(*s)->Process_Model());
    EXPECT_EQ(s->Node(0, 0, 0), 2);
}

TEST_F(LateralEstimators, ExtrusionSeedsFromFilteredAndSharedVoxels)
{
    // A point in a filtered voxel, and two points in one voxel: each seeds its neighbours but
    // keeps the null, its state staying defined.
    Set_Control_Points({{0, 0, 0, 3}, {4, 0, 0, 5}, {4, 0, 0.2, 6}});
    auto s = Make_Solid(5, 1, 1, 1.0);
    s->Ghost[0][0][0] = Superface_Node;
    ASSERT_TRUE(Estimator<TLateral_Extrusion>(*s)->Process_Model());
    const std::vector<float> want{Null_Voxel, 3, 3, 6, Null_Voxel};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(s->Node(x, 0, 0), want[static_cast<std::size_t>(x)]) << x;
        EXPECT_EQ(s->Ghost[x][0][0], Defined_Node) << x;
    }
}

TEST_F(LateralEstimators, ExtrusionDoesNotFillAcrossAFault)
{
    // Fault at x = 2.5: columns 3..4 of layer 1 are cut off from its only stamp and take the
    // layer below, which has a stamp on their side.
    ModOps.Faulted = true;
    Use_Fault_Triangles(Plane_X(2.5));
    Set_Control_Points({{0, 0, 1, 1}, {4, 0, 0, 2}, {0, 0, 0, 8}});
    auto s = Make_Solid(5, 1, 2, 1.0);
    ASSERT_TRUE(Estimator<TLateral_Extrusion>(*s)->Process_Model());
    const std::vector<float> want{1, 1, 1, 2, 2};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(s->Node(x, 0, 1), want[static_cast<std::size_t>(x)]) << x;
}

TEST_F(LateralEstimators, OneAndManyWorkersGiveTheSameSolid)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<xyzg_type> pts;
    for (int i = 0; i < 80; ++i) pts.push_back({u(rng) * 290, u(rng) * 190, std::floor(u(rng) * 6) * 10, std::floor(u(rng) * 6)});
    for (bool blending : {true, false}) {
        std::vector<float> first;
        for (int workers : {1, 6}) {
            Configure_Thread_Pool(workers);
            Set_Control_Points(pts);
            auto s = Make_Solid(30, 20, 6, 10.0);
            if (blending) ASSERT_TRUE(Estimator<TLateral_Blending>(*s, true)->Process_Model());
            else ASSERT_TRUE(Estimator<TLateral_Extrusion>(*s, true)->Process_Model());
            std::vector<float> v(s->Model.Values(), s->Model.Values() + s->Model.Count());
            if (first.empty()) first = v;
            else EXPECT_EQ(std::memcmp(first.data(), v.data(), v.size() * sizeof(float)), 0) << blending;
        }
        // The sequential run agrees too.
        Set_Control_Points(pts);
        auto s = Make_Solid(30, 20, 6, 10.0);
        if (blending) ASSERT_TRUE(Estimator<TLateral_Blending>(*s, false)->Process_Model());
        else ASSERT_TRUE(Estimator<TLateral_Extrusion>(*s, false)->Process_Model());
        EXPECT_EQ(std::memcmp(first.data(), s->Model.Values(), first.size() * sizeof(float)), 0) << blending;
    }
}
