// The playlist page's controls and actions: the three pages of Master_PC, the top panel with
// the error handling and the pull-down menus, the check list (which moves its own lines and
// takes commands dragged from menus), the Process and Cancel buttons, the speed bar and the
// output pages.

#include "commands/ui/Playlist_Frame.h"

#include "commands/Menu_Drag.h"
#include "commands/ui/Output_Page_Control.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Creates the frame's actions and widgets and ties them to methods defined elsewhere, with little
// logic of its own. Build_Actions has to run before Build_Controls, because the list's context
// menu, the speed bar and the multi-line option use action pointers that start as null. A trigger,
// click or drop reaches the frame through a lambda that captures it, and the list box knows
// nothing of the model: it turns a mouse position into a row and hands that on. Build_Controls
// itself calls Build_Speed_Bar midway, just before it lays out the scroll box made there.
bool Has_Settings() { return DNA && DNA->Global_INI; }

// The check list: drags within it move the selected entries of the model, not the lines; a
// command dragged from a command menu is dropped as a new item.
class TPlaylist_List_Box : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Receives the row under the cursor when lines of this list are dropped on it, or -1 when the
    // drop lands on no line.
    std::function<void(int Target)> On_Drop;
    // Asked on entry, on each move and again at the drop. While it is unset, commands from outside
    // are refused.
    std::function<bool(int Command)> Can_Drop_Command;
    // Row is -1, with Lower_Half false, when the command lands on no line.
    std::function<void(int Command, int Row, bool Lower_Half)> On_Command_Drop;

protected:
    // A drag that began in this list passes at once. Any other must carry a menu command, and the
    // && order matters: Menu_Command_Of fills in the number before Can_Drop_Command is asked about
    // it.
    bool Accepts(const QDropEvent* Event) const
    {
        if (Event->source() == this) return true;
        int command = 0;
        return Menu_Command_Of(Event->mimeData(), command) && Can_Drop_Command && Can_Drop_Command(command);
    }
    // Qt sends move and drop events to a widget that accepted the enter event, so a refusal here
    // ends the matter until the drag enters again.
    void dragEnterEvent(QDragEnterEvent* Event) override
    {
        if (Accepts(Event)) Event->acceptProposedAction();
        else Event->ignore();
    }
    // Tests again on each move, so the answer can change while the drag is over the list. The base
    // class handler is not called and has no say in it.
    void dragMoveEvent(QDragMoveEvent* Event) override
    {
        if (Accepts(Event)) Event->acceptProposedAction();
        else Event->ignore();
    }
    // Splits by source: a foreign drag becomes a command drop, a drag of the list's own lines
    // becomes a move request. QListWidget's handler is never called, so Qt neither inserts nor
    // moves lines itself.
    void dropEvent(QDropEvent* Event) override
    {
        // The event position is in viewport coordinates, which is what indexAt and visualRect work
        // with, so a scrolled list needs no correction.
        const QPoint at_point = Event->position().toPoint();
        const QModelIndex at = indexAt(at_point);
        int command = 0;
        if (Event->source() != this) {
            // Menu_Command_Of is called again after Accepts because Accepts keeps the number in a
            // local of its own. An unset callback counts as a refusal.
            if (!Accepts(Event) || !Menu_Command_Of(Event->mimeData(), command) || !On_Command_Drop) {
                Event->ignore();
                return;
            }
            Event->acceptProposedAction();
            const QRect line = at.isValid() ? visualRect(at) : QRect();
            On_Command_Drop(command, at.isValid() ? at.row() : -1, at.isValid() && at_point.y() > line.center().y());
            return;
        }
        if (!On_Drop) {
            Event->ignore();
            return;
        }
        // The view that started the drag removes the dragged lines itself if the drag ends as a
        // move. IgnoreAction prevents that, leaving the change to On_Drop. It is paired with
        // accept(), since acceptProposedAction() would put the proposed action back.
        Event->setDropAction(Qt::IgnoreAction);
        Event->accept();
        On_Drop(at.isValid() ? at.row() : -1);
    }
};

}  // namespace

// Fills the frame's action pointers. Each action has the frame as its parent, which therefore
// deletes it.
void TPlaylist_Frame::Build_Actions()
{
    // A is a reference to the member pointer, so the new action lands in the frame's field. The
    // object name is the same text as the field name, which lets findChild locate it.
    const auto act = [this](QAction*& A, const char* Name, const char* Caption, const char* Hint,
                            std::function<void()> Do) {
        A = new QAction(Caption, this);
        A->setObjectName(Name);
        A->setToolTip(Hint);
        A->setStatusTip(Hint);
        // Do is copied into the connection because the parameter is gone by the time the action
        // triggers. The inner lambda also drops the checked flag that triggered carries.
        connect(A, &QAction::triggered, this, [Do] { Do(); });
    };
    act(File_New_Action, "File_New_Action", "New", "Clear current Playlist and start a new one.", [this] { File_New(); });
    act(File_Open_Action, "File_Open_Action", "Open", "Open an existing Playlist (Kvcl) file.", [this] { File_Open(); });
    act(File_Save_Action, "File_Save_Action", "Save", "Save current Playlist.", [this] { File_Save(); });
    act(File_Save_As_Action, "File_Save_As_Action", "Save As ...", "Save current Playlist with new file name.",
        [this] { File_Save_As(); });
    act(Rename_Action, "Rename_Action", "Rename", "Edit item title.", [this] { Rename(); });
    act(Up_Action, "Up_Action", "Up", "Move item up within Playlist.", [this] { Move_Up(); });
    act(Down_Action, "Down_Action", "Down", "Move item down within Playlist.", [this] { Move_Down(); });
    act(Move_To_Action, "Move_To_Action", "Move to Position...",
        "Move item directly to a specified position within Playlist.", [this] { Move_To(); });
    // The plain Enable and Disable actions cover the entire list. The narrower ranges come from
    // the table further down.
    act(Enable_All_Action, "Enable_All_Action", "Enable", "Check (enable) items within Playlist.",
        [this] { Set_Checked(TRange::Entire, true); });
    act(Disable_All_Action, "Disable_All_Action", "Disable", "Uncheck (disable) items within Playlist.",
        [this] { Set_Checked(TRange::Entire, false); });
    act(Delete_Action, "Delete_Action", "Delete", "Delete selected item from Playlist.", [this] { Delete_Selected(); });
    act(Cut_Action, "Cut_Action", "Cut", "Cut", [this] { Cut_Selected(); });
    act(Copy_Action, "Copy_Action", "Copy", "Copy", [this] { Copy_Selected(); });
    act(Paste_Action, "Paste_Action", "Paste", "Paste", [this] { Paste(); });
    act(Edit_Selected_Action, "Edit_Selected_Action", "Edit Selected Items as Text",
        "Edit selected Playlist items within text editor.", [this] { View_Selected(); });
    act(View_Playlist_Action, "View_Playlist_Action", "Edit Playlist as Text",
        "Edit current Playlist contents within text editor.", [this] { View_Kvcl(); });
    act(Clear_Action, "Clear_Action", "Clear", "Close output tabs.", [this] { Delete_Output_Tabs(); });
    Delete_Action->setShortcut(QKeySequence::Delete);
    Cut_Action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy_Action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste_Action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    // The keys work while the focus is in a widget that carries the action, such as List_Box, or
    // in a child of it. The default context would make them act across the whole window.
    for (QAction* a : {Delete_Action, Cut_Action, Copy_Action, Paste_Action}) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    // One row per range action. A holds the address of the frame's pointer, so the loop can store
    // the new action through it.
    struct TSet {
        QAction** A;
        const char* Name;
        const char* Caption;
        const char* Hint;
        TRange Range;
        bool On;
    };
    const TSet sets[] = {
        {&Enable_Entire, "Enable_Entire", "All Items Within List", "Enable all items in the playlist.", TRange::Entire, true},
        {&Enable_Selected, "Enable_Selected", "Enable all Highlighted Items", "Enable the highlighted playlist items.",
         TRange::Selected, true},
        {&Enable_Above, "Enable_Above", "All Items ABOVE Currently Selected Item",
         "Enable all playlist items above the selected item.", TRange::Above, true},
        {&Enable_Below, "Enable_Below", "All Items BELOW Currently Selected Item",
         "Enable all playlist items below the selected item.", TRange::Below, true},
        {&Disable_Entire, "Disable_Entire", "All Items Within List", "Disable all items in the playlist.", TRange::Entire,
         false},
        {&Disable_Selected, "Disable_Selected", "Enable all Highlighted Items", "Disable the highlighted playlist items.",
         TRange::Selected, false},
        {&Disable_Above, "Disable_Above", "All Items ABOVE Currently Selected Item",
         "Disable all playlist items above the selected item.", TRange::Above, false},
        {&Disable_Below, "Disable_Below", "All Items BELOW Currently Selected Item",
         "Disable all playlist items below the selected item.", TRange::Below, false},
    };
    for (const TSet& s : sets) {
        // Range and state are copied to locals and captured by value, because the table is gone
        // once this method returns.
        const TRange range = s.Range;
        const bool on = s.On;
        act(*s.A, s.Name, s.Caption, s.Hint, [this, range, on] { Set_Checked(range, on); });
    }

    // Options are checkable actions with no triggered handler: their checked state is the value.
    // MultiLine_Checkbox gets a toggled handler in Build_Controls.
    const auto option = [this](QAction*& A, const char* Name, const char* Caption) {
        A = new QAction(Caption, this);
        A->setObjectName(Name);
        A->setCheckable(true);
    };
    option(AutoLoad, "AutoLoad", "Automatically Load Last-Saved Playlist When Program Starts");
    option(Confirm_Save, "Confirm_Save", "Confirm File Save Whenever Playlist Is Saved");
    option(Narration, "Narration", "Narrate: Read Aloud Each Item Title As It Is Processed");
    option(MultiLine_Checkbox, "MultiLine_Checkbox", "Create New Row(s) If Tab Titles Exceed Dialog Width");
    option(Clear_First_Checkbox, "Clear_First_Checkbox",
           "Clear Output Tabs Whenever \"Process Playlist\" Button Is Clicked");
}

// Builds from the outside in and connects the signals last, so that filling the controls does not
// set off handlers while later controls are still null.
void TPlaylist_Frame::Build_Controls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Master_PC = new QStackedWidget(this);
    Master_PC->setObjectName("Master_PC");
    outer->addWidget(Master_PC);
    Playlist_Page = new QWidget(Master_PC);
    Playlist_Page->setObjectName("Playlist_Page");
    Standby_Page = new QWidget(Master_PC);
    Standby_Page->setObjectName("Standby_Page");
    Editor_Page = new QWidget(Master_PC);
    Editor_Page->setObjectName("Editor_Page");
    auto* editor_layout = new QVBoxLayout(Editor_Page);
    editor_layout->setContentsMargins(0, 0, 0, 0);
    // A stacked widget shows the first page added to it, so Playlist_Page is the one seen at the
    // start.
    for (QWidget* page : {Playlist_Page, Standby_Page, Editor_Page}) Master_PC->addWidget(page);
    auto* page = new QVBoxLayout(Playlist_Page);
    page->setContentsMargins(0, 0, 0, 0);

    auto* top = new QWidget(Playlist_Page);
    top->setObjectName("Top_Panel");
    auto* top_row = new QHBoxLayout(top);
    top_row->setContentsMargins(4, 2, 4, 2);
    top_row->addWidget(new QLabel("Error Handling:", top));
    Alert_Behavior_Combo = new QComboBox(top);
    Alert_Behavior_Combo->setObjectName("Alert_Behavior_Combo");
    // The order of these entries is part of the stored setting, since the index itself is saved:
    // choosing "Stop on Errors" writes 1. Reordering them would change the meaning of values
    // already saved.
    Alert_Behavior_Combo->addItems({"Continue on Errors or Warnings", "Stop on Errors", "Stop on Errors or Warnings",
                                    "Prompt on Errors or Warnings"});
    Alert_Behavior_Combo->setToolTip(
        "Controls whether Playlist processing continues, stops, or prompts after errors and warnings. All errors and "
        "warnings are always recorded in Execution History.");
    top_row->addWidget(Alert_Behavior_Combo);
    // Called at this point so that whatever it adds to the row falls between the error handling
    // box and the two check boxes.
    Build_Menus(top, top_row);
    AutoSave = new QCheckBox("Auto-Save", top);
    AutoSave->setObjectName("AutoSave");
    AutoSave->setToolTip("Automatically save Playlist whenever it is Processed.");
    Compact_View_Checkbox = new QCheckBox("Compact View", top);
    Compact_View_Checkbox->setObjectName("Compact_View_Checkbox");
    Compact_View_Checkbox->setToolTip("Use the compact Playlist output selector.");
    top_row->addWidget(AutoSave);
    top_row->addWidget(Compact_View_Checkbox);
    top_row->addStretch(1);
    page->addWidget(top);

    auto* splitter = new QSplitter(Qt::Horizontal, Playlist_Page);
    // A widget created with the splitter as parent joins it by itself, in order of creation. This
    // group is therefore pane 0 and the output panel pane 1.
    Ingredients_Group = new QGroupBox(splitter);
    Ingredients_Group->setObjectName("Ingredients_Group");
    Ingredients_Group->setMinimumWidth(100);
    auto* group = new QVBoxLayout(Ingredients_Group);
    // The local keeps the derived type because the callbacks are set through it; List_Box is a
    // plain QListWidget pointer.
    auto* list = new TPlaylist_List_Box(Ingredients_Group);
    list->On_Drop = [this](int Target) { Drop_Selected_At(Target); };
    list->Can_Drop_Command = [this](int Command) { return Can_Drop_Command(Command); };
    list->On_Command_Drop = [this](int Command, int Row, bool Lower) { Drop_Menu_Command(Command, Row, Lower); };
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    // DragDrop lets commands come in from other widgets, where InternalMove is meant for moves
    // inside the view alone.
    list->setDragDropMode(QAbstractItemView::DragDrop);
    List_Box = list;
    List_Box->setObjectName("List_Box");
    // Several lines can be selected at once, which the Selected range and the dragging of a group
    // depend on.
    List_Box->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List_Box->setUniformItemSizes(true);
    // Qt builds the right-click menu from the actions added to the list, in the order they were
    // added.
    List_Box->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Makes a new action per call, because a widget holds an action once: adding the same
    // separator again would move it rather than repeat it.
    const auto separator = [this] {
        auto* s = new QAction(this);
        s->setSeparator(true);
        return s;
    };
    auto* list_enable = new QAction("Enable", this);
    // setMenu on an action does not take ownership, so the menu is given the frame as its parent.
    list_enable->setMenu(new QMenu(this));
    list_enable->menu()->addActions({Enable_Entire, Enable_Selected, Enable_Above, Enable_Below});
    auto* list_disable = new QAction("Disable", this);
    list_disable->setMenu(new QMenu(this));
    list_disable->menu()->addActions({Disable_Entire, Disable_Selected, Disable_Above, Disable_Below});
    // Besides filling the context menu, this attaches the Cut, Copy, Paste and Delete shortcuts to
    // the list, as their context requires.
    List_Box->addActions({Rename_Action, separator(), Up_Action, Down_Action, Move_To_Action, separator(), Cut_Action,
                          Copy_Action, Paste_Action, Delete_Action, separator(), list_enable, list_disable, separator(),
                          Edit_Selected_Action});
    group->addWidget(List_Box, 1);
    auto* start_stop = new QWidget(Ingredients_Group);
    start_stop->setObjectName("Start_Stop_Panel");
    auto* buttons = new QVBoxLayout(start_stop);
    buttons->setContentsMargins(0, 0, 0, 0);
    Process_Button = new QPushButton("PROCESS PLAYLIST", start_stop);
    Process_Button->setObjectName("Process_Button");
    Process_Button->setToolTip("Click this button to process the commands, from top to bottom, within the Playlist.");
    Process_Button->setStyleSheet("background-color: rgb(255,255,128); color: black;");
    Cancel_Button = new QPushButton("Cancel Processing", start_stop);
    Cancel_Button->setObjectName("Cancel_Button");
    Cancel_Button->setToolTip("Click this button to stop processing items within the Playlist.");
    buttons->addWidget(Process_Button);
    buttons->addWidget(Cancel_Button);
    group->addWidget(start_stop);

    // The output pages sit in a panel of their own, under the compact selector.
    auto* outputs = new QWidget(splitter);
    outputs->setObjectName("Output_Panel");
    Page_Control = new TOutput_Page_Control(outputs);
    Page_Control->setObjectName("Page_Control");
    Page_Control->setMovable(true);
    Instructions_Page = new TElTabSheet(Page_Control, "Instructions");
    Instructions_Page->setObjectName("Instructions_Page");
    Build_Output_Selector(outputs);
    // Pane 1, the output panel, takes the extra width when the window grows; the list pane keeps
    // its stretch of 0.
    splitter->setStretchFactor(1, 1);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    // Must come before the next line, which adds the scroll box that this call creates.
    Build_Speed_Bar();
    body->addWidget(Speedbar_ScrollBox);
    body->addWidget(splitter, 1);
    page->addLayout(body, 1);
    Dock_Site = new QWidget(Playlist_Page);
    Dock_Site->setObjectName("Dock_Site");
    auto* dock_layout = new QVBoxLayout(Dock_Site);
    dock_layout->setContentsMargins(0, 0, 0, 0);
    // A hidden widget takes no room in the layout, so the page has no gap at its foot until
    // something shows the dock site.
    Dock_Site->hide();
    page->addWidget(Dock_Site);

    // Both signals are needed: Ctrl with an arrow key moves the current row without changing the
    // selection, and a selection can change while the current row stays. One click can raise both,
    // so Selection_Changed has to bear being run twice.
    connect(List_Box, &QListWidget::itemSelectionChanged, this, [this] { Selection_Changed(); });
    connect(List_Box, &QListWidget::currentRowChanged, this, [this] { Selection_Changed(); });
    // itemChanged is raised for any change to an item, its text included, and also when code makes
    // the change. The row is looked up at that moment, as lines can shift.
    connect(List_Box, &QListWidget::itemChanged, this, [this](QListWidgetItem* It) {
        Item_Check_Changed(List_Box->row(It), It->checkState() == Qt::Checked);
    });
    connect(List_Box, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* It) { Double_Click(List_Box->row(It)); });
    connect(Process_Button, &QPushButton::clicked, this, [this] { Process(); });
    // The look changes on the press, before the button is released; the cancelling itself waits
    // for the full click. Once a cancel has been requested, the look is left alone.
    connect(Cancel_Button, &QPushButton::pressed, this, [this] {
        if (!fRunner->Playlist_Cancel_Requested) Set_Cancel_Look("CONFIRM CANCELLATION ...", "red", "white");
    });
    connect(Cancel_Button, &QPushButton::clicked, this, [this] { Cancel_Clicked(); });
    // currentIndexChanged also fires when code sets the index, so fFilling keeps a value being
    // loaded from being written straight back. Connecting after addItems matters too, since
    // filling an empty box selects entry 0 and signals it.
    connect(Alert_Behavior_Combo, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (!fFilling && Has_Settings()) Write_Opt_Int(nullptr, "SYS", "PLAYLIST_ALERT_BEHAVIOR", Index);
    });
    connect(Compact_View_Checkbox, &QCheckBox::toggled, this, [this] { Apply_View_Options(); });
    connect(MultiLine_Checkbox, &QAction::toggled, this, [this] {
        // The option is the reverse of scrolling: when it is checked, the tab bar loses its scroll
        // buttons. This is set before the view options are applied.
        Page_Control->setUsesScrollButtons(!MultiLine_Checkbox->isChecked());
        Apply_View_Options();
    });
}

// Stacks the speed buttons in one column. Most share an action with the menus or the list, so a
// button does the same work as its menu entry.
void TPlaylist_Frame::Build_Speed_Bar()
{
    Speedbar_ScrollBox = new QScrollArea(Playlist_Page);
    Speedbar_ScrollBox->setObjectName("Speedbar_ScrollBox");
    Speedbar_ScrollBox->setFrameShape(QFrame::NoFrame);
    Speedbar_Panel = new QWidget(Speedbar_ScrollBox);
    Speedbar_Panel->setObjectName("Speedbar_Panel");
    auto* column = new QVBoxLayout(Speedbar_Panel);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(1);
    const auto button = [this, column](const char* Name, QAction* Action, const char* Caption = nullptr) {
        auto* b = new QToolButton(Speedbar_Panel);
        b->setObjectName(Name);
        // The button takes its text, tooltip and enabled state from the action and follows it, so
        // disabling Up_Action greys the Up button as well.
        b->setDefaultAction(Action);
        // Has to follow setDefaultAction, which sets the text from the action. It gives "Save As"
        // here in place of the action's "Save As ...".
        if (Caption) b->setText(Caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        column->addWidget(b);
        return b;
    };
    button("New_Button", File_New_Action);
    button("Load_Button", File_Open_Action);
    // No field keeps this action; the frame owns it as its parent, and the button below is what
    // triggers it.
    auto* recent = new QAction("Recent", this);
    recent->setToolTip("Open a recently used Playlist file.");
    connect(recent, &QAction::triggered, this, [this] { File_Recent(); });
    button("Recent_Button", recent);
    button("Save_Button", File_Save_Action);
    button("Save_As_Button", File_Save_As_Action, "Save As");
    button("Rename_Button", Rename_Action);
    button("Up_Button", Up_Action);
    button("Down_Button", Down_Action);
    button("Cut_Button", Cut_Action);
    button("Paste_Button", Paste_Action);
    button("Copy_Button", Copy_Action);
    QToolButton* enable = button("Enable_Button", Enable_All_Action);
    enable->setMenu(new QMenu(enable));
    enable->menu()->addActions({Enable_Entire, Enable_Selected, Enable_Above, Enable_Below});
    // The button has two parts: the face triggers the action for the entire list, and the arrow
    // opens the menu of four ranges.
    enable->setPopupMode(QToolButton::MenuButtonPopup);
    QToolButton* disable = button("Disable_Button", Disable_All_Action);
    disable->setMenu(new QMenu(disable));
    disable->menu()->addActions({Disable_Entire, Disable_Selected, Disable_Above, Disable_Below});
    disable->setPopupMode(QToolButton::MenuButtonPopup);
    button("Delete_Button", Delete_Action);
    // Runs Clear_Action, so it closes output tabs and leaves the playlist items alone.
    button("Close_Output_Button", Clear_Action);
    column->addStretch(1);
    // Comes last, because it sizes the panel to the hint of its layout, which is complete only
    // once the buttons are in.
    Speedbar_Panel->adjustSize();
}
