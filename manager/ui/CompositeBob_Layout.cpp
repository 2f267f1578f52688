// The column layout of a composite page: the order of the grid's columns, kept per tab in the
// dictionary's tab-column rows, and the order of its value columns, kept per type as
// "BMPageOrder" in the type tables. The saved order fixes where value columns stand among the
// fixed ones; which value column stands where follows the page.

#include "manager/ui/CompositeBob.h"

#include "core/TextHelpers.h"
#include "database/BoreholeManagerPageLoader.h"
#include "database/DictData.h"
#include "platform/ClientDataSet.h"
#include "platform/DataSetModel.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Logger.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace {

// Names shorter than three characters are turned away before the prefix is cut; the comparison
// ignores case, so "bm_12" counts as well as "BM_12".
bool Is_Value_Column(const std::string& Name) { return Name.size() >= 3 && SameTextNoCase(std::string_view(Name).substr(0, 3), "BM_"); }

// A copy of one tab-column row, so callers can loop over the layout without depending on where the
// dictionary's cursor stands.
struct TSavedColumn {
    int Index = 0;
    std::string Field, Caption;
    int Width = 0;
    bool Visible = true;
};

// The dictionary's tab-column rows of a table's tab, in column order.
std::vector<TSavedColumn> Saved_Columns(const std::string& TableName)
{
    std::vector<TSavedColumn> r;
    // Without a dictionary the result is empty, which callers treat as a tab that has no saved
    // layout.
    if (!dmDict) return r;
    dmDict->PositionCdTabSheet(TableName);
    // The TabId is read from whatever row the sheet table stands on, so the positioning above has
    // to come first.
    const TVariant tab = dmDict->cdTabSheet.FieldByName("TabId").Value();
    TDataSet& c = dmDict->cdTabColumn;
    if (!c.Active()) c.Open();
    for (c.First(); !c.Eof(); c.Next()) {
        if (!c.FieldByName("TabId").Value().SameValue(tab)) continue;
        r.push_back({c.FieldByName("ColIndex").AsInteger(), c.FieldByName("FieldName").AsString(), c.FieldByName("Caption").AsString(),
                     c.FieldByName("Width").AsInteger(), c.FieldByName("Visible").AsBoolean()});
    }
    // Rows sharing a ColIndex keep the order in which they were read, so repeated loads give the
    // same layout.
    std::stable_sort(r.begin(), r.end(), [](const TSavedColumn& a, const TSavedColumn& b) { return a.Index < b.Index; });
    return r;
}

}  // namespace

// Replaces the order in memory with the saved one, skipping rows with a blank field name. A tab
// without saved rows ends with an empty order, which leaves both the page and the grid as they
// are.
void TdbCompositeBob::LoadColumnOrder()
{
    fColumnOrder.clear();
    for (const TSavedColumn& s : Saved_Columns(fTableName))
        if (const std::string name = Trim(s.Field); !name.empty()) fColumnOrder.push_back(name);
}

// Treats each value column in the saved order as a slot and refills the slots in page order. Saved
// {Depth, BM_7, Top, BM_3} with page columns BM_3, BM_7 becomes {Depth, BM_3, Top, BM_7}. An order
// without a single value column is left alone.
void TdbCompositeBob::NormalizeColumnOrder()
{
    if (!fPage || std::none_of(fColumnOrder.begin(), fColumnOrder.end(), Is_Value_Column)) return;
    const auto& columns = fPage->Columns();
    size_t k = 0;
    for (auto it = fColumnOrder.begin(); it != fColumnOrder.end();) {
        if (!Is_Value_Column(*it)) {
            ++it;
        } else if (k < columns.size()) {
            *it++ = columns[k++]->DataFieldName();
        } else {
            // More slots than page columns: the surplus entries name columns the page no longer
            // has.
            it = fColumnOrder.erase(it);
        }
    }
    // More page columns than slots: the rest go to the end, after the fixed columns too.
    for (; k < columns.size(); ++k) fColumnOrder.push_back(columns[k]->DataFieldName());
}

// Numbers the page's columns by their 1-based place in the saved order. Fixed columns count as
// well, so gaps are normal and only the sequence matters to the sort. With five saved names,
// columns not among them get 6, 7 and so on, keeping their relative order.
void TdbCompositeBob::OrderPageColumns(TBoreholeManagerPage* Page) const
{
    if (!Page || fColumnOrder.empty()) return;
    double next = static_cast<double>(fColumnOrder.size()) + 1;
    for (const auto& c : Page->Columns()) {
        const std::string name = c->DataFieldName();
        const auto at = std::find_if(fColumnOrder.begin(), fColumnOrder.end(), [&](const std::string& n) { return SameTextNoCase(n, name); });
        c->SetPageOrder(at != fColumnOrder.end() ? static_cast<double>(at - fColumnOrder.begin()) + 1 : next++);
    }
    Page->SortColumns();
}

void TdbCompositeBob::CreateGridColumns(bool Reset)
{
    // While this flag is set, GridColumnMoved and CaptureColumnOrder ignore the section moves made
    // here; otherwise a half-built layout would be captured and saved.
    fApplyingColumnOrder = true;
    if (!fOwnedDataSet || Model->DataSet() != fOwnedDataSet.get()) {
        fApplyingColumnOrder = false;
        return;
    }
    QHeaderView* h = Grid->horizontalHeader();
    fColumns.clear();
    // Every shown field has its column, in field order until the saved order moves them.
    for (int i = 0; i < Model->columnCount(); ++i) {
        TField* f = Model->FieldOfColumn(i);
        fColumns.push_back(f);
        // Sections 0 to i-1 are already in place, so moving logical column i to visual place i
        // restores plain field order whatever was there before.
        h->moveSection(h->visualIndex(i), i);
        if (Reset) {
            h->setSectionHidden(i, false);
            h->resizeSection(i, std::max(64, 8 * f->DisplayWidth()));
            Widen_To_Header_Text(*h, i);
        }
    }
    emit Model->headerDataChanged(Qt::Horizontal, 0, std::max(0, Model->columnCount() - 1));
    ApplyColumnOrder();
    // Saved captions, widths and visibility are applied once; later rebuilds then keep what the
    // user has changed in the grid since.
    if (!Reset && !fColumnSettingsApplied) {
        ApplyColumnSettings();
        fColumnSettingsApplied = true;
    }
    fApplyingColumnOrder = false;
}

// Moves the named columns to the front in order. A name without a grid column takes no place,
// because n advances only on a match, and columns not named end up behind the named ones.
void TdbCompositeBob::ApplyColumnOrder()
{
    if (fColumnOrder.empty()) return;
    // The earlier value is put back at the end because callers may already hold the flag.
    const bool saved = fApplyingColumnOrder;
    fApplyingColumnOrder = true;
    QHeaderView* h = Grid->horizontalHeader();
    int n = 0;
    for (const std::string& name : fColumnOrder)
        for (int i = 0; i < Model->columnCount(); ++i)
            if (SameTextNoCase(Model->FieldOfColumn(i)->FieldName(), name)) {
                h->moveSection(h->visualIndex(i), n++);
                break;
            }
    fApplyingColumnOrder = saved;
}

void TdbCompositeBob::ApplyColumnSettings()
{
    QHeaderView* h = Grid->horizontalHeader();
    for (const TSavedColumn& s : Saved_Columns(fTableName))
        for (int i = 0; i < Model->columnCount(); ++i) {
            TField* f = Model->FieldOfColumn(i);
            if (!SameTextNoCase(f->FieldName(), s.Field)) continue;
            // Value columns keep their caption and units from the page.
            if (!Is_Value_Column(f->FieldName()) && !Trim(s.Caption).empty()) f->SetDisplayLabel(s.Caption);
            // A width of zero or less means none was saved, so the section keeps its current size.
            if (s.Width > 0) h->resizeSection(i, s.Width);
            Widen_To_Header_Text(*h, i);
            h->setSectionHidden(i, !s.Visible);
            break;
        }
    emit Model->headerDataChanged(Qt::Horizontal, 0, std::max(0, Model->columnCount() - 1));
}

// An empty grid is ignored as well, so that it cannot wipe the order loaded from the dictionary.
void TdbCompositeBob::CaptureColumnOrder()
{
    if (fApplyingColumnOrder || Model->columnCount() == 0) return;
    fColumnOrder.clear();
    for (int v = 0; v < Model->columnCount(); ++v)
        if (TField* f = Column_Field(v)) fColumnOrder.push_back(f->FieldName());
}

// The capture must come first: SaveTabSettings applies fColumnOrder to the grid, and a stale order
// would undo the move the user has just made.
void TdbCompositeBob::GridColumnMoved()
{
    if (fApplyingColumnOrder) return;
    CaptureColumnOrder();
    SaveTabSettings();
    SavePageOrder();
}

void TdbCompositeBob::SaveTabSettings()
{
    if (!fPage || fPage->Id() <= 0) return;
    const bool saved = fApplyingColumnOrder;
    fApplyingColumnOrder = true;
    try {
        ApplyColumnOrder();
        TAbstractDbBob::SaveTabSettings();
    } catch (...) {
        fApplyingColumnOrder = saved;
        throw;
    }
    fApplyingColumnOrder = saved;
}

// Numbers the value columns alone, from 1: {Depth, BM_3, Top, BM_7} stores 1 for BM_3 and 2 for
// BM_7. Columns already holding their number are not written. A transaction the caller has open is
// joined and left for the caller to finish; only one started here is committed or rolled back.
void TdbCompositeBob::SavePageOrder()
{
    if (!fPage || fPage->Id() <= 0 || !fConnection.Connected()) return;
    const bool started = !fConnection.InTransaction();
    if (started) fConnection.StartTransaction();
    try {
        int position = 0;
        for (const std::string& name : fColumnOrder) {
            const auto& columns = fPage->Columns();
            const auto it = std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return SameTextNoCase(c->DataFieldName(), name); });
            if (it == columns.end()) continue;
            TBoreholeManagerColumn& c = **it;
            ++position;
            if (SameBoreholeManagerValue(c.PageOrder(), position)) continue;
            TFDQuery q(&fConnection);
            q.SetSQL("UPDATE " + Id_Macro(c.TypeTableName()) + " SET {id BMPageOrder} = :PageOrder WHERE " + Id_Macro(c.TypeIdFieldName()) + " = :TypeId");
            q.ParamByName("PageOrder").SetAsInteger(position);
            q.ParamByName("TypeId").SetAsInteger(c.TypeId());
            q.ExecSQL();
            c.SetPageOrder(position);
        }
        fPage->SortColumns();
        if (started) fConnection.Commit();
    } catch (...) {
        if (started && fConnection.InTransaction()) fConnection.Rollback();
        throw;
    }
}

// With the order cleared, the grid falls back to field order. Marking the settings as applied
// stops a later rebuild from bringing the old ones back.
void TdbCompositeBob::ResetTabColumns()
{
    fColumnOrder.clear();
    fColumnSettingsApplied = true;
    CreateGridColumns(true);
    SaveTabSettings();
}

void TdbCompositeBob::SaveTabPosition()
{
    int index = -1;
    QTabWidget* tab = Tab_Sheet(index);
    if (!fPage || fPage->Id() <= 0 || !tab || index < 0 || !dmDict) return;
    try {
        dmDict->PositionCdTabSheet(fTableName);
        TClientDataSet& sheets = dmDict->cdTabSheet;
        // An unchanged index ends here, so the dictionary is not edited for nothing.
        if (sheets.FieldByName("TabIndex").AsInteger() == index) return;
        sheets.Edit();
        sheets.FieldByName("TabIndex").SetAsInteger(index);
        sheets.Post();
    } catch (const EDatabaseError& e) {
        if (Current_Logger) Current_Logger->Add(e.what());
    }
}
