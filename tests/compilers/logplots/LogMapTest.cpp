// Strip logs beside their collars on a map (463) and along their paths in plan (464), on a copy of
// the example project: placement, free places, leaders, and the plan's own borehole choice and
// snip window.

#include "compilers/downhole/Log_Map.h"
#include "compilers/common/Log_Renderers.h"
#include "plot2d/ZbLines.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/logplots/Logplots_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct TCollar {
    const char* Name;
    double X, Y;
};
constexpr TCollar Collars[] = {{"EX-1", 500100, 4400100}, {"EX-2", 500350, 4400180}, {"EX-3", 500240, 4400420}};

class Log_Map : public Logplots_Env {
protected:
    double Size() const { return Project->Size(Size_2D); }
    // The map options: logs 10 wide and 4 high per unit of the log, hung from the collar, which
    // makes EX-2's and EX-3's boxes and the collars collide unless they are moved.
    static std::string Map_Options(bool Auto_Offset)
    {
        return std::string("DEFINE: LOGMAP X_SCALE 10\r\n"
                           "DEFINE: LOGMAP Y_SCALE 4\r\n"
                           "DEFINE: LOGMAP OFFSET 0\r\n"
                           "DEFINE: LOGMAP PLOT_LEADERS 1\r\n"
                           "DEFINE: LOGMAP INCLUDE_ARROWHEADS 1\r\n"
                           "DEFINE: LOGMAP AUTO_OFFSET ") +
               (Auto_Offset ? "1" : "0") + "\r\n" + Log_Options();
    }
};

}  // namespace

TEST_F(Log_Map, FreePlacesKeepTheLogsClearOfEachOtherAndOfTheCollars)
{
    // The run's diagram size, for the collar squares.
    Define(Log_Options());
    const std::string text = "EXECUTE: 1 LOGMAP_CMD Log Map\r\n" + Diagram_Output("LOGMAP", "logmap") +
                             Map_Options(true) + "END: LOGMAP_CMD\r\n\r\n";
    ASSERT_EQ(Run("logmap", text), 0) << Logged();
    const std::string diagram = folder + "logmap.Vn2D", png = folder + "logmap.png";
    ASSERT_TRUE(fs::exists(diagram) && fs::exists(png)) << Logged();

    Zb2D_Object back(zbMap, false, diagram);
    const auto boxes = Bounds_By_Layer(back);
    const double half = 0.005 * Size();
    for (const TCollar& c : Collars) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(boxes.count(std::string("Log.") + c.Name)) << Logged();
        const Rectangle_Type& box = boxes.at(std::string("Log.") + c.Name);
        EXPECT_GT(box.Get_Width(), 0);
        for (const TCollar& o : Collars)
            EXPECT_FALSE(Overlap(box, New_Rectangle(o.X - half, o.Y - half, o.X + half, o.Y + half))) << o.Name;
        for (const TCollar& o : Collars)
            if (&o != &c) EXPECT_FALSE(Overlap(box, boxes.at(std::string("Log.") + o.Name))) << o.Name;
    }
    // Without the search the same boxes collide.
    Zb2D_Object fixed(zbMap);
    Define(Map_Options(false));
    TLog_Map_Compiler plain;
    plain.Zb2D = &fixed;
    ASSERT_TRUE(plain.Process());
    const auto hung = Bounds_By_Layer(fixed);
    EXPECT_TRUE(Overlap(hung.at("Log.EX-2"), hung.at("Log.EX-3")));

    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const QJsonObject r = Python_Json(Picture_Colours, {png});
    EXPECT_GT(r["colours"].toInt(), 1);
}

TEST_F(Log_Map, EachLogHangsBelowItsCollarAtItsScaleWithALeaderToItsTop)
{
    Define(Log_Options());
    struct TCase {
        double X_Scale, Y_Scale, Offset;
    };
    double unit_w = 0, unit_h = 0;
    for (const TCase& k : {TCase{1, 1, 2}, TCase{4, 2, 5}, TCase{2, 0.5, 10}}) {
        SCOPED_TRACE(k.X_Scale);
        Zb2D_Object map(zbMap);
        TLog_Map_Compiler compiler;
        compiler.Zb2D = &map;
        compiler.x_scale = k.X_Scale;
        compiler.y_scale = k.Y_Scale;
        compiler.offset = k.Offset;
        compiler.plot_leaders = true;
        ASSERT_TRUE(compiler.Process()) << Logged();
        const auto boxes = Bounds_By_Layer(map);
        const Rectangle_Type& box = boxes.at("Log.EX-1");
        if (unit_w == 0) {
            unit_w = box.Get_Width();
            unit_h = box.Get_Height();
        }
        EXPECT_NEAR(box.Get_Width(), unit_w * k.X_Scale, 1e-6 * unit_w);
        EXPECT_NEAR(box.Get_Height(), unit_h * k.Y_Scale, 1e-6 * unit_h);
        EXPECT_NEAR((box.X_Min + box.X_Max) / 2, 500100, 1e-6);
        const double top = 4400100 - Size() * k.Offset * 0.01;
        EXPECT_NEAR(box.Y_Max, top, 1e-6);
        // The leaders sit on layer 0: EX-1's runs from the collar straight down to the top edge.
        bool found = false;
        for (int i = 0; i < map.Count(); ++i) {
            const auto* line = dynamic_cast<const TZbLine*>(map.Items(i));
            if (!line || std::fabs(line->GetVertex(0).X - 500100) > 1e-9) continue;
            found = true;
            EXPECT_NEAR(line->GetVertex(0).Y, 4400100, 1e-9);
            EXPECT_NEAR(line->GetVertex(1).X, 500100, 1e-6);
            EXPECT_NEAR(line->GetVertex(1).Y, top, 1e-6);
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(Log_Map, NoDocumentFailsWithItsMessage)
{
    TLog_Map_Compiler compiler;
    EXPECT_FALSE(compiler.Process());
    EXPECT_TRUE(log.Has("Error: Unable to create log map because no 2D diagram is available.")) << Logged();
}

TEST(Log_Map_Leader, NearestPointOfTheRectangleOverItsFourSides)
{
    const Rectangle_Type r = New_Rectangle(0, 0, 10, 4);
    struct TCase {
        double X, Y, Px, Py;
    };
    for (const TCase& k : {TCase{5, 10, 5, 4}, TCase{-3, 2, 0, 2}, TCase{20, -5, 10, 0}, TCase{5, 3, 5, 4},
                           TCase{1, 2, 0, 2}}) {
        const xy_type p = Nearest_Point_On_Rectangle(r, k.X, k.Y);
        EXPECT_DOUBLE_EQ(p.X, k.Px) << k.X << "," << k.Y;
        EXPECT_DOUBLE_EQ(p.Y, k.Py) << k.X << "," << k.Y;
    }
}

TEST_F(Log_Map, ThePlanDrawsTheChosenBoreholesWithItsOwnSnipWindow)
{
    Define(Log_Options());
    auto plan_counts = [&]() {
        TLog_Plan_Compiler compiler;
        EXPECT_TRUE(compiler.Process()) << Logged();
        return Items_By_Layer(*compiler.Zb2D);
    };
    // Every path leans, so that the plan shows it; the Orientation field alone decides which
    // are vertical (1), inclined (2) or deviated (3) for OMIT_VERTICALS.
    Sql("INSERT INTO Orientation (BhId, Depth, Azimuth, Inclination) SELECT BhId, 0, 90, -45 FROM Location");
    Sql("INSERT INTO Orientation (BhId, Depth, Azimuth, Inclination) SELECT BhId, 30, 45, -60 FROM Location "
        "WHERE Name = 'EX-3'");
    Sql("UPDATE Location SET Orientation = 1, NeedXYZCalc = 1 WHERE Name = 'EX-1'");
    Sql("UPDATE Location SET Orientation = 2, NeedXYZCalc = 1 WHERE Name = 'EX-2'");
    Sql("UPDATE Location SET Orientation = 3, NeedXYZCalc = 1 WHERE Name = 'EX-3'");
    Set("LOGPLAN", "OMIT_VERTICALS", "0");
    auto counts = plan_counts();
    EXPECT_TRUE(counts.count("Log.EX-2") && counts.count("Log.EX-3")) << Logged();
    const int whole = counts["Log.EX-2"];
    ASSERT_GT(whole, 0);
    Set("LOGPLAN", "OMIT_VERTICALS", "1");
    counts = plan_counts();
    EXPECT_FALSE(counts.count("Log.EX-1"));
    EXPECT_EQ(counts["Log.EX-2"], whole);
    EXPECT_TRUE(counts.count("Log.EX-3"));
    Set("LOGPLAN", "OMIT_VERTICALS", "0");

    // A collar outside the spatial filter drops its borehole.
    Set("SPATIAL_FILTER", "ACTIVE", "1");
    Set("SPATIAL_FILTER", "X_FILTER", "1");
    Set("SPATIAL_FILTER", "X_MIN", "500300");
    Set("SPATIAL_FILTER", "X_MAX", "500500");
    counts = plan_counts();
    EXPECT_FALSE(counts.count("Log.EX-3"));
    EXPECT_TRUE(counts.count("Log.EX-2"));
    Set("SPATIAL_FILTER", "ACTIVE", "0");

    // The strip-log options' snip window (above every collar) is replaced by the plan's: off
    // draws the whole log, on with the same window draws less, also when the engine reloads its
    // options per borehole.
    Set("EXTRAS", "SNIP", "1");
    Set("SNIP", "TOP_ELEVATION", "1700");
    Set("SNIP", "BASE_ELEVATION", "1650");
    Set("L2_MISC", "OMIT_BARREN_COLUMNS", "1");
    Set("LOGPLAN", "SNIP", "0");
    EXPECT_EQ(plan_counts()["Log.EX-2"], whole);
    Set("LOGPLAN", "SNIP", "1");
    EXPECT_LT(plan_counts()["Log.EX-2"], whole);
}

TEST_F(Log_Map, ThePlanCommandWritesItsMapWithALayerPerInclinedBorehole)
{
    Sql("INSERT INTO Orientation (BhId, Depth, Azimuth, Inclination) SELECT BhId, 0, 90, -45 FROM Location "
        "WHERE Name <> 'EX-3'");
    Sql("UPDATE Location SET Orientation = 2, NeedXYZCalc = 1 WHERE Name <> 'EX-3'");
    const std::string text = "EXECUTE: 1 LOGPLAN_CMD Log Plan\r\n" + Diagram_Output("LOGPLAN", "logplan") +
                             Log_Options() + "END: LOGPLAN_CMD\r\n\r\n";
    ASSERT_EQ(Run("logplan", text), 0) << Logged();
    ASSERT_TRUE(fs::exists(folder + "logplan.Vn2D") && fs::exists(folder + "logplan.png")) << Logged();
    Zb2D_Object back(zbMap, false, folder + "logplan.Vn2D");
    const auto counts = Items_By_Layer(back);
    EXPECT_TRUE(counts.count("Log.EX-1") && counts.count("Log.EX-2"));
    // A vertical path shows no log in plan.
    EXPECT_FALSE(counts.count("Log.EX-3"));
}
