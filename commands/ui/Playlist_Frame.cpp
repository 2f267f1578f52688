/*
 * Shows a playlist or command script as a checkable list, edits, saves and loads it, and runs it
 * through TPlaylist_Runner. fItems holds the real state: most edits change it and then rebuild the
 * list box with Refresh_List, while clicks in the list box are written back by Selection_Changed
 * and Item_Check_Changed. fFilling marks the time when code fills the controls, so that those
 * handlers ignore it. The runner works on the same fItems and reaches the window through the
 * callbacks in its Host. A cancel is kept both in the runner's flags and in the global abort, and
 * Reset_Run_Buttons clears the two together.
 */
#include "commands/ui/Playlist_Frame.h"

#include "commands/dmCommand.h"
#include "commands/Executor_Services.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Page_Actions.h"
#include "commands/ui/App_Bar.h"
#include "commands/ui/History_Frame.h"
#include "commands/ui/Master_Frame.h"
#include "commands/ui/Undocked_Form.h"
#include "commands/ui/Output_Page_Control.h"
#include "commands/ui/Playlist_Title_Editor.h"
#include "commands/ui/Replace_Versus_Append_Form.h"
#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Save_Changes.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/Edit_Text_Dialog.h"
#include "settings/ui/Icon_Module.h"
#include "settings/ui/Text_Editor_Frame.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int Line_Height = 21;

// The main window the page is docked in (its panel may float), or none.
QMainWindow* Main_Window_Of(QWidget* Page)
{
    // The walk follows parent widgets at the time of each call, so a page docked elsewhere finds
    // its new main window.
    for (QWidget* w = Page->parentWidget(); w; w = w->parentWidget())
        if (auto* main = qobject_cast<QMainWindow*>(w)) return main;
    return nullptr;
}

// Asked before options are read or written, as the frame can also live without a settings file.
bool Has_Settings() { return DNA && DNA->Global_INI; }

std::string Project_Folder()
{
    // Without a project the folder is empty, and the file dialogs get no starting folder from
    // here.
    return Project ? Include_Trailing_Separator(Project->Folder()) : std::string();
}

std::string Playlist_Filter(const TPlaylist_Items& Items)
{
    return Items.CommandMode ? "Command Script Files (*.VnCmd)|*.VnCmd|All Files (*.*)|*.*"
                             : "Playlist Files (*.VnPlaylist)|*.VnPlaylist|All Files (*.*)|*.*";
}

void Remember_Recent(const std::string& File_Name)
{
    if (DNA && !DNA->Playlist_History_File.empty()) Update_Recent_List_File(File_Name, DNA->Playlist_History_File, 100);
}

QByteArray Stream_Bytes(const TMemoryStream& Stream)
{
    // This QByteArray constructor copies the bytes, so the clipboard data does not depend on the
    // stream's lifetime.
    return QByteArray(reinterpret_cast<const char*>(Stream.Memory()), static_cast<qsizetype>(Stream.Size()));
}

}  // namespace

// ======================================================================== file operations

bool Playlist_Close_Query(TPlaylist_Items& Items)
{
    // True means the caller may go on. An empty list raises no question, even when it is marked as
    // changed.
    if (!Items.Has_Unsaved_Changes() || Items.Count() == 0) return true;
    switch (Message_Dlg("Save current " + Items.Kind_Word() + "?", mtConfirmation, mbYesNoCancel, mrYes)) {
    case mrYes: Playlist_File_Save(Items); return true;
    case mrNo: return true;
    // Cancel, or any answer other than Yes and No, stops the caller.
    default: return false;
    }
}

bool Playlist_File_Save(TPlaylist_Items& Items)
{
    // Writes in place when the list has a name and that file still exists; a new list, or one
    // whose file was deleted or moved, goes through Save As.
    if (!Items.Playlist_File_Name.empty() && File_Exists(Items.Playlist_File_Name))
        return Write_Playlist_File(Items, true);
    return Playlist_File_Save_As(Items);
}

bool Playlist_File_Save_As(TPlaylist_Items& Items)
{
    TSaveDialog d;
    d.Title = "Save " + Items.Kind_Word() + " As";
    d.Filter = Playlist_Filter(Items);
    d.DefaultExt = Items.CommandMode ? "VnCmd" : "VnPlaylist";
    d.InitialDir = Project_Folder();
    d.FileName = Extract_File_Name(Items.Playlist_File_Name);
    d.Options = ofOverwritePrompt;
    if (!d.Execute() || d.FileName.empty()) return false;
    // Kept before the new name replaces it, because the backup choice at the end compares the two.
    const std::string old_name = Items.Playlist_File_Name;
    Items.Playlist_File_Name = d.FileName;
    // File_Open proposes this stored name the next time.
    Write_Opt_String(nullptr, "KVCL", "FILE_NAME", d.FileName);
    Remember_Recent(d.FileName);
    // A backup only when the same file is replaced.
    return Write_Playlist_File(Items, Same_Text(old_name, d.FileName));
}

void Install_Playlist_Load_Windows()
{
    TPlaylist_Load_Hooks hooks;
    hooks.Ask_Replace_Or_Append = [] {
        // Without a window to show (batch mode, scripted answers, no application) the dialog
        // service asks, as it would without this window.
        if (Dialog_Batch_Mode() || Dialog_Responder() || !Dialog_Windows_Available() || !Qt_On_Gui_Thread()) {
            // The hooks are taken out while the question is asked, because Ask_Replace_Or_Append
            // would otherwise come back to this very hook; they are put back once it has answered.
            TPlaylist_Load_Hooks mine = Set_Playlist_Load_Hooks({});
            const int answer = Ask_Replace_Or_Append();
            Set_Playlist_Load_Hooks(std::move(mine));
            return answer;
        }
        return Run_Replace_Versus_Append_Form();
    };
    hooks.Close_Query = [](TPlaylist_Items& Items) { return Playlist_Close_Query(Items); };
    Set_Playlist_Load_Hooks(std::move(hooks));
}

// ======================================================================== the frame

TPlaylist_Frame::TPlaylist_Frame(QWidget* Owner)
    : QWidget(Owner), fItems(std::make_unique<TPlaylist_Items>()), fRunner(std::make_unique<TPlaylist_Runner>(*fItems))
{
    setObjectName("Playlist_Frame");
    fItems->On_Changed = [this] { List_Changed(); };
    fItems->On_Close_Output_Tabs = [this] { Close_Output_Tabs(); };
    // Build_Controls must run before Read_Options, which sets the state of the check boxes and the
    // combo.
    Build_Actions();
    Build_Controls();
    Read_Options();

    TPlaylist_Run_Host& host = fRunner->Host;
    host.Set_Run_Controls = [this](bool Idle) { Set_Run_Controls(Idle); };
    host.Reset_Run_Buttons = [this] { Reset_Run_Buttons(); };
    // The index is checked against the list box, so a position the list does not show leaves the
    // selection alone.
    host.Select_Running_Item = [this](int Index) {
        if (Index >= 0 && Index < List_Box->count()) Select_Only(Index);
    };
    host.Update_Panel_Caption = [this] { Update_Panel_Caption(); };
    host.File_Save = [this] { return File_Save(); };
    // Process runs on the window's own thread, so a click on Cancel arrives during a run through
    // this call.
    host.Process_Messages = [] { QCoreApplication::processEvents(); };
    host.Delete_Output_Tabs = [this] { Delete_Output_Tabs(); };
    host.Dock_History_Panel = [this] { Dock_History_Panel(); };
    host.Undock_History_Panel = [this] { Undock_History_Panel(); };
    host.Update_Output_Selector = [this] { Update_Output_Selector(); };
    host.Show_Memory_Status = [] {
        if (THistory_Frame* history = Current_History_Panel()) history->Show_Memory_Status();
    };
    host.Annotate_History_Line = [](const std::string& Line, const std::string& Note) {
        THistory_Frame* history = Current_History_Panel();
        return history && history->Annotate_Last_Line(Line, Note);
    };
    host.Flush_History = [] {
        if (THistory_Frame* history = Current_History_Panel()) history->Flush_To_Log();
    };
    // The caption is the main window's; the desktop shows the window's title, so the
    // application title follows it and is not set apart.
    host.Main_Caption = [this] {
        QMainWindow* main = Main_Window_Of(this);
        return main ? main->windowTitle().toStdString() : std::string();
    };
    host.Set_Captions = [this](const std::string& Caption, const std::string&) {
        if (QMainWindow* main = Main_Window_Of(this)) main->setWindowTitle(QString::fromStdString(Caption));
    };
    // Closing the main window runs its close queries first; the program ends with it.
    host.Terminate_Application = [this] {
        if (QMainWindow* main = Main_Window_Of(this))
            QMetaObject::invokeMethod(main, &QWidget::close, Qt::QueuedConnection);
    };
    fRunner->Page_Control = Page_Control;

    Edit_Text_Lines = [](std::vector<std::string>& Lines, const std::string& Title, const std::string& File_Name) {
        return Show_Text_Lines_Modal(Lines, Title, File_Name);
    };
    Global_Alert->Attach(this);
    Refresh_List();
    Reset_Run_Buttons();
}

TPlaylist_Frame::~TPlaylist_Frame()
{
    // The frame is detached from the alerts and the callbacks that hold it are cleared before
    // anything is destroyed. Child widgets go in the QWidget destructor, after the frame's own
    // members, and a page removed then would otherwise call into a frame that is half gone.
    Global_Alert->Detach(this);
    Page_Control->On_Pages_Changed = nullptr;
    fItems->On_Changed = nullptr;
    fItems->On_Close_Output_Tabs = nullptr;
}

void TPlaylist_Frame::Read_Options()
{
    if (!Has_Settings()) return;
    // Handlers that test fFilling take the changes below as filling, not as the user's choice.
    fFilling = true;
    AutoLoad->setChecked(Read_Opt_Bool("SYS", "PLAYLIST_AUTOLOAD", false));
    AutoSave->setChecked(Read_Opt_Bool("SYS", "PLAYLIST_AUTOSAVE", false));
    Confirm_Save->setChecked(Read_Opt_Bool("SYS", "PLAYLIST_CONFIRM_SAVE", false));
    Narration->setChecked(Read_Opt_Bool("SYS", "PLAYLIST_NARRATION", false));
    MultiLine_Checkbox->setChecked(Read_Opt_Bool("SYS", "PLAYLIST_MULTILINE", false));
    Clear_First_Checkbox->setChecked(Read_Opt_Bool("SYS", "PLAYLIST_CLEAR_FIRST", false));
    // The compact view is the one option here that is on when nothing is stored.
    Compact_View_Checkbox->setChecked(Read_Opt_Bool("SYS", "PLAYLIST_COMPACT_OUTPUT_SELECTOR", true));
    const int behavior = Read_Opt_Int("SYS", "PLAYLIST_ALERT_BEHAVIOR", 0);
    // The combo takes 0 through 3; a stored 7 or -1 falls back to 0.
    Alert_Behavior_Combo->setCurrentIndex(behavior >= 0 && behavior < 4 ? behavior : 0);
    // Several tab rows and scroll buttons exclude each other: with the box checked the scroll
    // buttons are turned off.
    Page_Control->setUsesScrollButtons(!MultiLine_Checkbox->isChecked());
    fFilling = false;
    Apply_View_Options();
}

void TPlaylist_Frame::Write_Options()
{
    // Called by FrmCloseQuery once the output pages have agreed to close.
    if (!Has_Settings()) return;
    Write_Opt_Bool(nullptr, "SYS", "PLAYLIST_AUTOLOAD", AutoLoad->isChecked());
    Write_Opt_Bool(nullptr, "SYS", "PLAYLIST_AUTOSAVE", AutoSave->isChecked());
    Write_Opt_Bool(nullptr, "SYS", "PLAYLIST_CONFIRM_SAVE", Confirm_Save->isChecked());
    Write_Opt_Bool(nullptr, "SYS", "PLAYLIST_NARRATION", Narration->isChecked());
    Write_Opt_Bool(nullptr, "SYS", "PLAYLIST_MULTILINE", MultiLine_Checkbox->isChecked());
    Write_Opt_Bool(nullptr, "SYS", "PLAYLIST_CLEAR_FIRST", Clear_First_Checkbox->isChecked());
    Write_Opt_Bool(nullptr, "SYS", "PLAYLIST_COMPACT_OUTPUT_SELECTOR", Compact_View_Checkbox->isChecked());
}

// ======================================================================== the list

void TPlaylist_Frame::Refresh_List()
{
    // Clearing and filling the list box sends selection and check signals. Without the flag
    // Selection_Changed would copy the half-filled list back and lose the selection stored in
    // fItems.
    fFilling = true;
    List_Box->clear();
    for (int i = 0; i < fItems->Count(); ++i) {
        const TPlaylist_Entry& e = fItems->Entry(i);
        auto* it = new QListWidgetItem(QString::fromStdString(e.Caption));
        it->setSizeHint(QSize(0, Line_Height));
        // A header gets no check state and no checkable flag, so it shows without a check box.
        if (e.Header) {
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
            it->setBackground(QColor(255, 255, 128));
        } else {
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
            it->setCheckState(e.Checked ? Qt::Checked : Qt::Unchecked);
            if (e.Item && e.Item->Command == Item_Add_Report_Text) {
                it->setBackground(QColor(216, 245, 216));
                it->setForeground(Qt::black);
                it->setToolTip(QString::fromStdString(Report_Text_Hint(e.Item->Content)));
            }
        }
        // Every line but a comment shows its command's picture.
        if (e.Item && e.Item->Command != Item_Comment) {
            const int icon = Command_Icon_Of(static_cast<int>(e.Item->Command));
            // A negative number or a picture missing from the icon list leaves the line without an
            // icon.
            if (icon >= 0 && IconList().Has(icon)) it->setIcon(QIcon(IconList().Bitmap(icon)));
        }
        List_Box->addItem(it);
        // Set after addItem, because an item that is not yet in a list widget cannot be selected.
        it->setSelected(e.Selected);
    }
    if (fItems->Current >= 0 && fItems->Current < List_Box->count())
        List_Box->setCurrentRow(fItems->Current, QItemSelectionModel::NoUpdate);
    // Must be cleared before the caption update, which returns at once while the flag is on.
    fFilling = false;
    Update_Items_Caption();
    Update_Actions();
}

void TPlaylist_Frame::List_Changed()
{
    // Runs through On_Changed when the items report a change, so list, panel caption and actions
    // follow edits made outside this frame as well.
    Refresh_List();
    Update_Panel_Caption();
}

void TPlaylist_Frame::Selection_Changed()
{
    if (fFilling) return;
    // Copies the list box's selection into the entries. Both counts bound the loop because the
    // list box may lag behind the items.
    for (int i = 0; i < fItems->Count() && i < List_Box->count(); ++i)
        fItems->Entry(i).Selected = List_Box->item(i)->isSelected();
    fItems->Current = List_Box->currentRow();
    Update_Items_Caption();
    Update_Actions();
}

void TPlaylist_Frame::Item_Check_Changed(int Row, bool Checked)
{
    if (fFilling || Row < 0 || Row >= fItems->Count()) return;
    // An unchanged state is ignored, so a signal for some other change of the line does not mark
    // the playlist as modified.
    if (fItems->Entry(Row).Checked == Checked) return;
    fItems->Entry(Row).Checked = Checked;
    fItems->Mark_Modified();
}

int TPlaylist_Frame::Selected_Count() const
{
    int n = 0;
    for (int i = 0; i < fItems->Count(); ++i) n += fItems->Entry(i).Selected ? 1 : 0;
    return n;
}

int TPlaylist_Frame::Single_Selected() const
{
    // Gives -1 for no selection and for several, so callers can test for exactly one with a single
    // comparison.
    if (Selected_Count() != 1) return -1;
    for (int i = 0; i < fItems->Count(); ++i)
        if (fItems->Entry(i).Selected) return i;
    return -1;
}

void TPlaylist_Frame::Select_Only(int Row)
{
    // A row outside the list, such as -1, leaves nothing selected.
    for (int i = 0; i < fItems->Count(); ++i) fItems->Entry(i).Selected = i == Row;
    fItems->Current = Row;
    Refresh_List();
}

void TPlaylist_Frame::Update_Items_Caption()
{
    if (fFilling) return;
    std::string caption = std::to_string(fItems->Count()) + " " + fItems->Kind_Word() + " Items";
    const int selected = Selected_Count();
    // The number shown counts from 1: with the entry at index 3 selected, the caption ends in
    // "(Item # 4)".
    if (selected == 1)
        caption += " (Item # " + std::to_string(Single_Selected() + 1) + ")";
    else if (selected > 1)
        caption += " (" + std::to_string(selected) + " Items selected)";
    else
        caption += " (No Item selected)";
    Ingredients_Group->setTitle(QString::fromStdString(caption));
}

std::string TPlaylist_Frame::Panel_Caption() const
{
    const std::string word = fItems->Kind_Word();
    const std::string& file = fItems->Playlist_File_Name;
    if (file.empty()) return word + " (unnamed)";
    // The folder and the extension are left out, so a file Daily.VnPlaylist appears as "(Daily)".
    return word + " (" + Change_File_Ext(Extract_File_Name(file), "") + ")";
}

void TPlaylist_Frame::Update_Panel_Caption()
{
    // The host window may leave this callback unset; the group caption is brought up to date
    // either way.
    if (Set_Panel_Caption) Set_Panel_Caption(Panel_Caption());
    Update_Items_Caption();
}

void TPlaylist_Frame::Update_Actions()
{
    const int count = fItems->Count();
    const int selected = Selected_Count();
    const int one = Single_Selected();
    File_Save_Action->setEnabled(count > 0);
    File_Save_As_Action->setEnabled(count > 0);
    Rename_Action->setEnabled(one >= 0);
    // The value of one is -1 for none or several, so these tests also demand a single selection.
    // In a list of five, index 0 cannot go up and index 4 cannot go down.
    Up_Action->setEnabled(one > 0);
    Down_Action->setEnabled(one >= 0 && one < count - 1);
    Move_To_Action->setEnabled(one >= 0);
    Enable_All_Action->setEnabled(count > 0);
    Disable_All_Action->setEnabled(count > 0);
    Delete_Action->setEnabled(selected > 0);
    Cut_Action->setEnabled(selected > 0);
    Copy_Action->setEnabled(selected > 0);
    // The clipboard, or its data, may be null; Paste is then off.
    const QMimeData* clip = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->mimeData() : nullptr;
    Paste_Action->setEnabled(clip && clip->hasFormat(Playlist_Item_Clipboard_Format));
    Edit_Selected_Action->setEnabled(selected > 0);
    View_Playlist_Action->setEnabled(count > 0);
    // Page 0 does not count as output, so Clear needs at least a second page.
    Clear_Action->setEnabled(Page_Control && Page_Control->count() > 1);
}

// ======================================================================== editing

bool TPlaylist_Frame::Confirm_Selected(const std::string& Verb)
{
    const int one = Single_Selected();
    // One selected entry is named in the question, several are not. The default answer is No, and
    // callers make sure beforehand that something is selected.
    const std::string question = one >= 0 ? Verb + " the Item \"" + fItems->Entry(one).Caption + "\"?"
                                          : Verb + " the selected Items?";
    return Message_Dlg(question, mtWarning, mbYesNo, mrNo) == mrYes;
}

void TPlaylist_Frame::Delete_Selected_Entries()
{
    // Runs from the end, so a deletion does not shift the entries still to be visited.
    for (int i = fItems->Count() - 1; i >= 0; --i)
        if (fItems->Entry(i).Selected) fItems->Delete_Entry(i);
    // Process disappears with the last entry, and it stays hidden while a run is going on.
    Process_Button->setVisible(!fRunning && fItems->Count() > 0);
    Update_Items_Caption();
}

void TPlaylist_Frame::Delete_Selected()
{
    if (Selected_Count() == 0 || !Confirm_Selected("Delete")) return;
    Delete_Selected_Entries();
}

void TPlaylist_Frame::Copy_Selected()
{
    if (Selected_Count() == 0) return;
    // The entries travel as the stream that Paste and Drop_Selected_At read back with
    // Insert_From_Stream.
    const std::unique_ptr<TMemoryStream> stream = fItems->Selected_To_Stream();
    auto* data = new QMimeData;
    data->setData(Playlist_Item_Clipboard_Format, Stream_Bytes(*stream));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    Update_Actions();
}

void TPlaylist_Frame::Cut_Selected()
{
    if (Selected_Count() == 0 || !Confirm_Selected("Cut")) return;
    Copy_Selected();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    // The entries are deleted after the clipboard is seen to hold the playlist format, so a copy
    // that did not arrive loses nothing.
    if (!clip || !clip->hasFormat(Playlist_Item_Clipboard_Format)) return;
    Delete_Selected_Entries();
}

void TPlaylist_Frame::Paste()
{
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    if (!clip || !clip->hasFormat(Playlist_Item_Clipboard_Format)) return;
    const QByteArray bytes = clip->data(Playlist_Item_Clipboard_Format);
    TMemoryStream stream(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    stream.SetPosition(0);
    // Read before the old selection is cleared below, so that the clearing cannot influence where
    // the entries go.
    const int position = fItems->Paste_Position();
    for (int i = 0; i < fItems->Count(); ++i) fItems->Entry(i).Selected = false;
    fItems->Insert_From_Stream(&stream, position);
    ::Refresh_Report_Text_Items(*fItems);
    fItems->Mark_Modified();
    Refresh_List();
}

void TPlaylist_Frame::Rename()
{
    const int one = Single_Selected();
    if (one < 0) return;
    TIngredient* item = fItems->Ingredients(one);
    // An entry with an item keeps its title in Main_Parameter, one without has just its caption.
    // Both are written below, so that the list and the item agree.
    std::string title = item ? item->Main_Parameter : fItems->Entry(one).Caption;
    // False leaves item, caption and modified mark as they were.
    if (!Retitle_Playlist_Item(title, this)) return;
    if (item) item->Main_Parameter = title;
    fItems->Entry(one).Caption = title;
    fItems->Mark_Modified();
    Select_Only(one);
}

void TPlaylist_Frame::Move_Up()
{
    const int row = fItems->Current;
    // Moves the current row rather than the selected one and refuses when several are selected.
    // The first row has nowhere to go.
    if (row <= 0 || row >= fItems->Count() || Selected_Count() > 1) return;
    fItems->Move_Entry(row, row - 1);
    Select_Only(row - 1);
}

void TPlaylist_Frame::Move_Down()
{
    const int row = fItems->Current;
    // The mirror of Move_Up: the last row and an unset Current are refused.
    if (row < 0 || row >= fItems->Count() - 1 || Selected_Count() > 1) return;
    fItems->Move_Entry(row, row + 1);
    Select_Only(row + 1);
}

void TPlaylist_Frame::Move_To()
{
    const int one = Single_Selected();
    if (one < 0) return;
    const int count = fItems->Count();
    // Positions in the dialog count from 1, indexes from 0. The text typed stays in value, so
    // after an error the question comes back with it.
    std::string value = std::to_string(one + 1);
    for (;;) {
        if (!Input_Query("Move Playlist Item", "Move selected item to position (1-" + std::to_string(count) + "):", value))
            return;
        const std::string text = Trim(value);
        int target = 0;
        // Digits alone are accepted, so "-1", "+3" and "2.5" are refused while "007" means 7. At
        // most nine digits pass, so the largest value, 999999999, fits an int and stoi cannot
        // overflow.
        const bool whole = !text.empty() && text.size() < 10 &&
                           std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
        if (whole) target = std::stoi(text);
        if (whole && target >= 1 && target <= count) {
            // With the second of five entries selected, typing 5 calls Move_Entry(1, 4). Typing 2
            // moves nothing and just selects the entry again.
            if (target - 1 != one) fItems->Move_Entry(one, target - 1);
            Select_Only(target - 1);
            return;
        }
        Message_Dlg("Enter a whole number from 1 through " + std::to_string(count) + ".", mtError, {mbOK}, mrOk);
    }
}

void TPlaylist_Frame::Set_Checked(TRange Range, bool Checked)
{
    const int count = fItems->Count();
    // A Current outside the list becomes -1: Above then covers nothing and Below the whole list.
    // With Current 2 of five entries, Above is 0 and 1, Below is 3 and 4, and the current entry
    // belongs to neither.
    const int current = fItems->Current >= 0 && fItems->Current < count ? fItems->Current : -1;
    for (int i = 0; i < count; ++i) {
        bool in = true;
        switch (Range) {
        case TRange::Entire: break;
        case TRange::Selected: in = fItems->Entry(i).Selected; break;
        case TRange::Above: in = current >= 0 && i < current; break;
        case TRange::Below: in = current < 0 || i > current; break;
        }
        if (in) fItems->Entry(i).Checked = Checked;
    }
    fItems->Mark_Modified();
    Refresh_List();
}

void TPlaylist_Frame::Drop_Selected_At(int Target)
{
    if (Selected_Count() == 0) return;
    // The copy is made before the originals are deleted; the drop is a delete followed by an
    // insert.
    const std::unique_ptr<TMemoryStream> stream = fItems->Selected_To_Stream();
    int target = Target;
    for (int i = fItems->Count() - 1; i >= 0; --i) {
        if (!fItems->Entry(i).Selected) continue;
        // Each deleted entry in front of the target moves it up by one. With entries 1 and 3
        // dropped at 5, deleting 3 makes the target 4 and deleting 1 makes it 3, which is where
        // the former entry 5 now stands. A negative target is passed on unchanged.
        if (target >= 0 && i < target) --target;
        fItems->Delete_Entry(i);
    }
    // Inserting reads from the stream's position, so it is set back to the start.
    stream->SetPosition(0);
    fItems->Insert_From_Stream(stream.get(), target);
    fItems->Mark_Modified();
    Refresh_List();
}

// ======================================================================== files

bool TPlaylist_Frame::PlaylistCloseQuery() { return Playlist_Close_Query(*fItems); }

bool TPlaylist_Frame::File_Save()
{
    const bool saved = Playlist_File_Save(*fItems);
    // Saving may have gone through Save As and given the list a new name, so the caption is
    // renewed here.
    Update_Panel_Caption();
    return saved;
}

bool TPlaylist_Frame::File_Save_As()
{
    const bool saved = Playlist_File_Save_As(*fItems);
    Update_Panel_Caption();
    return saved;
}

void TPlaylist_Frame::File_New()
{
    // A cancelled question leaves the current list untouched.
    if (!PlaylistCloseQuery()) return;
    fItems->Delete_Entire_Playlist(false);
    Update_Panel_Caption();
}

void TPlaylist_Frame::File_Open()
{
    TOpenDialog d;
    d.Title = "Open " + fItems->Kind_Word();
    d.Filter = Playlist_Filter(*fItems);
    d.InitialDir = Project_Folder();
    // Proposes the file name stored by the last save or load; without settings the field starts
    // empty.
    d.FileName = Has_Settings() ? Read_Opt_Filename("KVCL", "FILE_NAME", "") : std::string();
    d.Options = ofFileMustExist;
    if (!d.Execute() || d.FileName.empty()) return;
    Remember_Recent(d.FileName);
    Open_Playlist_File(d.FileName);
}

void TPlaylist_Frame::Open_Playlist_File(const std::string& File_Name)
{
    Load_Playlist(*fItems, File_Name, true, false);
    ::Refresh_Report_Text_Items(*fItems);
    // Load_Playlist records the name when it replaced or filled an empty list.
    if (fItems->Playlist_File_Name == File_Name && Has_Settings())
        Write_Opt_String(nullptr, "KVCL", "FILE_NAME", File_Name);
    Refresh_List();
    Update_Panel_Caption();
    // Clears a cancel left from earlier work and shows Process if the loaded list has entries.
    Reset_Run_Buttons();
    if (Current_Logger) Current_Logger->Hide_Gauges();
}

bool TPlaylist_Frame::FrmCloseQuery()
{
    bool can_close = true;
    // This short form starts with reminders allowed; the full form passes the same options through
    // the output pages, which may change them.
    TSaveOpts opts = soShowReminders;
    FrmCloseQuery(can_close, opts);
    return can_close;
}

void TPlaylist_Frame::FrmCloseQuery(bool& CanClose, TSaveOpts& Opts)
{
    // Stays false until the end, so each early return refuses the close.
    CanClose = false;
    for (int i = 1; i < Page_Control->count(); ++i) {
        QWidget* page = Page_Control->widget(i);
        IFrameEvents* f = GetFrameFromTabSheet(page);
        // Page 0 is not asked, nor are pages without a frame or with a hidden tab.
        if (!f || !Page_Control->isTabVisible(i)) continue;
        // Brings the page to the front, so the user sees which output a question is about.
        Page_Control->setCurrentIndex(i);
        bool can_close = true;
        try {
            f->FrmCloseQuery(can_close, Opts);
        } catch (const std::exception& e) {
            if (Current_Logger)
                Current_Logger->Add(std::string("Warning: Output frame close-query failed during playlist shutdown: ") +
                                    e.what());
            // A frame that fails while being asked counts as agreeing; otherwise it could keep the
            // window from ever closing.
            can_close = true;
        }
        if (!can_close) return;
    }
    Write_Options();
    bool can_close = true;
    if (fItems->Has_Unsaved_Changes()) {
        std::string file = fItems->Playlist_File_Name;
        if (file.empty()) file = "unnamed " + fItems->Kind_Word();
        // Starts from fresh options, so a choice made for the output pages does not answer the
        // playlist's question.
        TSaveOpts save_opts{soShowReminders};
        switch (Confirm_Save_Changes(file, fItems->Kind_Word(), 0, save_opts)) {
        case mrYes:
            // The same choice as in Playlist_File_Save. A failed write or a cancelled Save As
            // gives false and keeps the frame open.
            if (!fItems->Playlist_File_Name.empty() && File_Exists(fItems->Playlist_File_Name))
                can_close = Write_Playlist_File(*fItems, true);
            else
                can_close = Playlist_File_Save_As(*fItems);
            break;
        case mrNo: break;
        default: can_close = false;
        }
    }
    // The outputs are closed last, after the playlist question is settled, so cancelling there
    // leaves them on screen.
    if (can_close) can_close = Close_Output_Tabs();
    CanClose = can_close;
}

void TPlaylist_Frame::FrmClose()
{
    if (Executor_Services().Refresh_Faults_Page) Executor_Services().Refresh_Faults_Page();
}

void TPlaylist_Frame::Initialize(TSuperGrid* A_SuperGrid)
{
    // May run more than once: the speed bar is made the first time settings are there, and later
    // calls keep it.
    if (!Speedbar_Tool && Has_Settings())
        Speedbar_Tool = new TVbar(this, Speedbar_ScrollBox, Speedbar_Panel, "SHOW_PLAYLIST_SPEEDBAR",
                                  Speed_Buttons_Hide_Hint, Speed_Buttons_Show_Hint);
    SuperGrid = A_SuperGrid;
    // The runner holds its own pointer to the grid, so both are set together.
    fRunner->SuperGrid = A_SuperGrid;
    Show_Page(Playlist_Page);
    if (SuperUser_Popup) SuperUser_Popup->setVisible(DNA && DNA->SuperUser() && !SuperUser_Menu->isEmpty());
    // Help is added while the page has no child widget. If help was switched off then, the page
    // stays empty and the next call tries again.
    if (Instructions_Page->findChildren<QWidget*>().isEmpty()) Add_Help_Browser(Instructions_Page, "", Help_Topic);
    Set_Run_Controls(true);
    Reset_Run_Buttons();
    if (Current_Logger) Current_Logger->Hides();
}

// ======================================================================== running

void TPlaylist_Frame::Set_Cancel_Look(const char* Caption, const char* Background, const char* Text)
{
    Cancel_Button->setText(Caption);
    Cancel_Button->setStyleSheet(QString("background-color: %1; color: %2;").arg(Background, Text));
    // Paints at once instead of waiting for the event loop, which a run may keep busy.
    Cancel_Button->repaint();
}

void TPlaylist_Frame::Set_Run_Controls(bool Idle)
{
    Alert_Behavior_Combo->setEnabled(Idle);
    if (Idle) {
        // Idle does not always bring Process back: with no entries there is nothing to run and the
        // button stays hidden.
        Process_Button->setVisible(fItems->Count() > 0);
        Cancel_Button->setVisible(false);
    } else {
        Set_Cancel_Look("Cancel Processing", "rgb(255,128,128)", "black");
        Process_Button->setVisible(false);
        Cancel_Button->setVisible(true);
    }
}

void TPlaylist_Frame::Reset_Run_Buttons()
{
    // Process does not clear these flags before it starts, so this must run after each run, or the
    // next would begin as cancelled.
    fRunner->Abort_Operation = false;
    fRunner->Playlist_Cancel_Requested = false;
    // An open request is acknowledged before it is cleared.
    if (Global_Abort_Requested()) Acknowledge_Global_Abort("");
    Clear_Global_Abort();
    Alert_Behavior_Combo->setEnabled(true);
    Process_Button->setVisible(fItems->Count() > 0);
    Cancel_Button->setVisible(false);
}

void TPlaylist_Frame::Process()
{
    // The run processes window events, so a second start can arrive in the middle of the first; it
    // is ignored.
    if (fRunning || fRunner->Running()) return;
    fRunning = true;
    // The check boxes and the combo are copied into the runner here, at the start of the run.
    fRunner->AutoSave = AutoSave->isChecked();
    fRunner->Clear_First = Clear_First_Checkbox->isChecked();
    fRunner->Narration = Narration->isChecked();
    fRunner->Alert_Behavior = Alert_Behavior_Combo->currentIndex();
    fRunner->SuperGrid = SuperGrid;
    Set_Run_Controls(false);
    try {
        Last_Result = fRunner->Run_Ingredients(false);
    } catch (...) {
        // An exception takes the same steps back to idle as a normal end and then goes on to the
        // caller; without them the frame would refuse later runs.
        fRunning = false;
        Reset_Run_Buttons();
        Set_Run_Controls(true);
        throw;
    }
    fRunning = false;
    Reset_Run_Buttons();
    Set_Run_Controls(true);
    // The run may have changed entries or the selection, so the list is rebuilt from fItems.
    Refresh_List();
}

void TPlaylist_Frame::Cancel_Clicked()
{
    // Once a cancel is approved, further clicks ask nothing.
    if (fRunner->Playlist_Cancel_Requested) return;
    if (Message_Dlg("Do you want to cancel the current Playlist processing?", mtWarning, mbYesNo, mrNo) != mrYes) {
        // Any answer but Yes puts the button back to its running look, and the run goes on.
        Set_Cancel_Look("Cancel Processing", "rgb(255,128,128)", "black");
        return;
    }
    Set_Cancel_Look("CANCELLATION REQUESTED ...", "red", "white");
    // The flags and the global abort are set before the announcement, so receivers already find
    // the cancel in force.
    fRunner->Playlist_Cancel_Requested = true;
    fRunner->Abort_Operation = true;
    Request_Global_Abort();
    std::string text = "User pressed Cancel button and approved cancellation.";
    Global_Alert->Announce("CANCEL", &text);
}

void TPlaylist_Frame::Receive_Alert(void*, const std::string& Alert_Prefix, void*)
{
    // Other alerts are ignored. A cancel announced elsewhere stops this run without a question;
    // when the announcement is this frame's own, setting the same flags again changes nothing.
    if (Alert_Prefix != "CANCEL") return;
    fRunner->Playlist_Cancel_Requested = true;
    fRunner->Abort_Operation = true;
    Request_Global_Abort();
}
