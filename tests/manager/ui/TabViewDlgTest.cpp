// The tab manager and its tab sheet editor offscreen on a project dictionary copied from the
// master: which tables it lists, the Location entry's fixed tick, OK writing TabIndex and
// Visible by list position, Cancel discarding everything, the editor's refusals, and the
// missing new-table dialog.

#include "tests/database/DialogTestEnv.h"

#include "manager/ui/TabViewDlg.h"
#include "platform/DialogScript.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Drives the tab manager by calling its command methods and then reads the result from the
// dictionary's tab sheet dataset. FormShow must run first, because it fills the list the commands
// work on. Moves and ticks stay in the dialog until cmdExit writes them, and cmdCancel drops them.
// Message boxes and nested dialogs are answered from a script, so an expected answer is queued
// before the call that needs it.
class Tab_Manager : public TDialogTestEnv {
protected:
    void SetUp() override
    {
        TDialogTestEnv::SetUp();
        dlg = std::make_unique<TdlgTabView>(dict);
        dlg->LocationPageCaption = "Location";
        // Stands in for the main window's knowledge of which tables have a page. It decides the
        // ticks: Stratigraphy is listed but not named here, so it starts unticked.
        dlg->HasTablePage = [](const std::string& t) { return t == "Lithology" || t == "Orientation"; };
        dlg->StartTable = "LITHOLOGY";
    }
    void TearDown() override
    {
        // The dialog works on the environment's dictionary and must be gone before the base class
        // takes that down.
        dlg.reset();
        dialogs.Verify();
        TDialogTestEnv::TearDown();
    }
    std::vector<std::string> Entries()
    {
        std::vector<std::string> out;
        // A ticked entry is written with a leading "+", so one string carries both the tick and
        // the caption.
        for (int i = 0; i < dlg->clbTabs->count(); ++i)
            out.push_back((dlg->clbTabs->item(i)->checkState() == Qt::Checked ? "+" : "") + dlg->clbTabs->item(i)->text().toStdString());
        return out;
    }
    // "TabIndex/Visible" of the row with the caption, as the dictionary holds it.
    std::string Row(const std::string& caption)
    {
        TDataSet& t = dict.cdTabSheet;
        // Locate moves the dataset's current record, so calling this changes which row is current.
        if (!t.Locate("Caption", TVariant(caption))) return "none";
        return std::to_string(t.FieldByName("TabIndex").AsInteger()) + "/" + (t.FieldByName("Visible").AsBoolean() ? "1" : "0");
    }

    TScriptedDialogs dialogs;
    std::unique_ptr<TdlgTabView> dlg;
};

}  // namespace

TEST_F(Tab_Manager, ListsTheTablePagesAndKeepsLocationTicked)
{
    dlg->FormShow();
    const std::vector<std::string> e = Entries();
    // An assertion and not an expectation, because the lines below index up to entry 3.
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e[0], "+Location");
    EXPECT_EQ(e[1], "+Orientation");
    EXPECT_EQ(e[2], "+Lithology");
    EXPECT_EQ(e[3], "Stratigraphy") << "a table without a page is not ticked";
    for (const auto& s : e) {
        EXPECT_EQ(s.find("Interval"), std::string::npos) << "typed tables are never listed: " << s;
        EXPECT_NE(s, "Location") << "Location is listed once";
    }
    EXPECT_EQ(dlg->clbTabs->currentRow(), 2) << "the start table matches without regard to case";
    EXPECT_EQ(dlg->LocationCaption, "Location");

    dlg->clbTabs->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dlg->clbTabs->item(0)->checkState(), Qt::Checked) << "unticking Location has no effect";

    // This second dialog has no HasTablePage and names an unknown start table, in which case the
    // first entry becomes current.
    TdlgTabView other(dict);
    other.LocationPageCaption = "Location";
    other.StartTable = "No such tab";
    other.FormShow();
    EXPECT_EQ(other.clbTabs->currentRow(), 0);
    other.cmdCancel();
}

TEST_F(Tab_Manager, OkWritesOrderAndTicksThenCancelWritesNothing)
{
    dlg->FormShow();
    const int strat = 3;
    dlg->clbTabs->setCurrentRow(strat);
    // Three steps take Stratigraphy from row 3 to row 0, and the current row follows the entry.
    // The list then reads Stratigraphy, Location, Orientation, Lithology, which gives the indexes
    // 0 to 3 expected below.
    for (int i = 0; i < strat; ++i) dlg->cmdUp();
    EXPECT_EQ(dlg->clbTabs->currentRow(), 0);
    // Clears the ticks except Location's, so after the next line just Stratigraphy and Location
    // are visible.
    dlg->cmdDeSelectAll();
    dlg->clbTabs->item(0)->setCheckState(Qt::Checked);   // Stratigraphy, now at the top
    ASSERT_TRUE(dlg->cmdExit());
    EXPECT_EQ(Row("Stratigraphy"), "0/1");
    EXPECT_EQ(Row("Location"), "1/1") << "Location's row stays visible";
    EXPECT_EQ(Row("Orientation"), "2/0");
    EXPECT_EQ(Row("Lithology"), "3/0");
    // Orientation now has index 2 as well, so TabIndex is not unique between listed and unlisted
    // rows.
    EXPECT_EQ(Row("Interval Data"), "2/1") << "rows not listed keep their values";
    EXPECT_EQ(dict.cdTabSheet.ChangeCount(), 0) << "OK hands every edit to the dictionary";
    dlg.reset();

    TdlgTabView again(dict);
    again.LocationPageCaption = "Location";
    again.FormShow();
    again.cmdSelectAll();
    // Puts the first entry last. Together with the ticks from cmdSelectAll this leaves both order
    // and visibility changed, so Cancel has something to discard.
    again.Move_Entry(0, again.clbTabs->count() - 1);
    dialogs.Expect(TDialogKind::dkMessage, "Edit Tab Sheet", mrOk);
    again.clbTabs->setCurrentRow(0);
    EXPECT_EQ(again.cmdEditTab(), mrOk);   // a posted edit in the editor is pending too
    dialogs.Expect(TDialogKind::dkMessage, "Tab Manager", mrCancel);
    EXPECT_EQ(again.Show_Modal(), mrCancel);
    // These are the values the first dialog's OK wrote, so neither the ticks, the move nor the
    // editor's change got through.
    EXPECT_EQ(Row("Stratigraphy"), "0/1");
    EXPECT_EQ(Row("Location"), "1/1");
    EXPECT_EQ(Row("Orientation"), "2/0");
    EXPECT_EQ(dict.cdTabSheet.ChangeCount(), 0);
}

TEST_F(Tab_Manager, RefusalsAndTheMissingNewTableDialog)
{
    dlg->FormShow();
    dlg->cmdDeSelectAll();
    EXPECT_EQ(dlg->clbTabs->item(0)->checkState(), Qt::Checked) << "Hide All keeps Location";
    // Nothing ticked at all: only possible when the Location entry is not the dictionary's.
    dlg->LocationCaption = "Elsewhere";
    // With the caption changed, no entry counts as the fixed one, so this clears Location's tick
    // too and OK finds nothing checked.
    dlg->cmdDeSelectAll();
    dialogs.Expect(TDialogKind::dkMessage, "At least one Tab must be checked!", mrOk);
    EXPECT_FALSE(dlg->cmdExit());

    // The start-up installs the dialog; without it the command says so.
    EXPECT_TRUE(New_Table_Dialog_Set());
    // Installs an empty function and gets the previous one back. It is put back at the end,
    // because the setting is shared by the whole process and later tests would otherwise find no
    // dialog.
    const TNew_Table_Dialog installed = Set_New_Table_Dialog({});
    dialogs.Expect(TDialogKind::dkMessage, "The new-table dialog is not built yet", mrOk);
    EXPECT_FALSE(dlg->cmdNewTab());
    Set_New_Table_Dialog(installed);
}

TEST_F(Tab_Manager, TabSheetEditorRefusesAnEmptyCaptionAndCancelUndoes)
{
    dlg->FormShow();
    dlg->clbTabs->setCurrentRow(2);   // Lithology
    TdlgTabSheet editor(dict, dlg.get());
    ASSERT_TRUE(dict.cdTabSheet.Locate("Caption", TVariant(std::string("Lithology"))));
    // setText does not emit textEdited in Qt, so the signal is raised by hand on the next line to
    // act like typing.
    editor.edtCaption->setText("");
    editor.edtCaption->textEdited("");
    dialogs.Expect(TDialogKind::dkTask, "The Caption must have a value.", mrOk);
    editor.btnOkClick();
    EXPECT_NE(editor.result(), mrOk) << "the editor stays open";
    // This edit is valid and stays pending, so the cancel that follows has a change to undo.
    editor.edtCaption->textEdited("Rocks");
    editor.btnCancelClick();
    EXPECT_EQ(dict.cdTabSheet.FieldByName("Caption").AsString(), "Lithology");

    dlg->cmdCancel();
    // Index 8 is what the dictionary held before. An OK would have written list position 2.
    EXPECT_EQ(Row("Lithology"), "8/1");
}

TEST(Text_Pixel_Width, GrowsWithTheTextAndTheFont)
{
    QFont small = QApplication::font();
    // Pixel sizes are set explicitly so that the comparison does not depend on the platform's
    // default font size.
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(30);
    EXPECT_EQ(Text_Pixel_Width("", small).width(), 0);
    const QSize one = Text_Pixel_Width("Database", small);
    EXPECT_GT(one.width(), 0);
    EXPECT_GT(one.height(), 0);
    EXPECT_GT(Text_Pixel_Width("Database Database", small).width(), one.width());
    EXPECT_GT(Text_Pixel_Width("Database", large).width(), one.width());
    EXPECT_GT(Text_Pixel_Width("Database", large).height(), one.height());
}
