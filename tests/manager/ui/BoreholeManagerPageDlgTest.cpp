// The data page designer offscreen on a fixture project: new captions fill the numbering gap,
// ticking moves a type between pages, deleting and reordering pages, a refused save keeps the
// window and the stored pages, and OK stores the new order and the setting.

#include "tests/database/DmfTestEnv.h"

#include "manager/ui/BoreholeManagerPageDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Fixture with three stored pages and three types, and a designer loaded from them but not shown.
// The tests drive its widgets and handlers directly, then compare the lists on screen with the
// rows in the database.
class Page_Designer : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // Page kind 1 is interval and 2 is point. The captions leave "Interval Data 2" free, Gamma
        // sits on page 1 and Density, without a unit, on page 3, so moving a type and filling the
        // gap can both be tested.
        Sql("INSERT INTO BoreholeManagerPage (BoreholeManagerPageId, PageKind, Caption, SortOrder, Visible) VALUES "
            "(1, 1, 'Interval Data', 1, 1), (2, 2, 'Point Data', 2, 1), (3, 1, 'Interval Data 3', 3, 1); "
            "INSERT INTO IntervalType (IntervalTypeId, Name, Units, SortOrder, Page, BMPageOrder, Visible) VALUES "
            "(12, 'Gamma', 'cps', 1, 1, 1, 1), (13, 'Density', NULL, 2, 3, 1, 1); "
            "INSERT INTO PointType (PointTypeId, Name, SortOrder, Page, BMPageOrder, Visible) VALUES (1, 'Temp', 1, 2, 1, 1)");
        Open();
        dlg = std::make_unique<TdlgBoreholeManagerPages>(&dm->dmConnection);
        // The handler is called by hand to fill the lists, as the window itself is not opened
        // here.
        dlg->FormShow();
    }
    void TearDown() override
    {
        // The dialog holds a pointer to the project's connection, so it has to go before the base
        // closes the project.
        dlg.reset();
        // Fails the test if a scripted question was never asked.
        dialogs.Verify();
        DmfFixture::TearDown();
    }
    std::vector<std::string> Texts(QListWidget* l)
    {
        std::vector<std::string> out;
        // A leading "+" stands for a ticked item, so one comparison covers order, text and tick.
        for (int i = 0; i < l->count(); ++i)
            out.push_back((l->item(i)->checkState() == Qt::Checked ? "+" : "") + l->item(i)->text().toStdString());
        return out;
    }
    // Reads the database file itself and not the dialog's pages, so edits that were not saved do
    // not show.
    std::string Stored() { return Sqlite3(db, "SELECT Caption, SortOrder, Visible FROM BoreholeManagerPage ORDER BY SortOrder;").out; }

    std::unique_ptr<TdlgBoreholeManagerPages> dlg;
};

}  // namespace

TEST_F(Page_Designer, NewPageTakesTheCaptionInTheGapAndOkStoresIt)
{
    EXPECT_EQ(Texts(dlg->lbPages), (std::vector<std::string>{"Interval Data  [Interval]", "Point Data  [Point]", "Interval Data 3  [Interval]"}));
    EXPECT_EQ(dlg->btnEditDataTypes->text(), "Edit I-Data...");
    EXPECT_FALSE(dlg->btnMoveUp->isEnabled()) << "the first page cannot move up";

    dlg->cbNewKind->setCurrentIndex(0);
    dlg->btnAdd->click();
    // A new page goes to the end of the list and becomes the selected one.
    ASSERT_EQ(dlg->SelectedPage(), dlg->Pages().back().get());
    EXPECT_EQ(dlg->edtCaption->text(), "Interval Data 2");
    dlg->cbNewKind->setCurrentIndex(1);
    dlg->btnAdd->click();
    EXPECT_EQ(dlg->edtCaption->text(), "Point Data 2");
    EXPECT_EQ(dlg->btnEditTextTypes->text(), "Edit P-Text...");
    EXPECT_EQ(dlg->btnEditTextTypes->toolTip(), "Edit Point Text Types");

    dlg->chkAutoConfigureImported->setChecked(false);
    ASSERT_TRUE(dlg->btnOKClick());
    // SortOrder is the place in the list, so the two new pages get 4 and 5 although their captions
    // fill a gap.
    EXPECT_EQ(Stored(), "Interval Data|1.0|1\nPoint Data|2.0|1\nInterval Data 3|3.0|1\nInterval Data 2|4.0|1\nPoint Data 2|5.0|1\n");
    // The default passed is true, so false can only come from the stored setting.
    EXPECT_FALSE(Read_Opt_Bool("BOREHOLE_MANAGER", "AUTO_CONFIGURE_IMPORTED_DATA_PAGES", true));
}

TEST_F(Page_Designer, TickingATypeOfAnotherPageMovesIt)
{
    dlg->lbPages->setCurrentRow(2);   // "Interval Data 3" holds Density
    // Types of the same kind on other pages are listed too, unticked and with their page's
    // caption. Temp is a point type and does not appear.
    EXPECT_EQ(Texts(dlg->clbColumns), (std::vector<std::string>{"+IData: Density", "IData: Gamma (cps)  [on Interval Data]"}));
    // Changing the tick is what moves the type; no further button is needed.
    dlg->clbColumns->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(Texts(dlg->clbColumns), (std::vector<std::string>{"+IData: Density", "+IData: Gamma (cps)"}));
    EXPECT_TRUE(dlg->Pages()[0]->Columns().empty()) << "the type left its first page";
    // The moved type goes up; the buttons follow its place.
    dlg->clbColumns->setCurrentRow(1);
    // Gamma is now the second of two types on the page, so it can go up but not down.
    EXPECT_TRUE(dlg->btnUp->isEnabled());
    EXPECT_FALSE(dlg->btnDown->isEnabled());
    dlg->btnUp->click();
    EXPECT_EQ(Texts(dlg->clbColumns), (std::vector<std::string>{"+IData: Gamma (cps)", "+IData: Density"}));
    // The selection travels with the moved type, so repeated clicks keep moving the same one.
    EXPECT_EQ(dlg->clbColumns->currentRow(), 0);

    ASSERT_TRUE(dlg->btnOKClick());
    // Page and order are both rewritten from the list: Gamma (12) comes first on page 3 and
    // Density (13) second.
    EXPECT_EQ(Sqlite3(db, "SELECT IntervalTypeId, Page, BMPageOrder FROM IntervalType ORDER BY BMPageOrder;").out, "12|3|1.0\n13|3|2.0\n");
    // Clearing a tick takes the type off the page; saving hides it.
    dlg->clbColumns->item(0)->setCheckState(Qt::Unchecked);
    // The unticked type drops below the ticked one and shows no page note, because it is now on no
    // page at all.
    EXPECT_EQ(Texts(dlg->clbColumns), (std::vector<std::string>{"+IData: Density", "IData: Gamma (cps)"}));
}

TEST_F(Page_Designer, DeleteAndMoveSelectTheRightPage)
{
    dlg->lbPages->setCurrentRow(2);
    // The answer is scripted before the call, since the handler asks its question and waits for
    // the reply.
    dialogs.Expect(TDialogKind::dkMessage, "Delete the page \"Interval Data 3\"? Its types will be suppressed.", mrYes);
    dlg->btnDeleteClick();
    EXPECT_EQ(dlg->lbPages->currentRow(), 1) << "deleting the last page selects the new last one";
    // Row 1 is Point Data after the deletion, so it is the page that moves to the top.
    dlg->btnMoveUpClick();
    EXPECT_EQ(Texts(dlg->lbPages), (std::vector<std::string>{"Point Data  [Point]", "Interval Data  [Interval]"}));
    EXPECT_EQ(dlg->lbPages->currentRow(), 0);
    // Part of the message is enough to match, which leaves the caption out here.
    dialogs.Expect(TDialogKind::dkMessage, "Delete the page", mrNo);
    dlg->btnDeleteClick();
    EXPECT_EQ(dlg->lbPages->count(), 2) << "No keeps the page";
    // Deleting both remaining pages brings the window to its state without a selection, checked
    // below.
    for (int i = 0; i < 2; ++i) {
        dialogs.Expect(TDialogKind::dkMessage, "Delete the page", mrYes);
        dlg->btnDeleteClick();
    }
    EXPECT_EQ(dlg->SelectedPage(), nullptr);
    EXPECT_FALSE(dlg->edtCaption->isEnabled());
    EXPECT_TRUE(dlg->edtCaption->text().isEmpty());
    EXPECT_EQ(dlg->btnEditDataTypes->text(), "Edit Data...");
    EXPECT_EQ(dlg->clbColumns->count(), 0);
}

TEST_F(Page_Designer, RefusedSaveKeepsTheWindowAndCancelStoresNothing)
{
    const std::string before = Stored();
    dlg->lbPages->setCurrentRow(1);
    dlg->edtCaption->setText("");
    // The list follows the caption box at once; an empty caption leaves the two spaces and the
    // kind.
    EXPECT_EQ(dlg->lbPages->item(1)->text(), "  [Point]");
    dialogs.Expect(TDialogKind::dkMessage, "Every Borehole Manager page must have a caption.", mrOk);
    // A refused save returns false and writes neither the pages nor the setting.
    EXPECT_FALSE(dlg->btnOKClick());
    EXPECT_EQ(dlg->Pages().size(), 3u) << "the edits stay in the window";
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(Read_Opt_Bool("BOREHOLE_MANAGER", "AUTO_CONFIGURE_IMPORTED_DATA_PAGES", true));

    // Two more edits, a hidden page and a new one, give Cancel something to discard.
    dlg->chkVisible->setChecked(false);
    dlg->btnAdd->click();
    dialogs.Expect(TDialogKind::dkMessage, "Data Page Configuration Settings", mrCancel);
    // The script answers the modal call with Cancel, so no button has to be pressed.
    EXPECT_EQ(dlg->Show_Modal(), mrCancel);
    EXPECT_EQ(Stored(), before);
}
