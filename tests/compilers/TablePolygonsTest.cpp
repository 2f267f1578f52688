// Polygon tables of the example project drawn on a map: the caption's "^" lines 1.05 text
// heights apart at the vertices' mean, the polygon sent behind what was drawn before, no
// background fill for white, a table of two vertices that only writes its caption, missing
// tables refused, and the polygons table stopping at its first missing polygon.

#include "compilers/mapshapes/Table_Polygons.h"

#include "compilers/common/Diagram_Extras.h"
#include "compilers/mapshapes/Map_Shape_Commands.h"
#include "settings/Settings.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbText.h"
#include "tests/common/Outside_Tools.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/shell/Example_Project_Env.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class Table_Polygons : public Example_Project_Env {
protected:
    void SetUp() override
    {
        Example_Project_Env::SetUp();
        REQUIRE_TOOL("sqlite3");
        Open_Example();
        // A two-vertex polygon table and a polygons table naming the site boundary, a missing
        // table and the boundary again.
        const TProgramResult r = RunProgram(
            "sqlite3",
            {folder + "Example_Project.sqlite",
             "INSERT INTO ProjectTables (ProjectTablesId, TableName, TableType) VALUES (90, 'Fence', 'Polygon');"
             "INSERT INTO tPolygon (ProjectTablesId, SortOrder, X, Y) VALUES (90, 1, 0, 0), (90, 2, 10, 20);"
             "INSERT INTO ProjectTables (ProjectTablesId, TableName, TableType) VALUES (91, 'Areas', 'Polygons');"
             "INSERT INTO tPolygons (ProjectTablesId, SortOrder, Caption, LineStyle, LineWidth, LineColor, "
             "PatternTypeId, PatternSize, PatternThick, Background, Foreground) VALUES "
             "(91, 1, 'Site Boundary', 0, 2, 255, 3, 4, 1, 65280, 0), (91, 2, 'Nowhere', 0, 1, 0, 0, 1, 1, 0, 0), "
             "(91, 3, 'Site Boundary', 0, 1, 0, 0, 1, 1, 0, 0);"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        c.Zb2D = &map;
        c.Pgon.Polygon_Table = "Site Boundary";
        c.Pgon.Polygons_Table = "Areas";
        c.Pgon.Plot_Perimeter = true;
        c.Pgon.Fill_Color = 0x00FF00;
        c.Pgon.Text_Size = 10;
    }
    std::vector<std::vector<std::string>> Fills() const
    {
        std::vector<std::vector<std::string>> out;
        for (const std::string& call : f.Calls_Named({"Save_Polyfill"}))
            out.push_back(TRecording_Object_Factory::Arguments(call));
        return out;
    }
    Zb2D_Object map{zbMap};
    TTable_2_Polygon_Compiler c;
    TRecording_Object_Factory f;
};

}  // namespace

TEST_F(Table_Polygons, CaptionLinesBelowEachOtherAtTheCentreBehindEarlierItems)
{
    TZbObjectFactory::Save_Line(&map, 0, New_LType(0, 1, psSolid), 0, 0, 1, 1, true);
    c.Pgon.Plot_Caption = true;
    c.Pgon.Caption = "  North^Middle^South";
    ASSERT_TRUE(c.Process_Single_Polygon()) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(map.Count(), 5);
    EXPECT_NE(dynamic_cast<TZbPolyfill*>(map.Items(0)), nullptr);
    EXPECT_EQ(dynamic_cast<TZbPolyfill*>(map.Items(4)), nullptr);  // the earlier line stays last
    std::map<std::string, double> y;
    for (int i = 1; i <= 3; ++i) {
        auto* t = dynamic_cast<TZbText*>(map.Items(i));
        ASSERT_NE(t, nullptr) << i;
        EXPECT_DOUBLE_EQ(t->GetVertex(0).X, 500250);
        y[t->fText] = t->GetVertex(0).Y;
    }
    ASSERT_EQ(y.size(), 3u);
    EXPECT_DOUBLE_EQ(y["North"], 4400250);
    EXPECT_DOUBLE_EQ(y["Middle"], 4400250 - 10.5);
    EXPECT_DOUBLE_EQ(y["South"], 4400250 - 21);

    // Solid fill: the background fill is on unless its colour is white.
    const struct {
        TColor fill;
        const char* background_on;
    } cases[] = {{0x00FF00, "true"}, {16777215, "false"}};
    c.Pgon.Plot_Caption = false;
    for (const auto& k : cases) {
        f.Calls.clear();
        c.Pgon.Fill_Color = k.fill;
        ASSERT_TRUE(c.Process_Single_Polygon());
        ASSERT_EQ(Fills().size(), 1u);
        EXPECT_EQ(Fills()[0][1], k.background_on) << k.fill;
    }
}

TEST_F(Table_Polygons, TwoVerticesWriteOnlyTheCaption)
{
    c.Pgon.Polygon_Table = "Fence";
    c.Pgon.Plot_Caption = true;
    c.Pgon.Caption = "Gate";
    TZbObjectFactory::Save_Line(&map, 0, New_LType(0, 1, psSolid), 0, 0, 1, 1, true);
    ASSERT_TRUE(c.Process_Single_Polygon());
    ASSERT_EQ(map.Count(), 2);
    auto* t = dynamic_cast<TZbText*>(map.Items(0));
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->GetVertex(0).X, 5);
    EXPECT_DOUBLE_EQ(t->GetVertex(0).Y, 10);
}

TEST_F(Table_Polygons, MissingTablesAreRefusedAndStopThePolygonsTable)
{
    c.Pgon.Polygon_Table = "Nowhere";
    EXPECT_FALSE(c.Process_Single_Polygon());
    EXPECT_TRUE(log.Has("Warning: Polygon table not found: \"Nowhere\"."));
    EXPECT_EQ(map.Count(), 0);

    // The first row draws with its own style and pattern; the missing second stops the third.
    EXPECT_FALSE(c.Process_Multiple_Polygons());
    const auto fills = Fills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0][2], "65280");
    EXPECT_EQ(fills[0][4], New_LType(255, 2, psSolid).AsString());

    log.Lines.clear();
    c.Pgon.Polygons_Table = "No Areas";
    EXPECT_FALSE(c.Process_Multiple_Polygons());
    EXPECT_TRUE(log.Has("Warning: Polygons table not found: \"No Areas\"."));
}

// The map's polygon extra reaches these drawings for the table kinds and refuses a kind it has not.
TEST_F(Table_Polygons, TheMapsPolygonExtraDrawsTheTableKinds)
{
    Map_Shape_Commands::Install_Extra_Compilers();
    Write_Opt_String(nullptr, "PGON", "POLYGON_TABLE", "Fence");
    Write_Opt_String(nullptr, "PGON", "POLYGONS_TABLE", "Areas");
    Write_Opt_Bool(nullptr, "PGON", "PLOT_CAPTION", true);
    Write_Opt_String(nullptr, "PGON", "TEXT_CAPTION", "Gate");
    Write_Opt_Int(nullptr, "PGON", "DATA_TYPE", 2);
    ASSERT_TRUE(Add_Polygons(map, 522, nullptr));
    EXPECT_EQ(map.Count(), 1) << "the two-vertex table writes its caption";

    Write_Opt_Int(nullptr, "PGON", "DATA_TYPE", 3);
    EXPECT_FALSE(Add_Polygons(map, 522, nullptr)) << "the polygons table stops at its missing entry";
    EXPECT_TRUE(log.Has("Warning: Polygon table not found: \"Nowhere\"."));
    EXPECT_GT(map.Count(), 1) << "the site boundary before it is drawn";

    Write_Opt_Int(nullptr, "PGON", "DATA_TYPE", 7);
    EXPECT_FALSE(Add_Polygons(map, 522, nullptr));
    EXPECT_TRUE(log.Has("Warning: Unknown polygon data type 7."));
}
