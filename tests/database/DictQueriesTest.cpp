// The dictionary's answers to other subsystems: field lists, the sort-list check, export SQL
// and the grids' queries with their fields, on a database made from the master dictionary.

#include "tests/database/DbTestEnv.h"
#include "tests/database/MasterSource.h"

#include "core/TypeDefs.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu2.h"

#include <cstdlib>

namespace {

// Asks the dictionary for field lists, export statements and grid queries, and checks both their
// text and what they return from a real SQLite database. Open copies a master into a numbered
// folder, opens it and makes a database from it; Fill adds a few rows whose values the tests
// trace. Generated statements keep their macros and go two ways: expanded through the sqlite3
// program with Run, or through conn as the query of a grid. A grid query comes from
// CreateDataSetf, gets its fields from CreatePersistentFields and is opened after that. Queries
// belong to a TDataSetOwner, whose list shows what was created.
class DictQueries : public ::testing::Test {
protected:
    void SetUp() override { Open(Master_Folder()); }
    void TearDown() override
    {
        conn.Close();
        dict.CloseDictionary();
    }
    // The dictionary copied from a master folder into the project, and a database made from it.
    void Open(const std::string& master)
    {
        // A test may call Open again with another master, so whatever SetUp opened is closed
        // first.
        conn.Close();
        dict.CloseDictionary();
        folder = Open_Project_Dictionary(dict, tmp.dir(), log, master, "System" + std::to_string(++opened) + "/");
        // Uses the number that the line above has just raised: SetUp gets System1/ and
        // Wells1.sqlite, a second call System2/ and Wells2.sqlite. Nothing from the first round is
        // reused.
        db = tmp.dir() + "Wells" + std::to_string(opened) + ".sqlite";
        ASSERT_TRUE(Make_Project_Database(dict, conn, db));
    }
    void Fill()
    {
        // Borehole 3 has a position that shows up in computed coordinates, borehole 7 sits at
        // zero. Enabled is not given, and exports of enabled boreholes still return borehole 3, so
        // its default counts as enabled.
        conn.ExecSQL("INSERT INTO {id Location} ({id BhId}, {id Name}, {id Easting}, {id Northing}, {id Elevation}) VALUES "
                     "(3, 'A', 100, 200, 50), (7, 'B', 0, 0, 0)");
        conn.ExecSQL("INSERT INTO {id PointType} ({id PointTypeId}, {id Name}) VALUES (2, 'pH'), (5, 'EC')");
        // Both points belong to borehole 3, and their Z is the negative depth, to be added to the
        // elevation of 50.
        conn.ExecSQL("INSERT INTO {id Point} ({id PointId}, {id BhId}, {id PointTypeId}, {id Depth}, {id Value}, {id X}, {id Y}, {id Z}) "
                     "VALUES (4, 3, 2, 1.5, 7.2, 1, 2, -1.5), (8, 3, 5, 2.5, 300, 1, 2, -2.5)");
        // The values run against the depths on purpose: Top lies above Base but has 20 against 10.
        // Sorting by value and sorting by depth therefore give opposite orders for borehole 3.
        conn.ExecSQL("INSERT INTO {id StratType} ({id StratTypeId}, {id Name}, {id GValue}) VALUES (1, 'Top', 20), (2, 'Base', 10)");
        conn.ExecSQL("INSERT INTO {id Stratigraphy} ({id StratId}, {id BhId}, {id StratTypeId}, {id Depth1}, {id Depth2}) VALUES "
                     "(1, 3, 1, 0, 5), (2, 3, 2, 5, 9), (3, 7, 1, 0, 2)");
    }
    // The statement's rows as the sqlite3 program gives them, the macros expanded for SQLite.
    TShellResult Run(const std::string& sql) { return Sqlite3(db, ExpandSQLMacros(sql, mkSQLite) + ";"); }

    // First member, so it is destroyed after the connection and the dictionary that keep files in
    // it.
    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> log = std::make_shared<TRecordingLogger>();
    TdmDict dict;
    std::string folder, db;
    TFDConnection conn;
    int opened = 0;
};

}  // namespace

TEST_F(DictQueries, LocationFieldListsTakeTheEditableFieldsAndRequiredOnesWhenAsked)
{
    // The last argument makes Crew an internal field, which is why it is missing from the plain
    // lists and present in the typed one.
    ASSERT_TRUE(dict.AddAField("Location", "Crew", "Drilling crew", "", "String", true, 40, false, true));
    // The entry put in beforehand must survive: the lists are appended to, and a caller who wants
    // a fresh one clears it.
    std::vector<std::string> list{"kept"};
    dict.ListLocationFields(&list, false);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "Enabled", "CollarElevation", "SymbolTypeId", "Color", "GEIcon", "Comments"}))
        << "required fields but Booleans wait to be asked for; internal ones never come";
    list.clear();
    dict.ListLocationFields(&list, true);
    // The required fields appear at their places in the column order, not as a block at the end.
    EXPECT_EQ(list, (std::vector<std::string>{"Name", "Enabled", "Easting", "Northing", "Elevation", "CollarElevation", "TotalDepth",
                                              "SymbolTypeId", "Color", "GEIcon", "Comments"}));
    list.clear();
    dict.ListLocationFieldsWDesc(&list, false);
    // The entries have the form name=description here and name=type in the next list.
    EXPECT_EQ(list.front(), "Enabled=Enabled");
    EXPECT_EQ(list.back(), "Comments=Comments");
    list.clear();
    dict.ListLocationFieldsWType(&list, true);
    EXPECT_EQ(list.front(), "Name=String");
    EXPECT_EQ(list.back(), "Crew=String") << "the typed list takes internal fields too";
    // A null list is accepted; the call just has to return.
    dict.ListLocationFields(nullptr, true);

    list.clear();
    dict.ListTableFields("Point", &list, false);
    // Depth is required and therefore absent until asked for. The position columns X, Y and Z and
    // the key BhId are in neither list.
    EXPECT_EQ(list, std::vector<std::string>{"Value"});
    list.clear();
    dict.ListTableFields("Point", &list, true);
    EXPECT_EQ(list, (std::vector<std::string>{"Point name", "Depth", "Value"})) << "a foreign key is named after the table";
}

TEST_F(DictQueries, ASavedLocationSortListLosesTheFieldsThatAreGone)
{
    dict.PositionTable("Location");
    struct Case {
        std::string in;
        bool changed;
        std::string out;
    };
    // The result tells whether the list was changed. Names are matched without regard to case, and
    // a list that passes keeps its spelling and its DESC. One that has to be rebuilt comes back
    // with bare names: "Name DESC,Gone" becomes "Name". A blank after the comma counts as part of
    // the name, so " Easting" is not found and "Name, Easting" also shrinks to "Name".
    for (const Case& c : {Case{"Name DESC,Gone", true, "Name"}, Case{"Name DESC,Easting", false, "Name DESC,Easting"},
                          Case{"name desc,EASTING DESC", false, "name desc,EASTING DESC"}, Case{"Name, Easting", true, "Name"},
                          Case{"", false, ""}}) {
        std::string list = c.in;
        EXPECT_EQ(dict.CheckLocationIndex(list), c.changed) << c.in;
        EXPECT_EQ(list, c.out) << c.in;
    }
}

TEST_F(DictQueries, ExportStatementsAreGoldenAndRunOnTheDatabase)
{
    // The statements are executed further down, so they get rows to work on.
    Fill();
    struct Case {
        std::string table;
        TIncludeBoreholes which;
        bool xyz, comments;
    };
    const Case cases[] = {{"Location", ibhAll, true, false},   {"Location", ibhEnabled, false, true}, {"Point", ibhEnabled, true, false},
                          {"Point", ibhCurrent, true, false},  {"Orientation", ibhCurrent, true, false}, {"Stratigraphy", ibhAll, true, false},
                          {"PointType", ibhAll, false, false}};
    // Indexed by the enum's value, so the names have to stay in the order in which
    // TIncludeBoreholes declares its members.
    const char* const names[] = {"ibhCurrent", "ibhEnabled", "ibhAll"};
    std::string text;
    for (const Case& c : cases) {
        std::string count;
        std::vector<std::string> sort;
        const std::string sql = dict.CreateExportSQL(c.table, c.which, c.xyz, c.comments, count, sort);
        text += "-- " + c.table + " " + names[c.which] + (c.xyz ? " IncXYZ" : "") + (c.comments ? " IncLocCmnts" : "") + "\n" + sql +
                "-- count: " + count + "\n-- sort:";
        for (const std::string& s : sort) text += " [" + s + "]";
        text += "\n\n";
        // The golden text alone would not show a broken statement, so both the export and its
        // count are run. The sqlite3 program treats an unbound :BhId as NULL, so the cases for the
        // current borehole prove that the SQL is accepted, not which rows it picks.
        for (const std::string& statement : {sql, count}) {
            const TShellResult r = Run(statement);
            EXPECT_EQ(r.exitCode, 0) << statement << "\n" << r.err;
            EXPECT_TRUE(r.err.empty()) << statement << "\n" << r.err;
        }
    }
    const std::string golden = Db_Test_Data() + "ExportSQL.txt";
    if (std::getenv("VN_UPDATE_GOLDEN")) Write_Bytes(golden, text);
    EXPECT_EQ(text, Read_Bytes(golden));

    // Location with every borehole: no WHERE, the count as it started.
    std::string count;
    std::vector<std::string> sort;
    std::string sql = dict.CreateExportSQL("Location", ibhAll, true, false, count, sort);
    EXPECT_EQ(sql.find("WHERE"), std::string::npos);
    EXPECT_EQ(count, "SELECT Count(*) FROM {id Location}");
    // The sort names are those of the result's columns: the borehole's name goes by the alias
    // Bore.
    EXPECT_EQ(sort, std::vector<std::string>{"Bore"});
    // With the comments flag off, the column is left out of the statement altogether.
    EXPECT_EQ(sql.find("Comments"), std::string::npos);
    // A point table: the positions follow the SELECT line; two joins nest.
    sql = dict.CreateExportSQL("Point", ibhEnabled, true, false, count, sort);
    EXPECT_NE(sql.find("\r\n, ({id Location}.{id Easting} + {id Point}.{id X}) AS X"), std::string::npos) << sql;
    EXPECT_NE(sql.find(" FROM {id Location} INNER JOIN ({id PointType} INNER JOIN {id Point} ON {id Point}.{id PointTypeId} = "
                       "{id PointType}.{id PointTypeId}) ON {id Point}.{id BhId} = {id Location}.{id BhId}\r\n"),
              std::string::npos)
        << sql;
    EXPECT_EQ(sort, (std::vector<std::string>{"Bore", "Depth", "Name"})) << "the type's column closes the list";
    // The position is the borehole's plus the point's offset: 100 + 1 = 101, 200 + 2 = 202, and 50
    // - 1.5 = 48.5 for the first point, 50 - 2.5 = 47.5 for the second. The rows come by depth,
    // 1.5 before 2.5.
    EXPECT_EQ(Run(sql).out, "A|pH|1.5|7.2|101.0|202.0|48.5\nA|EC|2.5|300.0|101.0|202.0|47.5\n");
    // The survey table never gets positions.
    sql = dict.CreateExportSQL("Orientation", ibhCurrent, true, false, count, sort);
    EXPECT_EQ(sql.find(" AS X"), std::string::npos);
    // The count carries the same condition on the borehole as the export, so a caller has to set
    // BhId for both.
    EXPECT_EQ(count, "SELECT Count(*) FROM {id Orientation} WHERE ({id Orientation}.{id BhId} = :BhId) ");
}

TEST_F(DictQueries, APreferredIndexOfSixFieldsGivesSixSortNames)
{
    const std::string master = tmp.dir() + "Small/";
    // One index field is descending and the key is hidden, so the direction and the missing key
    // column can both be followed into the statements below.
    Build_Master_Dictionary(Small_Source("VERSION 1\n"
                                         "TABLE Survey | Surveys | Six keys\n"
                                         "  SurveyId Integer key auto hidden readonly | Survey Id\n"
                                         "  A Float | A\n  B Float | B\n  C Float | C\n  D Float | D\n  E Float | E\n  F Float | F\n"
                                         "  INDEX Survey_PK primary unique : SurveyId\n"
                                         "  INDEX Survey_All preferred : A, B, C, D desc, E, F\n"),
                            master);
    // Replaces the dictionary and the database that SetUp made from the full master.
    Open(master);
    conn.ExecSQL("INSERT INTO {id Survey} ({id A}, {id B}, {id C}, {id D}, {id E}, {id F}) VALUES (1, 2, 3, 4, 5, 6)");
    std::string count;
    std::vector<std::string> sort;
    const std::string sql = dict.CreateExportSQL("Survey", ibhAll, false, false, count, sort);
    EXPECT_EQ(sort, (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
    // The export sorts by the fields of the preferred index without their direction: D stands here
    // without DESC, whereas the grid query at the end of the test carries it.
    EXPECT_NE(sql.find(" ORDER BY {id Survey}.{id A}, {id Survey}.{id B}, {id Survey}.{id C}, {id Survey}.{id D}, {id Survey}.{id E}, "
                       "{id Survey}.{id F}\r\n"),
              std::string::npos)
        << sql;
    // Six values and no SurveyId, as the key is not exported. The whole numbers inserted come back
    // as 1.0 and so on because the columns are floating point.
    EXPECT_EQ(Run(sql).out, "1.0|2.0|3.0|4.0|5.0|6.0\n");
    TDataSetOwner owner;
    TOwnedFDQuery* q = dict.CreateDataSetf(owner, "Survey", &conn, nullptr);
    // A table without joins gets its columns unqualified, unlike in the export.
    EXPECT_NE(q->SQL().find(" ORDER BY {id A}, {id B}, {id C}, {id D} DESC, {id E}, {id F}"), std::string::npos) << q->SQL();
}

TEST_F(DictQueries, TheGridQueryOfStratigraphyJoinsItsTypesAndOrdersByThem)
{
    Fill();
    TDataSetOwner owner("Page");
    int inserted = 0;
    // The handler counts its calls, and the Append further down has to raise the count to exactly
    // one.
    TOwnedFDQuery* q = dict.CreateDataSetf(owner, "Stratigraphy", &conn, [&](TDataSet&) { ++inserted; });
    ASSERT_EQ(owner.Queries().size(), 1u);
    EXPECT_EQ(&q->Owner(), &owner);
    const std::string golden = Db_Test_Data() + "StratigraphyGridSQL.txt";
    if (std::getenv("VN_UPDATE_GOLDEN")) Write_Bytes(golden, q->SQL());
    EXPECT_EQ(q->SQL(), Read_Bytes(golden));
    EXPECT_NE(q->SQL().find(" INNER JOIN {id StratType} ON {id Stratigraphy}.{id StratTypeId}={id StratType}.{id StratTypeId}"),
              std::string::npos);
    EXPECT_NE(q->SQL().find("\r\n ORDER BY {id StratType}.{id GValue}, {id Stratigraphy}.{id Depth1}"), std::string::npos);
    // The key and the update mode work together: an update finds its row by StratId and by the old
    // values of the changed columns, so a row altered by someone else in the meantime is not
    // overwritten.
    EXPECT_EQ(q->UpdateOptions().KeyFields, "StratId");
    EXPECT_EQ(q->UpdateOptions().UpdateMode, upWhereChanged);
    // The borehole is the one parameter. Its type is set before the query is prepared, so the grid
    // just has to give it a value and open.
    ASSERT_EQ(q->Params().Count(), 1);
    EXPECT_EQ(q->Params()[0].DataType, ftInteger);
    EXPECT_TRUE(q->Prepared());
    // BhId is unbound here and therefore NULL, so this run checks that SQLite takes the statement;
    // the rows are checked through the query itself.
    const TShellResult r = Run(q->SQL());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    q->ParamByName("BhId").SetAsInteger(3);
    q->Open();
    std::vector<int> ids;
    for (q->First(); !q->Eof(); q->Next()) ids.push_back(q->FieldByName("StratId").AsInteger());
    // Layer 2 is of type Base with value 10, layer 1 of type Top with value 20, so 2 comes first
    // although it lies deeper. Layer 3 belongs to borehole 7 and stays out.
    EXPECT_EQ(ids, (std::vector<int>{2, 1})) << "by the type's value, not the depth";
    q->Append();
    EXPECT_EQ(inserted, 1);
    q->Cancel();

    // A table the database lacks: the query cannot be prepared and is not left behind.
    dict.AddATable("WellPick", "Nowhere", "Nowhere", "", false);
    try {
        dict.CreateDataSetf(owner, "Nowhere", &conn, nullptr);
        FAIL() << "the query was prepared";
    } catch (const EDatabaseError& e) {
        // Searching backwards from position 0 can match just at the start, so this tests the
        // beginning of the message and leaves the rest to the database.
        EXPECT_EQ(e.Message().rfind("Error in SQL, Data Dictionary maybe corrupted: \n", 0), 0u) << e.Message();
    }
    // Still the Stratigraphy query alone: the failed one must not remain in the owner's list.
    EXPECT_EQ(owner.Queries().size(), 1u);
}

TEST_F(DictQueries, FieldsComeFromTheDictionaryByTypeWithLookupsForTypeTables)
{
    Fill();
    // The 5 given as the size of a List field is not a text length; it comes back further down as
    // the field's Tag.
    ASSERT_TRUE(dict.AddAField("Location", "Crew", "Drilling crew", "", "List", true, 5, false, false));
    TLst added;
    // The database was made in SetUp, before Crew existed. Checking it against the dictionary
    // brings the new column in, so that the Location query can be prepared.
    dict.CheckDb(conn, &added, true);
    TDataSetOwner owner;
    TOwnedFDQuery* location = dict.CreateDataSetf(owner, "Location", &conn, nullptr);
    // The fields are created while the query is prepared but still closed.
    dict.CreatePersistentFields("Location", *location);
    auto field = [&](TDataSet& ds, const std::string& name) -> TField& { return ds.FieldByName(name); };
    EXPECT_NE(dynamic_cast<TAutoIncField*>(&field(*location, "BhId")), nullptr);
    EXPECT_TRUE(field(*location, "BhId").ReadOnly());
    EXPECT_FALSE(field(*location, "BhId").Visible());
    TField& name = field(*location, "Name");
    EXPECT_NE(dynamic_cast<TWideStringField*>(&name), nullptr);
    EXPECT_EQ(name.Size(), 50);
    EXPECT_EQ(name.DisplayLabel(), "Borehole Name");
    // The component's name is the table's name followed by the field's, so fields called Name in
    // different tables stay apart.
    EXPECT_EQ(name.Name(), "LocationName");
    EXPECT_TRUE(name.Required());
    EXPECT_EQ(field(*location, "Easting").DisplayFormat(), Float_Display_Format);
    EXPECT_EQ(field(*location, "Easting").EditFormat(), Float_Edit_Format);
    // Defaults are expressions and not plain values: numbers stand bare, as here and for the
    // symbol, while text is put in single quotes, as for Enabled and the projection string.
    EXPECT_EQ(field(*location, "Easting").DefaultExpression(), "0");
    EXPECT_NE(dynamic_cast<TBooleanField*>(&field(*location, "Enabled")), nullptr);
    EXPECT_EQ(field(*location, "Enabled").DefaultExpression(), "'True'");
    EXPECT_NE(dynamic_cast<TSymbolField*>(&field(*location, "SymbolTypeId")), nullptr);
    EXPECT_EQ(field(*location, "SymbolTypeId").DefaultExpression(), "14");
    EXPECT_NE(dynamic_cast<TColorField*>(&field(*location, "Color")), nullptr);
    EXPECT_NE(dynamic_cast<TWideMemoField*>(&field(*location, "Comments")), nullptr);
    EXPECT_EQ(field(*location, "Comments").DisplayWidth(), 220);
    EXPECT_EQ(field(*location, "pj4_paramstr").DefaultExpression(), "'+proj=utm +zone=13 +ellps=WGS84'");
    EXPECT_EQ(field(*location, "pj4_paramstr").DisplayWidth(), 220);
    EXPECT_EQ(field(*location, "Crew").Tag(), 5);
    EXPECT_EQ(field(*location, "Crew").DisplayWidth(), 220);
    EXPECT_EQ(owner.Queries().size(), 1u) << "Location has no lookups";

    TDataSetOwner layers;
    TOwnedFDQuery* strat = dict.CreateDataSetf(layers, "Stratigraphy", &conn, nullptr);
    dict.CreatePersistentFields("Stratigraphy", *strat);
    EXPECT_NE(dynamic_cast<TLineField*>(&field(*strat, "LineStyle")), nullptr);
    EXPECT_NE(dynamic_cast<TColorField*>(&field(*strat, "LineColor")), nullptr);
    // CreatePersistentFields adds a lookup query to the same owner, behind the grid's own at index
    // 0.
    ASSERT_EQ(layers.Queries().size(), 2u) << "the type table's lookup query";
    TFDQuery& types = *layers.Queries()[1];
    EXPECT_TRUE(types.Active()) << "a parameterless lookup is read at once";
    EXPECT_NE(dynamic_cast<TPatternField*>(&field(types, "PatternTypeId")), nullptr);
    // The lookup field is named after the type table. It takes StratTypeId from the layer, finds
    // the row with that id in the lookup query and shows its Name.
    TField& lookup = field(*strat, "StratType");
    EXPECT_TRUE(lookup.Lookup());
    EXPECT_EQ(lookup.LookupDataSet(), &types);
    EXPECT_EQ(lookup.KeyFields(), "StratTypeId");
    EXPECT_EQ(lookup.LookupKeyFields(), "StratTypeId");
    EXPECT_EQ(lookup.LookupResultField(), "Name");
    // The name has 50 characters, and 50 + 25 = 75.
    EXPECT_EQ(lookup.Size(), 75) << "half again the name's size";
    EXPECT_EQ(strat->FindField("Location"), nullptr) << "no lookup into Location, only the key column";
    EXPECT_NE(strat->FindField("BhId"), nullptr);
    // The lookup query is already open, but the grid query needs its borehole before it can be
    // opened.
    strat->ParamByName("BhId").SetAsInteger(3);
    strat->Open();
    strat->First();
    // The first row is layer 2 because of the order by value. Its StratTypeId is 2, which the
    // lookup turns into "Base".
    EXPECT_EQ(lookup.AsString(), "Base");

    TDataSetOwner bitmaps;
    TOwnedFDQuery* bitmap = dict.CreateDataSetf(bitmaps, "Bitmap", &conn, nullptr);
    dict.CreatePersistentFields("Bitmap", *bitmap);
    EXPECT_NE(dynamic_cast<TBitmapFileField*>(&field(*bitmap, "Filename")), nullptr);
    EXPECT_EQ(field(*bitmap, "Filename").DisplayWidth(), 220);
}

TEST_F(DictQueries, ATypeTheFieldClassesDoNotKnowMakesNoField)
{
    const std::string master = tmp.dir() + "Odd/";
    TMasterSource source = Small_Source("VERSION 1\n"
                                        "TABLE Odd | Odd | A column of an unknown type\n"
                                        "  OddId Integer key auto hidden readonly | Odd Id\n"
                                        "  Amount Money | Amount\n"
                                        "  INDEX Odd_PK primary unique : OddId\n");
    // The new type is a copy of an existing one under another name, so its definition is complete
    // and the dictionary can be built; it is the name alone that the choice of field class does
    // not recognise.
    TSourceFieldType money = source.Types.front();
    money.Name = "Money";
    source.Types.push_back(money);
    Build_Master_Dictionary(source, master);
    Open(master);
    dict.PositionTable("Odd");
    // ColField works from the current row of cdField, so the row has to be found before the call.
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("Amount")));
    TClientDataSet target;
    // An unknown type gives null and not an exception, so a caller has to test the result before
    // using it.
    EXPECT_EQ(dict.ColField(target), nullptr);
    TClientDataSet all;
    dict.CreatePersistentFields("Odd", all);
    // Two columns in the dictionary, one field in the dataset: Amount is passed over and OddId is
    // still created.
    EXPECT_EQ(all.FieldCount(), 1);
    EXPECT_NE(all.FindField("OddId"), nullptr);
}
