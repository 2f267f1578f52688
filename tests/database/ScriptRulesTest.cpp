// The rules of the schema scripts on small dictionaries: creation order, column and index
// texts per kind of database, unique index names, and writing a script for an administrator.

#include "tests/database/DbTestEnv.h"
#include "tests/database/MasterSource.h"

#include "platform/DialogScript.h"

namespace {

// Feeds a small dictionary through the script builder and checks the exact SQL for each kind of
// database. The tables are listed against the order they need, share the index name Name_IX, and
// include a cycle and a table referring to itself, so ordering and naming have real work to do.
// The fixture builds dictionary files from this text, and Script turns them into a script with
// names and literals still in neutral {id ...} and {l ...} form. Some tests then run the SQLite
// script or write it out in final form.
const char* const kSmall = R"(
TABLE Gamma
  GammaId Integer key
  BetaId Integer fk=Beta.BetaId:Name
  AlphaId Integer fk=Alpha.AlphaId:Name
  Name String(20)
  INDEX Name_IX unique : Name desc, GammaId
TABLE Beta
  BetaId Integer key auto
  AlphaId Integer required fk=Alpha.AlphaId:Name
  Name String(20)
  INDEX Name_IX : Name
TABLE Alpha
  AlphaId Integer key auto
  Name String(20) default="O'Brien"
  Flag Boolean default=yes
  Other Boolean
  Notes Memo
  INDEX Alpha_PK primary unique : AlphaId
  INDEX Name_IX : Name
  INDEX Single : Name
TABLE Aardvark
  AardvarkId Integer key auto
  ZetaId Integer fk=Zeta.ZetaId:ZetaId
TABLE Zeta
  ZetaId Integer key auto
TABLE Mutual1
  Mutual1Id Integer key auto
  Other Integer fk=Mutual2.Mutual2Id:Mutual2Id
TABLE Mutual2
  Mutual2Id Integer key auto
  Other Integer fk=Mutual1.Mutual1Id:Mutual1Id
TABLE Self
  SelfId Integer key auto
  Parent Integer fk=Self.SelfId:SelfId
)";

// Builds a fresh dictionary in the temporary folder for each test, so tests may edit or delete its
// records.
class ScriptRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        logger = std::make_shared<TRecordingLogger>();
        dict.Configure(Master_Folder(), tmp.dir(), logger);
        // The files have to exist before OpenDictionary reads them.
        Build_Master_Dictionary(Small_Source(kSmall), tmp.dir() + "dict/");
        dict.OpenDictionary(tmp.dir() + "dict/", nullptr, false, false);
    }
    void TearDown() override { dict.CloseDictionary(); }
    std::string Script(TFDRDBMSKind kind)
    {
        std::string s;
        dict.CreateNewDatabaseScript("P", s, kind);
        return s;
    }
    // Gives npos when the part is missing, so EXPECT_NE against npos means present and EXPECT_EQ
    // means absent.
    static size_t Pos(const std::string& s, const std::string& part) { return s.find(part); }

    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> logger;
    TdmDict dict;
};

}  // namespace

TEST_F(ScriptRules, TablesComeInTheOrderTheirForeignKeysNeed)
{
    std::vector<std::string> order;
    dict.TablesInCreateOrder(order);
    std::vector<std::string> names;
    // Each entry is "id=name"; only the part after the equals sign is kept.
    for (const auto& line : order) names.push_back(line.substr(line.find('=') + 1));
    // Alpha refers to nothing and comes first, Beta needs Alpha, Gamma needs both, and Zeta has to
    // precede Aardvark, although the text lists nearly all of them the other way round.
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Zeta", "Aardvark"}))
        << "tables on a cycle of foreign keys, or referring to themselves, are left out";
    // Alpha is the third table of the text, so the id survives the reordering.
    EXPECT_EQ(order[0], "3=Alpha");
}

TEST_F(ScriptRules, SQLiteColumnsKeysAndUniqueIndexNames)
{
    const std::string s = Script(mkSQLite);
    // The apostrophe of O'Brien is doubled, "yes" becomes {l True}, and the Boolean without a
    // default gets {l False}, because it cannot be null.
    EXPECT_NE(Pos(s, "CREATE TABLE {id Alpha} ( \r\n  {id AlphaId} INTEGER PRIMARY KEY , \r\n"
                     "  {id Name} NVARCHAR(20) NULL DEFAULT ('O''Brien') COLLATE nocase, \r\n"
                     "  {id Flag} BIT NOT NULL DEFAULT ({l True}), \r\n"
                     "  {id Other} BIT NOT NULL DEFAULT ({l False}), \r\n"
                     "  {id Notes} NTEXT NULL)| \r\n"),
              std::string::npos)
        << s;
    // Beta requires its AlphaId, hence NOT NULL; the reference stands in the column itself.
    EXPECT_NE(Pos(s, "  {id AlphaId} INT NOT NULL REFERENCES {id Alpha} ( {id AlphaId} ) "), std::string::npos);
    EXPECT_NE(Pos(s, "CREATE INDEX {id Name_IX} ON {id Alpha} ({id Name}  ASC)| \r\n"), std::string::npos);
    EXPECT_NE(Pos(s, "CREATE INDEX {id Single} ON {id Alpha} ({id Name}  ASC)| \r\n"), std::string::npos);
    // SQLite index names are unique across the database. In creation order Alpha keeps Name_IX,
    // Beta gets Name01_IX and Gamma Name02_IX, with the number placed before the underscore.
    EXPECT_NE(Pos(s, "CREATE INDEX {id Name01_IX} ON {id Beta} ({id Name}  ASC)| \r\n"), std::string::npos);
    EXPECT_NE(Pos(s, "CREATE UNIQUE INDEX {id Name02_IX} ON {id Gamma} ({id Name}  DESC, {id GammaId}  ASC)| \r\n"), std::string::npos);
    EXPECT_EQ(Pos(s, "ALTER TABLE"), std::string::npos) << "foreign keys are column clauses on SQLite";
    // Tables left out of the creation order do not appear in the script at all.
    EXPECT_EQ(Pos(s, "Mutual"), std::string::npos);

    // Names the database already uses are avoided too; a name without '_' gets its number at the end.
    dict.IndexLst = std::make_unique<TNameSet>(TNameSet{"Name_IX", "single"});
    // TableIndexesSQL writes the indexes of the current table and takes the used names from
    // IndexLst, which must be filled beforehand.
    dict.PositionTable("Alpha");
    std::string more;
    dict.TableIndexesSQL(more, mkSQLite);
    EXPECT_NE(Pos(more, "{id Name01_IX}"), std::string::npos) << more;
    // The list holds "single" in lower case, so names clash regardless of case.
    EXPECT_NE(Pos(more, "{id Single01}"), std::string::npos) << more;
    dict.IndexLst.reset();

    // The script really runs.
    TFDConnection conn;
    conn.Params().SetDriverID("SQLite");
    conn.Params().SetDatabase(tmp.dir() + "small.sqlite");
    EXPECT_TRUE(dict.ExecuteDDLScript(conn, s, true));
    // Only Notes is given, so the row read back shows the three defaults as SQLite stored them:
    // O'Brien, 1 and 0.
    conn.ExecSQL("INSERT INTO {id Alpha} ({id Notes}) VALUES ('n')");
    conn.Close();
    EXPECT_EQ(Sqlite3(tmp.dir() + "small.sqlite", "SELECT Name, Flag, Other FROM Alpha;").out, "O'Brien|1|0\n");
}

TEST_F(ScriptRules, SqlServerAndAccessAddForeignKeysAfterTheTables)
{
    const std::string mssql = Script(mkMSSQL);
    // Alpha's key is marked auto and becomes an IDENTITY column; Gamma's is not and stays a plain
    // INT.
    EXPECT_NE(Pos(mssql, "  {id AlphaId} INT IDENTITY NOT NULL"), std::string::npos);
    EXPECT_NE(Pos(mssql, "  {id GammaId} INT NOT NULL"), std::string::npos);
    EXPECT_NE(Pos(mssql, ",\r\n  CONSTRAINT {id Gamma_PK} PRIMARY KEY ( {id GammaId} ))| "), std::string::npos);
    EXPECT_NE(Pos(mssql, "{id Name} NVARCHAR(20) NULL DEFAULT ('O''Brien'), "), std::string::npos);
    EXPECT_NE(Pos(mssql, "CREATE INDEX {id Name_IX} ON {id Beta}"), std::string::npos) << "index names are per table here";
    const size_t lastTable = mssql.rfind("CREATE TABLE");
    // Constraints are numbered from zero within a table: Beta's one key is FK00, and AlphaId, the
    // second foreign key of Gamma, is FK01.
    const size_t firstKey = Pos(mssql, "ALTER TABLE {id Beta} ADD CONSTRAINT {id Beta_FK00} FOREIGN KEY( {id AlphaId} ) REFERENCES {id Alpha} ( {id AlphaId} ) |\r\n");
    ASSERT_NE(firstKey, std::string::npos) << mssql;
    // With all keys after the last CREATE TABLE, each referenced table exists by the time its key
    // is added.
    EXPECT_GT(firstKey, lastTable);
    EXPECT_NE(Pos(mssql, "ALTER TABLE {id Gamma} ADD CONSTRAINT {id Gamma_FK01} FOREIGN KEY( {id AlphaId} )"), std::string::npos);

    const std::string access = Script(mkMSAccess);
    EXPECT_EQ(Pos(access, "DEFAULT"), std::string::npos) << "Access columns get no defaults";
    EXPECT_NE(Pos(access, "  {id AlphaId} AUTOINCREMENT NOT NULL"), std::string::npos);
    EXPECT_NE(Pos(access, "{id Name} TEXT(20) NULL"), std::string::npos);
    EXPECT_NE(Pos(access, "{id Flag} YESNO NOT NULL"), std::string::npos);
    EXPECT_NE(Pos(access, "{id Notes} MEMO NULL"), std::string::npos);
    EXPECT_NE(Pos(access, "{id Gamma_FK00}"), std::string::npos);

    const std::string pg = Script(mkPostgreSQL);
    EXPECT_NE(Pos(pg, "{id Name} VARCHAR(20) NULL DEFAULT ('O''Brien')"), std::string::npos);
    EXPECT_NE(Pos(pg, "{id Flag} BOOLEAN NOT NULL DEFAULT ({l True})"), std::string::npos);
    EXPECT_NE(Pos(pg, "{id Notes} TEXT NULL"), std::string::npos);
    // PostgreSQL keeps index names unique within a schema, so they are numbered as on SQLite.
    EXPECT_NE(Pos(pg, "{id Name01_IX}"), std::string::npos);
}

TEST_F(ScriptRules, ColumnOfATypeTheDictionaryLacksIsRefused)
{
    // The type table is normally read-only; the lock is lifted just for this deletion and set
    // again before the script is built.
    dict.cdFieldType.SetReadOnly(false);
    ASSERT_TRUE(dict.cdFieldType.Locate("Name", TVariant("Memo")));
    dict.cdFieldType.Delete();
    dict.cdFieldType.SetReadOnly(true);
    std::string s;
    try {
        dict.CreateNewDatabaseScript("P", s, mkSQLite);
        // Reached only if no exception came. Notes in Alpha is the one Memo field, so the message
        // has to name it.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unknown field type requested for the field Notes ()");
    }
    // The name list has to be gone after an exception too, or the next script would start with
    // names already taken.
    EXPECT_EQ(dict.IndexLst, nullptr);
    EXPECT_EQ(TdmDict::ColTypeFt("Symbol"), ftInteger);
    EXPECT_EQ(TdmDict::ColTypeFDDataType("Memo"), dtWideMemo);
    EXPECT_EQ(TdmDict::ColTypeFt("string"), ftUnknown) << "type names compare exactly";
}

TEST_F(ScriptRules, ScriptIsWrittenWhereTheUserChooses)
{
    TFDConnection conn;
    // The connection is never opened; its driver alone decides that the file gets brackets and GO
    // lines.
    conn.Params().SetDriverID("MSSQL");
    const std::string file = tmp.dir() + "create.sql";
    {
        TScriptedDialogs dialogs;
        TDialogAnswer answer;
        answer.ModalResult = mrOk;
        answer.Value = file;
        answer.Files = {file};
        dialogs.Expect(TDialogKind::dkSaveFile, "Save SQL Script As", answer);
        dict.ReportScript(conn, Script(mkMSSQL));
        // An ASSERT, since the lines after it index the first dialog.
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].DefaultExt, "sql");
        EXPECT_EQ(dialogs.Asked()[0].InitialDir, dict.CurrentPath());
        EXPECT_EQ(dialogs.Asked()[0].Filter, "SQL Script Files (*.sql)|*.sql|Text Files (*.txt)|*.txt|All files (*.*)|*.*");
    }
    const std::string text = Read_Bytes(file);
    EXPECT_NE(text.find("CREATE TABLE [Alpha] ( \r\n  [AlphaId] INT IDENTITY NOT NULL"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nGO\r\n"), std::string::npos);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkSaveFile, "", mrCancel);
        // A different script, so the file would change if cancelling still wrote it.
        dict.ReportScript(conn, "DROP TABLE {id X}|");
    }
    EXPECT_EQ(Read_Bytes(file), text) << "cancelling writes nothing";
}

TEST_F(ScriptRules, ScriptEngineReportsToTheLog)
{
    logger->Lines.clear();
    dict.FDScript1ConsolePut("Macro: new value", soMacro);
    dict.FDScript1ConsolePut("Macro: old value", soMacro);
    dict.FDScript1ConsolePut("bad statement", soError);
    dict.FDScript1ConsolePut("CREATE TABLE x", soCommand);
    dict.FDScript1ConsolePut("just information", soInfo);
    // A macro line loses "Macro:" but keeps the blank after it. The line with the old value and
    // the plain information are not logged; errors and commands pass unchanged.
    EXPECT_EQ(logger->Lines, (std::vector<std::string>{" new value", "bad statement", "CREATE TABLE x"}));
    // With no script running the progress is reported as 0.
    dict.FDScript1Progress();
    EXPECT_EQ(logger->LastPercent, 0);
}

TEST_F(ScriptRules, ADefaultIsALiteralWhateverTheDictionaryHolds)
{
    // Edits the default of an Integer field in place, so each later script is built from the new
    // value. PositionTable comes first because building a script moves the cursors.
    auto setDefault = [&](const std::string& value) {
        dict.PositionTable("Aardvark");
        ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("ZetaId")));
        dict.cdField.Edit();
        dict.cdField.FieldByName("DefaultValue").SetAsString(value);
        dict.cdField.Post();
    };
    // The blanks around the number are trimmed and it is written unquoted, as DEFAULT (12).
    setDefault(" 12 ");
    EXPECT_NE(Pos(Script(mkSQLite), "{id ZetaId} INT NULL DEFAULT (12)"), std::string::npos) << "a number stays a number";
    // Text that is not a number is quoted as a whole, so its parenthesis, semicolons and dashes
    // stay data inside one literal, even for an INT column.
    setDefault("0); DROP TABLE Alpha; --");
    const std::string s = Script(mkSQLite);
    EXPECT_NE(Pos(s, "{id ZetaId} INT NULL DEFAULT ('0); DROP TABLE Alpha; --')"), std::string::npos) << s;
    TFDConnection conn;
    conn.Params().SetDriverID("SQLite");
    conn.Params().SetDatabase(tmp.dir() + "small.sqlite");
    EXPECT_TRUE(dict.ExecuteDDLScript(conn, s, true));
    // The script has run to its end, and Alpha still being there shows that the text in the
    // default was stored and not executed.
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM sqlite_master WHERE name = 'Alpha'").AsInteger(), 1);
}
