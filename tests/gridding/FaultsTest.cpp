/*
 * Exercises a fault store kept in database tables: adding, renaming, enabling and deleting faults,
 * turning their points and panels into lists in memory, and using those triangles as a barrier in
 * distance searches. Each test fills the fixture's database through the store, then checks the
 * result either by direct SQL counts or by reading the store back. The geometry lists are
 * snapshots, so Load_PlyList or Load_TriList has to run after the rows are added and before the
 * lists are used. Some functions reach the store through the global Faults pointer, and the tests
 * that need it point it at the fixture's object and put the old value back.
 */
#include "gridding/Faults.h"

#include "Faults_Test_Support.h"
#include "database/DictData.h"
#include "gridding/Neighbour_Queues.h"
#include "gridding/VN_Grid.h"
#include "platform/DialogScript.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

TEST_F(FaultsDb, NewFaultsNamesAndIds)
{
    // With no rows the largest id reads as 0, not as an error.
    EXPECT_EQ(faults->CurrentFaultCount(), 0);
    EXPECT_EQ(faults->CurrentMaxFaultId(), 0);
    const int a = New_Fault("Alpha", true);
    ASSERT_GT(a, 0);
    EXPECT_EQ(faults->CurrentMaxFaultId(), a);
    // The row holds every field of the record.
    ASSERT_TRUE(faults->FindFault(static_cast<std::uint32_t>(a)));
    TFault_Properties back;
    faults->LoadFault(back);
    EXPECT_EQ(back.Name, "Alpha");
    EXPECT_TRUE(back.Enabled);
    EXPECT_TRUE(back.Two_Dimensional);
    EXPECT_EQ(back.Fill_Color, 32768u);
    EXPECT_EQ(back.Symbol_Type, 3);
    EXPECT_EQ(back.G_Value, No_Data_Value);
    EXPECT_EQ(back.fId, static_cast<std::uint32_t>(a));

    // A clash in any letter case asks until a free name is given.
    {
        TScriptedDialogs dialogs;
        // Each answer is checked again like the first name: "ALPHA" clashes with the stored
        // "Alpha", the answer "alpha" clashes too, and only "Beta" is free. The caller's record
        // then carries the accepted name and the new id.
        dialogs.Expect(TDialogKind::dkInput, "'ALPHA' already exists", TDialogAnswer{mrOk, false, "alpha"})
            .Expect(TDialogKind::dkInput, "'alpha' already exists", TDialogAnswer{mrOk, false, "Beta"});
        TFault_Properties f;
        f.SetDefaults3D();
        f.Name = "ALPHA";
        const int b = faults->Start_New_Fault(f);
        dialogs.Verify();
        EXPECT_GT(b, a);
        EXPECT_EQ(f.Name, "Beta");
        EXPECT_EQ(f.fId, static_cast<std::uint32_t>(b));
    }
    // Cancel adds nothing.
    {
        TScriptedDialogs dialogs;
        // "beta" clashes with the "Beta" accepted above, so a name that came from a dialog is
        // protected like any other.
        dialogs.Expect(TDialogKind::dkInput, "already exists", TDialogAnswer{mrCancel});
        TFault_Properties f;
        f.SetDefaults2D();
        f.Name = "beta";
        EXPECT_EQ(faults->Start_New_Fault(f), -1);
        dialogs.Verify();
        EXPECT_TRUE(log.Has("Error: The fault name already exists, the fault was not added."));
    }
    TFault_Properties empty;
    empty.Name.clear();
    EXPECT_EQ(faults->Start_New_Fault(empty), -1);
    EXPECT_TRUE(log.Has("Error: No fault name was specified."));
    // Only Alpha and Beta are stored; the cancelled and the nameless fault left no row.
    EXPECT_EQ(faults->CurrentFaultCount(), 2);
}

// The new id is the inserted row's, even when the table's largest id is another row's (here
// a trigger adds a row of its own after each insert).
TEST_F(FaultsDb, NewIdIsTheInsertedRow)
{
    // The WHEN clause keeps the trigger from answering its own rows. One call therefore inserts
    // two rows, Gamma and then "shadow Gamma", and the second holds the larger id.
    conn.ExecSQL("CREATE TRIGGER shadow AFTER INSERT ON Fault WHEN NEW.Name NOT LIKE 'shadow%' "
                 "BEGIN INSERT INTO Fault (Name, Is2D) VALUES ('shadow ' || NEW.Name, 1); END");
    const int id = New_Fault("Gamma", true);
    EXPECT_EQ(conn.ExecSQLScalar("SELECT Name FROM Fault WHERE FaultId = :i", {TVariant(id)}).AsString(), "Gamma");
    EXPECT_LT(id, faults->CurrentMaxFaultId());
}

TEST_F(FaultsDb, StartNewFaultFromScratchSettings)
{
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "From Page");
    Write_Opt_Bool(nullptr, "SCRATCH", "TWO_DIMENSIONAL", false);
    Write_Opt_Int(nullptr, "SCRATCH", "SYMBOL_THICKNESS", 4);
    // Without an argument the properties come from the SCRATCH section, so the settings have to be
    // written first.
    const int id = faults->Start_New_Fault();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name = 'From Page' AND Is2D = 0 AND SymbolThickness = 4 "
                    "AND Enabled = 1"),
              1);
    // The properties round trip through a settings section.
    TFault_Properties p;
    p.SetDefaults3D();
    p.Name = "Round";
    p.G_Value = 12.5;
    p.Comment = "c";
    p.Custom_Symbol = {7, 255};
    p.SaveToIni("SCRATCH");
    TFault_Properties q;
    // The id is set before loading to show that reading a section replaces the properties but
    // leaves the record's identity alone.
    q.fId = 9;
    q.LoadFromIni("SCRATCH");
    EXPECT_EQ(q.Name, "Round");
    EXPECT_EQ(q.G_Value, 12.5);
    EXPECT_EQ(q.Custom_Symbol.Number, 7);
    EXPECT_EQ(q.Custom_Symbol.Color, 255u);
    EXPECT_EQ(q.Fill_Color, 16711680u);
    EXPECT_EQ(q.fId, 9u);
}

TEST_F(FaultsDb, EnablingGroupsWithBoundValues)
{
    New_Fault("A", true, "North");
    New_Fault("B", true, "South");
    New_Fault("C", true, "O'Brien");
    // Pasted between ('...') this text would read ('x') OR ('1'='1'), which holds for every row.
    New_Fault("D", true, "x') OR ('1'='1");
    faults->UpdateAll(false);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Enabled = 1"), 0);
    faults->UpdateGroup(true, TFault_Group_Match::Equal, {"O'Brien"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Enabled = 1"), 1);
    // A group text that would change the statement is only a value.
    faults->UpdateGroup(true, TFault_Group_Match::Equal, {"x') OR ('1'='1"});
    // C is still enabled from the call before and D joins it: updating one group leaves the others
    // as they were.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Enabled = 1"), 2);
    faults->UpdateAll(false);
    faults->UpdateGroup(true, TFault_Group_Match::In_List, {"North", "South"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Enabled = 1 AND Name IN ('A', 'B')"), 2);
    // The named count shows that A and B are on, this one that nothing else is.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Enabled = 1"), 2);
    // The pattern matches North only, so A goes off and B remains.
    faults->UpdateGroup(false, TFault_Group_Match::Like, {"No%"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Enabled = 1"), 1);
}

TEST_F(FaultsDb, DeleteDisabledFaults)
{
    const int a = New_Fault("Keep", true);
    const int b = New_Fault("Drop", false);
    faults->Add_Point(a, 1, 0, 0);
    faults->Add_Point(a, 2, 1, 1);
    faults->Add_Triangle(b, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    faults->Delete_Disabled_Faults();  // nothing disabled
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultTriangle"), 1);
    conn.ExecSQL("UPDATE Fault SET Enabled = 0 WHERE FaultId = :i", {TVariant(b)});
    faults->Delete_Disabled_Faults();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultTriangle"), 0);
    // The kept fault still has both of its points, so the clean-up touches only the geometry of
    // disabled faults.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultPolyline"), 2);

    // A delete refused half way leaves every table as it was: no fault without its triangles.
    const int c = New_Fault("Locked", false);
    faults->Add_Triangle(c, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    conn.ExecSQL("UPDATE Fault SET Enabled = 0 WHERE FaultId = :i", {TVariant(c)});
    // ABORT undoes just the failing statement and leaves an open transaction open. Triangles
    // deleted earlier come back only through a rollback, which is why the triangle count and
    // InTransaction are both checked below.
    conn.ExecSQL("CREATE TRIGGER refuse_fault_delete BEFORE DELETE ON Fault BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_ANY_THROW(faults->Delete_Disabled_Faults());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultTriangle"), 1);
    EXPECT_FALSE(conn.InTransaction());
}

TEST_F(FaultsDb, PolylinesTrianglesAndMetadata)
{
    const int a = New_Fault("Trace", true);
    const int b = New_Fault("Surface", false);
    const int c = New_Fault("Off", true);
    const int d = New_Fault("Single", true);
    // Vertices stored out of order come back by SortOrder.
    faults->Add_Point(a, 3, 20, 0);
    faults->Add_Point(a, 1, 0, 0);
    faults->Add_Point(a, 2, xy_type{10, 5});
    faults->Add_Panel(b, {0, 0, 0}, {0, 10, 0}, {10, 10, -5}, {10, 0, -5});
    faults->Add_Point(c, 1, 500, 500);
    faults->Add_Point(c, 2, 600, 600);
    faults->Add_Point(d, 1, 7, 7);
    conn.ExecSQL("UPDATE Fault SET Enabled = 0 WHERE FaultId = :i", {TVariant(c)});

    faults->Load_PlyList();  // every 2D fault, enabled or not
    // Three points of Trace, two of Off and one of Single.
    ASSERT_EQ(faults->PlyList.size(), 6u);
    EXPECT_EQ(faults->PlyList[0].X, 0);
    EXPECT_EQ(faults->PlyList[1].X, 10);
    EXPECT_EQ(faults->PlyList[2].X, 20);
    EXPECT_EQ(faults->PlyList_Max.X, 600);

    faults->Load_TriList();
    // Trace: two panels of two triangles; Surface: two; Single: none; Off: left out.
    ASSERT_EQ(faults->TriList.size(), 6u);
    const TFault_Triangle& t0 = faults->TriList[0];
    EXPECT_EQ(t0.V1.X, 0);
    EXPECT_EQ(t0.V1.Z, 50);
    EXPECT_EQ(t0.V2.X, 10);
    EXPECT_EQ(t0.V3.Z, -100);
    EXPECT_EQ(faults->TriList_Min.Z, -100);
    EXPECT_EQ(faults->TriList_Max.Z, 50);
    // Off reaches x = 600, so a maximum of 20 shows that disabled faults do not widen the extents
    // either.
    EXPECT_EQ(faults->TriList_Max.X, 20);
    EXPECT_EQ(faults->TriList[4].V3.X, 10);  // (V1, V2, V3) of the panel
    EXPECT_EQ(faults->TriList[5].V2.X, 10);  // then (V1, V3, V4)

    const std::vector<std::string> meta = faults->GetFaultMetadata(false);
    // Single is listed although it gave no triangles: the metadata depends on the enabled state,
    // not on geometry.
    EXPECT_EQ(meta, (std::vector<std::string>{"  2D Fault: Trace", "  3D Fault: Surface", "  2D Fault: Single"}));
    EXPECT_EQ(faults->GetFaultMetadata(true), std::vector<std::string>{"  3D Fault: Surface"});
    TFaults* old = Faults;
    // The fixture keeps ownership; the global only borrows the pointer and is restored before the
    // check.
    Faults = faults.get();
    TVN_Grid g;
    Add_Faults(g);
    Faults = old;
    EXPECT_EQ(g.MetaData, meta);

    // No fault has been looked up on this object, so there is no current row to load.
    TFaults closed(&conn);
    TFault_Properties p;
    EXPECT_THROW(closed.LoadFault(p), Exception);
}

TEST_F(FaultsDb, LineIntersectsTriList)
{
    const int b = New_Fault("Wall", false);
    faults->Add_Panel(b, {0, 0, -10}, {0, 0, 10}, {0, 10, 10}, {0, 10, -10});  // the plane x = 0
    faults->Load_TriList();
    EXPECT_TRUE(faults->Line_Intersects_TriList({-1, 5, 0}, {1, 5, 0}));
    // This line meets x = 0 a third of the way along, at y = 3.33 and z = 1.67, inside the panel.
    EXPECT_TRUE(faults->Line_Intersects_TriList({1, 2, 3}, {-2, 6, -1}));
    EXPECT_FALSE(faults->Line_Intersects_TriList({-3, 5, 0}, {-1, 5, 0}));  // stops short
    EXPECT_FALSE(faults->Line_Intersects_TriList({-1, 20, 0}, {1, 20, 0}));  // beside the panel
    EXPECT_FALSE(faults->Line_Intersects_TriList({0, 5, 0}, {1, 5, 0}));  // touches at its start only
    EXPECT_TRUE(faults->Line_Intersects_TriList({1, 5, 0}, {0, 5, 0}));   // reaches it at its end

    // Installed as the barrier of the neighbour searches.
    TFaults* old = Faults;
    Faults = faults.get();
    Install_Fault_Hooks();
    // The straight distance is 2; crossing the wall makes it count as 20.
    EXPECT_NEAR(XYZ_Distance_Faulted({-1, 5, 0}, {1, 5, 0}, true), 20, 1e-12);
    EXPECT_NEAR(XYZ_Distance_Faulted({-1, 5, 0}, {1, 5, 0}, false), 2, 1e-12);
    // The hook stays installed but looks at the global on each call, so with no store the plain
    // distance returns.
    Faults = nullptr;
    EXPECT_NEAR(XYZ_Distance_Faulted({-1, 5, 0}, {1, 5, 0}, true), 2, 1e-12);
    Faults = old;
}

TEST_F(FaultsDb, EditFaultRowKeepsNamesUnique)
{
    const int a = New_Fault("One", true);
    New_Fault("Two", true);
    TFDQuery q(&conn);
    q.SetSQL("SELECT * FROM Fault");
    q.Open();
    // The edit works on the query's current row, so the row is located before each call.
    ASSERT_TRUE(q.Locate("FaultId", TVariant(a)));
    // Without a dialog runner the dialog counts as cancelled.
    EXPECT_FALSE(Edit_Fault_Row(q));
    // Stands in for the user: it leaves the edited values in SCRATCH and returns true for OK.
    // "TWO" differs from the other fault's name only in case, so both edits below run into the
    // clash.
    Set_Fault_Dialog_Runner([](int command) {
        EXPECT_EQ(command, 954);
        Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "TWO");
        Write_Opt_String(nullptr, "SCRATCH", "COMMENT", "edited");
        return true;
    });
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkInput, "'TWO' already exists", TDialogAnswer{mrOk, false, "Three"});
        ASSERT_TRUE(q.Locate("FaultId", TVariant(a)));
        EXPECT_TRUE(Edit_Fault_Row(q));
        dialogs.Verify();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name = 'Three' AND Comment = 'edited'"), 1);
    {
        TScriptedDialogs dialogs;
        // Cancelling the rename drops the whole edit, and the user is told so in a message.
        dialogs.Expect(TDialogKind::dkInput, "already exists", TDialogAnswer{mrCancel})
            .Expect(TDialogKind::dkMessage, "the fault was not updated", mrOk);
        ASSERT_TRUE(q.Locate("FaultId", TVariant(a)));
        EXPECT_FALSE(Edit_Fault_Row(q));
        dialogs.Verify();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name = 'Three'"), 1);
    // The runner outlives the test unless it is cleared here.
    Set_Fault_Dialog_Runner(nullptr);
}
