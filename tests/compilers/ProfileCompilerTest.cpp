// The profile compiler on a fixture project (X and Y 0..1000, Z 13..97) with a grid z = x + y:
// parallel families stacked and separate, the reference lines, the refused exaggeration and
// commands, the log-information records behind the collar distances, the dip symbols'
// direction, the temporary file, and the profile commands' row.

#include "compilers/sections/Profile_Compiler.h"
#include "compilers/sections/Log_Info.h"

#include "commands/Command_Registry.h"
#include "commands/dmCommand.h"
#include "compilers/sections/Section_Commands.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbPoints.h"
#include "plot2d/ZbText.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class Profile_Env : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        old_logger = Current_Logger;
        Current_Logger = &lines;
        TVN_Grid grid;
        grid.Set_Dimensions_And_Allocate_Grid_Memory(0, 100, 11, 0, 100, 11);
        for (int i = 0; i < 11; ++i)
            for (int j = 0; j < 11; ++j) grid.Data[i][j] = grid.X_Global(i) + grid.Y_Global(j);
        grid_file = tmp.dir() + "Slope.VnGrd";
        ASSERT_TRUE(grid.Save(grid_file, false));
        Write_Opt_String(nullptr, "GRID_SLICE", "INPUT_GRID", grid_file);
        Write_Opt_Double(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 1);
        // East along y = 500; DIRECTION 90 puts each member south of the one before.
        Line(100, 500, 900, 500);
        Write_Opt_Double(nullptr, "MULTIPRO", "DIRECTION", 90);
    }
    void TearDown() override
    {
        Current_Logger = old_logger;
        Close_Command_Catalogue();
        Set_Command_Script_Program_Folder(std::string());
        DmfFixture::TearDown();
    }
    // The compiler's engine takes the database's dimensions when it is made.
    void Extent()
    {
        proj->X.Min = 0, proj->X.Max = 1000;
        proj->Y.Min = 0, proj->Y.Max = 1000;
        proj->Z.Min = 13, proj->Z.Max = 97;
    }
    static void Line(double x1, double y1, double x2, double y2)
    {
        Write_Opt_Double(nullptr, "PROFILE", "X1", x1);
        Write_Opt_Double(nullptr, "PROFILE", "Y1", y1);
        Write_Opt_Double(nullptr, "PROFILE", "X2", x2);
        Write_Opt_Double(nullptr, "PROFILE", "Y2", y2);
    }
    static void Family(int Start, double Spacing, double Max_Distance)
    {
        Write_Opt_Bool(nullptr, "EXTRAS", "MULTIPRO", true);
        Write_Opt_Int(nullptr, "MULTIPRO", "START", Start);
        Write_Opt_Double(nullptr, "MULTIPRO", "SPACING", Spacing);
        Write_Opt_Double(nullptr, "MULTIPRO", "MAXDIST", Max_Distance);
    }
    // The grid profile polylines of the diagram, in drawing order.
    static std::vector<TZbBase*> Profile_Lines(Zb2D_Object& D)
    {
        std::vector<TZbBase*> out;
        for (int i = 0; i < D.GetCount(); ++i)
            if (auto* p = dynamic_cast<TZbPolyline*>(D.Items(i))) out.push_back(p);
        return out;
    }
    static std::vector<std::string> Texts(Zb2D_Object& D)
    {
        std::vector<std::string> out;
        for (int i = 0; i < D.GetCount(); ++i)
            if (auto* t = dynamic_cast<TZbText*>(D.Items(i))) out.push_back(t->fText);
        return out;
    }
    static std::vector<double> Line_Levels(Zb2D_Object& D)
    {
        std::vector<double> out;
        for (int i = 0; i < D.GetCount(); ++i)
            if (auto* l = dynamic_cast<TZbLine*>(D.Items(i))) out.push_back(l->GetVertex(0).Y);
        return out;
    }

    TLines_Logger lines;
    ILogger* old_logger = nullptr;
    std::string grid_file;
};

}  // namespace

TEST_F(Profile_Env, OneGridProfileFollowsTheGridAlongTheLine)
{
    Zb2D_Object d(zbSection);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Command = 304;
    c.Zb2D = &d;
    ASSERT_TRUE(c.Process()) << ::testing::PrintToString(lines.Lines);
    const std::vector<TZbBase*> profile = Profile_Lines(d);
    ASSERT_EQ(profile.size(), 1u);
    // The ends stand on nodes: stations 0 and 800 at z = x + y.
    const xy_type first = profile[0]->GetVertex(0), last = profile[0]->GetVertex(profile[0]->Count() - 1);
    EXPECT_NEAR(first.X, 0, 1e-6);
    EXPECT_NEAR(first.Y, 600, 1e-6);
    EXPECT_NEAR(last.X, 800, 1e-6);
    EXPECT_NEAR(last.Y, 1400, 1e-6);
    ASSERT_EQ(d.Header().ProfilePoints.size(), 2u);
    EXPECT_DOUBLE_EQ(d.Header().ProfilePoints[0].X, 100);
    EXPECT_DOUBLE_EQ(d.Header().ProfilePoints[1].X, 900);
}

TEST_F(Profile_Env, CompositeFamilyLowersEachMemberByOffsetPercentOfTheHeightsAbove)
{
    Family(1, 100, 200);
    Write_Opt_Double(nullptr, "MULTIPRO", "OFFSET", 120);
    Zb2D_Object d(zbSection);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Command = 304;
    c.Zb2D = &d;
    ASSERT_TRUE(c.Process()) << ::testing::PrintToString(lines.Lines);
    const std::vector<TZbBase*> members = Profile_Lines(d);
    ASSERT_EQ(members.size(), 3u);
    double lo = 1e300, hi = -1e300;
    for (int k = 0; k < members[0]->Count(); ++k) {
        lo = std::min(lo, members[0]->GetVertex(k).Y);
        hi = std::max(hi, members[0]->GetVertex(k).Y);
    }
    const double height = hi - lo;
    ASSERT_NEAR(height, 800, 1e-6);
    // Each member lies 100 further south (z 100 lower) and is moved down by 1.2 heights of
    // every member before it; all three are 800 high.
    for (size_t m = 1; m < members.size(); ++m) {
        ASSERT_EQ(members[m]->Count(), members[0]->Count());
        for (int k = 0; k < members[0]->Count(); ++k)
            EXPECT_NEAR(members[m]->GetVertex(k).Y, members[0]->GetVertex(k).Y - 100.0 * m - 1.2 * height * m, 1e-6)
                << m << " " << k;
    }
    EXPECT_DOUBLE_EQ(d.Header().VExag, 1);
}

TEST_F(Profile_Env, SeparateMembersAreNumberedTitledAndHandedOverOneByOne)
{
    dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
    Set_Command_Script_Program_Folder(tmp.dir() + "no-program-folder");
    std::filesystem::create_directories(tmp.dir() + "catalogue");
    Open_Command_Catalogue(nullptr, tmp.dir() + "catalogue");
    ASSERT_EQ(Command_Name_Of(304, true), "GRIDPROFILE");
    Family(3, -100, -250);
    Write_Opt_Bool(nullptr, "MULTIPRO", "SEPARATE", true);
    Write_Opt_Bool(nullptr, "MULTIPRO", "OVERRIDE", true);
    Write_Opt_String(nullptr, "MULTIPRO", "TITLE", "Cross");
    Write_Opt_String(nullptr, "MULTIPRO", "PREFIX", "B");
    Write_Opt_String(nullptr, "PROFILE_OPTIONS", "TITLE", "Before");
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_SLICE_ANNOTATION", true);
    Write_Opt_Bool(nullptr, "PROFILE_OPTIONS", "INCLUDE_LABELS", true);
    Write_Opt_Double(nullptr, "PROFILE_OPTIONS", "LABEL_SIZE", 2);
    Write_Opt_Bool(nullptr, "GRIDPROFILE", "OUTPUT_2D_AUTOMATIC", false);

    struct Member {
        std::string title;
        bool automatic;
        double y;
        std::vector<std::string> texts;
    };
    for (const bool accepted : {true, false}) {
        std::vector<Member> got;
        Zb2D_Object d(zbSection);
        TProfile_Compiler c(lttStrat);
        Extent();
        c.Command = 304;
        c.Zb2D = &d;
        c.Finish_Profile = [&](std::unique_ptr<Zb2D_Object> m) {
            got.push_back({Read_Opt_String("PROFILE_OPTIONS", "TITLE", ""), Read_Opt_Bool("GRIDPROFILE", "OUTPUT_2D_AUTOMATIC", false),
                           m->Header().ProfilePoints.at(0).Y, Texts(*m)});
            return accepted;
        };
        // The family answers true only when the executor finished a member.
        EXPECT_EQ(c.Process(), accepted);
        EXPECT_EQ(c.Zb2D, nullptr);
        ASSERT_EQ(got.size(), 3u);
        for (size_t i = 0; i < got.size(); ++i) {
            const std::string n = "B" + std::to_string(3 + i);
            EXPECT_EQ(got[i].title, "Cross " + n);
            EXPECT_TRUE(got[i].automatic) << i;
            // Members 3, 4 and 5 at 0, 100 and 200 south of the line.
            EXPECT_NEAR(got[i].y, 500 - 100.0 * i, 1e-6) << i;
            EXPECT_NE(std::find(got[i].texts.begin(), got[i].texts.end(), n), got[i].texts.end()) << n;
            EXPECT_NE(std::find(got[i].texts.begin(), got[i].texts.end(), n + "'"), got[i].texts.end()) << n;
        }
        EXPECT_EQ(Read_Opt_String("PROFILE_OPTIONS", "TITLE", ""), "Before");
        EXPECT_FALSE(Read_Opt_Bool("GRIDPROFILE", "OUTPUT_2D_AUTOMATIC", true));
    }
    // Refused before any member is made, the output setting is put back too.
    Write_Opt_Double(nullptr, "MULTIPRO", "SPACING", 0);
    Zb2D_Object d(zbSection);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Command = 304;
    c.Zb2D = &d;
    c.Finish_Profile = [](std::unique_ptr<Zb2D_Object>) { return true; };
    EXPECT_FALSE(c.Process());
    EXPECT_TRUE(lines.Has("Warning: The multi-profile spacing and maximum distance must be greater than 0."));
    EXPECT_FALSE(Read_Opt_Bool("GRIDPROFILE", "OUTPUT_2D_AUTOMATIC", true));
}

TEST_F(Profile_Env, TruncatedFamilyEndsAtTheFirstMemberOutsideTheProject)
{
    Line(100, 150, 900, 150);
    Family(1, 100, 1000);
    Zb2D_Object d(zbSection);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Command = 304;
    c.Zb2D = &d;
    ASSERT_TRUE(c.Process());
    // y = 150 and 50; the member at -50 leaves the project and ends the family.
    EXPECT_EQ(Profile_Lines(d).size(), 2u);
}

TEST_F(Profile_Env, ReferenceLinesStandAtTheProjectTopLessWholeIntervals)
{
    struct Case {
        const char* what;
        int method;
        double interval, low, high;
        bool background;
        std::vector<double> levels;
    } cases[] = {
        {"project range", 0, 10, 0, 0, false, {97, 87, 77, 67, 57, 47, 37, 27}},
        {"manual range wider than the project", 2, 10, -100, 300, false, {97, 87, 77, 67, 57, 47, 37, 27, 17}},
        {"manual range inside", 2, 10, 40, 80, false, {77, 67, 57, 47}},
        {"beneath the rest", 0, 10, 0, 0, true, {97, 87, 77, 67, 57, 47, 37, 27}},
        {"no interval", 0, 0, 0, 0, true, {}},
    };
    for (const Case& k : cases) {
        Write_Opt_Int(nullptr, "PROFILE_OPTIONS", "DIMENSION_METHOD", k.method);
        Write_Opt_Double(nullptr, "PROFILE_OPTIONS", "MINIMUM_ELEVATION", k.low);
        Write_Opt_Double(nullptr, "PROFILE_OPTIONS", "MAXIMUM_ELEVATION", k.high);
        lines.Lines.clear();
        TProfile_Compiler c(lttStrat);
        Extent();
        c.Command = 304;
        c.P1 = New_XY(100, 500);
        c.P2 = New_XY(900, 500);
        c.Horizontal_Reference_Lines_Interval = k.interval;
        Zb2D_Object d(zbSection);
        TZbObjectFactory::Save_Circle(&d, 0, 1, 1, 1, {.Fill_Color = 0, .Border = true});
        c.Add_Horizontal_Reference_Lines(d, k.background);
        EXPECT_EQ(Line_Levels(d), k.levels) << k.what;
        EXPECT_EQ(lines.Has("Warning: Horizontal reference lines skipped because the interval is not greater than zero."),
                  k.levels.empty())
            << k.what;
        // Drawn first when beneath, else after what was there.
        ASSERT_EQ(d.GetCount(), static_cast<int>(k.levels.size()) + 1) << k.what;
        EXPECT_NE(dynamic_cast<TZbCircle*>(d.Items(k.background ? d.GetCount() - 1 : 0)), nullptr) << k.what;
        for (int i = 0; i + 1 < d.GetCount(); ++i) {
            auto* l = dynamic_cast<TZbLine*>(d.Items(k.background ? i : i + 1));
            ASSERT_NE(l, nullptr) << k.what;
            EXPECT_DOUBLE_EQ(l->GetVertex(0).X, 0) << k.what;
            EXPECT_DOUBLE_EQ(l->GetVertex(1).X, 800) << k.what;
        }
    }
}

TEST_F(Profile_Env, RefusedRunsLeaveNoDiagramAndNoTemporaryFile)
{
    const auto log_info_files = [] {
        int n = 0;
        const std::string folder = Program_Temp_Folder();
        if (!std::filesystem::exists(folder)) return 0;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().filename().string().find("LogInfo") != std::string::npos) ++n;
        return n;
    };
    struct Case {
        const char* what;
        std::uint32_t command;
        double exaggeration;
        const char* message;
    } cases[] = {
        {"no exaggeration", 304, 0, "Error: The vertical exaggeration (PROFILE_OPTIONS VERTICAL_EXAGGERATION) must be greater than 0."},
        {"negative exaggeration", 304, -2, "Error: The vertical exaggeration (PROFILE_OPTIONS VERTICAL_EXAGGERATION) must be greater than 0."},
        {"a section command", 314, 1, nullptr},
        {"no such command", 9999, 1, nullptr},
    };
    for (const Case& k : cases) {
        Write_Opt_Double(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", k.exaggeration);
        lines.Lines.clear();
        Zb2D_Object d(zbSection);
        TProfile_Compiler c(lttStrat);
        Extent();
        c.Command = k.command;
        c.Zb2D = &d;
        EXPECT_FALSE(c.Process()) << k.what;
        EXPECT_EQ(c.Zb2D, nullptr) << k.what;
        if (k.message) {
            EXPECT_TRUE(lines.Has(k.message)) << k.what;
        }
        EXPECT_EQ(log_info_files(), 0) << k.what;
    }
    // Start and end 1e-8 apart.
    Write_Opt_Double(nullptr, "PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 1);
    Line(100, 500, 100 + 1e-8, 500);
    Zb2D_Object d(zbSection);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Command = 304;
    c.Zb2D = &d;
    EXPECT_FALSE(c.Process());
    EXPECT_TRUE(lines.Has("Error: No Profile Selected\r\nSelect a profile on the Profile Location tab."));
}

TEST(Profile_Log_Info, RecordsAreReadByTheirMarkers)
{
    const std::string header = "0\n0\n1000\n0\n25\n";
    struct Case {
        const char* what;
        std::string text;
        bool read;
        std::vector<std::string> names;
        std::vector<double> xs;
        std::vector<std::size_t> trace_points;
    } cases[] = {
        {"a vertical and a deviated borehole", header + "EX-1\n100\n20\n1\n255\n1\n4\nEX-2\n400\n-30\n2\n0\n2\n3\n400\n-30\n3\n410\n-35\n4\n",
         true, {"EX-1", "EX-2"}, {100, 400}, {0, 2}},
        // A trace point at x = 4 must not close the record.
        {"a trace coordinate of 4", header + "EX-1\n5\n5\n1\n255\n2\n3\n4\n4\n3\n4\n5\n4\nEX-2\n600\n10\n1\n0\n1\n4\n", true,
         {"EX-1", "EX-2"}, {5, 600}, {2, 0}},
        {"CR LF line ends", "0\r\n0\r\n1000\r\n0\r\n25\r\nEX-1\r\n 1.00000000000000E+0002\r\n20\r\n1\r\n255\r\n1\r\n4\r\n", true,
         {"EX-1"}, {100}, {0}},
        {"a record whose X is no number ends the walk", header + "EX-1\nabc\n20\n1\n255\n1\n4\nEX-2\n400\n0\n1\n0\n1\n4\n", true,
         {}, {}, {}},
        {"a symbol that is no number ends the walk", header + "EX-1\n1\n2\n1\n255\n1\n4\nEX-2\n400\n0\nx\n0\n1\n4\n", true,
         {"EX-1"}, {1}, {0}},
        {"no boreholes", header, true, {}, {}, {}},
        {"a header that is no line", "0\n0\nx\n0\n", false, {}, {}, {}},
        {"too short", "0\n0\n", false, {}, {}, {}},
    };
    for (const Case& k : cases) {
        TLog_Info info;
        ASSERT_EQ(Parse_Log_Info(k.text, info), k.read) << k.what;
        std::vector<std::string> names;
        std::vector<double> xs;
        std::vector<std::size_t> trace_points;
        for (const TLog_Info_Record& r : info.Boreholes)
            names.push_back(r.Name), xs.push_back(r.X), trace_points.push_back(r.Path.size());
        EXPECT_EQ(names, k.names) << k.what;
        EXPECT_EQ(xs, k.xs) << k.what;
        EXPECT_EQ(trace_points, k.trace_points) << k.what;
    }
}

TEST_F(Profile_Env, CollarDistancesTickEachBoreholeAtItsFootWithItsOffset)
{
    Write_Opt_Double(nullptr, "COLLARDIST", "TICK_HEIGHT", 1);
    Write_Opt_Double(nullptr, "COLLARDIST", "FONT_SIZE", 1);
    Write_Opt_Int(nullptr, "COLLARDIST", "DECIMALS", 1);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Exaggeration = 2;
    c.Log_Info_File = tmp.dir() + "LogInfo.txt";
    std::ofstream(c.Log_Info_File) << "0\n0\n1000\n0\n25\nEX-1\n100\n20\n1\n255\n1\n4\nEX-2\n400\n-30.4\n1\n0\n2\n3\n4\n4\n4\n";
    Zb2D_Object d(zbSection);
    double high = 0;
    c.Add_Collar_Distances(d, high);
    std::vector<double> ticks;
    for (int i = 0; i < d.GetCount(); ++i)
        if (auto* l = dynamic_cast<TZbLine*>(d.Items(i)); l && l->GetVertex(0).X == l->GetVertex(1).X)
            ticks.push_back(l->GetVertex(0).X);
    EXPECT_EQ(ticks, (std::vector<double>{100, 400}));
    EXPECT_EQ(Texts(d), (std::vector<std::string>{"20.0", "30.4"}));
    EXPECT_GT(high, 97);

    // An unreadable file draws nothing and leaves the top at the project's.
    c.Log_Info_File = tmp.dir() + "missing.txt";
    Zb2D_Object empty(zbSection);
    c.Add_Collar_Distances(empty, high);
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_DOUBLE_EQ(high, 97);
}

TEST_F(Profile_Env, DipSymbolsNearTheLinePointDownTheirApparentDip)
{
    Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
    TSuperGrid sheet;
    sheet.Define_Column(2, "X", ctXY, XY_UTM_Meters, taRightJustify);
    sheet.Define_Column(3, "Y", ctXY, XY_UTM_Meters, taRightJustify);
    sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
    // East-dipping and west-dipping planes beside the line, one too far from it, one before it.
    const std::vector<std::vector<std::string>> rows{
        {"300", "510", "50", "90", "30"}, {"600", "495", "60", "270", "30"}, {"500", "700", "50", "90", "30"},
        {"50", "500", "50", "90", "30"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) sheet.Add(2 + int(c), sheet.FixedRows() + int(r), rows[r][c]);
    Write_Opt_Int(nullptr, "DIPS", "X_COLUMN", 2);
    Write_Opt_Int(nullptr, "DIPS", "Y_COLUMN", 3);
    Write_Opt_Int(nullptr, "DIPS", "Z_COLUMN", 4);
    Write_Opt_Int(nullptr, "DIPS", "DIRECTION_COLUMN", 5);
    Write_Opt_Int(nullptr, "DIPS", "dip_column", 6);
    Write_Opt_Bool(nullptr, "DIPS", "FIXED_COLOR", true);
    const char* D = "DIP_PROFILE";
    Write_Opt_Bool(nullptr, D, "Z_ABSOLUTE", true);
    Write_Opt_Double(nullptr, D, "LINE_LENGTH", 10);
    Write_Opt_Double(nullptr, "LOG_PROFILE", "CLIP_DISTANCE", 50);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Command = 191;
    c.SuperGrid = &sheet;
    c.P1 = New_XY(100, 500);
    c.P2 = New_XY(900, 500);
    Zb2D_Object d(zbSection);
    ASSERT_TRUE(c.Dip_Profile(d)) << ::testing::PrintToString(lines.Lines);
    std::vector<std::vector<double>> drawn;
    for (int i = 0; i < d.GetCount(); ++i)
        if (auto* l = dynamic_cast<TZbLine*>(d.Items(i)))
            drawn.push_back({l->GetVertex(0).X, l->GetVertex(0).Y, l->GetVertex(1).X, l->GetVertex(1).Y});
    ASSERT_EQ(drawn.size(), 2u);
    // Dipping east along the line: down to the right (120); west: down to the left (240).
    const double s = 10 * std::sin(60 * M_PI / 180), h = 10 * 0.5;
    const std::vector<std::vector<double>> expected{{200, 50, 200 + s, 50 - h}, {500, 60, 500 - s, 60 - h}};
    for (size_t i = 0; i < 2; ++i)
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(drawn[i][k], expected[i][k], 1e-6) << i << " " << k;
}

TEST(Profile_Dips, ApparentDipsPointDownToTheirSide)
{
    struct Case {
        double apparent, azimuth;
    } cases[] = {{30, 240}, {-30, 120}, {0, 270}, {90, 180}, {-90, 180}};
    for (const Case& k : cases) EXPECT_DOUBLE_EQ(Dip_Drawing_Azimuth(k.apparent), k.azimuth) << k.apparent;
}

TEST(Profile_Commands, TheThirteenProfileCommandsRunTheProfileStep)
{
    TCommand_Registry r;
    Section_Commands::Register_Commands(r);
    for (const int command : {78, 151, 191, 234, 304, 305, 343, 447, 465, 510, 715, 759, 787})
        EXPECT_NE(r.Find(command), nullptr) << command;
    TExecutor_Services s;
    Section_Commands::Install_Executor_Services(s);
    EXPECT_TRUE(static_cast<bool>(s.Profile));
}

TEST_F(Profile_Env, TheProfileTableGivesTheLineAndTheSwath)
{
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Lines', 'Profile');"
        "INSERT INTO tProfile (ProjectTablesId, SortOrder, X1, Y1, X2, Y2, Swath) VALUES (1, 2, 9, 9, 9, 9, 1), "
        "(1, 1, 100, 500, 900, 500, 25)");
    Open();
    Line(0, 0, 0, 0);
    Write_Opt_Bool(nullptr, "PROFILE_LOC", "USE_TABLE", true);
    Write_Opt_String(nullptr, "PROFILE_LOC", "TABLE_NAME", "Lines");
    {
        Zb2D_Object d(zbSection);
        TProfile_Compiler c(lttStrat);
        Extent();
        c.Command = 304;
        c.Zb2D = &d;
        ASSERT_TRUE(c.Process()) << ::testing::PrintToString(lines.Lines);
        ASSERT_EQ(d.Header().ProfilePoints.size(), 2u);
        EXPECT_DOUBLE_EQ(d.Header().ProfilePoints[0].X, 100);
        EXPECT_DOUBLE_EQ(d.Header().ProfilePoints[1].X, 900);
        EXPECT_EQ(Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0), 25);
    }
    Write_Opt_String(nullptr, "PROFILE_LOC", "TABLE_NAME", "");
    Zb2D_Object d(zbSection);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Command = 304;
    c.Zb2D = &d;
    EXPECT_FALSE(c.Process());
    EXPECT_TRUE(lines.Has(" - Error: No profile swath table specified."));
}

TEST_F(Profile_Env, TheIndexMapIsAppendedOnlyWhenAskedToBe)
{
    // Diagonal, so that the map of the traverse alone has a height to scale by.
    Line(100, 100, 900, 900);
    struct Case {
        bool map, append;
        int size;
        bool drawn;
        const char* warning;
    } cases[] = {
        {true, true, 2, true, nullptr},
        {true, false, 2, false, nullptr},
        {false, true, 2, false, nullptr},
        // A map of no size cannot be placed; the profile goes on without it.
        {true, true, 0, false, "Warning: Unable to append profile index map."},
    };
    for (const Case& k : cases) {
        Write_Opt_Bool(nullptr, "EXTRAS", "2D_SLICE_MAP", k.map);
        Write_Opt_Bool(nullptr, "INDEX_MAP", "APPEND", k.append);
        Write_Opt_Int(nullptr, "INDEX_MAP", "SIZE", k.size);
        lines.Lines.clear();
        Zb2D_Object d(zbSection);
        TProfile_Compiler c(lttStrat);
        Extent();
        c.Command = 304;
        c.Zb2D = &d;
        ASSERT_TRUE(c.Process()) << k.map << k.append << k.size;
        bool traverse = false;
        for (int i = 0; i < d.GetCount(); ++i) {
            const int at = d.Header().Layers.IndexOfID(d.Items(i)->LayerID());
            traverse = traverse || (at >= 0 && d.Header().Layers[at]->Name == "Traverse.Line");
        }
        EXPECT_EQ(traverse, k.drawn) << k.map << k.append << k.size << ::testing::PrintToString(lines.Lines);
        if (k.warning) EXPECT_TRUE(lines.Has(k.warning));
    }
}

TEST_F(Profile_Env, SolidProfilesSliceTheirSolidOnceAndOnTheirLayer)
{
    // 11 x 11 x 9 nodes over the project, the value 10 x + z by node index.
    TSolid solid;
    solid.X_Min = solid.Y_Min = 0, solid.Z_Min = 13;
    solid.X_Spacing = solid.Y_Spacing = 100, solid.Z_Spacing = 10;
    solid.X_Nodes = solid.Y_Nodes = 11, solid.Z_Nodes = 9;
    solid.X_Max = solid.Y_Max = 1000, solid.Z_Max = 93;
    solid.Initialize(0);
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 11; ++y)
            for (int z = 0; z < 9; ++z) solid.Save_Node(x, y, z, static_cast<float>(10 * x + z));
    const std::string file = tmp.dir() + "Ramp.VnMod";
    ASSERT_TRUE(solid.Save_Model(file));
    for (const char* section : {"COLOR_SOLID", "FRAC_SOLID", "IDATA_0", "TDATA_0", "PDATA_0", "SOLID"}) {
        Write_Opt_String(nullptr, section, "INPUT_SOLID", file);
        Write_Opt_Bool(nullptr, section, "CREATE_NEW_SOLID", false);
    }
    Write_Opt_String(nullptr, "IDATA_0", "TRACK", "Benzene");
    Write_Opt_String(nullptr, "TDATA_0", "TRACK", "Temps");
    Write_Opt_String(nullptr, "PDATA_0", "TRACK", "Porosity");
    Write_Opt_Bool(nullptr, "MODPLOT", "USE_FAULTS", true);
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_BANDS", true);
    Write_Opt_Int(nullptr, "MODPLOT", "CYCLES", 1);
    // What a run says of the solid file beyond its slices: the same for one profile and three.
    const auto loading = [&] {
        int n = 0;
        for (const std::string& l : lines.Lines)
            n += l.find("Ramp.VnMod") != std::string::npos && l.rfind("Creating profile from solid model", 0) != 0;
        return n;
    };
    const struct {
        std::uint32_t command;
        const char* layer;
        bool faults;
        const char* title;
    } cases[] = {
        {151, "Color.Profile", true, ""},     {234, "Fractures.Profile", false, ""},
        {343, "Profile.Benzene", true, "Benzene"}, {510, "Porosity Profile", true, ""},
        {715, "Profile.Solid", true, ""},     {787, "Profile.Temps", true, "Temps"},
    };
    for (const auto& k : cases) {
        Write_Opt_Bool(nullptr, "EXTRAS", "MULTIPRO", false);
        lines.Lines.clear();
        {
            Zb2D_Object d(zbSection);
            TProfile_Compiler c(lttStrat);
            Extent();
            c.Command = k.command;
            c.Zb2D = &d;
            ASSERT_TRUE(c.Process()) << k.command << ::testing::PrintToString(lines.Lines);
        }
        const int once = loading();
        ASSERT_GT(once, 0) << k.command << ::testing::PrintToString(lines.Lines);
        Family(1, 100, 200);
        lines.Lines.clear();
        Zb2D_Object d(zbSection);
        TProfile_Compiler c(lttStrat);
        Extent();
        c.Command = k.command;
        c.Zb2D = &d;
        ASSERT_TRUE(c.Process()) << k.command << ::testing::PrintToString(lines.Lines);
        // Three members, one solid.
        EXPECT_EQ(loading(), once) << k.command << ::testing::PrintToString(lines.Lines);
        const std::int64_t layer = d.LayerNumber(std::string(k.layer) + ".Contour Bands");
        int bands = 0;
        for (int i = 0; i < d.GetCount(); ++i) bands += d.Items(i)->LayerID() == layer;
        EXPECT_GT(bands, 0) << k.command;
        EXPECT_EQ(c.Use_Faults, k.faults) << k.command;
        EXPECT_EQ(c.Title, k.title) << k.command;
        EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND", "VMAX", 0), 108) << k.command;
    }
    // A solid file that is not there fails the profile.
    Write_Opt_Bool(nullptr, "EXTRAS", "MULTIPRO", false);
    Write_Opt_String(nullptr, "SOLID", "INPUT_SOLID", tmp.dir() + "None.VnMod");
    Zb2D_Object d(zbSection);
    TProfile_Compiler c(lttStrat);
    Extent();
    c.Command = 715;
    c.Zb2D = &d;
    EXPECT_FALSE(c.Process());
}
