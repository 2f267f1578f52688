// The grid editor on the example project: a Lithology page of EX-1 with a hidden column goes to
// the datasheet and back, a column renamed in the sheet still writes its field, and the sqlite3
// program finds every column of the rows as it was; a datasheet edit reaches its field; a lookup
// cell writes the key of the type it names; the coordinate-list mode.

#include "tests/shell/Example_Project_Env.h"

#include "manager/ui/AbstractDbBob.h"
#include "manager/ui/DbBob.h"
#include "manager/ui/EditGrid.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DataSetModel.h"
#include "platform/DialogScript.h"
#include "platform/Dialogs.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"

#include <QHeaderView>
#include <QTableView>

namespace {

class TOne_Borehole_Page : public TAbstractDbBob {
public:
    TOne_Borehole_Page(TFDConnection& c, int BhId) : q(&c)
    {
        q.SetSQL("SELECT * FROM Lithology WHERE BhId = " + std::to_string(BhId) + " ORDER BY Depth1");
        RefreshDataset();
    }
    void RefreshDataset() override
    {
        if (!q.Active()) q.Open();
        Set_Table("Lithology", &q);
    }
    TFDQuery q;
};

class Edit_Grid : public Example_Project_Env {
protected:
    // The grid editor is interactive: its last question is asked.
    void SetUp() override
    {
        Example_Project_Env::SetUp();
        dna->Set_Batch_Mode(false);
        Set_Dialog_Batch_Mode(false);
    }
    std::string Rows() { return Sqlite3(folder + "Example_Project.sqlite", "SELECT * FROM Lithology ORDER BY BhId, Depth1;").out; }
    int Column(const TSuperGrid& g, const std::string& title)
    {
        for (int c = 1; c < g.ColCount(); ++c)
            if (g.Cells(c, 0) == title) return c;
        return -1;
    }
};

}  // namespace

TEST_F(Edit_Grid, ARoundTripWithAHiddenAndARenamedColumnChangesNoColumn)
{
    Open_Example();
    TFDConnection& c = dm->dmConnection;
    c.ExecSQL("UPDATE Lithology SET Comment = 'kept ' || LithId, LineWidth = 3, X1 = 500100.5");
    const int ex1 = c.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = 'EX-1'").AsInteger();
    const std::string before = Rows();
    ASSERT_NE(before.find("kept"), std::string::npos);

    TOne_Borehole_Page page(c, ex1);
    page.CreateGridColumns(true);
    QHeaderView* h = page.Grid->horizontalHeader();
    h->setSectionHidden(page.Model->ColumnOfField(page.q.FindField("Comment")), true);
    h->setSectionHidden(page.Model->ColumnOfField(page.q.FindField("X1")), true);

    TfrmEditGrid form;
    form.BhId = ex1;
    form.Load(page, "Lithology for Borehole EX-1");
    TSuperGrid& g = form.Sheet();
    EXPECT_EQ(Column(g, "Comment"), -1) << "hidden columns are not in the sheet";
    const int base = Column(g, page.q.FieldByName("Depth2").DisplayLabel());
    ASSERT_GT(base, 1);
    EXPECT_EQ(g.Cells(base, 1), "18");
    g.Set_Cell(base, 0, "Base of layer");

    TScriptedDialogs answers;
    answers.Expect(TDialogKind::dkMessage, "Last chance, keep these changes?", mrYes);
    form.cmdSaveExecute();
    answers.Verify();
    EXPECT_EQ(form.result(), mrYes);
    EXPECT_EQ(Rows(), before);

    // An edited cell reaches its field; the rest stays.
    TfrmEditGrid again;
    again.BhId = ex1;
    page.q.Close();
    page.RefreshDataset();
    again.Load(page, "Lithology for Borehole EX-1");
    again.Sheet().Set_Cell(base, 1, "19");
    TScriptedDialogs yes;
    yes.Expect(TDialogKind::dkMessage, "Last chance", mrYes);
    again.cmdSaveExecute();
    EXPECT_DOUBLE_EQ(c.ExecSQLScalar("SELECT Depth2 FROM Lithology WHERE BhId = :b AND Depth1 = 0", {TVariant(ex1)}).AsFloat(), 19);
    EXPECT_EQ(c.ExecSQLScalar("SELECT Comment FROM Lithology WHERE BhId = :b AND Depth1 = 0", {TVariant(ex1)}).AsString().rfind("kept", 0), 0u);
}

TEST_F(Edit_Grid, NoAtTheLastQuestionLeavesTheTableAsItWas)
{
    Open_Example();
    TFDConnection& c = dm->dmConnection;
    const int ex1 = c.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = 'EX-1'").AsInteger();
    const std::string before = Rows();
    TOne_Borehole_Page page(c, ex1);
    page.CreateGridColumns(true);
    TfrmEditGrid form;
    form.BhId = ex1;
    form.Load(page, "Lithology");
    form.Sheet().Set_Row(1, false);
    TScriptedDialogs no;
    no.Expect(TDialogKind::dkMessage, "Last chance", mrNo);
    form.cmdSaveExecute();
    EXPECT_EQ(Rows(), before);
}

TEST_F(Edit_Grid, ALookupCellWritesTheKeyOfTheNamedTypeAndRefusesBlankOrUnknownNames)
{
    Open_Example();
    TFDConnection& c = dm->dmConnection;
    const int ex1 = c.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = 'EX-1'").AsInteger();
    const int last_type = c.ExecSQLScalar("SELECT MAX(LithTypeId) FROM LithType").AsInteger();
    const std::string last_name = c.ExecSQLScalar("SELECT Name FROM LithType WHERE LithTypeId = :i", {TVariant(last_type)}).AsString();
    dm->GoToBorehole(ex1);
    TDbBob page;
    page.SetTableName("Lithology");
    page.RefreshDataset();
    page.ResetTabColumns();  // every field, the lookup among them
    TDataSet& d = *page.DataSet();
    // The key column would write its own number after the lookup's.
    page.Grid->horizontalHeader()->setSectionHidden(page.Model->ColumnOfField(d.FindField("LithTypeId")), true);
    // The lookup field the page shows.
    TField* lookup = nullptr;
    {
        TfrmEditGrid probe;
        probe.Load(page, "Lithology");
        for (int i = 0; i < d.Fields().Count(); ++i)
            if (d.Fields()[i].Lookup() && Column(probe.Sheet(), d.Fields()[i].DisplayLabel()) > 1) lookup = &d.Fields()[i];
    }
    ASSERT_NE(lookup, nullptr);
    const std::string shallowest = "SELECT LithTypeId FROM Lithology WHERE BhId = " + std::to_string(ex1) + " AND Depth1 = 0";

    struct Case {
        std::string text;
        std::string error;  // empty: written
    };
    const Case cases[] = {{"   ", "The value for " + lookup->DisplayLabel() + " cannot be blank."},
                          {"Moonrock", "Could not find \"Moonrock\" in " + lookup->DisplayLabel()},
                          {Upper_Case(last_name), ""}};
    for (const Case& k : cases) {
        const std::string before = Rows();
        TfrmEditGrid form;
        form.BhId = ex1;
        form.Load(page, "Lithology");
        TSuperGrid& g = form.Sheet();
        const int col = Column(g, lookup->DisplayLabel());
        ASSERT_GT(col, 1);
        g.Set_Cell(col, 1, k.text);
        TScriptedDialogs answers;
        if (k.error.empty())
            answers.Expect(TDialogKind::dkMessage, "Last chance", mrYes);
        else
            answers.Expect(TDialogKind::dkMessage, "Could not complete writing changes.\r" + k.error, mrOk);
        form.cmdSaveExecute();
        answers.Verify();
        if (k.error.empty()) {
            EXPECT_EQ(c.ExecSQLScalar(shallowest).AsInteger(), last_type) << "the name is found whatever its case";
        } else {
            EXPECT_EQ(Rows(), before) << k.text;
            EXPECT_NE(form.result(), mrYes);
        }
        page.RefreshDataset();
    }
}

TEST_F(Edit_Grid, ACoordinateListComesBackClosedWithoutUnusableRows)
{
    struct Case {
        const char* what;
        std::vector<std::string> in;
        std::vector<std::string> edits;  // row, longitude, latitude: cells typed before Save
        std::vector<std::string> out;
    };
    const std::vector<std::string> square = {"-105.5", "40.25", "-105", "40.25", "-105", "40.75", "-105.5", "40.25"};
    const std::vector<std::string> shown = {"-105.5", "40.25", "-105.0", "40.25", "-105.0", "40.75", "-105.5", "40.25"};
    const Case cases[] = {
        {"closed already", square, {}, shown},
        {"closed by the form", {"-105.5", "40.25", "-105", "40.25", "-105", "40.75", "-105.25", "40.5"}, {},
         {"-105.5", "40.25", "-105.0", "40.25", "-105.0", "40.75", "-105.25", "40.5", "-105.5", "40.25"}},
        {"a zero longitude and a blank latitude dropped", square, {"2", "0", "40.25", "3", "-105", ""},
         {"-105.5", "40.25", "-105.5", "40.25"}},
        {"an unpaired text ignored", {"-105.5", "40.25", "-104"}, {}, {"-105.5", "40.25"}},
    };
    for (const Case& k : cases) {
        TfrmEditGrid form;
        form.LoadList(k.in, "Polygon");
        TSuperGrid& g = form.Sheet();
        EXPECT_EQ(g.Cells(2, 0), "Longitude");
        EXPECT_EQ(g.Cells(3, 0), "Latitude");
        EXPECT_EQ(g.Cells(2, 1), "-105.5") << "7 decimals with trailing zeros trimmed";
        for (size_t i = 0; i + 2 < k.edits.size(); i += 3) {
            const int row = std::stoi(k.edits[i]);
            g.Set_Cell(2, row, k.edits[i + 1]);
            g.Set_Cell(3, row, k.edits[i + 2]);
        }
        form.cmdSaveExecuteList();
        EXPECT_EQ(form.result(), TfrmEditGrid::mrYes_Result) << k.what;
        std::vector<std::string> out;
        form.RetrieveList(out);
        EXPECT_EQ(out, k.out) << k.what;
    }
    TfrmEditGrid none;
    none.LoadList({}, "Polygon");
    none.cmdSaveExecuteList();
    std::vector<std::string> out{"x"};
    none.RetrieveList(out);
    EXPECT_TRUE(out.empty());
}

TEST_F(Edit_Grid, TheCloseBoxAfterEditsAsksToSaveAndCancelDoesNot)
{
    Open_Example();
    TFDConnection& c = dm->dmConnection;
    const int ex1 = c.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = 'EX-1'").AsInteger();
    TOne_Borehole_Page page(c, ex1);
    page.CreateGridColumns(true);
    {
        TfrmEditGrid form;
        form.BhId = ex1;
        form.Load(page, "Lithology");
        form.Sheet().SetModified(true);
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Save changes?", mrNo);
        form.show();
        form.close();
        answers.Verify();
    }
    TfrmEditGrid form;
    form.BhId = ex1;
    form.Load(page, "Lithology");
    form.Sheet().SetModified(true);
    TScriptedDialogs none;
    form.show();
    form.cmdCancelExecute();
    EXPECT_EQ(form.result(), TfrmEditGrid::mrNo_Result);
    none.Verify();
}
