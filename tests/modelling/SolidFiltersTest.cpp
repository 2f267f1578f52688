// The solid column filters on hand-made columns: Ore_Filter's six modes on the columns that
// tell them apart, its surface clipping (nulls below the ground stay null, air is no waste),
// the distance filter and reserve classes, and the double-grid filter with grids of the solid's
// layout and of another one.

#include "modelling/Solid_Filters.h"

#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/VnDNA.h"
#include "settings/ui/Devavu.h"
#include "tests/gridding/Model_Test_Support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr float N = -1e27f;

bool Same(const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (TSolid::Is_Null(a[i]) != TSolid::Is_Null(b[i]) || (!TSolid::Is_Null(a[i]) && a[i] != b[i])) return false;
    return true;
}

std::string Text(const std::vector<float>& v)
{
    std::string t;
    for (float f : v) t += (TSolid::Is_Null(f) ? std::string("N") : std::to_string(f)) + " ";
    return t;
}

// Columns are written from the top layer down, as a drill hole reads them.
std::vector<float> Filtered(std::vector<float> top_down, int mode, double cutoff)
{
    std::reverse(top_down.begin(), top_down.end());
    Ore_Filter_Column(top_down.data(), static_cast<int>(top_down.size()), 1.0, mode, cutoff);
    std::reverse(top_down.begin(), top_down.end());
    return top_down;
}

TEST(Ore_Filter_Columns, ModesOnTheColumnsThatTellThemApart)
{
    struct TCase {
        const char* what;
        std::vector<float> column;
        int mode;
        double cutoff;
        std::vector<float> want;
    };
    const std::vector<float> from_top = {1, 1, 1, 0, 0}, no_ore = {0, N, 0}, above = {0, 0, 0, 1, 0},
                             separated = {0, 0, 1, 0, 1, 0}, thin = {1, 0, 1, 1, 0}, gaps = {0, 1, 0, 1, 0, 0};
    const TCase cases[] = {
        {"ore from the top, mode 1", from_top, 1, 0.5, from_top},
        {"ore from the top, mode 2", from_top, 2, 0, from_top},
        {"ore from the top, mode 3", from_top, 3, 0, from_top},
        {"ore from the top, mode 6", from_top, 6, 10, from_top},
        {"total ratio 2 above 1.5", {0, 0, 1, 0}, 1, 1.5, {0, 0, 0, 0}},
        {"total ratio 2 below 2.5", {0, 0, 1, 0}, 1, 2.5, {0, 0, 1, 0}},
        {"contiguous waste 3 x the zone", above, 2, 2, {0, 0, 0, 0, 0}},
        {"contiguous waste below the cutoff", above, 2, 3, above},
        {"only the directly covered zone, mode 2", separated, 2, 1.5, {0, 0, 0, 0, 1, 0}},
        {"every waste above counts, mode 3", separated, 3, 1.5, {0, 0, 0, 0, 0, 0}},
        {"thin zones go, mode 4", thin, 4, 2, {0, 0, 1, 1, 0}},
        {"enough total ore, mode 5", thin, 5, 3, thin},
        {"too little total ore, mode 5", thin, 5, 3.5, {0, 0, 0, 0, 0}},
        {"no ore, mode 5 empties nulls too", no_ore, 5, 1, {0, 0, 0}},
        {"no ore, mode 1", no_ore, 1, 0, no_ore},
        {"no ore, mode 2", no_ore, 2, 0, no_ore},
        {"no ore, mode 3", no_ore, 3, 0, no_ore},
        {"no ore, mode 4", no_ore, 4, 5, no_ore},
        {"no ore, mode 6", no_ore, 6, 5, no_ore},
        {"thin waste becomes ore, topmost included", gaps, 6, 1.5, {1, 1, 1, 1, 0, 0}},
    };
    for (const TCase& c : cases)
        EXPECT_TRUE(Same(Filtered(c.column, c.mode, c.cutoff), c.want))
            << c.what << ": " << Text(Filtered(c.column, c.mode, c.cutoff));
}

TEST(Ore_Filter_Columns, IntervalBoundaries)
{
    std::vector<TColumn_Interval> ore, waste;
    // Bottom up: layer 0 waste under ore reaching layer 1.
    const float under[] = {0, 1, 1};
    Find_Column_Intervals(under, 3, 2.0, ore, waste);
    ASSERT_EQ(ore.size(), 1u);
    EXPECT_EQ(ore[0].bottom, 1);
    EXPECT_EQ(ore[0].top, 2);
    EXPECT_EQ(ore[0].thickness, 4.0);
    EXPECT_TRUE(waste.empty()) << "the waste lies below the deepest ore";
    // A stored 0.1 is a single above 0.1 as a double: ore, which joins the zone next to it.
    const float edge[] = {0, 0.1f, 1, 0.1f, 0};
    Find_Column_Intervals(edge, 5, 1.0, ore, waste);
    ASSERT_EQ(ore.size(), 1u);
    EXPECT_EQ(ore[0].top, 3);
    EXPECT_EQ(ore[0].bottom, 1);
    ASSERT_EQ(waste.size(), 1u);
    EXPECT_EQ(waste[0].top, 4);
    EXPECT_EQ(waste[0].bottom, 4);
}

class Solid_Filter_Files : public ::testing::Test {
protected:
    void SetUp() override { DNA = &dna; }
    void TearDown() override { DNA = nullptr; }
    // Columns at x = 10, 15, ..., y = 20, layers at z = 0, 1, 2, ... (bottom up).
    void Write_Solid(const std::string& File, const std::vector<std::vector<float>>& Columns)
    {
        TSolid s;
        s.X_Min = 10, s.X_Spacing = 5, s.X_Nodes = static_cast<int>(Columns.size());
        s.X_Max = 10 + 5 * (s.X_Nodes - 1);
        s.Y_Min = 20, s.Y_Spacing = 5, s.Y_Nodes = 1, s.Y_Max = 20;
        s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = static_cast<int>(Columns[0].size()), s.Z_Max = s.Z_Nodes - 1;
        s.Initialize(0);
        for (int x = 0; x < s.X_Nodes; ++x)
            for (int z = 0; z < s.Z_Nodes; ++z) s.Save_Node(x, 0, z, Columns[x][z]);
        s.MetaData = {"kept?"};
        ASSERT_TRUE(s.Save_Model(File));
    }
    std::vector<std::vector<float>> Read_Solid(std::string File)
    {
        TSolid s;
        std::vector<std::vector<float>> c;
        if (!s.Load_Model(File, true)) return c;
        for (int x = 0; x < s.X_Nodes; ++x) {
            c.emplace_back();
            for (int z = 0; z < s.Z_Nodes; ++z) c.back().push_back(s.Node(x, 0, z));
        }
        return c;
    }
    void Write_Grid(const std::string& File, double X_Min, const std::vector<double>& Nodes)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(X_Min, 5, static_cast<int>(Nodes.size()), 20, 5, 1);
        for (int x = 0; x < g.X_Nodes; ++x) g.Save_Node(x, 0, Nodes[x]);
        ASSERT_TRUE(g.Save(File, false));
    }
    TRecording_Logger log;
    TempFolder tmp;
    TDNA dna;
};

TEST_F(Solid_Filter_Files, OreFilterClipsAtTheSurfaceAndKeepsNullsBelowIt)
{
    const std::string in = tmp.file("in.VnMod"), out = tmp.file("out.VnMod"), ground = tmp.file("ground.VnGrd");
    // Column 0: a null at the bottom, ore, then waste and ore above a ground at 1.5; column 1
    // under a null ground.
    Write_Solid(in, {{N, 1, 0, 1}, {1, 1, N, 1}});
    Write_Grid(ground, 10, {1.5, -1e27});
    ASSERT_TRUE(Ore_Filter(in, out, 1, 0.5, true, ground));
    const auto got = Read_Solid(out);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(Same(got[0], {N, 1, 0, 0})) << Text(got[0]);
    EXPECT_TRUE(Same(got[1], {0, 0, 0, 0})) << Text(got[1]);
    // Without the surface the same column's upper ore zone is judged too: waste 1 over ore 1.
    ASSERT_TRUE(Ore_Filter(in, out, 2, 0.5, false, ""));
    EXPECT_TRUE(Same(Read_Solid(out)[0], {N, 0, 0, 1})) << Text(Read_Solid(out)[0]);
    // A surface of another layout is read at the solid's columns in batch mode.
    Write_Grid(ground, 5, {-5, 1.5, -1e27});
    dna.Playlist_Mode = true;
    ASSERT_TRUE(Ore_Filter(in, out, 1, 0.5, true, ground));
    EXPECT_TRUE(Same(Read_Solid(out)[0], {N, 1, 0, 0})) << Text(Read_Solid(out)[0]);
    // A surface that cannot be loaded: nothing written.
    std::filesystem::remove(out);
    EXPECT_FALSE(Ore_Filter(in, out, 1, 0.5, true, tmp.file("none.VnGrd")));
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Air above the ground is no overburden: under a ground at 3.5 only layer 3 is waste over the
// 2 m of ore (ratio 0.5, kept at 0.6), and filling that thin waste zone with ore leaves the air
// voxel above it waste.
TEST_F(Solid_Filter_Files, AirAboveTheGroundIsNoWaste)
{
    const std::string in = tmp.file("in.VnMod"), out = tmp.file("out.VnMod"), ground = tmp.file("ground.VnGrd");
    Write_Solid(in, {{0, 1, 1, 0, 0}});
    Write_Grid(ground, 10, {3.5});
    ASSERT_TRUE(Ore_Filter(in, out, 1, 0.6, true, ground));
    EXPECT_TRUE(Same(Read_Solid(out)[0], {0, 1, 1, 0, 0})) << Text(Read_Solid(out)[0]);
    ASSERT_TRUE(Ore_Filter(in, out, 6, 2.5, true, ground));
    EXPECT_TRUE(Same(Read_Solid(out)[0], {0, 1, 1, 1, 0})) << Text(Read_Solid(out)[0]);
}

TEST_F(Solid_Filter_Files, DistanceFilterAndReserveClasses)
{
    const std::string in = tmp.file("in.VnMod"), out = tmp.file("out.VnMod");
    Write_Solid(in, {{5, N, 7}});
    TParticles points;
    points.Initialize(XYZG_Particles);
    points.Add_XYZG(1, 10, 20, 0, 1);
    ASSERT_TRUE(Solid_Distance_Filter(points, in, out, 1.5));
    EXPECT_TRUE(Same(Read_Solid(out)[0], {5, N, 0})) << Text(Read_Solid(out)[0]);

    Write_Solid(in, {{1, 1, 1, 0.005f, 1, N}});
    double proven, probable, inferred, unclassified;
    Qualified_Reserve_Volumes(points, in, 0.5, 1.5, 3, proven, probable, inferred, unclassified);
    // One voxel per class at distances 0, 1, 2 and 4; a voxel is 5 x 5 x 1.
    EXPECT_EQ(proven, 25);
    EXPECT_EQ(probable, 25);
    EXPECT_EQ(inferred, 25);
    EXPECT_EQ(unclassified, 25);
    // Without points the error is reported and every ore voxel is unclassified.
    TParticles none;
    none.Initialize(XYZG_Particles);
    struct TCounting : IDialogResponder {
        int asked = 0;
        TDialogAnswer Answer(const TDialogQuestion&) override
        {
            ++asked;
            TDialogAnswer a;
            a.ModalResult = mrOk;
            return a;
        }
    } responder;
    IDialogResponder* old = Set_Dialog_Responder(&responder);
    Create_Devavu(tmp.file("none.err"), tmp.file("log.txt"));
    Qualified_Reserve_Volumes(none, in, 0.5, 1.5, 3, proven, probable, inferred, unclassified);
    Free_Devavu();
    Set_Dialog_Responder(old);
    EXPECT_EQ(responder.asked, 1);
    EXPECT_EQ(proven + probable + inferred, 0);
    EXPECT_EQ(unclassified, 100);
    std::ifstream run_log(tmp.file("log.txt"));
    std::stringstream text;
    text << run_log.rdbuf();
    EXPECT_NE(text.str().find("(1060)"), std::string::npos) << text.str();
}

// The distance routines search a k-d tree: on a lattice with points on whole coordinates,
// where many voxels lie exactly at a cutoff (3-4-5 triangles), at 0 or beyond every point,
// each voxel and each class count equals a scan over all points.
TEST_F(Solid_Filter_Files, DistanceRoutinesEqualAScanOfEveryPoint)
{
    TSolid s;
    s.X_Min = 0, s.X_Spacing = 1, s.X_Nodes = 12, s.X_Max = 11;
    s.Y_Min = 0, s.Y_Spacing = 1, s.Y_Nodes = 9, s.Y_Max = 8;
    s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = 7, s.Z_Max = 6;
    s.Initialize(1);
    for (int x = 0; x < 12; x += 5) s.Save_Node(x, 3, 2, N);
    s.Save_Node(4, 4, 4, 0.005f);
    const std::string in = tmp.file("lattice.VnMod"), out = tmp.file("out.VnMod");
    ASSERT_TRUE(s.Save_Model(in));
    TParticles points;
    points.Initialize(XYZG_Particles);
    std::uint32_t seed = 131;
    const auto next = [&seed](int n) { return static_cast<int>(((seed = seed * 1664525u + 1013904223u) >> 8) % n); };
    for (int i = 0; i < 25; ++i) points.Add_XYZG(i, next(16) - 2, next(13) - 2, next(11) - 2, 1);
    const auto scan = [&](int x, int y, int z) {
        double d = 1e27;
        for (int i = 0; i < points.Population; ++i) {
            const double dx = points.X3.Dat[i] - x, dy = points.Y3.Dat[i] - y, dz = points.Z3.Dat[i] - z;
            const double q = dx * dx + dy * dy + dz * dz;
            d = std::min(d, q <= 1e-7 ? 0.0 : std::sqrt(q));
        }
        return d;
    };
    for (const double cutoff : {-1.0, 0.0, 1.0, 2.0, 3.0, 5.0}) {
        SCOPED_TRACE(cutoff);
        ASSERT_TRUE(Solid_Distance_Filter(points, in, out, cutoff));
        TSolid got;
        std::string name = out;
        ASSERT_TRUE(got.Load_Model(name, true));
        int kept = 0;
        for (int x = 0; x < 12; ++x)
            for (int y = 0; y < 9; ++y)
                for (int z = 0; z < 7; ++z) {
                    const float v = s.Node(x, y, z), want = TSolid::Is_Null(v) || scan(x, y, z) <= cutoff ? v : 0.0f;
                    ASSERT_EQ(got.Node(x, y, z), want) << x << " " << y << " " << z;
                    kept += want != 0 && !TSolid::Is_Null(want);
                }
        if (cutoff >= 2) {
            EXPECT_GT(kept, 0);
        }
    }
    const double cuts[3][3] = {{1, 2, 5}, {0, 3, 3}, {5, 1, 2}};
    for (const auto& c : cuts) {
        double found[4], want[4] = {0, 0, 0, 0};
        Qualified_Reserve_Volumes(points, in, c[0], c[1], c[2], found[0], found[1], found[2], found[3]);
        for (int x = 0; x < 12; ++x)
            for (int y = 0; y < 9; ++y)
                for (int z = 0; z < 7; ++z) {
                    if (!(s.Node(x, y, z) > 0.01)) continue;
                    const double d = scan(x, y, z);
                    ++want[d <= c[0] ? 0 : d <= c[1] ? 1 : d <= c[2] ? 2 : 3];
                }
        for (int k = 0; k < 4; ++k) EXPECT_EQ(found[k], want[k]) << c[0] << " " << c[1] << " " << c[2] << " class " << k;
    }
}

TEST_F(Solid_Filter_Files, DoubleGridFilterZonesAndLayouts)
{
    const std::string in = tmp.file("in.VnMod"), out = tmp.file("out.VnMod");
    const std::string up = tmp.file("up.VnGrd"), low = tmp.file("low.VnGrd"), rep = tmp.file("rep.VnGrd");
    Write_Solid(in, {{5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}});
    Write_Grid(up, 10, {3, -1e27});
    Write_Grid(low, 10, {1, 1});
    Write_Grid(rep, 10, {8, 8});
    // On the upper surface: above; on the lower: below.
    ASSERT_TRUE(Double_Grid_Filter(in, up, low, out, true, "", 1, 0, 2, 9, 2, 7));
    auto got = Read_Solid(out);
    EXPECT_TRUE(Same(got[0], {7, 7, 9, N, N})) << Text(got[0]);
    EXPECT_TRUE(Same(got[1], {5, 5, 5, 5, 5})) << "a null node leaves the column";
    ASSERT_TRUE(Double_Grid_Filter(in, up, low, out, false, rep, 3, 0, 2, 0, 0, 0));
    EXPECT_TRUE(Same(Read_Solid(out)[0], {5, 5, 8, 5, 5})) << Text(Read_Solid(out)[0]);
    // Grids one column to the west of the solid: read at the solid's columns, not its indexes.
    Write_Grid(up, 5, {0, 3, -1e27});
    Write_Grid(low, 5, {-9, 1, 1});
    dna.Playlist_Mode = true;
    ASSERT_TRUE(Double_Grid_Filter(in, up, low, out, true, "", 1, 0, 2, 9, 2, 7));
    got = Read_Solid(out);
    EXPECT_TRUE(Same(got[0], {7, 7, 9, N, N})) << Text(got[0]);
    EXPECT_TRUE(Same(got[1], {5, 5, 5, 5, 5})) << Text(got[1]);
    std::filesystem::remove(out);
    EXPECT_FALSE(Double_Grid_Filter(in, up, low, out, false, tmp.file("none.VnGrd"), 1, 0, 2, 9, 2, 7));
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
