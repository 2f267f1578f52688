/*
 * Supplies the data editor's commands that depend on the kind of table open: palettes, colour
 * transfers, polygon imports, borehole picking, colour-name filtering and land grids. The
 * constructor makes the actions once and places them in the editor's menus, toolbar and grid;
 * Show_For then decides which of them are visible for a table type. Handlers ask the editor for
 * the open table when they run, since loading another can replace it. Launched commands get their
 * input through stored options, which therefore have to be written before the launch. Where a
 * command may have changed the table, the editor loads it again afterwards.
 */
#include "manager/ui/DataEdit_Commands.h"
#include "compilers/landsurvey/ui/Gen_Land_Grid_Dialog.h"

#include "manager/ui/DataEdit_Form.h"
#include "manager/ui/SelectBHFrm.h"
#include "manager/ui/TableEdit_Grid.h"
#include "manager/ui/TableList_Form.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/Color_Name_Rows.h"
#include "datasheet/MiscTableMaker.h"
#include "platform/DataSet.h"
#include "platform/Dialogs.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "symbols/ui/ColorFilterDlg.h"
#include "symbols/ui/ColorMakerForm.h"
#include "symbols/ui/ColorPickerFrm.h"

#include <QApplication>
#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Ids handed to Launch_Command_On_Main_Datasheet. Land_Grid_Command serves five of the import
// formats, told apart by the INPUT_FORMAT option; the Kelvorn import has an id of its own.
constexpr unsigned Color_Table_Maker_Command = 982;
constexpr unsigned Plot_Polygon_Command = 537;
constexpr unsigned Plot_Polygon_List_Command = 522;
constexpr unsigned Datasheet_To_Polygon_Command = 1012;
constexpr unsigned Dxf_To_Polygon_Command = 1076;
constexpr unsigned Kelvorn_Land_Grid_Command = 417;
constexpr unsigned Land_Grid_Command = 418;

void Show_Error(const std::exception& e) { Message_Dlg(e.what(), mtError, {mbOK}); }

// Handed to Write_Palette as its abort check; without a Devavu object nothing counts as aborted.
bool Aborted() { return Devavu && Devavu->Aborted(); }

// Shown as well as logged: the editor has no history panel of its own.
bool Not_Built(const std::string& What)
{
    Message_Dlg(What + " is not built yet.", mtError, {mbOK});
    return Report_Not_Built(What);
}

// Pairs each unit's GValue with its background colour, in the order the query returns them.
// Without the project database the list is empty, so the caller needs no check of its own.
std::vector<TColor_Type_Row> Type_Rows(TLayerTrackType Kind)
{
    std::vector<TColor_Type_Row> rows;
    if (!dmf) return rows;
    std::unique_ptr<TFDQuery> q = dmf->GetUnits(Kind, true, "Name");
    for (q->First(); !q->Eof(); q->Next())
        rows.push_back({q->FieldByName("GValue").AsFloat(), static_cast<TColor>(q->FieldByName("Background").AsInteger())});
    return rows;
}

// A modal list of names at the mouse position; true with the chosen one.
bool Pick_Name(QWidget* Owner, const std::string& Caption, std::vector<std::string> Names, std::string& Chosen)
{
    // Nobody can answer a modal list in batch mode, so the result is the same as a cancel and
    // Chosen stays untouched.
    if (Dialog_Batch_Mode()) return false;
    // Names is passed by value, so sorting leaves the caller's list as it was. Ignoring case puts
    // "alpha" before "Beta", which a plain comparison would reverse.
    std::sort(Names.begin(), Names.end(), [](const std::string& a, const std::string& b) { return Lower_Case(a) < Lower_Case(b); });
    QDialog dlg(Owner);
    dlg.setObjectName("PickNameDlg");
    dlg.setWindowTitle(QString::fromStdString(Caption));
    auto* layout = new QVBoxLayout(&dlg);
    auto* list = new QListWidget(&dlg);
    for (const std::string& n : Names) list->addItem(QString::fromStdString(n));
    if (list->count() > 0) list->setCurrentRow(0);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dlg, &QDialog::accept);
    dlg.move(QCursor::pos());
    // With an empty list there is no current item, so even OK reports that nothing was chosen.
    if (dlg.exec() != QDialog::Accepted || !list->currentItem()) return false;
    Chosen = list->currentItem()->text().toStdString();
    return true;
}

}  // namespace

// The editor is the QObject parent and so owns this object. Its file menu, select separator,
// toolbar and grid are used below and must exist before this constructor runs.
TDataEdit_Commands::TDataEdit_Commands(TfrmDataEdit& Editor) : QObject(&Editor), fEditor(Editor)
{
    // Creates one action and stores it in the member passed by reference. A null handler leaves
    // the action unconnected, for one that only carries a submenu or that is connected later with
    // arguments of its own.
    const auto make = [this](QAction*& a, const char* caption, const char* hint, void (TDataEdit_Commands::*handler)()) {
        a = new QAction(QString::fromUtf8(caption), &fEditor);
        a->setToolTip(QString::fromUtf8(hint));
        a->setStatusTip(QString::fromUtf8(hint));
        if (handler) connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    make(cmdPalette, "Palette", "Build a color palette.", nullptr);
    make(cmdSingleRange, "Single-Range", "Build a palette of one range.", &TDataEdit_Commands::cmdSingleRangeExecute);
    make(cmdMultiRange, "Multi-Range", "Build a palette of several ranges.", &TDataEdit_Commands::cmdMultiRangeExecute);
    make(cmdMergeLithStrat, "Merge Lithology && Stratigraphy Tables", "Build a palette from the lithology and stratigraphy types.",
         &TDataEdit_Commands::cmdMergeLithStratExecute);
    // These strings are named variables so that their c_str() pointers stay valid during the calls
    // to make, which copies the text into QStrings.
    const std::string to_point_map = "Transfer colors to a " + std::string(MTableTypeCaptions[mttPointmap3DRange]);
    const std::string to_fill = "Transfer colors to a " + std::string(MTableTypeCaptions[mttMinMaxColor]);
    make(cmdTransferToPointMap, to_point_map.c_str(), to_point_map.c_str(), &TDataEdit_Commands::cmdTransferToPointMapExecute);
    make(cmdTransferToColorFill, to_fill.c_str(), to_fill.c_str(), &TDataEdit_Commands::cmdTransferToColorFillExecute);
    make(cmdPickColor, "Pick a Color", "Pick the color of the current record.", &TDataEdit_Commands::cmdPickColorExecute);
    make(cmdSelect, "Select", "Select boreholes.", &TDataEdit_Commands::cmdSelectExecute);
    make(cmdPlot, "Plot", "Plot the table.", &TDataEdit_Commands::cmdPlotExecute);
    make(cmdImportDatasheetPolygon, "Import Polygon from the Datasheet", "Import the polygon of the datasheet.",
         &TDataEdit_Commands::cmdImportDatasheetPolygonExecute);
    make(cmdImportDxfPolygon, "Import Polygon from DXF...", "Import a polygon from a DXF drawing.",
         &TDataEdit_Commands::cmdImportDxfPolygonExecute);
    make(cmdAddPolygonTable, "Add a Polygon Table", "Add a polygon table to the list.", &TDataEdit_Commands::cmdAddPolygonTableExecute);
    make(cmdFilter, "Filter", "Filter the colors by color system.", &TDataEdit_Commands::cmdFilterExecute);
    make(cmdLandGrid, "Land Grid", "Generate Land Grid files from Imported data", &TDataEdit_Commands::cmdLandGridExecute);

    // Action is a reference to the member pointer, so make, called through the table, fills in the
    // member itself and not a copy held by the array.
    struct TLand_Import {
        QAction*& Action;
        const char* Caption;
        const char* Hint;
        int Format;
        unsigned Command;
    };
    const TLand_Import imports[] = {
        {cmdImport_ihs_land_grid_, "IHS ( Petroleum Information / Dwights ) ...", "Import IHS/Petroleum Information/Dwights land-grid data.", 0, Land_Grid_Command},
        {cmdImport_tmc_land_grid_, "TMC (Topographic Mapping Company) ...", "Import TMC land-grid data.", 1, Land_Grid_Command},
        {cmdImport_gii_land_grid_, "Tobin / GII ASCII-31 ...", "Import Tobin/GII ASCII-31 land-grid data.", 2, Land_Grid_Command},
        {cmdImport_tobin_land_grid_, "Tobin / TDRBM II ...", "Import Tobin/TDRBM II land-grid data.", 3, Land_Grid_Command},
        {cmdImport_whitestar_land_grid_, "Whitestar ...", "Import Whitestar land-grid data.", 4, Land_Grid_Command},
        {cmdImport_kelvorn_duvadidi_, "Kelvorn DuvaDidi ...", "Import Kelvorn DuvaDidi data.", 5, Kelvorn_Land_Grid_Command},
    };
    LandGridMenu = new QMenu(QStringLiteral("&Import Commercial Land-Grid Data ..."), &fEditor);
    for (const TLand_Import& i : imports) {
        make(i.Action, i.Caption, i.Hint, nullptr);
        // Format and command are captured by value because the imports array is gone by the time
        // the user triggers the action.
        connect(i.Action, &QAction::triggered, this, [this, f = i.Format, c = i.Command] { Import_Land_Grid(f, c); });
        LandGridMenu->addAction(i.Action);
    }
    mmiImportLandGrid = LandGridMenu->menuAction();

    PaletteMenu = new QMenu(&fEditor);
    PaletteMenu->addActions({cmdSingleRange, cmdMultiRange, cmdMergeLithStrat});
    cmdPalette->setMenu(PaletteMenu);

    // The actions must have been made by now: the menu receives the pointers as they stand, not
    // the members that hold them.
    fEditor.FileMenu->insertActions(fEditor.SelectSeparator, {cmdSelect, cmdPlot, cmdImportDatasheetPolygon, cmdImportDxfPolygon,
                                                              cmdTransferToPointMap, cmdTransferToColorFill, cmdFilter, mmiImportLandGrid});
    fEditor.ToolBar->addActions({cmdPalette, cmdSelect, cmdPlot, cmdFilter, cmdLandGrid});
    AddPolygonSeparator = new QAction(&fEditor);
    AddPolygonSeparator->setSeparator(true);
    fEditor.Grid()->addActions({cmdPickColor, AddPolygonSeparator, cmdAddPolygonTable});
    // Starts with everything hidden, until Show_For is called for a real table.
    Show_For(mttUnknown, false);
}

TCustomMiscTable* TDataEdit_Commands::Table() const { return fEditor.Table(); }

// Hides every action of this class, then shows those that suit Kind. An action added to the class
// must join the list below, or it would stay visible after a change to a table it does not fit.
// HasColor works apart from Kind, so picking a colour can be offered for any table type.
void TDataEdit_Commands::Show_For(TMTableType Kind, bool HasColor)
{
    for (QAction* a : {cmdPalette, cmdSingleRange, cmdMultiRange, cmdMergeLithStrat, cmdTransferToPointMap, cmdTransferToColorFill,
                       cmdPickColor, cmdSelect, cmdPlot, cmdImportDatasheetPolygon, cmdImportDxfPolygon, cmdAddPolygonTable,
                       AddPolygonSeparator, cmdFilter, cmdLandGrid, mmiImportLandGrid})
        a->setVisible(false);
    // The polygon list changes this hint further down, so it is put back on each call.
    cmdSelect->setToolTip(QStringLiteral("Select boreholes."));
    switch (Kind) {
    case mttMinMaxColor:
        for (QAction* a : {cmdPalette, cmdSingleRange, cmdMultiRange, cmdMergeLithStrat, cmdTransferToPointMap}) a->setVisible(true);
        break;
    case mttPointmap3DRange: cmdTransferToColorFill->setVisible(true); break;
    case mttXy:
    case mttSectionRoute: cmdSelect->setVisible(true); break;
    case mttPolygon:
        for (QAction* a : {cmdPlot, cmdImportDatasheetPolygon, cmdImportDxfPolygon}) a->setVisible(true);
        break;
    case mttPolygons:
        for (QAction* a : {cmdAddPolygonTable, AddPolygonSeparator, cmdSelect, cmdPlot}) a->setVisible(true);
        cmdSelect->setToolTip(QString::fromStdString("Select a " + std::string(MTableTypeCaptions[mttPolygon])));
        break;
    case mttColorName:
        cmdFilter->setVisible(true);
        // Sharing acts on the editor's current table, so the colour-name table must already be
        // open there when Show_For is called.
        Share_Color_Names();
        break;
    case mttLandGrid:
        cmdLandGrid->setVisible(true);
        mmiImportLandGrid->setVisible(true);
        break;
    default: break;
    }
    cmdPickColor->setVisible(HasColor);
}

// ---- palettes

bool TDataEdit_Commands::Confirm_Replace(const std::string& Text)
{
    TCustomMiscTable* t = Table();
    // With no open table or no records there is nothing to lose, so no question is asked and the
    // answer is yes.
    if (!t || !t->DataSet || !t->DataSet->Active() || t->DataSet->IsEmpty()) return true;
    return Message_Dlg(Text, mtWarning, {mbOK, mbCancel}) == mrOk;
}

// The common path of the three palette commands: work out the bands, ask, then write. The callback
// runs inside the try block, so it may throw and the user sees the message. False covers a refusal
// as well as a failure.
bool TDataEdit_Commands::Replace_Colors(const std::string& Question, const std::function<TPalette_Bands()>& Bands)
{
    TCustomMiscTable* t = Table();
    if (!t || !t->DataSet || !t->DataSet->Active()) return false;
    try {
        // The bands first: a range that cannot be cut leaves the records as they are.
        const TPalette_Bands bands = Bands();
        if (!Confirm_Replace(Question)) return false;
        Write_Palette(*t, bands, Aborted);
        return true;
    } catch (const std::exception& e) {
        Show_Error(e);
        return false;
    }
}

void TDataEdit_Commands::cmdSingleRangeExecute()
{
    if (!Table() || !Table()->DataSet) return;
    TSingle_Range r;
    // The dialog fills the fields of r in place; cancelling ends here, before the table is
    // touched.
    if (!Choose_Palette(r.Minimum, r.Maximum, r.Increment, r.Hyperbolic, r.Threshold, r.Scheme, r.Min_Color, r.Mid_Color,
                        r.Max_Color, r.Cycles, r.Reverse))
        return;
    // Capturing r by reference holds because Replace_Colors calls the function before it returns,
    // and does not keep it.
    Replace_Colors("Proceeding with Single-Range Color Palette will replace your existing color fill data.",
                   [&r] { return Single_Range_Palette(r); });
}

void TDataEdit_Commands::cmdMultiRangeExecute()
{
    if (!Table() || !Table()->DataSet) return;
    // The launched command is where the ranges are entered. They are read back in the callback
    // below, so a launch that reports failure must not get that far, or ranges from an earlier run
    // could be used.
    if (!Launch_Command_On_Main_Datasheet(Color_Table_Maker_Command, false, &fEditor, false, {}, false, "")) return;
    Replace_Colors("Proceeding with Multi-Range Color Palette will replace your existing color fill data.",
                   [] { return Multi_Range_Bands(Read_Color_Table_Maker_Ranges()); });
}

void TDataEdit_Commands::cmdMergeLithStratExecute()
{
    // Both type lists are queried inside the callback, so a database error is shown by
    // Replace_Colors and the records stay as they were.
    Replace_Colors("Proceeding with Merging Lithology & Stratigraphy Tables will replace your existing color fill data.",
                   [] { return Type_Bands(Type_Rows(lttLith), Type_Rows(lttStrat)); });
}

// ---- colour transfers and the colour picker

void TDataEdit_Commands::Transfer_Colors(TMTableType To)
{
    TCustomMiscTable* t = Table();
    if (!t || !t->DataSet) return;
    std::string name;
    // The list is limited to tables of the target type; cancelling or an empty name ends the
    // transfer.
    if (!Pick_Table_From_List("Pick a " + std::string(MTableTypeCaptions[To]), name, To) || name.empty()) return;
    try {
        // The class of the open table decides which way the colours go; a table of any other class
        // is left alone.
        if (auto* fill = dynamic_cast<TMinMaxColor*>(t)) fill->TransferColors(name);
        else if (auto* range = dynamic_cast<T3DPointMapRange*>(t)) range->TransferColors(name);
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

void TDataEdit_Commands::cmdTransferToPointMapExecute() { Transfer_Colors(mttPointmap3DRange); }
void TDataEdit_Commands::cmdTransferToColorFillExecute() { Transfer_Colors(mttMinMaxColor); }

void TDataEdit_Commands::cmdPickColorExecute()
{
    TCustomMiscTable* t = Table();
    if (!t || !t->DataSet || !t->DataSet->Active()) return;
    TDataSet& d = *t->DataSet;
    TField* colour = nullptr;
    // The first colour field in field order is the one edited; the loop stops as soon as it is
    // found.
    for (int i = 0; i < d.FieldCount() && !colour; ++i)
        if (auto* f = dynamic_cast<TColorField*>(&d.Fields()[i])) colour = f;
    if (!colour) return;
    TColor c = static_cast<TColor>(colour->AsInteger());
    if (!Pick_Named_Color(&fEditor, c)) return;
    try {
        // Edit comes after the picker has been accepted, so a cancelled pick does not leave the
        // record in edit mode.
        d.Edit();
        colour->SetAsInteger(static_cast<std::int32_t>(c));
        d.Post();
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

// ---- polygons

void TDataEdit_Commands::cmdPlotExecute()
{
    TCustomMiscTable* t = Table();
    if (!t) return;
    const bool list = t->TableType() == mttPolygons;
    // The command learns of the table by name only. A polygon list goes under POLYGONS_TABLE with
    // data type 3, a single polygon under POLYGON_TABLE with data type 2, and the command launched
    // below is chosen by the same test.
    Write_Opt_String(nullptr, "PGON", list ? "POLYGONS_TABLE" : "POLYGON_TABLE", t->SourceTableName());
    Write_Opt_Int(nullptr, "PGON", "DATA_TYPE", list ? 3 : 2);
    try {
        // Edits are stored before the launch, since only the table's name is passed on. A failed
        // save ends the command, so an outdated table is not plotted.
        if (t->DataSet) t->Save();
    } catch (const std::exception& e) {
        Show_Error(e);
        return;
    }
    Launch_Command_On_Main_Datasheet(list ? Plot_Polygon_List_Command : Plot_Polygon_Command, false, &fEditor, false, {}, false, "");
}

void TDataEdit_Commands::cmdImportDatasheetPolygonExecute()
{
    TCustomMiscTable* t = Table();
    if (!t || !t->DataSet) {
        Message_Dlg("You must choose a table to accept the import before you can import the data.", mtWarning, {mbOK});
        return;
    }
    // The question is asked only when there are records to overwrite.
    if (t->DataSet->Active() && !t->DataSet->IsEmpty()) {
        TTaskDialog task;
        task.Caption = "Overwrite?";
        task.Title = "Import data from the datasheet?";
        task.Text = "Any data in the current table will be deleted.";
        task.MainIcon = mtConfirmation;
        task.CommonButtons = {mbYes, mbNo};
        // In batch mode the answer is no, so an unattended run does not overwrite a filled table.
        task.BatchResult = mrNo;
        if (!task.Execute() || task.ModalResult != mrYes) return;
    }
    // Taken before the launch because t may no longer be the open table, or exist at all, once the
    // command has run.
    TFDConnection* connection = t->tbConnection;
    try {
        Launch_Command_On_Main_Datasheet(Datasheet_To_Polygon_Command, false, &fEditor, false, {}, false, "");
    } catch (const std::exception& e) {
        Show_Error(e);
    }
    // The name comes from the options and not from the table opened earlier, so the editor shows
    // the table named there. This runs after a failed launch too.
    fEditor.Load_Table(Read_Opt_String("POLYGON_TABLE", "NAME", ""), mttPolygon, connection);
}

void TDataEdit_Commands::cmdImportDxfPolygonExecute()
{
    TCustomMiscTable* t = Table();
    // The import goes into the open table, so unlike the datasheet import this one insists on the
    // polygon type.
    if (!t || t->TableType() != mttPolygon) {
        Message_Dlg("You must open a Polygon table before importing a DXF file.", mtWarning, {mbOK});
        return;
    }
    Write_Opt_String(nullptr, "DXF_2_PGON_TABLE", "PGON_TABLE_NAME", t->SourceTableName());
    try {
        // The work is passed as a callback, which the launcher runs; it fetches the table again
        // itself instead of relying on the t checked here.
        Launch_Command_On_Main_Datasheet(Dxf_To_Polygon_Command, false, &fEditor, false, [this] { return Import_Dxf_Polygon(); }, false, "");
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

bool TDataEdit_Commands::Import_Dxf_Polygon()
{
    TCustomMiscTable* t = Table();
    if (!t) return false;
    // Name and connection are copied first, because Load_Table below needs both after the current
    // table has been closed and may be replaced.
    const std::string name = t->SourceTableName();
    TFDConnection* connection = t->tbConnection;
    bool ok = false;
    try {
        if (t->DataSet) {
            // Saving has to come before closing, while the records are still there to be written.
            t->Save();
            t->DataSet->Close();
        }
        ok = Not_Built("The DXF to polygon table compiler");
    } catch (const std::exception& e) {
        Show_Error(e);
    }
    // Runs after an exception as well: the data set may already be closed, and loading the table
    // again gives the editor something to show.
    fEditor.Load_Table(name, mttPolygon, connection);
    return ok;
}

// Returns the polygon tables that the open list does not name yet. With tables A, B and C and a
// record captioned B, the result is A and C. A closed or missing list gives an empty result, which
// the caller reports as having nothing to show.
std::vector<std::string> TDataEdit_Commands::Unlisted_Polygon_Tables()
{
    std::vector<std::string> names;
    TCustomMiscTable* t = Table();
    if (!t || !t->DataSet || !t->DataSet->Active()) return names;
    fEditor.TableMaker().GetTableList(mttPolygon, names);
    TDataSet& d = *t->DataSet;
    // The scan below moves the cursor of the very data set the grid shows. The bookmark brings the
    // user back to the same record, and the disabled controls keep the grid from following every
    // step.
    const TBookmark here = d.GetBookmark();
    d.DisableControls();
    std::vector<std::string> listed;
    for (d.First(); !d.Eof(); d.Next()) listed.push_back(d.FieldByName("Caption").AsString());
    // An empty list has no record to return to, hence the check.
    if (d.BookmarkValid(here)) d.GotoBookmark(here);
    d.EnableControls();
    std::erase_if(names, [&listed](const std::string& n) {
        return std::any_of(listed.begin(), listed.end(), [&n](const std::string& l) { return Same_Text(l, n); });
    });
    return names;
}

void TDataEdit_Commands::cmdAddPolygonTableExecute()
{
    TCustomMiscTable* t = Table();
    if (!t || !t->DataSet || !t->DataSet->Active()) return;
    try {
        // A pending edit is settled before Unlisted_Polygon_Tables moves the cursor, so that its
        // caption is counted or its error is shown here.
        t->DataSet->CheckBrowseMode();
        const std::vector<std::string> names = Unlisted_Polygon_Tables();
        if (names.empty()) {
            Message_Dlg("No polygons to show", mtWarning, {mbOK});
            return;
        }
        std::string chosen;
        if (!Pick_Name(&fEditor, "Pick a Polygon", names, chosen)) return;
        // The record is inserted only after a name has been chosen, so cancelling leaves no blank
        // row behind.
        t->DataSet->Insert();
        t->DataSet->FieldByName("Caption").SetAsString(chosen);
        t->DataSet->Post();
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

// ---- boreholes

void TDataEdit_Commands::cmdSelectExecute()
{
    TCustomMiscTable* t = Table();
    // In a polygon list, selecting means adding a polygon table, so the borehole window is not
    // opened.
    if (t && t->TableType() == mttPolygons) {
        cmdAddPolygonTableExecute();
        return;
    }
    // The window is made at the first use and shown again later. Its callback is set only at that
    // moment and leads to InsertXYCoord.
    if (!SelectBH) {
        SelectBH = new TSelectBHFrm(&fEditor);
        SelectBH->DblClickCallback = [this](int id) { InsertXYCoord(id); };
    }
    // Not modal, so the user can move about in the table and double-click one borehole after
    // another.
    SelectBH->setModal(false);
    SelectBH->show();
}

void TDataEdit_Commands::InsertXYCoord(int BhId)
{
    TCustomMiscTable* t = Table();
    const TMTableType kind = t ? t->TableType() : mttUnknown;
    // Checked on every double-click: the window stays open while the editor may have moved on to a
    // table of another type.
    if (kind != mttXy && kind != mttSectionRoute) {
        Devavu_Error("You are only able to select boreholes for an XY Coordinate or Section Line table.", 0);
        return;
    }
    if (!t->DataSet || !t->DataSet->Active() || !dmf) return;
    TDataSet& d = *t->DataSet;
    try {
        double x = 0, y = 0, z = 0, depth = 0, collar = 0;
        dmf->GetXYZValues(BhId, x, y, z, depth, collar);
        // A record already being edited or inserted is filled as it is. In browse state the
        // current record is overwritten, and a new one is added only at the end or in an empty
        // table.
        if (d.State() == dsBrowse) {
            if (d.Eof() || d.IsEmpty()) d.Append();
            else d.Edit();
        }
        d.FieldByName("X").SetAsFloat(x);
        d.FieldByName("Y").SetAsFloat(y);
        if (kind == mttSectionRoute) {
            d.FieldByName("BhId").SetAsInteger(BhId);
            const TVariant name =
                dmf->dmConnection.ExecSQLScalar("SELECT {id Name} FROM {id Location} WHERE {id BhId} = :BhId", {TVariant(BhId)});
            // A borehole without a stored name leaves the BoreholeID field as it is, while its
            // number and coordinates are still written.
            if (!name.IsNull()) d.FieldByName("BoreholeID").SetAsString(name.AsString());
        }
        d.Post();
        // Stepping on lets repeated double-clicks fill the table downwards. Starting on the second
        // of three records, the first pick overwrites record 2 and the next overwrites record 3;
        // the step after that reaches the end, so the third pick appends.
        d.Next();
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}

// ---- colour names

void TDataEdit_Commands::Share_Color_Names()
{
    auto* t = dynamic_cast<TColorName*>(Table());
    if (!t || !t->DataSet || !t->DataSet->Active()) return;
    // From here on Shared_Color_Name_Table returns the editor's own table, until
    // Unshare_Color_Names takes it back.
    Share_Color_Name_Table(t);
    t->SetFiltered(true);
    std::vector<std::string> lines;
    // Without the global settings the lines stay empty, and the caption is still built from the
    // table and its filter.
    if (DNA && DNA->Global_INI) lines = DNA->Global_INI->ReadSectionValues(Color_System_Section);
    Update_Filter_Caption(lines);
}

// Withdraws the table only when it is the one this editor has open, so a table shared from
// elsewhere stays shared.
void TDataEdit_Commands::Unshare_Color_Names()
{
    if (TColorName* shared = Shared_Color_Name_Table(); shared && shared == Table()) Share_Color_Name_Table(nullptr);
}

// Rebuilds the window title from the table's type, its active filter and the given colour-system
// lines. The lines are a parameter because they come from the settings when a table opens, but
// from the dialog after a filter change.
void TDataEdit_Commands::Update_Filter_Caption(const std::vector<std::string>& System_Lines)
{
    auto* t = dynamic_cast<TColorName*>(Table());
    if (!t) return;
    fEditor.setWindowTitle(QString::fromStdString(Color_Filter_Caption(t->TableTypeCaption(), t->ColorSystemFilter(), System_Lines)));
}

void TDataEdit_Commands::cmdFilterExecute()
{
    auto* t = dynamic_cast<TColorName*>(Table());
    if (!t || !t->DataSet || !t->DataSet->Active()) return;
    TDataSet& d = *t->DataSet;
    try {
        d.CheckBrowseMode();
        // The filter is lifted while the dialog is open; with the controls disabled, the grid does
        // not show the unfiltered rows meanwhile.
        t->SetFiltered(false);
        d.DisableControls();
        TdlgColorFilter dlg(&fEditor);
        dlg.SetFilter(t->ColorSystemFilter());
        if (dlg.exec() == QDialog::Accepted) {
            t->SetColorSystemFilter(dlg.Filter());
            Update_Filter_Caption(dlg.List.Section_Lines());
        }
    } catch (const std::exception& e) {
        Show_Error(e);
    }
    d.EnableControls();
    // Reached after accepting, cancelling and an exception alike, so the table is filtered again
    // in each case, by the new filter only if the dialog was accepted.
    t->SetFiltered(true);
}

// ---- land grids

void TDataEdit_Commands::cmdLandGridExecute()
{
    // A modal dialog would wait for ever in batch mode.
    if (Dialog_Batch_Mode()) return;
    TdlgGenLandGrid d(QApplication::activeWindow());
    d.exec();
}

// False means the import must not go on, which is the case for Cancel or a dialog that did not
// run. No goes on without saving, and that is also the batch answer, so unattended imports are not
// held up.
bool TDataEdit_Commands::Ask_Save_Before_Import()
{
    TTaskDialog task;
    task.Caption = "Save warning...";
    task.Title = "Do you want to save the current data to a file before importing new data?";
    task.MainIcon = mtWarning;
    task.CommonButtons = {mbYes, mbNo, mbCancel};
    task.BatchResult = mrNo;
    if (!task.Execute() || task.ModalResult == mrCancel) return false;
    if (task.ModalResult == mrYes) fEditor.cmdSaveAsTabExecute();
    return true;
}

// The format travels as an option and the command as an id: Whitestar stores 4 and starts
// Land_Grid_Command, while Kelvorn stores 5 and starts its own command. Nothing is written before
// the save question has been answered.
void TDataEdit_Commands::Import_Land_Grid(int Format, unsigned Command)
{
    if (!Ask_Save_Before_Import()) return;
    Write_Opt_Int(nullptr, "LAND_IMPORT", "INPUT_FORMAT", Format);
    bool ran = false;
    try {
        ran = Launch_Command_On_Main_Datasheet(Command, false, &fEditor, false, {}, false, "");
    } catch (const std::exception& e) {
        Show_Error(e);
    }
    if (!Command_Close_Upon_Completion(static_cast<int>(Command))) {
        fEditor.cmdExitExecute();
        return;
    }
    // ran stays false when the launch threw or reported failure, so the records on view are then
    // not read again.
    if (ran) Reload();
}

void TDataEdit_Commands::Reload()
{
    TCustomMiscTable* t = Table();
    if (!t || !t->DataSet) return;
    try {
        // A table on a connection is read again by reopening its data set; one without a
        // connection comes from a file and takes the other branch.
        if (t->tbConnection) {
            t->DataSet->Close();
            t->DataSet->Open();
        } else {
            // A file table's memory table stays open; opening reads the file into it afresh.
            t->DataSet->CheckBrowseMode();
            t->Open();
        }
    } catch (const std::exception& e) {
        Show_Error(e);
    }
}
