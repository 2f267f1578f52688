// The dialogs the items open: through their hooks (fakes here), an empty hook reported as not
// built with the value kept, and the table items' questions through the dialog service.

#include "Binder_Env.h"

#include "Frames/Menu_Dialogs.h"
#include "plot2d/ui/Item_Dialogs.h"

namespace {

// The hooks are shared by the whole program, so the fixture keeps both sets and puts them back
// after each test. A test that installs fakes needs no clean-up of its own.
class Item_Dialogs_Test : public Binder_Env {
protected:
    void SetUp() override
    {
        Binder_Env::SetUp();
        // Setting the menu dialogs returns the set that was installed before. Each test therefore
        // starts with empty menu hooks, while the item dialogs stay as they were.
        kept = Set_Menu_Dialogs({});
        kept_items = Item_Dialogs();
    }
    void TearDown() override
    {
        Set_Menu_Dialogs(kept);
        Set_Item_Dialogs(kept_items);
        Binder_Env::TearDown();
    }
    TMenu_Dialogs kept;
    TItem_Dialogs kept_items;
};

TEST_F(Item_Dialogs_Test, TheProgramInstallsTheFontDialogsAndLeavesTheLaterOnesEmpty)
{
    // The kept set is tested because the installed one has already been emptied by SetUp.
    EXPECT_TRUE(kept.Edit_Font2D);
    EXPECT_TRUE(kept.Edit_Font3D);
    EXPECT_FALSE(kept.Edit_Data_Type_Table);
    EXPECT_FALSE(kept.Edit_Layer_Type_Table);
    EXPECT_FALSE(kept.Show_Table_Edit);
    EXPECT_FALSE(kept.Pick_ASCII_Code);
}

TEST_F(Item_Dialogs_Test, AnEmptyHookIsReportedAsNotBuiltAndTheValueStays)
{
    Open_Project("[A]\nDELIM=44\nFONT=Arial/10/Black/0\n");
    TScript_List lines;
    TMenu_Manager& m = Manager(&lines);
    auto* panel = new TPanel(page.get());
    auto* font = new TBitBtn(page.get());
    m.Delimiter("A", "DELIM", panel);
    m.Font2D("A", "FONT", font);

    // One dialog each, in plain words; no second error line that would open another window.
    TScriptedDialogs script;
    // The script lists the questions in the order of the two clicks below, and Verify then checks
    // that they were asked.
    script.Expect(TDialogKind::dkMessage, "The character picker is not available yet.", mrOk)
        .Expect(TDialogKind::dkMessage, "The font window is not available yet.", mrOk);
    // The delimiter was bound first, so it is component 0. The cast relies on that order.
    static_cast<TDelimiterItem*>(m.Components[0].get())->PanelClick(panel);
    font->click();
    script.Verify();
    EXPECT_TRUE(log.Lines.empty());
    // A batch run has nobody to show it to: the logger takes it.
    Set_Dialog_Batch_Mode(true);
    font->click();
    // Batch mode is a global switch. It is turned off right after the click so that it does not
    // reach the next tests.
    Set_Dialog_Batch_Mode(false);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Error: The font window is not available yet."}));
    m.Save();
    EXPECT_EQ(lines, (TScript_List{"A DELIM 44", "A FONT Arial/10/Black/0"}));
}

TEST_F(Item_Dialogs_Test, InstalledDialogsChangeTheValuesTheyAreGiven)
{
    Open_Project("[A]\nDELIM=9\nFONT=Arial/10/Black/90\nFONTX=Arial/10/Black\nFONT3=Arial/12/Red\n"
                 "LINE=SOLID/1/0/0.00\nPAT=1/3.00/16777215/0/1\nSYM=14/0\nRAS=2\n");
    TMenu_Dialogs fakes;
    std::vector<std::string> calls;
    // A fake stands for the user: it changes the value through the reference and returns true for
    // OK or false for Cancel.
    fakes.Pick_ASCII_Code = [&](int& Code) {
        calls.push_back("code " + std::to_string(Code));
        Code = 59;
        return true;
    };
    fakes.Edit_Font2D = [&](std::string& Text, bool With_Angle) {
        calls.push_back("2D " + Text + (With_Angle ? " angle" : " no angle"));
        // The text has a fourth part, the angle, only when the binder asks for one. Font2D passes
        // true and Font2DX false, as the recorded calls show.
        Text = With_Angle ? "Courier/8/Red/45" : "Courier/8/Red";
        return true;
    };
    fakes.Edit_Font3D = [&](std::string& Text) {
        calls.push_back("3D " + Text);
        // The text is left alone on Cancel, so FONT3 must be saved as it was stored.
        return false;  // Cancel
    };
    Set_Menu_Dialogs(fakes);
    // This starts from a copy of the installed hooks, so those not replaced below keep working.
    TItem_Dialogs items = Item_Dialogs();
    items.Edit_Line_Type = [](LType& Line) {
        // Only the width changes. The saved SOLID/4/0/0.00 shows that the other parts of the line
        // came through the dialog untouched.
        Line.Width = 4;
        return true;
    };
    items.Edit_Pattern = [](Pattern_Rec& Pattern) {
        Pattern.Number = 7;
        return true;
    };
    items.Select_Symbol = [&](const std::string&, std::int32_t& Number, TColor& Color) {
        Number = 3;
        Color = 255;
        return true;
    };
    items.Choose_Raster_Symbol = [&](const std::string&, std::int32_t& Index, std::string& File) {
        calls.push_back("raster " + std::to_string(Index));
        Index = 40;
        // The file name is an answer for the item only; the saved setting holds just the index,
        // 40.
        File = "0040.bmp";
        return true;
    };
    Set_Item_Dialogs(items);

    TScript_List lines;
    TMenu_Manager& m = Manager(&lines);
    auto* panel = new TPanel(page.get());
    auto* f2 = new TBitBtn(page.get());
    auto* fx = new TBitBtn(page.get());
    auto* f3 = new TBitBtn(page.get());
    auto* line = new TImage(page.get());
    auto* pat = new TImage(page.get());
    auto* sym = new TImage(page.get());
    auto* ras = new TPanel(page.get());
    m.Delimiter("A", "DELIM", panel);
    m.Font2D("A", "FONT", f2);
    m.Font2DX("A", "FONTX", fx);
    m.Font3D("A", "FONT3", f3);
    m.LineStyle("A", "LINE", line);
    m.Pattern("A", "PAT", pat);
    m.VecSym("A", "SYM", sym);
    m.RasSym("A", "RAS", ras);

    panel->OnClick(panel);
    f2->click();
    fx->click();
    f3->click();
    line->OnClick(line);
    pat->OnClick(pat);
    sym->OnClick(sym);
    // The raster binder places its own image on the panel, and that image takes the click.
    // LastItem is the raster item only because RasSym was called last.
    auto* raster_image = static_cast<TRasterSymbolItem*>(m.LastItem())->Image.data();
    raster_image->OnClick(raster_image);

    // The line, pattern and symbol fakes record nothing, so eight clicks leave five entries. Each
    // entry holds the value before the fake changed it.
    EXPECT_EQ(calls, (std::vector<std::string>{"code 9", "2D Arial/10/Black/90 angle", "2D Arial/10/Black no angle",
                                               "3D Arial/12/Red", "raster 2"}));
    // The caption follows the picked code at once, before saving: 59 is the semicolon.
    EXPECT_EQ(panel->Caption(), "Semicolon");
    m.Save();
    EXPECT_EQ(lines, (TScript_List{"A DELIM 59", "A FONT Courier/8/Red/45", "A FONTX Courier/8/Red", "A FONT3 Arial/12/Red",
                                   "A LINE SOLID/4/0/0.00", "A PAT 7/3.00/16777215/0/1", "A SYM 3/255", "A RAS 40"}));
}

TEST_F(Item_Dialogs_Test, KnownTableWithBlankTextAsksForANameAndCancelChangesNothing)
{
    Open_Project("[A]\nTABLE=\n");
    bool editor_opened = false;
    TMenu_Dialogs fakes;
    fakes.Show_Table_Edit = [&](std::string& Name, TMTableType) {
        editor_opened = true;
        Name = "Ranges";
        return true;
    };
    Set_Menu_Dialogs(fakes);
    TScript_List lines;
    TMenu_Manager& m = Manager(&lines);
    auto* combo = new TElComboBox(page.get());
    m.Table("A", "TABLE", combo, mttContour);
    EXPECT_EQ(combo->ButtonHint, "Choose table");
    EXPECT_EQ(combo->AltButtonHint(), "Edit table");
    EXPECT_EQ(combo->AltButtonIcon, 413);

    TScriptedDialogs script;
    // With a known table type and a blank text the second button asks for a name first. Cancel
    // must stop there, before the editor hook is called.
    script.Expect(TDialogKind::dkInput, "Please type a name for a new table", mrCancel);
    combo->AltButton()->click();
    script.Verify();
    EXPECT_FALSE(editor_opened);
    EXPECT_EQ(combo->Text(), "");

    TDialogAnswer named;
    named.ModalResult = mrOk;
    named.Value = "Levels";
    script.Expect(TDialogKind::dkInput, "Please type a name for a new table", named);
    combo->AltButton()->click();
    script.Verify();
    EXPECT_TRUE(editor_opened);
    // The typed name, Levels, only starts the editor. The combo takes the name the editor leaves
    // behind, here Ranges.
    EXPECT_EQ(combo->Text(), "Ranges");
    m.Save();
    EXPECT_EQ(lines, TScript_List{"A TABLE Ranges"});
}

TEST_F(Item_Dialogs_Test, AFileTableChosenInTheProjectFolderIsStoredByItsBareName)
{
    Open_Project("[A]\nTABLE=old.pat\n");
    Write_Bytes(project_folder + "lith.pat", "x");
    TScript_List lines;
    TMenu_Manager& m = Manager(&lines);
    auto* combo = new TElComboBox(page.get());
    // With mttUnknown the table is a file, so the second button opens a file question instead of
    // asking for a name.
    m.Table("A", "TABLE", combo, mttUnknown);

    TScriptedDialogs script;
    TDialogAnswer chosen;
    chosen.ModalResult = mrOk;
    chosen.Value = project_folder + "lith.pat";
    chosen.Files = {chosen.Value};
    script.Expect(TDialogKind::dkOpenFile, "Open Pattern File...", chosen);
    combo->AltButton()->click();
    script.Verify();
    // The script keeps the questions it was asked, so the filter and the starting folder can be
    // checked after the answer.
    const TDialogQuestion& q = script.Asked().back();
    EXPECT_EQ(q.Filter, "Pattern Files (*.pat)|*.pat|All Files (*.*)|*.*");
    EXPECT_EQ(q.InitialDir, project_folder);
    // The dialog answers with a full path. The folder part is dropped because it is the project
    // folder, which lets the setting move with the project.
    EXPECT_EQ(combo->Text(), "lith.pat");
    m.Save();
    EXPECT_EQ(lines, TScript_List{"A TABLE lith.pat"});
}

}  // namespace
