// The "NameDepth" script function of playlists: the label parser's table of cases, the
// parameter lines, and the update of a laboratory table whose names come from the item's text
// (a table name holding a double quote reaches SQL quoted), in one transaction.

#include "database/Script_Functions.h"

#include "core/Conversions.h"
#include "platform/FDConnection.h"
#include "settings/Logger.h"
#include "tests/core/TempFolder.h"
#include "tests/database/DbTestEnv.h"

#include <gtest/gtest.h>

// Checks the steps of the "NameDepth" function one by one and then together. Plain tests cover
// splitting a label into name, top and bottom, and finding a value in the parameter lines. The
// fixture then runs the whole update on small SQLite tables, reading the rows back and checking
// the messages. Messages go through the global Current_Logger, which the fixture replaces for each
// test and puts back.
TEST(Script_Functions, SampleLabelsParseOrFail)
{
    // The failing cases leave name and depths at null and zero. They show that a blank beside the
    // dash, a single depth, a missing depth and a negative top are all refused, while text after
    // the closing parenthesis is ignored.
    const struct {
        const char* text;
        bool ok;
        const char* name;
        double top, bottom;
    } cases[] = {
        {"MW-1 (10-20)", true, "MW-1", 10, 20},
        {"MW-1 10 20", true, "MW-1", 10, 20},
        {"MW-1(10.5-12.25)", true, "MW-1", 10.5, 12.25},
        {"B 7 (3-4) trailing", true, "B 7", 3, 4},
        {"MW-1 (10 - 20)", false},
        {"MW-1 (10)", false},
        {"MW-1", false},
        {"MW-1 (", false},
        {"MW-1 ", false},
        {"MW-1 (-5-10)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TSample_Name_Depths r = Parse_Sample_Name_Depths(c.text);
        EXPECT_EQ(r.Ok, c.ok);
        // Name and depths have no meaning when parsing failed, and the null name could not be
        // compared.
        if (!c.ok) continue;
        EXPECT_EQ(r.Name, c.name);
        EXPECT_DOUBLE_EQ(r.Top, c.top);
        EXPECT_DOUBLE_EQ(r.Bottom, c.bottom);
    }
}

TEST(Script_Functions, KeyValuesComeFromTheLinesAfterTheFirst)
{
    const std::vector<std::string> lines{"TABLENAME=First line is the call", "tablename=Lab Results ", "TARGETX=no",
                                         "TARGET Label Text"};
    // The key matches in any case and the blank at the end is trimmed.
    EXPECT_EQ(Script_Key_Value("TABLENAME", "d", lines), "Lab Results");
    // "TARGETX=no" begins with TARGET, its X is skipped as the separator, and "=no" remains. The
    // exact TARGET line comes later and is not reached.
    EXPECT_EQ(Script_Key_Value("TARGET", "d", lines), "=no") << "the first line that begins with the key, one separator skipped";
    EXPECT_EQ(Script_Key_Value("IDFIELD", "A_TestId", lines), "A_TestId");
}

namespace {

class Name_Depth_Update : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global pointer must be restored in TearDown, because log is destroyed with the
        // fixture and later tests would use a dead object.
        saved = Current_Logger;
        Set_Current_Logger(&log);
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(tmp.file("Lab.sqlite"));
        c.Open();
    }
    void TearDown() override { Set_Current_Logger(saved); }
    // The table name enters the SQL as given, so callers pass it already quoted. NULL reads as
    // empty text, and an untouched row shows as "||;".
    std::string Rows(const std::string& table)
    {
        std::unique_ptr<TDataSet> rows;
        c.ExecSQL("SELECT \"Location Name\", \"Start Depth\", \"End Depth\" FROM " + table + " ORDER BY A_TestId", rows);
        std::string out;
        for (; !rows->Eof(); rows->Next())
            out += rows->Fields()[0].AsString() + "|" + rows->Fields()[1].AsString() + "|" + rows->Fields()[2].AsString() + ";";
        return out;
    }

    TempFolder tmp;
    TFDConnection c;
    TRecordingLogger log;
    ILogger* saved = nullptr;
};

}  // namespace

TEST_F(Name_Depth_Update, FillsNameAndDepthsOfParsedRowsOnly)
{
    c.ExecSQL("CREATE TABLE \"Lab \"\"Q\"\" Data\" (A_TestId INTEGER PRIMARY KEY, \"Sample Name\" TEXT, \"Location Name\" TEXT,"
              " \"Start Depth\" REAL, \"End Depth\" REAL)");
    c.ExecSQL("INSERT INTO \"Lab \"\"Q\"\" Data\" (A_TestId, \"Sample Name\") VALUES (1, 'MW-1 (10-20)'), (2, 'junk'), (3, 'MW-2 5 7.5')");
    // The parameter line holds the plain name; the doubled quotes are needed only in SQL.
    ASSERT_TRUE(Update_Lab_Name_Depths({"CALL NameDepth", "TABLENAME=Lab \"Q\" Data"}, c));
    // Row 2, 'junk', does not parse and keeps its NULLs, so two records are counted.
    EXPECT_EQ(Rows("\"Lab \"\"Q\"\" Data\""), "MW-1|10|20;||;MW-2|5|7.5;");
    EXPECT_TRUE(log.Has("Posting updates to 2 records"));
    EXPECT_TRUE(log.Has("Info: 2 records updated"));
}

TEST_F(Name_Depth_Update, CountsTheRowsAndGrowsPastTheTableSize)
{
    c.ExecSQL("CREATE TABLE LabResults (A_TestId INTEGER PRIMARY KEY, \"Sample Name\" TEXT, \"Location Name\" TEXT,"
              " \"Start Depth\" REAL, \"End Depth\" REAL)");
    // Holds the 300 inserts in one transaction, committed before the update begins its own.
    TTransaction_Guard t(c);
    // Rows 1 to 250 get labels such as "B17 (1-2)"; the other 50 do not parse and must not be
    // counted.
    for (int i = 1; i <= 300; ++i)
        c.ExecSQL("INSERT INTO LabResults (A_TestId, \"Sample Name\") VALUES (:i, :s)",
                  {TVariant(i), TVariant(i <= 250 ? "B" + std::to_string(i) + " (1-2)" : std::string("no depths"))});
    t.Commit();
    ASSERT_TRUE(Update_Lab_Name_Depths({"CALL NameDepth", "TABLENAME LabResults"}, c));
    EXPECT_TRUE(log.Has("Posting updates to 250 records"));
    EXPECT_TRUE(log.Has("Info: 250 records updated"));
    EXPECT_EQ(c.ExecSQLScalar("SELECT Count(*) FROM LabResults WHERE \"Start Depth\" = 1").AsInteger(), 250);
}

TEST_F(Name_Depth_Update, AFailingRowLeavesTheTableAsItWas)
{
    c.ExecSQL("CREATE TABLE \"Lab Data_test\" (A_TestId INTEGER PRIMARY KEY, \"Sample Name\" TEXT, \"Location Name\" TEXT,"
              " \"Start Depth\" REAL, \"End Depth\" REAL CHECK (\"End Depth\" < 100))");
    c.ExecSQL("INSERT INTO \"Lab Data_test\" (A_TestId, \"Sample Name\") VALUES (1, 'A (1-2)'), (2, 'B (3-4)'), (3, 'C (5-500)')");
    // Without a TABLENAME line the default table, "Lab Data_test", is used. The third row's bottom
    // of 500 breaks the CHECK, and the two good rows have to be undone with it.
    EXPECT_ANY_THROW(Update_Lab_Name_Depths({"CALL NameDepth"}, c));
    EXPECT_EQ(Rows("\"Lab Data_test\""), "||;||;||;");
    EXPECT_FALSE(c.InTransaction());
}

TEST_F(Name_Depth_Update, MissingTablesAndUnknownFunctionsAreReported)
{
    // A missing table is logged but still returns true; an unknown function returns false.
    EXPECT_TRUE(Update_Lab_Name_Depths({"CALL NameDepth", "TABLENAME=Nowhere"}, c));
    EXPECT_TRUE(log.Has("Info: \"Nowhere\" was not found in the database."));
    // Used as a LIKE pattern, "Lab%x" would match this table.
    c.ExecSQL("CREATE TABLE Lab_x (A_TestId INTEGER)");
    EXPECT_TRUE(Update_Lab_Name_Depths({"CALL NameDepth", "TABLENAME=Lab%x"}, c));
    EXPECT_TRUE(log.Has("Info: \"Lab%x\" was not found in the database.")) << "a pattern character matches no other table";
    EXPECT_FALSE(Run_Script_Function({"CALL Other", "TABLENAME=x"}));
    EXPECT_TRUE(log.Has("Error: The function [CALL Other] has not been implemented."));
}
