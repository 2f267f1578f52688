/*
 * Copies records or coordinate pairs into a datasheet, lets the user edit them as text, and writes
 * them back. In table mode Load snapshots each record and fills the cells; saving deletes the
 * borehole's rows and appends the sheet's rows anew inside a transaction, which is kept only if
 * the user confirms. In list mode LoadList fills two columns, cmdSaveExecuteList normalises them
 * and RetrieveList hands them out, in that order. Run_Save picks the path by fListMode.
 * Field_To_Cell_Text and Cell_Text_To_Field are the two halves of the text conversion and must
 * agree on the order of the parts.
 */
#include "manager/ui/EditGrid.h"

#include "manager/ui/AbstractDbBob.h"
#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/ui/Datasheet_Frame.h"
#include "platform/DataSet.h"
#include "platform/DataSetModel.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "settings/ProjectData.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Joins the named fields of the current record with slashes. A field the dataset lacks still
// leaves its empty place, so the later parts keep their positions for Assign_Parts.
std::string Part_Texts(TDataSet& d, std::initializer_list<const char*> names)
{
    std::string r;
    bool first = true;
    for (const char* n : names) {
        if (!first) r += "/";
        first = false;
        const TField* f = d.FindField(n);
        if (f) r += f->AsString();
    }
    return r;
}

// Reverses Part_Texts by position: "12/255" puts 12 in the first field and 255 in the second.
// Names left over when the text runs out get an empty string, and surplus parts are ignored.
void Assign_Parts(TDataSet& d, const std::string& text, std::initializer_list<const char*> names)
{
    size_t at = 0;
    for (const char* n : names) {
        std::string part;
        if (at != std::string::npos) {
            const size_t slash = text.find('/', at);
            part = text.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
            // npos marks the text as used up. After a trailing slash, at equals the text's length,
            // which substr accepts and answers with an empty part.
            at = slash == std::string::npos ? std::string::npos : slash + 1;
        }
        if (TField* f = d.FindField(n)) f->SetAsString(part);
    }
}

// "A;B" key field lists.
std::vector<std::string> Split_Field_Names(const std::string& names)
{
    std::vector<std::string> r;
    size_t at = 0;
    // The bound includes the end of the string, where substr yields an empty name that is then
    // dropped, so "A;B;" gives A and B.
    while (at <= names.size()) {
        const size_t semi = names.find(';', at);
        const std::string n = Trim(names.substr(at, semi == std::string::npos ? std::string::npos : semi - at));
        if (!n.empty()) r.push_back(n);
        if (semi == std::string::npos) break;
        at = semi + 1;
    }
    return r;
}

// 7 decimals, trailing zeros trimmed with one kept.
std::string User_Degrees(double v) { return Float_To_Text_Fmt(v, 7, User_Format); }
std::string Invariant_Degrees(double v) { return Float_To_Fixed_Invariant(v, 7); }

// Decides both the numeric column style in Load and the removal of thousands separators in
// Cell_Text_To_Field.
bool Is_Float(const TField& f) { return f.DataType() == ftFloat || f.DataType() == ftCurrency || f.DataType() == ftExtended || f.DataType() == ftSingle || f.DataType() == ftFMTBcd || f.DataType() == ftBCD; }

}  // namespace

TfrmEditGrid::TfrmEditGrid(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Edit Grid");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    QAction* save = bar->addAction("Save");
    save->setToolTip("Save changes back to database");
    QAction* cancel = bar->addAction("Cancel");
    cancel->setToolTip("Cancel changes");
    layout->addWidget(bar);
    auto* panel = new QWidget(this);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel, 1);
    SGF = new TDatasheet_Frame(this, panel, Table_Personality);
    inner->addWidget(SGF);
    // The mode is looked up at the click, not here, because Load or LoadList runs only after
    // construction.
    connect(save, &QAction::triggered, this, [this] { Run_Save(); });
    connect(cancel, &QAction::triggered, this, [this] { cmdCancelExecute(); });
}

TfrmEditGrid::~TfrmEditGrid() = default;

TSuperGrid& TfrmEditGrid::Sheet() const { return *SGF->SuperGrid; }

// Reads the record the dataset stands on. Symbol, line and pattern cells are assembled from
// sibling fields of that record, not from the field's own text.
std::string TfrmEditGrid::Field_To_Cell_Text(TField& Field)
{
    TDataSet& d = *Field.DataSet();
    if (Field.IsNull()) return "";
    if (dynamic_cast<TSymbolField*>(&Field)) return Part_Texts(d, {"SymbolTypeId", "Color"});
    if (dynamic_cast<TLineField*>(&Field)) return Part_Texts(d, {"LineStyle", "LineWidth", "LineColor"});
    if (dynamic_cast<TPatternField*>(&Field)) return Part_Texts(d, {"PatternTypeId", "PatternSize", "Background", "Foreground", "PatternThick"});
    return Field.AsString();
}

// Writes into the current record, which must already be in edit or insert state. A lookup or
// composite cell changes sibling fields instead of the field passed in. Raises EDatabaseError for
// a blank or unknown lookup name, which makes cmdSaveExecute roll back.
void TfrmEditGrid::Cell_Text_To_Field(TField& Field, const std::string& Text)
{
    TDataSet& d = *Field.DataSet();
    if (Field.Lookup()) {
        const std::string name = Trim(Text);
        if (name.empty()) throw EDatabaseError("The value for " + Field.DisplayLabel() + " cannot be blank.");
        TDataSet* lookup = Field.LookupDataSet();
        if (lookup && !lookup->Active()) lookup->Open();
        if (!lookup || !lookup->Locate(Field.LookupResultField(), TVariant(name), loCaseInsensitive))
            throw EDatabaseError("Could not find \"" + name + "\" in " + Field.DisplayLabel());
        // The key is taken from the lookup dataset's first field, so that field has to be the
        // integer key. Each field named in KeyFields receives the same number.
        const int key = lookup->Fields()[0].AsInteger();
        for (const std::string& k : Split_Field_Names(Field.KeyFields())) d.FieldByName(k).SetAsInteger(key);
        return;
    }
    if (dynamic_cast<TSymbolField*>(&Field)) return Assign_Parts(d, Text, {"SymbolTypeId", "Color"});
    if (dynamic_cast<TLineField*>(&Field)) return Assign_Parts(d, Text, {"LineStyle", "LineWidth", "LineColor"});
    if (dynamic_cast<TPatternField*>(&Field))
        return Assign_Parts(d, Text, {"PatternTypeId", "PatternSize", "Background", "Foreground", "PatternThick"});
    if (Is_Float(Field)) {
        std::string t = Text;
        const std::string sep = User_Format.ThousandSeparator;
        // An empty separator must be skipped: find would match it at 0 forever while erase removed
        // nothing. With a comma as separator, "1,234.5" becomes "1234.5".
        if (!sep.empty())
            for (size_t at; (at = t.find(sep)) != std::string::npos;) t.erase(at, sep.size());
        Field.SetAsString(t);
        return;
    }
    Field.SetAsString(Text);
}

// A disabled row counts as blank whatever its cells hold, which is how disabling a row deletes its
// record on Save. Data starts at column 2, so the first two columns are not looked at.
bool TfrmEditGrid::Row_Is_Blank(int Row) const
{
    const TSuperGrid& g = Sheet();
    if (!g.RowEnabled(Row)) return true;
    for (int c = 2; c < g.ColCount(); ++c)
        if (!g.Cells(c, Row).empty()) return false;
    return true;
}

// Bob must outlive the form's use of it: the page and pointers to its fields are kept for saving.
// BhId is not set here; the caller supplies it.
void TfrmEditGrid::Load(TAbstractDbBob& Bob, const std::string& aTitle)
{
    fBob = &Bob;
    fColumns.clear();
    fOriginal.clear();
    TDataSet& d = *Bob.DataSet();
    setWindowTitle(QString::fromStdString(aTitle));
    QHeaderView* h = Bob.Grid->horizontalHeader();
    for (int v = 0; v < Bob.Model->columnCount(); ++v) {
        // Walks the page's columns in the order the user sees them, so moved columns keep their
        // places in the sheet and hidden ones are left out.
        const int logical = h->logicalIndex(v);
        if (h->isSectionHidden(logical)) continue;
        if (TField* f = Bob.Model->FieldOfColumn(logical)) fColumns.push_back(f);
    }
    TSuperGrid& g = Sheet();
    // Keeps the attached controls from following each record during the loop below.
    d.DisableControls();
    const int count = d.RecordCount();
    g.Clear(static_cast<int>(fColumns.size()) + 1, 1);
    g.SetColCount(2 + static_cast<int>(fColumns.size()));
    // An empty page still gets one row to type in.
    g.SetRowCount(count > 0 ? count + g.FixedRows() : g.FixedRows() + 1);
    g.Set_Col_Width(0, 35);
    for (size_t i = 0; i < fColumns.size(); ++i) {
        TField& f = *fColumns[i];
        const int col = static_cast<int>(i) + 2;
        const int width = h->sectionSize(Bob.Model->ColumnOfField(&f));
        const std::string title = f.DisplayLabel();
        // The special field classes are tested before the data types, so that none of them is
        // taken for a plain number or text. Project depth units go only to float fields whose name
        // starts with "Depth", and only with a project open.
        if (dynamic_cast<TSymbolField*>(&f))
            g.Define_Column(col, title, 17, Units_Undefined, width, taCenter);
        else if (dynamic_cast<TLineField*>(&f))
            g.Define_Column(col, title, 9, Units_Undefined, width, taCenter);
        else if (dynamic_cast<TPatternField*>(&f))
            g.Define_Column(col, title, 12, Units_Undefined, width, taCenter);
        else if (dynamic_cast<TColorField*>(&f))
            g.Define_Column(col, title, 3, Units_Undefined, width, taCenter);
        else if (f.DataType() == ftDateTime || f.DataType() == ftDate)
            g.Define_Column(col, title, 4, Units_Undefined, width, taRightJustify);
        else if (Is_Float(f))
            g.Define_Column(col, title, 23, f.FieldName().rfind("Depth", 0) == 0 && Project ? Project->OutZUnits() : Units_Undefined, width,
                            taRightJustify);
        else
            g.Define_Column(col, title, 18, Units_Undefined, width, taLeftJustify);
    }
    int row = g.FixedRows();
    for (d.First(); !d.Eof(); d.Next(), ++row) {
        // Every field is kept, shown or not. One entry is added per sheet row, so fOriginal[k]
        // belongs to row FixedRows() + k.
        std::vector<TVariant> all;
        for (int i = 0; i < d.Fields().Count(); ++i) all.push_back(d.Fields()[i].Value());
        fOriginal.push_back(std::move(all));
        for (size_t i = 0; i < fColumns.size(); ++i) g.Set_Cell(static_cast<int>(i) + 2, row, Field_To_Cell_Text(*fColumns[i]));
    }
    d.EnableControls();
    g.Optimize();
    // Filling the cells must not count as an edit, or closeEvent would ask about saving an
    // untouched sheet.
    g.SetModified(false);
}

// Deletes the borehole's rows before appending the new ones, so a failure midway leaves the page
// incomplete. The caller needs a transaction to roll back, as cmdSaveExecute has, and BhId must
// name the borehole that was loaded.
void TfrmEditGrid::ReplaceDataSetFromGrid()
{
    if (!fBob || !fBob->DataSet() || !dmf) return;
    TDataSet& d = *fBob->DataSet();
    const TSuperGrid& g = Sheet();
    fBob->DeletePageRows(BhId);
    for (int row = g.FixedRows(); row < g.RowCount(); ++row) {
        if (Row_Is_Blank(row)) continue;
        d.Append();
        // Counted from the sheet row, not from the records appended, so a skipped row does not
        // shift the ones after it. With one fixed row, row 3 takes fOriginal[2]. Rows past the
        // loaded ones have no old values to restore.
        const size_t k = static_cast<size_t>(row - g.FixedRows());
        // The fields the sheet does not show keep the loaded record's values.
        if (k < fOriginal.size())
            for (int i = 0; i < d.Fields().Count() && static_cast<size_t>(i) < fOriginal[k].size(); ++i) {
                TField& f = d.Fields()[i];
                // Shown fields are left to their cells, and lookup and read-only fields are not
                // assigned.
                if (std::find(fColumns.begin(), fColumns.end(), &f) == fColumns.end() && !f.Lookup() && !f.ReadOnly())
                    f.SetValue(fOriginal[k][static_cast<size_t>(i)]);
            }
        // The cells must come after the restored values: a lookup or symbol cell writes sibling
        // fields that may be hidden, and the other order would put their old values back.
        for (size_t i = 0; i < fColumns.size(); ++i)
            if (!fColumns[i]->ReadOnly()) Cell_Text_To_Field(*fColumns[i], g.Cells(static_cast<int>(i) + 2, row));
        d.Post();
    }
}

// Writes first and asks afterwards, with the transaction still open, so that No can undo
// everything. On No or on an error the form stays open with the user's cells.
void TfrmEditGrid::cmdSaveExecute()
{
    // A handler replaces the whole save, including the question and the closing of the form.
    if (fOnSaveDataSet) {
        fOnSaveDataSet(*this);
        return;
    }
    if (!fBob || !fBob->DataSet() || !dmf) return;
    TDataSet& d = *fBob->DataSet();
    // The page's BeforePost handler is set aside so it does not run for each appended row. Both
    // ways out have to put it back.
    auto before_post = d.BeforePost;
    d.BeforePost = nullptr;
    d.DisableControls();
    // The database module has to stand on this form's borehole before its rows are replaced.
    if (dmf->Current_Log() != BhId) dmf->GoToBorehole(BhId);
    TFDConnection& c = dmf->dmConnection;
    c.StartTransaction();
    try {
        ReplaceDataSetFromGrid();
        if (Message_Dlg("Data has been copied back.\rDisabled rows will be deleted.\r\rLast chance, keep these changes?", mtConfirmation,
                        {mbYes, mbNo}, 0) == mrYes) {
            c.Commit();
            d.First();
            d.BeforePost = before_post;
            d.EnableControls();
            done(mrYes);
            return;
        }
        c.Rollback();
    } catch (const std::exception& e) {
        // A conversion error leaves a half-filled record pending in the dataset; it is dropped
        // before the rollback.
        if (d.State() == dsInsert || d.State() == dsEdit) d.Cancel();
        Message_Dlg(std::string("Could not complete writing changes.\r") + e.what(), mtError, {mbOK}, 0);
        // The failure may have come from Commit or Rollback itself, so the transaction may already
        // be over.
        if (c.InTransaction()) c.Rollback();
    }
    d.BeforePost = before_post;
    d.EnableControls();
}

void TfrmEditGrid::Run_Save()
{
    if (fListMode)
        cmdSaveExecuteList();
    else
        cmdSaveExecute();
}

void TfrmEditGrid::closeEvent(QCloseEvent* Event)
{
    // Save and Cancel set the result before closing; only the close box comes here without one.
    if (result() != mrYes_Result && result() != mrNo_Result && Sheet().Modified() &&
        Message_Box("Save changes?", "Save changes?", mtConfirmation, {mbYes, mbNo}) == mrYes)
        Run_Save();
    // Accepted whatever the answer and however the save went: after a failed save, or a No to its
    // last question, the edits go with the form.
    Event->accept();
}

void TfrmEditGrid::LoadList(const std::vector<std::string>& List, const std::string& aTitle)
{
    fListMode = true;
    fBob = nullptr;
    setWindowTitle(QString::fromStdString(aTitle));
    TSuperGrid& g = Sheet();
    g.Clear(3, 1);
    g.SetColCount(4);
    // One row per pair plus a spare one for a new point: 8 texts give 4 pairs and 5 rows below the
    // fixed ones.
    g.SetRowCount(static_cast<int>(List.size() / 2) + g.FixedRows() + 1);
    g.Set_Col_Width(0, 35);
    g.Define_Column(2, "Longitude", 18, Units_Undefined, 90, taRightJustify);
    g.Define_Column(3, "Latitude", 18, Units_Undefined, 90, taRightJustify);
    // Text that is no number becomes 0, the value cmdSaveExecuteList treats as unusable.
    const auto read = [](const std::string& t) {
        double v = 0;
        return Try_Text_To_Float_Fmt(Trim(t), v, Fixed_Format) ? v : 0.0;
    };
    // An odd text at the end has no partner and is left out.
    for (size_t i = 0; i + 1 < List.size(); i += 2) {
        const int row = static_cast<int>(i / 2) + g.FixedRows();
        // The list arrives in the fixed format but is shown in the user's, the format in which
        // cmdSaveExecuteList reads the cells again.
        g.Set_Cell(2, row, User_Degrees(read(List[i])));
        g.Set_Cell(3, row, User_Degrees(read(List[i + 1])));
    }
    g.SetModified(false);
}

void TfrmEditGrid::cmdSaveExecuteList()
{
    // Set before any work so that closeEvent already sees a result and does not ask about saving.
    setResult(mrYes_Result);
    TSuperGrid& g = Sheet();
    const auto read = [](const std::string& t) {
        double v = 0;
        return Try_Str_To_Float_Lenient(t, v, User_Format) ? v : 0.0;
    };
    for (int row = g.FixedRows(); row < g.RowCount(); ++row) {
        if (!g.RowEnabled(row)) continue;
        // A row is usable when both cells are filled and both read as nonzero; 0 is also what read
        // returns for text it cannot parse.
        bool usable = !g.Cells(2, row).empty() && !g.Cells(3, row).empty();
        if (usable) {
            const double lon = read(g.Cells(2, row));
            usable = lon != 0;
            if (usable) {
                // The longitude is rewritten before the latitude is checked, so a row disabled for
                // its latitude may hold mixed formats; RetrieveList skips such rows.
                g.Set_Cell(2, row, Invariant_Degrees(lon));
                const double lat = read(g.Cells(3, row));
                usable = lat != 0;
                if (usable) g.Set_Cell(3, row, Invariant_Degrees(lat));
            }
        }
        if (!usable) g.Set_Row(row, false);
    }
    done(mrYes_Result);
}

// Copies the cell texts as they stand, so cmdSaveExecuteList has to run first for them to be in
// the invariant format.
void TfrmEditGrid::RetrieveList(std::vector<std::string>& List) const
{
    List.clear();
    const TSuperGrid& g = Sheet();
    std::string first_lon, first_lat;
    for (int row = g.FixedRows(); row < g.RowCount(); ++row) {
        if (!g.RowEnabled(row)) continue;
        const std::string lon = g.Cells(2, row), lat = g.Cells(3, row);
        // Remembers the first pair whose two texts are both filled, as the point to close the
        // outline with.
        if (first_lon.empty() || first_lat.empty()) {
            first_lon = lon;
            first_lat = lat;
        }
        List.push_back(lon);
        List.push_back(lat);
    }
    // Compares texts, not numbers, which works because saved cells share one format. Points A, B,
    // C come out as A, B, C, A; a list already ending in A, or holding a single point, gets
    // nothing added.
    if (!List.empty() && (List[List.size() - 2] != first_lon || List.back() != first_lat)) {
        List.push_back(first_lon);
        List.push_back(first_lat);
    }
}
