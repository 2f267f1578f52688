/*
 * Checks the coordinate system search against the same query run by the sqlite3 program, so
 * expected rows come from the database in use and not from a fixed list. Terms are collected in
 * TCrs_Search, joined by AND or, with Use_Or, by OR, and Run returns sorted lines of authority,
 * code and name.
 */
#include "coords/CrsSearch.h"
#include "platform/FDConnection.h"
#include "tests/coords/CoordsTestEnv.h"
#include "tests/coords/Tiff_Test_Support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// The same search through the sqlite3 program, the terms written as SQL literals.
std::vector<std::string> Sqlite3_Rows(const std::vector<std::string>& terms, bool use_or)
{
    std::string where;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // Doubles each apostrophe, as SQL literals require: M'poraloko becomes M''poraloko.
        std::string lit;
        for (char c : terms[i])
            lit += c == '\'' ? std::string("''") : std::string(1, c);
        where += (i ? (use_or ? " OR " : " AND ") : "") + std::string("name LIKE '%") + lit + "%'";
    }
    const std::string sql = "SELECT auth_name || ':' || code || ' - ' || name FROM crs_view WHERE table_name = "
                            "'projected_crs' AND (" + where + ");";
    TempFolder dir;
    // Passing the query through a file keeps its quotes away from the shell.
    Write_Bytes(dir.file("q.sql"), sql);
    std::istringstream in(Run_Program("sqlite3 -readonly '" + Proj_Database_Path() + "' < " + dir.file("q.sql")));
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    // The query has no ORDER BY, so sorting makes the lists comparable.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

TEST(CrsSearch, RowsEqualThoseOfTheSqliteProgram)
{
    TFDConnection db;
    Open_Proj_Database(db, Proj_Database_Path());
    TCrs_Search s;
    EXPECT_TRUE(s.Run(db).empty());  // no terms, no search
    ASSERT_TRUE(s.Add("UTM"));
    ASSERT_TRUE(s.Add("13N"));
    // A term that differs only in case counts as a duplicate and is refused, as is an empty one.
    EXPECT_FALSE(s.Add("utm"));
    EXPECT_FALSE(s.Add(""));
    EXPECT_EQ(s.Terms.size(), 2u);

    const std::vector<std::string> both = s.Run(db);
    EXPECT_EQ(both, Sqlite3_Rows(s.Terms, false));
    EXPECT_GT(both.size(), 10u);
    EXPECT_NE(std::find(both.begin(), both.end(), "EPSG:32613 - WGS 84 / UTM zone 13N"), both.end());
    s.Use_Or = true;
    const std::vector<std::string> either = s.Run(db);
    EXPECT_EQ(either, Sqlite3_Rows(s.Terms, true));
    EXPECT_GT(either.size(), both.size());

    // An apostrophe or a quote is a letter of the name, nothing else.
    TCrs_Search q;
    q.Add("M'poraloko");
    EXPECT_EQ(q.Run(db), Sqlite3_Rows(q.Terms, false));
    EXPECT_EQ(q.Run(db).size(), 2u);
    q.Clear();
    // Pasted raw into the statement, this text would end the literal and match every row. As a
    // plain term it matches no name.
    q.Add("x' OR '1'='1");
    EXPECT_TRUE(q.Run(db).empty());
    q.Clear();
    q.Add("\"");
    EXPECT_EQ(q.Run(db), Sqlite3_Rows(q.Terms, false));

    // Removes "UTM", the first term. The remaining one does not appear in the SQL text itself.
    s.Remove(0);
    EXPECT_EQ(s.Terms, std::vector<std::string>{"13N"});
    EXPECT_EQ(s.SQL().find("13N"), std::string::npos);
}

TEST(CrsSearch, ResultLinesGiveAuthorityAndCode)
{
    EXPECT_EQ(Crs_Result_Code("EPSG:32613 - WGS 84 / UTM zone 13N"), "EPSG:32613");
    // The code ends at the first " - ", even when a long name contains another.
    EXPECT_EQ(Crs_Result_Code("ESRI:102003 - " + std::string(140, 'n') + " - more"), "ESRI:102003");
    // The database is never changed.
    TFDConnection db;
    Open_Proj_Database(db, Proj_Database_Path());
    EXPECT_ANY_THROW(db.ExecSQL("CREATE TABLE vn_probe (a)"));
}
