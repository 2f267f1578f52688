/*
 * Checks how SQL text with brace escapes turns into the SQL of one kind of database. A table of
 * cases runs ExpandSQLMacros over names, literals, dates, functions and row limits, and the tests
 * after it cover binding for execution, parameter search, script splitting, lexical checks and
 * refused input. Everything works on strings, so no database is opened. The tests on awkward names
 * chain the helpers: Id_Macro wraps the name, expansion quotes it for the kind, and the splitter
 * must still count one statement.
 */
#include "platform/DbErrors.h"
#include "platform/SQLPreprocessor.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the text before expansion, the kind to expand it for, and the exact text
// that must come out.
struct MacroCase {
    const char* sql;
    TFDRDBMSKind kind;
    const char* expected;
};

// Results are compared character by character, so blanks count. Where a limit becomes TOP, the
// escape at the end disappears but the blank before it stays, hence "SELECT TOP 1 * FROM [T] "
// with its trailing space. In {limit 10, 5} the first number is the offset and the second the row
// count, giving LIMIT 5 OFFSET 10.
const MacroCase kMacroCases[] = {
    // Identifiers are quoted for the kind, embedded quote characters doubled.
    {"SELECT * FROM {id Location}", mkSQLite, "SELECT * FROM \"Location\""},
    {"SELECT * FROM {id Location}", mkMSSQL, "SELECT * FROM [Location]"},
    {"SELECT * FROM {id Location}", mkMSAccess, "SELECT * FROM [Location]"},
    {"SELECT * FROM {id Location}", mkPostgreSQL, "SELECT * FROM \"Location\""},
    {"SELECT * FROM {id Location}", mkMySQL, "SELECT * FROM `Location`"},
    {"{id odd\"name}", mkSQLite, "\"odd\"\"name\""},
    {"{id odd]name}", mkMSSQL, "[odd]]name]"},
    // Boolean literals.
    {"WHERE {id Enabled} = {l True}", mkSQLite, "WHERE \"Enabled\" = 1"},
    {"WHERE {id Enabled} = {l False}", mkMSSQL, "WHERE [Enabled] = 0"},
    {"WHERE {id Enabled} = {l True}", mkMSAccess, "WHERE [Enabled] = True"},
    {"WHERE {id Enabled} = {l false}", mkPostgreSQL, "WHERE \"Enabled\" = FALSE"},
    // Text literals and expressions.
    {"WHERE {id type}={s index}", mkSQLite, "WHERE \"type\"='index'"},
    {"{s it's}", mkMSSQL, "'it''s'"},
    {"{e 1.5 * 2}", mkSQLite, "1.5 * 2"},
    // Dates and times.
    {"{d 2021-03-04}", mkSQLite, "'2021-03-04'"},
    {"{d '2021-03-04'}", mkSQLite, "'2021-03-04'"},
    {"{d 2021-03-04}", mkMSAccess, "#2021-03-04#"},
    {"{d 2021-03-04}", mkMSSQL, "'2021-03-04'"},
    {"{dt 2021-03-04 05:06:07}", mkSQLite, "'2021-03-04 05:06:07'"},
    {"{dt 2021-03-04 05:06:07}", mkMSSQL, "'2021-03-04T05:06:07'"},
    {"{dt 2021-03-04 05:06:07}", mkMSAccess, "#2021-03-04 05:06:07#"},
    {"{t 05:06:07}", mkSQLite, "'05:06:07'"},
    // Scalar functions, nested escapes expanded first.
    {"{fn ROUND({id Depth}, 2)}", mkSQLite, "ROUND(\"Depth\", 2)"},
    {"{fn SUBSTRING({id Name},1,40)}", mkSQLite, "SUBSTR(\"Name\", 1, 40)"},
    {"{fn SUBSTRING({id Name},1,40)}", mkMSSQL, "SUBSTRING([Name], 1, 40)"},
    {"{fn SUBSTRING({id Name},1,40)}", mkMSAccess, "MID([Name], 1, 40)"},
    {"{fn CONVERT( {id Value}, NVARCHAR )}", mkSQLite, "CAST(\"Value\" AS TEXT)"},
    {"{fn CONVERT( {id Value}, FLOAT )}", mkSQLite, "CAST(\"Value\" AS REAL)"},
    {"{fn CONVERT( {id Value}, INT )}", mkSQLite, "CAST(\"Value\" AS INTEGER)"},
    {"{fn CONVERT( {id Value}, DATETIME )}", mkSQLite, "CAST(\"Value\" AS TEXT)"},
    {"{fn CONVERT( {id Value}, FLOAT )}", mkMSSQL, "CONVERT(FLOAT, [Value])"},
    {"{fn CONVERT( {id Value}, SQL_INTEGER )}", mkMSAccess, "CLng([Value])"},
    {"{fn UCASE({id Name})}", mkSQLite, "UCASE(\"Name\")"},
    // Row limits: LIMIT at the end, or TOP after SELECT (and after DISTINCT).
    {"SELECT * FROM {id T} {limit 1}", mkSQLite, "SELECT * FROM \"T\" LIMIT 1"},
    {"SELECT * FROM {id T} {limit 1}", mkMSSQL, "SELECT TOP 1 * FROM [T] "},
    {"SELECT DISTINCT {id A} FROM {id T} {limit 5}", mkMSAccess, "SELECT DISTINCT TOP 5 [A] FROM [T] "},
    {"SELECT * FROM {id T} ORDER BY 1 {limit 10, 5}", mkSQLite, "SELECT * FROM \"T\" ORDER BY 1 LIMIT 5 OFFSET 10"},
    // Nothing is expanded inside quotes or comments; parameters stay in text form.
    {"SELECT '{id X}', \"{l True}\" -- {id Y}\nFROM {id T}", mkMSSQL, "SELECT '{id X}', \"{l True}\" -- {id Y}\nFROM [T]"},
    {"WHERE {id BhId} = :BhId", mkMSSQL, "WHERE [BhId] = :BhId"},
    // Unknown braces are left as they are.
    {"SELECT {unknown thing} FROM x", mkSQLite, "SELECT {unknown thing} FROM x"},
};

}  // namespace

TEST(SQLPreprocessor, ExpandsMacrosPerKindOfDatabase)
{
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the message
    // names the row by its text and kind.
    for (const MacroCase& c : kMacroCases)
        EXPECT_EQ(ExpandSQLMacros(c.sql, c.kind), c.expected) << c.sql << " for " << RDBMSKindName(c.kind);
}

TEST(SQLPreprocessor, BindsValuesForExecutionAndKeepsThemLiteralInSchemaStatements)
{
    // Parameters are numbered first and literals after them, whatever their order in the text.
    // Here :a and :b take ?1 and ?2, so O'Neil becomes ?3 although it stands before :b, and the
    // date becomes ?4. The later :A shares ?1 with :a. Literals[i] therefore belongs to the
    // placeholder ParamNames.size() + 1 + i.
    const TFDPreprocessedSQL p = PreprocessSQLForExecution(
        "SELECT * FROM {id T} WHERE {id A} = :a AND {id N} = {s O'Neil} AND {id D} > {d 2020-01-02} OR {id A} = :A AND {id B} = :b",
        mkSQLite);
    ASSERT_EQ(p.ParamNames, (std::vector<std::string>{"a", "b"}));   // names without case, once each
    EXPECT_EQ(p.Text, "SELECT * FROM \"T\" WHERE \"A\" = ?1 AND \"N\" = ?3 AND \"D\" > ?4 OR \"A\" = ?1 AND \"B\" = ?2");
    ASSERT_EQ(p.Literals.size(), 2u);
    EXPECT_EQ(p.Literals[0].AsString(), "O'Neil");
    // A {d ...} literal is kept as a date value, not as text, so it is turned back into ISO form
    // to be compared.
    EXPECT_EQ(p.Literals[1].Kind(), vkDateTime);
    EXPECT_EQ(DateTimeToIso(p.Literals[1].AsDateTime(), true, false), "2020-01-02");

    // A schema statement keeps its literals in the text, because SQLite takes no bound parameters
    // in a column default. The same {s x} that would be a placeholder in a query is written out as
    // 'x'.
    const TFDPreprocessedSQL ddl = PreprocessSQLForExecution("CREATE TABLE {id T} ({id S} TEXT DEFAULT ({s x}))", mkSQLite);
    EXPECT_TRUE(ddl.Literals.empty());
    EXPECT_EQ(ddl.Text, "CREATE TABLE \"T\" (\"S\" TEXT DEFAULT ('x'))");
}

TEST(SQLPreprocessor, FindsParametersOutsideQuotesCommentsAndLiteralEscapes)
{
    // The colons that must not count are those in quotes, in both kinds of comment, in the :: cast
    // and in the time 12:30:00. A parameter inside {fn ...} does count, since the arguments of a
    // function are ordinary SQL. Names come back in order of appearance with their case kept.
    EXPECT_EQ(SQLParamNames("SELECT ':no' FROM t -- :no\nWHERE a = :One AND b::text = :two /* :no */ AND c = {fn ROUND(:three, 2)} AND d = {t 12:30:00}"),
              (std::vector<std::string>{"One", "two", "three"}));
}

TEST(SQLPreprocessor, RejectsBadEscapes)
{
    // Each line fails for its own reason: an escape that is never closed, a day February does not
    // have, a word that is neither true nor false, and an offset, which the TOP form used for
    // Access cannot express.
    EXPECT_THROW(ExpandSQLMacros("SELECT {id T", mkSQLite), EFDException);
    EXPECT_THROW(ExpandSQLMacros("{d 2021-02-30}", mkSQLite), EFDException);
    EXPECT_THROW(ExpandSQLMacros("{l maybe}", mkSQLite), EFDException);
    EXPECT_THROW(ExpandSQLMacros("SELECT * FROM t {limit 5, 1}", mkMSAccess), EFDException);
}

TEST(SQLPreprocessor, SplitsScriptsAtSemicolonsOutsideQuotesCommentsAndTriggers)
{
    // The semicolons inside quotes, brackets, comments, the {s ...} escape and the trigger body
    // must not split; those that end a statement must.
    const std::string script =
        "CREATE TABLE a (x TEXT DEFAULT 'a;b'); -- c;d\n"
        "INSERT INTO a VALUES ({s e;f});\n"
        "/* g; h */\n"
        "CREATE TRIGGER tr AFTER INSERT ON a BEGIN UPDATE a SET x = 'y'; DELETE FROM a WHERE x = 'z'; END;\n"
        "  ;  ;\n"
        "SELECT \"i;j\" FROM [k;l]";
    const auto s = SplitSQLStatements(script, mkSQLite);
    // The line holding only blanks and semicolons adds no statement. The size is asserted first
    // because the lines below index into the list.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], "CREATE TABLE a (x TEXT DEFAULT 'a;b')");
    // A comment after a semicolon goes with the statement that follows it, and the closing
    // semicolon is not part of any piece.
    EXPECT_EQ(s[1], "-- c;d\nINSERT INTO a VALUES ({s e;f})");
    // The trigger stays in one piece up to its END, past the two semicolons of its body.
    EXPECT_EQ(s[2].substr(s[2].size() - 4), " END");
    EXPECT_EQ(s[3], "SELECT \"i;j\" FROM [k;l]");
}

TEST(SQLPreprocessor, ChecksStatementsLexically)
{
    // An empty string means that nothing was found wrong; otherwise the text says what was left
    // open. The doubled quote in 'a''b' does not end the literal.
    EXPECT_EQ(CheckSQLStatement("SELECT 'a''b', (1 + 2) FROM t /* ok */"), "");
    EXPECT_EQ(CheckSQLStatement("SELECT 'abc FROM t"), "unclosed text literal");
    EXPECT_EQ(CheckSQLStatement("SELECT (1 + 2 FROM t"), "unclosed parenthesis");
    EXPECT_EQ(CheckSQLStatement("SELECT {id T FROM t"), "unclosed escape '{'");
    EXPECT_EQ(CheckSQLStatement("SELECT 1 /* open"), "unclosed comment");
}

TEST(SQLPreprocessor, ANameIsQuotedWholeAndCannotEndItsEscape)
{
    // This name holds the closing brace, quotes, a semicolon and a comment mark, each of which
    // would change the statement if it were read as SQL.
    const std::string evil = "t} SET b='y'; DELETE FROM t; --";
    EXPECT_EQ(Id_Macro("Location"), "{id Location}");
    // A plain name goes into the escape bare, while this one is put in double quotes so that its
    // brace does not close the escape.
    EXPECT_EQ(Id_Macro(evil), "{id \"t} SET b='y'; DELETE FROM t; --\"}");
    const struct {
        TFDRDBMSKind kind;
        const char* expected;
    } kinds[] = {
        {mkSQLite, "UPDATE \"t} SET b='y'; DELETE FROM t; --\" SET \"b\" = 'z'"},
        {mkMSSQL, "UPDATE [t} SET b='y'; DELETE FROM t; --] SET [b] = 'z'"},
        {mkMySQL, "UPDATE `t} SET b='y'; DELETE FROM t; --` SET `b` = 'z'"},
    };
    for (const auto& k : kinds) {
        // The statement is split both after expansion and before it: the quoting of the target
        // kind must hold the name together, and so must the quoted form inside the escape.
        const std::string sql = "UPDATE " + Id_Macro(evil) + " SET {id b} = 'z'";
        EXPECT_EQ(ExpandSQLMacros(sql, k.kind), k.expected) << RDBMSKindName(k.kind);
        EXPECT_EQ(SplitSQLStatements(ExpandSQLMacros(sql, k.kind), k.kind).size(), 1u) << RDBMSKindName(k.kind);
        EXPECT_EQ(SplitSQLStatements(sql, k.kind).size(), 1u);
    }
    // Quote characters of every kind inside the name, doubled where the kind needs it.
    EXPECT_EQ(ExpandSQLMacros(Id_Macro("a\"b]c`d"), mkSQLite), "\"a\"\"b]c`d\"");
    // The quotes Id_Macro adds are undone before the name is quoted again, so only the closing
    // character of the kind is doubled: ] here, the backtick for MySQL, the double quote for
    // SQLite.
    EXPECT_EQ(ExpandSQLMacros(Id_Macro("a\"b]c`d"), mkMSSQL), "[a\"b]]c`d]");
    EXPECT_EQ(ExpandSQLMacros(Id_Macro("a\"b]c`d"), mkMySQL), "`a\"b]c``d`");
    // A bracketed SQL Server name keeps its doubled bracket: the statement does not split there.
    EXPECT_EQ(SplitSQLStatements("SELECT * FROM [x]]; DROP TABLE t; --]", mkMSSQL).size(), 1u);
    // Only identifier escapes outside text literals are expanded, so '{id c}' comes through
    // untouched.
    EXPECT_EQ(ExpandSQLIdentifiers("SELECT " + Id_Macro("a}b") + ", '{id c}' FROM {id T}", mkMSSQL), "SELECT [a}b], '{id c}' FROM [T]");
    // A quoted text literal is held whole too.
    const TFDPreprocessedSQL p = PreprocessSQLForExecution("SELECT 1 WHERE x = {s 'a}; DELETE FROM t; --'} AND y = {s it's}", mkSQLite);
    // The outer quotes of {s 'a}...'} are delimiters and are not part of the value. In {s it's}
    // the text does not start with a quote, so its apostrophe is plain content.
    ASSERT_EQ(p.Literals.size(), 2u);
    EXPECT_EQ(p.Literals[0].AsString(), "a}; DELETE FROM t; --");
    EXPECT_EQ(p.Literals[1].AsString(), "it's");
}

TEST(SQLPreprocessor, NamesThatCannotBeQuotedAreRefused)
{
    // The length is given because a string built from the bare literal would end at the zero byte
    // and hold just "a".
    EXPECT_THROW(QuoteSQLIdentifier(std::string("a\0b", 3), mkSQLite), EFDException);
    // Access gets no doubled form for brackets: a name with ] is refused here, and one with [
    // below, while SQL Server accepts the same ] doubled.
    EXPECT_THROW(QuoteSQLIdentifier("a]b", mkMSAccess), EFDException);
    EXPECT_THROW(ExpandSQLMacros("SELECT * FROM " + Id_Macro("a[b"), mkMSAccess), EFDException);
    EXPECT_EQ(QuoteSQLIdentifier("a]b", mkMSSQL), "[a]]b]");
    // These two are refused while the escape is being built, before a kind of database is known.
    EXPECT_THROW(Id_Macro(""), EDatabaseError);
    EXPECT_THROW(Id_Macro("line\nbreak"), EDatabaseError);
}
