// The names of the data kinds and layers, and the column definitions that add missing columns.

#include "tests/database/DbTestEnv.h"

#include "database/DbDataDefs.h"
#include "database/MiscTableDefs.h"
#include "platform/DialogScript.h"

// A lookup ignores case but needs the whole table name: "tminterval" finds dttTData, while a near
// miss such as "Intervals" gives the unknown kind instead of an error.
TEST(DbDataDefs, NamesAreFoundWithoutCase)
{
    EXPECT_EQ(TableToDataTrackType("tminterval"), dttTData);
    EXPECT_EQ(TableToDataTrackType("Intervals"), dttUnknown);
    EXPECT_EQ(TableToDataTrackType("Unknown"), dttUnknown);
    EXPECT_EQ(TableToLayerTrackType("ZEREZIVIRIIGRAPHY"), lttZerezIviri);
    EXPECT_EQ(TableToLayerTrackType("WellConstruction"), lttWellConst);
    // "Date" is no field type name here, and "datetime" is; the answer for a name not found is
    // lfUnknown.
    EXPECT_EQ(StrToLocFieldType("Date"), lfUnknown);
    EXPECT_EQ(StrToLocFieldType("datetime"), lfDateTime);
    EXPECT_TRUE(IsMiscTableType("TCONTOUR"));
    EXPECT_FALSE(IsMiscTableType("Contour"));
    EXPECT_STREQ(LayerTrackTypeIdField[lttWellConst], "WellConstTypeId");
    EXPECT_STREQ(DataTrackTable[dttTText], "TText");
}

TEST(DbDataDefs, EveryNamedTableIsInTheMasterDictionary)
{
    TdmDict dict;
    dict.Configure(Master_Folder(), "", nullptr);
    dict.OpenDictionary(Master_Folder(), nullptr, false, false);
    // PositionTable comes before the field lookup so that cdField is searched for the fields of
    // this table. An empty field name asks for the table alone.
    auto has = [&](const std::string& table, const std::string& field) {
        if (!dict.cdTable.Locate("TableName", TVariant(table))) return false;
        dict.PositionTable(table);
        return field.empty() || dict.cdField.Locate("FieldName", TVariant(field));
    };
    // Entry 0 is skipped. Names are built from the table's own: for TText the dictionary must hold
    // TText and TTextType, both with the field TTextTypeId that links them.
    for (int k = 1; k < kDataTrackCount; ++k) {
        const std::string t = DataTrackTable[k];
        EXPECT_TRUE(has(t, t + "TypeId")) << t;
        EXPECT_TRUE(has(t + "Type", t + "TypeId")) << t;
    }
    // Layer names cannot be built the same way, so they come from parallel arrays with one index:
    // WellConstruction has the type field WellConstTypeId, not WellConstructionTypeId.
    for (int k = 1; k < kLayerTrackCount; ++k) {
        EXPECT_TRUE(has(LayerTrackTable[k], LayerTrackIdField[k])) << LayerTrackTable[k];
        EXPECT_TRUE(has(LayerTrackTable[k], LayerTrackTypeIdField[k])) << LayerTrackTable[k];
        EXPECT_TRUE(has(LayerTrackTypeTable[k], LayerTrackTypeIdField[k])) << LayerTrackTypeTable[k];
    }
    for (const char* t : NonBoreholeTables) EXPECT_TRUE(has(t, "")) << t;
    for (const char* t : MiscTableTypeNames) EXPECT_TRUE(has(t, "ProjectTablesId")) << t;
    dict.CloseDictionary();
}

namespace {

class AddFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn.Params().SetDriverID("SQLite");
        conn.Params().SetDatabase(tmp.dir() + "f.sqlite");
        conn.ExecSQL("CREATE TABLE {id Location} ({id BhId} INTEGER PRIMARY KEY, {id Name} NVARCHAR(50))");
    }
    // Reads the file through a separate sqlite3 process, so the tests close conn first. The shell
    // ends its answer with a line break, which the expected texts include.
    std::string Columns() { return Sqlite3(tmp.dir() + "f.sqlite", "SELECT group_concat(name || ' ' || type, ', ') FROM pragma_table_info('Location');").out; }

    TempFolder tmp;
    TFDConnection conn;
};

}  // namespace

TEST_F(AddFields, MissingColumnsAreAddedInOneTransaction)
{
    TLcFieldsDv defs;
    defs.Add("name", "Name", lfString, 50);
    EXPECT_FALSE(defs.AddFieldsToDB(conn, "Location")) << "a column present in any case is not missing";
    defs.Add("Remark", "Remark", lfString, 40);
    defs.Add("Count", "Count", lfInteger, 4);
    defs.Add("Depth", "Depth", lfFloat, 8);
    // Name is skipped and the other three are added. The size goes into the type of a string,
    // NVARCHAR (40), but not into INTEGER or FLOAT.
    EXPECT_TRUE(defs.AddFieldsToDB(conn, "Location"));
    conn.Close();
    EXPECT_EQ(Columns(), "BhId INTEGER, Name NVARCHAR(50), Remark NVARCHAR (40), Count INTEGER, Depth FLOAT\n");
    EXPECT_THROW(defs.AddFieldsToDB(conn, "Nowhere"), EFDException) << "a table that cannot be read";
}

TEST_F(AddFields, FailureIsReportedOnceAndRolledBack)
{
    TLcFieldsDv defs;
    defs.Add("Extra", "Extra", lfFloat, 8);
    // Neither Extra nor EXTRA is in the table yet, but SQLite compares column names without case,
    // so the second one fails as a duplicate of the first.
    defs.Add("EXTRA", "Extra again", lfFloat, 8);
    defs.Add("Third", "Third", lfFloat, 8);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Error adding fields to 'Location'\n", mrOk);
    EXPECT_FALSE(defs.AddFieldsToDB(conn, "Location"));
    dialogs.Verify();
    EXPECT_FALSE(conn.InTransaction());
    conn.Close();
    // Extra could be added by itself before EXTRA failed; its absence shows that the whole batch
    // was undone, not just the failing column.
    EXPECT_EQ(Columns(), "BhId INTEGER, Name NVARCHAR(50)\n");
}
