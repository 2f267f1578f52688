// Type records, pick lists, lookup datasets and grids on request; and the stratigraphy fill:
// layers added for missing types, open bases closed, duplicates reported, layers above the
// first, and observers told of the reconnect it makes.

#include "tests/database/DownholeTestEnv.h"

#include "core/Conversions.h"

#include <algorithm>

namespace {

// Exercises type records, pick lists and lookup queries on one borehole, and the fill that
// completes its stratigraphy. Each test starts with the types A, B and C, ordered by GValue, and
// with the borehole's NeedXYZCalc flag cleared, so a set flag shows that a call changed its
// layers. The fill drops and restores the database connection, and attached observers receive each
// step in turn. Results are read back mostly through Rows(), which gives columns parted by "|" and
// a null as nothing between the bars.
struct TRecordingObserver : UObserver::IObserver {
    std::vector<TConnectionOperation> ops;
    void UpdateV(void*, TConnectionOperation op) override { ops.push_back(op); }
};

class DmfLookups : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        // The format is shared by the whole program, so it is saved here and put back in TearDown;
        // otherwise the fixed number format would leak into other tests.
        saved = User_Format;
        Set_User_Format(Fixed_Format);
        // The types and the cleared flag are written before Open(), so the module starts with them
        // already in place.
        Sql("INSERT INTO StratType (StratTypeId, Name, GValue, ShowInLegend) VALUES (1, 'A', 1, 1), (2, 'B', 2, 1), (3, 'C', 3, 1); "
            "INSERT INTO AquiferType (AquiferTypeId, Name, GValue) VALUES (1, 'Perched', 1); UPDATE Location SET NeedXYZCalc = 0");
        Open();
    }
    void TearDown() override
    {
        Set_User_Format(saved);
        DownholeFixture::TearDown();
    }
    TFormatSettings saved;
};

}  // namespace

TEST_F(DmfLookups, TheFillAddsMissingTypesClosesOpenBasesAndReportsWhatItDid)
{
    const std::string b = std::to_string(bh);
    struct TCase {
        const char* what;
        std::string layers;   // (Depth1, Depth2, StratTypeId) rows of B-1
        bool addAbove;
        std::vector<std::string> report;
        std::string rows;     // Depth1|Depth2|StratTypeId by GValue and Depth1
        bool marked;
    };
    // The fill works by type order, not by depth alone. A type missing between two present ones
    // gets a layer of no thickness, such as B from 10 to 10, and types below the last layer are
    // not added: in the second case C stays absent. Only real changes mark the borehole, so a
    // reported duplicate leaves the flag at 0.
    const TCase cases[] = {
        {"B is inserted at 10 between A and C; C keeps its open base",
         "(0, 10, 1), (10, NULL, 3)", false,
         {"BoreHole: B-1", "  \"B\" Strat Type layer added with depth = 10.0."}, "0.0|10.0|1\n10.0|10.0|2\n10.0||3\n", true},
        {"A's open base becomes the top of B",
         "(0, NULL, 1), (15, 20, 2)", false,
         {"BoreHole: B-1", "  \"A\" Strat Type layer modified: depth 1 = 0, depth 2 = 15"}, "0.0|15.0|1\n15.0|20.0|2\n", true},
        {"a repeated type is reported and kept",
         "(0, 5, 1), (5, 8, 1)", false, {"BoreHole: B-1", "  Duplicate Strat Type layer \"A\""}, "0.0|5.0|1\n5.0|8.0|1\n", false},
        {"with AddAbove the types above the first layer are added at 0",
         "(5, 10, 3)", true,
         {"BoreHole: B-1", "  \"A\" Strat Type layer added with depth = 0.0.", "  \"B\" Strat Type layer added with depth = 0.0."},
         "0.0|0.0|1\n0.0|0.0|2\n5.0|10.0|3\n", true},
        {"without AddAbove nothing is added above the first layer", "(5, 10, 3)", false, {}, "5.0|10.0|3\n", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case replaces the layers and clears the flag, so nothing carries over from the one
        // before. SQLite names the columns of a VALUES list column1, column2 and so on.
        Sql("DELETE FROM Stratigraphy; UPDATE Location SET NeedXYZCalc = 0; INSERT INTO Stratigraphy (Depth1, Depth2, StratTypeId, BhId) "
            "SELECT column1, column2, column3, " + b + " FROM (VALUES " + c.layers + ")");
        std::vector<std::string> report;
        dm->FillStratigraphy(756, true, report, true, c.addAbove);
        EXPECT_EQ(report, c.report);
        EXPECT_EQ(Rows("SELECT Depth1, Depth2, s.StratTypeId FROM Stratigraphy s JOIN StratType t ON s.StratTypeId = t.StratTypeId "
                       "ORDER BY t.GValue, Depth1;"),
                  c.rows);
        EXPECT_EQ(Rows("SELECT NeedXYZCalc FROM Location;"), c.marked ? "1\n" : "0\n");
    }
    EXPECT_TRUE(log.Has("Filling in Missing Strat Type"));
}

TEST_F(DmfLookups, ObserversAreToldOfTheFillsReconnect)
{
    TRecordingObserver seen;
    dm->Attach(&seen);
    std::vector<std::string> report;
    dm->FillStratigraphy(756, true, report, true, false);
    // The order matters: observers hear of the disconnect before and after it happens, and then of
    // the new connection, so they can let go of their datasets in time.
    EXPECT_EQ(seen.ops, (std::vector<TConnectionOperation>{coDisconnecting, coDisconnected, coConnected}));
    EXPECT_TRUE(dm->dmConnection.Connected());
    // The observer is a local object while dm outlives this test body, so it must be detached
    // before it goes out of scope.
    dm->Detach(&seen);
}

TEST_F(DmfLookups, TypeRecordsPickListsAndDatasetsOfABorehole)
{
    EXPECT_TRUE(dm->Load_Strat_Unit(2));
    EXPECT_EQ(dm->qStratTypeValues.FieldByName("Name").AsString(), "B");
    // A failed load is reported by the return value, not by an exception.
    EXPECT_FALSE(dm->Load_Strat_Unit(9));
    EXPECT_TRUE(dm->Load_Aquifer_Unit("Perched"));
    EXPECT_FALSE(dm->Load_Strat_Unit("Perched")) << "an aquifer type is no stratigraphy type";
    int id = 0;
    EXPECT_TRUE(dm->TestUnit(lttStrat, "C", id));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(dm->BitmapTypeValue("Core photo"), -1);
    TClientDataSet notAQuery;
    // LoadUnit needs a query to put its SQL in; another kind of dataset is refused by a cast
    // error.
    EXPECT_THROW(dm->LoadUnit(notAQuery, 1), EInvalidCast);

    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('tContour', 'Contour'); "
        "INSERT INTO LookupLists (TableName, FieldName, ListValue) VALUES ('Location', 'Name', 'Clay'), ('Location', 'Name', 'Sand'); "
        "INSERT INTO Location (Name) VALUES ('Gravel'), (' sand '), ('  ')");
    EXPECT_TRUE(dm->MiscTableExists("tContour", "Contour"));
    EXPECT_FALSE(dm->MiscTableExists("tContour", "Color"));
    std::vector<std::string> list;
    dm->FillComboList("Location", "Name", list, false);
    // Only the two saved values have a fixed place at the front, so the values collected from the
    // table are sorted before the comparison.
    std::sort(list.begin() + 2, list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"Clay", "Sand", "B-1", "Gravel"})) << "saved values first; no blank, no second sand";
    // With true the list is limited to the saved values and the names in use are left out.
    dm->FillComboList("Location", "Name", list, true);
    EXPECT_EQ(list, (std::vector<std::string>{"Clay", "Sand"}));

    trace.Statements.clear();
    // The same values in another order and in lower case count as equal. The trace was emptied
    // just before, so the loop sees only the statements of this update.
    const std::vector<std::string> same{"sand", "clay"};
    dm->UpdateComboList("Location", "Name", &same);
    for (const std::string& s : trace.Statements)
        EXPECT_TRUE(s.rfind("INSERT", 0) != 0 && s.rfind("DELETE", 0) != 0) << "an equal list writes nothing: " << s;
    // Sand is missing from the new list and is deleted, Clay stays, and Silt is stored without its
    // blanks.
    const std::vector<std::string> next{"Clay", " Silt "};
    dm->UpdateComboList("Location", "Name", &next);
    EXPECT_EQ(Rows("SELECT ListValue FROM LookupLists ORDER BY ListValue;"), "Clay\nSilt\n");
    const std::vector<std::string> none;
    // An empty list is a valid update that removes the saved values, not a request to leave them
    // alone.
    dm->UpdateComboList("Location", "Name", &none);
    EXPECT_EQ(Rows("SELECT count(*) FROM LookupLists;"), "0\n");

    Sql("INSERT INTO RockColor (BhId, Depth1, Depth2, Color) VALUES (" + std::to_string(bh) + ", 5, 6, 255), (" + std::to_string(bh) +
        ", 1, 2, 0); INSERT INTO Fence (X1, Y1, X2, Y2) VALUES (0, 0, 1, 1)");
    // With -1 the rows are not limited to one borehole. They were inserted with depth 5 before
    // depth 1, so reading 1 first shows that the query sorts them.
    auto colors = dm->ColorData(-1);
    ASSERT_EQ(colors->RecordCount(), 2);
    EXPECT_EQ(colors->FieldByName("Depth1").AsFloat(), 1);
    EXPECT_EQ(dm->ColorData(bh + 100)->RecordCount(), 0);
    dm->DeleteFence();
    EXPECT_EQ(Rows("SELECT count(*) FROM Fence;"), "0\n");

    auto index = dm->Load_Index(bh);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->FieldByName("Name").AsString(), "B-1");
    EXPECT_FALSE(index->FindField("Comments")) << "memo columns are left out";
    EXPECT_FALSE(dm->Load_Index(bh + 100));

    // This kind has no dataset to return and gives null without an error, whereas an unknown kind
    // throws.
    EXPECT_EQ(dm->ReLoadTable(dttTText), nullptr);
    try {
        dm->ReLoadTable(dttUnknown);
        ADD_FAILURE() << "an unknown kind was reloaded";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Request to re-load table 'Unknown' - failed!\nUnknown table type.");
    }
}

TEST_F(DmfLookups, ProductionRecordsMatchAFormationNameLiterally)
{
    const std::string b = std::to_string(bh);
    // The name holds a quote and text shaped like the {id ...} macro. It has to reach the query as
    // a plain value, neither ending the string nor being expanded.
    Sql("INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (7, 'O''Brien {id x}', 7); "
        "INSERT INTO Production (BhId, StratTypeId, pYear, pMonth, pOil) VALUES (" + b + ", 7, 2020, 1, 1.5), (" + b + ", 7, 2021, 2, 2.5), (" +
        b + ", 1, 2020, 1, 9)");
    auto all = dm->ProductionData(bh, "", {}, {});
    EXPECT_EQ(all->RecordCount(), 3);
    // The years are a list and not a range: 2021 lies between 2020 and 2022 but is left out, so
    // one record remains.
    auto some = dm->ProductionData(bh, "O'Brien {id x}", {2020, 2022}, {});
    ASSERT_EQ(some->RecordCount(), 1);
    EXPECT_EQ(some->FieldByName("pOil").AsFloat(), 1.5);
    EXPECT_EQ(dm->ProductionData(bh, "O'Brien {id x}", {}, {2})->FieldByName("pYear").AsInteger(), 2021);
    // The formation name must match in full, so its first part alone finds nothing.
    EXPECT_EQ(dm->ProductionData(bh, "O'Brien", {}, {})->RecordCount(), 0);
}
