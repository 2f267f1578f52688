#include "database/Borehole_Selection_SQL.h"

#include "platform/FDConnection.h"
#include "platform/SQLPreprocessor.h"
#include "platform/SQLiteEngine.h"
#include "tests/common/Outside_Tools.h"
#include "tests/database/DbTestEnv.h"

#include <QLocale>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

using TCriteria = TBoreholeSelectionCriteria;

const std::string Head = "UPDATE {id Location} SET {id Enabled} = {l True} ";
std::string Where(const std::string& w) { return Head + "\r\n WHERE " + w; }
std::string Joined(const std::string& from, const std::string& w)
{
    std::string s = Head + "\r\n WHERE {id Location}.{id Bhid} IN ( SELECT DISTINCT {id Location}.{id Bhid} \r\n FROM " + from;
    if (!w.empty()) s += "\r\n WHERE " + w;
    return s + " )";
}
std::string Join(const std::string& t)
{
    return " INNER JOIN " + Id_Macro(t) + " ON {id Location}.{id BhId}=" + Id_Macro(t) + ".{id BhId} ";
}

TCriteria Rect(std::string x0, std::string x1, std::string y0, std::string y1, bool outside = false)
{
    TCriteria c;
    c.Surface = true;
    c.X = {x0, x1};
    c.Y = {y0, y1};
    c.Outside = outside;
    return c;
}
TCriteria Circle(std::string x, std::string y, std::string r)
{
    TCriteria c;
    c.Surface = true;
    c.SurfaceKind = TSurfaceKind::Circular;
    c.CenterX = x;
    c.CenterY = y;
    c.Radius = r;
    return c;
}
TCriteria Vertical(std::string z0, std::string z1)
{
    TCriteria c;
    c.Vertical = true;
    c.Elevation = {z0, z1};
    return c;
}

struct TSqlCase {
    const char* name;
    std::function<TCriteria()> criteria;
    std::string sql;
    // Names of the example boreholes the statement enables (all start disabled).
    std::string enabled;
    bool german = false;   // the boxes read in de-DE
};

const TFormatSettings German = Format_Settings_From_Locale(QLocale("de_DE"));

std::vector<TSqlCase> Sql_Cases()
{
    return {
        {"no criteria", [] { return TCriteria{}; }, Head, "EX-1,EX-2,EX-3"},
        {"upper bound only", [] { return Vertical("", "1620"); }, Where("({id Elevation} <= 1620)"), "EX-1,EX-2"},
        {"equal within 1e-7", [] { return Vertical("1620", "1620.00000005"); }, Where("({id Elevation} = 1620)"), "EX-1"},
        {"equal is never negated", [] { auto c = Vertical("1620", "1620"); c.Outside = true; return c; },
         Where("({id Elevation} = 1620)"), "EX-1"},
        // An empty upper box is no bound: a lower bound of 0 must not turn into "= 0".
        {"empty upper box", [] { return Vertical("0", ""); }, Where("({id Elevation} >= 0)"), "EX-1,EX-2,EX-3"},
        {"lower only, outside", [] { return Rect("500200", "", "", "", true); }, Where("({id Easting} >= 500200)"), "EX-2,EX-3"},
        {"rectangle inside", [] { return Rect("500000", "500300", "4400000", "4400200"); },
         Where("({id Easting} BETWEEN 500000 AND 500300) AND ({id Northing} BETWEEN 4400000 AND 4400200)"), "EX-1"},
        {"rectangle outside nests", [] { return Rect("500000", "500300", "4400000", "4400200", true); },
         Where("NOT ({id Easting} BETWEEN 500000 AND 500300 AND ({id Northing} BETWEEN 4400000 AND 4400200))"), "EX-2,EX-3"},
        {"circle", [] { return Circle("500100", "4400100", "263"); },
         Where(" ((POWER(({id Easting}  - 500100),2) + POWER(({id Northing} - 4400100),2) ) <= POWER((263),2) )"), "EX-1,EX-2"},
        {"lithology any", [] { TCriteria c; c.Lithology = true; c.LithType.Kind = TTypeChoice::Any; return c; },
         Joined("{id Location} " + Join("Lithology"), ""), "EX-1,EX-2,EX-3"},
        {"two joins nest",
         [] {
             TCriteria c;
             c.Lithology = true;
             c.LithType.Kind = TTypeChoice::Any;
             c.WaterLevels = true;
             c.WaterDates.To = QDate(2026, 5, 4);
             return c;
         },
         Joined("( {id Location} " + Join("Lithology") + " )" + Join("Aquifer"), "({id Aquifer}.{id SampleDate} < {d 2026-05-05})"),
         "EX-1,EX-2"},
        {"interval name without bounds",
         [] { TCriteria c; c.IntervalData = true; c.IntervalType = TTypeChoice::Of(1, "Grade"); return c; }, Head, "EX-1,EX-2,EX-3"},
        {"not like",
         [] {
             TCriteria c;
             c.OptionalFields = true;
             c.Conditions.push_back(Make_Opt_Field_Condition("Name", "Name", TOptFieldKind::Text, sfoNotLike, "%-3", Fixed_Format));
             return c;
         },
         Where("NOT ({id Location}.{id Name} LIKE :Opt1)"), "EX-1,EX-2"},
        {"decimal comma box", [] { return Vertical("1.612,5", ""); }, Where("({id Elevation} >= 1612.5)"), "EX-1,EX-2,EX-3", true},
    };
}

std::string Example_Database(const std::string& dir)
{
    const std::string src = std::string(VN_TEST_DATA_DIR) + "/../../examples/Example_Project/";
    const std::string db = dir + "Example.sqlite";
    Shell(db, ".read " + src + "Example_Project_Schema.sql");
    Shell(db, ".read " + src + "Example_Project_Data.sql");
    return db;
}

struct BoreholeSelectionExample : ::testing::Test {
    TempFolder tmp;
    std::string db;
    TFDConnection c;
    void SetUp() override
    {
        REQUIRE_TOOL("sqlite3");
        db = Example_Database(tmp.dir());
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
    }
    std::string Enabled_Names()
    {
        std::string s = Sqlite3(db, "SELECT group_concat(Name, ',') FROM (SELECT Name FROM Location WHERE Enabled ORDER BY Name);").out;
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        return s;
    }
};

}  // namespace

TEST(BoreholeSelection, OperatorTable)
{
    const char* rows[10][2] = {{"equal to", "="},     {"less than", "<"},     {"greater than", ">"},  {"less than or equal to", "<="},
                               {"greater than or equal to", ">="}, {"does not equal", "<>"}, {"like", "LIKE"}, {"not like", "LIKE"},
                               {"is NULL", "IS NULL"},              {"is not NULL", "IS NOT NULL"}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ(Operator_Row(TOperator(i)).Caption, rows[i][0]) << i;
        EXPECT_STREQ(Operator_Row(TOperator(i)).SQL, rows[i][1]) << i;
        EXPECT_EQ(Operator_Takes_Value(TOperator(i)), i < 8) << i;
    }
}

TEST(BoreholeSelection, StatementsForTheCriteria)
{
    for (const TSqlCase& t : Sql_Cases()) {
        const TFormatSettings& fmt = t.german ? German : Fixed_Format;
        EXPECT_EQ(BuildSelectionSQL(t.criteria(), "SQLite", fmt).SQL, t.sql) << t.name;
    }
    TCriteria c = Circle("1,5", "2", "3");
    c.Outside = true;
    EXPECT_EQ(BuildSelectionSQL(c, "MSAcc", German).SQL,
              Where("NOT  ((({id Easting}  - 1.5)^2 + ({id Northing} - 2)^2 ) <= (3)^2 )"));
    TCriteria t;
    t.TimeData = true;
    t.TimeType = TTypeChoice::Of(7, "Flow");
    t.TimeDates = {QDate(2024, 3, 1), QDate(2024, 3, 31)};
    EXPECT_EQ(BuildSelectionSQL(t, "SQLite", Fixed_Format).SQL,
              Joined("{id Location} " + Join("TmInterval"),
                     "({id TmInterval}.{id SampleDate} BETWEEN {d 2024-03-01} AND {d 2024-04-01}) AND ({id TmIntervalTypeId}=7)"));
    TCriteria a;
    a.WaterLevels = true;
    a.Aquifer = TTypeChoice::Of(3, "Upper");
    EXPECT_EQ(BuildSelectionSQL(a, "SQLite", Fixed_Format).SQL, Joined("{id Location} " + Join("Aquifer"), "({id AquiferTypeId}=3)"));
}

TEST(BoreholeSelection, PolygonCriterion)
{
    TCriteria c;
    c.Surface = true;
    c.SurfaceKind = TSurfaceKind::Polygon;
    c.PolygonName = "Site";
    EXPECT_EQ(BuildSelectionSQL(c, "SQLite").SQL, Head) << "a polygon table that no longer exists adds nothing";
    c.PolygonBhIds = std::vector<int>{};
    try {
        BuildSelectionSQL(c, "SQLite");
        FAIL() << "an empty polygon must stop the builder";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Polygon \"Site\" has no boreholes in it!");
    }
    c.PolygonBhIds = std::vector<int>{2, 5};
    c.Outside = true;
    EXPECT_EQ(BuildSelectionSQL(c, "SQLite").SQL, Where("{id Location}.{id BhId} NOT  IN (2,5)"));
}

// Integer and currency values are parsed in the user's format and bound, never pasted as typed.
TEST(BoreholeSelection, FreeConditionNumbersAreParsedAndBound)
{
    const TOptFieldCondition n = Make_Opt_Field_Condition("Cost", "Cost", TOptFieldKind::Other, sfoGTE, "1.234,5", German);
    ASSERT_TRUE(n.Bound.has_value());
    EXPECT_DOUBLE_EQ(n.Bound->AsFloat(), 1234.5);
    EXPECT_EQ(n.Display, "Cost is greater than or equal to 1.234,5");
    TCriteria c;
    c.OptionalFields = true;
    c.Conditions = {n, Make_Opt_Field_Condition("Depth", "Depth", TOptFieldKind::Float, sfoLT, "2,25", German),
                    Make_Opt_Field_Condition("Code", "Code", TOptFieldKind::Other, sfoEqual, "12", German),
                    Make_Opt_Field_Condition("Comment", "Comment", TOptFieldKind::Text, sfoNull, "", German)};
    const TSelectionStatement s = BuildSelectionSQL(c, "SQLite", German);
    EXPECT_EQ(s.SQL, Where("({id Location}.{id Cost} >= :Opt1) AND ({id Location}.{id Depth} < {e 2.25}) AND "
                           "({id Location}.{id Code} = :Opt2) AND ({id Location}.{id Comment} IS NULL)"));
    ASSERT_EQ(s.Params.size(), 2u);
    EXPECT_EQ(s.Params[1].AsInteger(), 12);
    EXPECT_EQ(Selection_SQL_Text(s), Where("({id Location}.{id Cost} >= {e 1234.5}) AND ({id Location}.{id Depth} < {e 2.25}) AND "
                                           "({id Location}.{id Code} = 12) AND ({id Location}.{id Comment} IS NULL)"));
    const TOptFieldCondition q = Make_Opt_Field_Condition("Name", "Name", TOptFieldKind::Text, sfoEqual, "O'B", German);
    EXPECT_EQ(q.Display, "Name is equal to 'O''B'");
    TCriteria t;
    t.OptionalFields = true;
    t.Conditions = {q};
    EXPECT_EQ(Selection_SQL_Text(BuildSelectionSQL(t, "SQLite")), Where("({id Location}.{id Name} = 'O''B')"));
    for (const char* bad : {"12; DELETE FROM Location", "abc", "1)"})
        EXPECT_THROW(Make_Opt_Field_Condition("Code", "Code", TOptFieldKind::Other, sfoEqual, bad, German), EConvertError) << bad;
    EXPECT_THROW(Make_Opt_Field_Condition("Depth", "Depth", TOptFieldKind::Float, sfoEqual, "x", German), EConvertError);
}

TEST(BoreholeSelection, Summary)
{
    EXPECT_EQ(BuildSummary(TCriteria{}), std::vector<std::string>{"No criteria has been selected."});
    EXPECT_EQ(BuildSummary(Rect("100", "200", "", "20", true), Fixed_Format),
              (std::vector<std::string>{"Boreholes will be Enabled for the following criteria:", "",
                                        "Easting values outside the range from 100 to 200", "Northing values less than or equal to 20"}));
    TCriteria c = Vertical("5", "");
    c.Enables = false;
    c.TimeData = true;
    c.TimeType = TTypeChoice::Of(1, "Flow");
    c.TimeValues = {"1", "1"};
    c.TimeDates = {QDate(2024, 3, 1), QDate(2024, 3, 31)};
    c.WaterLevels = true;
    c.Aquifer = TTypeChoice::Of(2, "Upper");
    c.WaterDates.To = QDate(2024, 3, 31);
    c.Lithology = true;
    c.LithType.Kind = TTypeChoice::Any;
    // The range ends on its Ending Date in words; only the SQL uses the day after.
    EXPECT_EQ(BuildSummary(c, Fixed_Format),
              (std::vector<std::string>{"Boreholes will be Disabled for the following criteria:", "",
                                        "Elevation values greater than or equal to 5", "Contains any Lithology ",
                                        "'Flow' values equal to 1", "Time Interval dates inside the range from 3/1/2024 to 3/31/2024",
                                        "Aquifers contains 'Upper'", "Water Level dates less than 4/1/2024"}));
    TCriteria circle = Circle("1", "2", "3");
    EXPECT_EQ(BuildSummary(circle, Fixed_Format)[2], "Values inside the circle of radius 3");
    EXPECT_EQ(BuildSummary(circle, Fixed_Format)[3], "   centered at 1, 2");
}

TEST(BoreholeSelection, ScriptLinesAndCounts)
{
    std::vector<std::string> lines;
    CommandScriptLines("Select wells", JoinedMemoText({"UPDATE x", " WHERE y"}), lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"EXECUTE: 1 SQLSTATEMENT_CMD Select wells", "GENERAL SQL_STMNT UPDATE x| WHERE y",
                                               "END: SQLSTATEMENT_CMD", ""}));
    EXPECT_EQ(Records_Updated_Text(3), "    3 records updated");
    EXPECT_EQ(Records_Updated_Text(123456), "123456 records updated");
}

TEST(BoreholeSelection, RegisteredPowerMatchesTheMathFunction)
{
    TFDConnection c;
    c.Params().SetDriverID("SQLite");
    c.Params().SetDatabase(":memory:");
    c.Open();
    EXPECT_TRUE(SQLite_Has_Function(c.SQLiteHandle(), "POWER", 2));
    Register_SQLite_Power(c.SQLiteHandle());
    EXPECT_DOUBLE_EQ(c.ExecSQLScalar("SELECT POWER(3, 2)").AsFloat(), 9.0);
    EXPECT_DOUBLE_EQ(c.ExecSQLScalar("SELECT POWER(2.5, 2)").AsFloat(), 6.25);
    EXPECT_TRUE(c.ExecSQLScalar("SELECT POWER(NULL, 2)").IsNull());
    EXPECT_FALSE(SQLite_Has_Function(c.SQLiteHandle(), "NO_SUCH_FN", 2));
}

TEST_F(BoreholeSelectionExample, EveryStatementRunsAndSelectsItsBoreholes)
{
    for (const TSqlCase& t : Sql_Cases()) {
        const TFormatSettings& fmt = t.german ? German : Fixed_Format;
        Shell(db, "UPDATE Location SET Enabled = 0;");
        const TSelectionStatement s = BuildSelectionSQL(t.criteria(), "SQLite", fmt);
        int rows = -1;
        ASSERT_NO_THROW(rows = Apply_Selection(s, vnsmSelect, c)) << t.name;
        EXPECT_EQ(Enabled_Names(), t.enabled) << t.name;
        EXPECT_GE(rows, 0) << t.name;
        // The script form runs the same under the sqlite3 program.
        Shell(db, "UPDATE Location SET Enabled = 0;");
        Shell(db, ExpandSQLMacros(Selection_SQL_Text(s), mkSQLite) + ";");
        EXPECT_EQ(Enabled_Names(), t.enabled) << t.name << " (sqlite3)";
    }
}

TEST_F(BoreholeSelectionExample, FilterModeEnablesOnlyTheMatchesAndRollsBackOnFailure)
{
    EXPECT_EQ(Apply_Selection(BuildSelectionSQL(Vertical("", "1615"), "SQLite"), vnsmFilter, c), 1);
    EXPECT_EQ(Enabled_Names(), "EX-2");

    // The statement fails after every borehole was disabled: the flags must stay as they were.
    TCriteria bad;
    bad.OptionalFields = true;
    bad.Conditions.push_back(Make_Opt_Field_Condition("NoSuchColumn", "X", TOptFieldKind::Other, sfoEqual, "1", Fixed_Format));
    EXPECT_ANY_THROW(Apply_Selection(BuildSelectionSQL(bad, "SQLite"), vnsmFilter, c));
    EXPECT_EQ(Enabled_Names(), "EX-2");
    EXPECT_FALSE(c.InTransaction());
}
