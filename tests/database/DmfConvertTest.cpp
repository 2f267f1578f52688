// Stored depths rewritten in place: Location values, elevations and every downhole depth times
// a factor in one transaction, and the consolidation of touching or overlapping layer
// intervals, one transaction per borehole, keeping every depth a merged row covered.

#include "tests/database/DownholeTestEnv.h"

namespace {

// Builds three boreholes with one layer and one point apiece, runs depth conversions and layer
// merges through dm, and compares the tables read back as text. SetUp clears NeedXYZCalc after
// adding the boreholes, so a 1 read later shows that the tested call asked for new positions. The
// conversion cases share one database and run as a chain, whereas the merge cases first replace
// the layers they work on. The last test needs no database: it checks the text of UPDATE
// statements for several kinds of database.
class DmfConvert : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        bh2 = AddBorehole("B-2", 50, 50, 20, 30, 21, true);
        bh3 = AddBorehole("B-3", 90, 90, 30, 40, 31, false);
        Sql("UPDATE Location SET CollarElevation = 101 WHERE BhId = " + std::to_string(bh) + ";"
            "INSERT INTO LithType (LithTypeId, Name) VALUES (1, 'A'), (2, 'B');"
            "INSERT INTO PointType (PointTypeId, Name) VALUES (1, 'Cond');"
            "UPDATE Location SET NeedXYZCalc = 0");
        for (int b : {bh, bh2, bh3})
            Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (" + std::to_string(b) + ", 1, 2, 1);"
                "INSERT INTO Point (BhId, PointTypeId, Depth, Value) VALUES (" + std::to_string(b) + ", 1, 3, 0)");
        Open();
    }
    // Gives one line per borehole only while a borehole has exactly one layer and one point, as
    // SetUp leaves it: a second layer would repeat the line, and a borehole lacking either would
    // drop out of the join.
    std::string Depths()
    {
        return Rows("SELECT l.Name, l.Elevation, l.CollarElevation, l.TotalDepth, l.NeedXYZCalc, h.Depth1, h.Depth2, p.Depth FROM Location l "
                    "JOIN Lithology h ON h.BhId = l.BhId JOIN Point p ON p.BhId = l.BhId ORDER BY l.Name;");
    }
    // The rows text must carry the same BhId as b, since the DELETE clears b alone while the
    // INSERT takes its ids from the text.
    void Layers(int b, const std::string& rows)
    {
        Sql("DELETE FROM Lithology WHERE BhId = " + std::to_string(b) + "; INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES " +
            rows);
    }
    std::string Layers(int b)
    {
        return Rows("SELECT Depth1, Depth2, LithTypeId FROM Lithology WHERE BhId = " + std::to_string(b) + " ORDER BY Depth1;");
    }
    int bh2 = 0, bh3 = 0;
};

}  // namespace

// A case starts from the values the one above it left, so the order matters. B-1's elevation goes
// 100 * 2 = 200, is untouched by the depth case, becomes -200 with the factor -1 and ends at -200
// * 0.5 = -100.
TEST_F(DmfConvert, ConversionsOfLocationValuesAndDepths)
{
    const std::string before = Depths();
    struct Case {
        const char* what;
        // 1 converts elevations, 3 depths, 2 both, and 0 the Location field named in field, whose
        // letter case need not match.
        int option;
        const char* field;
        double factor;
        TIncludeBoreholes boreholes;
        // Results are rounded to the two decimals passed in the call: 30 * 0.3048 = 9.144 is
        // stored as 9.14, and 2 * 0.3048 = 0.6096 as 0.61.
        const char* rows;
        const char* logged;
    } cases[] = {
        {"elevations of the current borehole", 1, "", 2, ibhCurrent,
         "B-1|200.0|202.0|100.0|1|1.0|2.0|3.0\nB-2|20.0|21.0|30.0|0|1.0|2.0|3.0\nB-3|30.0|31.0|40.0|0|1.0|2.0|3.0\n",
         "One borehole was updated. [Borehole Elevations]"},
        {"depths of the enabled boreholes, rounded", 3, "", 0.3048, ibhEnabled,
         "B-1|200.0|202.0|30.48|1|0.3|0.61|0.91\nB-2|20.0|21.0|9.14|1|0.3|0.61|0.91\nB-3|30.0|31.0|40.0|0|1.0|2.0|3.0\n",
         "2 boreholes were updated [Depth Fields]."},
        {"elevations and depths of every borehole, by a negative factor", 2, "", -1, ibhAll,
         "B-1|-200.0|-202.0|-30.48|1|-0.3|-0.61|-0.91\nB-2|-20.0|-21.0|-9.14|1|-0.3|-0.61|-0.91\nB-3|-30.0|-31.0|-40.0|1|-1.0|-2.0|-3.0\n",
         "3 boreholes were updated [Borehole Elevations and Depths]."},
        {"a float field by name", 0, "elevation", 0.5, ibhCurrent,
         "B-1|-100.0|-202.0|-30.48|1|-0.3|-0.61|-0.91\nB-2|-20.0|-21.0|-9.14|1|-0.3|-0.61|-0.91\nB-3|-30.0|-31.0|-40.0|1|-1.0|-2.0|-3.0\n",
         "One borehole was updated. [Elevation]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old text proves that success clears err.
        std::string err = "old";
        EXPECT_TRUE(dm->ConvertLocationFieldValue(c.option, c.field, c.factor, c.boreholes, bh, 2, err));
        EXPECT_EQ(err, "");
        EXPECT_EQ(Depths(), c.rows);
        EXPECT_TRUE(log.Has(c.logged));
    }
    // The log still holds the lines of the whole chain: 2 layers come from the two enabled
    // boreholes, 3 points from the case over all three.
    EXPECT_TRUE(log.Has("2 Lithology records were updated."));
    EXPECT_TRUE(log.Has("3 Point records were updated."));
    EXPECT_TRUE(log.Has("No Fracture records were updated."));
    (void)before;
}

TEST_F(DmfConvert, AFailedConversionChangesNothing)
{
    const std::string before = Sqlite3(db, ".dump").out;
    struct Case {
        int option;
        const char* field;
        // 1e-8 gets the same message as 0, so a factor very close to zero counts as zero.
        double factor;
        const char* message;
    } cases[] = {
        {1, "", 0, "The conversion factor cannot be equal to zero."},
        {3, "", 1e-8, "The conversion factor cannot be equal to zero."},
        {0, "Name", 2, "The field 'Name' does not contain floating point numbers."},
        {0, "Depth", 2, "The field 'Depth' was not found in the Location table."},
        {7, "", 2, "Unknown conversion request (7)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::string err;
        EXPECT_FALSE(dm->ConvertLocationFieldValue(c.option, c.field, c.factor, ibhAll, -1, 2, err));
        EXPECT_EQ(err, c.message);
        EXPECT_FALSE(dm->dmConnection.InTransaction());
    }
    // A database error inside rolls back every table converted before it.
    Sql("CREATE TRIGGER no_points BEFORE UPDATE ON Point BEGIN SELECT RAISE(ABORT, 'points are frozen'); END");
    // Taken after the trigger exists, because the trigger's own text is part of the dump; an
    // earlier dump could not equal the one taken after the failed call.
    const std::string frozen = Sqlite3(db, ".dump").out;
    std::string err;
    EXPECT_FALSE(dm->ConvertLocationFieldValue(3, "", 2, ibhAll, -1, 2, err));
    EXPECT_NE(err.find("points are frozen"), std::string::npos) << err;
    EXPECT_EQ(Sqlite3(db, ".dump").out, frozen);
    EXPECT_NE(frozen, before);
}

// A run goes on while the next row has the same type and starts no deeper than the deepest base so
// far: 0-5 and 5-8 join to 0-8, but 9-12 begins a new run because nothing covers 8 to 9.
TEST_F(DmfConvert, ConsolidatingMergesRunsOfOneTypeKeepingTheirDeepestBase)
{
    struct Case {
        const char* what;
        const char* rows;
        // In the second case the base goes 10, 10, 12, 12 from row to row; taking the last row's
        // base instead would end at 11.5.
        const char* merged;
        // NeedXYZCalc afterwards. It is set when a kept row gets a new base; with 2-5 inside 0-8 a
        // row goes but the base stays 8, so the flag stays 0.
        const char* marked;
    } cases[] = {
        {"touching and overlapping runs", "(BH, 0, 5, 1), (BH, 5, 8, 1), (BH, 9, 12, 1), (BH, 12, 15, 2)",
         "0.0|8.0|1\n9.0|12.0|1\n12.0|15.0|2\n", "1"},
        {"a row wholly inside its run keeps the run's base", "(BH, 0, 10, 1), (BH, 2, 5, 1), (BH, 5, 12, 1), (BH, 11, 11.5, 1)",
         "0.0|12.0|1\n", "1"},
        {"a base already deepest is left as it is", "(BH, 0, 8, 1), (BH, 2, 5, 1)", "0.0|8.0|1\n", "0"},
        {"runs of one row stay untouched", "(BH, 0, 5, 1), (BH, 5, 8, 2), (BH, 8, 9, 1)", "0.0|5.0|1\n5.0|8.0|2\n8.0|9.0|1\n", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string rows = c.rows;
        // The search restarts from the front after a replacement and still ends, because an id
        // written in digits cannot contain BH.
        for (size_t at; (at = rows.find("BH")) != std::string::npos;) rows.replace(at, 2, std::to_string(bh));
        Layers(bh, rows);
        // Clears the mark of the previous case, so that marked speaks of this case alone.
        Sql("UPDATE Location SET NeedXYZCalc = 0");
        dm->Consolidate(lttLith, ibhCurrent, bh, false);
        EXPECT_EQ(Layers(bh), c.merged);
        EXPECT_EQ(Rows("SELECT NeedXYZCalc FROM Location WHERE BhId = " + std::to_string(bh) + ";"), std::string(c.marked) + "\n");
    }
    EXPECT_TRUE(log.Has("Consolidating \"Lithology\" values for borehole 'B-1'"));

    // The enabled boreholes: B-3 is disabled; the current borehole is found by its name.
    for (int b : {bh, bh2, bh3}) Layers(b, "(" + std::to_string(b) + ", 0, 5, 1), (" + std::to_string(b) + ", 4, 6, 1)");
    dm->Consolidate(lttLith, ibhEnabled, 0, false);
    EXPECT_EQ(Layers(bh) + Layers(bh2) + Layers(bh3), "0.0|6.0|1\n0.0|6.0|1\n0.0|5.0|1\n4.0|6.0|1\n");
    // The id -1 in the next call names no borehole, so the name written here decides which one is
    // merged.
    Write_Current_Borehole_Name(nullptr, "B-3");
    dm->Consolidate(lttLith, ibhCurrent, -1, true);
    EXPECT_EQ(Layers(bh3), "0.0|6.0|1\n");
    EXPECT_EQ(dm->Current_Log(), bh3) << "the current borehole is selected again after the reopen";
}

TEST_F(DmfConvert, EachBoreholesMergeIsOneTransaction)
{
    const std::string b1 = std::to_string(bh), b2 = std::to_string(bh2);
    Layers(bh, "(" + b1 + ", 0, 5, 1), (" + b1 + ", 5, 8, 1)");
    Layers(bh2, "(" + b2 + ", 0, 5, 1), (" + b2 + ", 5, 8, 1)");
    // B-2's second row cannot be deleted: its base was already moved when the delete fails.
    Sql("CREATE TRIGGER keep BEFORE DELETE ON Lithology WHEN OLD.BhId = " + b2 + " BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_THROW(dm->Consolidate(lttLith, ibhAll, 0, false), Exception);
    EXPECT_EQ(Layers(bh), "0.0|8.0|1\n") << "the borehole before the failure is merged";
    EXPECT_EQ(Layers(bh2), "0.0|5.0|1\n5.0|8.0|1\n") << "the failed borehole is as it was";
    // A borehole whose merge was undone must not be marked either, so the 0 from SetUp has to
    // remain.
    EXPECT_EQ(Rows("SELECT NeedXYZCalc FROM Location WHERE BhId = " + b2 + ";"), "0\n");
    EXPECT_FALSE(dm->dmConnection.InTransaction());
}

// Without a condition, or with one on the table's own BhId, a plain UPDATE is enough. A condition
// naming Location has to bring that table in: through an IN subquery for SQLite and SQL Server,
// through a joined UPDATE for Access.
TEST(DepthConversionSQL, PlainOrJoinedFormsByTheConditionAndTheKindOfDatabase)
{
    const std::string enabled = "\r\nWHERE ({id Location}.{id Enabled} = {l True} )";
    struct Case {
        bool point;
        std::string where;
        TFDRDBMSKind kind;
        const char* begins;
        const char* holds;
    } cases[] = {
        {true, "", mkSQLite, "UPDATE \"Point\" SET \"Depth\" = (", "* 0.3048), 2)"},
        {false, "\r\nWHERE ({id BhId} = 7)", mkMSAccess, "UPDATE [Lithology] SET [Depth1] = (", "WHERE ([BhId] = 7)"},
        {false, enabled, mkSQLite, "UPDATE \"Lithology\" SET \"Depth1\"",
         "WHERE \"BhId\" IN (SELECT DISTINCT \"Location\".\"BhId\" FROM \"Lithology\" INNER JOIN \"Location\" ON"},
        {false, enabled, mkMSSQL, "UPDATE [Lithology] SET", "WHERE [BhId] IN (SELECT DISTINCT [Location].[BhId] FROM [Lithology]"},
        {false, enabled, mkMSAccess, "UPDATE [Location] INNER JOIN [Lithology] ON [Location].[BhId] = [Lithology].[BhId]  SET [Depth1]",
         "WHERE ([Location].[Enabled] = True )"},
    };
    for (const Case& c : cases) {
        // Macros are expanded after the statement is built, since the condition passed in carries
        // them too. Both calls must get the same kind.
        const std::string sql =
            ExpandSQLMacros(Depth_Conversion_SQL(c.point ? "Point" : "Lithology", c.point, "0.3048", c.where, 2, c.kind), c.kind);
        SCOPED_TRACE(sql);
        EXPECT_EQ(sql.rfind(c.begins, 0), 0u);
        EXPECT_NE(sql.find(c.holds), std::string::npos);
    }
}
