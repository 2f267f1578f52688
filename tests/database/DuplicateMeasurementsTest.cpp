// The duplicate measurements window: its statements against golden text, and the window shown
// offscreen on a small database made from the master dictionary, its counts checked against
// Python's sqlite3 GROUP BY.

#include "tests/database/DbTestEnv.h"

#include "database/DuplicateMeasurementQuery.h"
#include "database/ui/DuplicateMeasurementsForm.h"
#include "platform/DataSetModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

#include <fstream>
#include <sstream>

namespace {

// Checks the search for duplicate measurements, from its SQL to the window that shows the result.
// The first test compares the generated statements with a stored text and needs no database. The
// others work on a small project database in a temporary folder: the fixture creates it, fills it
// through the shell and opens it again, and the tests drive the form's tabs and scope box and read
// its queries and captions. A tab runs its query when it is shown, so the order in which tabs are
// visited decides which captions carry a count.
class DuplicateMeasurements : public ::testing::Test {
protected:
    void SetUp() override
    {
        Open_Project_Dictionary(dict, tmp.dir(), log);
        db = tmp.dir() + "Wells.sqlite";
        ASSERT_TRUE(Make_Project_Database(dict, conn, db));
        // Depth2 has to accept nulls before the rows are inserted, because two Interval rows leave
        // it empty.
        Redefine(db, "Interval", "\"Depth2\" FLOAT NOT NULL", "\"Depth2\" FLOAT NULL");
        // A has twins in Point (1, 2) and Interval (2, 5); its Interval row 3 has a different
        // Depth2 and its TmInterval rows differ in date. B has twins in Interval (1, 4) and
        // TmInterval (3, 4). Some ids are inserted out of order so that sorting by record shows.
        Shell(db, "INSERT INTO Location (BhId, Name) VALUES (1, 'A'), (2, 'B');"
                  "INSERT INTO PointType (PointTypeId, Name, Units) VALUES (2, 'pH', '-');"
                  "INSERT INTO IntervalType (IntervalTypeId, Name, Units) VALUES (1, 'Cu', 'ppm');"
                  "INSERT INTO TmIntervalType (TmIntervalTypeId, Name, Units) VALUES (1, 'Level', 'm');"
                  "INSERT INTO Point (PointId, BhId, PointTypeId, Depth, Value) VALUES "
                  "(1, 1, 2, 5, 7.1), (2, 1, 2, 5, 7.3), (3, 1, 2, 6, 7), (4, 2, 2, 5, 1);"
                  "INSERT INTO Interval (IntervalId, BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES "
                  "(5, 1, 1, 3, NULL, 10), (2, 1, 1, 3, NULL, 11), (3, 1, 1, 3, 4, 12), (4, 2, 1, 0, 1, 1), (1, 2, 1, 0, 1, 2);"
                  "INSERT INTO TmInterval (TmIntervalId, BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES "
                  "(1, 1, 1, 0, 1, '2020-01-01 00:00:00', 1), (2, 1, 1, 0, 1, '2020-02-01 00:00:00', 2), "
                  "(3, 2, 1, 0, 1, '2020-01-01 00:00:00', 3), (4, 2, 1, 0, 1, '2020-01-01 00:00:00', 4);");
        Open_SQLite(conn, db);
    }
    void TearDown() override
    {
        conn.Close();
        dict.CloseDictionary();
    }
    // The rows in duplicate groups by Python's sqlite3, for one borehole or (0) all.
    int Python_Count(const std::string& table, const std::string& key, int bhId)
    {
        const std::string where = bhId > 0 ? " WHERE BhId = " + std::to_string(bhId) : std::string();
        // The sum of the group sizes counts rows, not groups: two pairs give 4. Without any group
        // SUM is null, which COALESCE turns into 0. GROUP BY puts null depths together, as the
        // window must too.
        const TShellResult r =
            Run_Program(VN_PYTHON3, {"-c",
                                    QString::fromStdString("import sqlite3, sys\n"
                                                           "c = sqlite3.connect(sys.argv[1])\n"
                                                           "print(c.execute('SELECT COALESCE(SUM(n), 0) FROM (SELECT COUNT(*) AS n FROM " +
                                                           table + where + " GROUP BY " + key + " HAVING n > 1)').fetchone()[0])\n"),
                                    QString::fromStdString(db)});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // If the program fails its output may hold no number and atoi then gives 0, which is why
        // the exit code is checked first.
        return std::atoi(r.out.c_str());
    }
    // The shown rows' values of one column, as texts.
    static std::vector<std::string> Column(const TDuplicate_Measurements_Form& w, int kind, const std::string& field)
    {
        std::vector<std::string> values;
        // Reads the form's own query and not the grid, so it also reaches fields that the grid
        // leaves out, such as Record_ID. The cursor is left at the end.
        TFDQuery& q = *w.FQueries[kind];
        for (q.First(); !q.Eof(); q.Next()) values.push_back(q.FieldByName(field).AsString());
        return values;
    }
    static std::vector<std::string> Captions(const TDuplicate_Measurements_Form& w)
    {
        std::vector<std::string> c;
        for (int i = 0; i < w.FPages->count(); ++i) c.push_back(w.FPages->tabText(i).toStdString());
        return c;
    }

    // Members are destroyed in reverse order, so the folder goes after the dictionary and the
    // connection that use files in it.
    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> log = std::make_shared<TRecordingLogger>();
    TdmDict dict;
    TFDConnection conn;
    std::string db;
};

}  // namespace

TEST(DuplicateMeasurementQuery, StatementsMatchTheirGoldenText)
{
    // The stored text has to list the statements in this order: by kind, and within a kind the
    // current borehole before all boreholes.
    std::string text;
    for (int kind = 0; kind < kDuplicateMeasurementKinds; ++kind)
        for (bool current : {true, false})
            text += "-- " + std::string(Duplicate_Measurement_Kind(kind).Caption) + (current ? " current borehole" : " all boreholes") +
                    "\n" + Build_Duplicate_Measurement_SQL(kind, current) + "\n";
    // If the file cannot be read the stored text is empty and the comparison fails.
    std::ifstream in(Db_Test_Data() + "duplicate_measurements.sql");
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str());
    // The valid kinds are 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(Build_Duplicate_Measurement_SQL(3, false), EArgumentOutOfRangeException);
    try {
        Build_Duplicate_Measurement_SQL(-1, true);
    } catch (const EArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), "Invalid measurement kind.");
    }
    EXPECT_EQ(Duplicate_Tab_Caption(1, 2), "P-Data (2)");
    EXPECT_EQ(Duplicate_Status_Text(2, 0), "No duplicate T-Data records in this scope.");
    EXPECT_EQ(Duplicate_Status_Text(0, 4), "4 records in duplicate groups (read-only).");
}

TEST_F(DuplicateMeasurements, TheTabsShowTheTwinsOfTheCurrentBoreholeAndThenOfAll)
{
    TDuplicate_Measurements_Form w(&conn, 1, "A");
    EXPECT_EQ(w.windowTitle().toStdString(), "View Duplicate Records - I/P/T-Data");
    EXPECT_FALSE(w.FAll->isChecked());
    EXPECT_TRUE(w.FAll->isEnabled());
    EXPECT_EQ(w.FCurrent_Borehole->text().toStdString(), "Current borehole: A");
    // The window is not shown in this test, so the first tab is loaded by hand.
    w.Load_Active_Page();
    // Empty Depth2 values match each other; ordered by borehole, type, depths and record.
    EXPECT_EQ(Column(w, 0, "Record_ID"), (std::vector<std::string>{"2", "5"}));
    w.FPages->setCurrentIndex(1);
    // T-Data has no number yet because its tab has not been visited, which is different from the
    // (0) of a search without results.
    EXPECT_EQ(Captions(w), (std::vector<std::string>{"I-Data (2)", "P-Data (2)", "T-Data"}));
    EXPECT_EQ(Column(w, 1, "Record_ID"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(w, 1, "Group_Count"), (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(Column(w, 1, "Borehole"), (std::vector<std::string>{"A", "A"}));
    std::vector<std::string> headers;
    for (int c = 0; c < w.FModels[1]->columnCount(); ++c)
        headers.push_back(w.FModels[1]->headerData(c, Qt::Horizontal).toString().toStdString());
    // Record_ID and Group_Count are in the query but not among the columns of the grid.
    EXPECT_EQ(headers, (std::vector<std::string>{"Borehole", "Data Type", "Depth", "Measurement"}));
    EXPECT_EQ(w.FStatus->text().toStdString(), "2 records in duplicate groups (read-only).");
    EXPECT_FALSE(w.FModels[1]->flags(w.FModels[1]->index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_GE(w.FGrids[1]->columnWidth(0), 40);

    // Different sample dates make no twins.
    w.FPages->setCurrentIndex(2);
    EXPECT_EQ(w.FPages->tabText(2).toStdString(), "T-Data (0)");
    EXPECT_EQ(w.FStatus->text().toStdString(), "No duplicate T-Data records in this scope.");

    // The whole project: only the shown tab loads again.
    w.FAll->click();
    EXPECT_TRUE(w.FCurrent_Borehole->isHidden());
    // Changing the scope makes the old counts wrong, so the tabs that are not shown lose theirs
    // and their queries are closed until they are visited again.
    EXPECT_EQ(Captions(w), (std::vector<std::string>{"I-Data", "P-Data", "T-Data (2)"}));
    EXPECT_EQ(Column(w, 2, "Record_ID"), (std::vector<std::string>{"3", "4"}));
    EXPECT_FALSE(w.FQueries[0]->Active());
    w.FPages->setCurrentIndex(0);
    // Borehole A's pair comes before B's, and the records ascend within each pair, so 1 and 4
    // follow 2 and 5.
    EXPECT_EQ(Column(w, 0, "Record_ID"), (std::vector<std::string>{"2", "5", "1", "4"}));

    struct Check {
        int kind;
        const char* table;
        const char* key;
    };
    // The key lists the columns that must agree for two rows to be twins. TmInterval adds the
    // sample date to the two depths, and Point has a single depth.
    for (const Check& c : {Check{0, "Interval", "BhId, IntervalTypeId, Depth1, Depth2"}, Check{1, "Point", "BhId, PointTypeId, Depth"},
                           Check{2, "TmInterval", "BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate"}})
        for (int bh : {0, 1, 2}) {
            SCOPED_TRACE(std::string(c.table) + " borehole " + std::to_string(bh));
            TFDQuery q(&conn);
            Open_Duplicate_Measurements(q, c.kind, bh == 0, bh);
            // For Interval the counts are 4 for the whole project and 2 for each borehole; for
            // Point they are 2, 2 and 0.
            EXPECT_EQ(q.RecordCount(), Python_Count(c.table, c.key, bh));
        }
}

TEST_F(DuplicateMeasurements, WithoutACurrentBoreholeTheWholeProjectIsShown)
{
    // Borehole id 0 means that there is no current one, so the scope box is checked and locked.
    TDuplicate_Measurements_Form w(&conn, 0, "");
    EXPECT_TRUE(w.FAll->isChecked());
    EXPECT_FALSE(w.FAll->isEnabled());
    EXPECT_TRUE(w.FCurrent_Borehole->isHidden());
    w.Load_Active_Page();
    // The pairs of both boreholes are counted, 2 + 2.
    EXPECT_EQ(w.FPages->tabText(0).toStdString(), "I-Data (4)");
    Show_Duplicate_Measurements(nullptr, 1, "A");  // nothing to show, nothing shown
}
