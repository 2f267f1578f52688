// The projected section: the swath pieces and the picks of collars beside a straight and a
// bent route; the picking on the database (output units, disabled boreholes, the swath and
// route errors); the refused exaggeration, the commands outside the list, the collar offsets
// of the logs-only section, the one-sided data panel between projected boreholes, and the
// model builders' logs, which take the swath boreholes in route order.

#include "compilers/sections/ProSect_Compiler.h"

#include "compilers/sections/Log_Section.h"
#include "compilers/sections/Swath_Picks.h"
#include "core/Geometry_Shapes.h"
#include "core/VnUnits.h"
#include "database/WellPick.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct TPick_Case {
    const char* what;
    xy_type collar;
    bool picked;
    double projx, offset;
};

void Expect_Picks(const std::vector<xy_type>& Route, double Width, const std::vector<TPick_Case>& Cases)
{
    const std::vector<xy_type> swath = Polyline_Swath_Polygon(Route, Width);
    const TSwathQuads quads = Build_Swath_Quads(Route, swath);
    for (const TPick_Case& c : Cases) {
        double projx = -1, offset = -1;
        ASSERT_EQ(Pick_In_Swath(Route, swath, quads, c.collar, projx, offset), c.picked) << c.what;
        if (!c.picked) continue;
        EXPECT_NEAR(projx, c.projx, 1e-9) << c.what;
        EXPECT_NEAR(offset, c.offset, 1e-9) << c.what;
    }
}

}  // namespace

TEST(Swath_Picks, StraightRouteHasTwoProjectingPiecesAndSquareEnds)
{
    const std::vector<xy_type> route = {{0, 0}, {100, 0}};
    const TSwathQuads quads = Build_Swath_Quads(route, Polyline_Swath_Polygon(route, 20));
    ASSERT_EQ(quads.size(), 2u);
    for (const TPolySwath& q : quads) {
        EXPECT_TRUE(q.Project);
        EXPECT_EQ(q.x_offset, 0);
    }
    Expect_Picks(route, 20,
                 {{"beside the middle", {50, 10}, true, 50, 10},
                  {"the other side, the same offset", {50, -10}, true, 50, 10},
                  {"beyond the end", {105, 5}, false, 0, 0},
                  {"before the start", {-5, 5}, false, 0, 0},
                  {"beyond the swath", {50, 25}, false, 0, 0},
                  {"on a vertex", {100, 0}, true, 100, 0}});
}

TEST(Swath_Picks, BendHasAWedgeOnItsOuterSide)
{
    // East, then north: the bend's outer side is the right one.
    const std::vector<xy_type> route = {{0, 0}, {100, 0}, {100, 100}};
    const TSwathQuads quads = Build_Swath_Quads(route, Polyline_Swath_Polygon(route, 20));
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_FALSE(quads[2].Project);
    EXPECT_EQ(quads[2].x_offset, 100);
    EXPECT_EQ(quads[3].x_offset, 100);
    Expect_Picks(route, 20,
                 {{"in the wedge", {110, -10}, true, 100, std::hypot(10, 10)},
                  {"beside the first leg", {40, -5}, true, 40, 5},
                  {"beside the second leg", {95, 60}, true, 160, 5},
                  {"inside the bend", {90, 50}, true, 150, 10}});
    // A collar within 1e-7 of a vertex is picked there even where the ring does not reach.
    const std::vector<xy_type> sharp = {{0, 0}, {100, 0}, {0, 1}};
    Expect_Picks(sharp, 20, {{"the sharp bend's vertex", {100, 5e-8}, true, 100, 0}});
}

TEST(Swath_Picks, PicksCompareEqualWithinTheRelativeTolerance)
{
    const struct {
        double a, b;
        int want;
    } cases[] = {{1, 2, -1}, {2, 1, 1}, {1e6, 1e6 + 1e-7, 0}, {0, 1e-13, 0}, {0, 1e-11, -1}, {1e6, 1e6 + 1e-5, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(TComparePicks::Compare(TBHPick(1, c.a, 0), TBHPick(2, c.b, 0)), c.want) << c.a << " " << c.b;
}

namespace {

class ProSect : public DmfFixture {
protected:
    void SetUp() override { DmfFixture::SetUp(); }
    void Open_With(TVN_Units XY, TVN_Units Out)
    {
        // The database's own units, which the opening reads.
        Sql("UPDATE ProjectInfo SET Value = '" + Units_Enum_Name(XY) + "' WHERE Item = 'Coordinate Type'");
        Sql("UPDATE ProjectInfo SET Value = '" + Units_Enum_Name(Out) + "' WHERE Item = 'Output Units'");
        Open();
        Project->X.Min = 900, Project->X.Max = 1500;
        Project->Y.Min = 1900, Project->Y.Max = 2200;
        Project->Z.Min = 40, Project->Z.Max = 100;
        Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 2);
        Write_Opt_Real(nullptr, "LOG_PROFILE", "CLIP_DISTANCE", 50);
    }
    bool Run(Zb2D_Object& d, std::uint32_t Command)
    {
        TProSect_Compiler c(lttStrat);
        c.Zb2D = &d;
        c.Command = Command;
        return c.Process();
    }
    bool Logged(const std::string& line) const
    {
        for (const std::string& l : log.Lines)
            if (l == line) return true;
        return false;
    }
};

}  // namespace

TEST_F(ProSect, PicksCompareCollarsInTheRoutesUnits)
{
    // Collars stored in feet, the route typed in metres: 3280.84 ft is 1000 m.
    const double ft = 1 / 0.3048;
    AddBorehole("A", 1000 * ft, 2000 * ft, 100, 60);
    AddBorehole("B", 1120 * ft, 2045 * ft, 100, 60);
    AddBorehole("Off", 1200 * ft, 2200 * ft, 100, 60);
    AddBorehole("Disabled", 1300 * ft, 2030 * ft, 100, 60, -1e27, false);
    Open_With(XY_UTM_Feet, XY_UTM_Meters);
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", "990 2030 1430 2030");
    TProSect_Compiler c(lttStrat);
    ASSERT_NEAR(c.Build_Swath_Picks(), 440, 1e-9) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(c.BHPicks.size(), 2u);
    EXPECT_NEAR(c.BHPicks[0].projx, 10, 1e-6);
    EXPECT_NEAR(c.BHPicks[0].offset, 30, 1e-6);
    EXPECT_NEAR(c.BHPicks[1].projx, 130, 1e-6);
    EXPECT_NEAR(c.BHPicks[1].offset, 15, 1e-6);
    EXPECT_EQ(c.WellPicks->size(), 2u);
}

TEST_F(ProSect, RouteAndSwathErrors)
{
    AddBorehole("A", 1000, 2000, 100, 60);
    Open_With(XY_UTM_Meters, XY_UTM_Meters);
    const struct {
        const char* route;
        double clip;
        const char* message;
    } cases[] = {
        {"990 2030", 50, "Warning: At least 2 points must be selected on Section Location tab."},
        {"1000 2000 1430 2030", 0, "Error: Failed to build the swath polygon."},
        {"990 2130 1430 2130", 50, "Warning: No boreholes were found in profile swath."},
    };
    for (const auto& k : cases) {
        Write_Opt_String(nullptr, "SECLOC", "XY_LIST", k.route);
        Write_Opt_Real(nullptr, "LOG_PROFILE", "CLIP_DISTANCE", k.clip);
        log.Lines.clear();
        TProSect_Compiler c(lttStrat);
        EXPECT_EQ(c.Build_Swath_Picks(), -1) << k.message;
        EXPECT_TRUE(Logged(k.message)) << ::testing::PrintToString(log.Lines);
    }
}

TEST_F(ProSect, RefusedRunsLeaveNoDiagram)
{
    AddBorehole("A", 1000, 2000, 100, 60);
    Open_With(XY_UTM_Meters, XY_UTM_Meters);
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", "990 2030 1430 2030");
    const struct {
        const char* what;
        std::uint32_t command;
        double exaggeration;
        const char* message;
    } cases[] = {
        {"an exaggeration of 0", 466, 0, "Error: The vertical exaggeration (PROFILE_OPTIONS VERTICAL_EXAGGERATION) must be greater than 0."},
        {"a negative exaggeration", 865, -2, "Error: The vertical exaggeration (PROFILE_OPTIONS VERTICAL_EXAGGERATION) must be greater than 0."},
        {"a section command", 470, 2, nullptr},
        {"a profile command", 78, 2, nullptr},
    };
    for (const auto& k : cases) {
        Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", k.exaggeration);
        log.Lines.clear();
        Zb2D_Object d(zbSection);
        TProSect_Compiler c(lttStrat);
        c.Zb2D = &d;
        c.Command = k.command;
        EXPECT_FALSE(c.Process()) << k.what;
        EXPECT_EQ(c.Zb2D, nullptr) << k.what;
        EXPECT_EQ(d.Count(), 0) << k.what;
        if (k.message) EXPECT_TRUE(Logged(k.message)) << k.what << ::testing::PrintToString(log.Lines);
    }
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", "990 2030");
    Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 2);
    Zb2D_Object d(zbSection);
    EXPECT_FALSE(Run(d, 466));
    EXPECT_TRUE(Logged("Warning: At least 2 points must be selected on Projected Section Location tab."));
}

TEST_F(ProSect, CollarOffsetsStandAtTheProjectedDistances)
{
    AddBorehole("A", 1000, 2000, 100, 60);
    AddBorehole("B", 1120, 2045, 100, 60);
    AddBorehole("C", 1420, 2000, 100, 60);
    Open_With(XY_UTM_Meters, XY_UTM_Meters);
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", "990 2030 1430 2030");
    Write_Opt_Bool(nullptr, "EXTRAS", "SHOW_COLLARDIST", true);
    Write_Opt_Real(nullptr, "COLLARDIST", "TICK_HEIGHT", 2);
    Write_Opt_Real(nullptr, "COLLARDIST", "FONT_SIZE", 1);
    Write_Opt_Int(nullptr, "COLLARDIST", "DECIMALS", 1);
    Write_Opt_Int(nullptr, "PROFILE_OPTIONS", "DIMENSION_METHOD", 2);
    Write_Opt_Real(nullptr, "PROFILE_OPTIONS", "MAXIMUM_ELEVATION", 120);
    Zb2D_Object d(zbSection);
    TRecording_Object_Factory f;
    // The logs-only command draws them whatever EXTRAS 2D_LOGS says.
    ASSERT_TRUE(Run(d, 466)) << ::testing::PrintToString(log.Lines);
    const std::string layer = std::to_string(d.LayerNumber("Collar Offsets"));
    const double tick = Project->Size(Size_3D) * 2 * 0.01 / 2;
    std::vector<std::vector<double>> lines;
    std::vector<std::string> labels;
    for (const std::string& call : f.Calls_Named({"Save_Line", "Save_Text"})) {
        const auto a = TRecording_Object_Factory::Arguments(call);
        if (a[0] != layer) continue;
        if (call.rfind("Save_Line", 0) == 0)
            lines.push_back({std::stod(a[2]), std::stod(a[3]), std::stod(a[4]), std::stod(a[5])});
        else
            labels.push_back(a[1] + " " + a[10]);
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (std::vector<double>{0, 120, 440, 120}));
    const double at[] = {10, 130, 430};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(lines[i + 1][0], at[i], 1e-6);
        EXPECT_NEAR(lines[i + 1][2], at[i], 1e-6);
        EXPECT_NEAR(lines[i + 1][3] - lines[i + 1][1], tick, 1e-6);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"10 \"30.0\"", "130 \"15.0\"", "430 \"30.0\""}));
}

TEST_F(ProSect, OneSidedDataPanelFillsTheWestHalfOnly)
{
    const int a = AddBorehole("A", 1000, 2000, 100, 60);
    const int b = AddBorehole("B", 1120, 2045, 100, 60);
    AddBorehole("C", 1420, 2000, 100, 60);
    Sql("INSERT INTO IntervalType (IntervalTypeId, Name) VALUES (1, 'Grade')");
    Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + std::to_string(a) +
        ", 1, 0, 20, 1), (" + std::to_string(a) + ", 1, 40, 60, 3), (" + std::to_string(b) + ", 1, 0, 50, 5)");
    Open_With(XY_UTM_Meters, XY_UTM_Meters);
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", "990 2030 1430 2030");
    Write_Opt_String(nullptr, "IDATA_0", "TRACK", "Grade");
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_BANDS", true);
    Write_Opt_Int(nullptr, "MODPLOT", "CYCLES", 1);
    Write_Opt_Int(nullptr, "MODPLOT", "CONTOUR_INTERVAL_METHOD", 1);
    Zb2D_Object d(zbSection);
    ASSERT_TRUE(Run(d, 861)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Read_Opt_Int("MODPLOT", "CONTOUR_INTERVAL_METHOD", 0), 1) << "given back after the panels";
    double x_min = 1e300, x_max = -1e300;
    int items = 0;
    for (int l = 0; l < d.Header().LayerCount(); ++l) {
        if (d.Header().GetLayerName(l).rfind("Grade.Contours", 0) != 0) continue;
        for (int i = 0; i < d.Count(); ++i) {
            const TZbBase* item = d.GetItem(i);
            if (!item || item->LayerID() != d.Header().GetLayerID(l)) continue;
            ++items;
            x_min = std::min(x_min, item->Bounds().X_Min);
            x_max = std::max(x_max, item->Bounds().X_Max);
        }
    }
    ASSERT_GT(items, 0) << ::testing::PrintToString(log.Lines);
    // A at 10, B at 130, C (no data) at 430: the second panel has values on its first 49 inner
    // columns only, 3 apart.
    EXPECT_NEAR(x_min, 10, 1e-6);
    EXPECT_GT(x_max, 130 + 40 * 3);
    EXPECT_LT(x_max, 130 + 51 * 3);
}

TEST_F(ProSect, ModelBuildersPlaceTheSwathBoreholesInRouteOrder)
{
    const int a = AddBorehole("A", 1000, 2000, 100, 60);
    const int b = AddBorehole("B", 1120, 2045, 100, 60);
    const int c = AddBorehole("C", 1420, 2000, 100, 60);
    Open_With(XY_UTM_Meters, XY_UTM_Meters);
    // The route runs west, so the picks come in the reverse of the boreholes' numbers.
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", "1430 2030 990 2030");
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_LOGS", true);
    // A stand-in for the lithology content, which finishes with the section's logs.
    bool placed = false;
    Register_E2_Builder("Lithology_Section", [&](E2_Object& Engine, TE2_Build&) {
        auto* compiler = dynamic_cast<TSection_Compiler*>(&Engine);
        placed = compiler && TLog_Section(*compiler).Plot_Section_Logs();
        return true;
    });
    Zb2D_Object d(zbSection);
    const bool ok = Run(d, 448);
    Unregister_E2_Builder("Lithology_Section");
    ASSERT_TRUE(ok) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(placed);
    const TWellPick picks(dm->dmConnection);
    EXPECT_EQ(std::vector<std::int32_t>(picks.begin(), picks.end()), (std::vector<std::int32_t>{c, b, a}));
}
