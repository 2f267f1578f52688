// The catalogue of lookup tables: the kinds it stores, tables made by kind, deleting (only that
// table's rows, both deletes in one transaction, kinds checked before any name reaches SQL),
// renaming, the lists, and the change monitor's handlers.

#include "tests/datasheet/Lookup_Env.h"

namespace {

// Each monitor call becomes one line of text in events, so a test can check the order, the wording
// and the number of announcements together. The monitor watches conn, the same connection the
// tables are made on.
class Lookup_Catalogue : public Lookup_Env {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because the monitor takes its connection from it.
        Lookup_Env::SetUp();
        monitor = std::make_unique<TMiscTableMon>();
        monitor->Connection = conn;
        monitor->OnCreated = [this](const std::string& name, TMTableType kind) { events.push_back("created " + name + " " + MTableTypeEnumNames[kind]); };
        monitor->OnDeleted = [this](const std::string& name, TMTableType kind) { events.push_back("deleted " + name + " " + MTableTypeEnumNames[kind]); };
        monitor->OnRenamed = [this](const std::string& from, const std::string& to, TMTableType kind) {
            events.push_back("renamed " + from + " to " + to + " " + MTableTypeEnumNames[kind]);
        };
    }
    void TearDown() override
    {
        // The handlers capture this and the monitor points at conn, so it goes before the base
        // fixture takes its part down. Resetting it again is harmless for a test that already did
        // so.
        monitor.reset();
        Lookup_Env::TearDown();
    }
    // The rows are adjoining bands of width one: with rows = 2 the table holds 0 to 1 and 1 to 2.
    void Bands(const std::string& name, int rows)
    {
        auto t = Db_Table<TMinMaxColor>(name);
        for (int i = 0; i < rows; ++i) Add(*t, {{"MinValue", TVariant(i * 1.0)}, {"MaxValue", TVariant(i + 1.0)}});
    }
    // The inner join lists a table only while it has both its entry and rows, one line per name,
    // as in "B|3".
    std::string Band_Rows() { return Rows("SELECT TableName, count(*) FROM tMinMaxColor JOIN ProjectTables USING (ProjectTablesId) GROUP BY TableName;"); }

    std::unique_ptr<TMiscTableMon> monitor;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(Lookup_Catalogue, TheKindsOfTheProjectDatabaseAndTheirTables)
{
    TMTableMaker maker(conn);
    TMTableList kinds;
    maker.GetStoredTableTypeList(kinds);
    ASSERT_EQ(kinds.size(), 25u);
    EXPECT_EQ(kinds.front(), std::make_pair(std::string("Color Fill Table"), mttMinMaxColor));
    EXPECT_EQ(kinds.back(), std::make_pair(std::string("Section Lines Table"), mttSectionRoute));
    // Well Status is a real kind but not one the project database stores, so it must not be
    // offered here.
    for (const auto& [caption, kind] : kinds) {
        EXPECT_NE(caption, "Unknown");
        EXPECT_NE(caption, "Well Status");
    }
    // CreateTable makes any known kind, while CreateMiscTable accepts only the stored ones. The
    // failures below show the difference: mttWellStatus is refused by the second alone, mttUnknown
    // by both.
    EXPECT_TRUE(dynamic_cast<TWellStatusSymbol*>(maker.CreateTable(mttWellStatus).get()));
    EXPECT_TRUE(dynamic_cast<TFaultsTable*>(maker.CreateMiscTable(mttFaults).get()));
    struct Case {
        TMTableType kind;
        bool stored;
        const char* message;
    } failures[] = {{mttWellStatus, true, "Table requested is not in the Project Db [mttWellStatus]. "},
                    {mttUnknown, true, "Table requested is not in the Project Db [mttUnknown]. "},
                    {mttUnknown, false, "Table request is for unknown type. "}};
    for (const Case& c : failures) {
        SCOPED_TRACE(c.message);
        try {
            if (c.stored) maker.CreateMiscTable(c.kind);
            else maker.CreateTable(c.kind);
            // Reached only when nothing was thrown; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "made";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // The row table's name cannot be derived from the kind's name, so it has to come from the
    // lookup.
    EXPECT_EQ(MTableType_Row_Table(mttIdwtbSector), "tIDWSolidModelingSec");
    EXPECT_EQ(std::string(MTableTypeNames[mttIdwtbSector]).size(), 19u);
}

TEST_F(Lookup_Catalogue, DeletingATableRemovesOnlyItsRowsAndEntryInOneTransaction)
{
    Bands("A", 2);
    Bands("B", 3);
    TMTableMaker maker(conn);
    // The kind is given in lower case on purpose: it is matched without regard to case, and the
    // event still carries the usual spelling.
    maker.DeleteTable("minmaxcolor", "A");
    EXPECT_EQ(Band_Rows(), "B|3\n");
    EXPECT_EQ(Rows("SELECT count(*) FROM ProjectTables WHERE TableName = 'A';"), "0\n");
    EXPECT_EQ(events.back(), "deleted A mttMinMaxColor");
    maker.DeleteTable("MinMaxColor", "Never There");
    EXPECT_EQ(events.back(), "deleted A mttMinMaxColor") << "a table the catalogue lacks: nothing happens";

    // A kind name is never put into the statement: what is no stored kind is refused.
    const std::string before = Sqlite3(db, ".dump").out;
    // Three ways to be refused: a stored kind's name with SQL after it, a known kind that is not
    // stored, and a name that is no kind. Comparing whole dumps shows that no table changed, not
    // just the one named.
    for (const char* kind : {"MinMaxColor WHERE 1=1 --", "WellStatus", "Bogus"}) {
        SCOPED_TRACE(kind);
        EXPECT_THROW(maker.DeleteTable(kind, "B"), EDatabaseError);
    }
    EXPECT_EQ(Sqlite3(db, ".dump").out, before);

    // When the entry cannot go, the rows stay too.
    Sql("CREATE TRIGGER keep_entries BEFORE DELETE ON ProjectTables BEGIN SELECT RAISE(ABORT, 'entries are kept'); END");
    // This dump is taken after the trigger is made, because the trigger itself is part of the
    // dump.
    const std::string kept = Sqlite3(db, ".dump").out;
    EXPECT_THROW(maker.DeleteTable("MinMaxColor", "B"), Exception);
    EXPECT_EQ(Sqlite3(db, ".dump").out, kept);
    EXPECT_EQ(Band_Rows(), "B|3\n");
    // The failed delete must also end its transaction, or later work on conn would run inside it.
    EXPECT_FALSE(conn->InTransaction());
}

TEST_F(Lookup_Catalogue, SystemKindsShareTheirRowTableUntilTheLastTableOfTheKindGoes)
{
    for (const char* name : {"Mine", "Yours"}) {
        auto t = Db_Table<TRockDensities>(name);
        // Rows of this kind are not kept apart by table name. "Yours" opens with the Basalt row
        // added through "Mine", so the second pass adds nothing and the count stays 1.
        if (t->DataSet->IsEmpty()) Add(*t, {{"RockType", TVariant("Basalt")}, {"GPerCuCm", TVariant(2.9)}});
    }
    EXPECT_EQ(Rows("SELECT count(*) FROM tRockDensity;"), "1\n");
    TMTableMaker maker(conn);
    maker.DeleteTable("RockDensity", "Mine");
    EXPECT_EQ(Rows("SELECT count(*) FROM tRockDensity;"), "1\n");
    // With "Mine" gone, this is the last entry of the kind, so the shared row goes along with it.
    maker.DeleteTable("RockDensity", "Yours");
    EXPECT_EQ(Rows("SELECT count(*) FROM tRockDensity; SELECT count(*) FROM ProjectTables;"), "0\n0\n");
}

TEST_F(Lookup_Catalogue, RenamingListingAndTheMonitorsHandlers)
{
    Bands("Zeta", 1);
    Bands("Alpha", 1);
    // No row is added here: making the table is enough to announce it.
    Db_Table<TContour>("Levels");
    EXPECT_EQ(events, (std::vector<std::string>{"created Zeta mttMinMaxColor", "created Alpha mttMinMaxColor", "created Levels mttContour"}));
    TMTableMaker maker(conn);
    // The new name holds both kinds of quote, so it would break a statement it was pasted into.
    maker.RenameTable("MinMaxColor", "Zeta", "O'Brien's \"Bands\"");
    EXPECT_EQ(Rows("SELECT TableName FROM ProjectTables WHERE TableType = 'MinMaxColor' ORDER BY TableName;"), "Alpha\nO'Brien's \"Bands\"\n");
    EXPECT_EQ(events.back(), "renamed Zeta to O'Brien's \"Bands\" mttMinMaxColor");
    // Names belong to a kind: Zeta was never a Contour table. The count stays at four, three
    // creations and one rename.
    maker.RenameTable("Contour", "Zeta", "Other");
    EXPECT_EQ(events.size(), 4u) << "renaming a table the catalogue lacks does nothing";

    TMTableList all;
    maker.GetTableList(all);
    // Sorted by kind and then by name, not by creation, which was Zeta, Alpha, Levels.
    EXPECT_EQ(all, (TMTableList{{"Levels", mttContour}, {"Alpha", mttMinMaxColor}, {"O'Brien's \"Bands\"", mttMinMaxColor}}));
    std::vector<std::string> names{"keep"};
    maker.GetTableList("No Such Caption", names);
    EXPECT_EQ(names, std::vector<std::string>{"keep"});
    // A known caption, matched without regard to case, replaces the list, so "keep" is gone; the
    // unknown one above left it alone.
    maker.GetTableList("color fill table", names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "O'Brien's \"Bands\""}));
    std::vector<std::string> listed;
    List_Lookup_Tables(listed, mttContour);
    EXPECT_EQ(listed, std::vector<std::string>{"Levels"});
    // The name is matched without regard to case, but the kind must agree.
    EXPECT_TRUE(Lookup_Table_Exists("levels", mttContour));
    EXPECT_FALSE(Lookup_Table_Exists("Levels", mttPolygon));

    // A monitor without a deletion handler, or watching another connection, ignores deletions.
    monitor->OnDeleted = nullptr;
    maker.DeleteTable("Contour", "Levels");
    EXPECT_EQ(events.back(), "renamed Zeta to O'Brien's \"Bands\" mttMinMaxColor");
    TFDConnection elsewhere;
    // Called directly with a connection other than the monitor's own. OnCreated is still set, so
    // only the connection can hold the event back.
    monitor->TableCreated(&elsewhere, "X", mttContour);
    EXPECT_EQ(events.size(), 4u);
    monitor.reset();
    EXPECT_EQ(Misc_Table_Monitor(), nullptr) << "a freed monitor is no longer told";
    // Making a table with no monitor left must still work.
    Bands("After", 1);

    // Alpha is still in the file, but with the connection closed the list is left untouched and
    // the table counts as absent, without an exception.
    dm->dmConnection.Close();
    listed = {"as it was"};
    List_Lookup_Tables(listed, mttContour);
    EXPECT_EQ(listed, std::vector<std::string>{"as it was"});
    EXPECT_FALSE(Lookup_Table_Exists("Alpha", mttMinMaxColor));
}

TEST_F(Lookup_Catalogue, ADatabaseWithoutTheCatalogueIsReported)
{
    TFDConnection bare;
    bare.Params().SetDriverID("SQLite");
    bare.Params().SetDatabase(tmp.dir() + "bare.sqlite");
    TMTableMaker maker(&bare);
    std::vector<std::string> names{"as it was"};
    // The overload for one kind reports the missing catalogue in a dialog and leaves the list
    // alone, while the one for all tables throws. The expected dialog has to be set before the
    // call.
    dialogs.Expect(TDialogKind::dkTask, "There is no list of project tables in this database. Run 'Check Database Integrity'.", mrOk);
    maker.GetTableList(mttContour, names);
    EXPECT_EQ(names, std::vector<std::string>{"as it was"});
    TMTableList all;
    EXPECT_THROW(maker.GetTableList(all), Exception);
    dialogs.Verify();

    auto owned = std::make_unique<TFDConnection>();
    owned->Params().SetDriverID("SQLite");
    owned->Params().SetDatabase(db);
    // release() leaves the connection without an owner until SetConnOwned(true) gives it to the
    // maker. The local one above must not be marked so, since it ends with its scope.
    TMTableMaker own(owned.release());
    own.SetConnOwned(true);
    EXPECT_TRUE(own.ConnOwned());
}
