// The section compiler: the route from the settings, tables and traverse files into the Section
// table, the nonvertical-borehole listing, and the dispatch to the content builders.

#include "compilers/sections/Append_Map.h"
#include "compilers/sections/Section_Compiler.h"

#include "core/Text_Files.h"
#include "database/WellPick.h"
#include "platform/ClientDataSet.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>

namespace {

class Section_Env : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        old_logger = Current_Logger;
        Current_Logger = &lines;
        // The section family installed at start-up registers the real builder; these cases
        // start without it and stand in their own.
        Unregister_E2_Builder("Build_Log_Section");
    }
    void TearDown() override
    {
        Current_Logger = old_logger;
        Unregister_E2_Builder("Build_Log_Section");
        DmfFixture::TearDown();
    }
    std::vector<xy_type> Route()
    {
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
        std::unique_ptr<TDataSet> rows;
        c.ExecSQL("SELECT X, Y FROM Section ORDER BY SectionId", rows);
        std::vector<xy_type> out;
        for (rows->First(); !rows->Eof(); rows->Next()) out.push_back(xy_type{rows->Fields()[0].AsFloat(), rows->Fields()[1].AsFloat()});
        return out;
    }
    std::string File(const std::string& name, const std::string& text)
    {
        const std::string f = tmp.dir() + name;
        Write_Bytes(f, text);
        return f;
    }
    std::vector<int> Picked()
    {
        std::vector<int> ids;
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
        std::unique_ptr<TDataSet> rows;
        c.ExecSQL("SELECT BhId FROM WellPick ORDER BY WellPickId", rows);
        for (rows->First(); !rows->Eof(); rows->Next()) ids.push_back(rows->Fields()[0].AsInteger());
        return ids;
    }
    TLines_Logger lines;
    ILogger* old_logger = nullptr;
};

void Expect_Route(const std::vector<xy_type>& got, const std::vector<xy_type>& want, const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].X, want[i].X, 1e-6) << what << " " << i;
        EXPECT_NEAR(got[i].Y, want[i].Y, 1e-6) << what << " " << i;
    }
}

}  // namespace

TEST_F(Section_Env, RouteFromTheListOrAStoredTable)
{
    Open();
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", " 1 2 x 4 5 6 7");
    {
        TSection_Compiler c(lttStrat);
        Expect_Route(Route(), {{1, 2}, {5, 6}}, "odd list");
    }
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Both', 'SectionRoute'), ('Both', 'XYCoordinate'), ('R', 'SectionRoute');"
        "INSERT INTO tSectionRoute (ProjectTablesId, SortOrder, X, Y) VALUES (1, 2, 20, 20), (1, 1, 10, 10), (3, 2, 31, 0), (3, 1, 30, 0);"
        "INSERT INTO tXYCoordinate (ProjectTablesId, SortOrder, X, Y) VALUES (2, 1, 7, 7), (2, 2, 8, 8)");
    Write_Opt_Bool(nullptr, "SECLOC", "USE_TABLE", true);
    struct Case {
        const char* name;
        const char* type;
        std::vector<xy_type> route;
    } cases[] = {
        {"Both", "", {{7, 7}, {8, 8}}},
        {"Both", "SECTIONROUTE", {{10, 10}, {20, 20}}},
        {"R", "", {{30, 0}, {31, 0}}},
    };
    for (const Case& k : cases) {
        Write_Opt_String(nullptr, "SECLOC", "TABLE_NAME", k.name);
        Write_Opt_String(nullptr, "SECLOC", "TABLE_TYPE", k.type);
        TSection_Compiler c(lttStrat);
        Expect_Route(Route(), k.route, std::string(k.name) + "/" + k.type);
    }
}

TEST_F(Section_Env, InitializingMeasuresTheRouteAndSetsUpTheDiagram)
{
    Open();
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", " 0 0 30 40 30 0");
    Write_Opt_Double(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 4);
    TSection_Compiler c(lttStrat);
    Zb2D_Object d(zbSection);
    c.Zb2D = &d;
    double length = -1;
    c.Initialize_Section(length);
    EXPECT_DOUBLE_EQ(length, 90);
    EXPECT_EQ(d.Header().VExag, 4);
    EXPECT_TRUE(lines.Has("Initializing section ..."));
}

TEST_F(Section_Env, TraverseFiles)
{
    AddBorehole("EX-1", 1000, 2000, 10, 50);
    AddBorehole("EX-2", 1100, 2100, 10, 50);
    Open();
    TSection_Compiler c(lttStrat);
    // Names in another case; unknown names ignored.
    ASSERT_TRUE(c.Load_Traverse_File(File("names.txt", "ex-2\nNOBODY\nEx-1\n"), 1));
    Expect_Route(Route(), {{1100, 2100}, {1000, 2000}}, "names");
    ASSERT_TRUE(c.Load_Traverse_File(File("xy.txt", "  10\t20\n\t30  40\n50\n60 70 80\n1e3 2e3\n"), 2));
    Expect_Route(Route(), {{10, 20}, {30, 40}, {1000, 2000}}, "xy");
    EXPECT_FALSE(c.Load_Traverse_File(tmp.dir() + "none.txt", 2));
    EXPECT_TRUE(lines.Has("Warning: Traverse file (" + tmp.dir() + "none.txt) does not exist."));

    // Collars in project metres, the route in output feet.
    Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Feet);
    ASSERT_TRUE(c.Load_Traverse_File(File("names.txt", "EX-1\n"), 1));
    const std::vector<xy_type> feet = Route();
    ASSERT_EQ(feet.size(), 1u);
    EXPECT_NEAR(feet[0].X, 1000 * 3.2808399, 1e-3);
    EXPECT_NEAR(feet[0].Y, 2000 * 3.2808399, 1e-3);
}

TEST_F(Section_Env, ProcessChecksTheRouteAndDispatches)
{
    AddBorehole("EX-1", 0, 0, 10, 50);
    const int tilted = AddBorehole("EX-2", 100, 0, 10, 50);
    AddSurvey(tilted, 0, 90, -60);
    AddSurvey(tilted, 50, 90, -60);
    Open();
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", " 5 5");
    {
        TSection_Compiler c(lttStrat);
        c.Command = 470;
        EXPECT_FALSE(c.Process());
        EXPECT_TRUE(lines.Has("Warning: At least 2 points must be selected on Section Location tab."));
    }
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", " 1 0 99 0 101 0");
    {
        TSection_Compiler c(lttStrat);
        // Two vertices nearest the inclined borehole list it once.
        EXPECT_EQ(c.Nonvertical_Boreholes(), std::vector<std::string>{"EX-2"});
    }
    dna->Set_Batch_Mode(true);
    {
        TSection_Compiler c(lttStrat);
        c.Command = 470;
        lines.Lines.clear();
        EXPECT_FALSE(c.Process());
        EXPECT_TRUE(lines.Has("Error: Build_Log_Section is not built yet."));
    }
    std::any seen;
    Register_E2_Builder("Build_Log_Section", [&](E2_Object&, TE2_Build& b) {
        seen = b.Arguments;
        return true;
    });
    {
        TSection_Compiler c(lttStrat);
        c.Command = 851;
        EXPECT_TRUE(c.Process());
        const auto* a = std::any_cast<TSection_Build_Arguments>(&seen);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->Correlation, scStratigraphy);
        EXPECT_FALSE(a->Plot_Logs);  // EXTRAS 2D_LOGS is off
        c.Command = 470;
        EXPECT_TRUE(c.Process());
        EXPECT_TRUE(std::any_cast<TSection_Build_Arguments>(seen).Plot_Logs);
        c.Command = 12345;
        EXPECT_FALSE(c.Process());
    }
    dna->Set_Batch_Mode(false);
}

TEST_F(Section_Env, IndexMapIsPlacedBesideTheHost)
{
    struct Case {
        int position, size;
        double lateral, vertical, exaggeration;
        Rectangle_Type want;
    } cases[] = {
        {1, 2, 10, 0, 1, {{{110, 12.5, 160, 37.5}}}},
        {3, 2, 0, 5, 1, {{{25, -27.5, 75, -2.5}}}},
        {1, 2, 10, 0, 2, {{{110, 12.5, 210, 37.5}}}},
        {0, 1, 0, 0, 1, {{{-25, 18.75, 0, 31.25}}}},
    };
    for (const Case& k : cases) {
        Write_Opt_Int(nullptr, "INDEX_MAP", "POSITION", k.position);
        Write_Opt_Int(nullptr, "INDEX_MAP", "SIZE", k.size);
        Write_Opt_Double(nullptr, "INDEX_MAP", "LATERAL_GAP", k.lateral);
        Write_Opt_Double(nullptr, "INDEX_MAP", "VERTICAL_GAP", k.vertical);
        Zb2D_Object host(zbSection), map(zbMap);
        host.Header().X_Min = 0;
        host.Header().Y_Min = 0;
        host.Header().X_Max = 100;
        host.Header().Y_Max = 50;
        LType line{};
        TZbObjectFactory::Save_Line(&map, 0, line, 0, 0, 200, 100, true);
        Append_Map_Object a;
        ASSERT_TRUE(a.Process(&host, &map, k.exaggeration)) << k.position;
        ASSERT_EQ(host.GetCount(), 1);
        const xy_type p = host.Items(0)->GetVertex(0), q = host.Items(0)->GetVertex(1);
        EXPECT_NEAR(std::min(p.X, q.X), k.want.X_Min, 1e-9) << k.position;
        EXPECT_NEAR(std::max(p.X, q.X), k.want.X_Max, 1e-9) << k.position;
        EXPECT_NEAR(std::min(p.Y, q.Y), k.want.Y_Min, 1e-9) << k.position;
        EXPECT_NEAR(std::max(p.Y, q.Y), k.want.Y_Max, 1e-9) << k.position;
    }
    // A flat map has no proportions; a missing diagram is refused; neither touches the host.
    Zb2D_Object host(zbSection), flat(zbMap);
    LType line{};
    TZbObjectFactory::Save_Line(&flat, 0, line, 0, 5, 200, 5, true);
    Append_Map_Object a;
    EXPECT_FALSE(a.Process(&host, &flat, 1));
    EXPECT_FALSE(a.Process(nullptr, &flat, 1));
    EXPECT_FALSE(a.Process(&host, nullptr, 1));
    EXPECT_EQ(host.GetCount(), 0);
}


TEST_F(Section_Env, RouteBoreholesArePickedOnceInRouteOrder)
{
    const int a = AddBorehole("A", 0, 0, 10, 50);
    const int b = AddBorehole("B", 100, 0, 10, 50);
    const int c = AddBorehole("C", 200, 0, 10, 50);
    const int d = AddBorehole("D", 300, 0, 10, 50, -1e27, false);
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('R', 'SectionRoute'), ('Pts', 'XYCoordinate');"
        "INSERT INTO tXYCoordinate (ProjectTablesId, SortOrder, X, Y) VALUES (2, 1, 1, 0), (2, 2, 2, 0), (2, 3, 199, 0)");
    // In SortOrder: C by id; B by the nearest to a vertex without id; disabled D replaced by C
    // (already picked); A by id; B again by id.
    Sql("INSERT INTO tSectionRoute (ProjectTablesId, SortOrder, BhId, BoreholeID, X, Y) VALUES "
        "(1, 5, " + std::to_string(b) + ", 'B', 100, 0), (1, 1, " + std::to_string(c) + ", 'C', 200, 0), "
        "(1, 2, NULL, '', 95, 5), (1, 3, " + std::to_string(d) + ", 'D', 290, 0), (1, 4, " + std::to_string(a) + ", 'A', 0, 0)");
    Open();
    Write_Opt_Bool(nullptr, "SECLOC", "USE_TABLE", true);
    Write_Opt_String(nullptr, "SECLOC", "TABLE_NAME", "Pts");
    {
        // No route table of that name: the Section vertices give A (twice, kept once) and C.
        TSection_Compiler s(lttStrat);
        ASSERT_TRUE(s.Vertices_To_Boreholes());
        EXPECT_EQ(Picked(), (std::vector<int>{a, c}));
    }
    {
        // The compiler's picks are the table's rows, and its end points the first and last.
        TSection_Compiler s(lttStrat);
        EXPECT_EQ(std::vector<int>(s.WellPicks->begin(), s.WellPicks->end()), (std::vector<int>{a, c}));
        double x1 = -1, y1 = -1, x2 = -1, y2 = -1;
        s.Get_Wellpick_Endpoints(x1, y1, x2, y2);
        EXPECT_EQ((std::vector<double>{x1, y1, x2, y2}), (std::vector<double>{0, 0, 200, 0}));
    }
    Write_Opt_String(nullptr, "SECLOC", "TABLE_NAME", "R");
    TSection_Compiler s(lttStrat);
    ASSERT_TRUE(s.Vertices_To_Boreholes());
    EXPECT_EQ(Picked(), (std::vector<int>{c, b, a}));
    EXPECT_TRUE(lines.Has("Warning: Section route borehole \"D\" is missing or disabled; the nearest enabled borehole was used."));
    EXPECT_FALSE(lines.Has("Section route borehole \"\""));
}

TEST_F(Section_Env, PickedBoreholesAreStraightenedAlongX)
{
    const int a = AddBorehole("A", 0, 0, 10, 100);
    const int b = AddBorehole("B", 30, 40, 20, 250);
    const int c = AddBorehole("C", 30, 0, 30, 40);
    const int off = AddBorehole("Off", 500, 500, 40, 10, -1e27, false);
    Open();
    struct Case {
        const char* what;
        std::vector<int> picks;
        TTweakSpacing spacing;
        double manual;
        bool zero_collars;
        // ProjectX of A, B, C after the call (C unpicked keeps its map X).
        std::vector<double> x;
        double length;
    } cases[] = {
        {"real distances", {a, b, c}, tsNormal, 0, false, {0, 50, 90}, 90},
        {"even from the deepest hole", {a, b, c}, tsAutomatic, 0, false, {0, 375, 750}, 750},
        {"manual", {c, a, b}, tsManual, 7, true, {7, 14, 0}, 14},
        {"one borehole", {b}, tsNormal, 0, false, {0, 0, 30}, 0},
        // A picked borehole the dataset lacks leaves the others where they belong.
        {"not in the dataset", {b, off, a}, tsNormal, 0, false, {50, 0, 30}, 50},
    };
    for (const Case& k : cases) {
        Sql("DELETE FROM WellPick");
        for (const int id : k.picks) Sql("INSERT INTO WellPick (BhId) VALUES (" + std::to_string(id) + ")");
        const std::unique_ptr<TClientDataSet> holes = dm->BoreholeData(ibhEnabled, "", "");
        E2_Object e(lttStrat);
        double x1 = -1, y1 = -1, x2 = -1, y2 = -1;
        ASSERT_TRUE(e.Tweak_Logs(k.zero_collars, x1, y1, x2, y2, k.spacing, k.manual, *holes)) << k.what;
        EXPECT_EQ((std::vector<double>{x1, y1, y2}), (std::vector<double>{0, 0, 0})) << k.what;
        EXPECT_DOUBLE_EQ(x2, k.length) << k.what;
        const int ids[] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(holes->Locate("BhId", TVariant(ids[i])));
            EXPECT_NEAR(holes->FieldByName("ProjectX").AsFloat(), k.x[i], 1e-9) << k.what << " " << i;
            const bool picked = std::find(k.picks.begin(), k.picks.end(), ids[i]) != k.picks.end();
            if (picked) EXPECT_EQ(holes->FieldByName("ProjectY").AsFloat(), 0) << k.what << " " << i;
            const double z = holes->FieldByName("ProjectZ").AsFloat(), ce = holes->FieldByName("ProjectCE").AsFloat();
            if (picked && k.zero_collars) EXPECT_EQ((std::vector<double>{z, ce}), (std::vector<double>{0, 0})) << k.what << " " << i;
            if (!k.zero_collars) EXPECT_EQ(z, 10.0 * (i + 1)) << k.what << " " << i;
        }
    }
    EXPECT_TRUE(lines.Has("Warning: The picked borehole " + std::to_string(off) +
                          " is not among the boreholes of this section and was left out."));

    TClientDataSet bare;
    bare.FieldDefs().Add("BhId", ftInteger);
    bare.FieldDefs().Add("ProjectX", ftFloat);
    bare.CreateDataSet();
    E2_Object e(lttStrat);
    double x1, y1, x2, y2;
    EXPECT_FALSE(e.Tweak_Logs(false, x1, y1, x2, y2, tsNormal, 0, bare));
    EXPECT_TRUE(lines.Has("Warning: ProjectX, ProjectY, ProjectZ, or Collar Elevation variables were not assigned."));
}
