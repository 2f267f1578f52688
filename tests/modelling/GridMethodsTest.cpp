/*
 * Runs the gridding routines, the grid statistics and the file-to-file grid operations on inputs
 * small enough to check by hand. Points go from Fixture through Create_Grid_By_Method or
 * Create_Kriged_Grid onto the 21 x 21 lattice of Block, under the settings the fixture opens as a
 * project. The file operations start instead from two-node grids that Save_Pair writes into the
 * temporary directory, and their results are read back with Load. The recorded log tells a
 * completed run from a failed one, so loops over method codes clear it before the next code runs.
 */
#include "modelling/Grid_Methods.h"

#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/GeoStat_Core.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/gridding/Model_Test_Support.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The fixture of every method: 60 scattered points of a smooth surface over 0..100.
TParticles Fixture()
{
    // The seed is fixed, but the standard leaves the mapping done by uniform_real_distribution to
    // the library, so the points may differ between platforms. The tests on them check counts,
    // metadata and round trips rather than particular heights.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 100);
    TParticles p;
    p.Initialize(XYZ_Particles);
    for (int i = 0; i < 60; ++i) {
        const double x = u(rng), y = u(rng);
        // x / 20 runs from 0 to 5, so the sine term can swing the full 10 either way; with y / 5
        // adding up to 20 the heights stay between 40 and 80.
        p.Add_XYZ(i + 1, x, y, 50 + std::sin(x / 20) * 10 + y / 5);
    }
    p.Finalize(0, false, true, "");
    return p;
}

// Minimum, maximum, spacing and node count for X, then for Y. The four have to agree: 100 / 5 + 1
// = 21 nodes, which puts node (10, 10) at (50, 50).
blok_type Block() { return blok_type{0, 100, 5, 21, 0, 100, 5, 21}; }

const char* Settings_Text =
    "[GRIDDING]\nINVERSE_POINTS=8\nINVERSE_EXPONENT=2\nDWEIGHT_METHOD=1\nBIDIRECTIONAL_STRENGTH=2\n"
    "[RADIAL_COUNT]\nRADIUS=3\n[SD_TO_GRID]\nUSE_ALL=1\n";

class GridMethods : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project(Settings_Text);
    }
    // Nodes (0, 0) and (1, 0) get a and b on a lattice of spacing 1, so a cell has area 1. The
    // path comes back even when the save fails; the failure is then recorded against the test.
    std::string Save_Pair(double a, double b, const std::string& name)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 2, 0, 1, 1);
        g.Save_Node(0, 0, a);
        g.Save_Node(1, 0, b);
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    std::unique_ptr<TVN_Grid> Load(const std::string& file)
    {
        std::unique_ptr<TVN_Grid> g;
        EXPECT_TRUE(Load_Grid_File(file, g));
        return g;
    }
    TRecording_Logger log;
};

int Non_Null(const TVN_Grid& g)
{
    int n = 0;
    for (int x = 0; x < g.X_Nodes; ++x)
        for (int y = 0; y < g.Y_Nodes; ++y) n += !TVN_Grid::Is_Null(g.Node(x, y));
    return n;
}

}  // namespace

TEST_F(GridMethods, EveryMethodCodeWritesAGrid)
{
    const TParticles p = Fixture();
    // Each code runs its own routine, which names itself in the grid's metadata (the dip and
    // radial-basis routines write no method line).
    const struct {
        int code;
        const char* method;
    } cases[] = {
        {1, "Method: Triangualtion"},
        {2, "Method: Inverse Distance"},
        {6, "Method: Directional Weighting"},
        {7, "Method: Distance To Point"},
        {8, "Method: Closest Point"},
        {11, "Method: Cumulative Frequency"},
        {12, "Method: Sample Density"},
        {13, ""},
        {15, "Method: Simple Inverse Distance"},
        {16, ""},
        {17, "Method: Radial Count"},
        {18, "Method: ABOS (Approximation Based On Smoothing)"},
    };
    for (const auto& [code, method] : cases) {
        // Without this the completion message of an earlier code would satisfy the check for the
        // present one.
        log.lines.clear();
        std::unique_ptr<TVN_Grid> g = Create_Grid_By_Method(p, code, Block(), false);
        ASSERT_TRUE(g) << code << "\n" << log.Joined();
        EXPECT_TRUE(log.Has("Gridding completed.")) << code;
        EXPECT_EQ(g->X_Nodes, 21);
        EXPECT_GT(Non_Null(*g), 0) << code;
        std::vector<std::string> methods;
        for (const std::string& line : g->MetaData)
            if (line.rfind("Method: ", 0) == 0) methods.push_back(line);
        // Comparing whole lists rather than searching for one line also catches a grid that
        // carries a second method line.
        EXPECT_EQ(methods, *method ? std::vector<std::string>{method} : std::vector<std::string>{}) << code;
        const std::string file = tmp.dir() + "m" + std::to_string(code) + ".VnGrd";
        ASSERT_TRUE(g->Save(file, false)) << code;
        auto back = Load(file);
        ASSERT_TRUE(back);
        // Exact equality is meant: the saved file has to keep the full double of the centre node.
        EXPECT_EQ(back->Node(10, 10), g->Node(10, 10)) << code;
    }
    // The caller's points are untouched by the methods that rewrite their copy.
    EXPECT_EQ(p.Population, 60);
}

TEST_F(GridMethods, KrigingHasItsOwnCreator)
{
    TGeoStat gs;
    // Every variogram gets the same model. Equal major and minor ranges make it isotropic, so the
    // direction of 90 has no bearing on the result.
    for (TVariogram_Rec& v : gs.Variograms) {
        v.relative_sill = 30;
        v.nugget = 1;
        v.major_range = v.minor_range = 40;
        v.major_direction = 90;
    }
    std::unique_ptr<TVN_Grid> g = Create_Kriged_Grid(Fixture(), gs, 6, 12, false, Block());
    ASSERT_TRUE(g);
    // Kriging has to fill the whole lattice of 441 nodes, where the test of the other methods asks
    // for just one node that is not null.
    EXPECT_EQ(Non_Null(*g), 21 * 21);
    ASSERT_TRUE(g->Save(tmp.dir() + "krig.VnGrd", false));
}

TEST_F(GridMethods, OtherCodesLeaveTheGridAndFailuresGiveNoGrid)
{
    const TParticles p = Fixture();
    // For these codes the run still reports completion and hands back a grid, but node (3, 3) is
    // still 0 and there is no metadata. A returned grid is therefore no proof that a method ran.
    for (int code : {3, 4, 5, 9, 10, 14}) {
        log.lines.clear();
        auto g = Create_Grid_By_Method(p, code, Block(), false);
        ASSERT_TRUE(g);
        EXPECT_TRUE(log.Has("Gridding completed."));
        EXPECT_EQ(g->Node(3, 3), 0);
        EXPECT_TRUE(g->MetaData.empty());
    }
    log.lines.clear();
    // Opens a project with an ABOS section in place of the one from SetUp. A point set that is
    // initialized but empty then makes the method fail, which shows as a null pointer and a logged
    // error.
    Open_Project("[ABOS]\nMAX_ITERATIONS=5\n");
    TParticles none;
    none.Initialize(XYZ_Particles);
    EXPECT_FALSE(Create_Grid_By_Method(none, 18, Block(), false));
    EXPECT_TRUE(log.Has("Error: ABOS interpolation failed."));
}

TEST_F(GridMethods, StatisticsOfOneNodeHaveNoSpread)
{
    TVN_Grid g;
    // Spacings of 2 and 3 give a cell area of 6, so the one valid node of height 5 yields a volume
    // of 5 x 6 = 30. The null node is counted apart and takes no part in the mean.
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 2, 2, 0, 3, 1);
    g.Save_Node(0, 0, 5);
    g.Save_Node(1, 0, -1e27);
    TGrid_Statistics s;
    ASSERT_TRUE(Grid_Statistics(g, s));
    EXPECT_EQ(s.Count, 1);
    EXPECT_EQ(s.Null_Count, 1);
    EXPECT_EQ(s.Mean, 5);
    EXPECT_EQ(s.Std_Dev, 0);
    EXPECT_EQ(s.Volume, 30);
    EXPECT_EQ(s.Cell_Area, 6);
    // With 5 and 7 the mean is 6 and the squared deviations sum to 2; dividing by n - 1 = 1 gives
    // sqrt(2). For a single node that divisor would be zero, so that case needs its own answer, 0.
    g.Save_Node(1, 0, 7);
    ASSERT_TRUE(Grid_Statistics(g, s));
    EXPECT_NEAR(s.Std_Dev, std::sqrt(2.0), 1e-12);
    EXPECT_EQ(s.Min_Above_Zero, 5);
}

TEST_F(GridMethods, FileOperations)
{
    const std::string a = Save_Pair(2, 6, "a.VnGrd"), dist = Save_Pair(5, 50, "d.VnGrd");
    const std::string out = tmp.dir() + "out.VnGrd";

    // A grid correlated with itself is its standardized form.
    ASSERT_TRUE(Correlate_Grid_Files(a, a, out));
    ASSERT_TRUE(Standardize_Grid_File(a, tmp.dir() + "s.VnGrd", false, true, 0));
    auto c = Load(out), s = Load(tmp.dir() + "s.VnGrd");
    EXPECT_DOUBLE_EQ(c->Node(0, 0), s->Node(0, 0));
    EXPECT_DOUBLE_EQ(c->Node(1, 0), s->Node(1, 0));

    double S1 = 0, S2 = 0, S3 = 0, S4 = 0;
    // The heights of a are summed by the distance stored at the same node. With limits from 100
    // up, distances 5 and 50 both fall in the first class: 2 + 6 = 8. With limits 1, 10 and 20,
    // distance 5 lands in the second class and 50 beyond the last limit.
    ASSERT_TRUE(Grid_Distance_Qualification(a, dist, 100, 200, 300, S1, S2, S3, S4));
    EXPECT_EQ(S1, 8);
    ASSERT_TRUE(Grid_Distance_Qualification(a, dist, 1, 10, 20, S1, S2, S3, S4));
    EXPECT_EQ(S2, 2);
    EXPECT_EQ(S4, 6);

    // The operations from here on overwrite the same output file, so each result is loaded before
    // the next one runs. Here 6 x 0.5 = 3.
    ASSERT_TRUE(Density_Convert_Grid_File(a, 0.5, out));
    EXPECT_EQ(Load(out)->Node(1, 0), 3);
    ASSERT_TRUE(Set_Grid_Fault_Flag_File(a, out, true));
    EXPECT_TRUE(Load(out)->Faulted);
    ASSERT_TRUE(Normalize_Grid_File(a, out, 0, 1));
    EXPECT_EQ(Load(out)->Node(1, 0), 1);

    double lo = 0, hi = 0;
    EXPECT_EQ(Grid_File_Z_Range(a, lo, hi), a);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 6);
    EXPECT_TRUE(log.Has("   Z_max = 6.0")) << log.Joined();

    const std::string missing = tmp.dir() + "none.VnGrd";
    EXPECT_FALSE(Round_Grid_File(missing, out, 1));
    EXPECT_FALSE(Grid_Distance_Qualification(a, missing, 1, 2, 3, S1, S2, S3, S4));
    EXPECT_EQ(Grid_File_Z_Range(missing, lo, hi), "");
}

TEST_F(GridMethods, ClipByPolygons)
{
    const std::string a = Save_Pair(2, 6, "a.VnGrd"), out = tmp.dir() + "clip.VnGrd";
    EXPECT_FALSE(Clip_Grid_By_Polygons(a, out, 0, "Outline", "", 0, 9, 0, "", "", ""));
    EXPECT_TRUE(log.Has("Error: No polygons were found in polygon table \"Outline\"."));
    EXPECT_FALSE(std::filesystem::exists(out));

    // The stub knows one name, whose square encloses node (0, 0) and leaves node (1, 0) outside.
    // The setter returns the former reader, which has to be put back before the last part of the
    // test.
    auto old = Set_Clip_Polygon_Reader([](int source, const std::string& name) {
        TClip_Polygons p;
        if (source == 1 && name == "map.Vn2D") p.push_back({{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}});
        return p;
    });
    // Mode 0 writes the first value, 9, inside the square and keeps 6 outside. Mode 1 below writes
    // the second value, -1, outside, and mode 3 keeps the inner node and takes the outer one, 200,
    // from the other grid file.
    ASSERT_TRUE(Clip_Grid_By_Polygons(a, out, 1, "", "map.Vn2D", 0, 9, 0, "", "", ""));
    auto g = Load(out);
    EXPECT_EQ(g->Node(0, 0), 9);
    EXPECT_EQ(g->Node(1, 0), 6);
    ASSERT_TRUE(Clip_Grid_By_Polygons(a, out, 1, "", "map.Vn2D", 1, 0, -1, "", "", ""));
    EXPECT_EQ(Load(out)->Node(1, 0), -1);
    const std::string other = Save_Pair(100, 200, "o.VnGrd");
    ASSERT_TRUE(Clip_Grid_By_Polygons(a, out, 1, "", "map.Vn2D", 3, 0, 0, "", other, ""));
    EXPECT_EQ(Load(out)->Node(0, 0), 2);
    EXPECT_EQ(Load(out)->Node(1, 0), 200);
    Set_Clip_Polygon_Reader(old);

    // Without a reader of its own the clip reads the polygons of a real diagram file.
    const std::string diagram = tmp.dir() + "outline.Vn2D";
    {
        // The same square as the stub's, so the same 9 and 6 are expected. The scope ends the
        // document's life before the clip opens the file.
        TGPrime doc;
        for (const auto& q : {xy_type{-0.5, -0.5}, xy_type{0.5, -0.5}, xy_type{0.5, 0.5}, xy_type{-0.5, 0.5}})
            doc.XyList.Add(q);
        LType line{};
        ASSERT_NE(TZbObjectFactory::Save_Polyfill(&doc, doc.LayerNumber("Outline"),
                                                  {.Fill = true,
                                                   .Fill_Color = 0,
                                                   .Border = true,
                                                   .Border_Style = line,
                                                   .Pattern_Style = line,
                                                   .Pattern_Size = 1}),
                  nullptr);
        ASSERT_TRUE(doc.SaveToFile(diagram, false));
    }
    ASSERT_TRUE(Clip_Grid_By_Polygons(a, out, 1, "", diagram, 0, 9, 0, "", "", ""));
    EXPECT_EQ(Load(out)->Node(0, 0), 9);
    EXPECT_EQ(Load(out)->Node(1, 0), 6);
}
