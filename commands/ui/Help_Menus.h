#pragma once
// The help button of the program's windows: its pull-down help menu built from the caller's
// (title, target) pairs, the viewer windows a menu item opens (picture, rich text, help topic
// in a small browser), which close by themselves when the button's window goes away or hides,
// the embedded help browser and the 3D viewer's about box. Main thread.

#include "commands/Help_Hub.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

class QAction;
class QMenu;
class QRadioButton;
class QPlainTextEdit;
class QTextBrowser;
class QTimer;
class QToolBar;
class QToolButton;

// Serves one help menu (owned by it).
class THelpHubHelper : public QObject {
    Q_OBJECT

public:
    THelpHubHelper(QObject* AOwner, QToolButton* A_Button);
    QPointer<QToolButton> Button;

    // Opens the item's target (its tool tip; its text is the title).
    void Show(QAction* Sender);
    // The viewer windows; null when the file or resource was missing or unreadable (the user
    // was told).
    QWidget* Show_BMP(const std::string& File_Name);
    QWidget* Show_HLP(const std::string& Title, const std::string& Subject_Title);
    QWidget* Show_RTF(const std::string& File_Name);
    QWidget* Show_RTF_Resource(const std::string& Resource_Name);

private:
    QWidget* New_Viewer(const std::string& Caption);
    QWidget* Rich_Text_Viewer(const std::string& Caption, const std::string& Text);
};

// Closes its viewer when the help button is gone or its window or one of its parents hides.
class THelpHubViewerWatcher : public QObject {
    Q_OBJECT

public:
    THelpHubViewerWatcher(QObject* AOwner, QWidget* A_Viewer, QToolButton* A_Button);
    QPointer<QToolButton> Button;
    QPointer<QWidget> Viewer;
    QTimer* Watch_Timer = nullptr;
    void Watch();
};

// Builds the button's pull-down help menu from (title, target, title, target, ...).
QMenu* Build_Help_Popup(QToolButton* Button, const std::vector<std::string>& Pairs);
// The help menu of a borehole data type; an unknown keyword is reported and builds none.
QMenu* Attach_Data_Type_Help(QToolButton* Button, const std::string& Keyword);

// The embedded help browser.
class TBrowser_Frame : public QWidget {
    Q_OBJECT

public:
    TBrowser_Frame(QWidget* AOwner, const std::string& AName, QWidget* AParent);

    QToolBar* Toolbar = nullptr;
    QAction* BackAction = nullptr;
    QAction* ForwardAction = nullptr;
    QTextBrowser* Browser = nullptr;

    // A help topic ("topic", "topic#anchor", ">topic" from the local help source); nothing without
    // a help address unless the topic is local.
    void Help(const std::string& Path);
    // An address or file; without a connection the welcome page of the tables folder.
    void Load(const std::string& Path);
    // Where the browser was last sent.
    const std::string& Address() const { return Address_; }
    void BackActionExecute();
    void ForwardActionExecute();
    // 1: forward, 2: back.
    void Browser_Command_State_Change(int Command, bool Enable);

private:
    void Show_Page(const std::string& Address);
    std::string Address_;
};

// The about box of the 3D viewer.
class TAboutFrm : public QDialog {
public:
    TAboutFrm(QWidget* AOwner, bool AGeneric, const TOpenGL_Report& Report);
    bool Generic = false;
    QRadioButton* HWRb = nullptr;
    QRadioButton* SWRb = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    // Writes SYS OPENGL_SOFTWARE, and tells about the restart once it changed.
    void Close_Clicked();
};
// What this computer's OpenGL reports (empty texts where no context can be made).
TOpenGL_Report Query_OpenGL_Report();
// The about box, modal; on OK Flag takes the software-driver choice.
void Show_About_Dialog(bool& Flag);
