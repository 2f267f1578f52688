/*
 * Lays out the options area of one command: the mother frame's option pages on the left, a help
 * browser on the right of a splitter, and a narrow strip with the check box that shows or hides
 * the help. The constructor builds the mother frame first and then lets Update_Instructions settle
 * the help side, as each click on the box does later. Process saves the options and hands the run
 * to Process_Proc or to a TMaster_Compiler. The SYS settings SHOW_HELP and INSTRUCTIONS_WIDTH are
 * not kept per command, and Add_Help_Browser follows the same SHOW_HELP for a single sheet.
 */
#include "commands/ui/Master_Frame.h"

#include "Frames/ui/Mother_Frame.h"
#include "commands/Master_Compiler.h"
#include "commands/dmCommand.h"
#include "commands/ui/Help_Menus.h"
#include "commands/ui/Output_Page_Control.h"
#include "core/TextHelpers.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char* const Drag_Hint =
    "Drag this vertical bar to the left to increase the space allocated for instructions, or drag it to the right "
    "to decrease the space allocated for instructions.";

// Appends Child to the layout Parent already has, since a Qt widget takes no second one; a
// margin-free vertical layout is made only when there is none. Adding to the layout also makes
// Parent the Qt parent of Child.
void Fill_With(QWidget* Parent, QWidget* Child)
{
    QLayout* layout = Parent->layout();
    if (!layout) {
        layout = new QVBoxLayout(Parent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(Child);
}

}  // namespace

TMaster_Frame::TMaster_Frame(QWidget* A_Owner, QWidget* A_Parent, unsigned A_Command, TSuperGrid* A_SuperGrid,
                             bool A_Omit_Input, bool A_Load_Instructions)
    : QFrame(A_Parent ? A_Parent : A_Owner), Command(A_Command), SuperGrid(A_SuperGrid),
      Load_Instructions(A_Load_Instructions), OmitInputFile(A_Omit_Input)
{
    setObjectName("Master_Frame");
    QFont f = font();
    f.setFamily("Segoe UI");
    setFont(f);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    Help_Splitter = new QSplitter(Qt::Horizontal, this);
    Help_Splitter->setObjectName("Help_Splitter");
    Help_Splitter->setHandleWidth(5);
    Help_Splitter->setChildrenCollapsible(false);
    Menu_Panel = new QWidget(Help_Splitter);
    Menu_Panel->setObjectName("Menu_Panel");
    Instructions_Panel = new QWidget(Help_Splitter);
    Instructions_Panel->setObjectName("Instructions_Panel");
    Instructions_Panel->setMinimumWidth(100);
    Help_Splitter->addWidget(Menu_Panel);
    Help_Splitter->addWidget(Instructions_Panel);
    // Extra width goes to the option pages when the window grows; the instructions keep theirs.
    Help_Splitter->setStretchFactor(0, 1);
    Help_Splitter->setStretchFactor(1, 0);
    Help_Splitter->handle(1)->setToolTip(Drag_Hint);
    Button_Panel = new QWidget(this);
    Button_Panel->setObjectName("Button_Panel");
    Button_Panel->setFixedWidth(32);
    auto* buttons = new QVBoxLayout(Button_Panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    Show_Instructions = new QCheckBox(Button_Panel);
    Show_Instructions->setObjectName("Show_Instructions");
    Show_Instructions->setFixedSize(32, 36);
    Show_Instructions->setToolTip("Show Instructions");
    buttons->addWidget(Show_Instructions);
    buttons->addStretch(1);
    row->addWidget(Help_Splitter, 1);
    row->addWidget(Button_Panel);

    // Client-aligned on the host's area, so the instructions width is measured on it from the start.
    if (A_Parent) {
        Fill_With(A_Parent, this);
        resize(A_Parent->size());
    }
    // A hidden panel is not measured, so the last width the user dragged survives hiding and
    // showing.
    connect(Help_Splitter, &QSplitter::splitterMoved, this, [this] {
        if (Instructions_Panel->isVisible()) Instructions_Width = Instructions_Panel->width();
    });

    Mother_Frame = new TMother_Frame(A_Owner ? A_Owner : this);
    Mother_Frame->OmitInputFile = OmitInputFile;
    Mother_Frame->Initialize(Menu_Panel, F_Mother, static_cast<int>(Command), SuperGrid, "", &Kvcl_List);

    // setChecked does not emit clicked, so the first layout needs the explicit Update_Instructions
    // call below.
    Show_Instructions->setChecked(Load_Instructions && Read_Opt_Bool("SYS", "SHOW_HELP", false));
    if (Load_Instructions) Instructions_Width = Read_Opt_Int("SYS", "INSTRUCTIONS_WIDTH", 0);
    connect(Show_Instructions, &QCheckBox::clicked, this, [this] { Update_Instructions(parent()); });
    Update_Instructions(A_Owner ? A_Owner : this);
}

TMaster_Frame::~TMaster_Frame()
{
    // The mother frame records into Kvcl_List: it goes first.
    delete Mother_Frame;
    Mother_Frame = nullptr;
    // A frame made without instructions never read the stored width and must not overwrite it. If
    // the panel is no longer visible, for example because its window is already hidden, the
    // remembered width is written instead.
    if (Load_Instructions)
        Write_Opt_Int(nullptr, "SYS", "INSTRUCTIONS_WIDTH",
                      Instructions_Panel->isVisible() ? Instructions_Panel->width() : Instructions_Width);
}

void TMaster_Frame::Set_Instructions_Shown(bool Shown)
{
    Instructions_Panel->setVisible(Shown);
    Help_Splitter->handle(1)->setVisible(Shown);
}

// Both early returns, for a frame without instructions and for a command without a topic, also
// hide the check box strip and leave SHOW_HELP as the user last set it.
void TMaster_Frame::Update_Instructions(QObject* Sender)
{
    if (!Load_Instructions) {
        Set_Instructions_Shown(false);
        Button_Panel->hide();
        return;
    }
    const std::string topic = Command_URL_Of(static_cast<int>(Command));
    if (topic.empty()) {
        Set_Instructions_Shown(false);
        Button_Panel->hide();
        return;
    }
    if (Show_Instructions->isChecked()) {
        // The browser is made at the first showing and reused afterwards, so only that call's
        // Sender can become its owner.
        if (!Browser_Frame) {
            auto* owner = qobject_cast<QWidget*>(Sender);
            Browser_Frame = new TBrowser_Frame(owner ? owner : this, "Help_Browser", Instructions_Panel);
            Fill_With(Instructions_Panel, Browser_Frame);
        }
        Browser_Frame->Help(topic);
        Set_Instructions_Shown(true);
        Show_Instructions->setToolTip("Hide Instructions");
        const int w = width();
        // A width below a seventh of the frame or beyond the whole frame falls back to a quarter.
        // In a frame 1400 wide, 200 to 1400 is kept, while 150 or an unset 0 becomes 350.
        if (Instructions_Width < w / 7 || Instructions_Width > w) Instructions_Width = w / 4;
        // The splitter is narrower than the frame by the button strip, so an accepted width can
        // exceed it; the menu share then stops at 0 instead of going negative.
        const int menu = std::max(0, Help_Splitter->width() - Help_Splitter->handleWidth() - Instructions_Width);
        Help_Splitter->setSizes({menu, Instructions_Width});
        Instructions_Panel->resize(Instructions_Width, Instructions_Panel->height());
    } else {
        Set_Instructions_Shown(false);
        Show_Instructions->setToolTip("Show Instructions");
    }
    Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", Show_Instructions->isChecked());
}

// The mother frame must save first, because the two INI writes that follow store what it has put
// into the settings.
bool TMaster_Frame::Process(TOutput_Page_Control*& Output_Page_Control)
{
    Mother_Frame->Save();
    // The options are on disk before the run, whatever becomes of it.
    if (Project) Project->UpdateProjectIniFile();
    if (DNA) DNA->Write_Global_INI();
    // With a Process_Proc set, its answer is the result; no compiler is made, and the two Force_
    // fields keep their earlier values.
    if (Process_Proc) return Process_Proc();
    const auto executor = std::make_unique<TMaster_Compiler>();
    executor->Output_Title = Command_Short_Title_Of(static_cast<int>(Command));
    executor->Command = static_cast<int>(Command);
    executor->SuperGrid = SuperGrid;
    executor->Output_Page_Control = Output_Page_Control;
    executor->From_Options_Window = true;
    const bool ok = executor->Process();
    // Copied out here because the executor is destroyed on return.
    Force_Stay_Open = executor->Force_Stay_Open;
    Force_Close_On_Finish = executor->Force_Close_On_Finish;
    return ok;
}

// Answers null when there is no sheet or the user has help switched off, so callers must allow for
// that. With a caption the browser sits in a titled group box that fills the sheet, otherwise
// directly on the sheet.
TBrowser_Frame* Add_Help_Browser(QWidget* Sheet, const std::string& Caption, const std::string& Topic)
{
    if (!Sheet || !Read_Opt_Bool("SYS", "SHOW_HELP", false)) return nullptr;
    const std::string name = Random_Suffix_Name("Browser");
    QWidget* owner = Sheet->window();
    TBrowser_Frame* browser = nullptr;
    if (!Caption.empty()) {
        auto* group = new QGroupBox(QString::fromStdString(Caption), Sheet);
        QFont f = group->font();
        f.setPointSize(12);
        group->setFont(f);
        group->setContentsMargins(6, 0, 6, 0);
        Fill_With(Sheet, group);
        browser = new TBrowser_Frame(group->window(), name, group);
        Fill_With(group, browser);
    } else {
        browser = new TBrowser_Frame(owner, name, Sheet);
        Fill_With(Sheet, browser);
    }
    // Taking the toolbar out and adding it again moves it to the end of the layout, below the
    // browser's other contents.
    if (auto* layout = qobject_cast<QVBoxLayout*>(browser->layout()); layout && browser->Toolbar) {
        layout->removeWidget(browser->Toolbar);
        layout->addWidget(browser->Toolbar);
    }
    browser->Help(Topic);
    return browser;
}
