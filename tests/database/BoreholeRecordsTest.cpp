#include "database/Borehole_Records.h"

#include "platform/FDConnection.h"
#include "tests/common/Outside_Tools.h"
#include "tests/database/DmfTestEnv.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The borehole tables of the master dictionary's tab list, read once.
const std::vector<std::string>& Tab_Tables()
{
    static std::vector<std::string> tables = [] {
        TempFolder folder;
        TdmDict dict;
        dict.Configure(Master_Folder(), folder.dir(), std::make_shared<TRecordingLogger>());
        dict.OpenDictionary(Master_Folder(), nullptr, false, false);
        std::vector<std::string> t = Borehole_Tab_Sheet_Tables(dict);
        dict.CloseDictionary();
        return t;
    }();
    return tables;
}

class BoreholeRecords : public ::testing::Test {
protected:
    TempFolder tmp;
    std::string db;
    TFDConnection c;
    void SetUp() override
    {
        REQUIRE_TOOL("sqlite3");
        db = tmp.dir() + "Wells.sqlite";
        std::filesystem::copy_file(Template_Project_Database(), db);
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
    }
    int Add(const std::string& name)
    {
        c.ExecSQL("INSERT INTO {id Location} ({id Name}, {id Easting}, {id Northing}, {id Elevation}) VALUES (:N, 1, 2, 3)", {name});
        return Borehole_Id_By_Name(name, c);
    }
    // One row of each kind the delete and the copy walk through.
    void Fill(int id)
    {
        Shell(db, "INSERT INTO LithType (Name) SELECT 'Sand' WHERE NOT EXISTS (SELECT 1 FROM LithType WHERE Name = 'Sand');"
                  "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT " + std::to_string(id) +
                  ", 0, 5, LithTypeId FROM LithType WHERE Name = 'Sand';"
                  "INSERT INTO WellPick (BhId) VALUES (" + std::to_string(id) + ");");
    }
    int Count(const std::string& table, int id)
    {
        return static_cast<int>(c.ExecSQLScalar("SELECT COUNT(*) FROM " + Id_Macro(table) + " WHERE {id BhId} = :B", {id}).AsInteger());
    }
    std::string Sql(const std::string& s) { return Sqlite3(db, s).out; }
};

}  // namespace

TEST_F(BoreholeRecords, TheTabListHoldsTheDataTablesButNotLocation)
{
    const auto& t = Tab_Tables();
    EXPECT_NE(std::find(t.begin(), t.end(), "Lithology"), t.end());
    for (const std::string& name : t) EXPECT_FALSE(SameTextNoCase(name, "Location")) << name;
    // Location is deleted last on its own, whatever case its entry is written in.
    for (const char* name : {"Location", "LOCATION", "location"}) EXPECT_FALSE(Is_Borehole_Tab_Table(name, 1)) << name;
    EXPECT_FALSE(Is_Borehole_Tab_Table("Lithology", 0));
    EXPECT_TRUE(Is_Borehole_Tab_Table("Lithology", 1));
}

TEST_F(BoreholeRecords, NamesById)
{
    EXPECT_EQ(Borehole_Id_By_Name("", c), -1);
    EXPECT_EQ(Borehole_Id_By_Name("Nowhere", c), -1);
    Add("PG-001");
    Add("PG-003");
    EXPECT_EQ(Next_PG_Borehole_Name(c), "PG-002");
    Add("PG-002");
    EXPECT_EQ(Next_PG_Borehole_Name(c), "PG-004");

    EXPECT_EQ(Unique_Borehole_Name("B", c), "B");
    Add("B");
    EXPECT_EQ(Unique_Borehole_Name("B", c), "B_1");
    const std::string longName(90, 'w');
    Add(longName);
    EXPECT_EQ(Unique_Borehole_Name(longName, c), std::string(80, 'w') + "_1");
    Shell(db, "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 999) "
              "INSERT INTO Location (Name, Easting, Northing, Elevation) SELECT 'B_' || n, 0, 0, 0 FROM k;");
    try {
        Unique_Borehole_Name("B", c);
        FAIL() << "B to B_999 are all taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Could not form a new name");
    }
}

// The copy takes its name from the same helper, so a full set of names stops it instead of
// writing an 82-character or repeated name.
TEST_F(BoreholeRecords, DuplicateThenDeleteLeavesNoOrphans)
{
    const int src = Add("MW-1");
    Add("MW-1_1");
    Fill(src);
    int copy = -7;
    Duplicate_Borehole_Records(src, copy, Tab_Tables(), c);
    ASSERT_GT(copy, 0);
    EXPECT_EQ(Borehole_Id_By_Name("MW-1_2", c), copy);
    EXPECT_EQ(c.ExecSQLScalar("SELECT {id NeedXYZCalc} FROM {id Location} WHERE {id BhId} = :B", {copy}).AsInteger(), 1);
    EXPECT_EQ(Count("Lithology", copy), 1);
    EXPECT_EQ(Count("WellPick", copy), 0);

    int unchanged = -7;
    Duplicate_Borehole_Records(99999, unchanged, Tab_Tables(), c);
    EXPECT_EQ(unchanged, -7);

    Delete_Borehole_Records(-1, Tab_Tables(), c);
    EXPECT_FALSE(c.InTransaction());
    Delete_Borehole_By_Name("Nowhere", Tab_Tables(), c);
    Delete_Borehole_Records(src, Tab_Tables(), c);
    EXPECT_EQ(Count("Lithology", src), 0);
    EXPECT_EQ(Count("WellPick", src), 0);
    EXPECT_EQ(Borehole_Id_By_Name("MW-1", c), -1);
    EXPECT_EQ(Count("Lithology", copy), 1);
    EXPECT_EQ(Sql("PRAGMA foreign_key_check;"), "");

    Shell(db, "WITH RECURSIVE k(n) AS (SELECT 3 UNION ALL SELECT n + 1 FROM k WHERE n < 999) "
              "INSERT INTO Location (Name, Easting, Northing, Elevation) SELECT 'MW-1_' || n, 0, 0, 0 FROM k;"
              "UPDATE Location SET Name = 'MW-1' WHERE Name = 'MW-1_2';"
              "INSERT INTO Location (Name, Easting, Northing, Elevation) VALUES ('MW-1_2', 0, 0, 0);");
    const std::string before = Sql("SELECT COUNT(*) FROM Location; SELECT COUNT(*) FROM Lithology;");
    EXPECT_THROW(Duplicate_Borehole_Records(copy, unchanged, Tab_Tables(), c), Exception);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM Location; SELECT COUNT(*) FROM Lithology;"), before);
}

TEST_F(BoreholeRecords, AListDeleteFailingAtTheThirdTableLeavesEveryRow)
{
    ASSERT_GE(Tab_Tables().size(), 3u);
    const int a = Add("A"), b = Add("B");
    Fill(a);
    Fill(b);
    // The third table is gone, so its delete fails after the first two tables were emptied.
    const std::string third = Tab_Tables()[2];
    ASSERT_TRUE(std::find(Tab_Tables().begin(), Tab_Tables().begin() + 2, "Lithology") != Tab_Tables().begin() + 2)
        << "Fill's rows must sit in a table deleted before the third";
    Shell(db, "ALTER TABLE \"" + third + "\" RENAME TO Kept;");
    const std::string counts = "SELECT (SELECT COUNT(*) FROM Location), (SELECT COUNT(*) FROM Lithology), (SELECT COUNT(*) FROM WellPick);";
    const std::string before = Sql(counts);
    try {
        Delete_Borehole_List({a, b}, Tab_Tables(), c);
        FAIL() << "the missing table must stop the delete";
    } catch (const Exception& e) {
        const std::string m = e.Message();
        EXPECT_NE(m.find("\r\nDELETE FROM " + Id_Macro(third) + " WHERE {id BhId} = :Var1"), std::string::npos) << m;
    }
    EXPECT_EQ(Sql(counts), before);
    EXPECT_FALSE(c.InTransaction());

    Shell(db, "ALTER TABLE Kept RENAME TO \"" + third + "\";");
    TRecordingLogger log;
    TScoped_Logger scoped(&log);
    Delete_Borehole_List({a, b}, Tab_Tables(), c);
    EXPECT_EQ(Count("Lithology", a) + Count("Lithology", b) + Count("WellPick", a), 0);
    EXPECT_EQ(Sql("PRAGMA foreign_key_check;"), "");
}

TEST_F(BoreholeRecords, PurgeKeepsTypesWhileTheirTableIsEmpty)
{
    Shell(db, "DELETE FROM LithType; INSERT INTO LithType (Name) VALUES ('Undefined'), ('Sand');");
    Purge_Unused_Types(c);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM LithType;"), "2\n");
    Fill(Add("A"));
    Purge_Unused_Types(c);
    EXPECT_EQ(Sql("SELECT group_concat(Name) FROM LithType;"), "Sand\n");
}

// A tab list that names Location in any case neither copies its row twice nor erases it before
// the rows that hold it.
TEST_F(BoreholeRecords, LocationInTheTabListIsTakenWithoutRegardToCase)
{
    const int src = Add("MW-1");
    Fill(src);
    std::vector<std::string> tabs{"location"};
    tabs.insert(tabs.end(), Tab_Tables().begin(), Tab_Tables().end());
    tabs.push_back("LOCATION");
    int copy = -1;
    Duplicate_Borehole_Records(src, copy, tabs, c);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM Location;"), "2\n");
    EXPECT_EQ(Count("Lithology", copy), 1);
    Delete_Borehole_Records(copy, tabs, c);
    Delete_Borehole_List({src}, tabs, c);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM Location; SELECT COUNT(*) FROM Lithology;"), "0\n0\n");
    EXPECT_EQ(Sql("PRAGMA foreign_key_check;"), "");
}
