/*
 * Runs one command from a window of its own: the options fill the first page, outputs become
 * further pages, and the history panel is borrowed into the lower part during a run.
 * Open_Launch_Form sets the request's fields and then calls Initialize, which builds the master
 * frame; loading or resetting settings frees and rebuilds that frame. Continue_Reporting wraps
 * Continue_Button_OnClick, which brackets the processing with two Set_Busy calls. Closing passes
 * through closeEvent, where FormCloseQuery may refuse and FormClose stores the bounds and frees
 * the frame. A hidden options window at the end delivers a command's settings as script lines.
 */
#include "commands/ui/Launch_Form.h"

#include "core/Private_Temp_Folder.h"
#include "datasheet/XYZ_Extract.h"

#include "platform/ui/Window_Fit.h"

#include "Frames/ui/Index_Map_State.h"
#include "Frames/ui/Mother_Frame.h"
#include "commands/Command_Features.h"
#include "commands/Dock_Layouts.h"
#include "commands/Executor_Services.h"
#include "commands/Launcher_Rules.h"
#include "commands/Playlist_Items.h"
#include "commands/dmCommand.h"
#include "commands/Output_Services.h"
#include "commands/ui/Help_Menus.h"
#include "commands/Error_Windows.h"
#include "commands/ui/History_Frame.h"
#include "commands/ui/Master_Frame.h"
#include "commands/ui/Output_Page_Control.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "commands/ui/Popup_Builder.h"
#include "commands/ui/Undocked_Form.h"
#include "core/Cancellation.h"
#include "core/VNFiles_OS_Shell.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"
#include "settings/Web_Endpoints.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Native_Drop_Window.h"
#include "settings/ui/RePlot_Event.h"
#include "settings/ui/Text_Editor_Frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

constexpr int Launcher_Help_Command = 1045;

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Name_With_Cmd(unsigned Command) { return Command_Name_Of(static_cast<int>(Command), false); }

// Without a logger the line is dropped.
void Log(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

}  // namespace

// Builds what does not depend on the command. The master frame waits for Initialize, because the
// caller sets OmitFileInput, Process_Proc and the other request fields in between.
TLaunch_Form::TLaunch_Form(QWidget* Parent) : TBase_Form(Parent)
{
    setObjectName("Launch_Form");
    setAcceptDrops(true);
    Master_Panel = new QWidget(this);
    Master_Panel->setObjectName("Master_Panel");
    auto* column = new QVBoxLayout(Master_Panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    PC1 = new TOutput_Page_Control(Master_Panel);
    PC1->setObjectName("PC1");
    PC1->Tag = 1;
    // The options page is added first and must stay at index 0: Frame_On_Sheet refuses that index
    // and FormCloseQuery starts its loop at 1.
    Menu_Page = new TElTabSheet(PC1, "Options");
    Menu_Page->setObjectName("Menu_Page");
    // The options page has no close button.
    if (QWidget* b = PC1->tabBar()->tabButton(0, QTabBar::RightSide)) b->hide();
    column->addWidget(PC1, 1);
    Status_Panel = new QWidget(Master_Panel);
    Status_Panel->setObjectName("Status_Panel");
    Status_Panel->setFixedHeight(101);
    auto* status = new QVBoxLayout(Status_Panel);
    status->setContentsMargins(0, 0, 0, 0);
    Dock_Site = new QWidget(Status_Panel);
    Dock_Site->setObjectName("Dock_Site");
    (new QVBoxLayout(Dock_Site))->setContentsMargins(0, 0, 0, 0);
    status->addWidget(Dock_Site);
    column->addWidget(Status_Panel);

    Kvcl_Popup = new QMenu(this);
    Kvcl_Popup->setObjectName("Kvcl_Popup");
    Load_Button = Kvcl_Popup->addAction("Load Menu Settings from VnMnu File ...");
    Save_Button = Kvcl_Popup->addAction("Save Current Menu Settings to VnMnu File ...");
    Kvcl_Popup->addSeparator();
    Kvcl_Button = Kvcl_Popup->addAction("View Content Settings of Current Menu");
    Kvcl_Popup->addSeparator();
    Reset_Button = Kvcl_Popup->addAction("Reset Menu Settings to Defaults");
    connect(Load_Button, &QAction::triggered, this, [this] { Toggle(ts_Load); });
    connect(Save_Button, &QAction::triggered, this, [this] { Toggle(ts_Save); });
    connect(Kvcl_Button, &QAction::triggered, this, [this] { Toggle(ts_View); });
    connect(Reset_Button, &QAction::triggered, this, [this] { Toggle(ts_Reset); });
    Example_Popup = new QMenu(this);
    Example_Popup->setObjectName("Example_Popup");
    Video_Popup = new QMenu(this);
    Video_Popup->setObjectName("Video_Popup");

    connect(PC1, &QTabWidget::currentChanged, this, [this](int) { PC1_OnChange(); });
    PC1->On_Pages_Changed = [this] { PC1_OnChange(); };
    EditDeleteLf = new QAction("Delete", this);
    EditDeleteLf->setObjectName("EditDeleteLf");
    EditDeleteLf->setShortcut(QKeySequence(Qt::Key_Delete));
    EditDeleteLf->setShortcutContext(Qt::WindowShortcut);
    addAction(EditDeleteLf);
    connect(EditDeleteLf, &QAction::triggered, this, [this] { EditDeleteLfExecute(); });
    connect(PC1, &QTabWidget::tabCloseRequested, this, [this](int Index) { PC1ClosePageQuery(Index); });
    // The base window ran its own Form_Create already.
    Form_Create();
}

TLaunch_Form::~TLaunch_Form()
{
    // Cleared first, so that page changes during the teardown do not call back into a window that
    // is being destroyed.
    PC1->On_Pages_Changed = nullptr;
    // The main window's panel is never freed with this window.
    Undock_History_Panel();
    // Does nothing when FormClose has freed the frame already, since the pointer is null by then.
    Free_Master_Frame();
    if (!Temporary_Input_File.empty()) {
        // The error code form reports a failed removal without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove(Temporary_Input_File, ec);
    }
}

void TLaunch_Form::Form_Create()
{
    // The first call of Menu_PageShow only clears this flag and leaves the option pages as they
    // are.
    Starting = true;
    Close_Button->setToolTip("Close Window");
    Status_Panel->hide();
    OK = false;
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    try {
        // A layout that cannot be saved is logged, and the window still opens.
        if (Dock_Manager()) Save_Previous_Layout();
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
    }
}

void TLaunch_Form::Initialize(unsigned A_Command, TSuperGrid* A_SuperGrid)
{
    SaveOpts = soShowReminders;
    Command = A_Command;
    SuperGrid = A_SuperGrid;
    // Makes the Set_Busy(false) further down return early: no run has taken place, so there is no
    // cursor, panel or completion line to deal with.
    Initializing = true;
    const int number = static_cast<int>(Command);
    std::string title = Command_Long_Title_Of(number);
    Initialize_Base_Form(Master_Panel, 80, title, Command_Name_Of(number, true), 90, 25, "", "", "",
                         Command_Icon_Of(number), false, true, 0, LauncherOps);
    Settings_Button->setPopupMode(QToolButton::InstantPopup);
    Settings_Button->setMenu(Kvcl_Popup);
    Set_Popup_Owner_Draw(Kvcl_Popup);
    Example_Button->setPopupMode(QToolButton::InstantPopup);
    Example_Button->setMenu(Example_Popup);
    connect(Add_To_Favorites_Button, &QToolButton::clicked, this, [this] { Add_To_Favorites(); });
    // For a command that does not run from the launcher the playlist button would be a duplicate,
    // as its Continue button copies to the playlist.
    if (Command_Runs_From_Launcher(number))
        connect(Playlist_Button, &QToolButton::clicked, this, [this] { Playlist_Button_OnClick(); });
    else
        Playlist_Button->hide();
    Video_Button->setPopupMode(QToolButton::InstantPopup);
    Video_Button->setMenu(Video_Popup);
    connect(Clear_Button, &QToolButton::clicked, this, [this] { Delete_Output_Tabs(); });
    if (Command == Launcher_Help_Command) {
        Launcher_Help->show();
        Attach_Data_Type_Help(Launcher_Help, "TAG3D");
    } else {
        Launcher_Help->hide();
    }
    // Button and label captions need "&&" to show one ampersand, but a window title shows its text
    // as it stands. The first pair is therefore reduced: "Cut && Fill" becomes "Cut & Fill".
    if (const auto at = title.find("&&"); at != std::string::npos) title.erase(at, 1);
    setWindowTitle(Q(title));
    Set_Busy(false, true);
    if (!Command_Kvcl_Able(number)) {
        for (QToolButton* b : {Settings_Button, Add_To_Favorites_Button, Example_Button, Video_Button, Clear_Button,
                               Playlist_Button})
            b->hide();
    }
    // Asks isHidden and not isVisible, because the window is not shown yet and isVisible would be
    // false even for buttons that are going to appear.
    if (!Example_Button->isHidden()) Fill_Examples();
    if (!Video_Button->isHidden()) Fill_Videos();
    Create_Master_Frame();
    Style_Page_Control(PC1, false);
    PC1->setCurrentWidget(Menu_Page);
    PC1_OnChange();
    Cancel_Button_Pressed = false;
    // The pages tell their size only once they show.
    fPlace_At_Show = !Maximized && (Read_Opt_Int("SYS", "LAUNCHER_WIDTH", 0) <= 0 || Read_Opt_Int("SYS", "LAUNCHER_HEIGHT", 0) <= 0);
}

void TLaunch_Form::showEvent(QShowEvent* Event)
{
    TBase_Form::showEvent(Event);
    // The exchange clears the flag as it reads it, so a later show keeps the bounds the user has
    // given the window.
    if (std::exchange(fPlace_At_Show, false)) Place_At_First_Opening();
    Show_Whole_Page_Lists();
}

void TLaunch_Form::Place_At_First_Opening()
{
    // Around the pages: the title, the frame and the bottom line, as laid out now.
    QLayout* pages = Base_Form_Panel->layout();
    if (!pages || !layout()) return;
    layout()->activate();
    const QSize chrome = size() - Base_Form_Panel->size();
    // Chrome is what the window needs around its pages. A window of 800 by 600 with a panel of 780
    // by 540 has a chrome of 20 by 60; pages asking for 900 by 500 then give 920 by 560, or the
    // minimum size where that is larger.
    const QSize size = (chrome + pages->sizeHint()).expandedTo(minimumSize());
    const QRect area = Available_Screen_Area(this);
    const QWidget* main = Main_Window();
    // Centred over the main window when that is visible, otherwise in the middle of the available
    // screen area.
    const QRect around = main && main->isVisible() ? main->frameGeometry() : area;
    setGeometry(Centered_Rect(size, around, area));
}

void TLaunch_Form::Show_Whole_Page_Lists()
{
    if (Maximized || !layout()) return;
    layout()->activate();
    // A page control asks for at most 200 pixels of a tab row that can scroll: the window grows
    // by what its shown page lists lack to show every page's tab.
    QSize lacking(0, 0);
    for (const TElPageControl* pc : findChildren<TElPageControl*>()) {
        if (!pc->isVisible() || !pc->tabBar()->isVisible()) continue;
        // The shortfall is the largest one per direction, not the sum: left-hand lists lacking 150
        // and 90 pixels of height give 150. A list with room to spare yields a negative need,
        // which the maximum with the starting 0 ignores.
        const QSize need = pc->tabBar()->sizeHint() - pc->tabBar()->size();
        if (pc->Tabs_On_Left())
            lacking.setHeight(std::max(lacking.height(), need.height()));
        else
            lacking.setWidth(std::max(lacking.width(), need.width()));
    }
    // Null means zero in both directions, so a window that shows its tabs in full is neither
    // resized nor moved.
    if (lacking.isNull()) return;
    const QRect area = Available_Screen_Area(this);
    setGeometry(Centered_Rect(size() + lacking, geometry(), area));
}

void TLaunch_Form::Fill_Examples()
{
    Example_Popup->clear();
    for (const std::string& name : Launcher_Samples(Command)) {
        QAction* a = Example_Popup->addAction(Q(name));
        a->setProperty("ImageIndex", 433);
        // The name is captured by value, because the loop's variable is gone by the time the user
        // picks the entry.
        connect(a, &QAction::triggered, this, [this, name] { Example_Click(name); });
    }
    if (Example_Popup->isEmpty())
        Example_Button->hide();
    else
        Set_Popup_Owner_Draw(Example_Popup);
}

// Works like Fill_Examples: the menu is rebuilt from the command's list, and an empty list hides
// the button.
void TLaunch_Form::Fill_Videos()
{
    Video_Popup->clear();
    for (const std::string& name : Launcher_Videos(Command)) {
        QAction* a = Video_Popup->addAction(Q(name));
        a->setToolTip(Q(name));
        a->setProperty("ImageIndex", 858);
        connect(a, &QAction::triggered, this, [this, name] { Video_Click(name); });
    }
    if (Video_Popup->isEmpty())
        Video_Button->hide();
    else
        Set_Popup_Owner_Draw(Video_Popup);
}

// Builds the command's options into Menu_Page. It overwrites the pointer, so a caller that
// rebuilds must call Free_Master_Frame first. Process_Proc and the two button handlers belong to
// the frame and have to be attached again each time.
void TLaunch_Form::Create_Master_Frame()
{
    Master_Frame = new TMaster_Frame(this, Menu_Page, Command, SuperGrid, OmitFileInput, true);
    Master_Frame->Process_Proc = Process_Proc;
    // A run's exception ends in this click: it is reported and the run counts as failed.
    Master_Frame->Mother_Frame->Continue_Button->OnClick = [this](TBitBtn*) { Continue_Reporting(); };
    Master_Frame->Mother_Frame->Cancel_Button->OnClick = [this](TBitBtn*) { Cancel_Button_OnClick(); };
}

void TLaunch_Form::Free_Master_Frame()
{
    // Deleting null does nothing, so repeated calls are fine. The reset to null is what
    // Update_Data_Cols, Set_Busy and Cancel_Button_OnClick test for.
    delete Master_Frame;
    Master_Frame = nullptr;
}

void TLaunch_Form::Update_Data_Cols()
{
    if (!Master_Frame || !Master_Frame->Mother_Frame) return;
    for (TBase_Frame* f : Master_Frame->Mother_Frame->Window.Live_Frames()) f->UpdateDataCols();
}

// Switches the window between running and idle. True hides the Continue/Cancel bar, sets the wait
// cursor and borrows the history panel; false undoes these steps. Report adds the completion line
// and is passed as false for a run that failed, was cancelled or raised.
void TLaunch_Form::Set_Busy(bool Busy, bool Report)
{
    TMother_Frame* mother = Master_Frame ? Master_Frame->Mother_Frame : nullptr;
    if (Busy) {
        if (mother) mother->Speedbar->hide();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Dock_History_Panel();
        return;
    }
    if (Initializing) {
        Initializing = false;
        return;
    }
    if (mother) mother->Speedbar->show();
    // Override cursors form a stack, so this takes off one entry, matching the one set when the
    // run began.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    Undock_History_Panel();
    try {
        // Runs after the panel has been given back. A failure here is logged and does not stop the
        // rest of the clean-up.
        if (Dock_Manager()) Ensure_History_Panel();
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
    }
    if (Current_Logger && Report) Log("Info: " + Command_Long_Title_Of(static_cast<int>(Command)) + " - completed");
    Menu_PageShow();
    raise();
}

void TLaunch_Form::Dock_History_Panel()
{
    // Half the window's height, but at least 101 pixels: 600 gives 300, while 180 gives 101.
    Status_Panel->setFixedHeight(std::max(101, height() / 2));
    Status_Panel->show();
    // The result is not needed: without a panel, or with one already borrowed, the run goes on all
    // the same.
    History.Borrow(Dock_Site);
}

void TLaunch_Form::Undock_History_Panel()
{
    // Harmless when nothing is borrowed, which lets the destructor call this without asking first.
    History.Give_Back(Dock_Site);
    if (THistory_Frame* history = Current_History_Panel()) history->Hide_Gauges();
    Status_Panel->hide();
}

bool TLaunch_Form::Continue_Button_OnClick()
{
    const int number = static_cast<int>(Command);
    // Such a command is copied to the playlist and the window closes. The result is false because
    // nothing was run.
    if (!Command_Runs_From_Launcher(number)) {
        Playlist_Button_OnClick();
        close();
        return false;
    }
    OK = true;
    Log("Executing " + Name_With_Cmd(Command) + " ...");
    // A cancel request left from an earlier run would otherwise make after_run count this one as
    // cancelled.
    Clear_Global_Abort();
    Set_Busy(true, true);
    bool raised = false;
    // The steps after the run, also when it raised.
    auto after_run = [&] {
        // A cancelled run is no success, even when Process returned true. This has to come before
        // Set_Busy, whose completion line depends on OK.
        if (Poll_Global_Abort()) OK = false;
        Set_Busy(false, OK && !raised);
        // Gives the output pages their close buttons once the run is over. The options page is
        // skipped and keeps its button hidden.
        for (int i = 0; i < PC1->count(); ++i)
            if (PC1->widget(i) != Menu_Page)
                if (QWidget* b = PC1->tabBar()->tabButton(i, QTabBar::RightSide)) {
                    b->show();
                    b->setEnabled(true);
                }
        // The decision weighs the frame's two force flags, the caller's wish to close after
        // processing and the command's own default.
        const TClose_Decision d = Launcher_Close_Decision(Master_Frame->Force_Close_On_Finish,
                                                          Master_Frame->Force_Stay_Open, Close_After_Process,
                                                          Command_Close_Upon_Completion(number));
        CloseOnFinish = d.Close;
        if (d.Cancel_Button_Pressed) Cancel_Button_Pressed = true;
        const bool aborted = Global_Abort_Requested();
        // The close is queued, because this code may still be inside the click of a button that
        // belongs to the master frame, and FormClose deletes that frame. A window that stays open
        // renews its backup instead, so a later Cancel compares with and returns to the options of
        // this run.
        if (Modal || CloseOnFinish)
            QTimer::singleShot(0, this, [this] { close(); });
        else
            Master_Frame->Mother_Frame->Create_INI_Backup();
        if (aborted) {
            Log("Operation cancelled by user.");
            Acknowledge_Global_Abort("Operation Cancelled by User.");
        }
    };
    try {
        TOutput_Page_Control* pc = PC1;
        OK = Master_Frame->Process(pc);
    } catch (...) {
        // Set before after_run, which reads it to leave out the completion line. The exception
        // then goes on to Continue_Reporting, which turns it into a message.
        raised = true;
        OK = false;
        after_run();
        throw;
    }
    after_run();
    return OK;
}

void TLaunch_Form::Continue_Reporting()
{
    // One cause, one window: the history keeps every error line of the run, and the errors reach
    // the user together in one message once the run is over.
    std::vector<std::string> errors;
    std::string raised;
    {
        // Lives only for this block, so error lines written afterwards are no longer kept here.
        // Its lines must be copied out before the block ends.
        const THeld_Error_Windows held;
        try {
            Continue_Button_OnClick();
        } catch (const std::exception& e) {
            OK = false;
            raised = std::string("Error: ") + e.what();
        } catch (...) {
            OK = false;
            raised = "Error: " + Command_Long_Title_Of(static_cast<int>(Command)) + " stopped.";
        }
        errors = held.Lines();
    }
    if (!raised.empty()) {
        // The history names the command; the message says what went wrong.
        const bool was = History_Playlist_Mode();
        // In playlist mode an error line opens no window, so the failure reaches the history here
        // and the user only through the message below. The former mode is put back right after.
        Set_History_Playlist_Mode(true);
        // The first seven characters are the "Error: " put in front by both handlers: "Error: disk
        // full" is logged as the command's name followed by "failed: disk full".
        Log("Error: " + Command_Name_Of(static_cast<int>(Command), false) + " failed: " + raised.substr(7));
        Set_History_Playlist_Mode(was);
        errors.push_back(raised);
    }
    if (errors.empty()) return;
    std::string text;
    for (const std::string& e : errors) {
        const std::string d = Error_Window_Description(e);
        // Drops a description that the text already contains, so an error logged three times is
        // shown once. The rest are separated by a blank line.
        if (d.empty() || text.find(d) != std::string::npos) continue;
        text += (text.empty() ? "" : "\n\n") + d;
    }
    if (!text.empty()) Message_Dlg(text, mtError, {mbOK});
}

void TLaunch_Form::Cancel_Button_OnClick()
{
    if (Master_Frame) {
        // The pages' values first: only a real change is worth the question.
        TMother_Frame* mother = Master_Frame->Mother_Frame;
        mother->Save();
        // Yes brings back the backed-up options, and No keeps the changes; the window closes in
        // both cases.
        if (mother->Settings_Changed() && Message_Dlg("Discard menu changes?", mtConfirmation, mbYesNo) == mrYes)
            mother->Restore_INI_Backup();
    }
    // Tells FormCloseQuery to agree at once, without asking the output pages.
    Cancel_Button_Pressed = true;
    close();
}

bool TLaunch_Form::Write_Menu_Settings(const std::string& File_Name)
{
    // A reference to the frame's own list, which Save fills. It is cleared first so that lines
    // from an earlier save do not end up in the file.
    TScript_List& lines = Master_Frame->Kvcl_List;
    lines.clear();
    Master_Frame->Mother_Frame->Save();
    return Write_Menu_Settings_File(File_Name, Command, lines);
}

void TLaunch_Form::Toggle(TSettings_Item Item)
{
    // A pending edit is committed first.
    if (QWidget* w = focusWidget()) w->clearFocus();
    const std::string folder = Project ? Project->Folder() : std::string();
    const char* const filter = "Menu Settings (*.VnMnu)|*.VnMnu|All Files (*.*)|*.*";
    switch (Item) {
    case ts_Load: {
        TOpenDialog d;
        d.Title = "Load Menu Settings";
        d.DefaultExt = ".VnMnu";
        d.Filter = filter;
        d.InitialDir = folder;
        // Leaves before the frame is freed, so a dismissed dialog changes nothing.
        if (!d.Execute()) return;
        // Closed first, so the loaded values are what the new frame shows.
        Free_Master_Frame();
        Load_Menu_Settings_File(d.FileName);
        Create_Master_Frame();
        return;
    }
    case ts_Save: {
        TSaveDialog d;
        d.Title = "Save Menu Settings";
        d.DefaultExt = ".VnMnu";
        d.Filter = filter;
        d.InitialDir = folder;
        if (d.Execute()) Write_Menu_Settings(d.FileName);
        return;
    }
    case ts_View: {
        // A look at the settings is no file of the project: it lives in the private temporary
        // folder and opens in the program's own text viewer.
        const std::string name = Program_Temp_Folder() + "Unnamed.VnMnu";
        if (!Write_Menu_Settings(name)) return;
        // The hook may be unset, in which case the text editor of the system takes over.
        if (Show_Text_File_Editor)
            Show_Text_File_Editor(name);
        else
            Open_In_Text_Editor(name);
        return;
    }
    case ts_Reset: {
        TScript_List& lines = Master_Frame->Kvcl_List;
        lines.clear();
        Master_Frame->Mother_Frame->Save();
        // A copy, not a reference: the list belongs to the master frame, which the next line
        // deletes, and Reset_Menu_Settings still needs the options.
        const TScript_List options = lines;
        Free_Master_Frame();
        Reset_Menu_Settings(options);
        Create_Master_Frame();
        return;
    }
    }
}

// Copies the command with its present options to the main playlist under a title the user can
// edit. False means there is no playlist, the title was not confirmed or the item was not added.
bool TLaunch_Form::Playlist_Button_OnClick()
{
    const TLaunch_Services& s = Launch_Services();
    // An unset hook and a hook that returns null both count as no playlist.
    TPlaylist_Items* playlist = s.Main_Playlist ? s.Main_Playlist() : nullptr;
    if (!playlist) {
        Report_Not_Built("The Playlist page");
        Message_Dlg("Playlist page is not built yet.", mtError, {mbOK});
        return false;
    }
    std::string title = Command_Long_Title_Of(static_cast<int>(Command));
    if (!Edit_Playlist_Item_Title(title, this)) return false;
    Standby_Show("Copying to Playlist, please stand by", false);
    bool ok = false;
    try {
        TMother_Frame* mother = Master_Frame->Mother_Frame;
        // Pages come into being as they are needed, so they are built here before Save collects
        // their options. What still could not be built is named in the history.
        mother->BuildAllPages();
        Master_Frame->Kvcl_List.clear();
        mother->Save();
        const std::string unbuilt = mother->Unbuilt_Frames_Message();
        if (!unbuilt.empty()) Log(unbuilt);
        ok = playlist->Add_Ingredient_To_List(Command, title, title, true, Master_Frame->Kvcl_List);
    } catch (...) {
        // The standby window has to go on this path too, before the exception leaves the method.
        Standby_Close();
        throw;
    }
    Standby_Close();
    return ok;
}

bool TLaunch_Form::Add_To_Favorites()
{
    // The favourites list belongs to the main window's application bar.
    Report_Not_Built("The favourites list");
    Message_Dlg("The favourites list is not built yet.", mtError, {mbOK});
    return false;
}

void TLaunch_Form::Example_Click(const std::string& Sample_Name)
{
    const std::string file = Example_File_To_Load(Sample_Name);
    if (file.empty()) return;
    // The datasheet hook may be unset or return null; either way the example is not loaded.
    TSuperGrid* grid = Output_Services().Main_Datasheet ? Output_Services().Main_Datasheet() : nullptr;
    if (!grid) {
        Report_Not_Built("The main datasheet");
        return;
    }
    grid->XML_Load(file);
    raise();
}

void TLaunch_Form::Video_Click(const std::string& Video_Name)
{
    Open_Web_Address(Knowledge_Base_Video_Address(Video_Name), "KNOWLEDGE_BASE_ADDRESS");
}

void TLaunch_Form::PC1_OnChange()
{
    // With the options alone no tab row shows (a hidden only tab would hide its page too).
    const bool outputs = PC1->count() > 1;
    PC1->tabBar()->setVisible(outputs);
    Clear_Button->setHidden(!outputs);
    Adjust_Ops();
}

void TLaunch_Form::Delete_Output_Tabs()
{
    // Runs backwards, because removing a tab moves the later ones down by one and a forward loop
    // would skip pages.
    for (int i = PC1->count() - 1; i >= 0; --i) {
        QWidget* page = PC1->widget(i);
        if (page == Menu_Page) continue;
        PC1->removeTab(i);
        // removeTab only takes the page out of the control, so the widget has to be deleted
        // separately.
        delete page;
    }
    PC1->setCurrentWidget(Menu_Page);
    Clear_Button->hide();
    Adjust_Ops();
}

IFrameEvents* TLaunch_Form::Frame_On_Sheet(int Index) const
{
    // Index 0 is the options page, which has no output frame. A negative index, as Qt gives for no
    // page, is refused too.
    if (Index <= 0 || Index >= PC1->count()) return nullptr;
    return GetFrameFromTabSheet(PC1->widget(Index));
}

void TLaunch_Form::PC1ClosePageQuery(int Index)
{
    QWidget* page = PC1->widget(Index);
    if (!page || page == Menu_Page) return;
    SaveOpts |= soShowReminders;
    bool can_close = true;
    if (IFrameEvents* f = Frame_On_Sheet(Index)) {
        // The frame can veto the close through can_close, and FrmClose runs only when it agrees. A
        // page without a frame closes with no question.
        f->FrmCloseQuery(can_close, SaveOpts);
        if (can_close) f->FrmClose();
    }
    if (!can_close) return;
    PC1->removeTab(Index);
    // Deleted later, because the request arrives in a signal of the tab control that is still
    // being handled.
    page->deleteLater();
}

void TLaunch_Form::WMRePlot() { Send_RePlot(PC1->currentWidget()); }

// Handles the Delete shortcut. A selection in an editable field of this window is removed; in
// other cases the key goes on to keyPressEvent, which offers it to the page's frame.
void TLaunch_Form::EditDeleteLfExecute()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused)) {
        if (auto* e = qobject_cast<QLineEdit*>(focused); e && !e->isReadOnly() && e->hasSelectedText()) {
            e->del();
            return;
        }
        if (auto* e = qobject_cast<QPlainTextEdit*>(focused); e && !e->isReadOnly() && e->textCursor().hasSelection()) {
            e->textCursor().removeSelectedText();
            return;
        }
        if (auto* e = qobject_cast<QTextEdit*>(focused); e && !e->isReadOnly() && e->textCursor().hasSelection()) {
            e->textCursor().removeSelectedText();
            return;
        }
    }
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    keyPressEvent(&key);
}

void TLaunch_Form::Menu_PageShow()
{
    if (Starting) {
        Starting = false;
        return;
    }
    // Looks for the inner page control named "pc", in upper or lower case, and stops after the
    // first one found.
    for (auto* pc : Menu_Page->findChildren<TElPageControl*>()) {
        if (pc->objectName().compare("pc", Qt::CaseInsensitive) != 0) continue;
        // Selecting the page that is already current sends no change signal. Going to the last
        // visible page first makes the return to page 0 a real change: with three visible pages
        // the index goes to 2 and then to 0.
        for (int i = pc->count() - 1; i >= 0; --i)
            if (pc->isTabVisible(i)) {
                pc->setCurrentIndex(i);
                break;
            }
        pc->setCurrentIndex(0);
        break;
    }
}

bool TLaunch_Form::FormCloseQuery()
{
    if (Cancel_Button_Pressed) return true;
    SaveOpts |= soShowReminders;
    // The two lists run in parallel: entry n of sheets is the widget behind entry n of pages.
    // Hidden tabs and pages without a frame enter neither, so these positions are not tab indices.
    std::vector<TClosing_Page> pages;
    std::vector<QWidget*> sheets;
    for (int i = 1; i < PC1->count(); ++i) {
        if (!PC1->isTabVisible(i)) continue;
        IFrameEvents* f = Frame_On_Sheet(i);
        if (!f) continue;
        QWidget* sheet = PC1->widget(i);
        TClosing_Page p;
        p.Activate = [this, sheet] { PC1->setCurrentWidget(sheet); };
        p.Close_Query = [f](bool& CanClose, TSaveOpts& Opts) { f->FrmCloseQuery(CanClose, Opts); };
        pages.push_back(std::move(p));
        sheets.push_back(sheet);
    }
    std::vector<int> agreed;
    if (!Launcher_Close_Query(pages, SaveOpts, agreed)) return false;
    // Guarded pointers, because a page may be deleted before the queued call runs; such a page
    // reads as null and is skipped.
    std::vector<QPointer<QWidget>> to_close;
    for (int i : agreed) to_close.emplace_back(sheets[static_cast<std::size_t>(i)]);
    // The pages go after the close request has been handled.
    QTimer::singleShot(0, PC1, [this, to_close] {
        for (const QPointer<QWidget>& page : to_close) {
            if (!page) continue;
            try {
                PC1->removeTab(PC1->indexOf(page));
                delete page.data();
            } catch (const std::exception& e) {
                Message_Dlg(std::string("Error while freeing page: ") + e.what(), mtError, {mbOK});
            }
        }
    });
    return true;
}

void TLaunch_Form::FormClose()
{
    // Index map frames stop reacting to size changes before the window is hidden and the frames
    // are freed.
    if (Master_Frame && Master_Frame->Mother_Frame)
        for (TBase_Frame* f : Master_Frame->Mother_Frame->Window.Live_Frames())
            if (auto* map = dynamic_cast<TIndex_Map_State*>(f)) map->resize_enabled = false;
    // The bounds are stored while the window is still showing.
    Save_Form_Attributes();
    hide();
    Standby_Show("Closing " + Command_Name_Of(static_cast<int>(Command), true) + " Program ...", false);
    Free_Master_Frame();
    Standby_Close();
    if (Executor_Services().Refresh_Faults_Page) Executor_Services().Refresh_Faults_Page();
    // Hands the focus back to the calling control, provided that it can take the focus.
    if (Close_After_Process && CallParent && CallParent->focusPolicy() != Qt::NoFocus) CallParent->setFocus();
}

void TLaunch_Form::dragEnterEvent(QDragEnterEvent* Event)
{
    // Accepts only drags that carry URLs, the form in which dropped files arrive.
    if (Event->mimeData()->hasUrls()) Event->acceptProposedAction();
}

void TLaunch_Form::dropEvent(QDropEvent* Event)
{
    Event->acceptProposedAction();
    Files_Dropped(Event->position().toPoint(), Event->mimeData());
}

void TLaunch_Form::Files_Dropped(const QPoint& Pos, const QMimeData* Data)
{
    // When no viewer takes the drop, the user is told where to drop the files.
    if (!Route_Native_Drop(this, Pos, Data))
        Message_Dlg("Drop native files onto the displayed viewer.", mtInformation, {mbOK});
}

void TLaunch_Form::closeEvent(QCloseEvent* Event)
{
    // A further close request, such as one queued at the end of a run, is accepted without running
    // FormClose a second time.
    if (fClosing) {
        Event->accept();
        return;
    }
    // The window stays open while a native drop is being worked on in it, or when a page refuses
    // to close.
    if (Native_Drop_Busy_In(this) || !FormCloseQuery()) {
        Event->ignore();
        return;
    }
    // Set before FormClose, so that a request arriving while it works takes the short way above.
    fClosing = true;
    FormClose();
    Event->accept();
}

bool TLaunch_Form::event(QEvent* Event)
{
    if (Event->type() == RePlot_Event_Type) {
        WMRePlot();
        return true;
    }
    return TBase_Form::event(Event);
}

void TLaunch_Form::keyReleaseEvent(QKeyEvent* Event)
{
    if (!Pass_Key_To_Page_Frame(PC1, 1, this, Event, false)) TBase_Form::keyReleaseEvent(Event);
}

void TLaunch_Form::keyPressEvent(QKeyEvent* Event)
{
    if (Event->modifiers() & Qt::ControlModifier) {
        // Ctrl+G does the same as the Continue button, including the gathered error message.
        if (Event->key() == Qt::Key_G) {
            Event->accept();
            Continue_Reporting();
            return;
        }
        if (Event->key() >= Qt::Key_0 && Event->key() <= Qt::Key_9) {
            // The key codes of the digits are consecutive, so Ctrl+3 passes 3. A negative answer
            // means there is no such page; the key is used up even then.
            const int page = Ctrl_Digit_Page(Event->key() - Qt::Key_0, PC1->count());
            if (page >= 0) PC1->setCurrentIndex(page);
            Event->accept();
            return;
        }
    }
    // The frame on the current page gets the key first, and the base window only when the frame
    // does not take it.
    if (!Pass_Key_To_Page_Frame(PC1, 1, this, Event, true)) TBase_Form::keyPressEvent(Event);
}

void TLaunch_Form::Load_Form_Attributes()
{
    const int h = Read_Opt_Int("SYS", "LAUNCHER_HEIGHT", 0);
    const int l = Read_Opt_Int("SYS", "LAUNCHER_LEFT", 0);
    const int t = Read_Opt_Int("SYS", "LAUNCHER_TOP", 0);
    const int w = Read_Opt_Int("SYS", "LAUNCHER_WIDTH", 0);
    Maximized = Read_Opt_Bool("SYS", "LAUNCHER_MAXIMIZED", false);
    // Both sizes must be positive; otherwise the stored position is ignored too and the window
    // keeps its present bounds.
    if (w > 0 && h > 0) {
        setGeometry(l, t, w, h);
        Fit_Window_To_Screen(this);
    }
    if (Maximized) {
        // Comes after the stored bounds were applied, because their centre decides which screen is
        // filled. A centre that lies on no screen, for example after a monitor was unplugged,
        // falls back to the primary one.
        QScreen* screen = QGuiApplication::screenAt(geometry().center());
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (screen) setGeometry(screen->availableGeometry());
    }
}

void TLaunch_Form::Save_Form_Attributes()
{
    Write_Opt_Bool(nullptr, "SYS", "LAUNCHER_MAXIMIZED", Maximized);
    Write_Opt_Int(nullptr, "SYS", "LAUNCHER_HEIGHT", height());
    Write_Opt_Int(nullptr, "SYS", "LAUNCHER_LEFT", x());
    Write_Opt_Int(nullptr, "SYS", "LAUNCHER_TOP", y());
    Write_Opt_Int(nullptr, "SYS", "LAUNCHER_WIDTH", width());
}

// ---- the hooks

bool Open_Launch_Form(const TLaunch_Request& Request)
{
    // The fields are set before Initialize, because the master frame it creates takes
    // OmitFileInput and Process_Proc at that moment.
    auto* form = new TLaunch_Form(nullptr);
    form->OmitFileInput = Request.OmitFileInput;
    form->CallParent = Request.CallParent;
    form->Close_After_Process = Request.Close_After_Process;
    form->Temporary_Input_File = Request.Temporary_Input_File;
    form->Process_Proc = Request.Process_Proc;
    form->Modal = Request.Modal;
    try {
        form->Initialize(Request.Command, Request.SuperGrid);
        if (Request.Hide_Playlist_Button) form->Playlist_Button->hide();
    } catch (...) {
        delete form;
        throw;
    }
    // A window that is not modal deletes itself on closing. True then means that it was opened and
    // says nothing about how the command ends.
    if (!form->Modal) {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        return true;
    }
    form->setWindowModality(Qt::ApplicationModal);
    // Waits here until the window is hidden, which FormClose does, while events go on being
    // handled. WA_DeleteOnClose is not set for a modal window, so OK can still be read before the
    // delete.
    form->show();
    while (form->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const bool ok = form->OK;
    delete form;
    return ok;
}

namespace {

// The options window of one command, never shown: its master frame without instructions.
class TOption_Script_Window : public IOption_Script_Builder {
public:
    TOption_Script_Window(unsigned Command, TSuperGrid* SuperGrid)
    {
        // The host can be laid out like a shown window without appearing on the screen; its fixed
        // starting size gives the pages room.
        host.setAttribute(Qt::WA_DontShowOnScreen);
        host.resize(900, 700);
        frame = new TMaster_Frame(&host, &host, Command, SuperGrid, false, false);
    }
    // To be called before Save when the options of pages not yet opened are wanted as well.
    void Build_All_Pages() override { frame->Mother_Frame->BuildAllPages(); }
    std::vector<std::string> Save() override
    {
        // Cleared first, so each call returns the present options only. The caller gets a copy
        // that does not depend on the frame.
        frame->Kvcl_List.clear();
        frame->Mother_Frame->Save();
        const std::string unbuilt = frame->Mother_Frame->Unbuilt_Frames_Message();
        if (!unbuilt.empty()) Log(unbuilt);
        return frame->Kvcl_List;
    }

private:
    QWidget host;
    TMaster_Frame* frame = nullptr;
};

}  // namespace

std::unique_ptr<IOption_Script_Builder> Make_Option_Script_Builder(unsigned Command, TSuperGrid* SuperGrid)
{
    return std::make_unique<TOption_Script_Window>(Command, SuperGrid);
}

// A gauge at 40 goes to 41 and one at 100 stays there. Without a standby window nothing happens.
void Standby_Gauge_Step()
{
    // One percent a page, from wherever the gauge stands.
    if (Standby_Exists()) Standby_Progress(std::min(Standby_Gauge() + 1, 100), 100);
}
