/*
 * Builds the borehole manager window in Qt (menu buttons, speed bar, borehole list with search
 * box, data tabs, quick map) and keeps it in step with the two datasets in dmf, qLocNames and
 * qLocData. Buttons and menu items end in Operation, Toggle or the launcher, while dataset changes
 * come back through two observers that update the counter, the map and the open data page. The
 * constructor builds the widgets before it binds the datasets, since the observers touch those
 * widgets. UpdateOnOpenDatabase then opens the list, creates the map frame and restores the list
 * width.
 */
#include "manager/ui/BM.h"

#include "manager/ui/AbstractDbBob.h"
#include "manager/BM_Registry.h"
#include "manager/ui/Grid_Check_Boxes.h"
#include "manager/ui/QuickMap_Core_Frame.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/ui/App_Bar.h"
#include "commands/ui/Help_Menus.h"
#include "commands/ui/Popup_Builder.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/DataSetModel.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// The frame handed out by Borehole_Manager. The constructor sets it and the destructor clears it
// only if it still points at the frame being destroyed, so a later frame is not lost when an
// earlier one goes.
TBM* The_Frame = nullptr;

// An inserted record that is not yet posted counts as editing, so the post and cancel helpers
// below treat new and changed records alike.
bool Editing(const TDataSet& D) { return D.State() == dsEdit || D.State() == dsInsert; }

// Null until the data module exists, so callers test the pointer first and then Active() before
// they read records.
TDataSet* List() { return dmf ? &dmf->qLocNames : nullptr; }

bool Project_Settings_Open() { return Project && Project->Ini(); }

bool Has_Settings() { return DNA && DNA->Global_INI; }

// The page frame a data tab sheet holds as its first control.
TAbstractDbBob* Page_Frame_Of(QWidget* Sheet)
{
    // Looks at direct children only and takes the first that is a page frame; a sheet without one,
    // such as a plain widget, gives null.
    for (QObject* child : Sheet->children())
        if (auto* page = dynamic_cast<TAbstractDbBob*>(child)) return page;
    return nullptr;
}

}  // namespace

// Null before a frame has finished its constructor and after it is destroyed, so callers must test
// the result.
TBM* Borehole_Manager() { return The_Frame; }

// The list's state and record changes reach the frame as the data source's events did.
class TBM::TList_Watch : public TDataSetObserver {
public:
    explicit TList_Watch(TBM& Frame) : fFrame(Frame) {}
    void DataSetEvent(TDataSet& DataSet, TDataEvent Event, const TField* Field) override
    {
        // A record change with no field means the whole record changed, and only that passes true,
        // which lets List_Record_Changed cancel an insert. A change to a single field is ignored
        // here; scrolls and dataset changes pass false.
        if (Event == deUpdateState || Event == deActiveChange) fFrame.List_State_Changed(DataSet.State());
        else if (Event == deRecordChange && !Field) fFrame.List_Record_Changed(true);
        else if (Event == deDataSetScroll || Event == deDataSetChange) fFrame.List_Record_Changed(false);
    }

private:
    TBM& fFrame;
};

// Watches qLocData, the data of the current borehole, and has the visible data page follow it.
class TBM::TData_Watch : public TDataSetObserver {
public:
    explicit TData_Watch(TBM& Frame) : fFrame(Frame) {}
    void DataSetEvent(TDataSet& DataSet, TDataEvent Event, const TField* Field) override
    {
        // Starting a new location record drops fSettingCoordCtrls, so the flag cannot carry over
        // from the record shown before.
        if (Event == deUpdateState && DataSet.State() == dsInsert) fFrame.fSettingCoordCtrls = false;
        // Edits to one field are left out, so the data page is not shown again for each value that
        // changes, only for a whole record, a changed dataset, or opening and closing.
        if ((Event == deRecordChange && !Field) || Event == deDataSetChange || Event == deActiveChange)
            fFrame.Data_Record_Changed();
    }

private:
    TBM& fFrame;
};

// Order matters here: the panels must exist before Bind_List, because an observer event may reach
// the list, the counter or the tabs at once.
TBM::TBM(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("BM");
    auto* bm_panel = new QVBoxLayout(this);
    bm_panel->setContentsMargins(0, 0, 0, 0);
    bm_panel->setSpacing(1);
    Build_Top_Panel();
    bm_panel->addWidget(Top_Panel);
    auto* middle = new QHBoxLayout();
    middle->setSpacing(1);
    Build_Speedbar();
    middle->addWidget(Speedbar_ScrollBox);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    // Keeps the user from dragging either side down to nothing, which would hide the list or the
    // pages.
    Splitter1->setChildrenCollapsible(false);
    Build_List_Panel();
    Build_Pages();
    Splitter1->addWidget(Borehole_List_Panel);
    Splitter1->addWidget(Main_Page_Control);
    // Index 1 is the page control, so extra window width goes to the pages and the list keeps its
    // own.
    Splitter1->setStretchFactor(1, 1);
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(); });
    middle->addWidget(Splitter1, 1);
    bm_panel->addLayout(middle, 1);
    auto* base = new QWidget(this);
    base->setObjectName("Base_Panel");
    auto* base_row = new QHBoxLayout(base);
    base_row->setContentsMargins(4, 1, 4, 1);
    Borehole_Counter_Prompt = new QLabel("# of Boreholes = ", base);
    Borehole_Counter_Prompt->setObjectName("Borehole_Counter_Prompt");
    base_row->addWidget(Borehole_Counter_Prompt);
    base_row->addStretch(1);
    bm_panel->addWidget(base);
    Build_Location_Options();

    // Both flags are cleared before the observers are bound, because the event handlers read or
    // write them.
    fResetingBhId = false;
    fSettingCoordCtrls = false;
    // Plain objects without a Qt parent, so the destructor has to delete them.
    fListWatch = new TList_Watch(*this);
    fDataWatch = new TData_Watch(*this);
    Bind_List();
    // Sets the Name column from the panel's present width; it needs both the list panel and its
    // model, so it comes after the build steps.
    Splitter1Moved();
    // The speed bar's switch places the panel in the scroll box; without settings it sits there plainly.
    if (Has_Settings())
        Speedbar_Tool = new TVbar(this, Speedbar_ScrollBox, Speedbar_Panel, "SHOW_BM_BUTTONS", Speed_Buttons_Hide_Hint,
                                  Speed_Buttons_Show_Hint);
    else
        Speedbar_ScrollBox->setWidget(Speedbar_Panel);
    // Set last, so code that runs during construction cannot reach this frame through
    // Borehole_Manager and must use the reference it is given.
    The_Frame = this;
}

TBM::~TBM()
{
    if (The_Frame == this) The_Frame = nullptr;
    if (dmf) {
        // The datasets belong to dmf and can outlive the frame, so the observers are taken off
        // before they are deleted; otherwise the next dataset event would call a freed object.
        dmf->qLocNames.RemoveObserver(fListWatch);
        dmf->qLocData.RemoveObserver(fDataWatch);
        // Balances a DisableControls still in force when the frame goes, since the list dataset
        // would otherwise stay silent for its other users.
        if (fControlsOff) dmf->qLocNames.EnableControls();
    }
    delete fListWatch;
    delete fDataWatch;
}

// Without a data module nothing is bound, and the list stays empty. The constructor calls this
// once; a second call would register the same observers again.
void TBM::Bind_List()
{
    if (!dmf) return;
    dsBoreNames->SetDataSet(&dmf->qLocNames);
    dmf->qLocNames.AddObserver(fListWatch);
    dmf->qLocData.AddObserver(fDataWatch);
}

// ======================================================================== layout

void TBM::Build_Top_Panel()
{
    Top_Panel = new QWidget(this);
    Top_Panel->setObjectName("Top_Panel");
    auto* row = new QHBoxLayout(Top_Panel);
    row->setContentsMargins(2, 2, 2, 2);
    const auto button = [this, row](const char* Name, const char* Caption, const char* Hint) {
        auto* b = new QToolButton(Top_Panel);
        b->setObjectName(Name);
        b->setText(Caption);
        b->setToolTip(Hint);
        // The buttons start without a menu. The first click builds one in the clicked handler;
        // from then on Qt opens the attached menu itself, which is why those handlers do nothing
        // once menu() is set.
        b->setPopupMode(QToolButton::InstantPopup);
        row->addWidget(b);
        return b;
    };
    BM_File_Button = button("BM_File_Button", "File", "Load, save, import, export, etc. Datasheet files.");
    BM_Edit_Button = button("BM_Edit_Button", "Edit", "Cut, copy, paste, delete, etc. data.");
    BM_View_Button = button("BM_View_Button", "View", "Adjust viewing parameters.");
    Help_Button = button("Help_Button", "Help", "Borehole Manager help.");
    for (QToolButton* b : {BM_File_Button, BM_Edit_Button, BM_View_Button})
        connect(b, &QToolButton::clicked, this, [this, b] { Load_And_Display_Popup(b); });
    connect(Help_Button, &QToolButton::clicked, this, [this] {
        if (Help_Button->menu()) return;
        Build_Help_Popup(Help_Button, {"Overview", "data_bh_overview.htm", "Video Description",
                                       "Borehole Manager - Introduction.mp4"});
        // Queued because showMenu does not return until the menu closes; this way the click is
        // fully handled before the menu opens.
        QMetaObject::invokeMethod(Help_Button, &QToolButton::showMenu, Qt::QueuedConnection);
    });
    row->addStretch(1);
}

void TBM::Build_Speedbar()
{
    Speedbar_ScrollBox = new QScrollArea(this);
    Speedbar_ScrollBox->setObjectName("Speedbar_ScrollBox");
    Speedbar_ScrollBox->setFrameShape(QFrame::NoFrame);
    Speedbar_Panel = new QWidget(Speedbar_ScrollBox);
    Speedbar_Panel->setObjectName("Speedbar_Panel");
    auto* column = new QVBoxLayout(Speedbar_Panel);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(1);
    // One row of the speed bar. The rows live only as long as Build_Speedbar, but connect stores
    // its own copy of Click, so the handlers stay valid afterwards.
    struct TSpeed {
        const char* Name;
        const char* Caption;
        const char* Hint;
        std::function<void()> Click;
    };
    // Rows that call Toggle pass the button's own object name, and Toggle compares that text.
    // Renaming such a button means changing the name here and in Toggle together, or the click
    // silently does nothing.
    const TSpeed buttons[] = {
        {"New_Button", "New", "Create new borehole log.", [this] { Operation(BM_Operation::Create_New_Log); }},
        {"Locate_Button", "Locate", "Locate the borehole closest to a specified coordinate.",
         [this] { Toggle("Locate_Button"); }},
        {"Select_Button", "Select",
         "Select boreholes by checking/unchecking their enabled status based on search criteria.",
         [this] { Operation(BM_Operation::Select_By_Location); }},
        {"Filter_Button", "Filter",
         "Filter boreholes by checking/unchecking their enabled status based on search criteria.",
         [this] { Operation(BM_Operation::Filter_By_Location); }},
        {"Datasheet_Button", "Data Edit", "Edit the currently displayed data as a datasheet.",
         [this] { Operation(BM_Operation::Edit_As_Datasheet); }},
        {"Calc_XYZ_All_Button", "Calc All", "Calculate the XYZ coordinates for all boreholes.",
         [this] { Toggle("Calc_XYZ_All_Button"); }},
        {"Calc_XYZ_Button", "Calc XYZ", "Calculate the XYZ coordinates for the currently highlighted borehole.",
         [this] { Operation(BM_Operation::Calculate_Current_XYZ); }},
        {"Disable_All_Button", "Disable", "Disable (uncheck) all boreholes.", [this] { Toggle("Disable_All_Button"); }},
        {"Enable_All_Button", "Enable", "Enable (check) all boreholes.", [this] { Toggle("Enable_All_Button"); }},
        {"Duplicate_Button", "Duplicate", "Create a copy of the currently highlighted borehole (with a new name).",
         [this] { Operation(BM_Operation::Duplicate_Borehole); }},
        {"Erase_Disabled_Button", "Erase\nDisabled", "Erase all disabled boreholes.",
         [this] { Operation(BM_Operation::Delete_Boreholes); }},
        {"Erase_Button", "Erase", "Erase currently highlighted borehole.", [this] { Operation(BM_Operation::Delete_Borehole); }},
        {"Sort_Button", "Sort", "Change the borehole sorting criteria.", [this] { Toggle("Sort_Button"); }},
        {"Tab_Button", "Tabs", "Enable, disable, or add items to the list immediately to the right of this button.",
         [this] { Operation(BM_Operation::Tab_Manager); }},
    };
    for (const TSpeed& s : buttons) {
        auto* b = new QToolButton(Speedbar_Panel);
        b->setObjectName(s.Name);
        b->setText(s.Caption);
        b->setToolTip(s.Hint);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(b, &QToolButton::clicked, this, s.Click);
        column->addWidget(b);
    }
    column->addStretch(1);
    Speedbar_Panel->adjustSize();
    Speedbar_ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TBM::Build_List_Panel()
{
    Borehole_List_Panel = new QWidget(this);
    Borehole_List_Panel->setObjectName("Borehole_List_Panel");
    auto* column = new QVBoxLayout(Borehole_List_Panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    Borehole_List = new QTableView(Borehole_List_Panel);
    Borehole_List->setObjectName("Borehole_List");
    Borehole_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    Borehole_List->setSelectionMode(QAbstractItemView::SingleSelection);
    // Names are edited on the Location page; the Enabled boxes toggle by click and space.
    Borehole_List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Borehole_List->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Borehole_List->verticalHeader()->setDefaultSectionSize(18);
    Borehole_List->setTabKeyNavigation(false);
    // Adapts the dataset to a Qt table model. It is set on the view before the signals below are
    // connected, because they need the model and the selection model that setModel creates.
    dsBoreNames = new TDataSetModel(this);
    Borehole_List->setModel(dsBoreNames);
    Install_Grid_Check_Boxes(*Borehole_List);
    // Sends the list's key and focus events through eventFilter, which handles Tab, Escape and the
    // move to the Name column.
    Borehole_List->installEventFilter(this);
    Borehole_List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Borehole_List, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmLocationOptions->popup(Borehole_List->viewport()->mapToGlobal(p)); });
    // The list shows Enabled (a box under a blank title) then Name; the other fields stay hidden.
    connect(dsBoreNames, &QAbstractItemModel::modelReset, this, [this] {
        // Runs after each model reset, when the columns may have changed, so visibility, titles
        // and widths are set again from the field names rather than from fixed column numbers.
        QHeaderView* h = Borehole_List->horizontalHeader();
        for (int c = 0; c < dsBoreNames->columnCount(); ++c) {
            TField* f = dsBoreNames->FieldOfColumn(c);
            const std::string name = f ? f->FieldName() : std::string();
            const bool shown = SameTextNoCase(name, "Enabled") || SameTextNoCase(name, "Name");
            Borehole_List->setColumnHidden(c, !shown);
            if (SameTextNoCase(name, "Enabled")) {
                f->SetDisplayLabel(" ");
                // Moves the section on screen only. The logical index c still stands for the same
                // field, so later lookups by ColumnOfField stay right.
                if (h->visualIndex(c) != 0) h->moveSection(h->visualIndex(c), 0);
                Borehole_List->setColumnWidth(c, 17);
            } else if (SameTextNoCase(name, "Name")) {
                f->SetDisplayLabel("Borehole");
            }
        }
        Fit_Name_Column();
        // RecNo counts from 1 and model rows from 0, so record 5 is row 4. A closed or absent list
        // gives -1 and no row is selected.
        const int row = List() && List()->Active() ? List()->RecNo() - 1 : -1;
        // The reset clears the view's current cell, so it is put back on the dataset's record, in
        // column 0 if there is no current column.
        if (row >= 0) Borehole_List->setCurrentIndex(dsBoreNames->index(row, Borehole_List->currentIndex().column() < 0 ? 0 : Borehole_List->currentIndex().column()));
    });
    // Names added, renamed or re-sorted keep the column wide enough.
    connect(dsBoreNames, &QAbstractItemModel::rowsInserted, this, [this] { Fit_Name_Column(); });
    connect(dsBoreNames, &QAbstractItemModel::layoutChanged, this, [this] { Fit_Name_Column(); });
    connect(dsBoreNames, &QAbstractItemModel::dataChanged, this, [this] { Fit_Name_Column(); });
    connect(dsBoreNames, &TDataSetModel::currentRowChanged, this, [this](int Row) {
        // Dataset to view. This and the handler below each return when the other side is already
        // on the row, which stops the two from calling each other without end.
        if (Row < 0 || Borehole_List->currentIndex().row() == Row) return;
        const int col = Borehole_List->currentIndex().isValid() ? Borehole_List->currentIndex().column() : 0;
        Borehole_List->setCurrentIndex(dsBoreNames->index(Row, col));
    });
    // View to dataset. This is tied to the present selection model; another setModel call on the
    // list would create a new one and cut this link.
    connect(Borehole_List->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& Now, const QModelIndex&) {
                TDataSet* d = List();
                if (!d || !d->Active() || !Now.isValid() || d->RecNo() - 1 == Now.row()) return;
                // Moving the dataset can throw, and Qt does not support exceptions leaving a slot,
                // so the error is shown here.
                try {
                    d->GotoViewRow(Now.row());
                } catch (const std::exception& e) {
                    Message_Dlg(e.what(), mtError, {mbOK});
                }
            });
    column->addWidget(Borehole_List, 1);
    auto* search = new QWidget(Borehole_List_Panel);
    search->setObjectName("Search_Panel");
    auto* row = new QHBoxLayout(search);
    row->setContentsMargins(0, 0, 0, 0);
    Search_String = new QLineEdit(search);
    Search_String->setObjectName("Search_String");
    Search_String->setToolTip("Search for a borehole");
    Search_String->installEventFilter(this);
    connect(Search_String, &QLineEdit::textChanged, this, [this] { Search_StringChange(); });
    Search_Button = new QToolButton(search);
    Search_Button->setObjectName("Search_Button");
    Search_Button->setToolTip("Search for a borehole");
    Search_Button->setText("...");
    connect(Search_Button, &QToolButton::clicked, this, [this] { Search_ButtonClick(); });
    row->addWidget(Search_String, 1);
    row->addWidget(Search_Button);
    column->addWidget(search);
}

// Finds the column anew on each call, because its number depends on the fields of the open
// dataset. With no Name field nothing is resized. Splitter1Moved sets the same width from the
// panel, so whichever ran last decides it.
void TBM::Fit_Name_Column()
{
    TField* name = List() ? List()->FindField("Name") : nullptr;
    const int column = name ? dsBoreNames->ColumnOfField(name) : -1;
    if (column >= 0) Borehole_List->resizeColumnToContents(column);
}

void TBM::Build_Pages()
{
    Main_Page_Control = new QTabWidget(this);
    Main_Page_Control->setObjectName("Main_Page_Control");
    Data_Page = new QWidget(Main_Page_Control);
    Data_Page->setObjectName("Data_Page");
    auto* data = new QVBoxLayout(Data_Page);
    data->setContentsMargins(0, 0, 0, 0);
    Data_Page_Control = new QTabWidget(Data_Page);
    Data_Page_Control->setObjectName("Data_Page_Control");
    Data_Page_Control->setTabPosition(QTabWidget::West);
    Location_Page = new QWidget(Data_Page_Control);
    Location_Page->setObjectName("Location_Page");
    // Location must stay the first tab: SaveAllTabSettings starts at index 1 to pass over it.
    Data_Page_Control->addTab(Location_Page, "Location");
    data->addWidget(Data_Page_Control);
    Main_Page_Control->addTab(Data_Page, "Borehole Data");
    QuickMap_Page = new QWidget(Main_Page_Control);
    QuickMap_Page->setObjectName("QuickMap_Page");
    auto* quick = new QVBoxLayout(QuickMap_Page);
    quick->setContentsMargins(0, 0, 0, 0);
    Main_Page_Control->addTab(QuickMap_Page, "QuickMap");
    // Connected after the pages are added, because adding the first tab already emits
    // currentChanged. The handler posts pending edits first, so the map and the data page are then
    // shown from posted records.
    connect(Main_Page_Control, &QTabWidget::currentChanged, this, [this] {
        Main_Page_ControlChange();
        // The quick map draws when its page is shown.
        if (Main_Page_Control->currentWidget() == QuickMap_Page && QuickMap_Frame) QuickMap_Frame->Draw_Map();
        Data_Sheet_Shown();
    });
    connect(Data_Page_Control, &QTabWidget::currentChanged, this, [this] {
        Main_Page_ControlChange();
        Data_Sheet_Shown();
    });

    pmTabView = new QMenu(this);
    pmTabView->setObjectName("pmTabView");
    struct TTab_Item {
        const char* Name;
        const char* Caption;
        const char* Operation;
    };
    const TTab_Item tab_items[] = {
        {"pmiTabView", "Tab Manager...", BM_Operation::Tab_Manager},
        {"pmiResetTabs", "Reset Tabs", BM_Operation::Reset_Tabs},
        {"pmiResetTabColumns", "Reset Tab Columns", BM_Operation::Reset_Tab_Columns},
    };
    for (const TTab_Item& item : tab_items) {
        QAction* a = pmTabView->addAction(item.Caption);
        a->setObjectName(item.Name);
        // The pointer is copied because the action outlives the local table; a reference to item
        // would dangle by the time the user picks it.
        const char* op = item.Operation;
        connect(a, &QAction::triggered, this, [this, op] { Operation(op); });
    }
    Data_Page_Control->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Data_Page_Control->tabBar(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { pmTabView->popup(Data_Page_Control->tabBar()->mapToGlobal(At)); });
}

void TBM::Build_Location_Options()
{
    pmLocationOptions = new QMenu(this);
    pmLocationOptions->setObjectName("pmLocationOptions");
    pmiHideDisabled = pmLocationOptions->addAction("Hide Disabled Boreholes");
    pmiHideDisabled->setObjectName("pmiHideDisabled");
    pmiHideDisabled->setCheckable(true);
    // triggered fires on a user's click but not on setChecked, so Hide_Disabled has to call the
    // handler itself.
    connect(pmiHideDisabled, &QAction::triggered, this, [this] { pmiHideDisabledClick(); });
    pmiChooseOptionalFields = pmLocationOptions->addAction("Choose Optional Fields...");
    // Stays hidden until SetMenusAndButtons shows it.
    pmiChooseOptionalFields->setVisible(false);
    connect(pmiChooseOptionalFields, &QAction::triggered, this, [this] { Operation(BM_Operation::Choose_Optional_Fields); });
    pmLocationOptions->addSeparator();
    QAction* calc = pmLocationOptions->addAction("Calculate XYZ Values for Current Log/Borehole");
    calc->setToolTip("Calculate the XYZ values for the current borehole");
    connect(calc, &QAction::triggered, this, [this] { Operation(BM_Operation::Calculate_Current_XYZ); });
    pmLocationOptions->addSeparator();
    const std::pair<const char*, const char*> items[] = {{"Add a New Log/Borehole", BM_Operation::Create_New_Log},
                                                         {"Duplicate a Log/Borehole", BM_Operation::Duplicate_Borehole},
                                                         {"Erase a Log/Borehole", BM_Operation::Delete_Borehole},
                                                         {"Find a Log/Borehole", BM_Operation::Find_Borehole}};
    for (const auto& [caption, op] : items) {
        QAction* a = pmLocationOptions->addAction(caption);
        // A plain copy for the lambda, since a structured binding cannot be captured portably
        // before C++20.
        const char* name = op;
        connect(a, &QAction::triggered, this, [this, name] { Operation(name); });
    }
}

// ======================================================================== main window calls

void TBM::SetMenusAndButtons()
{
    // Acts only while the File button has no menu yet; once its popup has been built, this call
    // leaves the item as it is.
    if (!BM_File_Button->menu()) pmiChooseOptionalFields->setVisible(true);
}

// Only posts through the data module. The bool is left untouched, so this never refuses the close.
void TBM::FormCloseQuery(QObject*, bool&)
{
    if (dmf) dmf->PostConnection();
}

// Prepares the tabs and optional fields first, then reads the list, and only then creates the map
// and the counter text, since Update_Borehole_Counter returns without writing while the list is
// closed.
void TBM::UpdateOnOpenDatabase()
{
    if (!dmf) return;
    Run_BM_Step(BM_Operation::ReSetNeedsXYZCalcLbl, *this);
    // Keeps qLocData quiet while the tabs are rebuilt. The catch block enables it again before
    // rethrowing, because a missed EnableControls would leave the controls frozen.
    dmf->qLocData.DisableControls();
    try {
        Run_BM_Step(BM_Operation::SetAllTabSettings, *this);
    } catch (...) {
        dmf->qLocData.EnableControls();
        throw;
    }
    dmf->qLocData.EnableControls();
    Run_BM_Step(BM_Operation::AddOptionalFields, *this);
    Run_BM_Step(BM_Operation::Update_DB_Button, *this);
    Run_BM_Step(BM_Operation::Set_Collar_Units, *this);
    // A list of another database (or none yet) is read anew.
    if (dmf->dmConnection.Connected()) {
        TDataSet& list = dmf->qLocNames;
        // An open list is refreshed to drop the rows it holds; a closed one only needs opening.
        if (list.Active()) list.Refresh();
        else list.Open();
    }
    Restart_Quickmap();
    Update_Borehole_Counter();
    const int width = Read_Opt_Int("BM_MANAGER", "LIST_WIDTH", 0);
    // Without a stored width the list keeps the designed 140 pixels.
    const int w = width > 0 ? width : 140;
    // The pages get what remains: with a splitter 1000 wide and w of 140 the sizes are 140 and
    // 860. The lower limit of 1 covers a splitter narrower than w, as before the first layout.
    Splitter1->setSizes({w, std::max(1, Splitter1->width() - w)});
    // Splitter1Moved reads the panel's width just below and may store it, so the panel is given w
    // directly rather than waiting for the splitter to lay it out.
    Borehole_List_Panel->resize(w, Borehole_List_Panel->height());
    Splitter1Moved();
}

void TBM::UpdateOnCloseDatabase()
{
    SaveAllTabSettings();
    // The composite pages are the data pages' own; they go with their unit's SetAllTabSettings.
}

void TBM::SaveAllTabSettings()
{
    for (int i = 1; i < Data_Page_Control->count(); ++i) {
        QWidget* sheet = Data_Page_Control->widget(i);
        // A sheet may itself be the page frame or merely hold one as a child; both forms are
        // tried, and a sheet with neither is skipped.
        auto* page = dynamic_cast<TAbstractDbBob*>(sheet);
        if (!page) page = Page_Frame_Of(sheet);
        if (page) page->SaveTabSettings();
    }
}

void TBM::ClearOptionalFields() { Run_BM_Step(BM_Operation::ClearOptionalFields, *this); }

void TBM::EnableAllBoreholes(bool Enable)
{
    if (dmf) dmf->Enable_All(Enable);
}

// ======================================================================== menus

void TBM::Load_And_Display_Popup(QToolButton* Button)
{
    if (!Button->menu()) {
        Show_Popup_Builder_Menu(Button, [this](int Command) { Popup_Item_Click(Command); }, 0);
        QMenu* menu = Button->menu();
        // The extra item goes only into the View menu, and the search by object name keeps it from
        // being added twice.
        if (menu && Button == BM_View_Button && !menu->findChild<QAction*>("ViewDuplicateRecordsItem")) {
            auto* item = new QAction("View Duplicate Records...", menu);
            item->setObjectName("ViewDuplicateRecordsItem");
            item->setToolTip("Read-only table of all I/P/T measurements at repeated depths and dates.");
            connect(item, &QAction::triggered, this, [this] { Operation(BM_Operation::View_Duplicate_Records); });
            // Places the item at the top. With an empty menu the null position makes insertAction
            // append it instead.
            menu->insertAction(menu->actions().isEmpty() ? nullptr : menu->actions().first(), item);
        }
        if (menu) QMetaObject::invokeMethod(Button, &QToolButton::showMenu, Qt::QueuedConnection);
    }
}

// Common way in for buttons and menu items. Exceptions end in a message box here, since these
// calls come from Qt slots. Code that must handle a failure itself uses Run_BM_Step directly.
void TBM::Operation(const char* Name)
{
    try {
        Run_BM_Operation(Name, *this);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

// Routes a menu command number in three stages: the table of named operations, then the cases
// handled in place, then the launcher. For example 108 runs Delete_Borehole from the table, 116
// flips the hide filter in the switch, and 130 falls through to the launcher.
void TBM::Popup_Item_Click(int Command)
{
    struct TBound {
        int Command;
        const char* Operation;
    };
    static const TBound bound[] = {
        {106, BM_Operation::Statistics_Execute},   {108, BM_Operation::Delete_Borehole},
        {110, BM_Operation::Duplicate_Borehole},   {111, BM_Operation::Edit_As_Datasheet},
        {113, BM_Operation::Delete_Boreholes},     {114, BM_Operation::Filter_By_Location},
        {115, BM_Operation::Find_Borehole},        {121, BM_Operation::Create_New_Log},
        {122, BM_Operation::Choose_Optional_Fields}, {124, BM_Operation::Select_By_Location},
        {126, BM_Operation::Tab_Manager},          {129, BM_Operation::Total_Drilled_Thickness},
        {131, BM_Operation::Calculate_Current_XYZ}, {132, BM_Operation::Show_XYZ},
        {140, BM_Operation::Check_Database},
    };
    // The first match ends the method, so a number in the table never reaches the switch; a case
    // added below for the same number would have no effect.
    for (const TBound& b : bound)
        if (b.Command == Command) return Operation(b.Operation);
    switch (Command) {
    case 104: Report_Not_Built("The main window's Copy action"); return;
    case 105: Report_Not_Built("The main window's Cut action"); return;
    case 107: Report_Not_Built("The main window's Delete action"); return;
    case 123: Report_Not_Built("The main window's Paste action"); return;
    case 109: EnableAllBoreholes(false); return;
    case 112: EnableAllBoreholes(true); return;
    case 116: Hide_Disabled(); return;
    case 103: Toggle("Sort_Button"); return;
    default:
        // 130, 893 and every other number run as the launcher runs them.
        Launch_Command_On_Main_Datasheet(static_cast<unsigned>(Command), false, this, false, {}, false, "");
    }
}

// Picks the action by the button's object name; a name not listed does nothing. The Sort menu
// command also comes through here, so menu and button share one path.
void TBM::Toggle(const std::string& Button)
{
    try {
        if (Button == "Calc_XYZ_All_Button")
            Launch_Command_Reporting(130, nullptr);
        else if (Button == "Enable_All_Button")
            EnableAllBoreholes(true);
        else if (Button == "Disable_All_Button")
            EnableAllBoreholes(false);
        else if (Button == "Locate_Button")
            Launch_Command_On_Main_Datasheet(458, false, this, false, {}, false, "");
        else if (Button == "Sort_Button")
            Launch_Command_Reporting(103, nullptr);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

// ======================================================================== list

void TBM::Update_Borehole_Counter()
{
    TDataSet* d = List();
    if (!d || !d->Active()) return;
    const int n = d->RecordCount();
    char text[128];
    // The plural follows the total alone: 1 gives "1 borehole (1 Enabled)" when it is enabled,
    // while 0 and 12 give "boreholes". snprintf cuts the text at the buffer size.
    std::snprintf(text, sizeof text, "%d borehole%s (%d Enabled)", n, n == 1 ? "" : "s", dmf->Enabled_Logs());
    Borehole_Counter_Prompt->setText(text);
}

void TBM::pmiHideDisabledClick()
{
    TDataSet* d = List();
    if (!d) return;
    // The filter text is set before filtering is turned on and cleared after it is turned off, so
    // filtering is not active with an empty expression in between.
    if (pmiHideDisabled->isChecked()) {
        d->SetFilter("Enabled = True");
        d->SetFiltered(true);
    } else {
        d->SetFiltered(false);
        d->SetFilter("");
    }
    // Changing the filter can leave the list on another record, so the location data is loaded
    // again for the log that is now current.
    if (d->Active()) dmf->SetLocData(dmf->Current_Log());
    Update_Borehole_Counter();
}

// Menu command version of the check item: flips the mark and then applies it, so the mark and the
// filter stay in agreement.
void TBM::Hide_Disabled()
{
    pmiHideDisabled->setChecked(!pmiHideDisabled->isChecked());
    pmiHideDisabledClick();
}

void TBM::Restart_Quickmap()
{
    // The map frame is made once and kept when another database opens. Until the first call it is
    // absent, which is why its other users here test the pointer.
    if (QuickMap_Frame) return;
    QuickMap_Frame = new TQuickMap_Core_Frame(QuickMap_Page);
    QuickMap_Frame->setObjectName("QUICKMAP");
    QuickMap_Frame->setProperty("Help_Context", 316);
    QuickMap_Page->layout()->addWidget(QuickMap_Frame);
}

void TBM::Splitter1Moved()
{
    const int width = Borehole_List_Panel->width();
    TField* name = List() && List()->Active() ? List()->FindField("Name") : nullptr;
    const int col = name ? dsBoreNames->ColumnOfField(name) : -1;
    // Leaves 50 pixels for the rest of the list, including the 17 pixel Enabled column: a panel of
    // 140 gives 90. The floor of 20 keeps names reachable, as a panel of 60 would otherwise give
    // 10.
    if (col >= 0) Borehole_List->setColumnWidth(col, std::max(20, width - 50));
    // Stored only with a project open; UpdateOnOpenDatabase reads the same key back.
    if (Project_Settings_Open()) Write_Opt_Int(nullptr, "BM_MANAGER", "LIST_WIDTH", width);
}

// Throws away unposted changes in both datasets, the opposite of Main_Page_ControlChange, which
// posts them. Escape in the list comes here.
void TBM::Cancel_Location_Edits()
{
    if (!dmf) return;
    if (Editing(dmf->qLocNames)) dmf->qLocNames.Cancel();
    if (Editing(dmf->qLocData)) dmf->qLocData.Cancel();
}

void TBM::Show_Location_Page()
{
    // The inner tab can be seen only when the outer Borehole Data page is in front, so both
    // controls are switched.
    Main_Page_Control->setCurrentWidget(Data_Page);
    Data_Page_Control->setCurrentWidget(Location_Page);
}

void TBM::Redraw_Quick_Map()
{
    if (QuickMap_Frame) QuickMap_Frame->Draw_Map();
}

// Leaving a tab commits what was being edited, the name record before its location data. Datasets
// that are not in edit or insert state are left alone.
void TBM::Main_Page_ControlChange()
{
    if (!dmf) return;
    if (Editing(dmf->qLocNames)) dmf->qLocNames.Post();
    if (Editing(dmf->qLocData)) dmf->qLocData.Post();
}

void TBM::Data_Sheet_Shown()
{
    // Tab changes can still arrive while the application shuts down, when no page should be loaded
    // any more.
    if (!dmf || QCoreApplication::closingDown()) return;
    if (Main_Page_Control->currentWidget() != Data_Page || Data_Page_Control->currentWidget() == Location_Page) return;
    try {
        // An abort gets one more try. The retry sits inside the outer try because a handler's own
        // exceptions are not caught by its sibling handlers; this way a second failure still
        // reaches the message box.
        try {
            Run_BM_Step(BM_Operation::Show_Data_Page, *this);
        } catch (const EAbort&) {
            Run_BM_Step(BM_Operation::Show_Data_Page, *this);
        }
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

// Compares the new state with the one kept in fListState, because the event tells only where the
// dataset is now, not where it came from.
void TBM::List_State_Changed(TDataSetState State)
{
    // While the list is closed only the state is noted, so the first change after opening is still
    // compared with the right one.
    if (!dmf || !dmf->qLocNames.Active()) {
        fListState = State;
        return;
    }
    const TDataSetState before = fListState;
    fListState = State;
    // Acts on the return to browsing, as after a post or cancel: edit to browse recounts, browse
    // to browse does nothing.
    if (State == dsBrowse && before != dsBrowse) {
        Update_Borehole_Counter();
        // The map reloads its wells only when its count differs from the number of enabled logs; a
        // change that leaves the count equal does not reload it here.
        if (QuickMap_Frame && QuickMap_Frame->Well_Count() != dmf->Enabled_Logs()) QuickMap_Frame->UpdateData();
        if (QuickMap_Frame && Main_Page_Control->currentWidget() == QuickMap_Page) QuickMap_Frame->Mark_Changed();
    } else if (State == dsInsert && before != dsInsert) {
        Show_Location_Page();
        Search_String->setFocus();
    }
}

void TBM::List_Record_Changed(bool Whole_Record)
{
    TDataSet* d = List();
    if (!d || !d->Active()) return;
    // A new name record is allowed only while InsertingANameRecord is set. Any other insert, such
    // as one begun by the grid, is cancelled on its first whole-record event.
    if (Whole_Record && d->State() == dsInsert && !dmf->InsertingANameRecord) {
        d->Cancel();
        return;
    }
    // The name is stored only from a settled record; during an edit it may be half typed, and an
    // empty list has no name to read.
    if (d->State() != dsBrowse || d->IsEmpty()) return;
    const TField& name = d->FieldByName("Name");
    if (!name.IsNull()) Write_Current_Borehole_Name(nullptr, name.AsString());
    Update_Borehole_Counter();
}

void TBM::Data_Record_Changed()
{
    // Passes only when the location data is open and browsing and a log is current; ids of 0 or
    // less mean there is none.
    if (!dmf || dmf->qLocData.State() != dsBrowse || dmf->Current_Log() <= 0 || !dmf->qLocData.Active()) return;
    if (QuickMap_Frame && Main_Page_Control->currentWidget() == QuickMap_Page) QuickMap_Frame->update();
    if (Data_Page_Control->currentWidget() == Location_Page) return;
    QWidget* sheet = Data_Page_Control->currentWidget();
    TAbstractDbBob* page = dynamic_cast<TAbstractDbBob*>(sheet);
    if (!page && sheet) page = Page_Frame_Of(sheet);
    // fResetingBhId is set while the error handler below moves the list back, so the events of
    // that move end here instead of showing the failing page again.
    if (!page || fResetingBhId) return;
    // Taken before the page step runs, since the step may move the list; the error handler returns
    // to this borehole.
    const int before = Current_Borehole_Id();
    try {
        Run_BM_Step(BM_Operation::Show_Data_Page, *this);
    } catch (const EAbort&) {
        Run_BM_Step(BM_Operation::Show_Data_Page, *this);
    } catch (const std::exception& e) {
        fResetingBhId = true;
        Go_To_Borehole(before);
        fResetingBhId = false;
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

// ======================================================================== search box

void TBM::Search_StringChange()
{
    // A one-time skip: set before a change that must not be completed, and cleared by that change.
    // It covers the setText below and the deleting keys seen in eventFilter.
    if (edFromCode) {
        edFromCode = false;
        return;
    }
    const std::string typed = Search_String->text().toStdString();
    TDataSet* d = List();
    if (typed.empty() || !d || !d->Active()) return;
    // Matches the start of the name without regard to case, so typing "mw" can land on "MW-12".
    d->Locate("Name", TVariant(typed), loCaseInsensitive | loPartialKey);
    if (d->IsEmpty()) return;
    const QString name = QString::fromStdString(d->FieldByName("Name").AsString());
    if (name.size() > Search_String->text().size()) {
        // Completes the name and selects the added part, so the next key replaces it. With "MW"
        // typed and "MW-12" found, n is 2 and the 3 characters "-12" are selected.
        const int n = Search_String->text().size();
        // Must be set before setText, which emits textChanged at once and would start another
        // search for the full name.
        edFromCode = true;
        Search_String->setText(name);
        Search_String->setSelection(n, name.size() - n);
    }
}

void TBM::Search_ButtonClick()
{
    // Clearing emits textChanged with empty text, which Search_StringChange ignores, so the list
    // stays on its borehole.
    Search_String->clear();
    Search_String->setFocus();
}

// Returning true swallows the event; whatever is not handled here goes on to the base class and
// then to the watched widget.
bool TBM::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        // Without this, deleting the selected ending would be undone at once: "MW-12" cut back to
        // "MW" would be completed to "MW-12" again.
        if (Watched == Search_String && (key == Qt::Key_Delete || key == Qt::Key_Backspace) &&
            !Search_String->text().isEmpty())
            edFromCode = true;
        if (Watched == Borehole_List) {
            if (key == Qt::Key_Tab) return true;
            if (key == Qt::Key_Escape) {
                Cancel_Location_Edits();
                return true;
            }
        }
    } else if (Event->type() == QEvent::FocusIn && Watched == Borehole_List) {
        // When the list gains focus the current cell moves to the Name column on the same row, or
        // to row 0 if there was none. A closed or empty list is left alone.
        TField* name = List() && List()->Active() ? List()->FindField("Name") : nullptr;
        const int col = name ? dsBoreNames->ColumnOfField(name) : -1;
        const int row = Borehole_List->currentIndex().isValid() ? Borehole_List->currentIndex().row() : 0;
        if (col >= 0 && dsBoreNames->rowCount() > 0) Borehole_List->setCurrentIndex(dsBoreNames->index(row, col));
    }
    return QWidget::eventFilter(Watched, Event);
}

// ======================================================================== executor services

int TBM::Current_Borehole_Id() const
{
    TDataSet* d = List();
    if (!d || !d->Active() || d->IsEmpty()) return -1;
    const TField& id = d->FieldByName("BhId");
    return id.IsNull() ? -1 : id.AsInteger();
}

void TBM::Borehole_List_Controls(bool Enabled)
{
    Borehole_List->setEnabled(Enabled);
}

void TBM::Go_To_Borehole(int BhId)
{
    TDataSet* d = List();
    if (BhId < 0 || !d || !d->Active()) return;
    // The search is skipped when the list is already there, which avoids a needless move and the
    // events it would raise.
    if (Current_Borehole_Id() != BhId) d->Locate("BhId", TVariant(BhId));
}
