/*
 * Builds, orders and rebuilds the tabs of the Borehole Manager from two sources: the rows of the
 * dictionary's cdTabSheet, which give table pages, and the page definitions in the project
 * database, which give composite pages. SetAllTabSettings is the full pass: it walks the rows,
 * creates, reuses or deletes sheets, and ends in Build_Composite_Pages; RefreshCompositePages
 * redoes just the composite part. The passes share the current row of cdTabSheet, so a helper that
 * calls Locate on it must not run inside a loop over its rows. Tabs moved by code are counted in
 * Moving_Tabs, so that a tab move made by the user is what saves a new order.
 * Register_BM_Data_Pages exposes the entry points as operations of the frame.
 */
#include "manager/ui/BM_Data_Pages.h"

#include "manager/ui/BM.h"
#include "manager/BM_Registry.h"
#include "manager/ui/BoreholeManagerPageDlg.h"
#include "manager/ui/CompositeBob.h"
#include "manager/Data_Page_Rules.h"
#include "manager/ui/DbBob.h"
#include "manager/ui/TabViewDlg.h"
#include "commands/Launch_Command.h"
#include "core/Atomic_Output.h"
#include "database/BoreholeManagerPageOrder.h"
#include "database/BoreholeManagerPageRepository.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "platform/ClientDataSet.h"
#include "platform/DataSetModel.h"
#include "platform/DbVariant.h"
#include "platform/Exceptions.h"
#include "platform/Field.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/ui/App_Windows.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The dictionary keeps a colour as one integer with red in the lowest byte, then green, then blue.
// For example 16759366 is 70 + 186 * 256 + 255 * 65536 and gives QColor(70, 186, 255). A negative
// value becomes 0, which is black.
QColor Dictionary_Colour(int c)
{
    const unsigned u = c < 0 ? 0u : static_cast<unsigned>(c);
    return QColor(u & 0xFF, (u >> 8) & 0xFF, (u >> 16) & 0xFF);
}

// Callers get a reference and need no null check: without an open dictionary this throws before
// anything has been changed through it.
TdmDict& Dict()
{
    if (!dmDict) throw EInvalidOperation("The data dictionary is not open.");
    return *dmDict;
}

// The comparison ignores case and the length test comes first, so "BMPage_12" and "bmpage_3" are
// page rows, while "BMPage" with its 6 characters is not.
bool Is_Page_Row(const std::string& TableName)
{
    return TableName.size() >= 7 && SameTextNoCase(std::string_view(TableName).substr(0, 7), "BMPage_");
}

std::string Project_Folder() { return Project ? Project->Folder() : std::string(); }

TdbCompositeBob* Composite_Of(QWidget* Sheet) { return dynamic_cast<TdbCompositeBob*>(Data_Page_Frame(Sheet)); }

// The key by which a sheet is found again. The composite test must come first, because
// Data_Page_Frame returns composite frames as well. A composite page with id 7 gives "BMPage_7",
// the same text that Build_Composite_Pages looks up in cdTabSheet; a sheet without a page frame
// gives an empty string.
std::string Page_Table_Name(QWidget* Sheet)
{
    if (TdbCompositeBob* c = Composite_Of(Sheet)) return "BMPage_" + std::to_string(c->PageId());
    if (TAbstractDbBob* b = Data_Page_Frame(Sheet)) return b->TableName();
    return {};
}

// Letters and digits of the caption, as a component name.
std::string Identifier(const std::string& Caption)
{
    std::string id;
    // The loop variable is unsigned char because isalnum is undefined for negative values, which
    // plain char can hold for bytes above 127.
    for (unsigned char c : Caption)
        if (std::isalnum(c) || c == '_') id += static_cast<char>(c);
    // A leading digit gets an underscore, so "2D Data" becomes "_2DData"; a caption with nothing
    // usable in it becomes "_".
    if (id.empty() || std::isdigit(static_cast<unsigned char>(id[0]))) id = "_" + id;
    return id;
}

// Painting of the pages is suspended while they are rebuilt.
class TPaint_Suspension {
public:
    // The earlier state is kept and put back, rather than updates being switched on at the end, so
    // suspensions can nest: Tab_Manager holds one while SetAllTabSettings opens and closes its
    // own, and painting stays off until the outer one ends.
    explicit TPaint_Suspension(QWidget* W) : fWidget(W), fWas(W->updatesEnabled()) { W->setUpdatesEnabled(false); }
    ~TPaint_Suspension() { fWidget->setUpdatesEnabled(fWas); }

private:
    QWidget* fWidget;
    bool fWas;
};

// Above zero while Move_Sheet is moving a tab; the tabMoved handler in Connect_Tab_Drag then does
// nothing.
int Moving_Tabs = 0;

// A target outside the tabs is clamped, so 9 with five tabs means position 4. The widget must hold
// at least one tab, since the clamp needs an upper bound of 0 or more. A sheet that is not in the
// widget is left alone.
void Move_Sheet(QTabWidget* Tabs, QWidget* Sheet, int To)
{
    const int from = Tabs->indexOf(Sheet);
    To = std::clamp(To, 0, Tabs->count() - 1);
    if (from >= 0 && from != To) {
        // Not a user's drag; the tab widget itself must still see the move.
        ++Moving_Tabs;
        // The move goes through the tab bar, whose tabMoved signal makes the QTabWidget move its
        // page along. Blocking signals here instead of counting would leave tabs and pages out of
        // step.
        Tabs->tabBar()->moveTab(from, To);
        --Moving_Tabs;
    }
}

void Jiffy_Initialize(TAbstractDbBob& Bob)
{
    const TJiffyDress d = Jiffy_Dress(Bob.TableName());
    if (d.TypesButton) {
        // The first 5 characters of the hint are cut off, so a hint shorter than that would make
        // substr throw.
        Bob.SetTypesButton(d.Caption, d.Hint.substr(5));   // SetTypesButton puts "Edit " in front
        if (d.Command) {
            const unsigned command = d.Command;
            // Every receiver of the button's click is dropped first; otherwise the handler already
            // attached would run next to the command. The new handler has the page as its context
            // object, so it ends with the page.
            QObject::disconnect(Bob.btnTypes, &QToolButton::clicked, nullptr, nullptr);
            QObject::connect(Bob.btnTypes, &QToolButton::clicked, &Bob, [command] {
                Launch_Command_On_Main_Datasheet(command, false, Main_Window(), false, nullptr, false, "");
            });
        }
    }
    if (d.HideMeasure && Bob.btnMeasure) Bob.btnMeasure->hide();
    if (d.ShowOrientation && Bob.btnOrientation) Bob.btnOrientation->show();
}

void Connect_Tab_Drag(TBM& Frame)
{
    QTabWidget* tabs = Frame.Data_Page_Control;
    // SetAllTabSettings calls this on each pass. The property on the tab widget keeps the
    // connection single; a second one would save the settings and the page order twice for one
    // drag.
    if (tabs->property("vnDragConnected").toBool()) return;
    tabs->setProperty("vnDragConnected", true);
    tabs->setMovable(true);
    QObject::connect(tabs->tabBar(), &QTabBar::tabMoved, &Frame, [&Frame](int from, int to) {
        if (from != to && Moving_Tabs == 0) Data_Page_Moved(Frame);
    });
}

QWidget* New_Sheet(QTabWidget* Tabs)
{
    auto* sheet = new QWidget(Tabs);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    return sheet;
}

// The current tab-sheet row's table page.
QWidget* Create_Table_Page(TBM& Frame)
{
    TDataSet& t = Dict().cdTabSheet;
    QTabWidget* tabs = Frame.Data_Page_Control;
    const std::string caption = t.FieldByName("Caption").AsString();
    const std::string name = Identifier(caption) + "Bob";
    for (int i = 0; i < tabs->count(); ++i)
        if (TAbstractDbBob* b = Data_Page_Frame(tabs->widget(i)); b && b->objectName().toStdString() == name) return tabs->widget(i);
    if (!t.FieldByName("Visible").AsBoolean()) return nullptr;
    QWidget* sheet = New_Sheet(tabs);
    auto* bob = new TDbBob(sheet);
    bob->setObjectName(Q(name));
    sheet->layout()->addWidget(bob);
    bob->odd_color = Dictionary_Colour(t.FieldByName("Background").AsInteger());
    bob->SetTableName(t.FieldByName("TableName").AsString());
    Jiffy_Initialize(*bob);
    bob->SetTabManagerButton([&Frame] { Tab_Manager(Frame); });
    tabs->addTab(sheet, Q(caption));
    const int index = t.FieldByName("TabIndex").AsInteger();
    // The new tab was appended last and goes to its stored TabIndex if that position exists.
    // During SetAllTabSettings this is provisional, since the caller then places the sheet by row
    // order.
    if (index < tabs->count()) Move_Sheet(tabs, sheet, index);
    return sheet;
}

// Composite pages borrow the background of the table page of the same kind, with a fixed colour
// when the dictionary has no such row. Locate moves the current row of cdTabSheet.
QColor Composite_Page_Color(TBoreholeManagerPageKind Kind)
{
    TDataSet& t = Dict().cdTabSheet;
    const char* table = Kind == bmpkPoint ? "Point" : Kind == bmpkTime ? "TmInterval" : "Interval";
    if (!t.Locate("TableName", TVariant(std::string(table)), loCaseInsensitive)) return QColor(70, 186, 255);
    return Dictionary_Colour(t.FieldByName("Background").AsInteger());
}

}  // namespace

// Accepts either the frame itself or a sheet that holds it as a direct child; deeper descendants
// are not searched. A null sheet gives null, so results of widget lookups can be passed in
// unchecked.
TAbstractDbBob* Data_Page_Frame(QWidget* Sheet)
{
    if (!Sheet) return nullptr;
    if (auto* b = dynamic_cast<TAbstractDbBob*>(Sheet)) return b;
    for (QObject* child : Sheet->children())
        if (auto* b = dynamic_cast<TAbstractDbBob*>(child)) return b;
    return nullptr;
}

int TabSheetByTable(TBM& Frame, const std::string& TableName)
{
    QTabWidget* tabs = Frame.Data_Page_Control;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i) != Frame.Location_Page && SameTextNoCase(Page_Table_Name(tabs->widget(i)), TableName)) return i;
    return -1;
}

// Walks the dictionary rows in their order and gives each shown table the next tab position.
// Sheets claimed by no visible row are deleted afterwards, and so are the old composite pages,
// which are then built anew. With ShowAll, hidden rows are made visible first.
void SetAllTabSettings(TBM& Frame, bool ShowAll)
{
    if (!dmf) throw EInvalidOperation("The project database module does not exist.");
    TdmDict& dict = Dict();
    QTabWidget* tabs = Frame.Data_Page_Control;
    Connect_Tab_Drag(Frame);
    {
        TPaint_Suspension paint(&Frame);
        dmf->qLocData.DisableControls();
        // A local guard turns the controls of qLocData back on even when a step below throws. It
        // is declared after the paint suspension and so is destroyed before it, which means the
        // controls return while painting is still off.
        struct TControls_Back {
            ~TControls_Back() { dmf->qLocData.EnableControls(); }
        } back;
        if (!dmf->qLocNames.Active() && dmf->dmConnection.Connected()) dmf->qLocNames.Open();

        // Compared with the folder of the last completed pass: when the project has changed, the
        // kept table pages must be bound to their tables again.
        const bool folderChanged = Project_Folder() != Frame.fProjectFolder;
        // Start position for the composite pages. Up to the end of the row loop it can only go
        // down, through the minimum with the old composite position and with the two marker
        // tables.
        int compositePos = tabs->count();
        // Sheets to delete unless a visible row claims them. Composite sheets enter the list too
        // and stay in it, because the row loop skips their rows.
        std::vector<QWidget*> candidates;
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget* sheet = tabs->widget(i);
            if (sheet == Frame.Location_Page || !Data_Page_Frame(sheet)) continue;
            candidates.push_back(sheet);
            if (!folderChanged && Composite_Of(sheet)) compositePos = std::min(compositePos, i);
        }

        TDataSet& t = dict.cdTabSheet;
        if (!t.Active()) t.Open();
        bool anyPageRow = false;
        for (t.First(); !t.Eof(); t.Next()) anyPageRow = anyPageRow || Is_Page_Row(t.FieldByName("TableName").AsString());

        int index = 0;
        for (t.First(); !t.Eof(); t.Next()) {
            const std::string table = t.FieldByName("TableName").AsString();
            if (SameTextNoCase(table, "Location")) {
                Move_Sheet(tabs, Frame.Location_Page, 0);
                ++index;
                continue;
            }
            const int create = t.FieldByName("CreateTab").AsInteger();
            // A composite page's row only holds its tab position.
            if (create < 1 || Is_Page_Row(table)) continue;
            if (SameTextNoCase(table, "RockColor")) compositePos = std::min(compositePos, index);
            if (ShowAll && !t.FieldByName("Visible").AsBoolean()) {
                t.Edit();
                t.FieldByName("Visible").SetAsBoolean(true);
                t.Post();
            }
            QWidget* sheet = nullptr;
            const int found = TabSheetByTable(Frame, table);
            if (found < 0) {
                // CreateTab decides what a missing sheet means: below 1 the row was skipped above,
                // exactly 1 lets the sheet be created here, and a higher value says that it must
                // already exist, so its absence is an error.
                if (create != 1)
                    throw Exception("The tab sheet \"" + t.FieldByName("Caption").AsString() + "\" is missing and cannot be created");
                sheet = Create_Table_Page(Frame);
            } else {
                sheet = tabs->widget(found);
                // Just a visible row saves its sheet. The sheet of a row that has been hidden is
                // still updated and placed here, then deleted with the remaining candidates.
                if (t.FieldByName("Visible").AsBoolean())
                    candidates.erase(std::remove(candidates.begin(), candidates.end(), sheet), candidates.end());
                tabs->setTabText(found, Q(t.FieldByName("Caption").AsString()));
                if (TAbstractDbBob* b = Data_Page_Frame(sheet)) b->odd_color = Dictionary_Colour(t.FieldByName("Background").AsInteger());
            }
            if (!sheet) continue;
            if (!Frame.fProjectFolder.empty()) {
                auto* page = dynamic_cast<TDbBob*>(Data_Page_Frame(sheet));
                // After a project change a table page is bound to its table again; otherwise the
                // page just builds its columns anew. The whole step is skipped while no earlier
                // pass has stored a project folder.
                if (page && folderChanged) page->ReSetTableName();
                else if (TAbstractDbBob* b = Data_Page_Frame(sheet)) b->CreateGridColumns(false);
            }
            if (index < tabs->count()) Move_Sheet(tabs, sheet, index++);
            if (SameTextNoCase(table, "ZerezIviriigraphy")) compositePos = std::min(compositePos, index);
        }

        // Deletion waits until the row loop is over, so that tab positions do not shift under it.
        // A table page gives up its dataset before it is destroyed, and deleting the sheet also
        // takes its tab out of the widget.
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if (auto* page = dynamic_cast<TDbBob*>(Data_Page_Frame(*it))) page->FreeDataSet();
            delete *it;
        }
        // When the dictionary holds no row for a composite page there is no stored position to go
        // by, so the pages start right behind this tab, if it exists. This can also raise
        // compositePos again.
        if (!anyPageRow)
            if (const int z = TabSheetByTable(Frame, "ZerezIviriigraphy"); z >= 0) compositePos = z + 1;
        Build_Composite_Pages(Frame, std::min(compositePos, tabs->count()));
        Frame.Show_Location_Page();
        // Stored last: if a step above throws, the next call still sees the project as changed and
        // binds the pages again.
        Frame.fProjectFolder = Project_Folder();
    }
    // Runs outside the block, when painting and the controls of qLocData are back.
    Run_BM_Step(BM_Operation::ReSetNeedsXYZCalcLbl, Frame);
}

// Adds one tab per loaded page and moves the tabs into place in a second loop. It does not look
// for composite pages that already exist, so the caller has to remove the old ones first.
void Build_Composite_Pages(TBM& Frame, int Start)
{
    if (!dmf) throw EInvalidOperation("The project database module does not exist.");
    QTabWidget* tabs = Frame.Data_Page_Control;
    TBoreholeManagerPageRepository repo(&dmf->dmConnection);
    const auto pages = repo.LoadPages(false);
    Start = std::clamp(Start, 0, tabs->count());
    TDataSet& t = Dict().cdTabSheet;
    // One entry per page, in page order: the TabIndex of its row, or -1 for a page that has no row
    // yet.
    std::vector<int> stored;
    for (const auto& p : *pages)
        stored.push_back(t.Locate("TableName", TVariant("BMPage_" + std::to_string(p->Id())), loCaseInsensitive)
                             ? t.FieldByName("TabIndex").AsInteger()
                             : -1);
    const std::vector<int> targets = Composite_Target_Positions(stored, Start, static_cast<int>(pages->size()));

    // These two lists run parallel to each other but not to the pages, because a page for which no
    // frame is built is skipped. An index from Composite_Move_Order therefore refers to them.
    std::vector<QWidget*> sheets;
    std::vector<int> positions;
    for (std::size_t i = 0; i < pages->size(); ++i) {
        const TBoreholeManagerPage& page = *(*pages)[i];
        QWidget* sheet = New_Sheet(tabs);
        TAbstractDbBob* frame = Build_BM_Composite_Page(page, sheet);
        if (!frame) {
            delete sheet;
            continue;
        }
        frame->setObjectName(Q("BMCompositePage" + std::to_string(page.Id()) + "Bob"));
        sheet->layout()->addWidget(frame);
        frame->odd_color = Composite_Page_Color(page.Kind());
        Jiffy_Initialize(*frame);
        frame->btnTabManager->setText("Configure");
        frame->btnTabManager->setToolTip("Configure Borehole Manager Data Pages");
        // On a composite page this button opens the page designer, where a table page opens the
        // tab manager.
        frame->SetTabManagerButton([&Frame] { Configure_Data_Pages_Click(Frame); });
        tabs->addTab(sheet, Q(page.Caption()));
        sheets.push_back(sheet);
        // Limited to the tabs present once this one is added: with three tabs before it, the first
        // page can go to position 3 at most.
        positions.push_back(std::clamp(targets[i], 0, tabs->count() - 1));
    }
    for (int k : Composite_Move_Order(positions)) {
        Move_Sheet(tabs, sheets[k], positions[k]);
        if (TdbCompositeBob* c = Composite_Of(sheets[k])) c->SaveTabPosition();
    }
}

void Free_Composite_Pages(TBM& Frame)
{
    QTabWidget* tabs = Frame.Data_Page_Control;
    // Counts down because each deletion removes a tab and shifts the ones behind it.
    for (int i = tabs->count() - 1; i >= 0; --i)
        if (Composite_Of(tabs->widget(i))) delete tabs->widget(i);
}

// Rebuilds the composite pages and returns the user to the page that was active. An active
// composite page is destroyed on the way, so it is remembered by its "BMPage_<id>" name and not by
// its pointer. If its definition is gone afterwards, the Location page stays in front.
void RefreshCompositePages(TBM& Frame)
{
    QTabWidget* tabs = Frame.Data_Page_Control;
    QWidget* active = tabs->currentWidget();
    std::string activeTable;
    int compositePos = tabs->count();
    bool compositeActive = false;
    for (int i = 0; i < tabs->count(); ++i) {
        TdbCompositeBob* c = Composite_Of(tabs->widget(i));
        if (!c) continue;
        compositePos = std::min(compositePos, i);
        if (tabs->widget(i) == active) {
            compositeActive = true;
            activeTable = Page_Table_Name(active);
            // A record still being edited is posted while its page exists. If that throws, no page
            // has been deleted yet.
            if (TDataSet* ds = c->DataSet(); ds && (ds->State() == dsEdit || ds->State() == dsInsert)) ds->Post();
        }
    }
    Frame.SaveAllTabSettings();
    TPaint_Suspension paint(&Frame);
    // Leaves the active composite page before it is destroyed.
    if (compositeActive) Frame.Show_Location_Page();
    Free_Composite_Pages(Frame);
    Build_Composite_Pages(Frame, std::min(compositePos, tabs->count()));
    if (!activeTable.empty()) {
        if (const int i = TabSheetByTable(Frame, activeTable); i >= 0) tabs->setCurrentIndex(i);
    } else if (tabs->indexOf(active) >= 0) {
        tabs->setCurrentWidget(active);
    }
}

// The request can come from a button on a composite page, and the refresh deletes that page with
// its button. Queuing lets the click handler return first. The frame is the context object, so a
// frame destroyed in the meantime cancels the call.
void Post_Refresh_Composite_Pages(TBM& Frame)
{
    QMetaObject::invokeMethod(
        &Frame,
        [&Frame] {
            // Exceptions must not pass through Qt's event loop, so a failure ends in a message
            // here.
            try {
                RefreshCompositePages(Frame);
            } catch (const std::exception& e) {
                Message_Dlg(e.what(), mtError, {mbOK});
            }
        },
        Qt::QueuedConnection);
}

std::vector<std::int32_t> Composite_Tab_Order(TBM& Frame)
{
    std::vector<std::int32_t> ids;
    QTabWidget* tabs = Frame.Data_Page_Control;
    for (int i = 0; i < tabs->count(); ++i)
        if (TdbCompositeBob* c = Composite_Of(tabs->widget(i))) ids.push_back(c->PageId());
    return ids;
}

void Data_Page_Moved(TBM& Frame)
{
    Frame.SaveAllTabSettings();
    if (dmf && dmf->dmConnection.Connected()) Save_Composite_Page_Order(dmf->dmConnection, Composite_Tab_Order(Frame));
}

void Configure_Data_Pages_Click(TBM& Frame)
{
    // The pages are rebuilt once the click that asked for it is over.
    if (Run_Borehole_Manager_Pages_Dialog(Main_Window())) Post_Refresh_Composite_Pages(Frame);
}

// Refreshes the page's data and then sets the visibility of the XYZ columns from the frame's
// switch. Composite pages are left out of the column step, and the Location page is ignored
// altogether.
void Show_Data_Page(TBM& Frame, QWidget* Sheet)
{
    TAbstractDbBob* page = Data_Page_Frame(Sheet);
    if (!page || Sheet == Frame.Location_Page) return;
    page->RefreshDataset();
    if (!Composite_Of(Sheet))
        if (auto* grid = page->Grid)
            for (int c = 0; c < page->Visible_Column_Count(); ++c)
                if (const TField* f = page->Column_Field(c); f && Is_XYZ_Field_Name(f->FieldName())) grid->setColumnHidden(c, !Frame.fShowXYZValues);
    page->CleanupToolBar();
}

void Reset_Page_Columns(TBM& Frame, QWidget* Sheet)
{
    if (!Sheet || Sheet == Frame.Location_Page) return;
    TAbstractDbBob* page = Data_Page_Frame(Sheet);
    if (!page) return;
    if (auto* table = dynamic_cast<TDbBob*>(page)) {
        table->ReSetTableName();
        if (dmDict) dmDict->CheckTable(table->TableName(), table->DataSet(), false);
    }
    page->ResetTabColumns();
    // Applies the XYZ switch to the columns that were just reset.
    Show_Data_Page(Frame, Sheet);
}

void pmiResetTabsClick(TBM& Frame) { SetAllTabSettings(Frame, true); }

void pmiResetTabColumnsClick(TBM& Frame)
{
    QWidget* active = Frame.Data_Page_Control->currentWidget();
    if (active != Frame.Location_Page) Reset_Page_Columns(Frame, active);
}

// No filter is needed here, since Reset_Page_Columns skips the Location page and sheets without a
// frame. Each page is also refreshed through Show_Data_Page, not just the current one.
void ResetAllTabColumns(TBM& Frame)
{
    QTabWidget* tabs = Frame.Data_Page_Control;
    for (int i = 0; i < tabs->count(); ++i) Reset_Page_Columns(Frame, tabs->widget(i));
}

namespace {

void Apply_Float_Display(TDataSet* DataSet)
{
    if (!DataSet || !DataSet->Active()) return;
    for (int i = 0; i < DataSet->FieldCount(); ++i)
        if (auto* f = dynamic_cast<TFloatField*>(&DataSet->Fields()[i])) f->SetDisplayFormat(Float_Display_Format);
}

}  // namespace

// The decimals are set before the loop hands out the format. The Location page is served through
// qLocData of the database module, the other pages through their own datasets; closed datasets are
// passed over.
void ReSetFloatDisplay(TBM& Frame)
{
    // Unset, the format stays the program's default one.
    Set_Float_Display_Decimals(Read_Opt_Int("PROJECT", "DECIMALS", 7));
    QTabWidget* tabs = Frame.Data_Page_Control;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i) == Frame.Location_Page) {
            if (dmf) Apply_Float_Display(&dmf->qLocData);
        } else if (TAbstractDbBob* page = Data_Page_Frame(tabs->widget(i))) {
            Apply_Float_Display(page->DataSet());
        }
    }
}

// Composite pages fail the cast to TDbBob and are not touched.
void RefreshFkDataset(TBM& Frame, TLayerTrackType TrackType)
{
    QTabWidget* tabs = Frame.Data_Page_Control;
    for (int i = 0; i < tabs->count(); ++i)
        if (auto* page = dynamic_cast<TDbBob*>(Data_Page_Frame(tabs->widget(i))); page && page->TrackType == TrackType) {
            page->RefreshFkDataset();
            page->RefreshDataset();
        }
}

// Frame may be null: the columns are then still assigned in the database, and there are simply no
// pages to rebuild.
void AutoConfigureImportedDataPages(TBM* Frame)
{
    if (dmf && dmf->dmConnection.Connected() &&
        Read_Opt_Bool("BOREHOLE_MANAGER", "AUTO_CONFIGURE_IMPORTED_DATA_PAGES", true)) {
        TBoreholeManagerPageRepository repo(&dmf->dmConnection);
        repo.AssignPopulatedUnassignedColumnsToDefaultPages();
    }
    if (Frame) RefreshCompositePages(*Frame);
}

std::string Grid_Column_Fields_Text(TAbstractDbBob& Page)
{
    std::string list;
    if (Page.Grid && Page.Model) {
        QHeaderView* header = Page.Grid->horizontalHeader();
        for (int v = 0; v < Page.Model->columnCount(); ++v) {
            // Goes by screen position, so the list follows columns the user has dragged.
            const int col = header->logicalIndex(v);
            const TField* f = Page.Model->FieldOfColumn(col);
            if (!f) continue;
            list += Page.Grid->isColumnHidden(col) ? "(" + f->FieldName() + "), " : f->FieldName() + ", ";
        }
    }
    // Cuts the last ", ", turning "a, (b), " into "a, (b)". The size test keeps an empty list from
    // underflowing.
    if (list.size() > 2) list.resize(list.size() - 2);
    return Page.TableName() + "'s Grid Column Fields: " + list;
}

void ToolButton1Click(TBM& Frame)
{
    QWidget* active = Frame.Data_Page_Control->currentWidget();
    if (active == Frame.Location_Page) return;
    if (TAbstractDbBob* page = Data_Page_Frame(active)) Message_Dlg(Grid_Column_Fields_Text(*page), mtInformation, {mbOK});
}

// The caller must have filled the stream beforehand, because the dataset is closed here. The order
// is close, write, reopen, so the dataset loads what was just written. If the write throws, the
// dataset stays closed.
void RestoreDictionaryDataSet(TClientDataSet& DataSet, TStream& Stream, const std::string& Label)
{
    const std::string file = DataSet.FileName();
    // The file name is blank while the dataset closes, so that Close has no file to act on. It is
    // put back on failure too, so the dataset does not lose its file.
    DataSet.SetFileName("");
    try {
        DataSet.Close();
    } catch (...) {
        DataSet.SetFileName(file);
        throw;
    }
    DataSet.SetFileName(file);
    Atomic_Write_Stream(file, &Stream, Label, 20, [](const std::string& name, std::uint32_t error, int attempt, int attempts) {
        if (!Current_Logger) return;
        char line[512];
        std::snprintf(line, sizeof line, "Data dictionary file \"%s\" is temporarily locked (Windows error %u); retry %d of %d.",
                      name.c_str(), error, attempt, attempts);
        Current_Logger->Add(line);
    });
    DataSet.Open();
}

// Runs the dialog, then writes the dictionary files and rebuilds the tabs. The tables in the
// dialog's TableLst release their datasets before the files are replaced and are bound again after
// the dictionary has been reopened.
void Tab_Manager(TBM& Frame)
{
    TdmDict& dict = Dict();
    Frame.SaveAllTabSettings();
    QTabWidget* tabs = Frame.Data_Page_Control;
    TdlgTabView dlg(dict, Main_Window());
    dlg.LocationPageCaption = tabs->tabText(tabs->indexOf(Frame.Location_Page)).toStdString();
    dlg.HasTablePage = [&Frame](const std::string& table) { return TabSheetByTable(Frame, table) >= 0; };
    dlg.StartTable = tabs->tabText(tabs->currentIndex()).toStdString();
    // The result is not looked at: the steps below run however the dialog was closed.
    dlg.Show_Modal();
    TMemoryStream columns, sheets;
    // Both layouts are written or neither is. The streams are filled now, while the datasets are
    // open, since RestoreDictionaryDataSet closes each one.
    const bool files = !dict.cdTabColumn.FileName().empty() && !dict.cdTabSheet.FileName().empty();
    if (files) {
        dict.cdTabColumn.SaveToStream(columns);
        dict.cdTabSheet.SaveToStream(sheets);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TCursor_Back {
        ~TCursor_Back() { QApplication::restoreOverrideCursor(); }
    } cursor;
    TPaint_Suspension paint(&Frame);
    // Brings the Location page to the front before other pages lose their datasets.
    Frame.Show_Location_Page();
    for (const std::string& table : dlg.TableLst)
        if (const int i = TabSheetByTable(Frame, table); i >= 0)
            if (auto* page = dynamic_cast<TDbBob*>(Data_Page_Frame(tabs->widget(i)))) page->FreeDataSet();
    if (files) {
        RestoreDictionaryDataSet(dict.cdTabColumn, columns, "data dictionary column layout");
        RestoreDictionaryDataSet(dict.cdTabSheet, sheets, "data dictionary tab layout");
    }
    for (const std::string& table : dlg.TableLst)
        if (const int i = TabSheetByTable(Frame, table); i >= 0)
            if (auto* page = dynamic_cast<TDbBob*>(Data_Page_Frame(tabs->widget(i)))) page->SetTableName(table);
    SetAllTabSettings(Frame, false);
}

void Register_BM_Data_Pages()
{
    Register_BM_Operation(BM_Operation::SetAllTabSettings, [](TBM& Frame) {
        SetAllTabSettings(Frame, false);
        return true;
    });
    Register_BM_Operation(BM_Operation::Tab_Manager, [](TBM& Frame) {
        Tab_Manager(Frame);
        return true;
    });
    Register_BM_Operation(BM_Operation::Show_Data_Page, [](TBM& Frame) {
        Show_Data_Page(Frame, Frame.Data_Page_Control->currentWidget());
        return true;
    });
    Register_BM_Operation(BM_Operation::Reset_Tabs, [](TBM& Frame) {
        pmiResetTabsClick(Frame);
        return true;
    });
    Register_BM_Operation(BM_Operation::Reset_Tab_Columns, [](TBM& Frame) {
        pmiResetTabColumnsClick(Frame);
        return true;
    });
    Register_BM_Operation(BM_Operation::Show_XYZ, [](TBM& Frame) {
        // Flips the switch and applies it to the current page; other pages follow when
        // Show_Data_Page next runs for them.
        Frame.fShowXYZValues = !Frame.fShowXYZValues;
        Show_Data_Page(Frame, Frame.Data_Page_Control->currentWidget());
        return true;
    });
    Register_Direct_Action(126, [](unsigned, TSuperGrid*) {
        TBM* bm = Borehole_Manager();
        if (!bm) {
            Current_Logger->Add("Error: The Borehole Manager is not open.");
            return false;
        }
        return Run_BM_Operation(BM_Operation::Tab_Manager, *bm);
    });
}
