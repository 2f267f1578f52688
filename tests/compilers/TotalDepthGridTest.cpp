// Command 1001 on a project database of four vertical boreholes whose ends lie at the corners of
// a 100 x 100 square, plus a disabled one: the total-depth cutoffs (a total depth equal to a
// cutoff is kept), the minimum of 3 points, the saved grid, the statistics report and no export.

#include "tests/compilers/Db_Executor_Env.h"

#include "compilers/grid/Grid_Commands.h"
#include "gridding/VN_Grid.h"
#include "platform/DialogScript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class Total_Depth_Grid : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // Ends: (0, 0) at -99.5, (100, 0) at 100, (0, 100) at -70, (100, 100) at -80.
        AddBorehole("T-1", 0, 0, 0, 99.5);
        AddBorehole("T-2", 100, 0, 200, 100);
        AddBorehole("T-3", 0, 100, 50, 120);
        AddBorehole("T-4", 100, 100, 50, 130);
        AddBorehole("T-5", 50, 50, 500, 10, -1e27, false);
        Open_Executor(Grid_Commands::Register_Commands);
        saved_report = Grid_Commands::Set_Grid_Statistics_Report([this](const std::string& file) {
            reported.push_back(file);
            return true;
        });
        output = tmp.file("td.VnGrd");
        for (const char* entry : {"GRIDDING METHOD=8", "GRIDSIZE DIMENSIONING_METHOD=1", "GRIDSIZE NODE_DENSITY=11",
                                  "GRIDSIZE Y_NODE_DENSITY=11", "GRID_EXPORT EXPORT=1"}) {
            const std::string e = entry;
            const std::size_t space = e.find(' '), equals = e.find('=');
            Write_Opt_String(nullptr, e.substr(0, space), e.substr(space + 1, equals - space - 1), e.substr(equals + 1));
        }
        Write_Opt_String(nullptr, "GRIDMAP", "OUTPUT_GRID", output);
    }
    void TearDown() override
    {
        Grid_Commands::Set_Grid_Statistics_Report(std::move(saved_report));
        Db_Executor_Env::TearDown();
    }
    bool Run() { return Db_Executor_Env::Run(1001); }
    void Filter(bool on, bool shallow, double shallow_depth, bool deep, double deep_depth)
    {
        Write_Opt_Bool(nullptr, "TOTAL_DEPTH", "FILTER", on);
        Write_Opt_Bool(nullptr, "TOTAL_DEPTH", "LESS_THAN", shallow);
        Write_Opt_Double(nullptr, "TOTAL_DEPTH", "LESS_THAN_DEPTH", shallow_depth);
        Write_Opt_Bool(nullptr, "TOTAL_DEPTH", "GREATER_THAN", deep);
        Write_Opt_Double(nullptr, "TOTAL_DEPTH", "GREATER_THAN_DEPTH", deep_depth);
    }
    std::string output;
    std::vector<std::string> reported;
    Grid_Commands::TGrid_Statistics_Report saved_report;
};

}  // namespace

// The closest-point grid puts each end on a corner node, so the saved grid's range tells which
// boreholes took part; GRID_EXPORT EXPORT is on, yet nothing is exported (no export service is
// installed, which would fail the run).
TEST_F(Total_Depth_Grid, CutoffsChooseTheBoreholesOfTheSavedGrid)
{
    struct Case {
        const char* what;
        bool filter, shallow;
        double shallow_depth;
        bool deep;
        double deep_depth;
        double z_min, z_max;
    } cases[] = {
        {"filter off: every enabled borehole, whatever the cutoffs", false, true, 100, true, 50, -99.5, 100},
        {"minimum 100: 99.5 out, 100 in", true, true, 100, false, 0, -80, 100},
        {"maximum 120: 130 out, 120 in", true, false, 0, true, 120, -99.5, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(output);
        reported.clear();
        Filter(c.filter, c.shallow, c.shallow_depth, c.deep, c.deep_depth);
        Write_Opt_Bool(nullptr, "GRIDMAP", "SHOWSTATS", true);
        ASSERT_TRUE(Run()) << Logged();
        TVN_Grid g;
        ASSERT_TRUE(g.Load(output, "", false));
        EXPECT_EQ(g.X_Nodes, 11);
        EXPECT_NEAR(g.Z_Min, c.z_min, 1e-9);
        EXPECT_NEAR(g.Z_Max, c.z_max, 1e-9);
        EXPECT_EQ(reported, std::vector<std::string>{output}) << "SHOWSTATS reports the saved file";
    }
    std::filesystem::remove(output);
    reported.clear();
    Filter(false, false, 0, false, 0);
    Write_Opt_Bool(nullptr, "GRIDMAP", "SHOWSTATS", false);
    ASSERT_TRUE(Run()) << Logged();
    EXPECT_TRUE(std::filesystem::exists(output));
    EXPECT_TRUE(reported.empty());
}

TEST_F(Total_Depth_Grid, FewerThanThreeBoreholesMakeNoGrid)
{
    // Both cutoffs: below 100 or above 50 leaves nothing.
    Filter(true, true, 100, true, 50);
    Write_Opt_Bool(nullptr, "GRIDMAP", "SHOWSTATS", true);
    EXPECT_FALSE(Run());
    EXPECT_TRUE(Logged().find("at least 3") != std::string::npos) << Logged();
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_TRUE(reported.empty());
}
