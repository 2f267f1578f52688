/*
 * Puts a drop-down help menu on a tool button and carries out its entries. Each entry holds its
 * target text; a click hands it to the helper, which has the target classified and then opens a
 * viewer window, the help browser, the about box, an outside program or a message. Viewers share
 * one way of being made and get a watcher that closes them once the button is no longer on view.
 * The browser frame turns a topic into an address and shows local pages itself, while web pages go
 * to the desktop's browser. The about box also switches the OpenGL driver option and shows what a
 * temporary context reports.
 */
#include "commands/ui/Help_Menus.h"

#include "settings/ui/HelpBrowser.h"
#include "core/File_Paths.h"
#include "core/Image_Output.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Dialogs.h"
#include "settings/Help_Topics.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/Icon_Module.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// No separator is added after the folder, so Vantrel_Folder has to end with one. Without DNA the
// path is relative: "Info/" and the name.
std::string Info_File(const std::string& name)
{
    return (DNA ? DNA->Vantrel_Folder : std::string()) + "Info/" + name;
}

QRect Work_Area()
{
    // The available geometry leaves out task bars. Without a primary screen a 1024 by 768 area
    // stands in, so the size sums below still work.
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void Centre_On_Screen(QWidget* w)
{
    // Call it after resize(), since it uses the current size. On a 1024 by 768 area at 0,0 the
    // centre is 511,383, so a 700 by 600 window moves to 161,83.
    const QRect area = Work_Area();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

}  // namespace

// ---- The menu

THelpHubHelper::THelpHubHelper(QObject* AOwner, QToolButton* A_Button) : QObject(AOwner), Button(A_Button) {}

QMenu* Build_Help_Popup(QToolButton* Button, const std::vector<std::string>& Pairs)
{
    // Deletion is deferred so that the old menu can be replaced even while one of its own entries
    // is being handled.
    if (QMenu* old = Button->menu()) old->deleteLater();
    auto* menu = new QMenu(Button);
    menu->setObjectName("Help_Popup");
    QFont f = menu->font();
    f.setPointSize(12);
    menu->setFont(f);
    menu->setStyleSheet("QMenu::item { padding: 6px 24px 6px 24px; }");
    // The helper is a child of the menu and goes with it, which also ends the connections of the
    // entries made below.
    auto* helper = new THelpHubHelper(menu, Button);
    auto add = [menu, helper](const THelp_Pair& p, int icon) {
        if (p.Title == "-") {
            menu->addSeparator();
            return;
        }
        QAction* item = menu->addAction(QString::fromStdString(p.Title));
        // The tool tip is the storage for the target: Show reads it back from the clicked action.
        // Tool tips are switched off for the menu further down so that the raw target does not
        // appear to the user.
        item->setToolTip(QString::fromStdString(p.Target));
        item->setProperty("Image_Index", icon);
        if (icon >= 0 && IconList().Has(icon)) item->setIcon(QIcon(IconList().Bitmap(icon)));
        QObject::connect(item, &QAction::triggered, helper, [helper, item] { helper->Show(item); });
    };
    for (const THelp_Pair& p : Help_Pairs(Pairs)) add(p, Help_Icon_Index(p.Target));
    // Matched by position with Fixed_Help_Items, so the table needs an entry for every fixed item,
    // in the same order. A value of -1 means no icon.
    static const int fixed_icons[] = {-1, 312, 866, 858, 866};
    const std::vector<THelp_Pair> fixed = Fixed_Help_Items();
    for (std::size_t i = 0; i < fixed.size(); ++i) add(fixed[i], fixed_icons[i]);
    menu->setToolTipsVisible(false);
    Button->setMenu(menu);
    Button->setPopupMode(QToolButton::InstantPopup);
    return menu;
}

QMenu* Attach_Data_Type_Help(QToolButton* Button, const std::string& Keyword)
{
    std::vector<THelp_Pair> pairs;
    // An unknown keyword ends here with a message and null, leaving the button with whatever menu
    // it had.
    if (!Data_Type_Help_Pairs(Keyword, pairs)) {
        Show_Message("Command not recognized by HelpScan: " + QString::fromStdString(Keyword).toUpper().toStdString());
        return nullptr;
    }
    // Build_Help_Popup takes titles and targets alternating in one list, so the pairs (A, x) and
    // (B, y) are passed as A, x, B, y.
    std::vector<std::string> texts;
    for (const THelp_Pair& p : pairs) texts.insert(texts.end(), {p.Title, p.Target});
    return Build_Help_Popup(Button, texts);
}

void THelpHubHelper::Show(QAction* Sender)
{
    const std::string target = Sender->toolTip().toStdString();
    // The decision gets its tests for reachable addresses and existing files as functions. What
    // Argument holds depends on the action: a resource, a file name, a topic or, for a refusal,
    // the message to show.
    const THelp_Decision d = Decide_Help_Target(target, Url_Reachable, [](const std::string& f) { return File_Exists(f); });
    switch (d.Action) {
    case THelp_Action::Rtf_Resource: Show_RTF_Resource(d.Argument); break;
    case THelp_Action::Shell: Open_Document(d.Argument); break;
    case THelp_Action::Topic: Open_Help_Topic(d.Argument); break;
    case THelp_Action::Bitmap: Show_BMP(d.Argument); break;
    case THelp_Action::Rtf_File: Show_RTF(d.Argument); break;
    case THelp_Action::About: {
        // The option is read afresh each time the box opens. The changed flag can be dropped
        // afterwards because the dialog writes the option itself.
        bool flag = Read_Opt_Bool("SYS", "OPENGL_SOFTWARE", false);
        Show_About_Dialog(flag);
        break;
    }
    case THelp_Action::Refused: Show_Message(d.Argument); break;
    case THelp_Action::Browser: Show_HLP(Sender->text().toStdString(), d.Argument); break;
    }
}

// ---- Viewers

QWidget* THelpHubHelper::New_Viewer(const std::string& Caption)
{
    // Qt::Window makes the viewer a separate window although it has a parent; the parent keeps it
    // tied to the button's window. It is returned unsized and hidden, and the caller fills, places
    // and shows it.
    QWidget* owner = Button ? Button->window() : nullptr;
    auto* viewer = new QWidget(owner, Qt::Window);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(QString::fromStdString(Caption));
    // Owned by the viewer, so it stops when the viewer is deleted on close.
    new THelpHubViewerWatcher(viewer, viewer, Button);
    return viewer;
}

QWidget* THelpHubHelper::Show_BMP(const std::string& File_Name)
{
    const std::string path = Info_File(File_Name);
    if (!File_Exists(path)) {
        Show_Message("Unable to find help file: " + path);
        return nullptr;
    }
    QImage picture;
    if (!Load_Picture_Logged(&picture, path, "local help image") || picture.isNull()) {
        Show_Message("Unable to load help image: " + path);
        return nullptr;
    }
    // The window is made only after the picture has loaded, so a failure leaves a message and no
    // empty viewer behind.
    QWidget* viewer = New_Viewer(File_Name);
    auto* layout = new QVBoxLayout(viewer);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QScrollArea(viewer);
    box->setMinimumSize(1, 1);
    box->setFrameShape(QFrame::NoFrame);
    auto* image = new QLabel;
    image->setPixmap(QPixmap::fromImage(picture));
    // The scroll area does not resize its content by default, so the label must take the picture's
    // size itself.
    image->adjustSize();
    box->setWidget(image);
    layout->addWidget(box);
    const QRect area = Work_Area();
    // The window fits the picture up to the work area less 160 pixels each way. On a 1920 by 1040
    // area a 2000 by 500 picture gets a 1760 by 500 window and is scrolled sideways.
    viewer->resize(std::min(picture.width(), area.width() - 160), std::min(picture.height(), area.height() - 160));
    Centre_On_Screen(viewer);
    viewer->show();
    return viewer;
}

QWidget* THelpHubHelper::Show_HLP(const std::string& Title, const std::string& Subject_Title)
{
    QWidget* viewer = New_Viewer(Title);
    const QRect area = Work_Area();
    viewer->resize(std::min(700, area.width() - 160), std::min(600, area.height() - 160));
    Centre_On_Screen(viewer);
    viewer->show();
    auto* layout = new QVBoxLayout(viewer);
    layout->setContentsMargins(0, 0, 0, 0);
    // The random number is there to tell the frames of several open viewers apart by name; nothing
    // checks that it is unique.
    auto* frame = new TBrowser_Frame(viewer, "Browser_" + std::to_string(Random_Int(32000)), viewer);
    // The tool bar below the page.
    frame->layout()->removeWidget(frame->Toolbar);
    frame->layout()->addWidget(frame->Toolbar);
    layout->addWidget(frame);
    // Comes last, when the frame is in its layout and the tool bar has been moved.
    frame->Help(Subject_Title);
    return viewer;
}

QWidget* THelpHubHelper::Rich_Text_Viewer(const std::string& Caption, const std::string& Text)
{
    QWidget* viewer = New_Viewer(Caption);
    auto* layout = new QVBoxLayout(viewer);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QTextBrowser(viewer);
    edit->setObjectName("Rich_Edit");
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setStyleSheet("QTextBrowser { background: #FFFDF0; }");
    edit->document()->setDocumentMargin(3);
    // RTF is reduced to its paragraphs as plain text, so its formatting is not shown. Text not
    // recognised as RTF is taken as HTML.
    if (Is_Rtf_Text(Text)) {
        QString plain;
        for (const std::string& p : Rtf_Paragraphs(Text)) plain += QString::fromStdString(p) + "\n";
        // The last line break would count as an extra empty block: three paragraphs would give a
        // blockCount of 4 and so a different height passed to Rtf_Window_Height below.
        if (plain.endsWith('\n')) plain.chop(1);
        edit->setPlainText(plain);
    } else {
        edit->setHtml(QString::fromStdString(Text));
    }
    edit->setReadOnly(true);
    layout->addWidget(edit);
    const QRect area = Work_Area();
    viewer->resize(Rtf_Window_Width(area.width()), Rtf_Window_Height(edit->document()->blockCount(), area.height()));
    Centre_On_Screen(viewer);
    viewer->show();
    return viewer;
}

QWidget* THelpHubHelper::Show_RTF(const std::string& File_Name)
{
    const std::string path = Info_File(File_Name);
    if (!File_Exists(path)) {
        Show_Message("Unable to find help file: " + path);
        return nullptr;
    }
    std::string text;
    // A file that exists but cannot be read gets its own message. Both failures return null before
    // a window is made.
    if (!Load_Text_String(path, text, true)) {
        Show_Message("Unable to read help file: " + path);
        return nullptr;
    }
    return Rich_Text_Viewer(File_Name, text);
}

QWidget* THelpHubHelper::Show_RTF_Resource(const std::string& Resource_Name)
{
    std::vector<std::string> lines;
    if (!Load_Resource_Lines(Resource_Name, lines)) {
        Show_Message("Unable to find embedded help resource: " + Resource_Name);
        return nullptr;
    }
    // Lines come without their breaks, which are put back so that the text can be recognised and
    // shown like the content of a file.
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return Rich_Text_Viewer(Resource_Name, text);
}

THelpHubViewerWatcher::THelpHubViewerWatcher(QObject* AOwner, QWidget* A_Viewer, QToolButton* A_Button)
    : QObject(AOwner), Button(A_Button), Viewer(A_Viewer)
{
    Watch_Timer = new QTimer(this);
    // The button's state is polled twice a second, so a viewer may stay up to about half a second
    // after its button has gone.
    Watch_Timer->setInterval(500);
    QObject::connect(Watch_Timer, &QTimer::timeout, this, &THelpHubViewerWatcher::Watch);
    Watch_Timer->start();
}

void THelpHubViewerWatcher::Watch()
{
    if (!Viewer) return;
    // Covers a deleted button and a closed window. A minimised window still counts as visible, so
    // minimising does not close the viewer.
    bool gone = !Button || !Button->window()->isVisible();
    // isHidden() reports a widget hidden in its own right, so the walk up the parents finds a
    // hidden panel or a tab page behind another one. Switching to another tab thus closes the
    // viewer too.
    for (QWidget* w = Button; !gone && w; w = w->parentWidget())
        if (w->isHidden()) gone = true;
    // Viewers from New_Viewer are deleted on close, and this watcher and its timer go with them.
    if (gone) Viewer->close();
}

// ---- The help browser

TBrowser_Frame::TBrowser_Frame(QWidget* AOwner, const std::string& AName, QWidget* AParent)
    : QWidget(AParent ? AParent : AOwner)
{
    setObjectName(QString::fromStdString(AName));
    setFont(QApplication::font());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The same pane as the reference windows' help: Back and Forward follow the history.
    const THelp_Browser pane = Make_Help_Browser(this);
    // The pane's parts are kept as members because the viewer moves the tool bar and the methods
    // below work the actions.
    Toolbar = pane.Tools;
    Toolbar->setObjectName("Toolbar");
    BackAction = pane.Back;
    ForwardAction = pane.Forward;
    Browser = pane.Browser;
    Browser->setObjectName("Browser");
    Browser->setOpenExternalLinks(true);
    layout->addWidget(Toolbar);
    layout->addWidget(Browser);
}

void TBrowser_Frame::Help(const std::string& Path)
{
    // Without a help address a web topic has nowhere to come from (a bare file name would be
    // looked up in the working folder); local ">" topics still load.
    const std::string base = Help_Base_Address();
    // Returning here leaves the current page in place.
    if (base.empty() && (Path.empty() || Path.front() != '>')) return;
    Load(Help_Browser_Address(Path, base, Local_Help_Source_Folder()));
}

void TBrowser_Frame::Load(const std::string& Path)
{
    // Pages show no script-error dialogs here: the text browser runs no scripts.
    if (Help_Network().Online()) Show_Page(Path);
    else Show_Page((DNA ? DNA->Vantrel_Tables_Folder : std::string()) + "Welcome.html");
}

void TBrowser_Frame::Show_Page(const std::string& Address)
{
    // Records the address asked for, also when it is handed on to the desktop's browser.
    Address_ = Address;
    const QUrl url(QString::fromStdString(Address));
    if (url.scheme() == "http" || url.scheme() == "https") {
        // The text browser reads local pages only; a web page goes to the desktop's browser.
        Browser->setHtml(QString("<p><a href=\"%1\">%1</a></p>").arg(url.toString().toHtmlEscaped()));
        // The pane itself shows just a link to the address, so the user can open the page again
        // from there.
        Open_Document(Address);
        return;
    }
    // The fragment is split off first, because fromLocalFile would take "#" as part of the file
    // name. "C:/h/a.html#top" loads C:/h/a.html and jumps to top. Such a path gets here because
    // its drive letter parses as the scheme "c", not http.
    const std::size_t hash = Address.find('#');
    QUrl local = QUrl::fromLocalFile(QString::fromStdString(Address.substr(0, hash)));
    if (hash != std::string::npos) local.setFragment(QString::fromStdString(Address.substr(hash + 1)));
    Browser->setSource(local);
}

// trigger() does nothing on a disabled action, so calling this with no history is harmless.
void TBrowser_Frame::BackActionExecute() { BackAction->trigger(); }
void TBrowser_Frame::ForwardActionExecute() { ForwardAction->trigger(); }

void TBrowser_Frame::Browser_Command_State_Change(int Command, bool Enable)
{
    // Command 1 stands for Forward and 2 for Back; other numbers change nothing.
    if (Command == 1) ForwardAction->setEnabled(Enable);
    if (Command == 2) BackAction->setEnabled(Enable);
}

// ---- The about box

TAboutFrm::TAboutFrm(QWidget* AOwner, bool AGeneric, const TOpenGL_Report& Report) : QDialog(AOwner), Generic(AGeneric)
{
    setWindowTitle("About Zembra3D");
    resize(473, 496);
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    pages->setObjectName("PageControl1");
    auto* general = new QWidget;
    auto* g = new QVBoxLayout(general);
    auto* notice = new QLabel(general);
    notice->setObjectName("Image1");
    notice->setAlignment(Qt::AlignHCenter);
    const std::string picture = Program_Resource_File("NOTICE", "PNG");
    if (!picture.empty()) notice->setPixmap(QPixmap(QString::fromStdString(picture)));
    auto* title = new QLabel("Zembra3D", general);
    title->setAlignment(Qt::AlignHCenter);
    // The date shown is the program file's last-modified time, with the month name in English
    // whatever the system language.
    const QDate built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    auto* revised = new QLabel("Last Revised: " + QLocale(QLocale::English).toString(built, "MMMM dd, yyyy"), general);
    revised->setObjectName("RevisedLbl");
    revised->setAlignment(Qt::AlignHCenter);
    auto* revision = new QLabel(QString::fromStdString("Version: " + Exe_Build_Date_Text()), general);
    revision->setObjectName("RevisionLbl");
    revision->setAlignment(Qt::AlignHCenter);
    for (QWidget* w : std::initializer_list<QWidget*>{notice, title, revised, revision}) g->addWidget(w);
    g->addStretch();
    auto* trouble = new QWidget;
    auto* t = new QVBoxLayout(trouble);
    auto* driver = new QGroupBox("OpenGL Driver", trouble);
    auto* d = new QVBoxLayout(driver);
    // Sharing the group box as parent makes the two buttons exclusive, so checking one at the end
    // of the constructor is enough to set both.
    HWRb = new QRadioButton("Use Hardware (Video Card)", driver);
    SWRb = new QRadioButton("Use Software (OpenGL DLL)", driver);
    d->addWidget(HWRb);
    d->addWidget(SWRb);
    Memo1 = new QPlainTextEdit(trouble);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    for (const std::string& line : About_Memo_Lines(Report)) Memo1->appendPlainText(QString::fromStdString(line));
    t->addWidget(driver);
    t->addWidget(Memo1);
    pages->addTab(general, "General");
    pages->addTab(trouble, "OpenGL Troubleshooting");
    pages->setCurrentIndex(0);
    layout->addWidget(pages);
    auto* close = new QPushButton("Close", this);
    close->setObjectName("BitBtn1");
    layout->addWidget(close);
    (Generic ? SWRb : HWRb)->setChecked(true);
    // Close_Clicked runs before accept(), so the option is stored and Generic is current when
    // exec() returns. Leaving by Escape or the title bar skips it and drops the selection.
    QObject::connect(close, &QPushButton::clicked, this, [this] { Close_Clicked(); accept(); });
}

void TAboutFrm::Close_Clicked()
{
    const bool software = SWRb->isChecked();
    Write_Opt_Bool(nullptr, "SYS", "OPENGL_SOFTWARE", software);
    // The option is written at each Close, but the restart notice appears only on a change. Opened
    // with Generic false and software selected, it writes true, shows the notice and sets Generic
    // to true, so the same choice would not be announced twice.
    if (software != Generic) {
        Message_Dlg("Zembra3D must be restarted to change the OpenGL driver.", mtInformation, {mbOK});
        Generic = software;
    }
}

TOpenGL_Report Query_OpenGL_Report()
{
    TOpenGL_Report r;
    // Filled before any OpenGL call, so the memory figure is there even when no context can be
    // made and the function returns early.
    r.Memory_Load = Memory_Load_Percent();
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return r;
    QOpenGLFunctions* gl = context.functions();
    auto text = [gl](GLenum name) {
        // glGetString gives null for a name the context does not support; that becomes an empty
        // string, since building a std::string from null is undefined.
        const GLubyte* s = gl->glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
    };
    r.Vendor = text(GL_VENDOR);
    r.Renderer = text(GL_RENDERER);
    r.Version = text(GL_VERSION);
    r.Extensions = text(GL_EXTENSIONS);
    GLint v[2] = {0, 0};
    // This query writes two values, width and height, so the array must hold two.
    gl->glGetIntegerv(GL_MAX_VIEWPORT_DIMS, v);
    r.Max_Viewport_Width = v[0], r.Max_Viewport_Height = v[1];
    gl->glGetIntegerv(GL_MAX_TEXTURE_SIZE, v);
    r.Max_Texture_Size = v[0];
    GLfloat range[2] = {0, 0};
    gl->glGetFloatv(0x0B12 /* GL_POINT_SIZE_RANGE */, range);
    // Point sizes are cut to whole numbers, 63.375 to 63, while the line widths below keep their
    // fractions.
    r.Point_Size_Min = static_cast<int>(range[0]), r.Point_Size_Max = static_cast<int>(range[1]);
    gl->glGetFloatv(0x0B22 /* GL_LINE_WIDTH_RANGE */, range);
    r.Line_Width_Min = range[0], r.Line_Width_Max = range[1];
    auto integer = [gl](GLenum name) {
        // A query the driver refuses writes nothing, so the starting 0 is what gets reported.
        GLint value = 0;
        gl->glGetIntegerv(name, &value);
        return value;
    };
    r.Max_Lights = integer(0x0D31 /* GL_MAX_LIGHTS */);
    r.Max_Clip_Planes = integer(0x0D32 /* GL_MAX_CLIP_PLANES */);
    r.Max_Eval_Order = integer(0x0D30 /* GL_MAX_EVAL_ORDER */);
    r.Max_Elements_Vertices = integer(0x80E8 /* GL_MAX_ELEMENTS_VERTICES */);
    r.Max_Elements_Indices = integer(0x80E9 /* GL_MAX_ELEMENTS_INDICES */);
    // Refused queries leave error flags behind; they are read until none remains.
    while (gl->glGetError() != GL_NO_ERROR) {}
    // The context is released while its surface still exists. The locals then go in reverse order,
    // context before surface.
    context.doneCurrent();
    return r;
}

void Show_About_Dialog(bool& Flag)
{
    // The report is gathered before the dialog opens and does not change while it is shown. Flag
    // goes in as the current driver choice and is replaced only when the dialog was accepted.
    TAboutFrm dialog(QApplication::activeWindow(), Flag, Query_OpenGL_Report());
    if (dialog.exec() == QDialog::Accepted) Flag = dialog.Generic;
}
