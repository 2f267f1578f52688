// The type tables' whole-table SQL on a copy of the example project's database: references
// counted, moved and removed (the stratigraphy/production pair included) with the sqlite3
// program's counts and foreign-key check before and after, idle types purged, G values
// renumbered, types copied across (into an empty table from 1), duplicate G values, the sort
// statement, and the pattern assistant's keyword rows.

#include "database/Type_Table_Edits.h"

#include "platform/DbVariant.h"
#include "platform/FDConnection.h"
#include "platform/SQLPreprocessor.h"
#include "tests/core/TempFolder.h"
#include "tests/database/DbTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

namespace {

// Each test builds the example project in a temporary SQLite file from its schema and data
// scripts, then calls the type-table functions through conn. Results are read back with the
// separate sqlite3 program through Shell and Ask, so the code under test does not vouch for
// itself; a change must therefore be visible outside conn before it is checked. Tests that move or
// delete rows also run the foreign-key check. The sorting test needs no database, because it only
// turns one SQL text into another.
class Type_Table_Edits : public TempDbTest {
protected:
    void SetUp() override
    {
        TempDbTest::SetUp();
        db = Path("Example_Project.sqlite");
        const std::string example = std::string(VN_TABLES_DIR) + "/../examples/Example_Project/";
        Open_SQLite(conn, db);
        // The schema runs first because the data script fills the tables it creates.
        conn.ExecSQL(Read_Bytes(example + "Example_Project_Schema.sql"));
        conn.ExecSQL(Read_Bytes(example + "Example_Project_Data.sql"));
    }
    // One value as the sqlite3 program prints it.
    std::string Ask(const std::string& Sql) const
    {
        // Only the first output line is returned, and no rows give an empty string.
        const std::vector<std::string> rows = Shell(db, Sql);
        return rows.empty() ? std::string() : rows.front();
    }
    // An unknown name makes Ask return an empty string, on which std::stoi throws, so a wrong name
    // ends the test instead of giving a false id.
    int Strat_Id(const std::string& Name) const { return std::stoi(Ask("SELECT StratTypeId FROM StratType WHERE Name = '" + Name + "';")); }
    // References per unit as "name:stratigraphy/production" lines, by name.
    std::string Strat_References() const
    {
        // The counts are subqueries, not joins, so a unit without references still appears as 0/0
        // and rows of one table do not multiply those of the other. Each entry ends with a space,
        // the last one too.
        std::string s;
        for (const std::string& line :
             Shell(db, "SELECT t.Name || ':' || (SELECT Count(*) FROM Stratigraphy s WHERE s.StratTypeId = t.StratTypeId) || '/' || "
                       "(SELECT Count(*) FROM Production p WHERE p.StratTypeId = t.StratTypeId) FROM StratType t ORDER BY t.Name;"))
            s += line + " ";
        return s;
    }
    void Expect_Keys_Whole() const
    {
        EXPECT_TRUE(Shell(db, "PRAGMA foreign_key_check;").empty()) << "every reference names an existing type";
    }
    // One production row of Upper Shale beside its two stratigraphy rows.
    void Add_Production()
    {
        // Both ids are looked up by name. The two conditions each pick one row, so the cross join
        // inserts a single production row.
        conn.ExecSQL("INSERT INTO Production (BhId, StratTypeId, pYear) SELECT l.BhId, t.StratTypeId, 2020 FROM Location l, StratType t "
                     "WHERE l.Name = 'EX-3' AND t.Name = 'Upper Shale'");
    }
    std::string db;
    TFDConnection conn;
};

TEST_F(Type_Table_Edits, StratigraphyAndProductionCountAsOnePair)
{
    Add_Production();
    // The pair is found in either direction and in any letter case; a table outside it gives an
    // empty string.
    EXPECT_EQ(Fk_Paired_Table("stratigraphy"), "Production");
    EXPECT_EQ(Fk_Paired_Table("PRODUCTION"), "Stratigraphy");
    EXPECT_EQ(Fk_Paired_Table("Lithology"), "");
    const int shale = Strat_Id("Upper Shale");
    EXPECT_EQ(Strat_References(), "Alluvium:3/0 Lower Sandstone:3/0 Upper Shale:2/1 ");
    // Asking about either table gives the sum for both: 2 stratigraphy rows and 1 production row
    // make 3.
    for (const char* table : {"Stratigraphy", "Production"}) EXPECT_EQ(Count_Fk_References(conn, table, "StratTypeId", shale), 3) << table;
    const int clay = std::stoi(Ask("SELECT LithTypeId FROM LithType WHERE Name = 'Clay';"));
    // Lithology has no partner, so its count must equal that of its own rows.
    EXPECT_EQ(Count_Fk_References(conn, "Lithology", "LithTypeId", clay), std::stoi(Ask("SELECT Count(*) FROM Lithology WHERE LithTypeId = " +
                                                                                        std::to_string(clay) + ";")));
}

TEST_F(Type_Table_Edits, MovingAndDeletingReferencesKeepEveryKeyWhole)
{
    Add_Production();
    const int shale = Strat_Id("Upper Shale"), alluvium = Strat_Id("Alluvium"), lower = Strat_Id("Lower Sandstone");
    // Checks the starting state, so that a broken key found later can be put down to the moves and
    // deletions.
    Expect_Keys_Whole();

    // Combining moves the table's own rows only; the deletion rule then moves the pair.
    Move_Fk_References(conn, "Stratigraphy", "StratTypeId", shale, alluvium, false);
    // Without the pair switch, Upper Shale's 2 stratigraphy rows join Alluvium's 3 and its
    // production row stays behind.
    EXPECT_EQ(Strat_References(), "Alluvium:5/0 Lower Sandstone:3/0 Upper Shale:0/1 ");
    // With the switch on, the production row follows although no stratigraphy row is left to move.
    Move_Fk_References(conn, "Stratigraphy", "StratTypeId", shale, lower, true);
    EXPECT_EQ(Strat_References(), "Alluvium:5/0 Lower Sandstone:3/1 Upper Shale:0/0 ");
    // The type can go only now that both tables have released it; any earlier, the production row
    // would refer to a missing type.
    conn.ExecSQL("DELETE FROM StratType WHERE StratTypeId = :k", {TVariant(shale)});
    Expect_Keys_Whole();

    // Naming Production clears the paired table as well: Lower Sandstone goes from 3/1 to 0/0.
    Delete_Fk_References(conn, "Production", "StratTypeId", lower);
    EXPECT_EQ(Strat_References(), "Alluvium:5/0 Lower Sandstone:0/0 ");
    // The 5 rows left are Alluvium's, so the deletion was limited to the one key.
    EXPECT_EQ(Ask("SELECT Count(*) FROM Stratigraphy;"), "5");
    conn.ExecSQL("DELETE FROM StratType WHERE StratTypeId = :k", {TVariant(lower)});
    Expect_Keys_Whole();
    // Alluvium is the last type in the table and is itself left out, so there is no other type to
    // offer.
    EXPECT_EQ(Fk_Other_Types(conn, "StratType", "StratTypeId", alluvium).size(), 0u);
}

TEST_F(Type_Table_Edits, OnlyIdleTypesHiddenFromLegendsArePurged)
{
    // The three new types separate the conditions: hidden and unused, shown and unused, and hidden
    // but used by Production alone.
    conn.ExecSQL("INSERT INTO StratType (Name, ShowInLegend, GValue) VALUES ('Idle Hidden', 0, 4), ('Idle Shown', 1, 5), "
                 "('Produced Hidden', 0, 6)");
    // Alluvium becomes hidden while its stratigraphy rows still refer to it, so hiding a type is
    // not enough to purge it.
    conn.ExecSQL("UPDATE StratType SET ShowInLegend = 0 WHERE Name = 'Alluvium'");
    conn.ExecSQL("INSERT INTO Production (BhId, StratTypeId) SELECT l.BhId, t.StratTypeId FROM Location l, StratType t "
                 "WHERE l.Name = 'EX-1' AND t.Name = 'Produced Hidden'");
    // Only Idle Hidden meets both conditions. Produced Hidden survives although the call names
    // just Stratigraphy, which shows that the paired table is consulted too.
    EXPECT_EQ(Delete_Unused_Types(conn, "StratType", "StratTypeId", "Stratigraphy"), 1);
    EXPECT_EQ(Shell(db, "SELECT Name FROM StratType ORDER BY Name;"),
              (std::vector<std::string>{"Alluvium", "Idle Shown", "Lower Sandstone", "Produced Hidden", "Upper Shale"}));
    Expect_Keys_Whole();
}

TEST_F(Type_Table_Edits, RenumberGivesOneToNInTheOrderGiven)
{
    // The rows that refer to lithology types go before the types themselves.
    conn.ExecSQL("DELETE FROM Lithology");
    conn.ExecSQL("DELETE FROM LithType");
    // The starting values have gaps and a tie at 7, neither of which may affect the new numbers.
    conn.ExecSQL("INSERT INTO LithType (Name, GValue) VALUES ('A', 5), ('B', 7), ('C', 7), ('D', 20)");
    Renumber_Type_GValues(conn, "LithType", {"A", "B", "C", "D"});
    // The cast removes the decimal part, since G values are stored as real numbers and would print
    // as 1.0.
    EXPECT_EQ(Shell(db, "SELECT Name || '=' || CAST(GValue AS INT) FROM LithType ORDER BY GValue;"),
              (std::vector<std::string>{"A=1", "B=2", "C=3", "D=4"}));
    // In the order shown (descending here); a name met twice keeps the last number.
    Renumber_Type_GValues(conn, "LithType", {"D", "C", "B", "C", "A"});
    // C is given 2 and then 4, so 2 is left unused and A, the fifth entry, gets 5.
    EXPECT_EQ(Shell(db, "SELECT Name || '=' || CAST(GValue AS INT) FROM LithType ORDER BY Name;"),
              (std::vector<std::string>{"A=5", "B=3", "C=4", "D=1"}));
    // An empty list has to be accepted; the test only requires that the call does not throw.
    Renumber_Type_GValues(conn, "LithType", {});
}

TEST_F(Type_Table_Edits, CopiedTypesFollowTheTargetsHighestGValueOrStartAtOne)
{
    // An empty string means that the kind of type has no table to copy from.
    EXPECT_EQ(Copy_Types_Source(lttLith), "StratType");
    EXPECT_EQ(Copy_Types_Source(lttStrat), "LithType");
    EXPECT_EQ(Copy_Types_Source(lttZerezIviri), "LithType");
    EXPECT_EQ(Copy_Types_Source(lttAquifer), "");

    // An empty target has no highest G value: the copies start at 1 in the source's order.
    conn.ExecSQL("DELETE FROM ZerezIviriType");
    // The copies keep their pattern as well as their name, as the number after the slash shows.
    EXPECT_EQ(Copy_Missing_Types(conn, "ZerezIviriType", "LithType"), 3);
    EXPECT_EQ(Shell(db, "SELECT Name || '=' || CAST(GValue AS INT) || '/' || PatternTypeId FROM ZerezIviriType ORDER BY GValue;"),
              (std::vector<std::string>{"Sand=1/5", "Clay=2/12", "Gravel=3/20"}));
    EXPECT_EQ(Copy_Missing_Types(conn, "ZerezIviriType", "LithType"), 0) << "a second run copies nothing";

    // Names already present (letter case aside) stay single; the others follow the highest.
    conn.ExecSQL("UPDATE StratType SET Name = 'SAND' WHERE Name = 'Alluvium'");
    // Sand matches SAND, so two of the three types are copied, and the rows already present keep
    // their values 1 to 3.
    EXPECT_EQ(Copy_Missing_Types(conn, "StratType", "LithType"), 2);
    EXPECT_EQ(Shell(db, "SELECT Name || '=' || CAST(GValue AS INT) FROM StratType ORDER BY GValue;"),
              (std::vector<std::string>{"SAND=1", "Upper Shale=2", "Lower Sandstone=3", "Clay=6", "Gravel=7"}));
}

TEST_F(Type_Table_Edits, CopyStatementQuotesItsNamesForTheDatabase)
{
    // A name with a closing bracket breaks a bracketed statement but not a quoted one.
    conn.ExecSQL("CREATE TABLE \"Odd]Types\" AS SELECT * FROM LithType WHERE 0");
    // The table was created from a SELECT with a false condition, so it has LithType's columns but
    // no rows and takes all three types.
    EXPECT_EQ(Copy_Missing_Types(conn, "Odd]Types", "LithType"), 3);
    EXPECT_EQ(Ask("SELECT Min(GValue) FROM \"Odd]Types\";"), "1.0");
    // The statement is written with {id ...} marks, which the expansion turns into the quoting of
    // the chosen database; for SQLite that is double quotes.
    const std::string sql = ExpandSQLIdentifiers(Copy_Types_SQL("LithType", "StratType"), mkSQLite);
    EXPECT_EQ(sql.find('['), std::string::npos) << sql;
    EXPECT_NE(sql.find("\"GValue\""), std::string::npos) << sql;
}

TEST_F(Type_Table_Edits, DuplicateGValuesAreFoundAndAsked)
{
    EXPECT_FALSE(Has_Duplicate_GValues(conn, "LithType"));
    // Gives all rows the same value, which makes the duplicates certain whatever the example data
    // holds.
    conn.ExecSQL("UPDATE LithType SET GValue = 1");
    EXPECT_TRUE(Has_Duplicate_GValues(conn, "LithType"));
    EXPECT_EQ(Duplicate_GValue_Title("G-Value"), "Duplicate G-Value values");
    // The question turns the type's name into a plural, here by adding an s.
    EXPECT_EQ(Duplicate_GValue_Question("Litho Type", "G-Value"),
              "There are Litho Types with duplicate values for G-Value.  Do you want to fix this now?\r\n"
              "(Hint: There is a renumber option on the edit menu.)");
    // A name already ending in s gets no second one; the 24 characters compared end just after
    // "Names ".
    EXPECT_EQ(Duplicate_GValue_Question("Aquifer Names", "Order").substr(0, 24), "There are Aquifer Names ");
}

TEST(Type_Table_Sort, TitleClicksChangeOnlyTheOrderClause)
{
    // The WHERE clause is there to show that only the text from ORDER BY onwards is replaced.
    const std::string base = "SELECT {id Name}, {id GValue} FROM {id LithType} WHERE {id Name} <> 'undefined'";
    // A first click sorts ascending and further clicks on the same field alternate. Another field
    // starts ascending again. The last row shows that a field with its table in front is
    // recognised when it comes first, and that further sort fields are dropped.
    struct Case {
        std::string sql, field, expected;
    } cases[] = {
        {base, "Name", base + " ORDER BY {id Name}"},
        {base + " ORDER BY {id Name}", "Name", base + " ORDER BY {id Name} DESC"},
        {base + " ORDER BY {id Name} DESC", "Name", base + " ORDER BY {id Name}"},
        {base + " order by {id Name}", "GValue", base + " ORDER BY {id GValue}"},
        {base + " ORDER BY {id LithType}.{id GValue}, {id Name}", "GValue", base + " ORDER BY {id GValue} DESC"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fk_Sort_SQL(c.sql, c.field), c.expected) << c.sql;

    // Starts as true, so the false expected below proves that the function sets it even when there
    // is no ORDER BY.
    bool desc = true;
    EXPECT_EQ(Fk_Order_Field(base, &desc), "");
    EXPECT_FALSE(desc);
    // Only the first sort field is returned, without its table name.
    EXPECT_EQ(Fk_Order_Field(base + " ORDER BY {id StratType}.{id GValue}, {id Depth1}", &desc), "GValue");
    EXPECT_EQ(Fk_Order_Field(base + " ORDER BY {id GValue} DESC", &desc), "GValue");
    EXPECT_TRUE(desc);
    // Identifiers already in double quotes are read as well as the {id ...} form.
    EXPECT_EQ(Fk_Order_Field(base + " ORDER BY \"Name\"", &desc), "Name");
}

TEST_F(Type_Table_Edits, PatternKeywordsAddMissingTypesAndReplaceMatchingPatterns)
{
    // Makes 12 the highest G value, so that added types have to continue at 13.
    conn.ExecSQL("UPDATE LithType SET GValue = 12 WHERE Name = 'Gravel'");
    // Each row holds a switch, a keyword and a pattern written as
    // index/size/background/foreground/thickness. Only rows whose switch is "1" and whose keyword
    // is not empty are used, which rules out Silt, Marl and the row without a name.
    const std::vector<TPattern_Keyword> rows = {
        {"1", "sand", "9/2/255/0/3"},      // an existing type in other letters
        {"1", "Peat", "29/1/1000/2000/1"}, {"0", "Silt", "16"}, {"Y", "Marl", "19"},
        {"1", "", "3"},                    {"1", "Coal", "-4"},
        {"1", "SAND", "8/1.5/65535/255/2"},
    };
    // Peat and Coal are added; both spellings of sand match the existing type.
    EXPECT_EQ(Add_Pattern_Keywords(conn, "LithType", rows), 2);
    // The condition selects just the added rows. Coal's "-4" ends as index 0, and the parts it
    // does not give take the defaults 3.0, 16777215, 0 and 1.
    EXPECT_EQ(Shell(db, "SELECT Name || '=' || CAST(GValue AS INT) || ' ' || PatternTypeId || '/' || PatternSize || '/' || Background || "
                        "'/' || Foreground || '/' || PatternThick || ' ' || ShowInLegend FROM LithType WHERE GValue > 12 ORDER BY GValue;"),
              (std::vector<std::string>{"Peat=13 29/1.0/1000/2000/1 1", "Coal=14 0/3.0/16777215/0/1 1"}));

    // Clay has no keyword, so this snapshot of its columns must read the same after the
    // replacement.
    const std::string clay_before = Ask("SELECT Name || GValue || ShowInLegend || FillPercent || PatternTypeId FROM LithType WHERE Name = 'Clay';");
    // The result counts types and not rows: sand is matched twice but counted once.
    EXPECT_EQ(Replace_Pattern_Keywords(conn, "LithType", rows), 3);  // Coal, Peat, Sand
    EXPECT_EQ(Ask("SELECT Name || ' ' || PatternTypeId || '/' || PatternSize || '/' || Background || '/' || Foreground || '/' || "
                  "PatternThick || ' ' || CAST(GValue AS INT) FROM LithType WHERE Name = 'Sand';"),
              "Sand 8/1.5/65535/255/2 1") << "the last matching row wins; the name and G value stay";
    EXPECT_EQ(Ask("SELECT Name || GValue || ShowInLegend || FillPercent || PatternTypeId FROM LithType WHERE Name = 'Clay';"), clay_before);

    // A kind of type without a keyword file gives an empty string.
    EXPECT_EQ(Pattern_Keyword_File(lttLith), "Lithology_Patterns.vnDat");
    EXPECT_EQ(Pattern_Keyword_File(lttWellConst), "Construction_Patterns.vnDat");
    EXPECT_EQ(Pattern_Keyword_File(lttBitmap), "");
}

}  // namespace
