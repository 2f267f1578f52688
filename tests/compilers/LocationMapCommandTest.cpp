// The location map command (1013) in batch mode on section, profile and fence tables, the name
// lists it reads, and the local origin of command 457's dialog against PROJ's geod.

#include "compilers/sections/Local_Origin.h"
#include "compilers/sections/Location_Map_Compiler.h"
#include "compilers/sections/Section_Commands.h"

#include "commands/dmCommand.h"
#include "database/VnDmF.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbText.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Layer_Counts.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

TEST(Location_Map_Names, SplitAtSlashesTrimmedWithoutEmptyPieces)
{
    struct Case {
        const char* text;
        std::vector<std::string> want;
    } cases[] = {{"A/ B //C", {"A", "B", "C"}}, {"", {}}, {" / ", {}}, {"Line 1", {"Line 1"}}, {"/X/", {"X"}}};
    for (const Case& c : cases) {
        // Starting with an entry shows that the old contents are replaced, not appended to.
        std::vector<std::string> got{"stale"};
        Split_Name_List(c.text, got);
        EXPECT_EQ(got, c.want) << c.text;
    }
}

// Local_Origin takes local X and Y in feet and a calibration point as longitude and latitude, and
// returns the position of local zero. A point 1000 ft east of the origin puts the origin 1000 *
// 0.3048 = 304.8 m to its west.
TEST(Local_Origin, CalibrationPointsAgainstGeod)
{
    const xy_type cal{-105.0, 40.0};
    // At the local origin the origin is the calibration point.
    const xy_type same = Local_Origin(0, 0, true, cal);
    EXPECT_DOUBLE_EQ(same.X, cal.X);
    EXPECT_DOUBLE_EQ(same.Y, cal.Y);
    // 1000 ft east: 304.8 m due west.
    const xy_type west = Local_Origin(1000, 0, false, cal);
    EXPECT_LT(west.X, cal.X);
    REQUIRE_TOOL("geod");
    char line[128];
    // geod reads latitude before longitude, hence Y ahead of X.
    std::snprintf(line, sizeof line, "40 -105 %.12f %.12f\n", west.Y, west.X);
    // Equal axes make the earth a sphere of radius 6378137 m, and -I asks for the inverse problem:
    // two points in, azimuths and distance out.
    const TProgramResult r = RunProgram("geod", {"+a=6378137", "+b=6378137", "-I", "-f", "%.9f", "+units=m"}, line);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream in(r.out);
    double az1 = 0, az2 = 0, dist = 0;
    in >> az1 >> az2 >> dist;
    EXPECT_NEAR(dist, 304.8, 1e-3) << r.out;
    // An azimuth can arrive as signed degrees, so due west may be -90; adding 360 gives 270.
    EXPECT_NEAR(az1 < 0 ? az1 + 360 : az1, 270, 1e-3) << r.out;
}

namespace {

// Runs registered section commands against a private copy of the template project. Table and Rows
// fill its location tables, and Run_Saved runs the map command and loads the diagram it wrote for
// the tests to examine.
class Location_Map_Run : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        // This stub reports success and draws nothing, so embellishments do not add to the item
        // counts.
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        Open_Executor(Section_Commands::Register_Commands, std::move(outputs), "[GENERAL]\nCREATE_2D=1\n");
        db = tmp.file("Wells.sqlite");
        std::filesystem::copy_file(Template_Project_Database(), db);
        dm = std::make_unique<Tdmf>();
        dm->dmConnection.Params().SetDriverID("SQLite");
        dm->dmConnection.Params().SetDatabase(db);
        dm->dmConnection.Open();
        // The old value of this global is kept because TearDown must put it back before dm is
        // destroyed; otherwise it would point at a freed object.
        old_dmf = dmf;
        dmf = dm.get();
        Create_Devavu(std::string(VN_TEST_DATA_DIR) + "/settings/tables/rock.err", tmp.dir() + "config/Vantrel_Log.txt");
        proj->X.Min = 0;
        proj->X.Max = 300;
        proj->Y.Min = 0;
        proj->Y.Max = 400;
    }
    void TearDown() override
    {
        Free_Devavu();
        dmf = old_dmf;
        dm.reset();
        Compiler_Test_Env::TearDown();
    }
    int Table(const std::string& name, const std::string& kind)
    {
        dm->dmConnection.ExecSQL("INSERT INTO ProjectTables (TableName, TableType) VALUES (:n, :t)", {TVariant(name), TVariant(kind)});
        return static_cast<int>(dm->dmConnection.GetLastAutoGenValue());
    }
    void Rows(const std::string& table, int id, const std::vector<std::vector<double>>& rows)
    {
        int order = 0;
        // SortOrder counts up from 1 in the order given. A row of two values fills X and Y;
        // otherwise it must have four, for X1 to Y2, since the bound values have to match the
        // placeholders.
        for (const auto& r : rows) {
            std::vector<TVariant> v{TVariant(id), TVariant(static_cast<double>(++order))};
            for (double x : r) v.push_back(TVariant(x));
            dm->dmConnection.ExecSQL(
                r.size() == 2 ? "INSERT INTO " + table + " (ProjectTablesId, SortOrder, X, Y) VALUES (:a, :b, :c, :d)"
                                         : "INSERT INTO " + table + " (ProjectTablesId, SortOrder, X1, Y1, X2, Y2) VALUES (:a, :b, :c, :d, :e, :f)",
                v);
        }
    }
    bool Run_Saved(Zb2D_Object& back)
    {
        const std::string root = Command_Name_Of(1013, true), saved = tmp.file("locmap.Vn2D");
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
        dna->Set_Batch_Mode(true);
        const bool ok = Run(1013);
        // Batch mode is switched off before the result is examined, so a failed run does not leave
        // it on. The file is loaded after a successful run only, through the short circuit of &&.
        dna->Set_Batch_Mode(false);
        return ok && back.LoadFromFile(saved);
    }
    std::string db;
    std::unique_ptr<Tdmf> dm;
    Tdmf* old_dmf = nullptr;
};

}  // namespace

TEST_F(Location_Map_Run, BatchMapHasTheSectionProfileAndFenceLayers)
{
    // SECTIONS accepts names of both route tables and XY tables: A has three vertices and B two,
    // yet either gives a single trace.
    Rows("tSectionRoute", Table("A", "SectionRoute"), {{0, 0}, {100, 0}, {100, 100}});
    Rows("tXYCoordinate", Table("B", "XYCoordinate"), {{10, 10}, {20, 30}});
    Rows("tProfile", Table("P1", "Profile"), {{0, 200, 300, 200}, {5, 5, 6, 6}});
    Rows("tXYPair", Table("F1", "XYPair"), {{0, 0, 10, 0}, {0, 10, 10, 10}, {0, 20, 10, 20}});
    Write_Opt_String(nullptr, "LOCATION_MAP", "SECTIONS", "A/ B //Missing");
    Write_Opt_String(nullptr, "LOCATION_MAP", "PROFILES", "P1");
    Write_Opt_String(nullptr, "LOCATION_MAP", "FENCES", "F1");
    Write_Opt_Bool(nullptr, "LOCATION_MAP", "SECT_LABEL_ENDPOINTS", true);
    Write_Opt_Double(nullptr, "LOCATION_MAP", "SECT_LABEL_SIZE", 2);
    Write_Opt_Double(nullptr, "LOCATION_MAP", "SECT_LABEL_OFFSET", 1);
    Zb2D_Object back(zbMap);
    ASSERT_TRUE(Run_Saved(back)) << ::testing::PrintToString(log.Lines);
    const auto layers = Items_By_Layer(back);
    // Two traces and two labels each; the missing table is skipped.
    EXPECT_EQ(layers.at("Section Lines"), 6) << ::testing::PrintToString(layers);
    // The first row of the profile only, without labels.
    EXPECT_EQ(layers.at("Profile Lines"), 1);
    EXPECT_EQ(layers.at("Fence: F1"), 3);
    std::vector<std::string> labels;
    for (int i = 0; i < back.Count(); ++i)
        if (auto* t = dynamic_cast<TZbText*>(back.Items(i))) labels.push_back(t->fText);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "A'"), labels.end()) << ::testing::PrintToString(labels);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "A"), labels.end());
}

// No table names have been set, so Process returns false, with a diagram or with a null one.
TEST_F(Location_Map_Run, NoNamesNoMap)
{
    Zb2D_Object d(zbMap);
    TLocationMap_Compiler c(&d);
    EXPECT_FALSE(c.Process());
    TLocationMap_Compiler none(nullptr);
    EXPECT_FALSE(none.Process());
}

TEST_F(Location_Map_Run, OriginDialogCommandNeedsItsWindow)
{
    // The hook is shared state, so the previous one is kept and put back at the end of the test.
    const TLocal_Origin_Dialog_Hook was = Set_Local_Origin_Dialog({});
    dna->Set_Batch_Mode(true);
    EXPECT_FALSE(Run(457));
    dna->Set_Batch_Mode(false);
    // A non-null marker that is not dereferenced. Finding nullptr afterwards proves that the hook
    // ran and was handed no grid.
    TSuperGrid* seen = reinterpret_cast<TSuperGrid*>(1);
    Set_Local_Origin_Dialog([&](TSuperGrid* s) {
        seen = s;
        return true;
    });
    EXPECT_TRUE(Run(457));
    EXPECT_EQ(seen, nullptr);
    Set_Local_Origin_Dialog(was);
}
