/*
 * Checks the gridding driver on small point sets whose results can be worked out by hand. Each
 * test passes INI text to Make, which opens a project with it, constructs the grid maker and runs
 * it; the outcome is then read from the returned grid, the recorded log and the LEGEND options.
 * Many tests give all points one Z value, which takes a shortcut past the gridding method, so that
 * filters, metadata and unit conversions can be seen on their own. The fixture replaces the global
 * number format, clock and grid block, and restores them after each test.
 */
#include "modelling/Grid_Maker.h"

#include "core/Conversions.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Clock.h"
#include "settings/Settings.h"
#include "tests/gridding/Model_Test_Support.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// Ids count from 1 in list order. Finalize must follow the last point.
TParticles Points(const std::vector<std::array<double, 3>>& xyz)
{
    TParticles p;
    p.Initialize(XYZ_Particles);
    int id = 0;
    for (const auto& q : xyz) p.Add_XYZ(++id, q[0], q[1], q[2]);
    p.Finalize(0, false, true, "");
    return p;
}

// Four corners of the block with one value.
TParticles Level(double z) { return Points({{0, 0, z}, {40, 0, z}, {40, 30, z}, {0, 30, z}}); }

// Holds the fixed surroundings of a run and restores the globals afterwards. The path
// /p/Surface.VnGrd serves the metadata's first line; saving is the caller's job, and the one test
// that saves uses its own temporary file.
class GridMaker : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        saved_clock = Set_Clock([] { return Encode_Date(2026, 3, 14) + Encode_Time(9, 26, 53, 0); });
        tmpdir = std::make_unique<TScoped_Tmpdir>(tmp.dir() + "tmp");
        saved_block = Grid_Block;
        // A spacing of 10 gives 40 / 10 + 1 = 5 by 30 / 10 + 1 = 4 nodes. The zero node counts are
        // filled in by the run, which the flat-surface test checks.
        Grid_Block = blok_type{0, 40, 10, 0, 0, 30, 10, 0};
    }
    void TearDown() override
    {
        Grid_Block = saved_block;
        tmpdir.reset();
        Set_Clock(saved_clock);
        Set_User_Format(saved_format);
        Settings_Env::TearDown();
    }
    // The project is opened first because the grid maker takes its options in the constructor. A
    // refused job returns null.
    std::unique_ptr<TVN_Grid> Make(const std::string& ini, const TParticles& p, bool colour = false)
    {
        Open_Project(ini);
        TGrid_Maker maker(1, nullptr);
        maker.Z_Equals_Color = colour;
        return maker.Create_Grid_Model(p, "/p/Surface.VnGrd");
    }
    // The ASSERT lines leave only this helper, not the test that called it, so a wrong grid size
    // skips the node loop while the test goes on.
    static void Expect_All(const TVN_Grid& g, double v)
    {
        ASSERT_EQ(g.X_Nodes, 5);
        ASSERT_EQ(g.Y_Nodes, 4);
        for (int x = 0; x < g.X_Nodes; ++x)
            for (int y = 0; y < g.Y_Nodes; ++y) EXPECT_DOUBLE_EQ(g.Node(x, y), v) << x << "," << y;
    }

    TRecording_Logger log;
    TFormatSettings saved_format;
    std::function<TDateTime()> saved_clock;
    std::unique_ptr<TScoped_Tmpdir> tmpdir;
    blok_type saved_block{};
    const std::string head = "File: /p/Surface.VnGrd - " +
                             DateTime_To_Text(Encode_Date(2026, 3, 14) + Encode_Time(9, 26, 53, 0), Fixed_Format);
};

}  // namespace

TEST_F(GridMaker, OptionsAndTheirBuiltInDefaults)
{
    Open_Project("[DECLUSTER_XYZ]\nACTIVE=1\nMETHOD=3\nRESOLUTION=25\nREPORT=0\n[GRIDDING]\nMETHOD=5\nFAULTED=1\n"
                 "[ADD_XYZ]\nACTIVE=1\n");
    const TGrid_Maker m(42, nullptr);
    // The command passed to the constructor is kept as given; the other fields come from the
    // project's options.
    EXPECT_EQ(m.Command, 42u);
    EXPECT_TRUE(m.Add_XYZ);
    EXPECT_TRUE(m.Decluster);
    EXPECT_EQ(m.Decluster_Method, 3);
    // 25 percent of the project's X spacing.
    EXPECT_DOUBLE_EQ(m.Decluster_Resolution, 25 * Project->X.Spacing * 0.01);
    EXPECT_TRUE(m.Faulted);
    EXPECT_EQ(m.Gridding_Method, 5);
    EXPECT_FALSE(m.Set_Dimensions);
    EXPECT_FALSE(m.Z_Equals_Color);

    // An empty project shows the built-in defaults. The default method 0 is not a usable one:
    // Create_Grid_Model refuses it, as a later test shows.
    Open_Project("");
    const TGrid_Maker d(1, nullptr);
    EXPECT_FALSE(d.Add_XYZ || d.Decluster || d.Decluster_Report || d.Faulted);
    EXPECT_EQ(d.Gridding_Method, 0);
}

TEST_F(GridMaker, FlatSurfaceMetadataAndLegend)
{
    const std::unique_ptr<TVN_Grid> g = Make("[GRIDDING]\nMETHOD=2\n", Level(7.5));
    ASSERT_TRUE(g);
    Expect_All(*g, 7.5);
    EXPECT_EQ(Grid_Block.X_Nodes, 5);
    EXPECT_EQ(Grid_Block.Y_Nodes, 4);
    // No "Method:" lines appear, since the method is not run for flat data.
    EXPECT_EQ(g->MetaData, (TText_Lines{head, ""}));
    EXPECT_FALSE(g->Faulted);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMIN", 0), 7.5);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMAX", 0), 7.5);

}

TEST_F(GridMaker, FlatLogarithmicSurfaceIsInDataUnits)
{
    // The flat shortcut used to hand back ln(1 + 100).
    const std::unique_ptr<TVN_Grid> g = Make("[GRIDDING]\nMETHOD=2\nLOGARITHMIC=1\n", Level(100));
    ASSERT_TRUE(g);
    for (int x = 0; x < g->X_Nodes; ++x)
        for (int y = 0; y < g->Y_Nodes; ++y) EXPECT_NEAR(g->Node(x, y), 100, 1e-9);
    // The option's line is written even though the flat shortcut is taken.
    EXPECT_EQ(g->MetaData, (TText_Lines{head, "", "Logarithmic On"}));
    EXPECT_NEAR(Read_Opt_Float("LEGEND", "VMAX", 0), 100, 1e-9);

    // The grid file the caller saves carries the same lines.
    const std::string file = tmp.dir() + "Surface.VnGrd";
    ASSERT_TRUE(Save_Grid_Logged(g.get(), file, "test grid", nullptr, false));
    std::string out;
    // Exit code 0 means that xmllint could parse the saved file.
    EXPECT_EQ(Xmllint(file, out, tmp.dir() + "xmllint.log"), 0) << out;
    TVN_Grid back;
    ASSERT_TRUE(back.Load(file, "", false));
    EXPECT_EQ(back.MetaData, g->MetaData);

    // The filters after it see the data values too: the polygon filter's floor is 100, not 4.6.
    const std::unique_ptr<TVN_Grid> f = Make(
        "[GRIDDING]\nMETHOD=2\nLOGARITHMIC=1\n[MOD]\nPOLYGON_FILTER=1\nPOLYGON_TYPE=0\nPOLYCLIP_REPLACEMENT=-5\n"
        "POLYGON_IGNORE_EXTERIOR=1\n",
        Level(100));
    ASSERT_TRUE(f);
    Expect_All(*f, 100);
}

TEST_F(GridMaker, FiltersAfterAFlatSurface)
{
    // The maximum-distance filter blanks what lies beyond 12 of every corner point.
    const std::unique_ptr<TVN_Grid> g =
        Make("[GRIDDING]\nMETHOD=2\nMAX_DISTANCE_FILTER=1\nMAX_DISTANCE_CUTOFF=12\nMAX_DISTANCE_REPLACEMENT=-1\n",
             Level(3));
    ASSERT_TRUE(g);
    // Nodes are 10 apart. Node (1, 0) is 10 from the nearest corner and keeps its value; node (2,
    // 0) is 20 away and node (2, 2) about 22.4, both beyond 12, so they take the replacement.
    EXPECT_EQ(g->Node(0, 0), 3);
    EXPECT_EQ(g->Node(1, 0), 3);
    EXPECT_EQ(g->Node(2, 0), -1);
    EXPECT_EQ(g->Node(2, 2), -1);
    EXPECT_TRUE(log.Has("Applying maximum-distance filter ..."));
    // The legend is set from the filtered grid, so the replacement value -1 becomes its minimum.
    EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMIN", 0), -1);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMAX", 0), 3);
}

TEST_F(GridMaker, TooFewPointsAndMethodsWithoutAGrid)
{
    const TParticles two = Points({{0, 0, 1}, {10, 10, 2}});
    EXPECT_FALSE(Make("[GRIDDING]\nMETHOD=1\n", two));
    EXPECT_TRUE(log.Has("Error: Unable to generate surface.  Only 2 point(s)."));

    // A code the method table does not offer is refused by name, flat points or not.
    const TParticles sloped = Points({{0, 0, 1}, {10, 10, 2}, {20, 0, 5}});
    // Method 0 is tried with flat points to show that the method is checked before the flat
    // shortcut; the others use sloped points.
    for (int method : {0, 9, 15, 17, 99}) {
        // Cleared for each method so that the count of exactly one line holds for this run alone.
        log.lines.clear();
        EXPECT_FALSE(Make("[GRIDDING]\nMETHOD=" + std::to_string(method) + "\n", method == 0 ? Level(1) : sloped)) << method;
        ASSERT_EQ(log.lines.size(), 1u) << log.Joined();
        // rfind with position 0 finds only a match at the start, so this compares the beginning of
        // the message and leaves the rest of the method list open.
        EXPECT_EQ(log.lines[0].rfind("Error: Gridding method " + std::to_string(method) + " is not one of 1 Triangulation, 2 "
                                     "Inverse Distance, ",
                                     0),
                  0u)
            << log.lines[0];
    }

    // Inverse distance over no nearest point would be a grid of nulls; flat points need none.
    for (const char* ini : {"[GRIDDING]\nMETHOD=2\nINVERSE_POINTS=0\n",
                            "[GRIDDING]\nMETHOD=10\nINVERSE_POINTS=0\n[HYBRID]\nINVERSE=1\nINVERSE_WEIGHT=1\n"}) {
        // The second INI text reaches inverse distance through a hybrid, and the refusal must be
        // the same.
        SCOPED_TRACE(ini);
        log.lines.clear();
        EXPECT_FALSE(Make(ini, sloped));
        EXPECT_TRUE(log.Has("Error: GRIDDING INVERSE_POINTS is 0; inverse-distance gridding needs 1 or more nearest points."))
            << log.Joined();
    }
    EXPECT_TRUE(Make("[GRIDDING]\nMETHOD=2\nINVERSE_POINTS=0\n", Level(4)));
    // With a sector search the points are chosen per sector, so INVERSE_POINTS may be 0.
    EXPECT_TRUE(Make("[GRIDDING]\nMETHOD=2\nINVERSE_POINTS=0\nSECTOR_SEARCH=1\nTOTAL_SECTORS=4\nPOINTS_PER_SECTOR=2\n"
                     "SECTOR_UNITS_RADIUS=100\n",
                     sloped));
}

TEST_F(GridMaker, ColourChannels)
{
    // 65280 is 255 * 256, a full second channel with the others empty. The last value has all
    // three channels different from zero plus a fraction, which must be dropped.
    for (double colour : {255.0, 65280.0, 0x123456 + 0.75}) {
        const std::unique_ptr<TVN_Grid> g = Make("[GRIDDING]\nMETHOD=2\n", Level(colour), true);
        ASSERT_TRUE(g) << log.Joined();
        Expect_All(*g, std::trunc(colour));
        // The two blank lines stand next to each other because flat channels write no method lines
        // between them.
        EXPECT_EQ(g->MetaData, (TText_Lines{head, "", "", "Z Equals Color"})) << colour;
        EXPECT_TRUE(log.Has("Combining Models ... "));
    }
    // The channel grids and the saved points do not stay behind.
    EXPECT_TRUE(Files_In(Program_Temp_Folder()).empty());
}

TEST_F(GridMaker, FaultedWithoutFaults)
{
    // Faulting is asked for but there are no faults, so the grid is not marked as faulted and the
    // second pass of DOUBLE_GRIDDING is left out.
    const std::unique_ptr<TVN_Grid> g = Make("[GRIDDING]\nMETHOD=2\nFAULTED=1\nDOUBLE_GRIDDING=1\n", Level(1));
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->Faulted);
    // One pass only.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "No faulting."), 1);
}

TEST_F(GridMaker, DeclusteringBeforeTheMinimumCount)
{
    // Two of the three points share the project's cell at the origin.
    const TParticles p = Points({{0, 0, 1}, {1, 1, 2}, {30, 30, 5}});
    // Three points would be enough for triangulation; merging the first two leaves 2. The refusal
    // therefore proves that the count is taken after declustering.
    EXPECT_FALSE(Make("[GRIDDING]\nMETHOD=1\n[DECLUSTER_XYZ]\nACTIVE=1\nMETHOD=3\nRESOLUTION=50\n", p));
    EXPECT_TRUE(log.Has("Error: Unable to generate surface.  Only 2 point(s) - After Declustering.")) << log.Joined();

}
