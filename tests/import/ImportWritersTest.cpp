// The import writers and the vendor writer module on a fixture project database: the block
// writers' parsing, deletes and array inserts (one transaction per block), the borehole
// operations, the row inserts with their type rows, the bitmap check and the location insert.

#include "tests/database/DmfTestEnv.h"

#include "core/Conversions.h"
#include "core/IdValueList.h"
#include "database/DictData.h"
#include "import/writers/Dm_Load.h"
#include "import/writers/Import_Writers.h"

#include <QImage>

#include <cmath>
#include <functional>

namespace {

// Two boreholes, their type tables and nothing else in the downhole tables.
const char* const kReset =
    "DELETE FROM Interval; DELETE FROM PText; DELETE FROM TmInterval; DELETE FROM Stratigraphy; DELETE FROM Lithology; "
    "DELETE FROM IText; DELETE FROM TText; DELETE FROM Point; DELETE FROM ZerezIviriigraphy; DELETE FROM Aquifer; "
    "DELETE FROM Production; DELETE FROM Pattern; DELETE FROM Location; DELETE FROM IntervalType; DELETE FROM PTextType; "
    "DELETE FROM TmIntervalType; DELETE FROM StratType; DELETE FROM LithType; DELETE FROM tSynonym; DELETE FROM ProjectTables; "
    "INSERT INTO Location (BhId, Name, Easting, Northing, Elevation, TotalDepth) VALUES (1, 'B-1', 1, 1, 100, 50), "
    "(2, 'B-2', 2, 2, 50, 20);"
    "INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder) VALUES (1, 'Cu', 1), (2, 'Zn', 2), (3, 'Pb', 3);"
    "INSERT INTO TmIntervalType (TmIntervalTypeId, Name) VALUES (1, 'Level');"
    "INSERT INTO PTextType (PTextTypeId, Name) VALUES (1, 'Note');"
    "INSERT OR REPLACE INTO ITextType (ITextTypeId, Name) VALUES (1, 'Color');"
    "INSERT OR REPLACE INTO TTextType (TTextTypeId, Name) VALUES (1, 'Odor');"
    "INSERT OR REPLACE INTO PointType (PointTypeId, Name) VALUES (1, 'Gamma');"
    "INSERT OR REPLACE INTO ZerezIviriType (ZerezIviriTypeId, Name, GValue) VALUES (1, 'Aquitard', 1);"
    "INSERT OR REPLACE INTO AquiferType (AquiferTypeId, Name, GValue) VALUES (1, 'Upper', 1);"
    "INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Sand', 1), (2, 'Clay', 2), (10, 'Rock', 3);"
    "INSERT INTO LithType (LithTypeId, Name, GValue) VALUES (1, 'Silt', 7);";

// Asks to stop before the line numbered After + 1.
class TStopping_Logger : public TRecordingLogger {
public:
    // With After = 2 the first two questions are answered with no and the third with yes, so a
    // writer that asks once before each line handles two lines and stops at the third.
    explicit TStopping_Logger(int After) : after(After) {}
    // The counter goes up with every question, so the place of the stop depends on how often the
    // code under test asks. An extra call of GetAborted there would move the stop to an earlier
    // line.
    bool GetAborted() override { return asked++ >= after; }

private:
    int after;
    int asked = 0;
};

// Gives every test a project database, an open dictionary and a fixed number and date format, plus
// helpers that read the database back as text. dmDict and User_Format are globals, so each value
// set here has to be undone after the test or it would leak into the next one.
class WritersTest : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // The dictionary is opened in the fixture's temporary folder, so the base SetUp has to run
        // first.
        Open_Project_Dictionary(dict, tmp.dir(), dlog);
        dmDict = &dict;
        // The user's format is kept for TearDown. The tests parse texts such as "1,234.5" and
        // "3/4/2021", and their expected rows hold only if the separators and the date order do
        // not come from the machine's settings.
        saved = User_Format;
        Set_User_Format(Fixed_Format);
    }
    void TearDown() override
    {
        Set_User_Format(saved);
        // The global pointer is cleared before the dictionary is closed, so nothing can reach a
        // closed dictionary through it. The base TearDown comes last because the dictionary was
        // opened in its folder.
        dmDict = nullptr;
        dict.CloseDictionary();
        DmfFixture::TearDown();
    }
    // Runs the SQL and gives the result as text, with columns parted by "|" and each row ended by
    // a line feed, which is the form of all expected strings below. A failing statement marks the
    // test as failed but still returns whatever was printed.
    std::string Rows(const std::string& sql) const
    {
        const TShellResult r = Sqlite3(db, sql);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
    int Log_Count(const std::string& part) const
    {
        int n = 0;
        // A line counts once however often it holds the text, since the comparison adds 0 or 1.
        for (const std::string& l : log.Lines) n += l.find(part) != std::string::npos;
        return n;
    }
    // Lines keep their own lengths, so a short line stays short and the writer has to cope with
    // its missing cells. Without colCount the block is as wide as its longest line; a test can
    // pass a count of its own.
    static TInputBlock Block(const std::vector<std::vector<std::string>>& lines, int colCount = 0)
    {
        TInputBlock b;
        b.SetLineCount(static_cast<int>(lines.size()));
        size_t width = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            b.Lines[i] = lines[i];
            width = std::max(width, lines[i].size());
        }
        b.ColCount = colCount > 0 ? colCount : static_cast<int>(width);
        return b;
    }

    TdmDict dict;
    std::shared_ptr<TRecordingLogger> dlog = std::make_shared<TRecordingLogger>();
    TFormatSettings saved;
};

// The writer classes the table of cases can ask for; Make_Writer turns each value into an object.
enum TKind { kInterval, kIText, kTmInterval, kTText, kPoint, kPText, kStrat, kZerezIviri, kAquifer };

// Map, Types and Context are passed on as bare pointers, so the caller keeps them alive as long as
// the writer. NewMap gives the block column for each field: the borehole first, then the fields of
// the row, with -1 for a field that has no column.
std::unique_ptr<TVNFkPrimitiveW> Make_Writer(TKind Kind, const TBorehole_Name_Map* Map, TIdValueList* Types,
                                             TImportWriterContext* Context, const std::vector<int>& NewMap)
{
    switch (Kind) {
    case kInterval: return std::make_unique<TVNIntervalW>(Map, Types, Context, NewMap);
    case kIText: return std::make_unique<TVNITextW>(Map, Types, Context, NewMap);
    case kTmInterval: return std::make_unique<TVNTmIntervalW>(Map, Types, Context, NewMap);
    case kTText: return std::make_unique<TVNTTextW>(Map, Types, Context, NewMap);
    case kPoint: return std::make_unique<TVNPointW>(Map, Types, Context, NewMap);
    case kPText: return std::make_unique<TVNPTextW>(Map, Types, Context, NewMap);
    case kStrat: return std::make_unique<TVNStratigraphyW>(Map, Types, Context, NewMap);
    case kZerezIviri: return std::make_unique<TVNZerezIviriigraphyW>(Map, Types, Context, NewMap);
    case kAquifer: return std::make_unique<TVNAquiferW>(Map, Types, Context, NewMap);
    }
    // Reached only by a value outside the enum; every named kind returns from the switch.
    return nullptr;
}

}  // namespace

// Each case resets the database, builds one writer, saves one block and compares the rows of its
// table. The column map is the main input: for intervals {0, 1, 2, 3} means borehole, two depths
// and one value column per type, while stratigraphy takes a top and a base column for each type.
TEST_F(WritersTest, BlocksParseClearAndInsertAsTheMapSays)
{
    // The sort order makes the text comparison independent of the order in which rows were
    // inserted. Value is part of it because two rows of a borehole may share a depth.
    const char* const interval = "SELECT BhId, IntervalTypeId, Depth1, Depth2, Value FROM Interval ORDER BY BhId, Depth1, Value";
    // quote() shows a missing base as NULL; a plain SELECT would print it as an empty text.
    const char* const strat = "SELECT BhId, StratTypeId, Depth1, quote(Depth2) FROM Stratigraphy ORDER BY BhId, StratTypeId, Depth1";
    const std::vector<std::pair<std::string, int>> cu = {{"Cu", 1}};
    struct Case {
        const char* what;
        // SQL that runs after kReset in the same call, so it can rely on boreholes 1 and 2 and on
        // the type rows.
        const char* setup;
        TKind kind;
        std::vector<std::pair<std::string, int>> types;
        std::vector<int> map;
        std::vector<std::vector<std::string>> lines;
        // Changes the writer's options after it is built and before the block is saved; null
        // leaves the defaults.
        std::function<void(TVNFkPrimitiveW&)> tune;
        const char* query;
        const char* expected;
        const char* logged = nullptr;   // a log line part, and how often it appears
        int times = 0;
        // From a name in the block to the name in the project. An empty target, as for X-1, means
        // the lines of that borehole are left out without a log line.
        TBorehole_Name_Map names = {};
        int colCount = 0;
    };
    // Depths are multiplied before they are rounded: 0.375 * 0.3048 = 0.1143 gives 0.11, whereas
    // rounding first would give 0.38 * 0.3048 = 0.1158 and so 0.12. In the case with B-1, B-2 and
    // B-1 again, three deletes are logged and yet the first B-1 row survives, so the deletes must
    // all come before the inserts. The Zn row at 40 stays because type 2 is not in the list.
    const Case cases[] = {
        {"short line, bottom-first, no depths, thousands separator", "", kInterval, cu, {0, 1, 2, 3},
         {{"B-1", "5", "2", "1,234.5"}, {"B-1", "", "", "7"}, {"B-1", "1"}}, nullptr, interval,
         "1|1|0.0|0.0|7.0\n1|1|2.0|5.0|1234.5\n"},
        {"depths rounded to hundredths, ties to even", "", kInterval, cu, {0, 1, 2, 3}, {{"B-1", "0.125", "0.375", "1"}}, nullptr,
         interval, "1|1|0.12|0.38|1.0\n"},
        {"depths scaled by the multiplier", "", kInterval, cu, {0, 1, 2, 3},
         {{"B-1", "0.125", "0.375", "1"}, {"B-1", "10", "20", "2"}},
         [](TVNFkPrimitiveW& w) { w.DepthMultiplier = 0.3048; }, interval, "1|1|0.04|0.11|1.0\n1|1|3.05|6.1|2.0\n"},
        {"negatives kept", "", kInterval, cu, {0, 1, 2, 3}, {{"B-1", "0", "1", "-3"}, {"B-1", "1", "2", "0"}},
         [](TVNFkPrimitiveW& w) { w.neg_behavior = 0; }, interval, "1|1|0.0|1.0|-3.0\n1|1|1.0|2.0|0.0\n"},
        {"negatives dropped, zero kept", "", kInterval, cu, {0, 1, 2, 3}, {{"B-1", "0", "1", "-3"}, {"B-1", "1", "2", "0"}},
         [](TVNFkPrimitiveW& w) { w.neg_behavior = 1; }, interval, "1|1|1.0|2.0|0.0\n"},
        {"negatives replaced, zero kept", "", kInterval, cu, {0, 1, 2, 3}, {{"B-1", "0", "1", "-3"}, {"B-1", "1", "2", "0"}},
         [](TVNFkPrimitiveW& w) {
             // neg_behavior 0 keeps a negative value, 1 drops its row and 2 writes neg_value in
             // its place. Zero does not count as negative: here -3 becomes 99 and 0 stays 0.
             w.neg_behavior = 2;
             w.neg_value = 99;
         },
         interval, "1|1|0.0|1.0|99.0\n1|1|1.0|2.0|0.0\n"},
        {"synonyms replace texts that are no number, without regard to case",
         "INSERT INTO ProjectTables (ProjectTablesId, TableName, TableType) VALUES (1, 'CuSyn', 'Synonym');"
         "INSERT INTO tSynonym (ProjectTablesId, SortOrder, Target, Replacement) VALUES (1, 1, 'nd', '0.5');",
         kInterval, cu, {0, 1, 2, 3}, {{"B-1", "0", "1", "ND"}, {"B-1", "1", "2", "trace"}, {"B-1", "2", "3", "4"}},
         [](TVNFkPrimitiveW& w) { w.GetSynList("WRITER SYNONYMS"); }, interval, "1|1|0.0|1.0|0.5\n1|1|2.0|3.0|4.0\n"},
        {"a name mapped to nothing is skipped silently, a missing one reported once per run", "", kInterval, cu, {0, 1, 2, 3},
         {{"B-9", "0", "1", "1"}, {"b-9", "1", "2", "1"}, {"X-1", "0", "1", "1"}, {"B-1", "0", "1", "7"}, {"B-9", "2", "3", "1"}},
         nullptr, interval, "1|1|0.0|1.0|7.0\n", "Missing Borehole  Line contents = \"B-9\"", 2,
         TBorehole_Name_Map{{{"X-1", ""}}}},
        {"a borehole that recurs is cleared again and keeps the rows of both runs",
         "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (1, 1, 40, 41, 9), (1, 2, 40, 41, 9);",
         kInterval, cu, {0, 1, 2, 3}, {{"B-1", "0", "1", "1"}, {"B-2", "0", "1", "2"}, {"B-1", "1", "2", "3"}}, nullptr, interval,
         "1|1|0.0|1.0|1.0\n1|1|1.0|2.0|3.0\n1|2|40.0|41.0|9.0\n2|1|0.0|1.0|2.0\n", "IntervalTypeId = 1", 3},
        {"several types on one column give more rows than the block has cells", "", kInterval,
         {{"Cu", 1}, {"Zn", 2}, {"Pb", 3}}, {0, -1, -1, 1, 1, 1}, {{"B-1", "5"}}, nullptr, interval,
         "1|1|0.0|0.0|5.0\n1|2|0.0|0.0|5.0\n1|3|0.0|0.0|5.0\n", nullptr, 0, {}, 2},
        {"time intervals from two Location fields, the date's default", "", kTmInterval, {{"Level", 1}}, {0, 1, 2, 3, 4},
         {{"B-1", "1", "2", "", "3"}},
         [](TVNFkPrimitiveW& w) {
             // The cast to a reference throws if the case names another kind of writer. With both
             // fields set, the depths come from Location and not from the cells 1 and 2: B-1 has
             // Elevation 100 and TotalDepth 50, stored as 50 to 100. The empty date cell takes
             // DefaultDate.
             auto& t = dynamic_cast<TVNTmIntervalW&>(w);
             t.d1Field = "Elevation";
             t.d2Field = "TotalDepth";
             t.DefaultDate = 45000;
         },
         "SELECT BhId, Depth1, Depth2, Value, SampleDate IS NOT NULL FROM TmInterval", "1|50.0|100.0|3.0|1\n"},
        {"interval texts, bottom first", "", kIText, {{"Color", 1}}, {0, 1, 2, 3}, {{"B-1", "4", "3", " red "}, {"B-1", "4", "5", ""}},
         nullptr, "SELECT BhId, ITextTypeId, Depth1, Depth2, Value FROM IText", "1|1|3.0|4.0|red\n"},
        {"time texts with their date", "", kTText, {{"Odor", 1}}, {0, 1, 2, 3, 4}, {{"B-2", "1", "2", "3/4/2021", "sour"}}, nullptr,
         "SELECT BhId, Depth1, Depth2, Value, SampleDate IS NOT NULL FROM TText", "2|1.0|2.0|sour|1\n"},
        {"points: a depth that is no number is 0", "", kPoint, {{"Gamma", 1}}, {0, 1, 2}, {{"B-1", "x", "12"}, {"B-1", "3", "x"}},
         nullptr, "SELECT BhId, Depth, Value FROM Point", "1|0.0|12.0\n"},
        {"hydrostratigraphy layers", "", kZerezIviri, {{"Aquitard", 1}}, {0, 1, 2}, {{"B-1", "2", "4"}}, nullptr,
         "SELECT BhId, ZerezIviriTypeId, Depth1, Depth2 FROM ZerezIviriigraphy", "1|1|2.0|4.0\n"},
        {"aquifer layers with their date", "", kAquifer, {{"Upper", 1}}, {0, 1, 2, 3}, {{"B-2", "", "6", ""}},
         [](TVNFkPrimitiveW& w) { dynamic_cast<TVNAquiferW&>(w).DefaultDate = 45000; },
         "SELECT BhId, AquiferTypeId, Depth1, quote(Depth2), SampleDate IS NOT NULL FROM Aquifer", "2|1|6.0|NULL|1\n"},
        {"point texts are trimmed, empty ones give no row", "", kPText, {{"Note", 1}}, {0, 1, 2},
         {{"B-1", "3", "  wet  "}, {"B-1", "4", "  "}}, nullptr, "SELECT BhId, Depth, Value FROM PText", "1|3.0|wet\n"},
        {"a top without a base has no Depth2, a base without a top no row", "", kStrat, {{"Sand", 1}, {"Clay", 2}}, {0, 1, 2, 3, 4},
         {{"B-1", "5", "", "", "9"}}, nullptr, strat, "1|1|5.0|NULL\n"},
        {"tops as elevations, negatives dropped", "", kStrat, {{"Sand", 1}, {"Clay", 2}}, {0, 1, 2, 3, 4},
         {{"B-1", "90", "80", "120", "110"}},
         [](TVNFkPrimitiveW& w) {
             // Depth is the borehole's elevation minus the cell. With 100 for B-1, Sand at 90 and
             // 80 becomes 10 to 20, while Clay at 120 and 110 becomes -20 and -10 and is dropped.
             dynamic_cast<TVNStratigraphyW&>(w).areElev = true;
             w.neg_behavior = 1;
         },
         strat, "1|1|10.0|20.0\n"},
        {"the delete names types 1 and 10 once each, type 2 stays",
         "INSERT INTO Stratigraphy (BhId, StratTypeId, Depth1, Depth2) VALUES (1, 1, 50, 60), (1, 2, 50, 60), (1, 10, 50, 60);",
         kStrat, {{"Sand", 1}, {"Clay", 2}, {"Rock", 10}}, {0, 1, 2, -1, -1, 3, -1}, {{"B-1", "1", "2", "3"}},
         [](TVNFkPrimitiveW& w) { w.ClearExistingTracks = true; }, strat, "1|1|1.0|2.0\n1|2|50.0|60.0\n1|10|3.0|NULL\n",
         "2 records cleared from [Stratigraphy] for BhId=1 and StratTypeId IN (1, 10)", 1},
        {"single-borehole mode deletes nothing and takes the collar as 0",
         "INSERT INTO Stratigraphy (BhId, StratTypeId, Depth1, Depth2) VALUES (1, 1, 50, 60);", kStrat, {{"Sand", 1}}, {-1, 0, 1},
         {{"-10", "-20"}},
         [](TVNFkPrimitiveW& w) {
             // The map starts with -1, so no column names the borehole and SetBhId supplies it.
             // The collar counts as 0, which turns -10 and -20 into 10 and 20; the stored
             // elevation of 100 would have given 110 and 120. The old row at 50 stays although
             // ClearExistingTracks is set.
             dynamic_cast<TVNStratigraphyW&>(w).areElev = true;
             w.ClearExistingTracks = true;
             w.SetBhId(1);
         },
         strat, "1|1|10.0|20.0\n1|1|50.0|60.0\n"},
    };
    // Ties the type Cu to the synonym table CuSyn under the section that the synonym case passes
    // to GetSynList. There "ND" becomes 0.5, while "trace" has no synonym and is no number, so it
    // gives no row.
    Write_Opt_String(nullptr, "WRITER SYNONYMS", "Cu", "CuSyn");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sql(std::string(kReset) + c.setup);
        // The log belongs to the fixture and would otherwise carry lines of earlier cases into the
        // counts.
        log.Lines.clear();
        TImportWriterDm dm2;
        // The writer works on a module of its own, joined to the same database as the fixture's.
        dm2.Copy_Connection_Of(dm->dmConnection);
        TIdValueList types;
        // The order of the types matters, because the map lists their columns in the same order.
        // In {0, 1, 2, -1, -1, 3, -1} Sand has columns 1 and 2, Clay none and Rock a top in column
        // 3.
        for (const auto& [name, id] : c.types) types.AddIdValueItem(name, id);
        auto w = Make_Writer(c.kind, &c.names, &types, &dm2.WriterContext(), c.map);
        if (c.tune) c.tune(*w);
        w->SaveBlock(Block(c.lines, c.colCount));
        // The writer goes before its connection is closed, and both are finished before Rows reads
        // the database.
        w.reset();
        dm2.ldConnection.Close();
        EXPECT_EQ(Rows(c.query), c.expected);
        if (c.logged) {
            EXPECT_EQ(Log_Count(c.logged), c.times);
        }
    }
}

// A block is all or nothing: its deletes and inserts stand or fall together. Both parts start with
// one old row for each borehole and expect exactly those rows afterwards, first when the user
// stops the import and then when the database refuses a row.
TEST_F(WritersTest, AStoppedOrFailingBlockLeavesTheOldRows)
{
    const std::string old = "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (1, 1, 40, 41, 9), (2, 1, 40, 41, 9);";
    const char* const query = "SELECT BhId, Depth1, Value FROM Interval ORDER BY BhId, Depth1";
    TIdValueList types;
    types.AddIdValueItem("Cu", 1);
    const TBorehole_Name_Map names;
    // Three runs of boreholes, B-1, B-2 and B-1 again, so there is still a line to come when the
    // first two deletes are done.
    const TInputBlock block = Block({{"B-1", "0", "1", "1"}, {"B-2", "0", "1", "2"}, {"B-1", "1", "2", "3"}});
    {
        SCOPED_TRACE("stopped after the deletes of both boreholes");
        Sql(std::string(kReset) + old);
        // The lines of B-1 and B-2 pass, and the question before the third line is answered with
        // yes.
        TStopping_Logger stopping(2);
        TScoped_Logger scope(&stopping);
        TImportWriterDm dm2;
        dm2.Copy_Connection_Of(dm->dmConnection);
        TVNIntervalW w(&names, &types, &dm2.WriterContext(), {0, 1, 2, 3});
        w.SaveBlock(block);
        EXPECT_EQ(stopping.Lines.size(), 2u);   // both boreholes' rows were deleted before the stop
        dm2.ldConnection.Close();
        // The old rows are back although their deletes had been carried out, so the stop must have
        // rolled the transaction back. None of the new values 1 and 2 was kept either.
        EXPECT_EQ(Rows(query), "1|40.0|9.0\n2|40.0|9.0\n");
    }
    {
        SCOPED_TRACE("the insert fails");
        // Value 3 is in the last line of the block, so the failure comes after the deletes.
        // RAISE(ABORT) undoes just the failing statement and leaves the transaction open, so the
        // old rows return only if the writer itself rolls back.
        Sql(std::string(kReset) + old +
            "CREATE TRIGGER Refuse BEFORE INSERT ON Interval WHEN NEW.Value = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        TImportWriterDm dm2;
        dm2.Copy_Connection_Of(dm->dmConnection);
        TVNIntervalW w(&names, &types, &dm2.WriterContext(), {0, 1, 2, 3});
        EXPECT_THROW(w.SaveBlock(block), std::exception);
        dm2.ldConnection.Close();
        Sql("DROP TRIGGER Refuse");
        EXPECT_EQ(Rows(query), "1|40.0|9.0\n2|40.0|9.0\n");
    }
}

// Covers the constructor's check of the map, the use of a writer without a context, and the lookup
// of a type id by name, which may add a row to the type table.
TEST_F(WritersTest, WriterFailuresAndTypeRows)
{
    Sql(kReset);
    TImportWriterDm dm2;
    dm2.Copy_Connection_Of(dm->dmConnection);
    TIdValueList types;
    types.AddIdValueItem("Cu", 1);
    const TBorehole_Name_Map names;
    try {
        // One type needs four entries here: borehole, two depths and a value. The constructor
        // throws on two, before a block is seen.
        TVNIntervalW w(&names, &types, &dm2.WriterContext(), {0, 1});
        ADD_FAILURE() << "a map shorter than the fields was taken";
    } catch (const EVariantBadIndexError& e) {
        EXPECT_STREQ(e.what(), "Attempt to incorrectly assign Field mapping ");
    }
    TIdValueList layers;
    layers.AddIdValueItem("Sand", 1);
    TVNStratigraphyW w(&names, &layers, &dm2.WriterContext(), {0, 1, 2});
    // Setting null is accepted; the error comes when the context is asked for.
    w.SetWriterContext(nullptr);
    try {
        w.WriterContext();
        ADD_FAILURE() << "no context raised nothing";
    } catch (const EInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "Import writer context was not assigned.");
    }
    w.SetWriterContext(&dm2.WriterContext());
    // A type missing from the list is made in the type table, once.
    w.DataType = "  ";
    // A blank type name stands for "Undefined" and gets a row of its own. The second lookup, in
    // small letters, has to return the same id, or each import would add another such row. "sand"
    // finds the listed id 1 in the same way.
    const int undefined = w.DataTypeId();
    w.DataType = "undefined";
    EXPECT_EQ(w.DataTypeId(), undefined);
    w.DataType = "sand";
    EXPECT_EQ(w.DataTypeId(), 1);
    dm2.ldConnection.Close();
    // The new type takes the next G value: StratType holds 1, 2 and 3 after the reset, so it gets
    // 4.
    EXPECT_EQ(Rows("SELECT Name, GValue, ShowInLegend FROM StratType WHERE StratTypeId = " + std::to_string(undefined)),
              "Undefined|4.0|1\n");
}

// Each case runs its SQL, calls TdmLoad in act, and compares one text made of what act returned
// followed by the output of the query. This checks return values and stored rows together.
TEST_F(WritersTest, BoreholeOperationsAndRowInserts)
{
    const std::string name81(81, 'W');
    struct Case {
        const char* what;
        std::string setup;
        std::function<std::string(TdmLoad&)> act;
        std::string query;      // after the act, appended to its result
        std::string expected;
    };
    // Turns an exception into text so that it can be compared like any other result. The case with
    // the failing DeleteBh keeps the first seven characters, "raised ", and so does not depend on
    // the database's wording.
    auto raised = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const std::exception& e) {
            return std::string("raised ") + e.what() + "\n";
        }
        return "no error\n";
    };
    // Borehole 1 has one row each of types 5, 7 and 9, and borehole 2 has one of type 5. The row
    // of borehole 2 shows whether a delete reaches beyond its own borehole.
    const std::string lith = "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (1, 0, 1, 5), (1, 1, 2, 7), (1, 2, 3, 9), (2, 0, 1, 5);";
    const std::string lithTypes = "INSERT INTO LithType (LithTypeId, Name) VALUES (5, 'A'), (7, 'B'), (9, 'C');";
    auto clear = [](std::vector<int> ids) {
        // The ids are captured by copy, because the returned function runs long after clear has
        // ended.
        return [ids](TdmLoad& l) {
            TIdValueList list;
            // The delete needs the name of the type column as well as the ids; the item names can
            // stay empty. With no ids in the list the type is not looked at and all rows of the
            // borehole go.
            list.TypeIdName = "LithTypeId";
            for (int id : ids) list.AddIdValueItem("", id);
            l.ClearTable("Lithology", 1, list);
            return std::string();
        };
    };
    const char* const lithRows = "SELECT BhId, LithTypeId FROM Lithology ORDER BY BhId, LithTypeId";
    const Case cases[] = {
        {"B-1 when B-1 and B-1_1 exist", "INSERT INTO Location (Name) VALUES ('B-1_1');",
         [](TdmLoad& l) { return l.GetNewBhName("B-1") + "\n"; }, "", "B-1_2\n"},
        {"an 81-character name that exists", "INSERT INTO Location (Name) VALUES ('" + name81 + "');",
         [&](TdmLoad& l) { return l.GetNewBhName(name81) + "\n"; }, "", name81.substr(0, 80) + "_1\n"},
        {"lookups of an empty and an unknown name", "",
         [](TdmLoad& l) {
             // The start values tell the two outcomes apart. An empty name leaves both numbers
             // alone, 7 + 8 = 15, while an unknown name sets both to 0; each returns -1. The
             // result is built in separate statements because GetBhId changes td and elev, and the
             // operands of one long sum could be evaluated in any order.
             double td = 7, elev = 8;
             std::string r = std::to_string(l.GetBhId("", td, elev));
             r += " " + std::to_string(static_cast<int>(td + elev));
             r += " " + std::to_string(l.GetBhId("nobody", td, elev));
             r += " " + std::to_string(static_cast<int>(td + elev));
             return r + "\n";
         },
         "", "-1 15 -1 0\n"},
        {"ClearTable with no type id deletes the borehole's rows", lithTypes + lith, clear({}), lithRows, "2|5\n"},
        {"ClearTable with type id 5", lithTypes + lith, clear({5}), lithRows, "1|7\n1|9\n2|5\n"},
        {"ClearTable with type ids 5 and 7", lithTypes + lith, clear({5, 7}), lithRows, "1|9\n2|5\n"},
        {"ClearTable of borehole 0", lithTypes + lith,
         [&](TdmLoad& l) { return raised([&] { l.ClearTable("Lithology", 0); }); }, "SELECT count(*) FROM Lithology",
         "raised Borehole ID was not set for Lithology\n4\n"},
        {"ClearTable of no boreholes", lithTypes + lith, [](TdmLoad& l) {
             // An empty list of boreholes deletes nothing, unlike an empty list of types, which
             // deletes every row of the borehole. The second call removes the one row of borehole
             // 2 and leaves 3 of 4.
             l.ClearTable("Lithology", std::vector<int>{});
             l.ClearTable("Lithology", std::vector<int>{2});
             return std::string();
         },
         "SELECT count(*) FROM Lithology", "3\n"},
        {"DeleteBh removes the borehole with its rows", lithTypes + lith +
             "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (1, 1, 0, 1, 1);",
         [](TdmLoad& l) {
             l.DeleteBh(1);
             return std::string();
         },
         "SELECT (SELECT count(*) FROM Location), (SELECT count(*) FROM Lithology), (SELECT count(*) FROM Interval)", "1|1|0\n"},
        {"DeleteBh that fails on a data table leaves the borehole complete",
         lithTypes + lith + "CREATE TRIGGER Keep BEFORE DELETE ON Location BEGIN SELECT RAISE(ABORT, 'kept'); END;",
         [&](TdmLoad& l) { return raised([&] { l.DeleteBh(1); }).substr(0, 7) + "\n"; },
         "SELECT (SELECT count(*) FROM Location), (SELECT count(*) FROM Lithology); DROP TRIGGER Keep;", "raised \n2|4\n"},
        {"DupBh of MW-3 when MW-3_1 exists",
         lithTypes + "INSERT INTO Location (BhId, Name, NeedXYZCalc) VALUES (3, 'MW-3', 0), (4, 'MW-3_1', 0);"
                     "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (3, 0, 4, 5);",
         [](TdmLoad& l) {
             // -7 is an id no borehole has, so it shows whether DupBh wrote to its second
             // argument. The copy of borehole 3 becomes MW-3_2 because MW-3_1 is taken, brings its
             // lithology row along and is marked for a new XYZ calculation. Borehole 99 does not
             // exist and leaves the argument unchanged.
             int id = -7;
             l.DupBh(3, id);
             int none = -7;
             l.DupBh(99, none);
             return std::to_string(id > 4) + " " + std::to_string(none) + "\n";
         },
         "SELECT l.Name, l.NeedXYZCalc, Depth2 FROM Location l JOIN Lithology USING (BhId) WHERE l.Name LIKE 'MW-3%' ORDER BY l.Name",
         "1 -7\nMW-3|0|4.0\nMW-3_2|1|4.0\n"},
        {"production of February 2024 without days", "", [](TdmLoad& l) {
             // Zero days are filled with the length of the month when some amount is given: 29 for
             // February 2024 and 28 for February 2023, where the amount is not oil. March has no
             // amounts and keeps 0 days.
             l.InsertProductionData(1, "Sand", 2024, 2, 0, 120, 0, 0);
             l.InsertProductionData(1, "Sand", 2024, 3, 0, 0, 0, 0);
             l.InsertProductionData(1, "Sand", 2023, 2, 0, 0, 5, 0);
             return std::string();
         },
         "SELECT pYear, pMonth, pDays, pOil FROM Production ORDER BY pYear DESC, pMonth", "2024|2|29|120.0\n2024|3|0|0.0\n2023|2|28|0.0\n"},
        {"new lithology types take the next G values, a strat type G 1, names found in any case", "",
         [](TdmLoad& l) {
             // Silt holds G value 7, so Gravel gets 8 and Cobbles 9, and "gravel" uses the
             // existing type again. Loess gets 1 although other strat types already have values up
             // to 3, unlike a type made by the block writer's DataTypeId, which takes the next
             // one.
             l.InsertLithologyData(1, 0, 1, "Gravel");
             l.InsertLithologyData(1, 1, 2, "Cobbles");
             l.InsertLithologyData(1, 2, 3, "gravel");
             l.InsertStratigraphyData(1, 0, 5, true, true, false, "Loess", "");
             return std::string();
         },
         "SELECT Name, GValue FROM LithType ORDER BY GValue; SELECT Name, GValue FROM StratType WHERE Name = 'Loess';"
         "SELECT count(*) FROM Lithology;",
         "Silt|7.0\nGravel|8.0\nCobbles|9.0\nLoess|1.0\n3\n"},
        {"a data type name with units", "", [](TdmLoad& l) {
             // The text is split at " in " into the name Porosity and the unit %. The second call,
             // without a unit and in small letters, has to find the same row.
             const int a = l.InsertNameType("Porosity in %", l.WriterDm().qIntervalType);
             const int b = l.InsertNameType("porosity", l.WriterDm().qIntervalType);
             return std::to_string(a == b) + "\n";
         },
         "SELECT Name, Units, RangeChecking, Visible FROM IntervalType WHERE Name = 'Porosity'", "1\nPorosity|%|0|1\n"},
        {"pattern texts by slash and by tab", "", [](TdmLoad& l) {
             // Slash and tab both part the type, the size and the background; clYellow is stored
             // as 65535. The comment of 90 characters is cut to 80. "-4" is no usable type and
             // gives type 0 with the default size 3 and a white background.
             l.InsertPatternData(1, 0, 1, "12/2.5/clYellow", "first");
             l.InsertPatternData(1, 1, 2, "12\t2.5\tclYellow", std::string(90, 'd'));
             l.InsertPatternData(1, 2, 3, "-4", "");
             return std::string();
         },
         "SELECT PatternTypeId, PatternSize, Background, Foreground, PatternThick, length(Comment) FROM Pattern ORDER BY Depth1",
         "12|2.5|65535|0|1|5\n12|2.5|65535|0|1|80\n0|3.0|16777215|0|1|0\n"},
        {"stratigraphy without a base, then with a source column", "ALTER TABLE Stratigraphy ADD COLUMN TpSrc VARCHAR(20);",
         [](TdmLoad& l) {
             // The flags decide what is stored, not the values beside them. A false second flag
             // makes Depth2 NULL although 0 is passed, and a false third flag makes TpSrc NULL
             // although "x" is passed.
             l.InsertStratigraphyData(1, 5, 0, true, false, false, "Sand", "");
             l.InsertStratigraphyData(1, 5, 6, true, true, true, "Sand", "log");
             l.InsertStratigraphyData(1, 6, 7, true, true, false, "Sand", "x");
             return std::string();
         },
         "SELECT Depth1, quote(Depth2), quote(TpSrc) FROM Stratigraphy ORDER BY Depth1", "5.0|NULL|NULL\n5.0|6.0|'log'\n6.0|7.0|NULL\n"},
        {"location inserts", "INSERT INTO Location (BhId, Name) VALUES (20, 'Twin'), (21, 'Twin');", [](TdmLoad& l) {
             // A blank name gives -1 and no row, so the query lists three boreholes for four
             // calls.
             std::string r = std::to_string(l.InsertLocation("   ", true, 0, 0, 0, 0, 0, 1, 1)) + " ";
             // The name has 100 characters; cut to 80 it ends in the space, which is trimmed,
             // leaving 79. A collar elevation of 0 takes the ground elevation of 250, symbol 0
             // becomes 14 and color -1 becomes 0.
             r += std::to_string(l.InsertLocation(std::string(79, 'L') + " " + std::string(20, 'X'), true, 1, 2, 250, 0, 30, 0, -1) > 21);
             r += " " + std::to_string(l.InsertLocation("P-1", false, 1, 2, 250, 240, 30, -5, 7) > 21);
             // Rows 20 and 21 already have this name. A third row is still added, but the id
             // returned is 20, that of the first one.
             r += " " + std::to_string(l.InsertLocation("Twin", true, 1, 2, 3, 4, 5, 6, 7));
             return r + "\n";
         },
         "SELECT length(Name), CollarElevation, SymbolTypeId, Color, Enabled, NeedXYZCalc FROM Location WHERE BhId > 21 ORDER BY BhId",
         "-1 1 1 20\n79|250.0|14|0|1|1\n3|240.0|14|7|0|1\n4|4.0|6|7|1|1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sql(std::string(kReset) + c.setup);
        std::string result;
        {
            // The inner scope ends the module, with its connection closed, before the query runs
            // and before the next case resets the tables.
            TdmLoad load;
            result = c.act(load);
            load.ldConnection().Close();
        }
        if (!c.query.empty()) result += Rows(c.query);
        EXPECT_EQ(result, c.expected);
    }
}

// CheckBitmap reads the size of the picture and works out which depths its top and bottom edges
// stand for, given the depths at the header and footer rows.
TEST_F(WritersTest, BitmapChecksAndEdges)
{
    QImage picture(10, 1000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // An ASSERT, since all but the missing-file case need this picture.
    ASSERT_TRUE(picture.save(QString::fromStdString(tmp.file("log.png"))));
    struct Case {
        const char* what;
        double d1, d2;
        int header, footer;
        const char* file;
        bool ok;
        const char* msg;
        double d1_adjusted, d2_adjusted;
        int footer_after;
    };
    // In the first case 20 units of depth cover rows 50 to 1000, so one row is 20 / 950. The 50
    // header rows lie above depth 10, which puts the top edge at 10 - 1.053 = 8.947. With header
    // and footer both at 1000 the divisor would be 0; the depths then stay 10 and 30 and the call
    // returns false.
    const Case cases[] = {
        {"header 50, footer 0: the footer is the picture's height", 10, 30, 50, 0, "log.png", true, "", 10 - 20.0 / 950 * 50, 30, 1000},
        {"reversed depths are switched", 30, 10, 0, 0, "log.png", true, "Bitmap depths are reversed, depths were switched.\r\n", 10, 30,
         1000},
        {"no thickness", 10, 10, 0, 500, "log.png", false, "Bitmap interval has no thickness.\r\n", 10, 10 + 0.0, 500},
        {"header row equal to the footer: no scale, reported", 10, 30, 1000, 0, "log.png", false,
         "Bitmap header and footer rows are both 1000, so the picture has no depth scale.\r\n", 10, 30, 1000},
        {"a missing file", 10, 30, 0, 0, "none.png", false, "", 0, 0, 0},
    };
    TdmLoad load;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bh_bitmap_type b;
        b.d1 = c.d1;
        b.d2 = c.d2;
        b.header_base = c.header;
        b.footer_top = c.footer;
        b.file_name = c.file;
        std::string msg;
        EXPECT_EQ(load.CheckBitmap(tmp.dir(), msg, b), c.ok);
        EXPECT_EQ(b.ok, c.ok);
        // For a missing file there is no picture to measure, so the message is compared and the
        // size and depth checks are passed over. The comparison goes through std::string because
        // c.file is a bare pointer.
        if (std::string(c.file) == "none.png") {
            EXPECT_EQ(msg, "Bitmap \"" + tmp.dir() + "none.png\" was not found. \r\n");
            continue;
        }
        EXPECT_EQ(msg, c.msg);
        EXPECT_EQ(b.height, 1000);
        EXPECT_EQ(b.width, 10);
        EXPECT_EQ(b.footer_top, c.footer_after);
        EXPECT_NEAR(b.d1_adjusted, c.d1_adjusted, 1e-9);
        EXPECT_NEAR(b.d2_adjusted, c.d2_adjusted, 1e-9);
        EXPECT_TRUE(std::isfinite(b.d1_adjusted) && std::isfinite(b.d2_adjusted));
    }
    // The first case again, this time against a written-out number, so that a mistake shared by
    // the code and the formula in the table would still show.
    bh_bitmap_type b;
    b.d1 = 10;
    b.d2 = 30;
    b.header_base = 50;
    b.file_name = "log.png";
    std::string msg;
    load.CheckBitmap(tmp.dir(), msg, b);
    EXPECT_NEAR(b.d1_adjusted, 8.947, 5e-4);
}
