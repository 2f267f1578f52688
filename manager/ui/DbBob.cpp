/*
 * Binds a page to one borehole table and recovers when the engine refuses a refresh. SetTableName
 * has the dictionary build the query, attaches the borehole module's handlers and sets up the
 * columns; RefreshDataset then fills it. Both refresh methods answer an EFDException by rebinding
 * through ReSetTableName, which replaces the query, so dataset pointers taken earlier must not be
 * kept across a refresh.
 */
#include "manager/ui/DbBob.h"

#include "Frames/Menu_Dialogs.h"
#include "database/DbDataDefs.h"
#include "database/VnDmF.h"
#include "platform/DataSetModel.h"
#include "platform/DbVariant.h"
#include "platform/Field.h"
#include "settings/Logger.h"

#include <QHeaderView>
#include <QTableView>

TLayerTrackType Table_Track_Type(const std::string& Table)
{
    if (SameTextNoCase(Table, "Production")) return lttStrat;
    for (int k = lttAquifer; k <= lttWellConst; ++k)
        if (SameTextNoCase(Table, LayerTrackTable[k])) return static_cast<TLayerTrackType>(k);
    return lttUnknown;
}

TDbBob::TDbBob(QWidget* Parent) : TAbstractDbBob(Parent)
{
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) { GridTitleClick(logical); });
}

TDbBob::~TDbBob() { FreeDataSet(); }

void TDbBob::FreeDataSet()
{
    // The model and the raw pointers let go first, so that none of them still refers to the
    // dataset when fOwner is reset.
    Model->SetDataSet(nullptr);
    fDataSet = nullptr;
    fkDataSet = nullptr;
    fColumns.clear();
    fOwner.reset();
}

void TDbBob::SetTableName(const std::string& Name)
{
    TrackType = Table_Track_Type(Name);
    // Without the dictionary or the module only TrackType changes; the page gets no new dataset.
    if (!dmDict || !dmf) return;
    Tdmf& dm = *dmf;
    fOwner = std::make_unique<TDataSetOwner>(Name);
    TOwnedFDQuery* q = dmDict->CreateDataSetf(*fOwner, Name, &dm.dmConnection, [&dm](TDataSet& d) { dm.DataSetAfterInsert(d); });
    if (!q) return;
    dmDict->CreatePersistentFields(Name, *q);
    q->AfterInsert = [&dm](TDataSet& d) { dm.DataSetAfterInsert(d); };
    q->AfterPost = [&dm](TDataSet& d) { dm.DataSetAfterPost(d); };
    if (SameTextNoCase(Name, "Orientation")) {
        q->BeforePost = [&dm](TDataSet& d) { dm.OrientationBeforePost(d); };
        q->AfterDelete = [&dm](TDataSet& d) { dm.OrientationAfterDelete(d); };
    } else if (SameTextNoCase(Name, "Production")) {
        q->BeforePost = [&dm](TDataSet& d) { dm.qFkBeforePost(d); };
    } else {
        q->BeforePost = [&dm](TDataSet& d) { dm.qBeforePost(d); };
    }
    q->OnPostError = [&dm](TDataSet& d, EDatabaseError& e, TDataAction& a) { dm.qPostError(d, e, a); };
    q->OnEditError = [&dm](TDataSet& d, EDatabaseError& e, TDataAction& a) { dm.qEditError(d, e, a); };
    Set_Table(Name, q);
    CreateGridColumns(false);
    // The scan starts at field 1, so field 0 gets no handler here. With several lookup fields,
    // fkDataSet ends up as the dataset of the last one.
    for (int i = 1; i < q->Fields().Count(); ++i) {
        TField& f = q->Fields()[i];
        if (f.Lookup()) {
            fkDataSet = f.LookupDataSet();
            if (fkDataSet) {
                fkDataSet->AfterInsert = [&dm](TDataSet& d) { dm.SetDefaults(d); };
                fkDataSet->AfterOpen = [&dm](TDataSet& d) { dm.fkAfterOpen(d); };
                fkDataSet->BeforePost = [&dm](TDataSet& d) { dm.qFkBeforePost(d); };
            }
        } else if (f.DataType() == ftFloat) {
            f.OnSetText = [](TField& field, const std::string& text) { Tdmf::FloatFieldSetText(field, text); };
        }
    }
    Configure_Help_Button(Name);
}

void TDbBob::ReSetTableName()
{
    const std::string name = fTableName;
    FreeDataSet();
    SetTableName(name);
}

void TDbBob::RefreshDataset()
{
    if (!fDataSet || !dmf) return;
    try {
        dmf->RefreshDataset(*fDataSet, dmf->Current_Log(), false);
    } catch (const EFDException&) {
        ReSetTableName();
        // The rebind may have left no dataset, hence the second check. This retry is outside the
        // try, so a second refusal reaches the caller.
        if (fDataSet) dmf->RefreshDataset(*fDataSet, dmf->Current_Log(), false);
    }
}

void TDbBob::RefreshFkDataset()
{
    if (!fkDataSet || !fkDataSet->Active()) return;
    try {
        fkDataSet->Refresh();
    } catch (const EFDException&) {
        ReSetTableName();
        // Rebinding builds a new query, which still has to be filled.
        RefreshDataset();
    }
}

void TDbBob::GridTitleClick(int Column)
{
    TField* f = Model->FieldOfColumn(Column);
    if (!f || !fDataSet) return;
    const std::string title = f->DisplayLabel();
    if (f->DataType() == ftMemo || f->DataType() == ftWideMemo) {
        if (Current_Logger) Current_Logger->Add("Info: Cannot sort on a Memo field ('" + title + "')");
        return;
    }
    if (f->Lookup()) {
        if (Current_Logger) Current_Logger->Add("Info: Cannot sort on a lookup/type field ('" + title + "')");
        return;
    }
    fDataSet->CheckBrowseMode();
    // The first click on a field named Depth sets "Depth", the second "Depth:D"; the third finds
    // "Depth:D", which differs from the plain name, and sets "Depth" again.
    fDataSet->SetIndexFieldNames(fDataSet->IndexFieldNames() == f->FieldName() ? f->FieldName() + ":D" : f->FieldName());
}

void TDbBob::ShowNameDlg()
{
    if (TrackType == lttUnknown) return;
    std::string name;
    // The chosen name is not used: the rows are read again whether or not the dialog was accepted,
    // because the type table itself may have changed.
    Run_Edit_Layer_Type_Table(TrackType, name);
    if (fDataSet && fDataSet->Active()) {
        fDataSet->Close();
        fDataSet->Open();
    }
    RefreshFkDataset();
}
