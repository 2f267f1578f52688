#pragma once
// What a window embeds to show and run one command's options: the command's mother frame
// (F_Mother) on Menu_Panel, the script-line list every option frame of the window records into,
// and, when the host asks for it and the catalogue gives the command a help address, an
// instructions panel with the help browser beside the options (a check box shows or hides it).
//
// Process saves the options (both settings files written to disk) and runs Process_Proc when set, else the executor on the caller's
// output page control; the executor is freed on every path and its exception reaches the
// caller (Force_Stay_Open and Force_Close_On_Finish then keep their values).
//
// Settings: SYS SHOW_HELP (the check box, stored on every change without a script line) and
// SYS INSTRUCTIONS_WIDTH (stored at destruction); a stored width below a seventh of the frame's
// width or above it becomes a quarter of the width. Neither is touched without instructions.
// Add_Help_Browser puts a help page on any sheet under the same SHOW_HELP. Main thread only.

#include "commands/Launch_Command.h"
#include "settings/Settings.h"

#include <QFrame>
#include <QPointer>

#include <string>

class QCheckBox;
class QSplitter;
class TBrowser_Frame;
class TMother_Frame;
class TOutput_Page_Control;
class TSuperGrid;

class TMaster_Frame : public QFrame {
    Q_OBJECT
public:
    TMaster_Frame(QWidget* A_Owner, QWidget* A_Parent, unsigned A_Command, TSuperGrid* A_SuperGrid, bool A_Omit_Input,
                  bool A_Load_Instructions);
    ~TMaster_Frame() override;

    // True when the run succeeded.
    bool Process(TOutput_Page_Control*& Output_Page_Control);
    // The click handler of Show_Instructions; Sender owns a browser made now.
    void Update_Instructions(QObject* Sender);

    QWidget* Menu_Panel = nullptr;
    // The splitter between the options and the instructions; its handle is the bar the user drags.
    QSplitter* Help_Splitter = nullptr;
    QWidget* Instructions_Panel = nullptr;
    QWidget* Button_Panel = nullptr;
    QCheckBox* Show_Instructions = nullptr;

    unsigned Command = 0;
    TSuperGrid* SuperGrid = nullptr;
    int Instructions_Width = 0;
    bool Load_Instructions = false;
    TScript_List Kvcl_List;
    QPointer<TBrowser_Frame> Browser_Frame;
    TMother_Frame* Mother_Frame = nullptr;
    bool OmitInputFile = false;
    bool Force_Stay_Open = false;
    bool Force_Close_On_Finish = false;
    TMaster_Process_Proc Process_Proc;

private:
    void Set_Instructions_Shown(bool Shown);
};

// A help page on Sheet under SYS SHOW_HELP (nothing when it is off): in a group box captioned
// Caption, or directly on the sheet when Caption is empty. Answers the browser made, or null.
TBrowser_Frame* Add_Help_Browser(QWidget* Sheet, const std::string& Caption, const std::string& Topic);
