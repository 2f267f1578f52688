// The borehole reports on a fixture project of a vertical and an inclined hole (30 degrees below
// horizontal from the collar, so every interval stands half its logged length): 1096 sums
// logged lithology lengths, 748 vertical unit thicknesses, 125 and 502 write the strata tops and
// bases into the main datasheet. Ledgers are read back with Python's csv module, elevations
// checked against the sqlite3 shell.

#include "compilers/stats/Borehole_Report_Commands.h"
#include "compilers/stats/Lith_Thickness_Report.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TTable = std::map<std::string, std::map<std::string, std::string>>;

// Four holes share one collar elevation, 100, and differ in state: vertical, inclined, without
// intervals, and disabled. The helpers run a command and turn its output into plain text keyed by
// hole and title, so a test never depends on row numbers in the CSV.
class Borehole_Thickness_Reports : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        // The project database has to exist before holes can be added, and the executor is opened
        // last, when the holes and the orientation are already stored.
        DmfFixture::SetUp();
        vertical = AddBorehole("Vertical", 1000, 2000, 100, 50);
        inclined = AddBorehole("Inclined", 1100, 2000, 100, 50);
        empty = AddBorehole("Empty", 1200, 2000, 100, 50);
        off = AddBorehole("Off", 1300, 2000, 100, 50, -1e27, false);
        // One survey at depth 0 sets the direction for the whole hole. The sine of 30 degrees is
        // 0.5, so 10 logged units descend 5, and the expected vertical values below are halves of
        // the logged ones.
        Sql("INSERT INTO Orientation (BhId, Depth, Azimuth, Inclination) VALUES (" + std::to_string(inclined) +
            ", 0, 90, -30); UPDATE Location SET Orientation = 2 WHERE BhId = " + std::to_string(inclined));
        TOutput_Services outputs;
        // Commands that fill the main datasheet get this fixture's own grid, so a test reads the
        // result straight from main. The lambdas hold this, so they must not be called after the
        // fixture is gone.
        outputs.Main_Datasheet = [this] { return &main; };
        outputs.Show_Main_Datasheet = [this] { ++shown; };
        Open_Executor(Add_Borehole_Report_Rows, std::move(outputs));
        // With automatic CSV output no file name is set here; Ledger_Csv finds the file by its
        // extension in the project folder.
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV_AUTOMATIC", true);
    }
    std::string Id(int bh) const { return std::to_string(bh); }

    // The ledger the run wrote, as Python's csv reads it: borehole name -> column title -> cell.
    TTable Ledger_Csv(int command)
    {
        // CSV files of an earlier run must go first, or the search after the run could pick up a
        // stale ledger and the test would pass on old numbers.
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".csv") fs::remove(e.path());
        // ASSERT macros return without a value and so can't stand in a function that returns a
        // table. EXPECT records the failure and the function runs on, ending with an empty table
        // if nothing was read.
        EXPECT_TRUE(Run(command)) << Logged();
        std::string csv;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".csv") csv = e.path().string();
        EXPECT_FALSE(csv.empty()) << Logged();
        std::string out;
        // newline='' leaves line ends to the csv module, which quoted cells with breaks need.
        // utf-8-sig drops a byte order mark that would otherwise stick to the first title.
        EXPECT_TRUE(Run_Python(folder + "read.py",
                               "import csv, json\nrows = list(csv.reader(open('" + csv +
                                   "', newline='', encoding='utf-8-sig')))\nprint(json.dumps(rows))\n",
                               out))
            << out;
        // Output that isn't valid JSON gives a null document, whose array is empty, so the loop
        // below is skipped and the table stays empty.
        const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(out)).array();
        TTable table;
        std::vector<std::string> titles;
        int name_column = -1;
        for (const auto& r : rows) {
            std::vector<std::string> cells;
            for (const auto& c : r.toArray()) cells.push_back(c.toString().toStdString());
            // Until a row with the cell "Borehole" turns up, each row overwrites titles and is
            // passed over. Lines above the header therefore do no harm, and the header row itself
            // is the last one stored.
            if (name_column < 0) {
                for (std::size_t i = 0; i < cells.size(); ++i)
                    if (cells[i] == "Borehole") name_column = static_cast<int>(i);
                titles = cells;
                continue;
            }
            // Rows may be shorter than the header; one that ends before the name column can't
            // belong to a hole.
            if (static_cast<int>(cells.size()) <= name_column) continue;
            const std::string name = cells[static_cast<std::size_t>(name_column)];
            // Only names found in Location count as data, which leaves out notes and other text
            // below the header. Disabled holes are in Location too, so a wrongly reported "Off"
            // would still show up in the table.
            if (name.empty() || !Scalar("SELECT COUNT(*) FROM Location WHERE Name = :n", {TVariant(name)}).AsInteger())
                continue;
            for (std::size_t i = 0; i < cells.size() && i < titles.size(); ++i) table[name][titles[i]] = cells[i];
        }
        // The map sorts titles by their bytes, so the real column order has to be kept apart for
        // the tests that check it.
        titles_seen = titles;
        return table;
    }

    TSuperGrid main{Datasheet_Personality};
    // Counts requests to show the main datasheet: one after a successful run, none after a failed
    // one.
    int shown = 0;
    int vertical = 0, inclined = 0, empty = 0, off = 0;
    std::vector<std::string> titles_seen;
};

// A cell's number, thousands separators dropped.
double Number(std::string text)
{
    std::erase(text, ',');
    // std::stod throws on empty text, so cells that may be blank are compared as strings before or
    // instead of coming here.
    return std::stod(text);
}

// Empty fields are kept, also at the end: "a|b||" gives four parts, the last two empty. The query
// check below relies on this for a null base.
std::vector<std::string> Split(const std::string& line, char sep)
{
    std::vector<std::string> parts(1);
    for (char ch : line)
        if (ch == sep) parts.emplace_back();
        else parts.back() += ch;
    return parts;
}

TEST_F(Borehole_Thickness_Reports, LithologyLengthsAreSummedPerKeywordInNameOrder)
{
    REQUIRE_PYTHON();
    // Type 4 has a blank name and must appear as "Lithology 4"; type 5 is never logged and must
    // get no column.
    Sql("DELETE FROM LithType; INSERT INTO LithType (LithTypeId, Name, GValue, ShowInLegend) VALUES "
        "(1, 'sand', 1, 1), (2, 'clay', 2, 1), (3, 'Gravel', 3, 1), (4, '  ', 4, 1), (5, 'Unused', 5, 1)");
    const std::string v = Id(vertical), i = Id(inclined);
    // The two sand rows 12 to NULL and 14 to 13 are the two skipped intervals in the warning.
    // Gravel 10 to 10 has length zero but is valid, so it isn't counted among them.
    Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES "
        "(" + v + ", 0, 5, 1), (" + v + ", 5, 8, 2), (" + v + ", 8, 10, 1), (" + v + ", 7, 8, 2), "
        "(" + v + ", 10, 10, 3), (" + v + ", 10, 12, 4), (" + v + ", 12, NULL, 1), (" + v + ", 14, 13, 1), "
        "(" + i + ", 0, 4, 3), (" + i + ", 4, 6, 1), (" + Id(off) + ", 0, 40, 2)");
    const TTable t = Ledger_Csv(1096);
    // Lengths along the hole: the inclined hole's are not shortened.
    const std::vector<std::string> want_titles = {"clay", "Gravel", "Lithology 4", "sand"};
    // This guards the end() - 4 below, which would leave the vector if the header were missing.
    ASSERT_GE(titles_seen.size(), 5u);
    // The order ignores case: plain byte order would put "Gravel" before "clay", and G value order
    // would start with sand.
    EXPECT_EQ(std::vector<std::string>(titles_seen.end() - 4, titles_seen.end()), want_titles);
    struct Case {
        const char* hole;
        double clay, gravel, blank, sand;
    } cases[] = {
        {"Vertical", 4, 0, 2, 7},  // sand 5 + 2, clay 3 + 1 overlapping, gravel 10-10 adds nothing
        {"Inclined", 0, 4, 0, 2},
        {"Empty", 0, 0, 0, 0},
    };
    ASSERT_EQ(t.size(), 3u) << "the disabled hole stays out";
    for (const Case& c : cases) {
        ASSERT_TRUE(t.count(c.hole)) << c.hole;
        const auto& row = t.at(c.hole);
        EXPECT_DOUBLE_EQ(Number(row.at("clay")), c.clay) << c.hole;
        EXPECT_DOUBLE_EQ(Number(row.at("Gravel")), c.gravel) << c.hole;
        EXPECT_DOUBLE_EQ(Number(row.at("Lithology 4")), c.blank) << c.hole;
        EXPECT_DOUBLE_EQ(Number(row.at("sand")), c.sand) << c.hole;
    }
    EXPECT_TRUE(log.Has("Warning: Skipped 2 intervals with missing/invalid depths and 0 intervals with unknown "
                        "lithology types."))
        << Logged();

    // All holes take the disabled one in; the notes explain the sums and the skipped rows.
    Write_Opt_Int(nullptr, "LITH_THICKNESS_REPORT", "BOREHOLES_TO_INCLUDE", 2);
    // The compiler is called directly on a grid here, so cells and notes can be read without the
    // CSV. "Off" is the fourth hole, hence row FixedRows() + 3, and its 40 units of clay stand in
    // column 3, the first keyword column.
    TSuperGrid ledger(Report_Personality);
    ledger.Clear(2, 2);
    ASSERT_TRUE(Lith_Thickness_Report_Compiler(ledger)) << Logged();
    EXPECT_EQ(ledger.Cells(2, ledger.FixedRows() + 3), "Off");
    EXPECT_EQ(ledger.Cells(3, ledger.FixedRows() + 3), "40.0");
    EXPECT_EQ(ledger.Notes,
              "Lithology Thickness Report: summed logged interval lengths (Depth2 - Depth1), not vertical thickness.\r\n"
              "Depth units: Meters.\r\nRepeated occurrences of each keyword are summed. Overlapping records are "
              "counted as recorded; category totals need not sum to borehole depth.\r\n"
              "Skipped 2 intervals with missing/invalid depths and 0 intervals with unknown lithology types.");
}

TEST_F(Borehole_Thickness_Reports, LithologyRefusalsLeaveTheLedgerAlone)
{
    Sql("DELETE FROM LithType");
    std::string types, rows;
    // Adding 1000 gives all names four digits, so name order equals number order. 199 types are
    // defined but only the first 198 get an interval, each one unit long; the last is held back
    // for the overflow check.
    for (int k = 1; k <= 199; ++k) {
        types += std::string(k > 1 ? ", " : "") + "(" + std::to_string(k) + ", 'K" + std::to_string(1000 + k) + "', " +
                 std::to_string(k) + ", 1)";
        if (k < 199)
            rows += std::string(k > 1 ? ", " : "") + "(" + Id(vertical) + ", " + std::to_string(k) + ", " +
                    std::to_string(k + 1) + ", " + std::to_string(k) + ")";
    }
    Sql("INSERT INTO LithType (LithTypeId, Name, GValue, ShowInLegend) VALUES " + types);
    TSuperGrid ledger(Report_Personality);
    // Puts a marker in the grid and empties the log, so a message left by the previous case can't
    // satisfy the next one. Writing to column 2 makes the grid three columns wide, which untouched
    // checks along with the marker.
    auto fresh = [&] {
        ledger.Clear(2, 2);
        ledger.Add(2, 1, "before");
        log.Lines.clear();
    };
    auto untouched = [&] { return ledger.ColCount() == 3 && ledger.Cells(2, 1) == "before"; };

    // The valid selections are 0 to 2, so 3 and -1 lie just outside. The first case depends on the
    // lithology rows not being inserted yet, and the last one shows that a name of blanks counts
    // as no current hole.
    struct Case {
        const char* what;
        int selection;
        const char* current;
        const char* message;
    } refusals[] = {
        {"no intervals", 1, "", "Warning: No valid lithology intervals were found for the selected boreholes."},
        {"selection 3", 3, "", "Error: Invalid borehole selection for Lithology Thickness Report."},
        {"selection -1", -1, "", "Error: Invalid borehole selection for Lithology Thickness Report."},
        {"no current hole", 0, "  ", "Error: Select a current borehole for Lithology Thickness Report."},
    };
    for (const Case& c : refusals) {
        fresh();
        Write_Opt_Int(nullptr, "LITH_THICKNESS_REPORT", "BOREHOLES_TO_INCLUDE", c.selection);
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", c.current);
        EXPECT_FALSE(Lith_Thickness_Report_Compiler(ledger)) << c.what;
        EXPECT_TRUE(log.Has(c.message)) << c.what << "\n" << Logged();
        EXPECT_TRUE(untouched()) << c.what;
    }

    // 198 keywords fill the widest ledger; the current hole alone is reported.
    Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES " + rows);
    Write_Opt_Int(nullptr, "LITH_THICKNESS_REPORT", "BOREHOLES_TO_INCLUDE", 0);
    Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "Vertical");
    fresh();
    ASSERT_TRUE(Lith_Thickness_Report_Compiler(ledger)) << Logged();
    // Three leading columns plus 198 keywords make 201, so the last keyword, K1198, is in column
    // 200.
    EXPECT_EQ(ledger.ColCount(), 201);
    EXPECT_EQ(ledger.Cells(200, 0), "K1198");
    EXPECT_EQ(ledger.RowCount(), ledger.FixedRows() + 1);

    // One interval of the 199th keyword takes the ledger over its limit; the call must refuse it
    // without clearing what the grid held.
    Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (" + Id(vertical) + ", 300, 301, 199)");
    fresh();
    EXPECT_FALSE(Lith_Thickness_Report_Compiler(ledger));
    EXPECT_TRUE(log.Has("Error: Too many lithology keywords for a single Datasheet. Select fewer boreholes."))
        << Logged();
    EXPECT_TRUE(untouched());
}

TEST_F(Borehole_Thickness_Reports, StratigraphyThicknessIsVerticalAndSumsRepeatedUnits)
{
    REQUIRE_PYTHON();
    Sql("DELETE FROM StratType; INSERT INTO StratType (StratTypeId, Name, GValue, ShowInLegend) VALUES "
        "(1, 'Upper', 1, 1), (2, 'Middle', 2, 1), (3, 'Hidden', 3, 0)");
    const std::string v = Id(vertical), i = Id(inclined);
    // The vertical hole's Middle is 5 + 2 = 7 from two separate intervals, and its Upper stays 10
    // because the row without a base adds nothing. The inclined hole's 10 and 4 become 5 and 2.
    Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES "
        "(" + v + ", 0, 10, 1), (" + v + ", 10, 15, 2), (" + v + ", 20, 22, 2), (" + v + ", 22, 30, 3), "
        "(" + v + ", 30, NULL, 1), (" + i + ", 0, 10, 1), (" + i + ", 10, 14, 2)");
    Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
    const TTable t = Ledger_Csv(748);
    EXPECT_TRUE(log.Has("Creating stratigraphy thickness report ...")) << Logged();
    // The unit has an interval from 22 to 30, so its column is absent because of ShowInLegend = 0,
    // not for lack of data.
    for (const std::string& title : titles_seen) EXPECT_NE(title, "Hidden");
    struct Case {
        const char* hole;
        double upper, middle;
    } cases[] = {{"Vertical", 10, 7}, {"Inclined", 5, 2}};
    for (const Case& c : cases) {
        ASSERT_TRUE(t.count(c.hole)) << c.hole;
        EXPECT_NEAR(Number(t.at(c.hole).at("Upper")), c.upper, 0.011) << c.hole;
        EXPECT_NEAR(Number(t.at(c.hole).at("Middle")), c.middle, 0.011) << c.hole;
    }
    ASSERT_TRUE(t.count("Empty"));
    // A hole without the unit has a blank cell here, where the lithology report gives 0. It keeps
    // its row and its coordinates all the same.
    EXPECT_EQ(t.at("Empty").at("Upper"), "");
    EXPECT_DOUBLE_EQ(Number(t.at("Empty").at("Easting")), 1200);
    EXPECT_FALSE(t.count("Off"));
}

// Adds logged units to the same four holes and starts the main datasheet with content of its own,
// so that both replacing it and leaving it alone can be seen.
class Strata_To_Datasheet : public Borehole_Thickness_Reports {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the rows below need the hole ids and an open
        // database.
        Borehole_Thickness_Reports::SetUp();
        // Middle is switched off in the legend, yet command 125 must still write its columns,
        // unlike the thickness report.
        Sql("DELETE FROM StratType; INSERT INTO StratType (StratTypeId, Name, GValue, ShowInLegend) VALUES "
            "(1, 'Upper', 1, 1), (2, 'Middle', 2, 0), (3, 'Lower', 3, 1);"
            "DELETE FROM ZerezIviriType; INSERT INTO ZerezIviriType (ZerezIviriTypeId, Name, GValue, ShowInLegend) "
            "VALUES (1, 'Aquifer', 1, 1)");
        const std::string v = Id(vertical), i = Id(inclined);
        // With the collar at 100, the vertical hole's Lower starts at 100 - 15 = 85 and has no
        // base. The inclined hole has no Middle, and its aquifer runs from 99 to 97.
        Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES "
            "(" + v + ", 0, 10, 1), (" + v + ", 10, 15, 2), (" + v + ", 15, NULL, 3), "
            "(" + i + ", 0, 10, 1), (" + i + ", 10, 14, 3), (" + Id(off) + ", 0, 5, 1);"
            "INSERT INTO ZerezIviriigraphy (BhId, Depth1, Depth2, ZerezIviriTypeId) VALUES (" + i + ", 2, 6, 1)");
        Sql("UPDATE Location SET SymbolTypeId = 3, Color = 255 WHERE BhId = " + Id(vertical));
        main.Clear(3, 4);
        main.Add(2, 1, "kept");
    }
    // The sheet's cells, to see it unchanged.
    std::vector<std::string> Cells() const
    {
        // The sizes come first, so two sheets of different shape can't compare equal by holding
        // the same texts in sequence.
        std::vector<std::string> all{std::to_string(main.ColCount()), std::to_string(main.RowCount())};
        for (int r = 0; r < main.RowCount(); ++r)
            for (int c = 0; c < main.ColCount(); ++c) all.push_back(main.Cells(c, r));
        return all;
    }
    // Titles are looked up in row 0; -1 means that no column has the title.
    int Column(const std::string& title) const
    {
        for (int c = 0; c < main.ColCount(); ++c)
            if (main.Cells(c, 0) == title) return c;
        return -1;
    }
    // Hole names stand in column 2 below the fixed rows. The result is -1 for a hole without a
    // row, which is how the disabled hole is checked.
    int Row(const std::string& hole) const
    {
        for (int r = main.FixedRows(); r < main.RowCount(); ++r)
            if (main.Cells(2, r) == hole) return r;
        return -1;
    }
};

TEST_F(Strata_To_Datasheet, TopsAndBasesEqualTheDatabasesElevations)
{
    REQUIRE_TOOL("sqlite3");
    ASSERT_TRUE(Run(125)) << Logged();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(main.Modified());
    // Seven leading columns plus a top and a base for each of three units: 7 + 2 * 3 = 13.
    EXPECT_EQ(main.ColCount(), 13);
    const int f = main.FixedRows();
    EXPECT_EQ(main.Cells(2, f), "Vertical");
    EXPECT_EQ(main.Cells(2, f + 1), "Inclined");
    EXPECT_EQ(main.Cells(2, f + 2), "Empty");
    EXPECT_EQ(Row("Off"), -1) << "a disabled hole gets no row";
    EXPECT_EQ(main.Cells(2, f + 3), "");
    EXPECT_DOUBLE_EQ(Number(main.Cells(3, f)), 1000);
    EXPECT_EQ(main.Cells(6, f), "3/255");
    EXPECT_EQ(main.Cells(Column("Base:Lower"), f), "") << "a null base writes only the top";
    EXPECT_EQ(main.Cells(Column("Top:Middle"), f + 1), "") << "a unit missing in a hole";

    // The shell separates columns with '|', and IFNULL turns a null base into an empty last field.
    // z1 and z2 are offsets from the collar, negative downward, hence the addition to Elevation.
    const TProgramResult r = RunProgram(
        "sqlite3", {db, "SELECT l.Name, t.Name, l.Elevation + s.z1, IFNULL(l.Elevation + s.z2, '') FROM Stratigraphy s "
                        "JOIN Location l ON l.BhId = s.BhId JOIN StratType t ON t.StratTypeId = s.StratTypeId "
                        "WHERE l.Enabled ORDER BY s.BhId, t.GValue"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    // Three units in the vertical hole and two in the inclined one; the sixth row belongs to the
    // disabled hole, which the query leaves out.
    ASSERT_EQ(lines.size(), 5u) << r.out;
    for (const std::string& line : lines) {
        const std::vector<std::string> f4 = Split(line, '|');
        ASSERT_EQ(f4.size(), 4u) << line;
        const int row = Row(f4[0]);
        ASSERT_GE(row, 0) << line;
        EXPECT_NEAR(Number(main.Cells(Column("Top:" + f4[1]), row)), Number(f4[2]), 1e-6) << line;
        if (!f4[3].empty()) EXPECT_NEAR(Number(main.Cells(Column("Base:" + f4[1]), row)), Number(f4[3]), 1e-6) << line;
    }
    // The vertical hole's tops lie its depths below the collar, the inclined one's half as far.
    EXPECT_NEAR(Number(main.Cells(Column("Top:Lower"), Row("Vertical"))), 85, 1e-6);
    // The logged base of 14 lies 7 below the collar: 100 - 7 = 93.
    EXPECT_NEAR(Number(main.Cells(Column("Base:Lower"), Row("Inclined"))), 93, 0.01);

    ASSERT_TRUE(Run(502)) << Logged();
    // The second command runs on the sheet the first one filled and must replace it: 7 + 2 * 1 = 9
    // columns, none left over from the strata.
    EXPECT_EQ(main.ColCount(), 9);
    EXPECT_NEAR(Number(main.Cells(Column("Base:Aquifer"), Row("Inclined"))), 97, 0.01);
    EXPECT_EQ(main.Cells(Column("Top:Aquifer"), Row("Vertical")), "");
}

TEST_F(Strata_To_Datasheet, AnErrorPartWayLeavesTheDatasheetUnchanged)
{
    // Positions are calculated before the cases change the data, so the second case removes a
    // value that was there. The first case's new rows bring their own z1 and z2.
    ASSERT_TRUE(dm->CheckXYZValues(false));
    const std::vector<std::string> before = Cells();
    // The message is checked in two pieces because the type id between them depends on how the tie
    // falls. An empty tail matches any text.
    struct Case {
        const char* what;
        std::string sql, undo;
        const char* message;
        const char* tail;
    } cases[] = {
        // Two units of one G value, logged in opposite orders by two holes: one of them goes
        // against the units' order, whichever order the ties come in.
        {"out of order",
         "UPDATE StratType SET GValue = 1 WHERE StratTypeId = 3; INSERT INTO Stratigraphy (BhId, Depth1, Depth2, "
         "StratTypeId, z1, z2) VALUES (" + Id(empty) + ", 0, 5, 3, -0, -5), (" + Id(empty) + ", 5, 9, 1, -5, -9)",
         "UPDATE StratType SET GValue = 3 WHERE StratTypeId = 3; DELETE FROM Stratigraphy WHERE BhId = " + Id(empty),
         "Invalid Strat Type Type referenced: StratTypeId = ", " or a Strat Type layer is out of order."},
        // The second hole's positions are missing, after the first hole's row was written.
        {"positions missing", "UPDATE Stratigraphy SET z1 = NULL WHERE StratTypeId = 3 AND BhId = " + Id(inclined),
         "", "XYZ values were not calculated for Inclined", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sql(c.sql);
        // The error reaches the executor's caller, which reports it.
        std::string error;
        // If the command returns without throwing, error stays empty and the search for the
        // message fails, so a missing exception is caught as well.
        try {
            Run(125);
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_NE(error.find(c.tail), std::string::npos) << error;
        EXPECT_EQ(Cells(), before);
        EXPECT_EQ(shown, 0);
        // The first case has to be undone, or its out-of-order units could still raise their error
        // when the second case runs. The last case needs no undo.
        if (!c.undo.empty()) Sql(c.undo);
    }
}

}  // namespace
