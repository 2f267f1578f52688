// The playlist page's item editor: one item's command shown with its own option pages on the
// Editor page while both settings files are held in a snapshot, its recorded lines merged back
// into the item, and the double-click actions of the list.

#include "commands/ui/Playlist_Frame.h"
#include "commands/Import_Item_Editor.h"

#include "commands/Output_Services.h"
#include "commands/Playlist_Item_Edit.h"
#include "commands/ui/Ingredient_Editor_Frame.h"
#include "commands/ui/Master_Frame.h"
#include "commands/ui/Standby_Note.h"
#include "Frames/ui/Mother_Frame.h"
#include "core/File_Paths.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/Edit_Text_Dialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// With no project open this gives an empty string, so a file dialog then gets no starting folder
// from it.
std::string Project_Folder()
{
    return Project ? Include_Trailing_Separator(Project->Folder()) : std::string();
}

// Batch mode while the option pages are built, as it was afterwards.
class TBatch_Mode_While {
public:
    // fWas is read in the initializer list, before the body switches batch mode on, so it holds
    // the earlier state. Without DNA it is false and nothing is switched.
    TBatch_Mode_While() : fWas(DNA && DNA->Batch_Mode())
    {
        if (DNA) DNA->Set_Batch_Mode(true);
    }
    // Runs on normal exit and during exception unwinding alike, so a page that throws while being
    // built doesn't leave batch mode on.
    ~TBatch_Mode_While()
    {
        if (DNA) DNA->Set_Batch_Mode(fWas);
    }

private:
    bool fWas;
};

}  // namespace

void TPlaylist_Frame::Show_Page(QWidget* Page)
{
    Master_PC->setCurrentWidget(Page);
}

// A negative Index means the current item, so -1 with Current at 3 edits row 3. The two report
// commands are sent to their own dialogs; other items get their option pages in a new editor. The
// call returns with that editor open, and Commit_Ingredient_Edit or Editor_Cancel_Btn_OnClick ends
// the session. While an editor exists, further calls do nothing.
void TPlaylist_Frame::Edit_Ingredient(int Index)
{
    if (Index < 0) Index = fItems->Current;
    if (Index < 0 || Index >= fItems->Count() || Editor) return;
    TIngredient* item = fItems->Ingredients(Index);
    if (!item) return;
    if (item->Command == Item_Add_Report_Text) {
        Choose_Report_Text(Index);
        return;
    }
    if (item->Command == Item_Create_Report) {
        Choose_Word_Report(Index);
        return;
    }
    Show_Page(Standby_Page);
    Standby_Note_Show("Loading \"" + item->Main_Parameter + "\" menu ...");
    // The snapshot must come before the resets and option writes below, which change the settings
    // for this one item. The catch block, the commit and the cancel each restore it.
    Snapshot_INI_Content();
    try {
        Apply_Item_Pre_Run_Resets(*item);
        if (item->Command != Item_Notes) Write_Item_Options(*item);
        // The guard lives until the end of the try block, so it covers creating and initializing
        // the editor. When something throws, batch mode is back to its earlier state before the
        // catch block runs.
        TBatch_Mode_While batch;
        Editor = new TIngredient_Editor_Frame(Editor_Page);
        Editor_Page->layout()->addWidget(Editor);
        // Save and Cancel work on this remembered row, not on whatever row is current by then.
        fEditor_Index = Index;
        Editor->Initialize(item->Main_Parameter, item->Command, SuperGrid);
        connect(Editor->Close_Button, &QPushButton::clicked, this, [this] { Editor_Save_And_Close(); });
        connect(Editor->Cancel_Button, &QPushButton::clicked, this, [this] { Editor_Cancel_Btn_OnClick(); });
    } catch (...) {
        // Free_Editor accepts a missing editor, which is the case when the failure came before or
        // inside its constructor. The settings and the page are put back before the exception goes
        // on to the caller.
        Free_Editor();
        Restore_INI_Snapshot();
        Show_Page(Playlist_Page);
        Standby_Note_Close();
        throw;
    }
    Show_Page(Editor_Page);
    Standby_Note_Close();
}

void TPlaylist_Frame::Free_Editor()
{
    if (!Editor) return;
    try {
        Editor_Page->layout()->removeWidget(Editor);
        delete Editor;
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK}, mrOk);
    }
    // Cleared even after a reported failure, because Edit_Ingredient and Double_Click refuse to
    // work while Editor is set.
    Editor = nullptr;
    fEditor_Index = -1;
}

// Saving the option pages fills the master frame's Kvcl_List, which is then merged into the item's
// content. The title field supplies both the item's parameter and the list caption. The playlist
// file is saved as part of the commit.
void TPlaylist_Frame::Commit_Ingredient_Edit(int Index)
{
    if (!Editor || Index < 0 || Index >= fItems->Count()) return;
    TIngredient* item = fItems->Ingredients(Index);
    const std::string title = Editor->Item_Title->text().toStdString();
    Show_Page(Standby_Page);
    Standby_Note_Show("Saving \"" + title + "\" menu ...");
    TMaster_Frame* master = Editor->Master_Frame;
    // Emptied first so that the merge sees lines from this save and none left from earlier
    // activity.
    master->Kvcl_List.clear();
    master->Mother_Frame->Save();
    if (item) {
        item->Main_Parameter = title;
        fItems->Entry(Index).Caption = title;
        Merge_Recorded_Lines(item->Content, master->Kvcl_List, [] { Standby_Note_Step(); });
    }
    fItems->Mark_Modified();
    // Comes after the merge, since the page save may have touched the settings that the snapshot
    // protects. The editor is freed later still, because master and its Kvcl_List are reached
    // through it.
    Restore_INI_Snapshot();
    Free_Editor();
    File_Save();
    Show_Page(Playlist_Page);
    Select_Only(Index);
    List_Box->setFocus();
    Standby_Note_Close();
}

void TPlaylist_Frame::Editor_Save_And_Close()
{
    if (Editor) Commit_Ingredient_Edit(fEditor_Index);
}

void TPlaylist_Frame::Editor_Cancel_Btn_OnClick()
{
    // Copied because Free_Editor sets fEditor_Index to -1. If row 3 was being edited, index still
    // holds 3 for the selection below.
    const int index = fEditor_Index;
    Show_Page(Playlist_Page);
    Free_Editor();
    Restore_INI_Snapshot();
    List_Box->setFocus();
    if (index >= 0 && index < fItems->Count()) Select_Only(index);
}

// Passes items through the editor one by one, so their content is recorded again from the option
// pages. The commit frees the editor, which lets Edit_Ingredient open the next item, and it saves
// the playlist for every item handled.
void TPlaylist_Frame::Update_Frames()
{
    for (int i = 0; i < fItems->Count(); ++i) {
        const TIngredient* item = fItems->Ingredients(i);
        if (!item || Update_Frames_Skips(item->Command)) continue;
        Edit_Ingredient(i);
        Commit_Ingredient_Edit(i);
    }
}

// ======================================================================== double-click

void TPlaylist_Frame::Text_Prompt(int Row, const std::string& Caption)
{
    TIngredient* item = fItems->Ingredients(Row);
    std::string title = item->Main_Parameter;
    // Cancelling leaves the item and the modified state alone. On acceptance the parameter and the
    // caption get the same text, so the list shows what the item holds.
    if (Edit_String(Caption, title)) {
        item->Main_Parameter = title;
        fItems->Entry(Row).Caption = title;
        fItems->Mark_Modified();
    }
    Select_Only(Row);
}

// An empty result means the user cancelled, and both callers then leave the playlist unchanged.
std::string TPlaylist_Frame::Ask_Datasheet_File(bool Save, const std::string& Preset)
{
    std::unique_ptr<TFileDialog> d;
    if (Save) d = std::make_unique<TSaveDialog>();
    else d = std::make_unique<TOpenDialog>();
    d->DefaultExt = "VnDat";
    d->Filter = "Vantrel Datasheet (*.VnDat)|*.VnDat|All Files (*.*)|*.*";
    d->InitialDir = Project_Folder();
    d->FileName = Preset;
    return d->Execute() ? d->FileName : std::string();
}

void TPlaylist_Frame::Choose_Datasheet(int Row, bool Save)
{
    TIngredient* item = fItems->Ingredients(Row);
    // An item without a file gets this message first, then the file dialog opens with no preset
    // name.
    if (item->Content.empty()) Message_Dlg("Please specify a Datasheet.", mtError, {mbOK}, mrOk);
    const std::string file = Ask_Datasheet_File(Save, item->Content.empty() ? std::string() : item->Content.front());
    if (!file.empty()) {
        // Replaces the whole content with one line, the file in project-relative form. The caption
        // is built from the path as chosen.
        item->Content = {Project_Relative_File(file)};
        item->Main_Parameter = TPlaylist_Items::File_Item_Caption(Save ? "Save Datasheet: " : "Datasheet: ", file);
        fItems->Entry(Row).Caption = item->Main_Parameter;
        fItems->Mark_Modified();
    }
    Select_Only(Row);
}

void TPlaylist_Frame::Choose_Project_Folder(int Row)
{
    TIngredient* item = fItems->Ingredients(Row);
    // Browsing starts at the folder stored in the item, else at the user's root folder, else at an
    // empty path.
    std::string folder = item->Content.empty() ? (DNA ? DNA->User_Root_Folder : std::string()) : item->Content.front();
    if (Browse_Folder_Dialog("Set Project Folder", folder, false) && !folder.empty()) {
        item->Content = {folder};
        item->Main_Parameter = TPlaylist_Items::Folder_Item_Caption("Set Project: ", folder);
        fItems->Entry(Row).Caption = item->Main_Parameter;
        fItems->Mark_Modified();
    }
    Select_Only(Row);
}

// Does nothing when several rows are selected, as it acts on one item. Simple commands get a text
// prompt or a file or folder dialog; the default case opens the option pages, where
// Edit_Ingredient still diverts the report items.
void TPlaylist_Frame::Double_Click(int Row)
{
    if (!Items_Editable || Row < 0 || Row >= fItems->Count() || Selected_Count() > 1 || Editor) return;
    const TIngredient* item = fItems->Ingredients(Row);
    if (!item) return;
    switch (item->Command) {
    case Item_Backup_Database: Text_Prompt(Row, "Backup DB ..."); return;
    case Item_Comment: Text_Prompt(Row, "Comment ..."); return;
    case Item_Pause: Text_Prompt(Row, "Pause Message ..."); return;
    case Item_Stop: Text_Prompt(Row, "Stop Caption ..."); return;
    case Item_Terminate: Text_Prompt(Row, "Termination Caption ..."); return;
    case Item_Reset_Settings: Text_Prompt(Row, "Project Reset ..."); return;
    case Item_Load_Datasheet: Choose_Datasheet(Row, false); return;
    case Item_Save_Datasheet: Choose_Datasheet(Row, true); return;
    case Item_Set_Project_Folder: Choose_Project_Folder(Row); return;
    case Item_New_Datasheet:
        Message_Dlg("The NewData command has no editable parameters.", mtInformation, {mbOK}, mrOk);
        Select_Only(Row);
        return;
    case 810: case 831:
        // The import editor is a replaceable hook, tested here before it is called; when none is
        // set, the user gets a message instead.
        if (const TImport_Item_Editor& edit = Import_Item_Editor()) {
            TIngredient* target = fItems->Ingredients(Row);
            // The hook edits a copy, so a false result leaves the item's content as it was.
            std::vector<std::string> lines = target->Content;
            if (edit(target->Command, lines)) {
                target->Content = std::move(lines);
                fItems->Mark_Modified();
            }
        } else {
            Report_Not_Built("The import wizard");
            Message_Dlg("The import wizard is not built yet.", mtError, {mbOK}, mrOk);
        }
        Select_Only(Row);
        return;
    default:
        Edit_Ingredient(Row);
        if (Current_Logger) Current_Logger->Hides();
        return;
    }
}
