// The borehole selector on the example project (search, hidden disabled boreholes, the id handed
// back by Enter) and the check-box behaviour of Boolean cells in a data-aware grid (click and
// space toggle, a read-only column does not, a Boolean column is never edited as text).

#include "tests/shell/Example_Project_Env.h"

#include "manager/ui/Grid_Check_Boxes.h"
#include "manager/ui/SelectBHFrm.h"
#include "platform/ClientDataSet.h"
#include "platform/DataSetModel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

void Key(QWidget* w, QEvent::Type type, int key)
{
    QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QCoreApplication::sendEvent(w, &e);
}

class Borehole_Selector : public Example_Project_Env {
protected:
    std::vector<std::string> Names(const TSelectBHFrm& f)
    {
        std::vector<std::string> r;
        for (int i = 0; i < f.lbBorehole->count(); ++i) r.push_back(f.lbBorehole->item(i)->text().toStdString());
        return r;
    }
    int Id(const std::string& name)
    {
        return dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(name)}).AsInteger();
    }
};

}  // namespace

TEST_F(Borehole_Selector, SearchFindsTheBoreholeAndEnterHandsItsIdBack)
{
    Open_Example();
    dm->dmConnection.ExecSQL("INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth, Enabled) VALUES ('EX-2B', 1, 1, 1, 1, 0)");
    dm->OpenDataBase();
    int chosen = -1;
    {
        TSelectBHFrm f;
        f.DblClickCallback = [&](int id) { chosen = id; };
        f.show();
        EXPECT_EQ(Names(f), (std::vector<std::string>{"EX-1", "EX-2", "EX-2B", "EX-3"}));
        ASSERT_EQ(f.points.size(), 4u);
        EXPECT_EQ(f.points[2], Id("EX-2B"));
        f.edtSearch->setText("EX-2");  // as typed: every change searches
        ASSERT_EQ(f.lbBorehole->currentRow(), 1);
        f.edtSearch->setText("ex-2b");
        EXPECT_EQ(f.lbBorehole->currentRow(), 2) << "the search ignores case";
        f.edtSearch->setText("EX-9");
        EXPECT_EQ(f.lbBorehole->currentRow(), -1);
        // From the second entry on: "EX" finds EX-2 before wrapping to EX-1.
        f.edtSearch->setText("EX");
        EXPECT_EQ(f.lbBorehole->currentRow(), 1);
        f.edtSearch->setText("EX-2");
        Key(&f, QEvent::KeyPress, Qt::Key_Return);
        Key(&f, QEvent::KeyRelease, Qt::Key_Return);
        EXPECT_EQ(chosen, Id("EX-2"));

        // Hidden disabled boreholes keep the ids in step with the entries.
        f.cbHideDisabled->click();
        EXPECT_EQ(Names(f), (std::vector<std::string>{"EX-1", "EX-2", "EX-3"}));
        EXPECT_EQ(f.points, (std::vector<std::int32_t>{Id("EX-1"), Id("EX-2"), Id("EX-3")}));
    }
    EXPECT_TRUE(Read_Opt_Bool("GENERAL", "HIDE_DISABLED", false)) << "the box's state is kept in the project";
}

TEST(Grid_Check_Boxes, ClickAndSpaceToggleModifiableBooleanCells)
{
    TClientDataSet d;
    d.FieldDefs().Add("Name", ftString, 20);
    d.FieldDefs().Add("Flag", ftBoolean, 0);
    d.FieldDefs().Add("Fixed", ftBoolean, 0);
    d.CreateDataSet();
    d.AppendRecord({TVariant(std::string("a")), TVariant(false), TVariant(true)});
    d.AppendRecord({TVariant(std::string("b")), TVariant(), TVariant(true)});
    d.FieldByName("Fixed").SetReadOnly(true);
    d.First();
    TDataSetModel model;
    model.SetDataSet(&d);
    QTableView grid;
    grid.setModel(&model);
    Install_Grid_Check_Boxes(grid);
    grid.show();
    const int flag = model.ColumnOfField(d.FindField("Flag")), fixed = model.ColumnOfField(d.FindField("Fixed"));
    ASSERT_GE(flag, 0);

    EXPECT_TRUE(Grid_Bool_Cell_Click(grid, model.index(0, flag)));
    d.First();
    EXPECT_TRUE(d.FieldByName("Flag").AsBoolean());
    // An empty value counts as false; the space bar toggles the current cell.
    grid.setCurrentIndex(model.index(1, flag));
    Key(&grid, QEvent::KeyPress, Qt::Key_Space);
    d.Last();
    EXPECT_TRUE(d.FieldByName("Flag").AsBoolean());
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers) << "no text editor in a Boolean column";

    grid.setCurrentIndex(model.index(1, fixed));
    Key(&grid, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_FALSE(Grid_Bool_Cell_Click(grid, model.index(0, fixed)));
    d.First();
    EXPECT_TRUE(d.FieldByName("Fixed").AsBoolean()) << "a read-only column keeps its value";

    grid.setCurrentIndex(model.index(1, model.ColumnOfField(d.FindField("Name"))));
    EXPECT_NE(grid.editTriggers(), QAbstractItemView::NoEditTriggers) << "editing comes back outside Boolean columns";

    // The field routine on its own: a browsing dataset goes into edit.
    d.First();
    Toggle_Boolean_Field(d.FieldByName("Flag"));
    EXPECT_EQ(d.State(), dsEdit);
    EXPECT_FALSE(d.FieldByName("Flag").AsBoolean());
}
