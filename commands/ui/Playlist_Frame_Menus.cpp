// The playlist page's menus (File, Edit, View, Configure, Add, SuperUser), the file actions
// beyond New, Open and Save, the list edited as text, the Add menu's special items, commands
// dropped from command menus and the report items' dialogs.

#include "commands/ui/Playlist_Frame.h"

#include "commands/Launch_Command.h"
#include "commands/Menu_Drag.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Page_Actions.h"
#include "commands/Playlist_Report_Text.h"
#include "commands/PlaylistWordReport.h"
#include "commands/dmCommand.h"
#include "commands/ui/Menu_Drag_Controller.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "commands/ui/Popup_Builder.h"
#include "commands/ui/Recent_Files_Form.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/Edit_Text_Dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// The trailing separator matters to Choose_Word_Report, which appends a file name directly and
// compares folders as text. Without a project the result is empty.
std::string Project_Folder()
{
    return Project ? Include_Trailing_Separator(Project->Folder()) : std::string();
}

// One row of the Add menu. Hint must not be null, because its first character is read to decide on
// a tooltip; an empty string means none.
struct TAdd_Entry {
    const char* Caption;
    std::uint32_t Command;
    const char* Hint;
};

// Menu order follows table order. A command listed here without its own case in Add_Special_Item,
// such as Item_Project_Units, falls to Add_Direct_Special_Item.
const TAdd_Entry Project_Entries[] = {
    {"Backup the Database", Item_Backup_Database, "Add a Database Backup"},
    {"Set Project Dimensions", Item_Set_Dimensions, ""},
    {"Load Project Dimensions", Item_Load_Dimensions, ""},
    {"Project Units/CRS", Item_Project_Units, ""},
    {"Set Project Folder", Item_Set_Project_Folder, ""},
    {"Reset Project Settings", Item_Reset_Settings, ""},
    {"Select a Subsite", Item_Select_Subsite, ""},
    {"Enable from a List", Item_Enable_From_List, ""},
    {"SQL Statement", Item_SQL_Statement, ""},
};
const TAdd_Entry Datasheet_Entries[] = {
    {"New Datasheet", Item_New_Datasheet, ""},
    {"Save Datasheet", Item_Save_Datasheet, ""},
    {"Load Datasheet", Item_Load_Datasheet, ""},
    {"Enable All Datasheet Rows", Item_Enable_Rows, ""},
    {"Disable All Datasheet Rows", Item_Disable_Rows, ""},
};
const TAdd_Entry Playlist_Entries[] = {
    {"Comment", Item_Comment, "Add comment to Playlist."},
    {"Notes", Item_Notes, "Add a note to Playlist."},
    {"Copy File", Item_Copy_File, ""},
    {"Launch Program", Item_Launch_Program, "Execute specified program."},
    {"Pause", Item_Pause, ""},
    {"Stop Processing Playlist", Item_Stop, ""},
    {"Terminate Vantrel", Item_Terminate, ""},
    {"Sound Completion Notification", Item_Sound, ""},
    {"Add Report Text...", Item_Add_Report_Text, ""},
    {"Create Report...", Item_Create_Report, ""},
    {"Call Playlist or Command Script...", Item_Call_Playlist,
     "Run another Playlist or Command Script, then continue with this file."},
};

// Opens a command's launcher window on the main datasheet.
void Open_Launcher(unsigned Command, QWidget* Parent)
{
    // Catching here turns a launch failure into a message, so the exception doesn't escape through
    // the menu click that started it.
    try {
        Launch_Command_On_Main_Datasheet(Command, false, Parent, false, nullptr, false, "");
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK}, mrOk);
    }
}

}  // namespace

// Each top-level menu is a tool button with its own popup menu, placed in Row from left to right
// in the order of the calls. Actions shared with other parts of the frame, such as File_New_Action
// and Enable_Entire, must already be created, since they are inserted here and not made.
void TPlaylist_Frame::Build_Menus(QWidget* Top, QHBoxLayout* Row)
{
    // B is a reference to the frame's own pointer, so the call sets File_Popup and its siblings as
    // well as returning the menu to fill.
    const auto popup = [Top, Row](QToolButton*& B, const char* Name, const char* Caption, const char* Hint) {
        B = new QToolButton(Top);
        B->setObjectName(Name);
        B->setText(Caption);
        if (*Hint) B->setToolTip(Hint);
        B->setPopupMode(QToolButton::InstantPopup);
        B->setMenu(new QMenu(B));
        // Lets code that holds just the menu find its button. The cast fixes the stored type as
        // QObject*, which is the type to ask for when reading the property back.
        B->menu()->setProperty("Popup_Button", QVariant::fromValue(static_cast<QObject*>(B)));
        Row->addWidget(B);
        return B->menu();
    };
    File_Menu = popup(File_Popup, "File_Popup", "File", "");
    File_Menu->addActions({File_New_Action, File_Open_Action});
    Recent_Menu_Item = File_Menu->addAction("Recent ...", this, [this] { File_Recent(); });
    Recent_Menu_Item->setToolTip("Open a recently used Playlist file.");
    File_Menu->addActions({File_Save_Action, File_Save_As_Action});
    File_Menu->addSeparator();
    Import_Menu_Item = File_Menu->addAction("Import VnMnu File ...", this, [this] { Import_Cmd_Script_Click(); });
    Export_Script_Menu_Item = File_Menu->addAction("Export Command Script", this, [this] { Export_Command_Script(); });
    Export_Summary_Menu_Item = File_Menu->addAction("Export Summary Report", this, [this] { Export_Summary_Rpt_Click(); });
    File_Menu->addSeparator();
    Shortcut_Menu_Item = File_Menu->addAction("Create Windows Shortcut", this, [this] { Create_Windows_Shortcut(); });

    QMenu* edit = popup(Edit_Popup, "Edit_Popup", "Edit", "");
    edit->addAction("Rename an Item", this, [this] { Rename(); });
    edit->addAction("Move an Item Up", this, [this] { Move_Up(); });
    edit->addAction("Move an Item Down", this, [this] { Move_Down(); });
    edit->addActions({Move_To_Action, Cut_Action, Copy_Action, Paste_Action, Delete_Action});
    edit->addSeparator();
    edit->addActions({View_Playlist_Action, Edit_Selected_Action});

    QMenu* view = popup(View_Popup, "View_Popup", "View", "");
    view->addMenu("Enable")->addActions({Enable_Entire, Enable_Selected, Enable_Above, Enable_Below});
    view->addMenu("Disable")->addActions({Disable_Entire, Disable_Selected, Disable_Above, Disable_Below});
    view->addSeparator();
    view->addAction("Clear (Close Output Tabs)", this, [this] { Delete_Output_Tabs(); });

    QMenu* configure = popup(Configure_Popup, "Configure_Popup", "Configure", "");
    configure->addActions({AutoLoad, Confirm_Save, Narration, MultiLine_Checkbox, Clear_First_Checkbox});

    Add_Menu = popup(Add_Popup, "Add_Popup", "Add", "Add special commands (Load, Pause, Stop, etc.).");
    // Entries is taken by reference with a deduced type, so the table stays an array of known size
    // and tables of different lengths work in the same loop.
    const auto group = [this](const char* Caption, const auto& Entries) {
        QMenu* sub = Add_Menu->addMenu(Caption);
        for (const TAdd_Entry& e : Entries) {
            QAction* a = sub->addAction(e.Caption);
            a->setData(static_cast<int>(e.Command));
            if (*e.Hint) a->setToolTip(e.Hint);
            // The lambda outlives the loop, so it captures this plain copy of the command and not
            // the loop's reference.
            const std::uint32_t command = e.Command;
            connect(a, &QAction::triggered, this, [this, command] { Add_Special_Item(command); });
        }
    };
    group("Project Commands", Project_Entries);
    group("Datasheet Commands", Datasheet_Entries);
    group("Playlist Commands", Playlist_Entries);
    // The predicate lets special commands be dragged out of the Add menu. Can_Drop_Command accepts
    // commands by the same test, so the two ends must stay in agreement.
    Attach_Menu_Drag_Controller(Add_Menu, [](int Command) { return Is_Special_Command(static_cast<std::uint32_t>(Command)); });

    SuperUser_Menu = popup(SuperUser_Popup, "SuperUser_Popup", "SuperUser", "Special commands for Super Users (Geeks)");
    SuperUser_Menu->addAction("Update Frames", this, [this] { Update_Frames(); });
    // Tested after the menu is filled, because an empty menu also hides the button. Visibility is
    // set when the menus are built, from the SuperUser state at that moment.
    SuperUser_Popup->setVisible(DNA && DNA->SuperUser() && !SuperUser_Menu->isEmpty());
}

// ======================================================================== files

void TPlaylist_Frame::File_Recent()
{
    // Without a history file there is nothing to offer, so the command ends silently.
    if (!DNA || DNA->Playlist_History_File.empty()) return;
    std::string file;
    if (!Show_Recent_Files("Recent Playlists", DNA->Playlist_History_File, file, this)) return;
    // The history can name a file that has since been moved or deleted, so this is checked before
    // the current playlist is touched.
    if (!File_Exists(file)) {
        Message_Dlg("File not found: " + file, mtError, {mbOK}, mrOk);
        return;
    }
    Open_Playlist_File(file);
}

void TPlaylist_Frame::Import_Cmd_Script_Click()
{
    TOpenDialog d;
    d.DefaultExt = "VnCmd";
    d.Filter = CommandMode ? "Playlist (*.VnPlaylist)|*.vnplaylist"
                           : "Menu or Batch|*.VnMnu;*.VnCmd|Batch Commands (*.VnCmd)|*.VnCmd|Menu Settings (*.VnMnu)|*.VnMnu";
    // Replaces the extension set above when CommandMode is on, to match the playlist filter chosen
    // for that mode.
    if (CommandMode) d.DefaultExt = ".VnPlaylist";
    d.InitialDir = Project_Folder();
    d.Options = ofFileMustExist;
    if (!d.Execute() || d.FileName.empty()) return;
    // The chosen file is read into the existing fItems. Report text items are refreshed after that
    // and before the list is redrawn, so the redraw shows their refreshed state.
    Import_Menu_File(*fItems, d.FileName);
    ::Refresh_Report_Text_Items(*fItems);
    Refresh_List();
    Update_Panel_Caption();
    if (Current_Logger) Current_Logger->Hide_Gauges();
}

// The work is done by a free function of the same name. The leading :: in that call is needed,
// because inside the class the plain name would find this member, which takes no arguments.
void TPlaylist_Frame::Export_Command_Script()
{
    TSaveDialog d;
    d.DefaultExt = "VnCmd";
    d.Filter = "Batch Commands (*.VnCmd)|*.VnCmd";
    d.InitialDir = Project_Folder();
    // Suggests the playlist's own name with the script extension, so Survey.VnPlaylist offers
    // Survey.VnCmd. A playlist without a file name gets no suggestion.
    d.FileName = fItems->Playlist_File_Name.empty() ? std::string()
                                                    : Change_File_Ext(fItems->Playlist_File_Name, ".VnCmd");
    d.Options = ofOverwritePrompt;
    if (!d.Execute() || d.FileName.empty()) return;
    ::Export_Command_Script(*fItems, d.FileName);
    Update_Panel_Caption();
}

void TPlaylist_Frame::Export_Summary_Rpt_Click() { Export_Summary_Report(*fItems, Summary_Report_File()); }

// Going through Open_Launcher means a failure is shown as a message.
void TPlaylist_Frame::Create_Windows_Shortcut() { Open_Launcher(966, this); }

// ======================================================================== the list as text

void TPlaylist_Frame::View_Kvcl()
{
    if (fItems->Count() == 0) return;
    const std::string name = Playlist_List_Name(*fItems);
    // The false flag asks for the whole list, while View_Selected passes true for the selected
    // items.
    std::vector<std::string> lines = Build_Script_Lines(*fItems, false);
    // Emptying the text counts as no change, so this route can't be used to clear the playlist.
    if (!Edit_Text_Lines(lines, "Editing " + name, fItems->Playlist_File_Name) || lines.empty()) return;
    // The preset answer is No and anything but Yes leaves, so edited text replaces items after a
    // clear confirmation.
    if (Message_Dlg("Copy the contents back to the current " + name + "?", mtConfirmation, mbYesNo, mrNo) != mrYes)
        return;
    // The items are rebuilt from the text first. The report text refresh, the redraw and the
    // button reset follow because they depend on the new items.
    Replace_Items_From_Text(*fItems, lines);
    ::Refresh_Report_Text_Items(*fItems);
    Refresh_List();
    Reset_Run_Buttons();
}

void TPlaylist_Frame::View_Selected()
{
    if (Selected_Count() == 0) return;
    const std::string name = Playlist_List_Name(*fItems);
    std::vector<std::string> lines = Build_Script_Lines(*fItems, true);
    // The text editor is given a neighbouring .tmp name, for example Survey.tmp for
    // Survey.VnPlaylist, so a partial list is not presented under the playlist's own file name.
    const std::string file =
        fItems->Playlist_File_Name.empty() ? std::string() : Change_File_Ext(fItems->Playlist_File_Name, ".tmp");
    if (!Edit_Text_Lines(lines, "Editing seleceted " + name, file) || lines.empty()) return;
    if (Message_Dlg("Copy the contents back to the current " + name + "?", mtConfirmation, mbYesNo, mrNo) != mrYes)
        return;
    // Counterpart of the true flag above: the text stands for the selected items, and the
    // replacement is limited to them.
    Replace_Selected_From_Text(*fItems, lines);
    ::Refresh_Report_Text_Items(*fItems);
    Refresh_List();
    Reset_Run_Buttons();
}

// ======================================================================== the Add menu

void TPlaylist_Frame::Add_Special_Item(std::uint32_t Command)
{
    // The typed text serves as both title arguments and the content starts empty. The vector type
    // is spelled out because add_file passes a single string in the same position.
    const auto prompt = [this, Command](const std::string& Caption) {
        std::string text;
        if (!Edit_String(Caption, text)) return;
        fItems->Add_Ingredient_To_List(Command, text, text, true, std::vector<std::string>{});
    };
    // For items that need their option pages at once. The item is added before editing because
    // Edit_Ingredient works on an existing row. Cancelling the title adds nothing, but cancelling
    // the editor afterwards leaves the new item in the list.
    const auto title_then_editor = [this, Command](const std::vector<std::string>& Lines) {
        std::string title = Command_Long_Title_Of(static_cast<int>(Command));
        if (!Edit_Playlist_Item_Title(title, this)) return;
        if (!fItems->Add_Ingredient_To_List(Command, title, title, true, Lines)) return;
        // Relies on the new item being last: with four items before, Count() is now 5 and the row
        // is 4.
        Select_Only(fItems->Count() - 1);
        Edit_Ingredient(fItems->Count() - 1);
    };
    const auto add_file = [this, Command](const std::string& Title, const std::string& Line) {
        fItems->Add_Ingredient_To_List(Command, Title, Title, true, Line);
    };
    switch (Command) {
    case Item_Backup_Database: prompt("Backup DB Description ..."); break;
    case Item_Comment: prompt("Comment ..."); break;
    case Item_Pause: prompt("Pause Message ..."); break;
    // An SQL item begins with this one line and a blank value, whereas a notes item begins with no
    // lines.
    case Item_SQL_Statement: title_then_editor({"GENERAL SQL_STMNT  "}); break;
    case Item_Notes: title_then_editor({}); break;
    case Item_Copy_File: case Item_Launch_Program: case Item_Sound: Open_Launcher(Command, this); break;
    // The -1 matches no row, which tells the dialog method to add a new item when it is accepted.
    case Item_Add_Report_Text: Choose_Report_Text(-1); break;
    case Item_Create_Report: Choose_Word_Report(-1); break;
    case Item_Load_Dimensions: {
        TOpenDialog d;
        d.DefaultExt = "VnDim";
        d.Filter = "Vantrel Dimensions (*.VnDim)|*.VnDim|All Files (*.*)|*.*";
        d.InitialDir = Project_Folder();
        d.Options = ofFileMustExist;
        if (d.Execute() && !d.FileName.empty())
            add_file("Load Project Dimensions", "PROJECT DIM_FILE " + Project_Relative_File(d.FileName));
        break;
    }
    case Item_Load_Datasheet: case Item_Save_Datasheet: {
        const bool save = Command == Item_Save_Datasheet;
        // Uses the same file dialog as a double-click on an existing datasheet item, here with no
        // preset name.
        const std::string file = Ask_Datasheet_File(save, "");
        if (!file.empty())
            add_file(TPlaylist_Items::File_Item_Caption(save ? "Save Datasheet: " : "Datasheet: ", file),
                     Project_Relative_File(file));
        break;
    }
    case Item_Set_Project_Folder: {
        // A new item starts browsing at the open project's folder, then the user's root folder. A
        // double-click on an existing item starts from the folder it stores.
        std::string folder = Project ? Project->Folder() : (DNA ? DNA->User_Root_Folder : std::string());
        if (Browse_Folder_Dialog("Set Project Folder", folder, false) && !folder.empty())
            add_file(TPlaylist_Items::Folder_Item_Caption("Set Project: ", folder), folder);
        break;
    }
    case Item_Call_Playlist: {
        // Browsing starts beside the current playlist, or in the project folder when the playlist
        // has no path yet.
        std::string start = Extract_File_Path(fItems->Playlist_File_Name);
        if (start.empty()) start = Project_Folder();
        TOpenDialog d;
        d.DefaultExt = "VnPlaylist";
        d.Filter = "Vantrel Playlist or Command Script (*.VnPlaylist;*.VnCmd)|*.VnPlaylist;*.VnCmd|All Files (*.*)|*.*";
        d.InitialDir = start;
        d.Options = ofFileMustExist;
        if (!d.Execute() || d.FileName.empty()) break;
        std::string file = d.FileName;
        if (Same_Text(Include_Trailing_Separator(Extract_File_Path(file)), Include_Trailing_Separator(start)))
            file = Extract_File_Name(file);
        const bool script = Same_Text(Extract_File_Ext(file), ".VnCmd");
        add_file(TPlaylist_Items::File_Item_Caption(script ? "Call Command Script: " : "Call Playlist: ", file),
                 "PLAYLIST SUBLIST " + file);
        break;
    }
    // Takes the commands that need no input from this method, such as Item_Stop or
    // Item_Enable_Rows.
    default: Add_Direct_Special_Item(*fItems, Command); break;
    }
    // The cases end in break and not in return, so this also runs after a cancelled dialog.
    Reset_Run_Buttons();
}

// ======================================================================== drops from command menus

bool TPlaylist_Frame::Can_Drop_Command(int Command) const
{
    // Drops are refused while an item is being edited or another page is showing, since the list
    // must not change under an open editor, whose row is remembered by index.
    if (!Items_Editable || Editor || (DNA && DNA->Playlist_Mode) || Master_PC->currentWidget() != Playlist_Page)
        return false;
    return Command_Is_Draggable(Command) || Is_Special_Command(static_cast<std::uint32_t>(Command));
}

void TPlaylist_Frame::Drop_Menu_Command(int Command, int Row, bool Lower_Half)
{
    // Tested again at the moment of the drop, so the list is protected whether or not the caller
    // asked beforehand.
    if (!Can_Drop_Command(Command)) return;
    // Turns the row under the mouse into an insert position. Over row 2, the upper half gives 2
    // and the lower half gives 3. A drop below the rows arrives as a negative Row and becomes -1.
    int position = Row < 0 ? -1 : Row + (Lower_Half ? 1 : 0);
    // The lower half of the last row lies past the end: with five items, row 4 gives 5, which
    // becomes -1 like a drop outside the rows.
    if (position >= fItems->Count()) position = -1;
    // The leading :: selects the free function, which changes the items. The list is redrawn when
    // it reports success.
    if (::Drop_Menu_Command(*fItems, static_cast<std::uint32_t>(Command), position)) Refresh_List();
    Reset_Run_Buttons();
}

// ======================================================================== report items

void TPlaylist_Frame::Refresh_Report_Text_Items() { ::Refresh_Report_Text_Items(*fItems); }

// A valid Index edits that item, and any other value, such as the -1 from the Add menu, creates
// one. The form is filled from the item's content lines, and those lines are rebuilt from the form
// on acceptance.
void TPlaylist_Frame::Choose_Report_Text(int Index)
{
    TIngredient* item = Index >= 0 && Index < fItems->Count() ? fItems->Ingredients(Index) : nullptr;
    TPlaylistReportTextFrm form(this);
    if (item) {
        QStringList paragraphs;
        for (const std::string& p : Parse_Report_Text(item->Content)) paragraphs << QString::fromStdString(p);
        // One paragraph per line, joined with the same character that splits the text again below,
        // so unedited paragraphs survive the round trip.
        form.TextMemo->setPlainText(paragraphs.join('\n'));
        form.BoldBox->setChecked(Content_Flag_On(item->Content, "REPORT_BOLD"));
        form.CenterBox->setChecked(Content_Flag_On(item->Content, "REPORT_CENTER"));
    }
    // Nothing is added or changed before this point, so cancelling a new item leaves no empty row
    // behind.
    if (form.exec() != QDialog::Accepted) return;
    if (!item) {
        fItems->Add_Ingredient_To_List(Item_Add_Report_Text, "Add Report Text", "Add Report Text", true,
                                       std::vector<std::string>{});
        // The new item is fetched from the end of the list so that new and existing items share
        // the code below, which fills in the content.
        item = fItems->Ingredients(fItems->Count() - 1);
    }
    std::vector<std::string> paragraphs;
    // Blank lines are kept as empty paragraphs: text, blank line, text gives three entries.
    for (const QString& line : form.TextMemo->toPlainText().split('\n')) paragraphs.push_back(line.toStdString());
    item->Content = Report_Text_Lines(paragraphs, form.BoldBox->isChecked(), form.CenterBox->isChecked());
    // Follows the content assignment, so the refresh works with the new text, and precedes
    // Refresh_List, so the redraw picks up its result.
    Refresh_Report_Text_Items();
    fItems->Mark_Modified();
    Refresh_List();
}

// Works on an existing item or, when Index is out of range, on a new one. The content's first line
// is the report file and three option lines follow it.
void TPlaylist_Frame::Choose_Word_Report(int Index)
{
    TIngredient* item = Index >= 0 && Index < fItems->Count() ? fItems->Ingredients(Index) : nullptr;
    TPlaylistReportOptionsFrm form(this);
    form.Save_Dialog_Folder = Project_Folder();
    std::string file = item && !item->Content.empty() ? item->Content.front() : std::string("Playlist-Report.docx");
    // A stored bare name is completed with the project folder for display, so the form shows where
    // the report belongs.
    if (!Is_Rooted_Path(file)) file = Project_Folder() + file;
    form.Set_File_Name(file);
    // For a new item the check boxes keep the states the form gives them.
    if (item) {
        form.ImagesBox->setChecked(Report_Option_On(item->Content, "INCLUDE_IMAGES"));
        form.ReportsBox->setChecked(Report_Option_On(item->Content, "INCLUDE_REPORTS"));
        form.OpenReportBox->setChecked(Report_Option_On(item->Content, "OPEN_REPORT"));
    }
    if (form.exec() != QDialog::Accepted) return;
    std::string chosen = Trim(form.File_Name());
    // Reverses the completion above. With project folder C:\Jobs\, the file
    // C:\Jobs\Playlist-Report.docx is stored as Playlist-Report.docx, so the item follows the
    // project when it moves. A file in another folder keeps the path as entered.
    if (Same_Text(Include_Trailing_Separator(Extract_File_Path(chosen)), Project_Folder()))
        chosen = Extract_File_Name(chosen);
    if (!item) {
        fItems->Add_Ingredient_To_List(Item_Create_Report, "Create Report", "Create Report", true, chosen);
        item = fItems->Ingredients(fItems->Count() - 1);
    }
    // Builds one option line, for example INCLUDE_IMAGES=1 when the box is checked and
    // INCLUDE_IMAGES=0 when it isn't.
    const auto flag = [](const char* Key, bool On) { return std::string(Key) + "=" + (On ? "1" : "0"); };
    // The file must stay first, because reopening the dialog reads it with front(). The assignment
    // replaces the whole content, so lines other than these four are dropped.
    item->Content = {chosen, flag("INCLUDE_IMAGES", form.ImagesBox->isChecked()),
                     flag("INCLUDE_REPORTS", form.ReportsBox->isChecked()),
                     flag("OPEN_REPORT", form.OpenReportBox->isChecked())};
    fItems->Mark_Modified();
    Refresh_List();
}
