// The field selector grid and the two-bar progress window, offscreen.

#include "boreholes/ui/DualStatus_Dialog.h"
#include "boreholes/ui/FieldSelector.h"
#include "core/Cancellation.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// A selector on a form, filled as the options form fills one: header, source fields, choices.
class Field_Selector : public ::testing::Test {
protected:
    void SetUp() override
    {
        sel = new TFieldSelector(&form);
        sel->SetParent(&form);
        sel->SetCells(0, 0, "Select");
        sel->SetCells(1, 0, "Source");
        sel->SetCells(2, 0, "Track");
        const char* sources[] = {"DEPT", "GR", "Depth", "RHOB", "NPHI", "SP"};
        for (int r = 1; r <= 6; ++r) sel->SetCells(1, r, sources[r - 1]);
        for (const char* c : {"<none>", "Depth", "Gamma", "Density", "<add a new track>"}) sel->Cbx->addItem(c);
        form.resize(400, 600);
        form.show();
    }
    void Release_On(int row, int col)
    {
        const QRect cell = sel->Grd->visualRect(sel->Grd->model()->index(row - 1, col));
        QMouseEvent press(QEvent::MouseButtonPress, cell.center(), sel->Grd->viewport()->mapToGlobal(cell.center()), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, cell.center(), sel->Grd->viewport()->mapToGlobal(cell.center()),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(sel->Grd->viewport(), &press);
        QApplication::sendEvent(sel->Grd->viewport(), &release);
    }

    QWidget form;
    TFieldSelector* sel = nullptr;
};

}  // namespace

TEST_F(Field_Selector, IncludeChecksTargetsAndTheDepthReassignment)
{
    EXPECT_EQ(sel->Grd->parentWidget(), &form) << "the grid and the list share the selector's parent";
    EXPECT_EQ(sel->Cbx->parentWidget(), &form);
    EXPECT_EQ(sel->RowCount(), 7);
    EXPECT_EQ(sel->Grd->columnWidth(0), 47);
    EXPECT_EQ(sel->Grd->columnWidth(2), 148);

    sel->SetRow("Depth", 5, true);
    sel->SetRow("Gamma", 3, true);
    sel->SetRow("<NONE>", 4, true);
    std::string target = "untouched";
    EXPECT_TRUE(sel->CheckIncludeField("nphi", target));
    EXPECT_EQ(target, "Depth");
    EXPECT_FALSE(sel->CheckIncludeField("RHOB", target)) << "a row set to <none> is not included";
    EXPECT_EQ(target, "RHOB") << "and its field keeps its own name";
    EXPECT_TRUE(sel->CheckIncludeField("CALI", target)) << "fields no row lists pass";
    EXPECT_EQ(target, "CALI");
    target = "untouched";
    EXPECT_FALSE(sel->CheckIncludeField("  ", target));
    EXPECT_EQ(target, "untouched");
    EXPECT_TRUE(sel->CheckIncludeField("gamma"));
    EXPECT_TRUE(sel->CheckIncludeField("Porosity")) << "a target of no row";

    // Depth for row 2 while row 5 holds it: row 5 loses mark and target.
    sel->SetRow("Depth", 2, true);
    EXPECT_TRUE(sel->Included(2));
    EXPECT_EQ(sel->Cells(2, 2), "Depth");
    EXPECT_FALSE(sel->Included(5));
    EXPECT_EQ(sel->Cells(2, 5), "");
    EXPECT_TRUE(sel->CheckIncludeField("Depth"));
    // Every other data row, from the first, on the light cyan; the include marks as check boxes.
    const QImage shot = sel->Grd->viewport()->grab().toImage();
    const auto at = [&](int row, int col) {
        const QRect cell = sel->Grd->visualRect(sel->Grd->model()->index(row - 1, col));
        return QColor(shot.pixel(cell.right() - 3, cell.bottom() - 3));
    };
    EXPECT_EQ(at(1, 1), QColor(0xD9, 0xFF, 0xFF));
    EXPECT_NE(at(2, 1), QColor(0xD9, 0xFF, 0xFF));
    EXPECT_EQ(at(3, 2), QColor(0xD9, 0xFF, 0xFF));
    sel->SetRow("Gamma", 6, false);
    EXPECT_EQ(sel->Cells(2, 6), "");
    EXPECT_FALSE(sel->Included(6));
    EXPECT_EQ(sel->Cells(2, 3), "Gamma") << "a row set without include takes nothing from others";
}

TEST_F(Field_Selector, AddingTargetsTogglingAndClearing)
{
    sel->SetRow("<add a new track>", 4, true);
    EXPECT_FALSE(sel->Included(4)) << "no handler";
    EXPECT_FALSE(sel->AddedField);
    sel->SetOnAddField([](QObject*, std::string& name, std::string&) { return name == "NPHI" ? (name = "Neutron", true) : false; });
    sel->SetRow("<ADD A NEW TRACK>", 4, true);
    EXPECT_FALSE(sel->Included(4)) << "the handler said no";
    EXPECT_EQ(sel->Cells(2, 4), "");
    EXPECT_FALSE(sel->AddedField);
    sel->SetRow("<add a new track>", 5, true);
    EXPECT_TRUE(sel->AddedField);
    EXPECT_EQ(sel->Cells(2, 5), "Neutron");
    EXPECT_EQ(sel->Cbx->currentText(), "Neutron");
    EXPECT_EQ(sel->Cbx->findText("Neutron"), 5);

    // The include box: an included row loses its target, a second click marks it with none.
    Release_On(5, 0);
    EXPECT_FALSE(sel->Included(5));
    EXPECT_EQ(sel->Cells(2, 5), "");
    Release_On(5, 0);
    EXPECT_TRUE(sel->Included(5));
    std::string target;
    EXPECT_TRUE(sel->CheckIncludeField("NPHI", target));
    EXPECT_EQ(target, "NPHI");

    // Selecting a target cell lays the list over it; choosing closes it into the row.
    sel->Grd->setCurrentCell(1, 2);
    EXPECT_TRUE(sel->Cbx->isVisible());
    const QRect cell = sel->Grd->visualRect(sel->Grd->model()->index(1, 2));
    EXPECT_EQ(sel->Cbx->geometry().topLeft(), sel->Grd->viewport()->mapTo(&form, cell.topLeft()));
    emit sel->Cbx->activated(3);
    EXPECT_EQ(sel->Cells(2, 2), "Density");
    EXPECT_TRUE(sel->Included(2));
    Release_On(3, 1);
    EXPECT_FALSE(sel->Cbx->isVisible()) << "a release outside the target column hides the list";

    sel->Grd->setCurrentCell(2, 0);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(sel->Grd, &space);
    EXPECT_TRUE(sel->Included(3)) << "a key in the include column toggles the row";

    sel->SetRowCount(21);
    sel->ClearGrd();
    EXPECT_EQ(sel->RowCount(), 2) << "the header and one empty data row";
    EXPECT_EQ(sel->Cells(1, 1), "");
    EXPECT_FALSE(sel->Included(1));
    EXPECT_EQ(sel->Cells(1, 0), "Source") << "the header stays";
}

TEST(Dual_Status, SingleModeCancelAndTheEnd)
{
    Clear_Global_Abort();
    TdlgDualStatus dlg;
    EXPECT_EQ(dlg.windowTitle(), "Status");
    EXPECT_TRUE(dlg.DualMode);
    dlg.InitDlgSingle();
    dlg.show();
    bool aborted = true;
    dlg.UpdateStatus(30, 70, "Field 3 of 10", aborted);
    EXPECT_FALSE(aborted);
    EXPECT_EQ(dlg.pbFields->value(), 30);
    EXPECT_EQ(dlg.pbData->value(), 0) << "single mode moves only the overall bar";
    EXPECT_FALSE(dlg.pbData->isVisible());
    EXPECT_EQ(dlg.pnlFieldProgress->text(), "Field 3 of 10");

    dlg.btnCancel->click();
    EXPECT_TRUE(dlg.isVisible()) << "the window stays open";
    dlg.UpdateStatus(40, 0, "Field 4 of 10", aborted);
    EXPECT_TRUE(aborted) << "the next update reports the cancel";
    dlg.Fini();
    EXPECT_EQ(dlg.pbData->value(), 100);
    EXPECT_FALSE(dlg.pbData->isVisible()) << "still hidden after the end";
    EXPECT_EQ(dlg.pnlFieldProgress->text(), "Overall Progress: Done");
    EXPECT_EQ(dlg.lblProgress->text(), "");
    Clear_Global_Abort();

    dlg.InitDlgDouble();
    dlg.UpdateStatus(10, 55, "Table 1", aborted);
    EXPECT_FALSE(aborted);
    EXPECT_EQ(dlg.pbData->value(), 55);
    EXPECT_TRUE(dlg.pbData->isVisible());
}
