// The faults pane on a project database made from the master dictionary: the column layout of
// the dictionary's tab tables, editing (a unique name, an empty G stored as -1e27), the group
// condition with bound values, Erase Disabled with its messages, and the deletion of one fault
// with its geometry in one transaction (a refused delete keeps the vertices).

#include "shell/FaultsDb.h"
#include "shell/ui/FaultsDb_Frame.h"

#include "database/DictData.h"
#include "gridding/Faults.h"
#include "platform/DialogScript.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "settings/Logger.h"
#include "tests/core/TempFolder.h"
#include "tests/database/DbTestEnv.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Exercises the faults pane against a real SQLite project file: each fixture test starts with
// three faults and their geometry, acts through the pane, its model or its commands, and mostly
// reads the result back with SQL on the same connection. The global Faults pointer is redirected
// to the fixture's own object for the length of a test and put back afterwards. Dialogs are
// answered by scripts or replaced hooks, which must be in place before the command that opens
// them. The Faults_Pane_Rules test needs none of this and checks the pane's free functions on
// plain values.
class Faults_Pane : public ::testing::Test {
protected:
    void SetUp() override
    {
        Set_Current_Logger(&log);
        Open_Project_Dictionary(dict, tmp.dir(), Borrowed_Logger(&log));
        db = tmp.dir() + "Wells.sqlite";
        ASSERT_TRUE(Make_Project_Database(dict, conn, db));
        Open_SQLite(conn, db);
        // F1 is the only enabled fault, so Erase Disabled starts with two candidates. F3 is the 3D
        // one, and the double quotes in its group name test that such a name survives as a bound
        // value. The geometry below names its faults as 1, 2 and 3, so it relies on the ids
        // following this insertion order.
        conn.ExecSQL("INSERT INTO Fault (Name, Enabled, Is2D, FaultGroup, GValue) VALUES "
                     "('F1', 1, 1, 'North', 1.5), ('F2', 0, 1, 'South', NULL), ('F3', 0, 0, 'North \"x\"', NULL)");
        // F1 and F2 get three vertices each and F3 gets one triangle; fault 2, for example, has
        // (0, 10), (10, 10) and (20, 10). Tests count on these numbers after deletions.
        for (int id = 1; id <= 2; ++id)
            for (int k = 0; k < 3; ++k)
                conn.ExecSQL("INSERT INTO FaultPolyline (FaultId, SortOrder, X, Y) VALUES (:F, :S, :X, :Y)",
                             {TVariant(id), TVariant(k), TVariant(10.0 * k), TVariant(5.0 * id)});
        conn.ExecSQL("INSERT INTO FaultTriangle (FaultId, X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3) "
                     "VALUES (3, 0, 0, 0, 1, 0, 0, 0, 1, 1)");
        faults = std::make_unique<TFaults>(&conn);
        old_faults = Faults;
        Faults = faults.get();
        pane = std::make_unique<TFaultsDb_Frame>(nullptr, &conn, &dict);
        pane->Initialize();
    }
    void TearDown() override
    {
        // The pane goes first because it was given raw pointers to the connection and the
        // dictionary. The connection is closed before the file is checked from outside.
        pane.reset();
        Faults = old_faults;
        faults.reset();
        conn.Close();
        dict.CloseDictionary();
        Set_Current_Logger(nullptr);
        const TShellResult check = Sqlite3(db, "PRAGMA integrity_check;");
        EXPECT_EQ(check.out, "ok\n");
    }
    int Count(const std::string& sql) { return conn.ExecSQLScalar(sql).AsInteger(); }
    // Searches the model, not the table, so the result is a row usable in a model index. It
    // returns -1 for an unknown name. Ask again after a change instead of keeping the number,
    // since deletions move rows.
    int Row_Of(const std::string& name)
    {
        for (int r = 0; r < pane->Model()->rowCount(); ++r)
            if (pane->Model()->Value(r, "Name").AsString() == name) return r;
        return -1;
    }

    // Declared first and therefore destroyed last, after the connection and the dictionary that
    // use files in it.
    TempFolder tmp;
    TRecordingLogger log;
    TdmDict dict;
    TFDConnection conn;
    std::string db;
    std::unique_ptr<TFaults> faults;
    // Not owned; only remembered so that TearDown can restore the global.
    TFaults* old_faults = nullptr;
    std::unique_ptr<TFaultsDb_Frame> pane;
};

}  // namespace

TEST(Faults_Pane_Rules, ColumnsGroupsAndTexts)
{
    const std::vector<TFault_Field> fields = {
        {"FaultId", "Fault Id"}, {"Name", "Name", 0, 50, true}, {"Hidden", "Hidden", 1},
        {"Comment", "Comment", 0, 255, true}, {"GValue", "G-Value"}};
    // Fewer than three saved columns: every field in order, without tag 1.
    auto columns = Build_Fault_Columns({{"Name", "N", 10, true}}, fields, false);
    // Of the five fields only Hidden carries tag 1, which leaves FaultId, Name, Comment and
    // GValue. Name gets width 150 and not the saved 10, so a layout that is too short is ignored
    // altogether.
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[1].Width, 150);
    EXPECT_EQ(columns[2].FieldName, "Comment");
    EXPECT_GT(columns[2].Width, 300);
    // Saved columns in their order, unknown and repeated names dropped.
    columns = Build_Fault_Columns({{"GValue", "G", 33, false}, {"Nope", "x", 1, true}, {"name", "Fault", 90, true},
                                   {"GVALUE", "again", 1, true}},
                                  fields, false);
    // Four entries are saved, enough to be used, though only two survive. Names match without
    // regard to case: "name" finds Name, and "GVALUE" is dropped as a repeat of GValue.
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].Caption, "G");
    EXPECT_EQ(columns[0].Width, 33);
    EXPECT_FALSE(columns[0].Visible);
    EXPECT_EQ(columns[1].Caption, "Fault");
    EXPECT_EQ(Build_Fault_Columns({{"GValue", "", 1, true}, {"Name", "", 1, true}, {"Comment", "", 1, true}}, fields, true).size(), 4u);

    TFault_Group_Match match;
    std::vector<std::string> values;
    // With no group chosen there is no condition, and the function returns false.
    EXPECT_FALSE(Fault_Group_Condition(0, {}, "", match, values));
    ASSERT_TRUE(Fault_Group_Condition(0, {"North \"x\""}, "", match, values));
    EXPECT_EQ(match, TFault_Group_Match::Equal);
    EXPECT_EQ(values, std::vector<std::string>{"North \"x\""});
    ASSERT_TRUE(Fault_Group_Condition(0, {"A", "B"}, "", match, values));
    EXPECT_EQ(match, TFault_Group_Match::In_List);
    ASSERT_TRUE(Fault_Group_Condition(1, {"A"}, "N%", match, values));
    EXPECT_EQ(match, TFault_Group_Match::Like);
    // The pattern alone is returned: in this mode the chosen group "A" is ignored, and the values
    // of the earlier call are replaced, not added to.
    EXPECT_EQ(values, std::vector<std::string>{"N%"});

    EXPECT_EQ(Fault_Edit_Error_Text("whatever", true), "The Fault name must be unique.");
    EXPECT_EQ(Fault_Edit_Error_Text("plain message", false), "plain message");
    // The text after "ERROR:" is kept as it stands, including its leading space.
    EXPECT_EQ(Fault_Edit_Error_Text("x ERROR: bad value", false), " bad value");
    EXPECT_EQ(Fault_Edit_Error_Text("ERROR: UNIQUE constraint failed: Fault.Name", false), "Fault.Name must be unique.");

    EXPECT_EQ(Erase_Disabled_Question(0), "");
    EXPECT_EQ(Erase_Disabled_Question(1), "Delete the disabled fault?");
    EXPECT_EQ(Erase_Disabled_Question(3), "Delete the 3 disabled faults?");
    EXPECT_EQ(Delete_Fault_Question("F1"), "Delete the \"F1\" fault?");
}

TEST_F(Faults_Pane, TabLayoutFromTheDictionary)
{
    ASSERT_EQ(pane->Model()->rowCount(), 3);
    const auto& columns = pane->Model()->Columns();
    ASSERT_GE(columns.size(), 10u);
    // The shipped tab sheet "Faults" orders and names the columns.
    EXPECT_EQ(columns[0].FieldName, "FaultId");
    EXPECT_EQ(columns[1].FieldName, "Name");
    const int line_color = pane->Model()->Column_Of("LineColor");
    // Must stop the test here, because a -1 cast to std::size_t would index far outside the
    // columns.
    ASSERT_GE(line_color, 0);
    EXPECT_FALSE(columns[static_cast<std::size_t>(line_color)].Visible);
    EXPECT_TRUE(pane->Grid->isColumnHidden(line_color));
    const int is2d = pane->Model()->Column_Of("Is2D");
    EXPECT_EQ(pane->Model()->data(pane->Model()->index(Row_Of("F3"), is2d), Qt::DisplayRole).toString(), " 3D");
    EXPECT_FALSE(pane->Model()->flags(pane->Model()->index(0, is2d)) & Qt::ItemIsEditable);
}

TEST_F(Faults_Pane, EditsUniqueNamesAndTheEmptyG)
{
    std::vector<std::string> errors;
    // Collects the messages the model reports, so the refused edit below can be checked by its
    // text.
    pane->Model()->Edit_Error = [&](const std::string& t) { errors.push_back(t); };
    TFaults_Model& m = *pane->Model();
    const int name = m.Column_Of("Name"), g = m.Column_Of("GValue");
    EXPECT_FALSE(m.setData(m.index(Row_Of("F2"), name), "F1", Qt::EditRole));
    EXPECT_EQ(errors, std::vector<std::string>{"The Fault name must be unique."});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name = 'F2'"), 1);
    EXPECT_TRUE(m.setData(m.index(Row_Of("F1"), g), "", Qt::EditRole));
    EXPECT_DOUBLE_EQ(conn.ExecSQLScalar("SELECT GValue FROM Fault WHERE Name = 'F1'").AsFloat(), -1e27);
    EXPECT_TRUE(m.setData(m.index(Row_Of("F1"), m.Column_Of("Enabled")), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(Count("SELECT Enabled FROM Fault WHERE Name = 'F1'"), 0);
}

TEST_F(Faults_Pane, EnableByGroupAndAll)
{
    pane->Run_Group_Dialog = [](TfrmFaultGroup& d) {
        // The groups arrive sorted and without repeats, which is why item 1 below is the group of
        // F3.
        EXPECT_EQ(d.Groups(), (std::vector<std::string>{"North", "North \"x\"", "South"}));
        d.lbGroups->item(1)->setCheckState(Qt::Checked);  // the name with a double quote
        return true;
    };
    pane->cmdEnableGroupExecute();
    EXPECT_EQ(Count("SELECT Enabled FROM Fault WHERE Name = 'F3'"), 1);
    EXPECT_EQ(Count("SELECT Enabled FROM Fault WHERE Name = 'F2'"), 0);
    pane->Run_Group_Dialog = [](TfrmFaultGroup& d) {
        d.GroupBy = 1;
        d.edtPattern->setText("No%");
        return true;
    };
    pane->cmdDisableGroupExecute();
    // "No%" matches both North groups, so F1 and F3 are switched off; F2 was off already, which
    // makes three.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Enabled = 0"), 3);
    pane->cmdEnableAllExecute();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Enabled = 1"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 3);
}

TEST_F(Faults_Pane, EraseDisabledAsksAndKeepsTheRest)
{
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Delete the 2 disabled faults?", mrNo);
    pane->cmdEraseDisabledExecute();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 3);
    dialogs.Expect(TDialogKind::dkMessage, "Delete the 2 disabled faults?", mrYes);
    pane->cmdEraseDisabledExecute();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 1);
    // The three vertices left are those of F1; the ones of F2 and the triangle of F3 went with
    // their faults.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultPolyline"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultTriangle"), 0);
    dialogs.Expect(TDialogKind::dkMessage, "There are no disabled faults to delete.", mrOk);
    pane->cmdEraseDisabledExecute();
    dialogs.Verify();
}

TEST_F(Faults_Pane, DeletingAFaultTakesItsGeometryOrNothing)
{
    TScriptedDialogs dialogs;
    // The deletion works on the grid's current row, so the row has to be selected first.
    pane->Grid->setCurrentIndex(pane->Model()->index(Row_Of("F2"), 1));
    dialogs.Expect(TDialogKind::dkMessage, "Delete the \"F2\" fault?", mrYes);
    pane->Delete_Current_Fault();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE FaultId = 2"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultPolyline WHERE FaultId = 2"), 0);

    // A delete the database refuses leaves the fault's vertices in place.
    conn.ExecSQL("CREATE TRIGGER Keep_F1 BEFORE DELETE ON Fault WHEN old.Name = 'F1' BEGIN SELECT RAISE(ABORT, 'kept'); END");
    pane->Grid->setCurrentIndex(pane->Model()->index(Row_Of("F1"), 1));
    dialogs.Expect(TDialogKind::dkMessage, "Delete the \"F1\" fault?", mrYes);
    pane->Delete_Current_Fault();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE FaultId = 1"), 1);
    // The trigger aborts the delete of the Fault row after the question was answered Yes. All
    // three vertices must still be there, which holds only if the geometry and the fault are
    // deleted together or not at all.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultPolyline WHERE FaultId = 1"), 3);
    EXPECT_TRUE(log.Has("was not deleted"));
    // Answering No deletes nothing.
    pane->Grid->setCurrentIndex(pane->Model()->index(Row_Of("F1"), 1));
    dialogs.Expect(TDialogKind::dkMessage, "Delete the \"F1\" fault?", mrNo);
    pane->Delete_Current_Fault();
    dialogs.Verify();
    conn.ExecSQL("DROP TRIGGER Keep_F1");
}

TEST_F(Faults_Pane, ColourAndLineStyleCellsOpenTheirDialogs)
{
    TFaults_Model& m = *pane->Model();
    const int row = Row_Of("F1");
    TScriptedDialogs dialogs;
    TDialogAnswer colour;
    colour.ModalResult = mrOk;
    colour.Color = 0x0000FF;
    dialogs.Expect(TDialogKind::dkColor, "", colour);
    pane->Edit_Cell(m.index(row, m.Column_Of("FillColor")));
    dialogs.Verify();
    EXPECT_EQ(Count("SELECT FillColor FROM Fault WHERE Name = 'F1'"), 0x0000FF);

    // Starts from a copy of the present hooks so that only the line dialog is replaced.
    // Set_Item_Dialogs returns the previous set, which is put back right after the edit so that
    // later tests don't meet this hook.
    TItem_Dialogs hooks = Item_Dialogs();
    hooks.Edit_Line_Type = [](LType& line) {
        line.SetLine(0x00FF00, 3, psDash, 2.5);
        return true;
    };
    const TItem_Dialogs old = Set_Item_Dialogs(hooks);
    pane->Edit_Cell(m.index(row, m.Column_Of("LineStyle")));
    Set_Item_Dialogs(old);
    // One edit of the LineStyle cell writes four columns: style, width, colour and wave amplitude
    // all come from the line the hook filled in.
    EXPECT_EQ(Count("SELECT LineStyle FROM Fault WHERE Name = 'F1'"), static_cast<int>(psDash));
    EXPECT_EQ(Count("SELECT LineWidth FROM Fault WHERE Name = 'F1'"), 3);
    EXPECT_EQ(Count("SELECT LineColor FROM Fault WHERE Name = 'F1'"), 0x00FF00);
    EXPECT_DOUBLE_EQ(conn.ExecSQLScalar("SELECT LineWavAmp FROM Fault WHERE Name = 'F1'").AsFloat(), 2.5);
}
