// The page of one borehole table on the example project: bound from the dictionary to the
// current borehole's rows, sorted by a click on a column title (again: descending), never by a
// memo column; the layer kind each table name gives; the orientation button's survey-axis
// dialog and the Help button's menu.

#include "tests/shell/Example_Project_Env.h"

#include "manager/ui/DbBob.h"
#include "manager/ui/FkEditor.h"
#include "Frames/Menu_Dialogs.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include "database/Survey_Format.h"
#include "database/ui/SurveyFormat_Dialog.h"
#include "platform/DataSetModel.h"
#include "platform/DialogScript.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"

TEST(Db_Bob_Kinds, TableNamesGiveTheirLayerKinds)
{
    struct Case {
        const char* table;
        TLayerTrackType kind;
    };
    // The names are matched whatever their case. Production shares the stratigraphy kind, and a
    // table that holds no layers, such as Interval, gives lttUnknown.
    for (const Case& c : {Case{"production", lttStrat}, Case{"Lithology", lttLith}, Case{"stratigraphy", lttStrat},
                          Case{"WellConstruction", lttWellConst}, Case{"Interval", lttUnknown}, Case{"Aquifer", lttAquifer}})
        EXPECT_EQ(Table_Track_Type(c.table), c.kind) << c.table;
}

namespace {
// Adds nothing to its base but a suite name; each test has to call Open_Example itself before it
// uses dm.
class Db_Bob : public Example_Project_Env {};
}  // namespace

TEST_F(Db_Bob, TheCurrentBoreholesRowsSortByTheClickedTitle)
{
    Open_Example();
    const int ex1 = dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = 'EX-1'").AsInteger();
    // The borehole must be current before the page refreshes, because the page shows only the
    // current borehole's rows.
    dm->GoToBorehole(ex1);
    ASSERT_EQ(dm->Current_Log(), ex1);
    TDbBob page;
    // Setting the name already creates the dataset and fixes the layer kind; the rows are counted
    // only after RefreshDataset.
    page.SetTableName("Lithology");
    ASSERT_NE(page.DataSet(), nullptr);
    EXPECT_EQ(page.TrackType, lttLith);
    page.RefreshDataset();
    TDataSet& d = *page.DataSet();
    ASSERT_EQ(d.RecordCount(), 3);
    // Reads the dataset from first to last record, so it checks the order of the data itself and
    // not just the grid's. It leaves the dataset at its end.
    auto depths = [&] {
        std::vector<double> r;
        for (d.First(); !d.Eof(); d.Next()) r.push_back(d.FieldByName("Depth1").AsFloat());
        return r;
    };
    const int depth1 = page.Model->ColumnOfField(d.FindField("Depth1"));
    ASSERT_GE(depth1, 0);
    page.GridTitleClick(depth1);
    EXPECT_EQ(depths(), (std::vector<double>{0, 18, 47}));
    // A second click on the same title reverses the order, from 0, 18, 47 to 47, 18, 0, and a
    // third turns it back.
    page.GridTitleClick(depth1);
    EXPECT_EQ(depths(), (std::vector<double>{47, 18, 0}));
    page.GridTitleClick(depth1);
    EXPECT_EQ(depths(), (std::vector<double>{0, 18, 47}));
    const int depth2 = page.Model->ColumnOfField(d.FindField("Depth2"));
    page.GridTitleClick(depth2);
    EXPECT_EQ(d.IndexFieldNames(), "Depth2");

    // A memo column is not sorted.
    TField* comment = d.FindField("Comment");
    ASSERT_NE(comment, nullptr);
    ASSERT_TRUE(comment->DataType() == ftMemo || comment->DataType() == ftWideMemo);
    // The click on the memo title must leave the earlier Depth2 sort in force and only log a
    // message.
    page.GridTitleClick(page.Model->ColumnOfField(comment));
    EXPECT_EQ(d.IndexFieldNames(), "Depth2");
    EXPECT_TRUE(log.Has("Info: Cannot sort on a Memo field ('" + comment->DisplayLabel() + "')"));
}

TEST_F(Db_Bob, TheDepthReferenceChangesForTheWholeTableGroup)
{
    Open_Example();
    dna->Set_Batch_Mode(false);
    Set_Dialog_Batch_Mode(false);
    TDbBob page;
    page.SetTableName("IText");
    ASSERT_TRUE(page.DepthsFromElevation());
    {
        // The reference already shown asks nothing.
        TScriptedDialogs none;
        page.btnMeasureClick(page.cmdElevation);
    }
    TScriptedDialogs yes;
    yes.Expect(TDialogKind::dkMessage, "recalculating all of the IText X, Y, Z values", mrYes);
    page.btnMeasureClick(page.cmdCollar);
    yes.Verify();
    // The page shows IText, yet the setting of Interval changes with it, since both belong to one
    // group that shares its depth reference.
    EXPECT_EQ(dm->ReadInteger("DepthsMeasure", "Interval", 0), 1);
    EXPECT_EQ(dm->ReadInteger("DepthsMeasure", "IText", 0), 1);
    EXPECT_FALSE(page.DepthsFromElevation());
    EXPECT_EQ(page.btnMeasure->text().toStdString(), "From Collar");

    // The Types button of a page without a layer kind does nothing; a layer page's opens the
    // type-table editor of its kind.
    page.ShowNameDlg();
    TDbBob lith;
    lith.SetTableName("Lithology");
    lith.RefreshDataset();
    // The registered dialogs outlive this test, so a copy is kept and put back after the fk editor
    // has been used.
    const TMenu_Dialogs kept = Menu_Dialogs();
    Register_Fk_Editor();
    yes.Expect(TDialogKind::dkMessage, "Litho Types", mrOk);
    lith.ShowNameDlg();
    Set_Menu_Dialogs(kept);
    yes.Verify();
}

TEST_F(Db_Bob, TheOrientationButtonTakesTheOffsetTheSurveyAxisDialogEndsOn)
{
    Open_Example();
    dna->Set_Batch_Mode(false);
    const int ex1 = dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = 'EX-1'").AsInteger();
    dm->GoToBorehole(ex1);
    TDbBob page;
    page.SetTableName("Orientation");
    page.RefreshDataset();
    page.SetOrientationOffset(0);
    EXPECT_EQ(page.btnOrientation->toolTip().toStdString(), GetOrientationDesc(0));

    struct Case {
        int button;     // the dialog's button pressed; -1 Cancel
        int expected;   // the page's offset afterwards
    };
    // Cancel leaves the offset at 0 and asks nothing. Button 90 brings up the survey axis
    // question, and with the answer No the page ends on 90.
    for (const Case& c : {Case{-1, 0}, Case{90, 90}}) {
        // Starts at a value that is not the expected 0, so the check below fails if the dialog
        // never appears.
        int shown = -99;
        TScriptedDialogs answers;
        if (c.button >= 0) answers.Expect(TDialogKind::dkTask, "Change the survey axis", mrNo);
        // Capturing by reference works here because the click below does not return until the
        // dialog has closed, while shown and c are still alive.
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<TdlgSurveyFormat*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            shown = d->Offset();
            if (c.button < 0)
                d->reject();
            else
                d->ButtonClick(c.button);
        });
        page.btnOrientation->click();
        answers.Verify();
        EXPECT_EQ(shown, 0) << "the dialog opens on the page's offset";
        EXPECT_EQ(page.Orientation_Offset(), c.expected);
        EXPECT_EQ(page.btnOrientation->toolTip().toStdString(), GetOrientationDesc(c.expected));
        // Goes back to 0 because each pass expects the dialog to open on that offset.
        page.SetOrientationOffset(0);
    }
}

TEST_F(Db_Bob, HelpShowsTheDataTypeHelpMenuOfThePage)
{
    Open_Example();
    TDbBob page;
    page.SetTableName("Lithology");
    EXPECT_EQ(page.Help_Topic, "Lithology");
    // Help_Click looks at its sender: with the page itself as sender no menu is built, with the
    // Help button it is.
    page.Help_Click(&page);
    EXPECT_EQ(page.btnHelp->menu(), nullptr) << "only the Help button asks";
    page.Help_Click(page.btnHelp);
    ASSERT_NE(page.btnHelp->menu(), nullptr);
    EXPECT_EQ(page.btnHelp->menu()->objectName(), "Help_Popup");
    EXPECT_FALSE(page.btnHelp->menu()->actions().isEmpty());
    // The menu is still open when Help_Click returns, so it is closed before the page is
    // destroyed.
    page.btnHelp->menu()->hide();
}
