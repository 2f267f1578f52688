// The datasheet frame: construction by personality, the tool row and speed buttons, the context
// menu's actions, the info panel and the reopening of the previous datasheet. The metadata
// pages are in Datasheet_Frame_MetaData.cpp.

#include "datasheet/ui/Datasheet_Frame.h"

#include "datasheet/SuperGrid_Edit.h"
#include "datasheet/ui/Col_Setup_Frame.h"
#include "datasheet/ui/SuperGrid_View.h"

#include "commands/App_Bar_Data.h"
#include "commands/Output_Services.h"
#include "commands/ui/App_Bar.h"
#include "commands/ui/Help_Menus.h"
#include "commands/ui/Popup_Builder.h"
#include "core/File_Paths.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/ui/Option_Tabs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton* Tool_Button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

}  // namespace

// The order here matters: the sheet exists before Build_Layout because the view is constructed on
// it, Build_Actions runs before anything touches sgPopup, and Build_Info_Pages runs before the
// column setup frame is placed in its scroll box. The first Update_MetaData comes last, when the
// controls and pages have been built.
TDatasheet_Frame::TDatasheet_Frame(QObject* Owner, QWidget* Parent, TPersonality APersonality)
    : QWidget(Parent), Personality(APersonality)
{
    setObjectName("Datasheet_Frame");
    // An owner that is a widget stands in for a missing parent. For any other owner the cast gives
    // null and the frame stays without a parent.
    if (Owner && !Parent) setParent(qobject_cast<QWidget*>(Owner));
    setFont(QApplication::font());
    // The personality only switches abilities off. Allow_Input governs the New, Open and Recent
    // buttons, Allow_Config the column properties menu entry, Allow_Extras the info panel and
    // column setup, and Allow_New_Columns the sheet's automatic column adding.
    switch (Personality) {
    case Report_Personality:
        Allow_Config = false;
        Allow_Input = false;
        break;
    case Table_Personality:
    case Text_Block_Personality:
        Allow_Config = false;
        Allow_Extras = false;
        Allow_New_Columns = false;
        break;
    default: break;
    }
    // owned_grid_ holds the ownership; SuperGrid is a plain pointer to the same sheet and must not
    // be deleted.
    owned_grid_ = std::make_unique<TSuperGrid>(Personality);
    SuperGrid = owned_grid_.get();
    Build_Layout();
    if (!Allow_Input)
        for (QToolButton* b : {File_New_Button, File_Open_Button, File_Recent_Button}) b->hide();
    SuperGrid->OnUpdateMetaData = [this](bool NewFile, bool UpdateCoDef) { Update_MetaData(NewFile, UpdateCoDef); };
    SuperGrid->OnShowProperties = [this](TSuperGrid&) { ShowProperties(); };

    Build_Actions();
    // Relies on Build_Actions adding EditColumnPropAction to the menu first. Only the menu entry
    // goes; the action object itself remains attached to the frame.
    if (!Allow_Config) sgPopup->removeAction(sgPopup->actions().first());
    SuperGrid->Auto_Column_Add = Allow_New_Columns;
    sgPopup->setFont(QApplication::font());
    // The symbols action depends on the current cell, so its state is refreshed just before each
    // popup. The requested point is in viewport coordinates, hence the mapping through the
    // viewport and not the view.
    SuperGrid_View->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SuperGrid_View, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        Update_Symbols_Action();
        sgPopup->popup(SuperGrid_View->viewport()->mapToGlobal(p));
    });

    Build_Info_Pages();
    // SuperGrid has to be assigned before Initialize, which expects it. Without Allow_Extras no
    // setup frame is made here, which is why the handlers below test Col_Setup_Frame before using
    // it.
    if (Allow_Extras) {
        Col_Setup_Frame = new TCol_Setup_Frame(Column_Setup_Scroll_Box);
        Column_Setup_Scroll_Box->setWidget(Col_Setup_Frame);
        Col_Setup_Frame->SuperGrid = SuperGrid;
        Col_Setup_Frame->Initialize();
        SuperGrid->On_Column_Highlight = [this] { On_Column_Highlight(); };
        // Model indexes start at 0 and leave out the sheet's fixed rows, so they are shifted to
        // sheet coordinates: model column 2, row 0 with one fixed row becomes sheet column 3, row
        // 1. Moves within one column are ignored, since the setup frame would show the same column
        // again. The connection belongs to the view's present selection model and would be lost if
        // that model were replaced.
        connect(SuperGrid_View->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current, const QModelIndex& previous) {
                    if (current.isValid() && current.column() != previous.column())
                        OnSelectCell(current.column() + 1, current.row() + SuperGrid->FixedRows());
                });
    }
    Info_Panel->setVisible(Allow_Extras);
    if (Personality == Table_Personality) Coordinate_Summary->hide();

    // The saved state is applied by a direct call, because setChecked does not emit clicked.
    // Connecting afterwards leaves the signal for the user's own clicks.
    Show_Info->setChecked(Read_Opt_Bool("SYS", "INFO_GROUP_SHOW", false));
    Show_Info_Click();
    connect(Show_Info, &QCheckBox::clicked, this, [this] { Show_Info_Click(); });
    PC->setCurrentWidget(Column_Setup_Page);

    Speedbar_Tool = new TVbar(this, Speedbar_ScrollBox, Speedbar_Panel, "SHOW_TY_BUTTONS", Speed_Buttons_Hide_Hint,
                              Speed_Buttons_Show_Hint);
    Update_MetaData(false, true);
}

// The view must be deleted by hand: owned_grid_ is destroyed when this body ends, while child
// widgets go later, in the QWidget base destructor. Left to that order, the view would outlive the
// sheet it refers to.
TDatasheet_Frame::~TDatasheet_Frame()
{
    // The view detaches from the sheet before the sheet goes.
    delete SuperGrid_View;
    // The editor lookup in Build_Actions tests this pointer, so it must not keep the old address.
    SuperGrid_View = nullptr;
}

// Builds the tool row on top and, below it, the speed buttons beside a splitter. The splitter's
// order is relied on elsewhere: index 0 is the sheet side, index 1 the info panel, and handle(1)
// lies between them. SuperGrid must already exist.
void TDatasheet_Frame::Build_Layout()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Top_Panel = new QWidget(this);
    Top_Panel->setObjectName("Top_Panel");
    auto* top = new QHBoxLayout(Top_Panel);
    top->setContentsMargins(2, 2, 2, 2);
    GU_File_Button = Tool_Button(Top_Panel, "GU_File_Button", "File");
    GU_Edit_Button = Tool_Button(Top_Panel, "GU_Edit_Button", "Edit");
    GU_Search_Button = Tool_Button(Top_Panel, "GU_Search_Button", "Search");
    GU_View_Button = Tool_Button(Top_Panel, "GU_View_Button", "View");
    GU_Filter_Button = Tool_Button(Top_Panel, "GU_Filter_Button", "Filter");
    GU_Columns_Button = Tool_Button(Top_Panel, "GU_Columns_Button", "Columns");
    GU_Rows_Button = Tool_Button(Top_Panel, "GU_Rows_Button", "Rows");
    Help_Button = Tool_Button(Top_Panel, "Help_Button", "Help");
    // Help_Button is left out of this loop because its menu comes from Build_Help_Popup and not
    // from Command_Button_Click.
    for (QToolButton* b : {GU_File_Button, GU_Edit_Button, GU_Search_Button, GU_View_Button, GU_Filter_Button,
                           GU_Columns_Button, GU_Rows_Button}) {
        top->addWidget(b);
        // Connected to pressed, so the menu is prepared and shown as the mouse button goes down
        // and not on release.
        connect(b, &QToolButton::pressed, this, [this, b] { Command_Button_Click(b); });
    }
    top->addWidget(Help_Button);
    top->addStretch(1);
    // The list alternates caption and help topic, so entries must be added or removed in pairs.
    // The doubled ampersand shows as a single one in a menu caption.
    Build_Help_Popup(Help_Button, {"Overview", "gu_overview.htm", "Opening an Existing VnDat File",
                                   "Opening_VnDat_File.mp4", "Importing Excel File into Datasheet",
                                   "Importing_Excel_File.mp4", "Adjusting Datasheet Column Widths",
                                   "Adjusting_Column_Widths.mp4", "Changing Datasheet Column Names && Data Types",
                                   "view_columns.htm"});
    outer->addWidget(Top_Panel);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    Speedbar_ScrollBox = new QScrollArea(this);
    Speedbar_ScrollBox->setObjectName("Speedbar_ScrollBox");
    Speedbar_Panel = new QWidget(Speedbar_ScrollBox);
    Speedbar_Panel->setObjectName("Speedbar_Panel");
    auto* speed = new QVBoxLayout(Speedbar_Panel);
    // A command of 0 makes a button without a command; Optimize uses this and connects its own
    // handler. The inner lambda copies the command number because it lives on after this function,
    // and it reads SuperGrid at the time of the click.
    auto speed_button = [&](const char* name, const char* caption, int command) {
        QToolButton* b = Tool_Button(Speedbar_Panel, name, caption);
        speed->addWidget(b);
        if (command > 0) connect(b, &QToolButton::clicked, this, [this, command] { Launch_Command(command, SuperGrid); });
        return b;
    };
    File_New_Button = speed_button("File_New_Button", "New", 489);
    File_Open_Button = speed_button("File_Open_Button", "Open", 493);
    File_Recent_Button = speed_button("File_Recent_Button", "Recent", 588);
    Save_Button = speed_button("Save_Button", "Save", 660);
    Save_As_Button = speed_button("Save_As_Button", "Save As", 661);
    Print_Button = speed_button("Print_Button", "Print", 647);
    Optimize_Button = speed_button("Optimize_Button", "Optimize", 0);
    connect(Optimize_Button, &QToolButton::clicked, this, [this] { SuperGrid->Optimize(); });
    speed->addStretch(1);
    // The speed-button bar object places the panel inside the scroll box.
    body->addWidget(Speedbar_ScrollBox);

    Info_Panel_Splitter = new QSplitter(Qt::Horizontal, this);
    Info_Panel_Splitter->setObjectName("Info_Panel_Splitter");
    SuperGridPanel = new QWidget(Info_Panel_Splitter);
    SuperGridPanel->setObjectName("SuperGridPanel");
    auto* grid_layout = new QVBoxLayout(SuperGridPanel);
    grid_layout->setContentsMargins(0, 0, 0, 0);
    SuperGrid_Status_Panel = new QWidget(SuperGridPanel);
    SuperGrid_Status_Panel->setObjectName("SuperGrid_Status_Panel");
    auto* status = new QHBoxLayout(SuperGrid_Status_Panel);
    status->setContentsMargins(0, 0, 0, 0);
    // Created before the view, whose constructor takes it, although the layout places the status
    // row below the view.
    SuperGrid_Status_Frame = new TSuperGrid_Status_Frame(SuperGrid_Status_Panel);
    status->addWidget(SuperGrid_Status_Frame, 1);
    Coordinate_Summary = new QLabel(SuperGrid_Status_Panel);
    Coordinate_Summary->setObjectName("Coordinate_Summary");
    Coordinate_Summary->setAutoFillBackground(true);
    // Sends the label's events through this frame's eventFilter first.
    Coordinate_Summary->installEventFilter(this);
    status->addWidget(Coordinate_Summary);
    SuperGrid_View = new TSuperGrid_View(*SuperGrid, SuperGridPanel, SuperGrid_Status_Frame);
    grid_layout->addWidget(SuperGrid_View, 1);
    grid_layout->addWidget(SuperGrid_Status_Panel);
    Info_Panel_Splitter->addWidget(SuperGridPanel);

    Info_Panel = new QWidget(Info_Panel_Splitter);
    Info_Panel->setObjectName("Info_Panel");
    auto* info = new QVBoxLayout(Info_Panel);
    info->setContentsMargins(0, 0, 0, 0);
    // The check box sits outside PC, so it stays in the panel when Show_Info_Click hides the pages
    // and can be used to open them again.
    Show_Info = new QCheckBox("Datasheet Setup", Info_Panel);
    info->addWidget(Show_Info);
    PC = new TSide_Page_Control(Info_Panel);
    PC->Side_Bar()->Set_Tab_Height(80);
    info->addWidget(PC, 1);
    Info_Panel_Splitter->addWidget(Info_Panel);
    Info_Panel_Splitter->setStretchFactor(0, 1);
    connect(Info_Panel_Splitter, &QSplitter::splitterMoved, this, [this] { Info_Panel_Moved(); });
    body->addWidget(Info_Panel_Splitter, 1);
    outer->addLayout(body, 1);
}

// Creates the actions first, then arranges most of them in the context menu. NewAction is not put
// in the menu and is reached here by its shortcut.
void TDatasheet_Frame::Build_Actions()
{
    sgPopup = new QMenu(this);
    sgPopup->setObjectName("sgPopup");
    // Creates one action and stores it through the reference. The shortcut context limits a key to
    // the time when focus is in this frame or one of its children, so several frames can use the
    // same keys. addAction ties the action to the frame; without it, an action that is in no menu
    // would have no widget for its shortcut.
    auto action = [this](QAction*& a, const char* name, const char* caption, const QKeySequence& key,
                         std::function<void()> run) {
        a = new QAction(caption, this);
        a->setObjectName(name);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(a, &QAction::triggered, this, std::move(run));
        addAction(a);
    };
    // Gives the line editor open in a cell, or null when no cell is being edited. The edit actions
    // use it to choose between the text in the cell and the block of cells.
    auto editor = [this] { return SuperGrid_View ? SuperGrid_View->Open_Line_Editor() : nullptr; };
    // The view itself must have the focus, so Ctrl+N does nothing while a cell editor inside it
    // has it. The metadata is reset only if File_New reports success, and so stays as it was when
    // the new file is refused.
    action(NewAction, "NewAction", "NewAction", QKeySequence("Ctrl+N"), [this] {
        if (!SuperGrid_View->hasFocus()) return;
        if (SuperGrid->File_New()) Reset_MetaData();
    });
    action(ChangeSelectedSymbolsAction, "ChangeSelectedSymbolsAction", "Change Selected Symbols...", QKeySequence("F2"),
           [this] {
               // The enabled state may date from another cell, so it is worked out again for the
               // current one before editing starts.
               Update_Symbols_Action();
               if (ChangeSelectedSymbolsAction->isEnabled()) SuperGrid->Edit_Cell();
           });
    action(EditColumnPropAction, "EditColumnPropAction", "Column Properties ...", {}, [this] { SuperGrid->ShowProperties(); });
    // Selected text in an open cell editor takes precedence. An open editor without a selection
    // does not stop the block from being cut.
    action(EditCutAction, "EditCutAction", "Cu&t ...", QKeySequence("Ctrl+X"), [this, editor] {
        if (QLineEdit* e = editor(); e && e->hasSelectedText())
            e->cut();
        else
            SuperGrid->Cut_Block();
    });
    action(EditCopyAction, "EditCopyAction", "&Copy ...", QKeySequence("Ctrl+C"), [this, editor] {
        if (QLineEdit* e = editor(); e && e->hasSelectedText())
            e->copy();
        else
            SuperGrid->Copy_Block();
    });
    action(EditPasteAction, "EditPasteAction", "&Paste ...", QKeySequence("Ctrl+V"), [this] { SuperGrid->Paste(); });
    // Unlike cut and copy, an open editor takes the delete even without a selection: it then
    // removes the character before the cursor. The early return keeps the block of cells from
    // being deleted as well.
    action(EditDeleteAction, "EditDeleteAction", "&Delete ...", {}, [this, editor] {
        if (QLineEdit* e = editor()) {
            if (e->hasSelectedText())
                e->del();
            else
                e->backspace();
            return;
        }
        SuperGrid->Delete_Block();
    });
    action(EditCutAllAction, "EditCutAllAction", "Cut All ...", {}, [this] { SuperGrid->Cut_All(); });
    action(EditCopyAllAction, "EditCopyAllAction", "Copy All ...", {}, [this] { SuperGrid->Copy_All(); });
    // Select_All changes the selection in the sheet; the view has to be told separately to show
    // it.
    action(EditSelectAllAction, "EditSelectAllAction", "Select &All ...", QKeySequence("Ctrl+A"), [this] {
        SuperGrid->Select_All();
        SuperGrid_View->Show_Selection();
    });
    action(EditInsertColAction, "EditInsertColAction", "Insert Column ...", {},
           [this] { SuperGrid->Insert_Column(SuperGrid->Col(), false); });
    action(EditDeleteColumnAction, "EditDeleteColumnAction", "Delete Column ...", {}, [this] { SuperGrid->Delete_Columns(); });
    action(EditInsertRowAction, "EditInsertRowAction", "Insert Row ...", {}, [this] { SuperGrid->Insert_Rows(); });
    action(EditDeleteRowAction, "EditDeleteRowAction", "Delete Row ...", {}, [this] { SuperGrid->Delete_Rows(); });
    action(EditSortRowsAction, "EditSortRowsAction", "Sort Rows ...", {}, [this] { Launch_Command(653, SuperGrid); });
    action(EditEnableAllAction, "EditEnableAllAction", "Enable All ...", {}, [this] { Enable_Rows(true, false); });
    action(EditDisableAllAction, "EditDisableAllAction", "Disable All ...", {}, [this] { Enable_Rows(false, false); });
    action(EditEnableSelAction, "EditEnableSelAction", "Enable Selected ...", {}, [this] { Enable_Rows(true, true); });
    action(EditDisableSelAction, "EditDisableSelAction", "Disable Selected ...", {}, [this] { Enable_Rows(false, true); });
    action(EditUnivariateAction, "EditUnivariateAction", "Univariate ...", {}, [this] { Launch_Command(815, SuperGrid); });
    // Does nothing while text is selected inside a cell editor.
    action(EditBlockStatAction, "EditBlockStatAction", "Block Statistics ...", {}, [this, editor] {
        if (QLineEdit* e = editor(); e && e->hasSelectedText()) return;
        SuperGrid->Block_Stats();
    });

    // EditColumnPropAction must stay first: the constructor removes the first entry when
    // configuration is not allowed.
    for (QAction* a : {EditColumnPropAction, ChangeSelectedSymbolsAction, EditCutAction, EditCopyAction, EditPasteAction,
                       EditDeleteAction, EditCutAllAction, EditCopyAllAction, EditSelectAllAction})
        sgPopup->addAction(a);
    sgPopup->addSeparator();
    sgPopup->addAction(EditInsertColAction);
    sgPopup->addAction(EditDeleteColumnAction);
    sgPopup->addSeparator();
    sgPopup->addAction(EditInsertRowAction);
    sgPopup->addAction(EditDeleteRowAction);
    sgPopup->addSeparator();
    sgPopup->addAction(EditSortRowsAction);
    sgPopup->addSeparator();
    for (QAction* a : {EditEnableAllAction, EditEnableSelAction, EditDisableAllAction, EditDisableSelAction})
        sgPopup->addAction(a);
    sgPopup->addSeparator();
    sgPopup->addAction(EditUnivariateAction);
    sgPopup->addAction(EditBlockStatAction);
}

// ---- events of the sheet ----

void TDatasheet_Frame::FormCloseQuery(QObject*, bool& CanClose) { CanClose = SuperGrid->Can_Continue(); }

// Opts goes both ways: the sheet starts from the caller's save options, and whatever the query
// changes in them is copied back to the caller.
void TDatasheet_Frame::FrmCloseQuery(bool& CanClose, TSaveOpts& Opts)
{
    SuperGrid->SaveOpts = Opts;
    FormCloseQuery(this, CanClose);
    Opts = SuperGrid->SaveOpts;
}

// Edit commands from outside go through Launch_Command and not through the actions above, so the
// editor checks in those actions are not run here.
void TDatasheet_Frame::FrmEdit(TEditCommand Command)
{
    switch (Command) {
    case ecDelete: Launch_Command(631, SuperGrid); break;
    case ecCut: Launch_Command(627, SuperGrid); break;
    case ecCopy: Launch_Command(625, SuperGrid); break;
    case ecPaste: Launch_Command(645, SuperGrid); break;
    case ecSelectAll: Launch_Command(652, SuperGrid); break;
    }
}

void TDatasheet_Frame::FrmKeyPress(QObject*, char& Key)
{
    // The second argument tells the sheet whether a cell editor is open. Key is passed by
    // reference but left unchanged.
    SuperGrid->Key_Press(std::string(1, Key), SuperGrid_View->Open_Line_Editor() != nullptr);
}

// Opens the info panel on the setup page for the current column. Show_Info_Click is called
// explicitly because setChecked emits no clicked signal; it also saves the panel as shown.
void TDatasheet_Frame::ShowProperties()
{
    Show_Info->setChecked(true);
    Show_Info_Click();
    PC->setCurrentWidget(Column_Setup_Page);
    // The setup frame hides itself for column 1, so the cursor moves to column 2 in the same row
    // before the column is loaded.
    if (SuperGrid->Col() == 1) SuperGrid->Move_Cursor(2, SuperGrid->Row());
    if (Col_Setup_Frame) Col_Setup_Frame->Load(SuperGrid->Col());
}

void TDatasheet_Frame::On_Column_Highlight()
{
    if (Col_Setup_Frame) Col_Setup_Frame->Load(SuperGrid->Col());
}

void TDatasheet_Frame::OnSelectCell(int ACol, int)
{
    if (Allow_Extras && ACol > 0 && Col_Setup_Frame) Col_Setup_Frame->Load(ACol);
}

// Applies the check box to the panel and saves the state. It is called directly as well as by the
// signal, so it works from the check box alone and can be repeated.
void TDatasheet_Frame::Show_Info_Click()
{
    const bool shown = Show_Info->isChecked();
    if (shown) {
        // A saved width below 240, or none, gives 240, while 400 stays 400. In a splitter 1000
        // wide, 400 gives sizes of 600 and 400; the lower bound of 1 keeps the sheet side from
        // getting zero or a negative size.
        const int width = std::max(Read_Opt_Int("SYS", "INFO_GROUP_WIDTH", 0), 240);
        Info_Panel->setMinimumWidth(240);
        // Lifts the maximum that setFixedWidth set when the panel was closed; otherwise it would
        // stay 11 wide. The minimum is replaced for the same reason.
        Info_Panel->setMaximumWidth(QWIDGETSIZE_MAX);
        Info_Panel->resize(width, Info_Panel->height());
        Info_Panel_Splitter->setSizes({std::max(Info_Panel_Splitter->width() - width, 1), width});
        Info_Panel->setProperty("Info_Width", width);
    } else {
        // The narrow width is kept in the property only and not written to INFO_GROUP_WIDTH, so
        // the user's width returns on the next opening.
        Info_Panel->setFixedWidth(11);
        Info_Panel->setProperty("Info_Width", 11);
    }
    PC->setVisible(shown);
    Info_Panel_Splitter->handle(1)->setVisible(shown);
    Write_Opt_Bool(nullptr, "SYS", "INFO_GROUP_SHOW", shown);
}

// Saves the width after a drag, with the same floor of 240 as Show_Info_Click. If the splitter has
// no second size, value(1) gives 0 and the floor applies.
void TDatasheet_Frame::Info_Panel_Moved()
{
    const QList<int> sizes = Info_Panel_Splitter->sizes();
    const int width = std::max(sizes.value(1), 240);
    Info_Panel->setProperty("Info_Width", width);
    Info_Panel_Splitter->handle(1)->setToolTip(QString::number(width));
    Write_Opt_Int(nullptr, "SYS", "INFO_GROUP_WIDTH", width);
}

// Sets the state of the data rows, or just the selected ones; fixed rows are skipped. Both ends of
// the selection count: with Top 3 and Bottom 5, rows 3, 4 and 5 change. The repaint comes once
// after the loop, and only if the sheet has a host.
void TDatasheet_Frame::Enable_Rows(bool State, bool Selected_Only)
{
    const TGridRect s = SuperGrid->Selection();
    for (int r = SuperGrid->FixedRows(); r < SuperGrid->RowCount(); ++r)
        if (!Selected_Only || (r >= s.Top && r <= s.Bottom)) SuperGrid->Set_Row(r, State);
    if (SuperGrid->Host) SuperGrid->Host->Repaint();
}

// True only when the current cell is a data cell in a column of one of the two symbol types, and
// never in a report.
bool TDatasheet_Frame::Symbols_Action_Enabled() const
{
    if (!SuperGrid || Personality == Report_Personality) return false;
    const int c = SuperGrid->Col(), r = SuperGrid->Row();
    // These bounds must be checked before ColType is indexed below. Column 1 is refused along with
    // the fixed columns, and the Max_Columns test keeps the index in range whatever ColCount says.
    if (c < 2 || c < SuperGrid->FixedCols() || c >= SuperGrid->ColCount() || c > TSuperGrid::Max_Columns) return false;
    if (r < SuperGrid->FixedRows() || r >= SuperGrid->RowCount()) return false;
    const int type = SuperGrid->ColType[static_cast<std::size_t>(c)];
    return type == ctRASTERSYM || type == ctSYMBOL;
}

void TDatasheet_Frame::Update_Symbols_Action() { ChangeSelectedSymbolsAction->setEnabled(Symbols_Action_Enabled()); }

void TDatasheet_Frame::Command_Button_Click(QToolButton* Button)
{
    // Noted before the call below, which may give the button its menu. The extra item is thus
    // considered only when the menu has just appeared, not on each press.
    const bool had_menu = Button->menu() != nullptr;
    Show_Popup_Builder_Menu(Button, [this](int Command) { Launch_Command(Command, SuperGrid); },
                            static_cast<unsigned>(Personality));
    if (!had_menu && Button == GU_Edit_Button && Button->menu()) {
        QMenu* menu = Button->menu();
        bool present = false;
        // The object name marks the item, so a menu that already holds one does not get a second.
        for (QAction* a : menu->actions())
            if (a->objectName() == "ChangeSelectedSymbolsItem") present = true;
        if (!present) {
            // A separate item that passes its click on to the shared action, so both run the same
            // handler. It goes in front of the first entry; with an empty menu the null position
            // makes insertAction append it.
            auto* item = new QAction(ChangeSelectedSymbolsAction->text(), menu);
            item->setObjectName("ChangeSelectedSymbolsItem");
            connect(item, &QAction::triggered, ChangeSelectedSymbolsAction, &QAction::trigger);
            menu->insertAction(menu->actions().isEmpty() ? nullptr : menu->actions().first(), item);
        }
    }
    if (Button == GU_Edit_Button) Update_Symbols_Action();
}

// ---- the main window's datasheet ----

TDatasheet_Frame* Host_Main_Datasheet_Frame(QDockWidget* Dock, std::function<bool()>& Close_Query,
                                            std::function<void()>& Clear_Modified)
{
    auto* frame = new TDatasheet_Frame(Dock, Dock, Datasheet_Personality);
    Dock->setWidget(frame);
    // The callbacks below can outlive the frame, so they hold a guarded pointer that turns null
    // when the frame is deleted. Then Close_Query allows closing, Clear_Modified does nothing and
    // Main_Datasheet returns null.
    QPointer<TDatasheet_Frame> guarded(frame);
    Close_Query = [guarded] {
        bool can_close = true;
        if (guarded) guarded->FormCloseQuery(guarded, can_close);
        return can_close;
    };
    Clear_Modified = [guarded] {
        if (guarded) guarded->SuperGrid->SetModified(false);
    };
    TOutput_Services& services = Output_Services();
    services.Main_Datasheet = [guarded]() -> TSuperGrid* { return guarded ? guarded->SuperGrid : nullptr; };
    QPointer<QDockWidget> dock(Dock);
    // The dock is shown and raised before its window is activated, and the focus is set last so
    // that typing goes to the sheet. The window can be the main window or, when the dock floats,
    // the dock itself.
    services.Show_Main_Datasheet = [guarded, dock] {
        if (!dock || !guarded) return;
        dock->show();
        dock->raise();
        if (QWidget* w = dock->window()) {
            w->raise();
            w->activateWindow();
        }
        guarded->SuperGrid_View->setFocus();
    };
    return frame;
}

// ---- the previous datasheet ----

void TDatasheet_Frame::Load_Previous_File()
{
    // Only the first line of the history is considered. A missing, unreadable or empty history
    // ends the attempt silently.
    const std::string history = Datasheet_History_File();
    TText_Lines lines;
    if (history.empty() || !QFileInfo(QString::fromStdString(history)).isFile() || !Load_Text_List(history, &lines) ||
        lines.empty())
        return;
    const std::string file = Trim(lines.front());
    if (!Project || file.empty()) return;
    // The file must lie directly in the project's folder. Both sides get a trailing separator so
    // they compare alike: for project folder /p/a, /p/a/x.dat passes and /p/a/sub/x.dat does not.
    // A file that no longer exists is skipped without a message and keeps its place in the
    // history.
    const std::string folder = Include_Trailing_Separator(Extract_File_Path(file));
    if (!Same_Text(folder, Include_Trailing_Separator(Project->Folder())) || !QFileInfo(QString::fromStdString(file)).isFile())
        return;
    // Success ends here; everything below handles a file that exists but could not be loaded.
    if (SuperGrid->XML_Load(file)) return;
    const std::string error = "the file could not be read as a datasheet (the message log has the details)";
    Current_Logger->Add("Warning: Unable to reopen previous datasheet \"" + file + "\": " + error);
    Message_Dlg("Vantrel could not reopen the previous datasheet because the file is damaged or is not a valid VnDat "
                "file.\r\n\r\nFile: " +
                    file + "\r\n\r\nDetails: " + error +
                    "\r\n\r\nVantrel will continue without reopening this file. The original file has not been changed.",
                mtWarning, {mbOK});
    // The history is read afresh because it may have changed during the load or while the message
    // was open. The entry is removed only if it is still the first, so the same file is not tried
    // again next time and a newer entry is not lost.
    TText_Lines again;
    if (!Load_Text_List(history, &again) || again.empty() || !Same_Text(Trim(again.front()), file)) return;
    again.erase(again.begin());
    // A failed save is only logged; the entry then stays and will be tried again.
    if (!Save_Text_List(history, &again))
        Current_Logger->Add("Warning: Unable to remove the unreadable datasheet from the recent-file list.");
}
