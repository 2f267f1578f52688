// The consistency checks: duplicate downhole rows (equal rows, null depths, rows of other
// values, the point batch, time data), strata against their type order, lithology gaps and
// overlaps, collar symbols and the type tables; a second run repairs nothing.

#include "tests/database/DownholeTestEnv.h"

#include "core/Conversions.h"
#include "settings/Devavu2.h"

namespace {

// Plants faulty rows, runs the check methods of dm and compares both the report lines and the rows
// left in the tables. A report goes to two places: marked-up lines collect in the list's View, and
// plain text goes to the vector behind Lst. View keeps growing during a test, so Lines() hands out
// what was added since its last call and has to be called between two checks to keep their reports
// apart. Number and date formats are fixed for the duration of a test, because the expected texts
// contain formatted depths and dates.
class DmfConsistency : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        // The user format outlives the test, so it is saved before being replaced and put back in
        // TearDown.
        saved = User_Format;
        Set_User_Format(Fixed_Format);
        b = std::to_string(bh);
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, Page) VALUES (1, 'Gamma', 1, 1), (2, 'Density', 2, 1); "
            "INSERT INTO PointType (PointTypeId, Name, SortOrder, Page) VALUES (1, 'Temp', 1, 3); "
            "INSERT INTO TmIntervalType (TmIntervalTypeId, Name, SortOrder, Page) VALUES (1, 'Level', 1, 5)");
        Open();
        // The list holds a pointer to plain; both are members of the fixture and so live equally
        // long.
        list.Lst = &plain;
    }
    void TearDown() override
    {
        Set_User_Format(saved);
        DownholeFixture::TearDown();
    }
    // The view lines written since the last call.
    std::vector<std::string> Lines()
    {
        // Copies from the first unread line to the end. This relies on View not shrinking: if it
        // were cleared, seen would point past its end.
        std::vector<std::string> r(list.View.begin() + static_cast<long>(seen), list.View.end());
        seen = list.View.size();
        return r;
    }
    // A table of an earlier version whose depths may be null.
    void Nullable_Interval()
    {
        // Dropping the table loses its rows, so this must come before the test's inserts. The type
        // tables filled in SetUp are not touched.
        Sql("DROP TABLE Interval; CREATE TABLE Interval (IntervalId INTEGER PRIMARY KEY, BhId INT, IntervalTypeId INT, Depth1 FLOAT, "
            "Depth2 FLOAT, Value FLOAT, X1 FLOAT, Y1 FLOAT, Z1 FLOAT, X2 FLOAT, Y2 FLOAT, Z2 FLOAT)");
    }

    TFormatSettings saved;
    TLst list;
    TVector_Lines plain;
    size_t seen = 0;
    std::string b;
};

using Lines_t = std::vector<std::string>;

}  // namespace

TEST_F(DmfConsistency, EqualRowsAreReportedAndReducedToTheFirst)
{
    // Three equal rows, and a fourth at the same depths but of another type, which is no
    // duplicate. The report counts the rows beyond the first, hence 2.
    Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 1, 10, 20, 1), (" + b + ", 1, 10, 20, 1), (" +
        b + ", 1, 10, 20, 1), (" + b + ", 2, 10, 20, 4)");
    const int first = Scalar("SELECT Min(IntervalId) FROM Interval").AsInteger();
    // With false the check just reports; with true it also deletes.
    dm->CheckDupIData(list, false);
    const std::string line = "<p>Borehole: <i>B-1</i> has 2 duplicate values for I-Data: <i>Gamma</i> (at 10.00 to 20.00)";
    EXPECT_EQ(Lines(), (Lines_t{"<p><u>I-Data</u></p>", line, "</p>"}));
    EXPECT_EQ(Rows("SELECT count(*) FROM Interval;"), "4\n") << "a report alone changes nothing";

    dm->CheckDupIData(list, true);
    EXPECT_EQ(Lines(), (Lines_t{"<p><u>I-Data</u></p>", line, "  Duplicates removed.</p>"})) << "the last pass finds nothing more";
    // The four rows were inserted in sequence, so their ids run from first to first + 3. The
    // lowest id of the group survives, along with the row of type 2.
    EXPECT_EQ(Rows("SELECT IntervalId, IntervalTypeId FROM Interval ORDER BY IntervalId;"),
              std::to_string(first) + "|1\n" + std::to_string(first + 3) + "|2\n");
    // The plain text has no tags and joins the finding and its repair into one line.
    EXPECT_EQ(plain.Lines.back(), " Borehole: B-1 has 2 duplicate values for I-Data: Gamma (at 10.00 to 20.00) Duplicates removed.");

    dm->CheckDupIData(list, true);
    EXPECT_EQ(Lines(), Lines_t{"<p><u>No I-Data Duplicates</u></p>"});
}

TEST_F(DmfConsistency, NullDepthsFormGroupsThatTheLastPassReduces)
{
    Nullable_Interval();
    // Two groups of two rows each, one with both depths NULL and one with just the upper depth
    // NULL.
    Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 1, NULL, NULL, 1), (" + b +
        ", 1, NULL, NULL, 1), (" + b + ", 1, NULL, 5, 2), (" + b + ", 1, NULL, 5, 2)");
    dm->CheckDupIData(list, true);
    // In SQL, NULLs fall into one group but do not compare equal, so a delete that compares depths
    // with = misses these rows. The closing count of 2 is one surplus row from each group.
    EXPECT_EQ(Lines(), (Lines_t{"<p><u>I-Data</u></p>", "<p>Borehole: <i>B-1</i> has a duplicate value for I-Data: <i>Gamma</i> (at NULL to NULL)",
                                "  Duplicates removed.</p>",
                                "<p>Borehole: <i>B-1</i> has a duplicate value for I-Data: <i>Gamma</i> (at NULL to 5.00)",
                                "  Duplicates removed.</p>", "<p>2 Additional duplicates removed due to NULL values.</p>"}));
    EXPECT_EQ(Rows("SELECT count(*) FROM Interval;"), "2\n");
    dm->CheckDupIData(list, true);
    EXPECT_EQ(Lines(), Lines_t{"<p><u>No I-Data Duplicates</u></p>"});
}

TEST_F(DmfConsistency, RemovedRowsOfOtherValuesAreNamedAndAFailingRepairLeavesEveryRow)
{
    // Rows count as duplicates by borehole, type and depths, even where their values differ.
    Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 1, 10, 20, 1.5), (" + b + ", 1, 10, 20, 2.5), (" +
        b + ", 2, 30, 40, 3), (" + b + ", 2, 30, 40, 99)");
    // The trigger refuses to delete the row with 99, which is the surplus row of the second group,
    // so the failure comes after the first group has been handled.
    Sql("CREATE TRIGGER keep BEFORE DELETE ON Interval WHEN OLD.Value = 99 BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_THROW(dm->CheckDupIData(list, true), EDatabaseError);
    EXPECT_EQ(Rows("SELECT count(*) FROM Interval;"), "4\n") << "the first group's removal is undone with the failing second";

    Sql("DROP TRIGGER keep");
    // Throws away whatever the failed run reported, so that the next call returns the lines of the
    // successful run alone.
    Lines();
    dm->CheckDupIData(list, true);
    const Lines_t lines = Lines();
    // An assertion that stops the test, because fixed positions are read next. The five lines are
    // the heading and two for each group.
    ASSERT_EQ(lines.size(), 5u);
    // The earliest row is kept. Values are listed here because they differ; for equal rows the
    // line ends after "removed."
    EXPECT_EQ(lines[2], "  Duplicates removed. Kept value: 1.5; deleted values: 2.5.</p>");
    EXPECT_EQ(lines[4], "  Duplicates removed. Kept value: 3; deleted values: 99.</p>");
    EXPECT_EQ(Rows("SELECT Value FROM Interval ORDER BY Value;"), "1.5\n3.0\n");
}

TEST_F(DmfConsistency, PointDuplicatesGoInOneBatchAndTimeDataNameTheirDate)
{
    // Three rows at 5, two at 7 and one at 9 cover the plural wording, the singular wording and a
    // depth that is not reported.
    Sql("INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" + b + ", 1, 5, 1), (" + b + ", 1, 5, 1), (" + b + ", 1, 5, 1), (" + b +
        ", 1, 7, 2), (" + b + ", 1, 7, 2), (" + b + ", 1, 9, 3)");
    dm->CheckDupPData(list, true);
    EXPECT_EQ(Lines(), (Lines_t{"<p><u>P-Data</u></p>", "<p>Borehole: <i>B-1</i> has 2 duplicate values for P-Data: <i>Temp</i> (at 5.00 )",
                                "  Duplicates removed.</p>", "<p>Borehole: <i>B-1</i> has a duplicate value for P-Data: <i>Temp</i> (at 7.00 )",
                                "  Duplicates removed.</p>"}));
    EXPECT_EQ(Rows("SELECT Depth FROM Point ORDER BY Depth;"), "5.0\n7.0\n9.0\n");

    // The third row differs from the others in its date alone and must survive, since the sample
    // date is part of what makes a duplicate.
    Sql("INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + b +
        ", 1, 0, 5, '2020-01-02 00:00:00', 1), (" + b + ", 1, 0, 5, '2020-01-02 00:00:00', 1), (" + b + ", 1, 0, 5, '2020-01-03 00:00:00', 1)");
    dm->CheckDupTData(list, true);
    EXPECT_EQ(Lines(), (Lines_t{"<p><u>T-Data</u></p>",
                                "<p>Borehole: <i>B-1</i> has a duplicate value for T-Data: <i>Level</i> (at 0.00 to 5.00 for 1/2/2020)",
                                "  Duplicates removed.</p>"}));
    EXPECT_EQ(Rows("SELECT count(*) FROM TmInterval;"), "2\n");
    dm->CheckDupITData(list, false);
    dm->CheckDupPTData(list, false);
    EXPECT_EQ(Lines(), (Lines_t{"<p><u>No I-Text Duplicates</u></p>", "<p><u>No P-Text Duplicates</u></p>"}));
}

TEST_F(DmfConsistency, StrataOutOfTheirTypeOrderAreReported)
{
    const int c2 = AddBorehole("C-2", 0, 0, 0, 50);
    // GValue sets the order of the types, so A belongs above B. B-1 has them the wrong way round,
    // and the layer in C-2 has its top at 10 below its base at 5.
    Sql("INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'A', 1), (2, 'B', 2); "
        "INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + b + ", 0, 10, 2), (" + b + ", 10, 20, 1), (" +
        std::to_string(c2) + ", 10, 5, 1)");
    dm->CheckStratigraphy(list, lttStrat);
    // In B-1 the base of A, at 20, lies below both the top of B at 0 and the base of B at 10,
    // which gives two lines for one pair of layers.
    EXPECT_EQ(Lines(), (Lines_t{"", "<p><u>Stratigraphy Consistency</u></p>", "Borehole: <i>B-1</i><br>",
                                "&#160;&#160;The Stratigraphy \"<i>B</i>\" Depth-to-Top (0.00) and the Stratigraphy \"A\" (20.00) are not in "
                                "the order listed in the Stratigraphy Types Table.<br>",
                                "&#160;&#160;The Stratigraphy \"<i>B</i>\" Depth-to-Base (10.00) and the Stratigraphy \"A\" (20.00) are not in "
                                "the order listed in the Stratigraphy Types Table.<br>",
                                "Borehole: <i>C-2</i><br>",
                                "&#160;&#160;The Stratigraphy \"<i>A</i>\" Depth-to-Top (10.00) is lower than Depth-to-Base (5.00).<br>"}));
    EXPECT_EQ(plain.Lines.back(), "  The Stratigraphy \"A\" Depth-to-Top (10.00) is lower than Depth-to-Base (5.00).");

    // Leaves a single layer, A from 10 to 20 in B-1, which has no neighbour to be out of order
    // with.
    Sql("DELETE FROM Stratigraphy WHERE Depth1 = 0 OR BhId = " + std::to_string(c2));
    dm->CheckStratigraphy(list, lttStrat);
    EXPECT_EQ(Lines(), (Lines_t{"", "<p>Stratigraphy is consistent with the current stratigraphic order.</p>"}));
}

TEST_F(DmfConsistency, LithologyIsSwappedWhereInvertedThenGapsAndOverlapsAreReported)
{
    const int c2 = AddBorehole("C-2", 0, 0, 0, 50);
    // B-1 gets an inverted layer from 20 to 12, and C-2 gets two layers that share the depths 8 to
    // 10.
    Sql("INSERT INTO LithType (LithTypeId, Name, GValue) VALUES (1, 'Sand', 1), (2, 'Clay', 2); "
        "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (" + b + ", 0, 10, 1), (" + b + ", 20, 12, 2), (" +
        std::to_string(c2) + ", 0, 10, 1), (" + std::to_string(c2) + ", 8, 20, 2)");
    dm->CheckLithology(list);
    // The swap has to come first: the gap from 10 to 12 exists between the first layer and the
    // corrected layer from 12 to 20. The count of repaired records is nevertheless reported last.
    EXPECT_EQ(Lines(), (Lines_t{"", "<p><u>Lithology Consistency</u></p>", "Borehole: <i>B-1</i><br>",
                                "&#160;&#160;Gap: Lithology from 10.00 to 12.00.<br>", "Borehole: <i>C-2</i><br>",
                                "&#160;&#160;Overlap: The the start of Lithology \"<i>Clay</i>\" Depth-to-Top (8.00) is less than the "
                                "Depth-to-Base of Lithology \"Sand\" (10.00).<br>",
                                "<p>Lithology fixed 1 record where Depth To Top was greater then Depth To Base</p>"}));
    EXPECT_EQ(Rows("SELECT Depth1, Depth2 FROM Lithology WHERE LithTypeId = 2 AND BhId = " + b + ";"), "12.0|20.0\n");

    // Closes the gap in B-1 and the overlap in C-2 together. The 12 is found just because the
    // previous check stored the swapped depths.
    Sql("UPDATE Lithology SET Depth1 = 10 WHERE Depth1 IN (8, 12)");
    dm->CheckLithology(list);
    EXPECT_EQ(Lines(), (Lines_t{"", "<p>Lithology shows no depth gaps or overlaps.</p>"}));
}

TEST_F(DmfConsistency, CollarSymbolsAndTypeTablesGetTheirDefaultsOnce)
{
    const int c2 = AddBorehole("C-2", 0, 0, 0, 50);
    Sql("UPDATE Location SET Orientation = 0, NeedXYZCalc = 0 WHERE BhId = " + b + "; UPDATE Location SET Color = NULL, NeedXYZCalc = 0, "
        "Orientation = 2 WHERE BhId = " + std::to_string(c2));
    dm->CheckLocationSymbol(list);
    EXPECT_EQ(Lines(), (Lines_t{"<p>Symbol adjusted for <i>B-1</i></p>", "<p>Symbol adjusted for <i>C-2</i></p>"}));
    // B-1's orientation goes from 0 to 1 and the borehole is marked for new positions. C-2 gets
    // color 0 for its NULL and is not marked, since its orientation of 2 stays.
    EXPECT_EQ(Rows("SELECT Name, Orientation, NeedXYZCalc, Color FROM Location ORDER BY Name;"), "B-1|1|1|0\nC-2|2|0|0\n");

    // A layer table of an earlier version with a row without a type.
    Sql("DROP TABLE Stratigraphy; CREATE TABLE Stratigraphy (StratId INTEGER PRIMARY KEY, BhId INT, Depth1 FLOAT, Depth2 FLOAT, "
        "StratTypeId INT); INSERT INTO Stratigraphy (BhId, Depth1, Depth2) VALUES (" + b + ", 0, 5); "
        "INSERT INTO LithType (LithTypeId, Name, GValue, Density) VALUES (4, 'Sand', NULL, NULL)");
    dm->CheckTypeTables(list);
    const Lines_t lines = Lines();
    // The line is searched for instead of being read at a fixed position, so the test does not
    // depend on the order in which the tables are handled.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "<p>   <i>\"Undefined\"</i> type added to table \"StratType\"</p>"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "<p>   <i>1 null values updated in table \"Stratigraphy</i>\"</p>"), lines.end());
    // Both tables hold one row, so the unjoined query returns a single comparison; its 1 shows
    // that the layer now points to the new type, whatever id that got.
    EXPECT_EQ(Rows("SELECT Name, GValue, ShowInLegend FROM StratType; SELECT s.StratTypeId = t.StratTypeId FROM Stratigraphy s, StratType t;"
                   " SELECT GValue, Density FROM LithType;"),
              "Undefined|1.0|1\n1\n1.0|1.0\n");
    // Five added types and the one update in Stratigraphy make six lines, so the NULLs filled in
    // LithType are not reported.
    EXPECT_EQ(lines.size(), 6u) << "an Undefined type in each of the five empty type tables";

    dm->CheckLocationSymbol(list);
    dm->CheckTypeTables(list);
    EXPECT_TRUE(Lines().empty()) << "a second run repairs nothing";
}
