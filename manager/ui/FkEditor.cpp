/*
 * Runs the editor window for one type table, such as the lithology or strata types.
 * Edit_Foreign_Key builds the dialog, then calls Bind to create the data set and
 * SetCurrentSelection to choose between plain editing and picking a type, and the first showing
 * lets FormShow add the menus that suit the kind. Commands either walk the data set row by row or
 * work through the connection and reopen the data set to show the outcome. Closing goes through
 * done(), which may refuse while G values are duplicated.
 */
#include "manager/ui/FkEditor.h"

#include "manager/ui/BM.h"
#include "manager/ui/BM_Data_Pages.h"
#include "manager/ui/DbBob_Cells.h"
#include "manager/ui/DbFkBob.h"
#include "manager/ui/FkEditor_Transfers.h"
#include "manager/ui/PatternAssistant.h"
#include "boreholes/ui/Responder_Answers.h"
#include "core/TextHelpers.h"
#include "database/DbDataDefs.h"
#include "database/DictData.h"
#include "database/OptLocFieldsDlg.h"
#include "database/Type_Table_Edits.h"
#include "database/VnDmF.h"
#include "database/ui/DirPick_Windows.h"
#include "platform/DataSet.h"
#include "platform/DataSetModel.h"
#include "platform/Dialogs.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "settings/Color_Helpers.h"
#include "settings/Help_Topics.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/ui/Layout_Helpers.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The result of "Select" and of a double click in selection mode.
constexpr int kSelected = 2;

// The texts themselves are stored under DENSITY_UNITS and compared exactly when the menu is built.
// Rewording one leaves a setting saved with the old text without a checked entry, and FormClose
// then stores "Undefined".
const char* const kDensityUnits[] = {"Undefined",
                                     "Grams Per Cubic Centimeter",
                                     "Kilograms Per Cubic Meter",
                                     "Long Tons Per Cubic Yard",
                                     "Pounds Per Cubic Foot",
                                     "Pounds Per Cubic Yard",
                                     "Short Tons Per Cubic Yard",
                                     "Tonnes Per Cubic Foot",
                                     "Tonnes Per Cubic Meter"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Names the settings section that holds a kind's density unit. Kinds without one give an empty
// string, which FormClose takes as nothing to store.
std::string Density_Section(TLayerTrackType Kind)
{
    switch (Kind) {
    case lttLith: return "LITH_TABLE";
    case lttStrat: return "STRAT_TABLE";
    case lttZerezIviri: return "ZEREZIVIRI_TABLE";
    default: return {};
    }
}

// Busy cursor and a still grid while a command walks the rows; both come back however it ends.
class TBusy_Rows {
public:
    // A null data set is accepted and changes just the cursor. The disabling here is paired with
    // the enabling in the destructor, so an exception in the middle of a walk cannot leave the
    // grid frozen.
    explicit TBusy_Rows(TDataSet* D) : fD(D)
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (fD) fD->DisableControls();
    }
    ~TBusy_Rows()
    {
        if (fD) fD->EnableControls();
        QGuiApplication::restoreOverrideCursor();
    }
    // A copy would enable the controls and restore the cursor a second time, so copying is ruled
    // out.
    TBusy_Rows(const TBusy_Rows&) = delete;
    TBusy_Rows& operator=(const TBusy_Rows&) = delete;

private:
    TDataSet* fD;
};

void Report(const std::exception& E) { Message_Dlg(E.what(), mtError, {mbOK}); }

}  // namespace

std::string Fk_Help_Page(int Context)
{
    // Searched from the front by context number: 504 gives the lithology table's page, and a
    // number not listed falls through to the construction page.
    static const std::pair<int, const char*> pages[] = {
        {318, "data_bh_loc.htm"},      {320, "data_bh_orientation.htm"}, {321, "data_bh_lith.htm"},
        {323, "data_bh_strat.htm"},    {325, "data_bh_idata.htm"},       {327, "data_bh_pdata.htm"},
        {329, "data_bh_fracs.htm"},    {330, "data_bh_waterlevel.htm"},  {331, "data_bh_images.htm"},
        {332, "data_bh_vectors.htm"},  {333, "data_bh_patterns.htm"},    {334, "data_bh_symbols.htm"},
        {335, "data_bh_wellconst.htm"}, {475, "data_bh_tdata.htm"},      {504, "table_lithology.htm"},
        {515, "table_stratigraphy.htm"}, {520, "table_wellconst.htm"},   {550, "table_aquifer.htm"},
        {560, "table_bitmaps.htm"},
    };
    for (const auto& [context, page] : pages)
        if (context == Context) return page;
    return "construction.htm";
}

// Builds what holds for any kind of type table; no data set exists until Bind. The kind's own menu
// entries wait for FormShow, when the data set's fields are known.
TdlgFkEditor::TdlgFkEditor(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("dlgFkEditor");
    setWindowTitle("Foreign Key Editor");
    auto* layout = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    layout->setMenuBar(MainMenu1);
    frmDbFkBob = new TdbFkBob(this);
    layout->addWidget(frmDbFkBob);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton("OK", this);
    btnOk->setToolTip("Close this Editor");
    btnOk->setDefault(true);
    btnHelp = new QPushButton("&Help", this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnHelp);
    layout->addLayout(buttons);
    // fSelecting is read at the click, not now, because SetCurrentSelection sets it after
    // construction.
    connect(btnOk, &QPushButton::clicked, this, [this] { done(fSelecting ? kSelected : QDialog::Accepted); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    auto* help_key = new QAction(this);
    help_key->setShortcut(QKeySequence::HelpContents);
    connect(help_key, &QAction::triggered, this, [this] { btnHelpClick(); });
    addAction(help_key);

    // The editor decides what a double click does; a title click sorts the statement.
    QObject::disconnect(frmDbFkBob->Grid, &QTableView::doubleClicked, frmDbFkBob, nullptr);
    connect(frmDbFkBob->Grid, &QTableView::doubleClicked, this, [this] { frmDbFkBobGridDblClick(); });
    connect(frmDbFkBob->Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int Column) { frmDbFkBobGridTitleClick(Column); });

    // The File menu as designed.
    mmiFile = MainMenu1->addMenu("&File");
    // Connects one menu entry to one transfer. The transfer and the standard's index are captured
    // by value, since both are gone when the click comes. An EAbort ends the command silently; it
    // is caught ahead of the general handler, which would show a message.
    const auto transfer = [this](QAction* A, TFk_Transfer T, int Standard = 0) {
        connect(A, &QAction::triggered, this, [this, T, Standard] {
            try {
                Run_Fk_Editor_Transfer(T, *this, Standard);
            } catch (const EAbort&) {
            } catch (const std::exception& e) {
                Report(e);
            }
        });
    };
    mmiImportFromDb = mmiFile->addAction("Import from Another Project...");
    transfer(mmiImportFromDb, TFk_Transfer::Import_From_Db);
    mmiImportFromASCII = mmiFile->addAction("Import from a Text File...");
    transfer(mmiImportFromASCII, TFk_Transfer::Import_From_ASCII);
    mmiImportDravel = mmiFile->addAction("Import from Dravel Keys...");
    transfer(mmiImportDravel, TFk_Transfer::Import_Dravel);
    mmImportDatasheet = mmiFile->addAction("Import from the Datasheet");
    transfer(mmImportDatasheet, TFk_Transfer::Import_Datasheet);
    Industry_Standards = mmiFile->addMenu("Import Industry Standards");
    // The doubled ampersand shows as a single one, as Qt reads a lone ampersand as a shortcut
    // mark. The position in this array is the number passed to the transfer, so the order must not
    // change on its own.
    const char* const standards[] = {"AASHTO (American Association of State Highway && Transportation Officials) ...",
                                     "BSCS (British Soil Classification System) ...",
                                     "MIT (Massachusetts Institute of Technology) ...",
                                     "USCS (Universal Soil Classification System) ...",
                                     "USDA (United States Department of Agriculture) ..."};
    for (int i = 0; i < 5; ++i) transfer(Industry_Standards->addAction(standards[i]), TFk_Transfer::Import_Standard, i);
    Industry_Stds_Divider = mmiFile->addSeparator();
    mmiExportToASCII = mmiFile->addAction("Export to an ASCII File...");
    transfer(mmiExportToASCII, TFk_Transfer::Export_To_ASCII);
    mmiExportDravel = mmiFile->addAction("Export to Dravel Keys...");
    transfer(mmiExportDravel, TFk_Transfer::Export_Dravel);
    mmiExportToDatasheet = mmiFile->addAction("Export to Datasheet...");
    transfer(mmiExportToDatasheet, TFk_Transfer::Export_To_Datasheet);
    // The grid page's own action is shared when it has one, so the command behaves the same from
    // both places.
    mmiOptimizeCols = frmDbFkBob->cmdOptimizeCols ? frmDbFkBob->cmdOptimizeCols : new QAction("Optimize Columns", this);
    mmiFile->addAction(mmiOptimizeCols);
    mmiClose = mmiFile->addAction("Close");
    mmiClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(mmiClose, &QAction::triggered, this, [this] { done(QDialog::Accepted); });

    // The Edit menu as designed; FormShow adds the kind's entries.
    mmiEdit = MainMenu1->addMenu("&Edit");
    mmiChangeCaseOfNameTo = mmiEdit->addMenu("Change case of Names to");
    const char* const cases[] = {"Proper Case", "Upper Case", "Lower Case"};
    // The index is what Change_Name_Case expects: 0 for proper, 1 for upper and 2 for lower case.
    for (int i = 0; i < 3; ++i)
        connect(mmiChangeCaseOfNameTo->addAction(cases[i]), &QAction::triggered, this, [this, i] { Change_Name_Case(i); });
    mmiCombine = mmiEdit->addAction("Combine Two Entries");
    connect(mmiCombine, &QAction::triggered, this, [this] {
        try {
            frmDbFkBob->CombineTypes();
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            Report(e);
        }
        // Runs after a failure or an abort too, because part of the entries may have been changed
        // by then.
        Refresh_Data();
    });

    const int w = Read_Opt_Int("SYS", "FK_EDIT_WIDTH", 640), h = Read_Opt_Int("SYS", "FK_EDIT_HEIGHT", 420);
    const int x = Read_Opt_Int("SYS", "FK_EDIT_LEFT", 100), y = Read_Opt_Int("SYS", "FK_EDIT_TOP", 100);
    // Stored sizes are raised to at least 200 by 150, so a saved width of 50 still opens a usable
    // window.
    setGeometry(x, y, std::max(w, 200), std::max(h, 150));
    frmDbFkBob->Grid->setFont(QApplication::font());
    CloseOnDblClick = true;
}

// The order matters: the tab settings are saved while page and data set both exist, then the page
// goes, then the data set is reopened and finally released with its owner. Exceptions are
// swallowed because one leaving a destructor would end the program.
TdlgFkEditor::~TdlgFkEditor()
{
    const QRect g = geometry();
    Write_Opt_Int(nullptr, "SYS", "FK_EDIT_WIDTH", g.width());
    Write_Opt_Int(nullptr, "SYS", "FK_EDIT_HEIGHT", g.height());
    Write_Opt_Int(nullptr, "SYS", "FK_EDIT_LEFT", g.x());
    Write_Opt_Int(nullptr, "SYS", "FK_EDIT_TOP", g.y());
    // Fetched now because DataSet() asks the page, which is deleted below; the pointer is still
    // needed after that.
    TDataSet* d = DataSet();
    try {
        if (d) frmDbFkBob->SaveTabSettings();
    } catch (const std::exception&) {
        // The layout is only a preference; the table's rows are stored already.
    }
    // The page goes before its dataset, which it unhooks.
    delete frmDbFkBob;
    frmDbFkBob = nullptr;
    if (d) {
        try {
            // Reopened so that a table left empty gets its "Undefined" type.
            d->Close();
            d->Open();
        } catch (const std::exception&) {
        }
    }
    fOwner.reset();
}

TDataSet* TdlgFkEditor::DataSet() const { return frmDbFkBob ? frmDbFkBob->DataSet() : nullptr; }

// Connects the window to the type table of Kind and returns false, with nothing changed, when the
// kind is out of range or no database is connected. EditFields calls it again to get a data set
// with the new columns.
bool TdlgFkEditor::Bind(TLayerTrackType Kind, bool AllowDeletes)
{
    // Kind indexes the table and caption arrays below, so the range is checked first. The upper
    // bound relies on lttWellConst being the last kind that has a type table.
    if (Kind == lttUnknown || Kind > lttWellConst || !dmDict || !dmf || !dmf->dmConnection.Connected()) return false;
    Tdmf& dm = *dmf;
    const std::string type_table = LayerTrackTypeTable[Kind];
    const std::string data_table = LayerTrackTable[Kind];
    fOwner = std::make_unique<TDataSetOwner>(type_table);
    TOwnedFDQuery* q = dmDict->CreateDataSetf(*fOwner, type_table, &dm.dmConnection, [&dm](TDataSet& d) { dm.SetDefaults(d); });
    if (!q) return false;
    dmDict->CreatePersistentFields(type_table, *q);
    // These handlers hold a reference to the database module, which therefore has to outlive the
    // data set. Deleting runs the same follow-up as posting.
    q->AfterOpen = [&dm](TDataSet& d) { dm.fkAfterOpen(d); };
    q->BeforePost = [&dm](TDataSet& d) { dm.qFkBeforePost(d); };
    q->AfterPost = [&dm](TDataSet& d) { dm.DataSetAfterPost(d); };
    q->AfterDelete = [&dm](TDataSet& d) { dm.DataSetAfterPost(d); };
    q->OnPostError = [&dm](TDataSet& d, EDatabaseError& e, TDataAction& a) { dm.qPostError(d, e, a); };
    fTrackType = Kind;
    // Two tables are involved: the type table is the one edited, and the data table is the one
    // whose rows refer to it.
    frmDbFkBob->SetTableName(type_table);
    frmDbFkBob->fkTableName = data_table;
    frmDbFkBob->SetDataSet(q);
    const std::string caption = std::string(LayerTrackTypeCaption[Kind]) + "s";
    setWindowTitle(Q(caption));
    btnHelp->setToolTip(Q("Help on editing " + caption));
    try {
        // Moves the dictionary's tab sheet data set to the data table's record; the FieldByName
        // calls below read from that record.
        dmDict->PositionCdTabSheet(data_table);
        // The stored colour has red in its lowest byte, then green, then blue. The value 65535 is
        // 0x00FFFF and gives red 255, green 255, blue 0; a negative value becomes 0, which is
        // black.
        const unsigned c = static_cast<unsigned>(std::max(0, dmDict->cdTabSheet.FieldByName("Background").AsInteger()));
        frmDbFkBob->odd_color = QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        QPalette p = frmDbFkBob->Grid->palette();
        p.setColor(QPalette::Base, frmDbFkBob->odd_color);
        frmDbFkBob->Grid->setPalette(p);
        Help_Context = dmDict->cdTabSheet.FieldByName("HelpContext").AsInteger();
    } catch (const EDatabaseError&) {
        // A dictionary without the table's tab sheet keeps the default colours and help page.
    }
    frmDbFkBob->AllowDeletes = AllowDeletes;
    // A double click on a plain cell does not close the window after binding. SetCurrentSelection
    // turns that on for picking, so it has to be called after Bind.
    CloseOnDblClick = false;
    return true;
}

// A non-empty Value makes this a picker that starts on that type; an empty one leaves it a plain
// editor with a Close button.
void TdlgFkEditor::SetCurrentSelection(const std::string& Value)
{
    fSelecting = !Value.empty();
    TDataSet* d = DataSet();
    if (fSelecting) {
        // The name is sought without regard to case; if it is not there, the first row becomes
        // current so that "Select" still has a row to return.
        if (d && d->Active() && !d->Locate("Name", {TVariant(Value)}, loCaseInsensitive)) d->First();
        CloseOnDblClick = true;
        btnOk->setText("Select");
    } else {
        btnOk->setText("Close");
    }
}

std::string TdlgFkEditor::Current_Name() const
{
    TDataSet* d = DataSet();
    // No data set, a closed one and an empty table all give an empty name, because there is no
    // current record to read.
    if (!d || !d->Active() || d->IsEmpty()) return {};
    const TField* f = d->FindField("Name");
    return f ? f->AsString() : std::string();
}

void TdlgFkEditor::Refresh_Data()
{
    TDataSet* d = DataSet();
    if (!d) return;
    try {
        // Settles a pending edit before Close, which would otherwise take the record away under
        // it. If that fails, the error is shown and the reopening is skipped.
        d->CheckBrowseMode();
        d->Close();
        d->Open();
    } catch (const std::exception& e) {
        Report(e);
    }
}

void TdlgFkEditor::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void TdlgFkEditor::FormShow()
{
    // A window can receive several show events, and a second run would add the menu entries twice.
    if (fShown) return;
    fShown = true;
    Fit_Window_To_Work_Area(this);
    TDataSet* d = DataSet();
    if (d && d->Active()) {
        // The walk below moves the current record, so the row picked by SetCurrentSelection is
        // remembered and restored afterwards.
        const TBookmark here = d->GetBookmark();
        d->DisableControls();
        // Starts at 1, making that the smallest result: G values 0.2 and 0.7 give 1, while 0.2 and
        // 3.5 give 3.5.
        MaxGValue = 1;
        if (const TField* g = d->FindField("GValue"))
            for (d->First(); !d->Eof(); d->Next()) MaxGValue = std::max(MaxGValue, g->AsFloat());
        if (d->BookmarkValid(here)) d->GotoBookmark(here);
        d->EnableControls();
        // Fills in the handler for a data set that has none; the one Bind installed stays.
        if (!d->AfterPost && dmf) d->AfterPost = [](TDataSet& D) { dmf->DataSetAfterPost(D); };
    }
    // A window that did not go through Bind gets its kind from the data table's name, since the
    // menus below depend on it.
    if (fTrackType == lttUnknown) fTrackType = TableToLayerTrackType(frmDbFkBob->fkTableName);
    // The kind's commands are offered if the table has a legend flag, on which several of them
    // work.
    if (d && d->FindField("ShowInLegend")) {
        Industry_Standards->menuAction()->setVisible(fTrackType == lttLith);
        Industry_Stds_Divider->setVisible(fTrackType == lttLith);
        const bool sheet = fTrackType == lttAquifer || fTrackType == lttLith || fTrackType == lttStrat ||
                           fTrackType == lttZerezIviri || fTrackType == lttWellConst;
        mmImportDatasheet->setVisible(sheet);
        mmiExportToDatasheet->setVisible(sheet);
        // Appends an entry that runs the given member function. The pointer is captured by value
        // because it must outlast this call.
        const auto add = [this](const std::string& Caption, void (TdlgFkEditor::*Run)()) {
            connect(mmiEdit->addAction(Q(Caption)), &QAction::triggered, this, [this, Run] { (this->*Run)(); });
        };
        const std::string caption = LayerTrackTypeCaption[fTrackType];
        switch (fTrackType) {
        case lttStrat:
        case lttZerezIviri:
            // Puts its entries at the top of the Edit menu, whereas add() appends at the bottom,
            // so the order of these calls does not mix the two groups.
            Add_Legend_Menu_Items(LayerTrackTable[fTrackType]);
            add("Renumber " + std::string(LayerTrackCaption[fTrackType]) + " Order ", &TdlgFkEditor::Renumber);
            add("Set Pattern Background to Random Color ", &TdlgFkEditor::Re_Color);
            add("Copy Litho Types into " + caption + "s ", &TdlgFkEditor::mmiTransferTypesClick);
            Add_Density_Menu(Density_Section(fTrackType));
            Add_Pattern_Assistant_Menu();
            break;
        case lttLith:
            Add_Legend_Menu_Items("Lithology");
            add("Renumber Lithology G-Values ", &TdlgFkEditor::Renumber);
            add("Set Pattern Background to Random Color ", &TdlgFkEditor::Re_Color);
            add("Copy Strata Types into Litho Types ", &TdlgFkEditor::mmiTransferTypesClick);
            Add_Density_Menu("LITH_TABLE");
            Add_Pattern_Assistant_Menu();
            break;
        case lttAquifer:
            Add_Legend_Menu_Items("Aquifer names");
            add("Renumber Aquifer's Order ", &TdlgFkEditor::Renumber);
            Add_Pattern_Assistant_Menu();
            break;
        case lttBitmap:
            add("Renumber Bitmap's Order ", &TdlgFkEditor::Renumber);
            mmiImportDravel->setVisible(false);
            mmiExportDravel->setVisible(false);
            break;
        case lttWellConst:
            Add_Legend_Menu_Items("Well Construction Materials");
            add("Renumber Material Order ", &TdlgFkEditor::Renumber);
            Add_Pattern_Assistant_Menu();
            break;
        default: break;
        }
    }
    // Comes after the switch so that "Edit Fields" stays last whatever the kind has added.
    mmiEdit->addSeparator();
    mmiEditFields = mmiEdit->addAction("Edit Fields ");
    connect(mmiEditFields, &QAction::triggered, this, [this] { EditFields(); });
    if (d)
        for (TField* f : {d->FindField("Name"), d->FindField("HK"), d->FindField("VK")}) {
            // A field the table lacks, or one hidden from the grid, needs neither a format nor a
            // menu title.
            if (!f || !f->Visible()) continue;
            if (SameTextNoCase(f->FieldName(), "Name")) {
                mmiChangeCaseOfNameTo->setTitle(Q("Change " + f->DisplayLabel() + "'s case to"));
            } else {
                // HK and VK are shown in scientific notation; editing allows up to five decimals
                // where the display stops at three.
                f->SetEditFormat("0.0####E+");
                f->SetDisplayFormat("0.0##E+");
            }
        }
    Fit_Form_To_Desktop(this);
}

void TdlgFkEditor::Add_Legend_Menu_Items(const std::string& X)
{
    // The entry that is first now stays the anchor: inserting each new action before it keeps them
    // in the order of the calls. In an empty menu the anchor is null and Qt appends instead.
    QAction* first = mmiEdit->actions().isEmpty() ? nullptr : mmiEdit->actions().first();
    const auto insert = [&](const std::string& Caption, std::function<void()> Run) {
        auto* a = new QAction(Q(Caption), mmiEdit);
        mmiEdit->insertAction(first, a);
        connect(a, &QAction::triggered, this, std::move(Run));
    };
    insert("Turn on all " + X, [this] { Set_All_Legend(true); });
    insert("Turn off all " + X, [this] { Set_All_Legend(false); });
    insert("Turn off unused " + X, [this] { Set_Legend_By_Use(); });
    insert("Delete unused and turned off " + X, [this] { Delete_Idle_Types(); });
    mmiEdit->insertSeparator(first);
}

void TdlgFkEditor::Add_Density_Menu(const std::string& Section)
{
    // Remembered for FormClose, which takes a non-empty section as the sign that this menu exists
    // and its unit has to be stored.
    fDensitySection = Section;
    const std::string stored = Read_Opt_String(Section, "DENSITY_UNITS", "Undefined");
    Density_Menu = new QMenu(Q("Density Units: " + stored), MainMenu1);
    MainMenu1->addMenu(Density_Menu);
    fDensityGroup = new QActionGroup(Density_Menu);
    // Makes the units behave like radio buttons: checking one clears the previous one, so
    // Density_Unit finds at most one checked.
    fDensityGroup->setExclusive(true);
    for (const char* unit : kDensityUnits) {
        QAction* a = Density_Menu->addAction(unit);
        a->setCheckable(true);
        a->setChecked(stored == unit);
        fDensityGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { DensityUnitsClick(a); });
    }
}

void TdlgFkEditor::Add_Pattern_Assistant_Menu()
{
    // Added to the menu bar itself rather than to a menu, so one click starts it.
    Pattern_Assistant_Item = MainMenu1->addAction("Pattern Assistant");
    Pattern_Assistant_Item->setToolTip("The Pattern Assistant loads predefined set of keywords and associated patterns.");
    Pattern_Assistant_Item->setStatusTip(Pattern_Assistant_Item->toolTip());
    connect(Pattern_Assistant_Item, &QAction::triggered, this, [this] { Assign_Patterns_to_Keywords_OnClick(); });
}

// Updates the check mark and the menu's title; the choice reaches the settings later, when
// FormClose stores it.
void TdlgFkEditor::DensityUnitsClick(QAction* Item)
{
    if (!Item || !Density_Menu) return;
    Item->setChecked(true);
    Density_Menu->setTitle("Density Units: " + Item->text());
}

std::string TdlgFkEditor::Density_Unit() const
{
    if (fDensityGroup)
        if (const QAction* a = fDensityGroup->checkedAction()) return a->text().remove('&').toStdString();
    return "Undefined";
}

// Gives the types new G values in their present G value order. The names are collected first and
// the numbering is done through the connection, so the data set is reopened to show the result.
void TdlgFkEditor::Renumber()
{
    TDataSet* d = DataSet();
    if (!d) return;
    TBusy_Rows busy(d);
    try {
        d->CheckBrowseMode();
        // Numbered in G value order: from any other order, ascending as a click on its title sorts.
        if (auto* q = dynamic_cast<TFDQuery*>(d); q && !SameTextNoCase(Fk_Order_Field(q->SQL()), "GValue")) {
            q->Close();
            q->SetSQL(Fk_Sort_SQL(q->SQL(), "GValue"));
        }
        // Reopened even when the order was already right, so that the walk sees the rows as
        // stored.
        d->Close();
        d->Open();
        std::vector<std::string> names;
        // Bound after Open and reused for the whole walk; the field gives the value of whichever
        // row is current.
        const TField& name = d->FieldByName("Name");
        for (d->First(); !d->Eof(); d->Next()) names.push_back(name.AsString());
        Renumber_Type_GValues(Connection(), frmDbFkBob->TableName(), names);
        d->Close();
        d->Open();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        Report(e);
    }
}

// Prefers the connection the data set itself uses and falls back to the module's. With neither,
// DatabaseError throws, so callers get a usable reference or an exception to report.
TFDConnection& TdlgFkEditor::Connection() const
{
    if (auto* q = dynamic_cast<TFDQuery*>(DataSet()); q && q->Connection()) return *q->Connection();
    if (!dmf) DatabaseError("No borehole database is open.");
    return dmf->dmConnection;
}

// Applies Change to the rows one at a time, each with its own Edit and Post. Change just sets
// fields and must leave posting and moving to this loop. An error stops the walk, and rows posted
// before it keep their new values.
void TdlgFkEditor::For_Each_Row(const std::function<void(TDataSet&)>& Change)
{
    TDataSet* d = DataSet();
    if (!d || !d->Active()) return;
    TBusy_Rows busy(d);
    try {
        d->CheckBrowseMode();
        for (d->First(); !d->Eof(); d->Next()) {
            d->Edit();
            Change(*d);
            d->Post();
        }
        d->First();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Drops the edit that could not be stored. Left in edit state, the data set would try to
        // post it again at the next move or command.
        if (d->State() == dsEdit) d->Cancel();
        Report(e);
    }
}

void TdlgFkEditor::Re_Color()
{
    For_Each_Row([](TDataSet& D) { D.FieldByName("Background").SetAsInteger(Pastel_Color(Random_Color())); });
    Refresh_Data();
}

void TdlgFkEditor::mmiTransferTypesClick()
{
    // An empty source means the kind has no partner table to copy types from, and the command does
    // nothing.
    const std::string source = Copy_Types_Source(fTrackType);
    if (source.empty() || !DataSet()) return;
    try {
        DataSet()->CheckBrowseMode();
        Copy_Missing_Types(Connection(), frmDbFkBob->TableName(), source);
    } catch (const std::exception& e) {
        Report(e);
    }
    Refresh_Data();
}

void TdlgFkEditor::Set_All_Legend(bool Show)
{
    For_Each_Row([Show](TDataSet& D) { D.FieldByName("ShowInLegend").SetAsBoolean(Show); });
}

void TdlgFkEditor::Set_Legend_By_Use()
{
    // The count is for the page's current record, which is why it runs inside the walk: a type
    // used 3 times is turned on, one used 0 times is turned off.
    For_Each_Row([this](TDataSet& D) { D.FieldByName("ShowInLegend").SetAsBoolean(frmDbFkBob->CountRelatedRecs() > 0); });
}

void TdlgFkEditor::Delete_Idle_Types()
{
    try {
        // A pending change to the legend flag is settled first, since the deletion depends on the
        // flags.
        if (DataSet()) DataSet()->CheckBrowseMode();
        frmDbFkBob->DeleteUnusedRecs();
    } catch (const std::exception& e) {
        Report(e);
    }
    Refresh_Data();
}

void TdlgFkEditor::Change_Name_Case(int Which)
{
    For_Each_Row([Which](TDataSet& D) {
        TField& name = D.FieldByName("Name");
        // Copied before the assignment, because the new text is computed from the old one and
        // written to the same field.
        const std::string n = name.AsString();
        name.SetAsString(Which == 0 ? Title_Case(n) : Which == 1 ? Upper_Case(n) : Lower_Case(n));
    });
}

void TdlgFkEditor::frmDbFkBobGridTitleClick(int Column)
{
    auto* q = dynamic_cast<TFDQuery*>(DataSet());
    const TField* f = frmDbFkBob->Model ? frmDbFkBob->Model->FieldOfColumn(Column) : nullptr;
    // A lookup field takes its value from another table and is no column to order this statement
    // by, so a click on its title is ignored.
    if (!q || !f || f->Lookup()) return;
    try {
        q->CheckBrowseMode();
        // The new statement is derived from the present one before the query closes, and set while
        // it is closed; opening then fetches the rows in the new order.
        const std::string sql = Fk_Sort_SQL(q->SQL(), f->FieldName());
        q->Close();
        q->SetSQL(sql);
        q->Open();
    } catch (const std::exception& e) {
        Report(e);
    }
}

// Cells with an editor of their own pass the double click on to the grid page, even while picking.
// On other cells it ends the window with the current row as the choice, provided closing by double
// click is on.
void TdlgFkEditor::frmDbFkBobGridDblClick()
{
    const TField* f = frmDbFkBob->Selected_Field();
    switch (Cell_Kind(f)) {
    case TCell_Kind::Colour:
    case TCell_Kind::Symbol:
    case TCell_Kind::Line:
    case TCell_Kind::Pattern:
    case TCell_Kind::Bitmap_File:
    case TCell_Kind::Date_Time:
    case TCell_Kind::Boolean:
    case TCell_Kind::Lookup: frmDbFkBob->GridDblClick(); return;
    default: break;
    }
    if (CloseOnDblClick) done(kSelected);
}

void TdlgFkEditor::btnHelpClick() { Open_Help_Topic(Fk_Help_Page(Help_Context)); }

void TdlgFkEditor::Assign_Patterns_to_Keywords_OnClick()
{
    try {
        // The assistant works on the type table from outside this data set, so a pending edit is
        // settled before it and the rows are read again after it.
        if (DataSet()) DataSet()->CheckBrowseMode();
        Show_Pattern_Assistant(fTrackType);
    } catch (const std::exception& e) {
        Report(e);
    }
    Refresh_Data();
}

// The type tables have no tab sheet of their own: the fields are those of the data table whose
// tab sheet the editor shows (Lithology for the lithology types).
void TdlgFkEditor::EditFields()
{
    if (!DataSet() || !dmDict || !dmf) return;
    const std::string table = frmDbFkBob->fkTableName;
    try {
        std::unique_ptr<TFDQuery> data = dmf->GetDataSet(table);
        // The dialog's field list should match the actual table, so the data table is checked
        // against the dictionary before the dialog opens.
        if (data) dmDict->CheckTable(table, data.get(), true);
        TdlgOptLocFields dialog(dmDict);
        dialog.SetTableName(table);
        const TModalResult result = dialog.ShowModal();
        if (result == mrOk) {
            // After OK the fields marked for removal go first, and then the type table's own
            // columns are checked against the dictionary.
            dialog.DeleteFields();
            if (auto* q = dynamic_cast<TFDQuery*>(DataSet()))
                dmDict->CheckTableFields(frmDbFkBob->TableName(), *q, !Project || Project->ExecuteScripts);
            // The new columns come with a dataset made again from the dictionary.
            const bool deletes = frmDbFkBob->AllowDeletes;
            Bind(fTrackType, deletes);
        } else if (dialog.AddedField && data) {
            // Fields added to the dictionary but never made in the table go again.
            TDataSet& f = dmDict->cdField;
            // Removes a dictionary record if it has a positive id, is found in the dictionary and
            // has no column of its name in the data table. Fields that do have a column stay.
            for (const auto& o : dialog.Opts)
                if (o->FieldId > 0 && f.Locate("FieldId", TVariant(o->FieldId)) &&
                    !data->FindField(f.FieldByName("FieldName").AsString()))
                    f.Delete();
        }
    } catch (const std::exception& e) {
        Report(e);
    }
    Refresh_Data();
}

// Returns true when the window may close. A pending edit that cannot be settled keeps it open, so
// the user can correct or undo the row.
bool TdlgFkEditor::FormCloseQuery()
{
    TDataSet* d = DataSet();
    if (!d) return true;
    try {
        d->CheckBrowseMode();
        // Asked of the database after the pending edit was settled, so the last change counts.
        // Without duplicates no question is shown.
        if (!Has_Duplicate_GValues(Connection(), frmDbFkBob->TableName())) return true;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        Report(e);
        return false;
    }
    const TField* name = d->FindField("Name");
    const TField* g = d->FindField("GValue");
    // The question uses the titles the user sees in the grid, which may differ from the field
    // names.
    const std::string name_title = name ? name->DisplayLabel() : "Name";
    const std::string g_title = g ? g->DisplayLabel() : "GValue";
    // Yes keeps the window open; No, or dismissing the question, lets it close with the duplicates
    // in place.
    return Message_Box(Duplicate_GValue_Title(g_title), Duplicate_GValue_Question(name_title, g_title), mtWarning, mbYesNo) !=
           mrYes;
}

void TdlgFkEditor::FormClose()
{
    if (!fDensitySection.empty()) Write_Opt_String(nullptr, fDensitySection, "DENSITY_UNITS", Density_Unit());
}

void TdlgFkEditor::done(int Result)
{
    // QDialog's accept() and reject() also end here, so Escape gets the same question. A refusal
    // returns before QDialog::done, leaving the window visible and a running exec() in its loop.
    if (!FormCloseQuery()) return;
    FormClose();
    QDialog::done(Result);
}

void TdlgFkEditor::closeEvent(QCloseEvent* Event)
{
    // The close box ends like Close; done() asks the closing questions.
    Event->ignore();
    // Ends with Accepted rather than kSelected, so closing by the box never returns a chosen type.
    done(QDialog::Accepted);
}

// Returns true and replaces Selection if a type was picked; otherwise Selection is unchanged. An
// empty Selection on entry means plain editing, from which nothing is picked.
bool Edit_Foreign_Key(TLayerTrackType Kind, std::string& Selection, bool AllowDeletes)
{
    bool chosen = false;
    try {
        // Declared inside the try block so that its destructor, which reopens and releases the
        // data set, has run before the manager's data set is refreshed below.
        TdlgFkEditor dlg(nullptr);
        if (!dlg.Bind(Kind, AllowDeletes)) {
            Message_Dlg(Kind == lttUnknown ? "Unknown type table requested." : "No borehole database is open.", mtError, {mbOK});
            return false;
        }
        dlg.SetCurrentSelection(Selection);
        int result = QDialog::Rejected;
        if (const auto answer = Responder_OK_Cancel(dlg.windowTitle().toStdString(), Selection)) {
            // Scripted: the window is built and shown, then ends as the answer says.
            dlg.show();
            // An OK answer with "Clay" as the selection ends as kSelected; with an empty selection
            // it ends as Accepted.
            dlg.done(*answer == mrOk ? (Selection.empty() ? QDialog::Accepted : kSelected) : QDialog::Rejected);
            // done() may have refused to close, which shows in the window still being visible;
            // that counts as rejected, as no result was set.
            result = dlg.isVisible() ? QDialog::Rejected : dlg.result();
        } else {
            result = dlg.exec();
        }
        // The name is read while the dialog and its current record still exist. CloseOnDblClick
        // tells picking from plain editing, so a leftover kSelected result cannot overwrite the
        // caller's value.
        if (result == kSelected && dlg.CloseOnDblClick) {
            Selection = dlg.Current_Name();
            chosen = true;
        }
    } catch (...) {
        // The manager is refreshed on the error path too, because rows may have been stored before
        // the failure; the exception then goes on to the caller.
        if (TBM* bm = Borehole_Manager()) RefreshFkDataset(*bm, Kind);
        throw;
    }
    if (TBM* bm = Borehole_Manager()) RefreshFkDataset(*bm, Kind);
    return chosen;
}

void Show_Foreign_Key_Editor(TLayerTrackType Kind, bool AllowDeletes)
{
    // The empty selection puts the window in plain editing mode, so the result carries nothing and
    // is ignored.
    std::string none;
    Edit_Foreign_Key(Kind, none, AllowDeletes);
}
