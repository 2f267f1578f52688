// The contact picks on a working copy of the example project (built as its script builds it),
// read back with sqlite3: the stratigraphic grid, Adjust Contacts, a save that keeps comments,
// repeated rows and the dips of unmoved contacts and gives the same rows when repeated, a failure
// forced inside a borehole's save that leaves its rows as they were; the lithologic overlay
// (split, shortened, covered) and the rows it refuses; the clicks of both kinds.

#include "compilers/sections/Contact_Picks.h"

#include "database/VnDmF.h"
#include "tests/common/Outside_Tools.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class Contact_Picks : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        const std::string example = std::string(VN_TABLES_DIR) + "/../examples/Example_Project/";
        std::filesystem::remove(db);
        for (const char* script : {"Example_Project_Schema.sql", "Example_Project_Data.sql"}) {
            const TShellResult r = Sqlite3(db, ".read " + example + script);
            ASSERT_EQ(r.exitCode, 0) << r.err;
        }
        Open();
        old_dmf = dmf;
        dmf = dm.get();
    }
    void TearDown() override
    {
        dmf = old_dmf;
        DmfFixture::TearDown();
    }
    TWell Well(const std::string& name, double x)
    {
        TWell w;
        w.Name = name;
        w.BhId = Scalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(name)}).AsInteger();
        w.x = x;
        return w;
    }
    // The rows of a borehole by sqlite3, one line each.
    std::string Rows(const std::string& sql) { return Sqlite3(db, sql).out; }
    std::string Strat(const std::string& bh)
    {
        return Rows("SELECT t.Name, s.Depth1, s.Depth2, s.D1DipDirection, s.D1DipAngle, s.D2DipDirection, s.D2DipAngle, "
                    "s.Comment FROM Stratigraphy s JOIN StratType t USING (StratTypeId) JOIN Location l USING (BhId) "
                    "WHERE l.Name = '" + bh + "' ORDER BY t.GValue, s.Depth1;");
    }
    std::string Lith(const std::string& bh)
    {
        return Rows("SELECT t.Name, s.Depth1, s.Depth2, s.Comment FROM Lithology s JOIN LithType t USING (LithTypeId) "
                    "JOIN Location l USING (BhId) WHERE l.Name = '" + bh + "' ORDER BY s.Depth1, s.Depth2;");
    }
    Tdmf* old_dmf = nullptr;
};

TEST_F(Contact_Picks, StratGridAdjustAndSaveKeepCommentsRepeatsAndDips)
{
    REQUIRE_TOOL("sqlite3", "sqlite3");
    // EX-2 has a second, deeper Alluvium row (the one shown), a comment and dips on its contacts.
    Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId, Comment) SELECT l.BhId, 121, 125, t.StratTypeId, "
        "'old log' FROM Location l, StratType t WHERE l.Name = 'EX-2' AND t.Name = 'Alluvium'");
    Sql("UPDATE Stratigraphy SET Comment = 'cored', D1DipDirection = 90, D1DipAngle = 12, D2DipDirection = 180, "
        "D2DipAngle = 5 WHERE Depth1 = 10 AND Depth2 = 30");
    TStrat_Picks picks(*dm, lttStrat);
    EXPECT_EQ(picks.Caption(), "Stratigraphy Contact Picker");
    picks.Load_Units();
    EXPECT_EQ(picks.Legend(), (std::vector<std::string>{"Alluvium Top", "Alluvium Base", "Upper Shale Top", "Upper Shale Base",
                                                       "Lower Sandstone Top", "Lower Sandstone Base"}));
    picks.Load_Boreholes({Well("EX-1", 0), Well("EX-2", 300)});
    ASSERT_EQ(picks.Grid.size(), 3u);
    EXPECT_EQ(picks.Grid[1], (std::vector<std::string>{"EX-1", "0.00", "15.00", "15.00", "50.00", "50.00", "85.00"}));
    // The later of two Alluvium rows is the one shown.
    EXPECT_EQ(picks.Grid[2][1], "121.00");
    EXPECT_EQ(picks.Grid[2][2], "125.00");
    const std::vector<std::string> ex2_row = picks.Grid[2];

    // Alluvium 10-20 over Upper Shale 22-30: both contacts move to 21. Without a base below
    // (Lower Sandstone's base emptied) its top is left alone.
    picks.Grid[1] = {"EX-1", "10", "20", "22", "30", "33", ""};
    picks.AdjustContacts();
    EXPECT_EQ(picks.Grid[1], (std::vector<std::string>{"EX-1", "10", "21.00", "21.00", "30", "33", ""}));
    picks.Grid[1][6] = "85";
    picks.Grid[2] = ex2_row;

    const std::string ex2_before = Strat("EX-2");
    picks.SavePicks(vnctSave);
    EXPECT_EQ(Strat("EX-1"), "Alluvium|10.0|21.0|||||\nUpper Shale|21.0|30.0|||||\nLower Sandstone|33.0|85.0|||||\n");
    // EX-2 unchanged: its repeat, comment and dips stay.
    EXPECT_EQ(Strat("EX-2"), ex2_before);
    EXPECT_NE(ex2_before.find("Upper Shale|10.0|30.0|90.0|12.0|180.0|5.0|cored"), std::string::npos) << ex2_before;
    EXPECT_NE(ex2_before.find("Alluvium|121.0|125.0|||||old log"), std::string::npos) << ex2_before;

    // Moving EX-2's Upper Shale base drops the base's dip and keeps the top's and the comment.
    picks.Grid[2][4] = "35";
    picks.SavePicks(vnctSave);
    const std::string once = Strat("EX-2");
    EXPECT_NE(once.find("Upper Shale|10.0|35.0|90.0|12.0|||cored"), std::string::npos) << once;
    // Saving again gives the same rows, for both boreholes.
    const std::string ex1_once = Strat("EX-1");
    picks.SavePicks(vnctSave);
    EXPECT_EQ(Strat("EX-2"), once);
    EXPECT_EQ(Strat("EX-1"), ex1_once);
    EXPECT_EQ(Count("SELECT count(*) FROM Stratigraphy s JOIN Location l USING (BhId) WHERE l.Name IN ('EX-1', 'EX-2') "
                    "AND s.X1 IS NULL"),
              0)
        << "the positions are recomputed";

    // Discard writes nothing; emptied cells remove the unit's shown row.
    picks.Grid[1][1] = picks.Grid[1][2] = "";
    picks.SavePicks(vnctDiscard);
    EXPECT_EQ(Strat("EX-1"), ex1_once);
    picks.SavePicks(vnctSave);
    EXPECT_EQ(Strat("EX-1"), "Upper Shale|21.0|30.0|||||\nLower Sandstone|33.0|85.0|||||\n");
}

TEST_F(Contact_Picks, AFailureInsideABoreholesSaveLeavesItsRows)
{
    REQUIRE_TOOL("sqlite3", "sqlite3");
    Sql("CREATE TRIGGER refuse BEFORE UPDATE ON Stratigraphy WHEN NEW.Depth2 = 77 BEGIN SELECT RAISE(ABORT, 'forced'); END");
    TStrat_Picks picks(*dm, lttStrat);
    picks.Load_Units();
    picks.Load_Boreholes({Well("EX-1", 0), Well("EX-2", 300)});
    const std::string ex1 = Strat("EX-1"), ex2 = Strat("EX-2");
    // Alluvium's change is written before Lower Sandstone's fails.
    picks.Grid[1][2] = "12";
    picks.Grid[1][6] = "77";
    picks.Grid[2][2] = "11";
    EXPECT_ANY_THROW(picks.SavePicks(vnctSave));
    EXPECT_EQ(Strat("EX-1"), ex1);
    EXPECT_EQ(Strat("EX-2"), ex2);
    // The next borehole saves once the failing one is put right.
    picks.Grid[1][6] = "85";
    picks.SavePicks(vnctAdjust);
    EXPECT_NE(Strat("EX-1").find("Alluvium|0.0|13.5|"), std::string::npos) << Strat("EX-1");
    EXPECT_NE(Strat("EX-2").find("Alluvium|0.0|10.5|"), std::string::npos) << Strat("EX-2");
}

TEST_F(Contact_Picks, LithOverlaySplitsShortensAndDeletesAndRefusesUnknowns)
{
    REQUIRE_TOOL("sqlite3", "sqlite3");
    Sql("DELETE FROM Lithology WHERE BhId = (SELECT BhId FROM Location WHERE Name = 'EX-3')");
    Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId, Comment) SELECT l.BhId, 0, 20, t.LithTypeId, 'logged' "
        "FROM Location l, LithType t WHERE l.Name = 'EX-3' AND t.Name = 'Gravel'");
    TLith_Picks picks(*dm);
    picks.Load_Legend();
    picks.Load_Boreholes({Well("EX-1", 0), Well("EX-3", 300)});
    EXPECT_DOUBLE_EQ(picks.Wells[0].x_left, -150);
    EXPECT_DOUBLE_EQ(picks.Wells[1].x_right, 450);
    picks.Grid.push_back({"1", "EX-3", "5", "15", "Sand"});
    picks.Grid.erase(picks.Grid.begin() + 1);
    picks.SavePicks(vnctSave);
    const std::string once = Lith("EX-3");
    EXPECT_EQ(once, "Gravel|0.0|5.0|logged\nSand|5.0|15.0|\nGravel|15.0|20.0|logged\n");
    picks.SavePicks(vnctSave);
    EXPECT_EQ(Lith("EX-3"), once) << "saving again changes nothing";

    // A failure inside the row's save leaves the borehole's rows as they were.
    Sql("CREATE TRIGGER refuse BEFORE INSERT ON Lithology WHEN NEW.Depth2 = 17 BEGIN SELECT RAISE(ABORT, 'forced'); END");
    picks.Grid = {picks.Grid[0], {"1", "EX-3", "2", "17", "Clay"}};
    EXPECT_ANY_THROW(picks.SavePicks(vnctSave));
    EXPECT_EQ(Lith("EX-3"), once);
    Sql("DROP TRIGGER refuse");

    // 0-30 covers everything: the old rows go, no 0-0 rows are left.
    picks.Grid = {picks.Grid[0], {"1", "EX-3", "0", "30", "Clay"}};
    picks.SavePicks(vnctSave);
    EXPECT_EQ(Lith("EX-3"), "Clay|0.0|30.0|\n");

    // Rows that cannot be written are reported and leave the table alone.
    const std::string before = Rows("SELECT count(*), sum(Depth1), sum(Depth2) FROM Lithology;");
    picks.Grid = {picks.Grid[0], {"1", "EX-9", "1", "2", "Clay"}, {"2", "EX-3", "1", "2", "Basalt"}, {"3", "EX-3", "one", "2", "Clay"}};
    picks.SavePicks(vnctSave);
    EXPECT_EQ(Rows("SELECT count(*), sum(Depth1), sum(Depth2) FROM Lithology;"), before);
    EXPECT_TRUE(log.Has("Warning: Row 1: the borehole \"EX-9\" is unknown; it is not written."));
    EXPECT_TRUE(log.Has("Warning: Row 2: the lithotype \"Basalt\" is unknown; it is not written."));
    EXPECT_TRUE(log.Has("Warning: Row 3: the depths \"one\" and \"2\" are not both numbers; it is not written."));
}

TEST_F(Contact_Picks, ClicksOfBothKinds)
{
    TLith_Picks lith(*dm);
    lith.Load_Legend();
    lith.Load_Boreholes({Well("EX-1", 0), Well("EX-2", 300)});
    ASSERT_FALSE(lith.Ticked.empty());
    EXPECT_TRUE(lith.Ticked[0]);
    EXPECT_EQ(lith.Status, "Select point at top of lithologic interval.");
    lith.ProcessPick(1, 12);
    EXPECT_EQ(lith.Status, "Select point at base of lithologic interval.");
    lith.ProcessPick(1, 8);
    ASSERT_EQ(lith.Grid.size(), 2u);
    EXPECT_EQ(lith.Grid[1], (std::vector<std::string>{"1", "EX-2", "8.00", "12.00", lith.lithotypes[0].Name}));
    lith.ProcessPick(0, 1);
    lith.ProcessPick(0, 3);
    ASSERT_EQ(lith.Grid.size(), 3u);
    EXPECT_EQ(lith.Grid[2][0], "2");

    TStrat_Picks strat(*dm, lttZerezIviri);
    EXPECT_EQ(strat.Caption(), "ZerezIviri Contact Picker");
    TStrat_Picks picks(*dm, lttStrat);
    picks.Load_Units();
    picks.Load_Boreholes({Well("EX-1", 0), Well("EX-2", 300)});
    // Snapping finds the nearest lithology contact; without lithology or snap the depth stays.
    EXPECT_DOUBLE_EQ(picks.FindClosestLith(true, 10, 17), 18);
    EXPECT_DOUBLE_EQ(picks.FindClosestLith(false, 10, 17), 17);
    picks.LithList.clear();
    EXPECT_DOUBLE_EQ(picks.FindClosestLith(true, 10, 17), 17);
    picks.Ticked = {false, true, true, false, false, false};
    picks.ProcessPick(1, 12.5);
    EXPECT_EQ(picks.Grid[2][2], "12.50");
    EXPECT_EQ(picks.Grid[2][3], "12.50");
    EXPECT_EQ(picks.Grid[2][1], "0.00");
}

}  // namespace

namespace {

TPick_Grid Lith_Grid(int Rows)
{
    TPick_Grid g = {{"Row#", "Borehole ID", "Depth to Top", "Depth to Base", "Lithology"}};
    for (int r = 1; r <= Rows; ++r) g.push_back({std::to_string(r), "B" + std::to_string(r), "", "", ""});
    return g;
}

TEST(Picker_Grid, TablePastesStopAtTwoHundredColumnsAndGrowRows)
{
    TPick_Grid g = Lith_Grid(2);
    std::string message;
    EXPECT_FALSE(Paste_Text(g, {198, 1, 198, 1}, "a\tb\tc\r\nd\te\tf\r\n", message));
    EXPECT_EQ(message, "This program can only read up to 200 data columns.");
    ASSERT_EQ(g[1].size(), 200u);
    EXPECT_EQ(g[1][198], "a");
    EXPECT_EQ(g[1][199], "b");
    EXPECT_EQ(g[2][198], "d");
    EXPECT_EQ(g[2][199], "e");

    // Past the last row: 100 numbered rows are added.
    g = Lith_Grid(1);
    EXPECT_TRUE(Paste_Text(g, {1, 1, 1, 1}, "EX-1\t1\t2\r\nEX-2\t3\t4\r\n", message));
    EXPECT_EQ(message, "");
    ASSERT_EQ(g.size(), 102u);
    EXPECT_EQ(g[2][1], "EX-2");
    EXPECT_EQ(g[2][3], "4");
    EXPECT_EQ(g[2][0], "2");
    EXPECT_EQ(g[101][0], "101");
}

TEST(Picker_Grid, PlainPastesCopiesAndRows)
{
    TPick_Grid g = Lith_Grid(5);
    std::string message;
    // A single value fills every selected cell; a tab always makes a table paste.
    EXPECT_TRUE(Paste_Text(g, {2, 1, 2, 3}, " 7.5\r\n", message));
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(g[r][2], " 7.5") << r;
    EXPECT_TRUE(Paste_Text(g, {3, 4, 3, 4}, " 8 \r\n", message));
    EXPECT_EQ(g[4][3], "8");
    EXPECT_TRUE(Paste_Text(g, {3, 1, 3, 3}, "9\t", message));
    EXPECT_EQ(g[1][3], "9");
    EXPECT_EQ(g[2][3], "");

    g[1][3] = "1,234.5";
    g[1][4] = "Sand, wet";
    EXPECT_EQ(Copy_Cells(g, {3, 1, 4, 2}), "1234.5\tSand, wet\r\n\t\r\n");
    Clear_Cells(g, {1, 1, 4, 1});
    EXPECT_EQ(g[1], (std::vector<std::string>{"1", "", "", "", ""}));

    // Rows 2 to 3 of 5 deleted: the old rows 1, 4 and 5, numbered 1 to 3.
    g = Lith_Grid(5);
    Delete_Grid_Rows(g, 2, 3);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[2][1], "B4");
    EXPECT_EQ(g[3][0], "3");
    Insert_Grid_Rows(g, 2, 2);
    ASSERT_EQ(g.size(), 6u);
    EXPECT_EQ(g[2][1], "");
    EXPECT_EQ(g[4][1], "B4");
    EXPECT_EQ(g[5][0], "5");
}

}  // namespace
