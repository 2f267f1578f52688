// Statements typed by the user: line marks, splitting outside quotes, result and error lines,
// the short pieces that are skipped; the logins of other kinds of database; and the text entry
// of float and date-time fields in the user's format.

#include "tests/database/DownholeTestEnv.h"

#include "core/Conversions.h"

namespace {

class DmfSQLConsole : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        // The base fixture's B-1 and these two make the three records that the first test counts.
        AddBorehole("B-2", 0, 0, 0, 10);
        AddBorehole("B-3", 0, 0, 0, 10);
        Open();
    }
    bool Run(const std::string& text)
    {
        // The list is emptied first, so a test sees the lines of its latest run alone.
        lines.clear();
        return dm->Process_SQL_Statement(text, lines);
    }
    std::vector<std::string> lines;
};

class FieldTextEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = User_Format;
        TFormatSettings f;
        f.DecimalSeparator = ",";
        // This is a non-breaking space, two bytes in UTF-8, so the parser has to remove a
        // separator longer than one char.
        f.ThousandSeparator = "\xC2\xA0";
        f.DateSeparator = "/";
        f.ShortDateFormat = "M/d/yyyy";
        Set_User_Format(f);
        table.FieldDefs().Add("Depth", ftFloat);
        table.FieldDefs().Add("When", ftDateTime);
        table.CreateDataSet();
        // A field can be set only while its row is being edited, and Append provides such a row
        // without any database.
        table.Append();
    }
    // User_Format is a global, so the old one is put back for the tests that follow.
    void TearDown() override { Set_User_Format(saved); }
    TFormatSettings saved;
    TClientDataSet table;
};

}  // namespace

TEST_F(DmfSQLConsole, EachStatementGetsItsResultLineAndQuotedSemicolonsStayInTheirStatement)
{
    EXPECT_TRUE(Run("UPDATE Location SET Enabled = 0"));
    EXPECT_EQ(lines, std::vector<std::string>{"SQL Statement results: 3 records affected."});

    EXPECT_TRUE(Run("INSERT INTO LookupLists (TableName, FieldName, ListValue) VALUES ('a;b', 'F', 'x; y');"
                    "UPDATE Location SET Enabled = 1 WHERE Name = 'B-2'"));
    EXPECT_EQ(lines, (std::vector<std::string>{"SQL Statement results: 1 record affected.", "SQL Statement results: 1 record affected."}));
    // The stored text still has both semicolons, so the input was split only at the one between
    // the two statements.
    EXPECT_EQ(Rows("SELECT TableName, ListValue FROM LookupLists;"), "a;b|x; y\n");

    // "|" is a line break, "||" reaches the database as it stands.
    EXPECT_TRUE(Run("UPDATE LookupLists|SET FieldName = 'G' || 'H'"));
    EXPECT_EQ(Rows("SELECT FieldName FROM LookupLists;"), "GH\n");

    // Pieces of 7 characters or fewer are skipped without a line; 8 are run.
    EXPECT_TRUE(Run("ANALYZE; ;SELECT 1"));
    // Of the three pieces, "ANALYZE" has 7 characters and the blank one counts as short too, so
    // the single line belongs to "SELECT 1".
    EXPECT_EQ(lines, std::vector<std::string>{"SQL Statement results: no records affected."});
    // Nothing was run here, and that gives false, just as a failure does.
    EXPECT_FALSE(Run("ANALYZE;  "));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(dm->qLocNames.Active()) << "the database is reopened after a statement";
}

TEST_F(DmfSQLConsole, AFailingStatementGetsAnErrorLineAndTheNextOneStillRuns)
{
    // The return value follows the last statement: false here because the second one fails, true
    // below where the order is reversed. The first update is not rolled back.
    EXPECT_FALSE(Run("UPDATE Location SET Enabled = 0 WHERE Name = 'B-1'; UPDATE Nowhere SET x = 1"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "SQL Statement results: 1 record affected.");
    EXPECT_EQ(lines[1].rfind("Error: ", 0), 0u) << lines[1];
    // The error line carries the failing statement after a line break, without the blank that
    // stood before it in the input.
    EXPECT_NE(lines[1].find("\r\nUPDATE Nowhere SET x = 1"), std::string::npos) << lines[1];
    EXPECT_TRUE(log.Has("UPDATE Nowhere SET x = 1"));

    EXPECT_TRUE(Run("UPDATE Nowhere SET x = 1; UPDATE Location SET Enabled = 1 WHERE Name = 'B-1'"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "SQL Statement results: 1 record affected.");
    EXPECT_EQ(Rows("SELECT Enabled FROM Location WHERE Name = 'B-1';"), "1\n");
    EXPECT_EQ(dm->GetSQLUsers(), "") << "only SQL Server lists logins";
}

TEST_F(FieldTextEntry, NumbersAndDatesAreReadInTheUsersFormatAndBadTextIsRefused)
{
    TField& depth = table.FieldByName("Depth");
    // The literal is split after \xA0 because a hex escape takes in every hex digit that follows,
    // and 234 would become part of it.
    Tdmf::FloatFieldSetText(depth, " 1\xC2\xA0" "234,5 ");
    EXPECT_EQ(depth.AsFloat(), 1234.5);
    Tdmf::FloatFieldSetText(depth, "  ");
    EXPECT_TRUE(depth.IsNull());
    depth.SetAsFloat(3);
    try {
        Tdmf::FloatFieldSetText(depth, "abc");
        // ADD_FAILURE lets the test go on, so the date checks below still run if this one fails.
        ADD_FAILURE() << "letters were accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "\"abc\" is not a valid number.");
    }
    EXPECT_EQ(depth.AsFloat(), 3) << "the field keeps its value";

    TField& when = table.FieldByName("When");
    Tdmf::DateTimeFieldSetText(when, "3/4/2021");
    // The short date format puts the month first, so 3/4 is 4 March.
    EXPECT_EQ(when.AsDateTime(), Encode_Date(2021, 3, 4));
    // A plain number is read as a date-time serial in the user's format: the whole part counts
    // days and the ,5 adds half a day.
    Tdmf::DateTimeFieldSetText(when, "45000,5");
    EXPECT_EQ(when.AsDateTime(), 45000.5);
    // A non-breaking space alone counts as blank text, so the field becomes null.
    Tdmf::DateTimeFieldSetText(when, "\xC2\xA0");
    EXPECT_TRUE(when.IsNull());
    try {
        Tdmf::DateTimeFieldSetText(when, "soon");
        ADD_FAILURE() << "letters were accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "\"soon\" is not a valid date/time.");
    }
}
