// The strip-log engine on a fixture database: the list types, the renderer table, the log-info
// file and log list, the re-loaded option set of barren columns and the engine options.

#include "compilers/common/BorePlot2D.h"
#include "compilers/common/Log_Renderers.h"
#include "core/TextHelpers.h"
#include "datasheet/XYZ_Extract.h"
#include "platform/DataSet.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/common/Outside_Tools.h"
#include "tests/platform/DbTestUtil.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// Puts the renderer table as the test wants it, and back afterwards.
class TRenderer_Table_Scope {
public:
    TRenderer_Table_Scope()
    {
        for (int k = 0; k <= static_cast<int>(TLog_Column_Kind::BoreSym); ++k) {
            const auto kind = static_cast<TLog_Column_Kind>(k);
            saved_[kind] = Register_Log_Renderer(kind, nullptr);
        }
    }
    ~TRenderer_Table_Scope()
    {
        for (auto& [kind, r] : saved_) Register_Log_Renderer(kind, r);
    }
    void Set(TLog_Column_Kind kind, TLog_Renderer r) { Register_Log_Renderer(kind, std::move(r)); }

private:
    std::map<TLog_Column_Kind, TLog_Renderer> saved_;
};

// What a renderer saw of one borehole.
struct TSeen {
    std::string name;
    double x_top, y_top, x_bottom, y_bottom;
    double snip_top, snip_base;
    bool snip;
    std::int64_t layer;
    double lith_left, strat_left;
};

class Strip_Log_Env : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 100);
        Devavu->Suppress = false;
        // The axis is always active: a renderer that draws the column -1..1 along the path and
        // notes what it saw.
        table.Set(TLog_Column_Kind::Axis, [this](TBorePlot2D& p, int) {
            TSeen s{};
            s.name = p.Current_Name();
            p.Log_Point(0, 0, s.x_top, s.y_top);
            p.Log_Point(p.fTD(), 0, s.x_bottom, s.y_bottom);
            s.snip = p.Snip;
            s.snip_top = p.Snip_Top_Elevation;
            s.snip_base = p.Snip_Base_Elevation;
            s.layer = p.Layer();
            s.lith_left = p.Vars().Lith.Col.Left;
            s.strat_left = p.Vars().Strat.Col.Left;
            seen.push_back(s);
            double x1, y1, x2, y2;
            p.Log_Point(0, -1, x1, y1);
            p.Log_Point(p.fTD(), 1, x2, y2);
            TZbObjectFactory::Save_Line(p.Document(), p.Layer(), LType{}, x1, y1, x2, y2, true);
        });
    }
    void Settings(const std::string& section, const std::string& key, const std::string& value)
    {
        Write_Opt_String(nullptr, section, key, value);
    }
    std::string Memo() const { return Devavu->Memo_Text(); }
    int Memo_Count(const std::string& part) const
    {
        int n = 0;
        for (const std::string& l : Devavu->Memo_Lines())
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
    bool Plot(Zb2D_Object& doc, int list_type, const std::string& name, double sx = 0, double sy = 0,
              double ex = 0, double ey = 0, const std::string& loginfo = "", TDataSet* location = nullptr)
    {
        TBorePlot2D plot;
        plot.Location = location;
        plot.Initialize(list_type == 1, wtNormal);
        return plot.Plot_Logs(&doc, list_type, name, sx, sy, ex, ey, false, loginfo, true);
    }

    TRenderer_Table_Scope table;
    std::vector<TSeen> seen;
};

}  // namespace

// A single log ends with its collar at page x = 0 wherever the borehole lies, in the layer of
// its name.
TEST_F(Strip_Log_Env, SingleLogCollarAtPageZero)
{
    AddBorehole("EX-1", 512345.5, 4123456.25, 120, 30);
    Open();
    Zb2D_Object doc(zbSection);
    ASSERT_TRUE(Plot(doc, 1, "ex-1"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].x_top, 1500000, 1e-6);
    EXPECT_NEAR(seen[0].y_top, 120, 1e-9);
    EXPECT_NEAR(seen[0].y_bottom, 90, 1e-9);
    const Rectangle_Type b = doc.Header().GetBounds();
    EXPECT_NEAR(b.X_Min, -1, 1e-6);
    EXPECT_NEAR(b.X_Max, 1, 1e-6);
    bool found = false;
    for (int i = 0; i < doc.Header().LayerCount(); ++i)
        if (doc.Header().GetLayerName(i) == "Log.EX-1") {
            found = true;
            EXPECT_EQ(doc.Header().GetLayerID(i), seen[0].layer);
        }
    EXPECT_TRUE(found);
}

// The single log's page x grows toward the east when viewed from 0, toward the south from 90.
TEST_F(Strip_Log_Env, ViewDirectionOfSingleLog)
{
    struct TCase {
        double view, azimuth;
        double growth;  // of page x from the collar to the total depth, in units of the path's run
    };
    const int east = AddBorehole("EAST", 1000, 1000, 100, 20);
    AddSurvey(east, 0, 90, -45);
    const int south = AddBorehole("SOUTH", 1000, 1000, 100, 20);
    AddSurvey(south, 0, 180, -45);
    Open();
    for (const TCase& c : std::vector<TCase>{{0, 90, 1}, {90, 180, 1}, {0, 180, 0}, {180, 90, -1}}) {
        SCOPED_TRACE(std::to_string(c.view) + " / " + std::to_string(c.azimuth));
        Settings("LOG2D", "VIEW_DIRECTION", std::to_string(c.view));
        seen.clear();
        Zb2D_Object doc(zbSection);
        ASSERT_TRUE(Plot(doc, 1, c.azimuth == 90 ? "EAST" : "SOUTH"));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_NEAR(seen[0].x_bottom - seen[0].x_top, c.growth * 20 * std::sqrt(0.5), 1e-6);
    }
}

TEST_F(Strip_Log_Env, UnknownSingleLogFails)
{
    AddBorehole("EX-1", 0, 0, 0, 10);
    Open();
    dialogs.Expect(TDialogKind::dkTask, "Unable to locate data.  Log ID = NOPE", mrOk);
    Zb2D_Object doc(zbSection);
    EXPECT_FALSE(Plot(doc, 1, "NOPE"));
    EXPECT_TRUE(seen.empty());
    dialogs.Verify();
}

// An active column whose kind has no renderer fails the plot, reported once per plot however
// many boreholes are drawn; the others are still drawn.
TEST_F(Strip_Log_Env, ColumnWithoutRendererFailsOncePerPlot)
{
    AddBorehole("A", 10, 0, 10, 5);
    AddBorehole("B", 20, 0, 10, 5);
    Settings("L2_LITH", "ACTIVE", "1");
    Settings("L2_PDATA_3", "ACTIVE", "1");
    Open();
    int strat = 0;
    table.Set(TLog_Column_Kind::Strat, [&strat](TBorePlot2D&, int) { ++strat; });
    Settings("L2_STRAT", "ACTIVE", "1");
    Zb2D_Object doc(zbSection);
    EXPECT_FALSE(Plot(doc, 2, "", 0, 0, 100, 0));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(strat, 2);
    EXPECT_EQ(Memo_Count("Error: Lithology track is not built yet."), 1);
    EXPECT_EQ(Memo_Count("Error: Point data 3 track is not built yet."), 1);
    EXPECT_EQ(Memo_Count("not built yet"), 2);

    // With every active column served the plot succeeds.
    table.Set(TLog_Column_Kind::Lith, [](TBorePlot2D&, int) {});
    table.Set(TLog_Column_Kind::Pdata, [](TBorePlot2D&, int track) { EXPECT_EQ(track, 3); });
    Zb2D_Object doc2(zbSection);
    EXPECT_TRUE(Plot(doc2, 2, "", 0, 0, 100, 0));
}

TEST(Strip_Log_Format, LogInfoReals)
{
    struct TCase {
        double value;
        const char* text;
    };
    for (const TCase& c : std::vector<TCase>{{1.5e6, " 1.50000000000000E+0006"},
                                            {0, " 0.00000000000000E+0000"},
                                            {-0.25, "-2.50000000000000E-0001"},
                                            {123.456789012345678, " 1.23456789012346E+0002"},
                                            {-7e-12, "-7.00000000000000E-0012"}}) {
        EXPECT_EQ(TBorePlot2D::Log_Info_Real(c.value), c.text);
        EXPECT_EQ(TBorePlot2D::Log_Info_Real(c.value).size(), 23u);
    }
}

// The profile run writes the log-info file (disabled boreholes left out) and the sorted log list,
// which opens in the text editor when asked.
TEST_F(Strip_Log_Env, ProfileLogInfoAndLogList)
{
    const int b = AddBorehole("B-2", 300, 40, 50, 3);
    AddSurvey(b, 0, 90, -45);
    AddBorehole("A-1", 100, 10, 20, 2);
    AddBorehole("C-3", 200, 0, 20, 2, -1e27, false);
    Sql("UPDATE Location SET SymbolTypeId = 5, Color = 255 WHERE Name = 'B-2';"
        "UPDATE Location SET SymbolTypeId = 12, Color = 0 WHERE Name = 'A-1'");
    Settings("LOG_PROFILE", "CLIP_DISTANCE", "25");
    Settings("EXTRAS", "SAVE_LOG_LIST", "1");
    const std::string list = tmp.dir() + "logs.txt";
    Settings("LOG_LIST", "FILE_NAME", list);
    Settings("LOG_LIST", "DISPLAY", "1");
    Open();
    std::vector<std::string> shown;
    const auto saved_editor = Show_Text_File_Editor;
    Show_Text_File_Editor = [&](const std::string& file) { shown.push_back(file); };
    const std::string info = tmp.dir() + "profile.loginfo";
    Zb2D_Object doc(zbSection);
    EXPECT_TRUE(Plot(doc, 2, "", 0, 0, 1000, 0, info));
    Show_Text_File_Editor = saved_editor;
    EXPECT_EQ(Read_Bytes(info), Read_Bytes(std::string(VN_TEST_DATA_DIR) + "/striplog/Profile_Log_Info.txt"));
    EXPECT_EQ(Read_Bytes(list), "A-1\nB-2\n");
    EXPECT_EQ(shown, std::vector<std::string>{list});
}

// List type 3 draws the picked boreholes in pick order and hands back each collar's page
// position; disabled ones are skipped and keep theirs.
TEST_F(Strip_Log_Env, PickedBoreholesGetPagePositions)
{
    const int a = AddBorehole("A", 100, 50, 10, 5);
    const int b = AddBorehole("B", 400, -30, 20, 5);
    const int off = AddBorehole("OFF", 300, 0, 30, 5, -1e27, false);
    Sql("INSERT INTO WellPick (BhId) VALUES (" + std::to_string(b) + "), (" + std::to_string(off) + "), (" +
        std::to_string(a) + ")");
    Open();
    auto location = dm->BoreholeData(ibhAll, "", "");
    Zb2D_Object doc(zbSection);
    EXPECT_TRUE(Plot(doc, 3, "", 0, 0, 1000, 0, "", location.get()));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "B");
    EXPECT_EQ(seen[1].name, "A");
    ASSERT_TRUE(location->Locate("Name", TVariant(std::string("B"))));
    EXPECT_NEAR(location->FieldByName("ProjectX").AsFloat(), 400, 1e-9);
    EXPECT_NEAR(location->FieldByName("ProjectY").AsFloat(), 20, 1e-9);
    ASSERT_TRUE(location->Locate("Name", TVariant(std::string("OFF"))));
    EXPECT_NEAR(location->FieldByName("ProjectX").AsFloat(), 300, 1e-9);

    // A location set without page fields ends the plot with the error.
    auto bare = Copy_Query_Rows(dm->dmConnection, "SELECT BhId, Name, Enabled, TotalDepth FROM Location", {});
    Zb2D_Object doc2(zbSection);
    EXPECT_THROW(Plot(doc2, 3, "", 0, 0, 1000, 0, "", bare.get()), Exception);
}

// List type 4 draws nothing for a vertical borehole and says so.
TEST_F(Strip_Log_Env, PlanViewSkipsVerticalBorehole)
{
    AddBorehole("V", 100, 50, 10, 5);
    Open();
    TBorePlot2D plot;
    plot.Initialize(true, wtVertical);
    Zb2D_Object doc(zbMap);
    EXPECT_TRUE(plot.Plot_Logs(&doc, 4, "V", 0, 0, 0, 0, false, "", false));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(plot.Vertical_Borehole);
}

// Barren columns: every borehole starts from the full set of columns, and a snip window the
// caller set after Initialize stays in force.
TEST_F(Strip_Log_Env, BarrenColumnsKeepCallerSnipWindow)
{
    const int a = AddBorehole("A", 10, 0, 100, 50);
    const int b = AddBorehole("B", 20, 0, 100, 50);
    Sql("INSERT INTO StratType (StratTypeId, Name) VALUES (1, 'Upper'); INSERT INTO LithType (LithTypeId, Name) VALUES (1, 'Sand')");
    Sql("INSERT INTO Stratigraphy (BhId, StratTypeId, Depth1, Depth2) VALUES (" + std::to_string(a) + ", 1, 0, 10), (" +
        std::to_string(b) + ", 1, 0, 10);"
        "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (" + std::to_string(b) + ", 0, 10, 1)");
    Settings("L2_MISC", "OMIT_BARREN_COLUMNS", "1");
    Settings("EXTRAS", "SNIP", "1");
    Settings("SNIP", "TOP_ELEVATION", "200");
    Settings("SNIP", "BASE_ELEVATION", "-200");
    for (const char* s : {"L2_AXIS", "L2_LITH", "L2_STRAT"}) {
        Settings(s, "ACTIVE", "1");
        Settings(s, "WIDTH", "4");
    }
    Settings("L2_AXIS", "POSITION", "0");
    Settings("L2_LITH", "POSITION", "1");
    Settings("L2_STRAT", "POSITION", "2");
    Open();
    int lith = 0;
    table.Set(TLog_Column_Kind::Lith, [&lith](TBorePlot2D&, int) { ++lith; });
    table.Set(TLog_Column_Kind::Strat, [](TBorePlot2D&, int) {});
    TBorePlot2D plot;
    plot.Initialize(false, wtNormal);
    plot.Snip_Top_Elevation = 90;
    plot.Snip_Base_Elevation = 70;
    Zb2D_Object doc(zbSection);
    EXPECT_TRUE(plot.Plot_Logs(&doc, 2, "", 0, 0, 100, 0, false, "", false));
    ASSERT_EQ(seen.size(), 2u);
    for (const TSeen& s : seen) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(s.snip);
        EXPECT_DOUBLE_EQ(s.snip_top, 90);
        EXPECT_DOUBLE_EQ(s.snip_base, 70);
    }
    // A has no lithology: its column goes and the stratigraphy closes up; B has both again.
    EXPECT_EQ(lith, 1);
    EXPECT_DOUBLE_EQ(seen[0].strat_left, 2);
    EXPECT_DOUBLE_EQ(seen[1].lith_left, 2);
    EXPECT_DOUBLE_EQ(seen[1].strat_left, 6);
}

// The depth spacing of the depth bar and of the track grids.
TEST_F(Strip_Log_Env, DepthSpacing)
{
    struct TCase {
        const char* interval;
        const char* ticks;
        double major, minor;
        bool active;
    };
    Open();
    for (const TCase& c : std::vector<TCase>{{"10", "0", 10, 10, true}, {"10", "5", 10, 2, true}, {"0", "5", 0, 0, false}}) {
        SCOPED_TRACE(std::string(c.interval) + "/" + c.ticks);
        Settings("L2_DEPTHBAR", "ACTIVE", "1");
        Settings("L2_DEPTHBAR", "INTERVAL", c.interval);
        Settings("L2_DEPTHBAR", "TICKS_PER_INTERVAL", c.ticks);
        TBorePlot2D plot;
        plot.Initialize(true, wtNormal);
        EXPECT_DOUBLE_EQ(plot.major_depth_spacing, c.major);
        EXPECT_DOUBLE_EQ(plot.minor_depth_spacing, c.minor);
        EXPECT_EQ(plot.Vars().Depthbar.Col.Active, c.active);
    }
    EXPECT_EQ(Memo_Count("Error: Depthbar labeling interval is set to zero.  Disabling depthbar."), 1);
}

// A borehole without depth is skipped whatever the warning answers: continuing skips it, and a
// closed warning must not draw it either.
TEST_F(Strip_Log_Env, ZeroTotalDepthIsSkipped)
{
    AddBorehole("ZERO", 10, 0, 10, 0);
    AddBorehole("GOOD", 20, 0, 10, 5);
    Open();
    struct TCase {
        const char* what;
        bool warn;
        TModalResult answer;
    };
    for (const TCase& c : std::vector<TCase>{{"warning off: logged only", false, mrNone},
                                            {"Ignore & Continue", true, mrOk},
                                            {"window closed", true, mrCancel}}) {
        SCOPED_TRACE(c.what);
        Write_Opt_Bool(nullptr, "SYS", "ZERO_DEPTH_WARNING", c.warn);
        if (c.warn) dialogs.Expect(TDialogKind::dkTask, "The Total Depth (0.00) for this borehole is invalid.", c.answer);
        log.Lines.clear();
        seen.clear();
        Zb2D_Object doc(zbSection);
        EXPECT_TRUE(Plot(doc, 2, "", 0, 0, 100, 0));
        dialogs.Verify();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].name, "GOOD");
        EXPECT_TRUE(log.Has("WARNING: Invalid Borehole Depth - Borehole ID: ZERO"));
    }
}

// Track ranges of Initialize: logarithmic interval tracks are scaled to the logarithms of their
// limits, point tracks keep the values; the title follows the track's own options.
TEST_F(Strip_Log_Env, TrackRangesOfInitialize)
{
    const int a = AddBorehole("A", 10, 0, 10, 20);
    Sql("INSERT INTO IntervalType (Name) VALUES ('Gold'); INSERT INTO PointType (Name) VALUES ('Gamma')");
    Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + std::to_string(a) +
        ", 1, 0, 1, 0.01), (" + std::to_string(a) + ", 1, 1, 2, 100), (" + std::to_string(a) + ", 1, 2, 3, -4)");
    Sql("INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" + std::to_string(a) + ", 1, 1, 0.01), (" +
        std::to_string(a) + ", 1, 2, 1000)");
    for (const char* s : {"L2_IDATA_2", "L2_PDATA_1"}) {
        Settings(s, "ACTIVE", "1");
        Settings(s, "LOGARITHMIC", "1");
        Settings(s, "TITLE", "Own title");
    }
    Settings("L2_IDATA_2", "TRACK", "Gold");
    Settings("L2_PDATA_1", "TRACK", "Gamma");
    Settings("L2_PDATA_1", "AUTO_TITLE", "1");
    // A manual interval track keeps its stats but still gets its range and title.
    Settings("L2_IDATA_3", "ACTIVE", "1");
    Settings("L2_IDATA_3", "SCALE_TYPE", "1");
    Settings("L2_IDATA_3", "TITLE", "Manual");
    Open();
    TBorePlot2D plot;
    plot.Initialize(false, wtNormal);
    const TL2_Vars& v = plot.Vars();
    EXPECT_DOUBLE_EQ(v.Idata[2].Stats.Min, -2);
    EXPECT_DOUBLE_EQ(v.Idata[2].Stats.Max, 2);
    EXPECT_DOUBLE_EQ(v.Idata[2].Stats.Range, 4);
    EXPECT_EQ(v.Idata[2].Col.Title, "Own title");
    EXPECT_DOUBLE_EQ(v.Pdata[1].Stats.Min, 0.01);
    EXPECT_DOUBLE_EQ(v.Pdata[1].Stats.Max, 1000);
    EXPECT_EQ(v.Pdata[1].Col.Title, "Gamma");
    EXPECT_EQ(v.Idata[3].Col.Title, "Manual");
    EXPECT_DOUBLE_EQ(v.Idata[3].Stats.Range, 0);
}

// Depths measured from the collar: a table flagged in "DepthsMeasure" is offset by the stickup;
// an unlisted table says so and gets none.
TEST_F(Strip_Log_Env, DepthOffsetsOfTables)
{
    AddBorehole("A", 10, 0, 100, 20, 102.5);
    Sql("INSERT INTO ProjectInfo (Item, Category, Value) VALUES ('Lithology', 'DepthsMeasure', '1'), "
        "('Stratigraphy', 'DepthsMeasure', '0'), ('Point', 'DepthsMeasure', 'x')");
    Settings("L2_STRAT", "ACTIVE", "1");
    // A point column whose flag is no whole number counts as not measured from the collar.
    Settings("L2_PDATA_1", "ACTIVE", "1");
    Open();
    table.Set(TLog_Column_Kind::Pdata, [](TBorePlot2D&, int) {});
    std::map<std::string, double> offsets;
    double columns_offset = -1;
    table.Set(TLog_Column_Kind::Strat, [&](TBorePlot2D& p, int) {
        for (const char* t : {"Lithology", "Stratigraphy", "Point", "Fracture"}) offsets[t] = p.Table_Depth_Offset(t);
        columns_offset = p.Vars().Depth_Offset(p.fStickup());
    });
    Zb2D_Object doc(zbSection);
    EXPECT_TRUE(Plot(doc, 1, "A"));
    EXPECT_DOUBLE_EQ(offsets["Lithology"], 2.5);
    EXPECT_DOUBLE_EQ(offsets["Stratigraphy"], 0);
    EXPECT_DOUBLE_EQ(offsets["Point"], 0);
    EXPECT_DOUBLE_EQ(offsets["Fracture"], 0);
    EXPECT_EQ(Memo_Count("No 'DepthsMeasure' found for 'Fracture'"), 1);
    // Only active columns count: neither the points nor the stratigraphy are measured from the
    // collar ...
    EXPECT_DOUBLE_EQ(columns_offset, 0);
    // ... the lithology is.
    Settings("L2_LITH", "ACTIVE", "1");
    table.Set(TLog_Column_Kind::Lith, [](TBorePlot2D&, int) {});
    Zb2D_Object doc2(zbSection);
    EXPECT_TRUE(Plot(doc2, 1, "A"));
    EXPECT_DOUBLE_EQ(columns_offset, 2.5);
}

// Z units that are neither the output's nor feet or meters give no path at all.
TEST_F(Strip_Log_Env, InvalidZUnitsDrawNothing)
{
    AddBorehole("A", 10, 0, 100, 20);
    Open();
    TProjectUnitFields u = proj->Unit_Fields();
    u.ZUnits = Linear_Yards;
    proj->Set_Unit_Fields(u);
    dialogs.Expect(TDialogKind::dkTask, "Invalid units (", mrOk);
    Zb2D_Object doc(zbSection);
    Plot(doc, 2, "", 0, 0, 100, 0);
    dialogs.Verify();
    EXPECT_TRUE(seen.empty());
}

// The range of an automatic point track, taken before the first borehole is drawn: the
// database's limits with the filter's cut-offs, 0 to 100 without values, or the extracted
// values' limits when the track is resampled.
TEST_F(Strip_Log_Env, PointTrackRanges)
{
    const int a = AddBorehole("A", 10, 0, 100, 20);
    const int b = AddBorehole("B", 20, 0, 100, 20);
    Sql("INSERT INTO PointType (Name) VALUES ('Gamma'), ('Empty')");
    Sql("INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" + std::to_string(a) + ", 1, 2, 0.5), (" +
        std::to_string(a) + ", 1, 6, 80), (" + std::to_string(b) + ", 1, 3, 400)");
    Open();
    struct TCase {
        const char* what;
        std::vector<std::pair<const char*, const char*>> options;
        double min, max;
    };
    const std::vector<TCase> cases = {
        {"the borehole's limits", {}, 0.5, 80},
        {"every borehole's limits", {{"AUTOSCALE_ALL", "1"}}, 0.5, 400},
        {"replaced lows, discarded highs",
         {{"G_FILTER", "1"}, {"REPLACE_LOWS", "1"}, {"REPLACE_LOWS_CUTOFF", "1"}, {"REPLACE_LOWS_REPLACEMENT", "0.75"},
          {"DISCARD_HIGHS", "1"}, {"DISCARD_HIGHS_CUTOFF", "50"}},
         0.75, 50},
        {"cut-offs only with the filter on", {{"REPLACE_LOWS", "1"}, {"REPLACE_LOWS_CUTOFF", "1"}}, 0.5, 80},
        {"no values", {{"TRACK", "Empty"}}, 0, 100},
        {"resampled values", {{"RESAMPLE", "1"}, {"RESAMPLING_INTERVAL", "1"}}, 0.5, 80},
        {"manual scale keeps its stats", {{"SCALE_TYPE", "1"}}, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Erase_Opt_Section("L2_PDATA_1");
        Settings("L2_PDATA_1", "ACTIVE", "1");
        Settings("L2_PDATA_1", "TRACK", "Gamma");
        Settings("L2_PDATA_1", "TITLE", "Gamma ray");
        for (const auto& [key, value] : c.options) Settings("L2_PDATA_1", key, value);
        TStats stats{-1, -1, -1};
        std::string title;
        table.Set(TLog_Column_Kind::Pdata, [&](TBorePlot2D& p, int) {
            stats = p.Vars().Pdata[1].Stats;
            title = p.Vars().Pdata[1].Col.Title;
        });
        seen.clear();
        Zb2D_Object doc(zbSection);
        ASSERT_TRUE(Plot(doc, 1, "A"));
        EXPECT_DOUBLE_EQ(stats.Min, c.min);
        EXPECT_DOUBLE_EQ(stats.Max, c.max);
        EXPECT_EQ(title, "Gamma ray");
    }
}

// A renderer's exception ends the plot and reaches the caller; the closing steps still save the
// log list and release the option set.
TEST_F(Strip_Log_Env, RendererFailureStillClosesThePlot)
{
    AddBorehole("A", 10, 0, 100, 20);
    AddBorehole("B", 20, 0, 100, 20);
    Settings("EXTRAS", "SAVE_LOG_LIST", "1");
    const std::string list = tmp.dir() + "logs.txt";
    Settings("LOG_LIST", "FILE_NAME", list);
    Settings("L2_LITH", "ACTIVE", "1");
    Open();
    table.Set(TLog_Column_Kind::Lith, [](TBorePlot2D&, int) { throw Exception("drawing failed"); });
    TBorePlot2D plot;
    plot.Initialize(false, wtNormal);
    Zb2D_Object doc(zbSection);
    EXPECT_THROW(plot.Plot_Logs(&doc, 2, "", 0, 0, 100, 0, false, "", true), Exception);
    EXPECT_EQ(Read_Bytes(list), "A\n");
    EXPECT_EQ(L2_Vars, nullptr);
    EXPECT_FALSE(plot.Log_List);
}

// A log drawn vertically keeps the borehole's true path beside it only when the depth bar shows
// elevations.
TEST_F(Strip_Log_Env, VerticalProjectionKeepsTheTruePathForElevations)
{
    const int a = AddBorehole("A", 10, 0, 100, 20);
    AddSurvey(a, 0, 90, -45);
    Settings("L2_DEPTHBAR", "ACTIVE", "1");
    Settings("L2_DEPTHBAR", "INTERVAL", "10");
    Open();
    for (bool elevations : {true, false}) {
        SCOPED_TRACE(elevations);
        Settings("L2_DEPTHBAR", "INCLUDE_ELEVATIONS", elevations ? "1" : "0");
        bool vertical = false, true_path = false, true_inclined = false;
        table.Set(TLog_Column_Kind::Depthbar, [&](TBorePlot2D& p, int) {
            vertical = p.Worm()->Orientation() == otVertical;
            true_path = p.True_Worm() != nullptr;
            true_inclined = true_path && p.True_Worm()->Orientation() == otInclined;
        });
        TBorePlot2D plot;
        plot.Initialize(true, wtVertical);
        Zb2D_Object doc(zbSection);
        EXPECT_TRUE(plot.Plot_Logs(&doc, 1, "A", 0, 0, 0, 0, false, "", false));
        EXPECT_TRUE(vertical);
        EXPECT_EQ(true_path, elevations);
        EXPECT_EQ(true_inclined, elevations);
    }
}

// The barren-column test switches off an active column only when its table (for a data track,
// its type) has no row of the borehole; an inactive column is left alone.
TEST_F(Strip_Log_Env, BarrenColumnCases)
{
    const int a = AddBorehole("A", 10, 0, 100, 50);
    Sql("INSERT INTO LithType (LithTypeId, Name) VALUES (1, 'Sand'); INSERT INTO PointType (PointTypeId, Name) "
        "VALUES (1, 'Gamma'), (2, 'Neutron');"
        "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (" + std::to_string(a) + ", 0, 10, 1);"
        "INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" + std::to_string(a) + ", 1, 5, 40)");
    Open();
    TFDQuery location(&dm->dmConnection);
    location.SetSQL("SELECT * FROM Location");
    location.Open();
    ASSERT_FALSE(location.Eof());
    TBorePlot2D plot;
    plot.Location = &location;
    struct TCase {
        const char* name;
        bool active;
        int type;  // -1: a table column
        const char* table;
        bool switched_off;
    };
    const TCase cases[] = {
        {"a table with rows", true, -1, "Lithology", false},
        {"a table without rows", true, -1, "Stratigraphy", true},
        {"an inactive column", false, -1, "Stratigraphy", false},
        {"a track type with rows", true, 1, "Point", false},
        {"a track type without rows", true, 2, "Point", true},
    };
    for (const TCase& c : cases) {
        TColumn col;
        col.Active = c.active;
        const bool off = c.type < 0 ? plot.Omit_Barren_Table(col, c.table) : plot.Omit_Barren_Track(col, c.type, c.table);
        EXPECT_EQ(off, c.switched_off) << c.name;
        EXPECT_EQ(col.Active, c.active && !c.switched_off) << c.name;
    }
}

// Every count of the barren-column test prepares in the sqlite3 program against the example
// project's schema.
TEST(Barren_Columns, CountsPrepareInTheSqliteProgram)
{
    REQUIRE_TOOL("sqlite3");
    TempFolder tmp;
    const std::string db = tmp.file("schema.sqlite");
    const std::string schema = std::string(VN_TABLES_DIR) + "/../examples/Example_Project/Example_Project_Schema.sql";
    ASSERT_EQ(RunProgram("sqlite3", {db, ".read " + schema}).exitCode, 0);
    std::string script;
    for (const char* t : {"Aquifer", "Bitmap", "RockColor", "Fracture", "Lithology", "Pattern", "Stratigraphy",
                          "ZerezIviriigraphy", "Symbol", "Vector", "WellConstruction"})
        script += "EXPLAIN " + ExpandSQLMacros(TBorePlot2D::Barren_Table_Count_SQL(t), mkSQLite) + ";\n";
    for (const char* t : {"Interval", "IText", "TText", "Point", "PText", "TmInterval"})
        script += "EXPLAIN " + ExpandSQLMacros(TBorePlot2D::Barren_Track_Count_SQL(t), mkSQLite) + ";\n";
    const TProgramResult r = RunProgram("sqlite3", {"-bail", db, script});
    EXPECT_EQ(r.exitCode, 0) << r.err << script;
    EXPECT_EQ(r.err, "");
}
