// The data correlation panels of a log section: the panel grid, the edge columns of interval
// and point data, the inverse-distance blend and the one-sided fill, snip and truncation (a
// column outside the truncation grid stays as it is; the columns walk from collar to collar);
// and the I- and P-data sections (853, 855) on three boreholes in a row, the last without data.

#include "compilers/sections/Track_Correlation.h"

#include "compilers/sections/Log_Section.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Intervals (top, base, value) or points (elevation, value) as the extractor hands them over.
TParticles Intervals(std::initializer_list<std::array<double, 3>> Rows)
{
    TParticles p;
    p.Initialize(IData_Particles);
    for (const auto& r : Rows) {
        p.Z1.Dat.push_back(r[0]);
        p.Z2.Dat.push_back(r[1]);
        p.Z3.Dat.push_back((r[0] + r[1]) / 2);
        p.G.Dat.push_back(r[2]);
        ++p.Population;
    }
    return p;
}

TParticles Points(std::initializer_list<std::array<double, 2>> Rows)
{
    TParticles p;
    p.Initialize(PData_Particles);
    for (const auto& r : Rows) {
        p.Z3.Dat.push_back(r[0]);
        p.G.Dat.push_back(r[1]);
        ++p.Population;
    }
    return p;
}

int Filled_Rows(const TVN_Grid& g, int column)
{
    int n = 0;
    for (int j = 0; j < g.Y_Nodes; ++j) n += !TVN_Grid::Is_Null(g.Node(column, j));
    return n;
}

}  // namespace

TEST(Track_Correlation, PanelGridsAreAHundredStepsEachWayAndStartNull)
{
    const std::unique_ptr<TVN_Grid> g = New_Panel_Grid(120, 300, 40, 100);
    EXPECT_EQ(g->X_Nodes, 101);
    EXPECT_EQ(g->Y_Nodes, 101);
    EXPECT_DOUBLE_EQ(g->X_Min, 120);
    EXPECT_DOUBLE_EQ(g->X_Spacing, 3);
    EXPECT_DOUBLE_EQ(g->Y_Spacing, 0.6);
    for (int i = 0; i < 101; i += 25) EXPECT_EQ(Filled_Rows(*g, i), 0);
    const std::unique_ptr<TVN_Grid> flat = New_Panel_Grid(0, 0, 40, 100);
    EXPECT_EQ(flat->X_Nodes, 1) << "logs at one place";
}

TEST(Track_Correlation, EdgeColumnsOfIntervalsAndPoints)
{
    // Rows 1 apart from 0; h = 0.5.
    const struct {
        const char* what;
        TParticles data;
        bool points;
        double offset;
        std::vector<std::pair<int, double>> want;  // (elevation, value); -1 for null
    } cases[] = {
        {"a gap between intervals stays null", Intervals({{100, 90, 5}, {80, 70, 7}}), false, 0,
         {{95, 5}, {90, 5}, {89, -1}, {85, -1}, {75, 7}, {60, -1}}},
        {"the later interval wins where both meet a row", Intervals({{100, 70.2, 5}, {70.2, 50, 7}}), false, 0,
         {{70, 7}, {71, 5}, {52, 7}}},
        {"no-data intervals are ignored", Intervals({{100, 50, 5}, {80, 70, -1e27}}), false, 0, {{75, 5}}},
        {"points fill only between the lowest and highest", Points({{95, 1}, {85, 2}, {75, 3}}), true, 0,
         {{96, -1}, {95, 1}, {91, 1}, {89, 2}, {81, 2}, {79, 3}, {75, 3}, {74, -1}}},
        {"the first of equally near points", Points({{91, 1}, {89, 2}}), true, 0, {{90, 1}, {89, 2}}},
        {"the hang offset moves the values", Intervals({{100, 90, 5}}), false, -20, {{95, -1}, {75, 5}}},
    };
    for (const auto& k : cases) {
        const std::unique_ptr<TVN_Grid> g = New_Panel_Grid(0, 100, 0, 100);
        Fill_Edge_Column(*g, false, k.data, k.points, k.offset);
        EXPECT_EQ(Filled_Rows(*g, 0), 0) << k.what << ": the west column is not touched";
        for (const auto& [z, v] : k.want) {
            const double got = g->Node(100, z);
            if (v == -1)
                EXPECT_TRUE(TVN_Grid::Is_Null(got)) << k.what << " at " << z << ": " << got;
            else
                EXPECT_DOUBLE_EQ(got, v) << k.what << " at " << z;
        }
    }
}

TEST(Track_Correlation, InnerNodesBlendBothEdgesOrTakeOneSidesHalf)
{
    const std::unique_ptr<TVN_Grid> g = New_Panel_Grid(0, 100, 0, 100);
    // Rows 0..49 both logs, 50..79 only the west log, 80..100 only the east one.
    for (int j = 0; j < 101; ++j) {
        if (j < 80) g->Save_Node(0, j, 10);
        if (j < 50 || j >= 80) g->Save_Node(100, j, 30);
    }
    Interpolate_Panel_Nodes(*g);
    for (const int i : {1, 10, 50, 77, 99}) {
        const double wl = 1.0 / (i * i), wr = 1.0 / ((100 - i) * (100 - i));
        EXPECT_NEAR(g->Node(i, 20), (10 * wl + 30 * wr) / (wl + wr), 1e-12) << i;
    }
    int west = 0, east = 0;
    for (int i = 1; i <= 99; ++i) {
        west += !TVN_Grid::Is_Null(g->Node(i, 60));
        east += !TVN_Grid::Is_Null(g->Node(i, 90));
        if (i < 50) EXPECT_EQ(g->Node(i, 60), 10) << i;
        if (i > 50) EXPECT_EQ(g->Node(i, 90), 30) << i;
    }
    EXPECT_EQ(west, 49) << "the west half, without the middle column";
    EXPECT_EQ(east, 49);
    EXPECT_TRUE(TVN_Grid::Is_Null(g->Node(50, 60)));
}

TEST(Track_Correlation, SnipAndTruncationBlankNodesOutsideTheRange)
{
    const auto full = [] {
        std::unique_ptr<TVN_Grid> g = New_Panel_Grid(0, 100, 0, 100);
        for (int i = 0; i < 101; ++i)
            for (int j = 0; j < 101; ++j) g->Save_Node(i, j, 1);
        return g;
    };
    {
        std::unique_ptr<TVN_Grid> g = full();
        Snip_Panel_Grid(*g, 80, 20);
        EXPECT_EQ(Filled_Rows(*g, 40), 61);
        EXPECT_TRUE(TVN_Grid::Is_Null(g->Node(40, 81)));
        EXPECT_FALSE(TVN_Grid::Is_Null(g->Node(40, 80)));
    }
    // The panel runs east from (1000, 2000) to (1100, 2000); the surface covers x 1000..1040
    // only, at 70 (with a null node at x 1020).
    TVN_Grid surface;
    surface.Set_Dimensions_And_Allocate_Grid_Memory(1000, 10, 5, 1990, 10, 3);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) surface.Save_Node(i, j, i == 2 ? No_Data_Value : 70);
    const struct {
        bool above;
        int column, filled;
    } cases[] = {
        {true, 0, 71}, {true, 40, 71}, {true, 20, 101}, {true, 60, 101}, {true, 100, 101},
        {false, 0, 31}, {false, 60, 101},
    };
    for (const auto& k : cases) {
        std::unique_ptr<TVN_Grid> g = full();
        if (k.above)
            Truncate_Above_Surface(*g, surface, 1000, 2000, 1100, 2000);
        else
            Truncate_Below_Surface(*g, surface, 1000, 2000, 1100, 2000);
        EXPECT_EQ(Filled_Rows(*g, k.column), k.filled) << (k.above ? "above" : "below") << " column " << k.column;
    }
}

TEST(Track_Correlation, TruncationColumnsStepFromCollarToCollar)
{
    // A projected panel is 50 long on the section while its collars lie 100 apart on the map:
    // the last column stands at the east collar. The surface covers x 1080..1100 only, at 70.
    TVN_Grid surface;
    surface.Set_Dimensions_And_Allocate_Grid_Memory(1080, 10, 3, 1990, 10, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) surface.Save_Node(i, j, 70);
    const struct {
        double west_x, east_x;
        int column, filled;
    } cases[] = {
        {1000, 1100, 100, 71}, {1000, 1100, 80, 71}, {1000, 1100, 50, 101}, {1000, 1100, 0, 101},
        // Collars far beyond the surface truncate nothing.
        {1e18, 1e19, 100, 101}, {-1e300, 1e300, 50, 101},
    };
    for (const auto& k : cases) {
        std::unique_ptr<TVN_Grid> g = New_Panel_Grid(0, 50, 0, 100);
        for (int i = 0; i < g->X_Nodes; ++i)
            for (int j = 0; j < g->Y_Nodes; ++j) g->Save_Node(i, j, 1);
        ASSERT_EQ(g->X_Nodes, 101);
        Truncate_Above_Surface(*g, surface, k.west_x, 2000, k.east_x, 2000);
        EXPECT_EQ(Filled_Rows(*g, k.column), k.filled) << k.west_x << " column " << k.column;
    }
}

namespace {

class Track_Section : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        const int a = AddBorehole("A", 1000, 2000, 100, 60);
        const int b = AddBorehole("B", 1120, 2000, 100, 60);
        AddBorehole("C", 1420, 2000, 100, 60);
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name) VALUES (1, 'Grade')");
        Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + std::to_string(a) +
            ", 1, 0, 20, 1), (" + std::to_string(a) + ", 1, 40, 60, 3), (" + std::to_string(b) + ", 1, 0, 50, 5)");
        Sql("INSERT INTO PointType (PointTypeId, Name) VALUES (1, 'Gamma')");
        Sql("INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" + std::to_string(a) + ", 1, 0, 1), (" +
            std::to_string(a) + ", 1, 30, 2), (" + std::to_string(a) + ", 1, 60, 3), (" + std::to_string(b) + ", 1, 0, 5), (" +
            std::to_string(b) + ", 1, 50, 4)");
        Open();
        Write_Opt_String(nullptr, "SECLOC", "XY_LIST", "1000 2000 1120 2000 1420 2000");
        Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 1);
        Write_Opt_String(nullptr, "IDATA_0", "TRACK", "Grade");
        Write_Opt_String(nullptr, "PDATA_0", "TRACK", "Gamma");
        Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_BANDS", true);
        Write_Opt_Int(nullptr, "MODPLOT", "CYCLES", 1);
        Project->Z.Min = 40;
        Project->Z.Max = 100;
        Register_Log_Section_Builders();
    }
    void TearDown() override
    {
        Unregister_E2_Builder("Build_Log_Section");
        DmfFixture::TearDown();
    }
    bool Run(Zb2D_Object& d, std::uint32_t Command = 853)
    {
        TSection_Compiler c(lttStrat);
        c.Zb2D = &d;
        c.Command = Command;
        return c.Process();
    }
};

}  // namespace

TEST_F(Track_Section, IntervalAndPointPanelsBetweenTheLogsOnOneScale)
{
    for (const auto& [command, track] : {std::pair{853u, "Grade"}, std::pair{855u, "Gamma"}}) {
        Zb2D_Object d(zbSection);
        ASSERT_TRUE(Run(d, command)) << command << ::testing::PrintToString(log.Lines);
        EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMIN", 0), 1) << command;
        EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMAX", 0), 5) << command;
        // The bands of both panels on the track's layer: the first over 0..120, the second only
        // on its west half (B has data, C none): 120 + 49 x 3.
        double x_min = 1e300, x_max = -1e300;
        int items = 0;
        for (int l = 0; l < d.Header().LayerCount(); ++l) {
            if (d.Header().GetLayerName(l).rfind(std::string(track) + ".Contours", 0) != 0) continue;
            const std::int64_t id = d.Header().GetLayerID(l);
            for (int i = 0; i < d.Count(); ++i) {
                const TZbBase* item = d.GetItem(i);
                if (!item || item->LayerID() != id) continue;
                ++items;
                x_min = std::min(x_min, item->Bounds().X_Min);
                x_max = std::max(x_max, item->Bounds().X_Max);
            }
        }
        ASSERT_GT(items, 0) << command << ::testing::PrintToString(log.Lines);
        EXPECT_NEAR(x_min, 0, 1e-6) << command;
        EXPECT_GT(x_max, 120 + 40 * 3) << command;
        EXPECT_LT(x_max, 120 + 51 * 3) << command;
    }
}

TEST_F(Track_Section, AHungSectionSkipsTheSurfaceTruncation)
{
    Sql("INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Datum', 1)");
    Sql("INSERT INTO Stratigraphy (BhId, StratTypeId, Depth1, Depth2) SELECT BhId, 1, 10, 20 FROM Location");
    Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
    Write_Opt_Bool(nullptr, "HANG", "ACTIVATED", true);
    Write_Opt_String(nullptr, "HANG", "HANG_INDEX", "Datum");
    Write_Opt_Bool(nullptr, "LOG_SECTION", "UPPER_SURFACE_FILTER", true);
    Write_Opt_String(nullptr, "LOG_SECTION", "INPUT_GRID_A", folder + "None.VnGrd");
    Zb2D_Object d(zbSection);
    ASSERT_TRUE(Run(d)) << ::testing::PrintToString(log.Lines);
    bool warned = false;
    for (const std::string& l : log.Lines) warned = warned || l == "Warning: Surface truncation was skipped for the hanging section.";
    EXPECT_TRUE(warned) << ::testing::PrintToString(log.Lines);
    // Hung on the datum 10 below every collar: the collars at 10, the bottoms at -50; the values
    // move with their logs into that range.
    int items = 0;
    double y_min = 1e300, y_max = -1e300;
    for (int l = 0; l < d.Header().LayerCount(); ++l) {
        if (d.Header().GetLayerName(l).rfind("Grade.Contours", 0) != 0) continue;
        for (int i = 0; i < d.Count(); ++i) {
            const TZbBase* item = d.GetItem(i);
            if (!item || item->LayerID() != d.Header().GetLayerID(l)) continue;
            ++items;
            y_min = std::min(y_min, item->Bounds().Y_Min);
            y_max = std::max(y_max, item->Bounds().Y_Max);
        }
    }
    ASSERT_GT(items, 0);
    EXPECT_GE(y_min, -50 - 1e-6);
    EXPECT_LE(y_max, 10 + 1e-6);
    EXPECT_GT(y_max, 0) << "the top intervals sit just below the collars";
}
