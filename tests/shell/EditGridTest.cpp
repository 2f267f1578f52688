// The grid editor on the example project: a Lithology page of EX-1 with a hidden column goes to
// the datasheet and back, a column renamed in the sheet still writes its field, and the sqlite3
// program finds every column of the rows as it was; a datasheet edit reaches its field.

#include "tests/shell/Example_Project_Env.h"

#include "boreholes/ui/AbstractDbBob.h"
#include "boreholes/ui/EditGrid.h"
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
