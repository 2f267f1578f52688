/*
 * Shows a command script in a playlist page restricted to opening and processing, and can run it
 * as soon as the window appears. The constructor builds and restricts the page; the caller then
 * sets FileName and Run, and showEvent loads the file and, with Run set, processes it. Playlist_fn
 * carries the main page's file name from the constructor to closeEvent, which writes it into this
 * page's items before the captions are updated.
 */
#include "commands/ui/Cmd_Script_Form.h"

#include "commands/Playlist_Files.h"
#include "commands/ui/Playlist_Frame.h"
#include "core/File_Paths.h"
#include "platform/Dialogs.h"
#include "settings/ProjectData.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TCmdScriptFrm::TCmdScriptFrm(QWidget* Owner, TPlaylist_Frame* Main_Playlist, TSuperGrid* SuperGrid)
    : QWidget(Owner, Qt::Window), fMain(Main_Playlist)
{
    setObjectName("TCmdScriptFrm");
    setWindowTitle("Command Script");
    // The window deletes itself on closing, so it must be created with new and not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(554, 387);
    QFont f = font();
    f.setFamily("Segoe UI");
    f.setPixelSize(16);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Cmdlist = new TPlaylist_Frame(this);
    layout->addWidget(Cmdlist);
    Cmdlist->CommandMode = true;
    Cmdlist->Items().CommandMode = true;
    Cmdlist->Help_Topic = "command_script_overview";
    if (fMain) {
        Playlist_fn = fMain->Items().Playlist_File_Name;
        Cmdlist->Set_Panel_Caption = fMain->Set_Panel_Caption;
    }
    Cmdlist->Process_Button->setText("Process");
    // Open takes a command script of the window's own choosing.
    Cmdlist->File_Open_Action->disconnect();
    // With the earlier connections removed, a trigger of Open reaches only this handler.
    connect(Cmdlist->File_Open_Action, &QAction::triggered, this, [this] { OpenMnuClick(); });
    for (QAction* a : {Cmdlist->File_Save_Action, Cmdlist->File_Save_As_Action, Cmdlist->File_New_Action,
                       Cmdlist->Export_Script_Menu_Item, Cmdlist->Export_Summary_Menu_Item, Cmdlist->View_Playlist_Action})
        a->setVisible(false);
    // Of the speed buttons only Open and Close Output stay.
    for (QToolButton* b : Cmdlist->Speedbar_Panel->findChildren<QToolButton*>())
        b->setVisible(b->objectName() == "Load_Button" || b->objectName() == "Close_Output_Button");
    for (QToolButton* b : {Cmdlist->Edit_Popup, Cmdlist->Configure_Popup, Cmdlist->Add_Popup}) b->hide();
    // The items can be neither edited nor rearranged.
    Cmdlist->Items_Editable = false;
    Cmdlist->List_Box->setContextMenuPolicy(Qt::NoContextMenu);
    Cmdlist->List_Box->setDragDropMode(QAbstractItemView::NoDragDrop);
    Cmdlist->List_Box->setAcceptDrops(false);
    Cmdlist->Initialize(SuperGrid);
}

TCmdScriptFrm::~TCmdScriptFrm() = default;

void TCmdScriptFrm::Update_Caption()
{
    setWindowTitle(QString::fromStdString("Command Script (" + Extract_File_Name(FileName) + ")"));
}

// FileName must be set before the call. The items are loaded first, then the list and captions are
// refreshed from them, and the buttons return to their idle state with Process shown and Cancel
// hidden.
void TCmdScriptFrm::Load_File()
{
    Load_Playlist(Cmdlist->Items(), FileName, true, false);
    Cmdlist->Refresh_List();
    Cmdlist->Update_Panel_Caption();
    Cmdlist->Process_Button->show();
    Cmdlist->Cancel_Button->hide();
    Update_Caption();
}

void TCmdScriptFrm::Execute() { Cmdlist->Process(); }

void TCmdScriptFrm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // With no name or a missing file the window still opens, but nothing is loaded and Run has no
    // effect.
    if (FileName.empty() || !File_Exists(FileName)) return;
    Load_File();
    if (Run) {
        Cmdlist->SaveLayout = false;
        Execute();
    }
}

void TCmdScriptFrm::OpenMnuClick()
{
    TOpenDialog d;
    d.Title = "Open Command Script";
    d.DefaultExt = "VnCmd";
    d.Filter = "Command Script (*.VnCmd)|*.VnCmd";
    // Without an open project the dialog is given no starting folder.
    d.InitialDir = Project ? Include_Trailing_Separator(Project->Folder()) : std::string();
    d.Options = ofFileMustExist;
    // Cancelling leaves the current script in place. A chosen file is loaded but not run, even
    // when Run is set.
    if (!d.Execute() || d.FileName.empty()) return;
    FileName = d.FileName;
    Load_File();
}

void TCmdScriptFrm::closeEvent(QCloseEvent* Event)
{
    Cmdlist->CommandMode = false;
    Cmdlist->Items().CommandMode = false;
    // The modes and the file name are put back before the caption update that follows.
    Cmdlist->Items().Playlist_File_Name = Playlist_fn;
    Cmdlist->Update_Panel_Caption();
    // The main page names its own list again.
    if (fMain) fMain->Update_Panel_Caption();
    Event->accept();
}

void Run_Command_Script_Window(const std::string& File, TPlaylist_Frame* Main_Playlist, TSuperGrid* SuperGrid,
                               QWidget* Owner)
{
    auto* form = new TCmdScriptFrm(Owner, Main_Playlist, SuperGrid);
    form->FileName = File;
    form->Run = true;
    // Modality has to be set before the window is shown, as it does not take effect on a visible
    // one.
    form->setWindowModality(Qt::ApplicationModal);
    form->showMaximized();
    QEventLoop loop;
    // A plain QWidget has no exec(), so this local loop makes the call wait until the window has
    // been destroyed.
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}
