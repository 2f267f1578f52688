// Unit tops and bases from surface grids (274): existing depths kept or replaced after the
// question, rows updated in place with their other columns, units without a new depth left
// alone, unknown units and grid names outside the project refused, and the run undone as a
// whole by a database error.

#include "compilers/downhole/Grids_To_Logs.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "platform/DialogScript.h"
#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using TRows = std::vector<std::array<double, 2>>;

// Prepares two flat grids and a unit sheet for the compiler. A new depth is the collar elevation
// minus the grid value: the collars implied by the expected depths are 1620 for EX-1, 1612.5 for
// EX-2 and 1631 for EX-3, so the top grid at 1600 gives 20, 12.5 and 31. The tests fill the sheet
// with Sheet_Row, call Run and compare the stored Upper Shale depths.
class Grids_To_Logs : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
        // These column numbers must match the columns that Sheet_Row fills.
        Write_Opt_Int(nullptr, "GRIDS_2_LOGS", "UNIT_NAME_COLUMN", 2);
        Write_Opt_Int(nullptr, "GRIDS_2_LOGS", "SUPERFACE_COLUMN", 3);
        Write_Opt_Int(nullptr, "GRIDS_2_LOGS", "SUBFACE_COLUMN", 4);
        // The top covers the three collars; the base only EX-1's (500100, 4400100).
        Grid("Top.VnGrd", 5, 1600);
        // Three nodes 100 apart reach from 500000 to 500200 in X, against 500400 for the five
        // nodes of the top grid.
        Grid("Base.VnGrd", 3, 1560);
        ex1 = Bh("EX-1");
        ex2 = Bh("EX-2");
        ex3 = Bh("EX-3");
        shale = Db().ExecSQLScalar("SELECT StratTypeId FROM StratType WHERE Name = 'Upper Shale'").AsInteger();
    }
    void Grid(const std::string& Name, int Nodes, double Value)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(500000, 100, Nodes, 4400000, 100, Nodes);
        for (int i = 0; i < Nodes; ++i)
            for (int j = 0; j < Nodes; ++j) g.Save_Node(i, j, Value);
        ASSERT_TRUE(g.Save(folder + Name, false));
    }
    // Appends below the last row, so a test first calls SetRowCount(1) to leave row 0 as the
    // heading. The returned row number lets a test enable or disable the row later.
    int Sheet_Row(const std::string& Unit, const std::string& Top, const std::string& Base, bool Enabled = true)
    {
        const int r = sheet.RowCount();
        sheet.SetRowCount(r + 1);
        sheet.Add(2, r, Unit);
        sheet.Add(3, r, Top);
        sheet.Add(4, r, Base);
        sheet.Set_Row(r, Enabled);
        return r;
    }
    bool Run()
    {
        // A new compiler for each run, so options and sheet rows changed between two runs take
        // effect in the second.
        TGrids_To_Logs_Compiler g(274, &sheet);
        return g.Process(*dm);
    }
    // (Depth1, Depth2) of a borehole's Upper Shale rows; a missing depth as -1.
    TRows Shale(int BhId)
    {
        // -1 stands for NULL, which would otherwise read like a depth of 0. The rows come in no
        // set order, which is enough while a borehole has at most one Upper Shale row.
        std::unique_ptr<TDataSet> q;
        Db().ExecSQL("SELECT IFNULL(Depth1, -1), IFNULL(Depth2, -1) FROM Stratigraphy WHERE BhId = :B AND StratTypeId = :T", q,
                     {TVariant(BhId), TVariant(shale)});
        TRows rows;
        for (q->First(); !q->Eof(); q->Next()) rows.push_back({q->Fields()[0].AsFloat(), q->Fields()[1].AsFloat()});
        return rows;
    }
    // OVERWRITE and PROMPT on, where a user can answer the question.
    void Ask_Before_Replacing()
    {
        Write_Opt_Bool(nullptr, "GRIDS_2_LOGS", "OVERWRITE", true);
        Write_Opt_Bool(nullptr, "GRIDS_2_LOGS", "PROMPT", true);
        dna->Set_Batch_Mode(false);
        Set_Dialog_Batch_Mode(false);
    }
    int Strat_Rows() { return Db().ExecSQLScalar("SELECT COUNT(*) FROM Stratigraphy").AsInteger(); }
    TSuperGrid sheet;
    int ex1 = -1, ex2 = -1, ex3 = -1, shale = -1;
};

TEST_F(Grids_To_Logs, MissingEndsAreFilledAndTheRowsKeepTheirOtherColumns)
{
    sheet.SetRowCount(1);
    // The dip direction of 33 is a marker: deleting the row and inserting a new one would lose it,
    // while an update in place keeps it.
    Db().ExecSQL("UPDATE Stratigraphy SET Depth2 = NULL, D1DipDirection = 33 WHERE BhId = :B AND StratTypeId = :T",
                 {TVariant(ex1), TVariant(shale)});
    const int before = Strat_Rows();
    Sheet_Row("Upper Shale", "Top.VnGrd", "Base.VnGrd");
    ASSERT_TRUE(Run()) << Logged();
    // The grid would give a top of 20, but the stored 15 stays without OVERWRITE. The base was
    // missing and becomes 1620 - 1560 = 60.
    EXPECT_EQ(Shale(ex1), (TRows{{15, 60}})) << "the top stays, the base is filled in";
    EXPECT_EQ(Db().ExecSQLScalar("SELECT D1DipDirection FROM Stratigraphy WHERE BhId = :B AND StratTypeId = :T",
                                 {TVariant(ex1), TVariant(shale)})
                  .AsFloat(),
              33);
    EXPECT_EQ(Shale(ex2), (TRows{{10, 30}})) << "existing depths stay without OVERWRITE";
    EXPECT_EQ(Shale(ex3), (TRows{{31, -1}})) << "a new row with the top; the base grid does not reach EX-3";
    EXPECT_EQ(Strat_Rows(), before + 1) << "no rows for units without a new depth";
    EXPECT_TRUE(log.Has("Formation = Upper Shale Borehole = EX-3 Superface = " + Float_To_Text(31, 3))) << Logged();
    EXPECT_EQ(Db().ExecSQLScalar("SELECT COUNT(*) FROM Stratigraphy WHERE BhId = :B AND X1 IS NULL", {TVariant(ex3)}).AsInteger(), 0);
    // A re-run changes nothing.
    ASSERT_TRUE(Run());
    EXPECT_EQ(Shale(ex1), (TRows{{15, 60}}));
    EXPECT_EQ(Strat_Rows(), before + 1);
}

// The sheet names no base grid, so the stored bases of 50 and 30 must come through unchanged. EX-3
// has no old depth and gets its top without a question.
TEST_F(Grids_To_Logs, ReplacementsAreAskedAndYesToAllStopsTheAsking)
{
    sheet.SetRowCount(1);
    Sheet_Row("Upper Shale", "Top.VnGrd", "");
    Ask_Before_Replacing();
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage,
                   "Log: EX-1\rUnit = Upper Shale (TOP)\rOld Depth = " + Float_To_Text(15, 2) + "\rNew Top = " + Float_To_Text(20, 2) +
                       "\rReplace old depth with new depth?",
                   mrNo);
    dialogs.Expect(TDialogKind::dkMessage, "Log: EX-2", mrYesToAll);
    ASSERT_TRUE(Run()) << Logged();
    dialogs.Verify();
    // The No for EX-1 keeps its 15, and Yes to All replaces the 10 of EX-2 by 12.5.
    EXPECT_EQ(Shale(ex1), (TRows{{15, 50}}));
    EXPECT_EQ(Shale(ex2), (TRows{{12.5, 30}}));
    EXPECT_EQ(Shale(ex3), (TRows{{31, -1}}));
    // Without PROMPT every existing depth is replaced.
    Write_Opt_Bool(nullptr, "GRIDS_2_LOGS", "PROMPT", false);
    ASSERT_TRUE(Run()) << Logged();
    // The earlier No is not remembered: OVERWRITE is still on, so EX-1 now gets its 20.
    EXPECT_EQ(Shale(ex1), (TRows{{20, 50}}));
}

// Stored depths are in feet while the grids and the question use metres. A stored 100 must be
// shown as 30.48, and the new top must be divided by 0.3048 before it is written.
TEST_F(Grids_To_Logs, StoredFeetAreComparedAndWrittenInTheOutputMetres)
{
    ASSERT_EQ(Project->OutZUnits(), Linear_Meters);
    proj->SetZUnits(Linear_Feet);
    Db().ExecSQL("UPDATE Stratigraphy SET Depth1 = 100 WHERE BhId = :B AND StratTypeId = :T", {TVariant(ex1), TVariant(shale)});
    sheet.SetRowCount(1);
    Sheet_Row("Upper Shale", "Top.VnGrd", "");
    Ask_Before_Replacing();
    // The collar elevations are read after the change of units, because the 1620 of the other
    // tests can no longer be assumed for EX-1.
    std::unique_ptr<TClientDataSet> collars = dm->BoreholeData(ibhEnabled, "", "");
    std::map<int, double> collar_z;
    for (collars->First(); !collars->Eof(); collars->Next())
        collar_z[collars->FieldByName("BhId").AsInteger()] = collars->FieldByName("ProjectZ").AsFloat();
    TScriptedDialogs dialogs;
    // The closing carriage return makes the match cover the whole number, not just its first
    // digits.
    dialogs.Expect(TDialogKind::dkMessage, "Old Depth = " + Float_To_Text(30.48, 2) + "\r", mrYesToAll);
    ASSERT_TRUE(Run()) << Logged();
    dialogs.Verify();
    const TRows rows = Shale(ex1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(rows[0][0], (collar_z[ex1] - 1600) / 0.3048, 1e-9) << "the new top in metres, stored in feet";
}

TEST_F(Grids_To_Logs, UnknownUnitsAndGridsOutsideTheProjectWriteNothing)
{
    sheet.SetRowCount(1);
    const int before = Strat_Rows();
    Sheet_Row("Upper Shale", "Top.VnGrd", "");
    const int basalt = Sheet_Row("Basalt", "Top.VnGrd", "", false);
    ASSERT_TRUE(Run()) << "a disabled row naming no unit is skipped; " << Logged();
    EXPECT_EQ(Shale(ex3), (TRows{{31, -1}}));

    // Removes the row the first run added, so that any write by the next runs would show up and
    // the final count can equal the one taken at the start.
    Db().ExecSQL("DELETE FROM Stratigraphy WHERE BhId = :B AND StratTypeId = :T", {TVariant(ex3), TVariant(shale)});
    sheet.Set_Row(basalt, true);
    log.Lines.clear();
    // Upper Shale is valid and stands first in the sheet, yet it is not written either, since unit
    // names are checked before the boreholes are processed.
    EXPECT_FALSE(Run());
    EXPECT_TRUE(log.Has("Warning: Unable to locate \"Basalt\" within stratigraphy table.")) << Logged();
    EXPECT_TRUE(Shale(ex3).empty()) << "stopped before any borehole";

    sheet.SetRowCount(1);
    // The grid does exist on disk, so its refusal is due to lying outside the project folder.
    // None.VnGrd covers the other case, a file that is not there.
    Grid("../Outside.VnGrd", 5, 1500);
    Sheet_Row("Upper Shale", "../Outside.VnGrd", "None.VnGrd");
    log.Lines.clear();
    // Unlike an unknown unit, a grid that cannot be used gives a warning and the run still
    // succeeds.
    ASSERT_TRUE(Run());
    EXPECT_TRUE(log.Has("Warning: Unable to locate grids-to-logs superface grid (../Outside.VnGrd).")) << Logged();
    EXPECT_TRUE(log.Has("Warning: Unable to locate grids-to-logs subface grid (" + folder + "None.VnGrd).")) << Logged();
    EXPECT_EQ(Strat_Rows(), before);
}

TEST_F(Grids_To_Logs, ADatabaseErrorUndoesTheWholeRun)
{
    sheet.SetRowCount(1);
    Sheet_Row("Upper Shale", "Top.VnGrd", "Base.VnGrd");
    // EX-1 now needs its base filled by an update, which the trigger lets through. The failure
    // comes later, when EX-3 needs a new row, so there is already a change to undo.
    Db().ExecSQL("UPDATE Stratigraphy SET Depth2 = NULL WHERE BhId = :B AND StratTypeId = :T", {TVariant(ex1), TVariant(shale)});
    Db().ExecSQL("CREATE TRIGGER Injected BEFORE INSERT ON Stratigraphy BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    EXPECT_THROW(Run(), std::exception);
    // SQLite's ABORT takes back only the failing statement and leaves the transaction open, so the
    // -1 shows that the run itself rolled back its earlier update.
    EXPECT_EQ(Shale(ex1), (TRows{{15, -1}})) << "EX-1's base, written before EX-3 failed, is undone";
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_EQ(Db().ExecSQLScalar("PRAGMA integrity_check").AsString(), "ok");
}

}  // namespace
