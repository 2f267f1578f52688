/*
 * Shows one composite page of a borehole in an editable grid and stores its edits through a page
 * writer. Configure() clones the page definition, RefreshDataset() drops the old rows and starts
 * an asynchronous load, and PageLoaded() takes the first window or appends a later one as the
 * cursor nears the end. The datasheet path instead loads the rows in one synchronous call, then
 * refreshes. The writer, the model and the error list all refer to fOwnedDataSet, so
 * ResetPageData() has to release them together. Errors are kept by bookmark, and UpdateErrorBar()
 * prunes them against the record status.
 */
#include "manager/ui/CompositeBob.h"

#include "manager/BM_Registry.h"
#include "manager/ui/EditGrid.h"
#include "core/TextHelpers.h"
#include "database/BoreholeManagerPageAsyncLoader.h"
#include "database/BoreholeManagerPageLoader.h"
#include "database/BoreholeManagerPageRepository.h"
#include "database/BoreholeManagerPageWriter.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "platform/ClientDataSet.h"
#include "platform/DataSetModel.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "settings/Logger.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The grid colour of a composite page (red 255, green 186, blue 70 as a Windows colour value).
constexpr int kGridColour = 4635391;

// The page's table model: rows whose write failed read "<n> *" in the row header, with their error.
class TCompositePageModel : public TDataSetModel {
public:
    explicit TCompositePageModel(TdbCompositeBob& Page) : TDataSetModel(&Page), fPage(Page) {}

    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override
    {
        if (Orientation == Qt::Vertical) {
            const std::int64_t row = Unsaved_Row(Section);
            if (row >= 0 && Role == Qt::DisplayRole) return QString("%1 *").arg(Section + 1);
            if (row >= 0 && Role == Qt::ToolTipRole) {
                // A row can be unsaved without a recorded message, so a missing entry gives the
                // plain "Not saved".
                const auto it = fPage.RowErrors().find(row);
                return QString::fromStdString(it == fPage.RowErrors().end() ? "Not saved" : "Not saved: " + it->second);
            }
        }
        return TDataSetModel::headerData(Section, Orientation, Role);
    }
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (Role == Qt::BackgroundRole && Unsaved_Row(Index.row()) >= 0) return QColor(255, 214, 214);
        return TDataSetModel::data(Index, Role);
    }
    // The bookmark of a row whose changes are not stored; -1 for other rows.
    std::int64_t Unsaved_Row(int Row) const
    {
        TClientDataSet* d = fPage.PageDataSet();
        // The grid can ask while the page has no rows or shows another data set; a view row means
        // something only for the page's own active data set.
        if (!d || DataSet() != d || !d->Active()) return -1;
        // The record is identified by its bookmark because sorting changes the view row.
        // RecordStatus() and fRowErrors use that same number.
        const TBookmark b = d->ViewBookmark(Row);
        return b != kNoBookmark && d->RecordStatus(static_cast<int>(b)) != usUnmodified ? b : -1;
    }

private:
    TdbCompositeBob& fPage;
};

bool Is_Editing(const TDataSet& D) { return D.State() == dsEdit || D.State() == dsInsert; }

void Copy_Value(const TField& Source, TField& Target)
{
    // Null is copied by Clear(), so an empty source field stays distinct from a zero or an empty
    // text.
    if (Source.IsNull())
        Target.Clear();
    else
        Target.SetValue(Source.Value());
}

}  // namespace

TdbCompositeBob* Make_Composite_Page(QWidget* Parent, const TBoreholeManagerPage& Page, TFDConnection& Connection)
{
    auto* page = new TdbCompositeBob(Parent, Connection);
    page->Configure(&Page);
    return page;
}

void Register_Composite_Pages()
{
    Register_BM_Composite_Page([](const TBoreholeManagerPage& Page, QWidget* Parent) -> TAbstractDbBob* {
        // The page works on the module's connection, so the module must exist before dmConnection
        // is touched.
        if (!dmf) throw EInvalidOperation("The project database module does not exist; a composite page cannot be shown.");
        return Make_Composite_Page(Parent, Page, dmf->dmConnection);
    });
}

TdbCompositeBob::TdbCompositeBob(QWidget* Parent, TFDConnection& Connection)
    : TAbstractDbBob(Parent), fAsyncLoader(std::make_unique<TBoreholeManagerPageAsyncLoader>()), fConnection(Connection)
{
    odd_color = QColor(70, 186, 255);
    // The request number is left unnamed and unused; PageLoaded() tells an outdated answer by its
    // page, borehole and offset.
    fAsyncLoader->OnLoaded = [this](TBoreholeManagerPageAsyncLoader&, std::uint32_t, int PageId, int BhId, int Offset, bool More,
                                    std::unique_ptr<TClientDataSet> DataSet, const std::string& Error) {
        PageLoaded(PageId, BhId, Offset, More, std::move(DataSet), Error);
    };
    // The unsaved-row marks need a model of the page's own.
    TDataSetModel* old = Model;
    // The grid gets the new model before the old one is deleted. setModel() also gives the grid a
    // new selection model, so the selection connection below has to come after it.
    Model = new TCompositePageModel(*this);
    Grid->setModel(Model);
    delete old;
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& Now) {
        if (!Now.isValid() || !fOwnedDataSet || Model->DataSet() != fOwnedDataSet.get()) return;
        // A grid row at or beyond ViewRowCount() has no record to move to.
        if (Now.row() >= fOwnedDataSet->ViewRowCount()) return;
        // Leaving a row can fail, and an exception must not travel through Qt's signal delivery;
        // it becomes the row's error instead.
        try {
            fOwnedDataSet->GotoViewRow(Now.row());
        } catch (const Exception& e) {
            GridEditError(e.Message());
        }
        UpdateErrorBar();
    });
    // Each move of the current row checks whether the next window is due.
    connect(Model, &TDataSetModel::currentRowChanged, this, [this](int) { DataSourceDataChange(); });
    connect(Model, &TDataSetModel::errorOccurred, this, [this](const QString& m) { GridEditError(m.toStdString()); });
    connect(Model, &QAbstractItemModel::dataChanged, this, [this] { UpdateErrorBar(); });
    connect(Grid->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
        try {
            GridColumnMoved();
        } catch (const Exception& e) {
            Log_Line("Unable to display Borehole Manager page \"", e.Message());
        }
    });
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Logical) { GridTitleClick(Logical); });

    fErrorBar = new QWidget(this);
    auto* bar = new QHBoxLayout(fErrorBar);
    bar->setContentsMargins(4, 2, 4, 2);
    fErrorText = new QLabel(fErrorBar);
    fErrorText->setObjectName("ErrorText");
    fErrorText->setWordWrap(true);
    fErrorText->setStyleSheet("color: #a00000");
    fRevert = new QPushButton("Revert Row", fErrorBar);
    fRevert->setToolTip("Give the row back the values stored in the database");
    bar->addWidget(fErrorText, 1);
    bar->addWidget(fRevert);
    // The base class must have a vertical layout for this cast; position 1 puts the bar directly
    // after the layout's first item.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, fErrorBar);
    fErrorBar->hide();
    connect(fRevert, &QPushButton::clicked, this, [this] { RevertRow(); });

    btnTypes->hide();
    btnDatasheet->show();
    cmdEditDatasheet->setEnabled(true);
    ToolBar->show();
}

TdbCompositeBob::~TdbCompositeBob()
{
    // Children go after this part of the object: nothing of theirs may call back into it.
    QObject::disconnect(Model, nullptr, this, nullptr);
    QObject::disconnect(Grid->selectionModel(), nullptr, this, nullptr);
    QObject::disconnect(Grid->horizontalHeader(), nullptr, this, nullptr);
    // OnLoaded captures this, so the loader goes before the page's data is taken down.
    fAsyncLoader.reset();
    ResetPageData();
}

QTabWidget* TdbCompositeBob::Tab_Sheet(int& Index) const
{
    // The page, or the sheet it sits on, is one of a tab widget's pages. A sheet made as a child
    // of its tab widget but not added yet has none: the tab widget further up (the Borehole
    // Manager's own pages) is not this page's.
    for (QWidget* w = const_cast<TdbCompositeBob*>(this); w; w = w->parentWidget()) {
        // QTabWidget keeps its pages in an inner stacked widget, so an added sheet has the tab
        // widget as its grandparent. A tab widget as direct parent means the sheet is not added
        // yet, and the search stops there.
        QWidget* stack = w->parentWidget();
        if (qobject_cast<QTabWidget*>(stack)) break;
        if (auto* tab = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            if ((Index = tab->indexOf(w)) >= 0) return tab;
    }
    Index = -1;
    return nullptr;
}

int TdbCompositeBob::PageId() const { return fPage ? fPage->Id() : 0; }

void TdbCompositeBob::Log_Line(const char* Prefix, const std::string& Message) const
{
    // Prefix ends with an opening quote, which is closed here: the prefix 'Unable to load Borehole
    // Manager page "' with the caption Core gives 'Unable to load Borehole Manager page "Core": '
    // and the message.
    if (Current_Logger) Current_Logger->Add(Prefix + fCaption + "\": " + Message);
}

void TdbCompositeBob::Configure(const TBoreholeManagerPage* Page)
{
    if (!Page) throw EArgumentNilException("Page");
    // A running load and the rows belong to the old definition, and the writer was built on it, so
    // they go before fPage is replaced.
    fAsyncLoader->Cancel();
    ResetPageData();
    // The page keeps a copy of its own, so the caller's object need not outlive this call.
    fPage = ClonePage(*Page);
    fCaption = fPage->Caption();
    // The name is built from the id, not the caption: page 12 is "BMPage_12" whatever it is
    // called. It is also the key of the page's dictionary entry.
    fTableName = "BMPage_" + std::to_string(fPage->Id());
    ShowDepthReference();
    EnsureTabSheetEntry();
    LoadColumnOrder();
    NormalizeColumnOrder();
    fColumnSettingsApplied = false;
    Configure_Help_Button("Borehole Manager");
    SetLoading(false);
}

void TdbCompositeBob::DepthTableGroup(std::vector<std::string>& List) const
{
    // The names are added to List without clearing it. With no page, or a kind not listed here,
    // the base class decides.
    if (!fPage) return TAbstractDbBob::DepthTableGroup(List);
    switch (fPage->Kind()) {
    case bmpkInterval: List.insert(List.end(), {"Interval", "IText"}); return;
    case bmpkPoint: List.insert(List.end(), {"Point", "PText"}); return;
    case bmpkTime: List.insert(List.end(), {"TmInterval", "TText"}); return;
    default: TAbstractDbBob::DepthTableGroup(List);
    }
}

void TdbCompositeBob::ShowDepthReference()
{
    if (!dmf) return;
    ShowDepthsMeasure(DepthsFromElevation() ? cmdElevation : cmdCollar);
}

void TdbCompositeBob::EnsureTabSheetEntry()
{
    if (!dmDict) return;
    TClientDataSet& tabs = dmDict->cdTabSheet;
    if (!tabs.Active()) tabs.Open();
    // An existing entry is left as it is, including its caption, colour and visibility; the values
    // below apply to a new entry.
    if (tabs.Locate("TableName", TVariant(fTableName), loCaseInsensitive)) return;
    tabs.Append();
    tabs.FieldByName("Caption").SetAsString(fCaption);
    tabs.FieldByName("Background").SetAsInteger(kGridColour);
    tabs.FieldByName("Visible").SetAsBoolean(true);
    tabs.FieldByName("TableName").SetAsString(fTableName);
    tabs.FieldByName("CreateTab").SetAsInteger(0);
    // The sort order is rounded to a whole index; in the default rounding mode halves go to the
    // even number, so 2.5 gives 2 and 3.5 gives 4.
    tabs.FieldByName("TabIndex").SetAsInteger(static_cast<int>(std::nearbyint(fPage->SortOrder())));
    tabs.FieldByName("HelpContext").SetAsInteger(0);
    tabs.Post();
    dmDict->RefreshTable(tabs);
    // Looked up again after the refresh: an entry that is no longer found was not kept, and that
    // is raised as an error.
    if (!tabs.Locate("TableName", TVariant(fTableName), loCaseInsensitive))
        DatabaseError("Unable to persist composite page data dictionary entry [" + fTableName + "].");
}

void TdbCompositeBob::EnsureUndefinedTypes()
{
    if (!fPage) return;
    TBoreholeManagerPageRepository repository(&fConnection);
    // Zero means that nothing was added and the present copy still holds. Otherwise the pages are
    // read again to pick up the new types; if the page is not found among them, the old copy
    // stays.
    if (repository.EnsureUndefinedTypesForPage(fPage->Id(), fPage->Kind()) == 0) return;
    const auto pages = repository.LoadPages(true);
    if (const TBoreholeManagerPage* p = pages->FindById(fPage->Id())) fPage = ClonePage(*p);
}

void TdbCompositeBob::RefreshDataset()
{
    if (!fPage) return;
    ShowDepthReference();
    // A failure here is logged and does not stop the load; the page is then shown with the types
    // it has.
    try {
        EnsureUndefinedTypes();
    } catch (const std::exception& e) {
        Log_Line("Unable to initialize Borehole Manager page \"", e.what());
    }
    // An open row is posted while fBhId and the writer still belong to the borehole it was typed
    // for; after the reset below there would be no row to post.
    if (fOwnedDataSet && Is_Editing(*fOwnedDataSet)) try {
            fOwnedDataSet->Post();
        } catch (const std::exception& e) {
            Log_Line("Unable to display Borehole Manager page \"", e.what());
        }
    fBhId = dmf ? dmf->Current_Log() : -1;
    fAsyncLoader->Cancel();
    ResetPageData();
    // No current borehole: the page stays empty, and the caption loses any "(loading...)".
    if (fBhId <= 0) {
        SetLoading(false);
        return;
    }
    SetLoading(true);
    try {
        StartLoad(0);
    } catch (const std::exception& e) {
        SetLoading(false);
        Log_Line("Unable to load Borehole Manager page \"", e.what());
    }
}

void TdbCompositeBob::StartLoad(int Offset)
{
    if (!fPage || fBhId <= 0) return;
    // Set before Start() so that cursor moves do not request a second window meanwhile.
    // PageLoaded() clears it; when Start() throws, the handler below does.
    fLoadingPage = true;
    try {
        // The columns are put in order on a copy, so fPage keeps its own order.
        const auto copy = ClonePage(*fPage);
        OrderPageColumns(copy.get());
        fAsyncLoader->Start(&fConnection, copy.get(), fBhId, Offset, PageSize);
    } catch (...) {
        fLoadingPage = false;
        throw;
    }
}

void TdbCompositeBob::DataSourceDataChange()
{
    if (fLoadingPage || !fHasMore || !fOwnedDataSet || fOwnedDataSet->IsEmpty()) return;
    // Asks for more before the end is reached: with 500 rows loaded and a LoadAhead of, say, 50,
    // the load starts at record 450.
    if (fOwnedDataSet->RecNo() >= fOwnedDataSet->RecordCount() - LoadAhead) LoadMore();
}

void TdbCompositeBob::LoadMore()
{
    if (fLoadingPage || !fHasMore || !fOwnedDataSet) return;
    try {
        // The open row is settled before the request. The user may still begin another edit while
        // the load runs, which AppendWindow() handles.
        fOwnedDataSet->CheckBrowseMode();
        StartLoad(fNextOffset);
    } catch (const std::exception& e) {
        // Without this, each further cursor move near the end would repeat the failing request and
        // log it again.
        fHasMore = false;
        Log_Line("Unable to load more rows for Borehole Manager page \"", e.what());
    }
}

void TdbCompositeBob::PageLoaded(int PageId, int BhId, int Offset, bool More, std::unique_ptr<TClientDataSet> DataSet,
                                 const std::string& ErrorMessage)
{
    // The page or the borehole may have changed since the request; rows of another one must not
    // appear under this caption.
    if (!fPage || PageId != fPage->Id() || BhId != fBhId) {
        fLoadingPage = false;
        return;
    }
    try {
        if (!ErrorMessage.empty()) {
            // A failed first window leaves an enabled, empty grid. A failed later one keeps the
            // rows already shown and stops asking for more.
            if (Offset == 0)
                SetLoading(false);
            else
                fHasMore = false;
            Log_Line("Unable to load Borehole Manager page \"", ErrorMessage);
        } else if (DataSet && Offset == 0) {
            TakeFirstWindow(std::move(DataSet), More);
        } else if (DataSet) {
            // A later window must follow directly on the loaded rows: with fNextOffset at 500, an
            // answer for offset 1000 is dropped, as it would leave a gap.
            if (fOwnedDataSet && Offset == fNextOffset) AppendWindow(*DataSet, Offset, More);
        } else if (Offset == 0) {
            SetLoading(false);
        }
    } catch (const std::exception& e) {
        // A window taken in halfway leaves data set, columns and writer out of step, so everything
        // is dropped rather than shown in part.
        ResetPageData();
        SetLoading(false);
        Log_Line("Unable to display Borehole Manager page \"", e.what());
    }
    // Cleared last: filling the grid moves the current row, and DataSourceDataChange() would
    // otherwise start the next load from inside this one.
    fLoadingPage = false;
}

void TdbCompositeBob::AttachWriter()
{
    // The writer is made on first use after ResetPageData() and afterwards just attached again, as
    // when AppendWindow() has detached it.
    if (!fWriter) {
        fWriter = std::make_unique<TBoreholeManagerPageWriter>(&fConnection, fPage.get());
        fWriter->OnGeometryChanged = [](TBoreholeManagerPageWriter&, int BhId, TBoreholeManagerColumnSource) {
            if (dmf) dmf->SetNeedXYZCalc(BhId, true);
        };
    }
    fWriter->Attach(fOwnedDataSet.get(), fBhId);
}

void TdbCompositeBob::TakeFirstWindow(std::unique_ptr<TClientDataSet> DataSet, bool More)
{
    fOwnedDataSet = std::move(DataSet);
    fNextOffset = fOwnedDataSet->RecordCount();
    fHasMore = More;
    // The columns are created after the model has the data set, since they follow its fields; the
    // writer is attached once both are in place.
    Set_Table(fTableName, fOwnedDataSet.get());
    CreateGridColumns(false);
    AttachWriter();
    SetLoading(false);
    ApplyColumnOrder();
    // Once more after the grid has laid itself out.
    QTimer::singleShot(0, this, [this] {
        // The page may have been reset before the timer fires. Passing this as the context drops
        // the call if the page itself is gone.
        if (!fOwnedDataSet || Model->columnCount() == 0) return;
        fApplyingColumnOrder = true;
        ApplyColumnOrder();
        fApplyingColumnOrder = false;
    });
}

void TdbCompositeBob::AppendWindow(TClientDataSet& Source, int Offset, bool More)
{
    TClientDataSet& d = *fOwnedDataSet;
    // An open cell editor hands its text over through the writer before the rows change.
    if (QWidget* editor = QApplication::focusWidget(); editor && Grid->viewport()->isAncestorOf(editor)) {
        QMetaObject::invokeMethod(Grid, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(Grid, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
    // A row still being edited is put aside and given back its input afterwards, unposted.
    struct TPendingEdit {
        bool active = false, inserting = false;
        TBookmark row = kNoBookmark;
        std::vector<std::pair<TField*, TVariant>> values;
    } pending;
    if (Is_Editing(d)) {
        pending.active = true;
        pending.inserting = d.State() == dsInsert;
        // A row being inserted has no bookmark yet, so it is remembered by its values alone.
        pending.row = pending.inserting ? kNoBookmark : d.GetBookmark();
        for (const auto& f : d.Fields())
            if (!f->ReadOnly()) pending.values.emplace_back(f.get(), f->Value());
        d.Cancel();
    }
    const int column = Grid->currentIndex().column();
    const TBookmark mark = d.IsEmpty() ? kNoBookmark : d.GetBookmark();
    // The appended rows come from the database; with the writer still attached, their posts would
    // be taken for user edits.
    fWriter->Detach();
    d.DisableControls();
    // Runs on success and failure alike: a half-filled row is dropped first, then the grid is
    // updated again and the writer takes over.
    const auto finish = [&] {
        if (Is_Editing(d)) d.Cancel();
        d.EnableControls();
        AttachWriter();
    };
    try {
        // Appended rows stay out of the change log, so rows not yet stored keep their marks.
        d.SetLogChanges(false);
        // A read-only field would refuse the copied value.
        for (const auto& f : d.Fields()) f->SetReadOnly(false);
        // Fields are matched by name once, not for each row; a source field that the page lacks is
        // skipped.
        std::vector<std::pair<const TField*, TField*>> copies;
        for (const auto& f : Source.Fields())
            if (TField* t = d.FindField(f->FieldName())) copies.emplace_back(f.get(), t);
        for (Source.First(); !Source.Eof(); Source.Next()) {
            d.Append();
            for (const auto& [s, t] : copies) Copy_Value(*s, *t);
            d.Post();
        }
        // Counts the rows delivered, not the rows held: offset 500 plus a window of 200 gives 700,
        // even if the user has added rows to the page meanwhile.
        fNextOffset = Offset + Source.RecordCount();
        fHasMore = More;
        if (mark != kNoBookmark && d.BookmarkValid(mark)) d.GotoBookmark(mark);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    // The input is given back after finish(), when the writer is attached again, so a later post
    // of this row is stored like any other.
    if (pending.active) {
        if (pending.inserting)
            d.Append();
        else {
            d.GotoBookmark(pending.row);
            d.Edit();
        }
        for (const auto& [f, v] : pending.values) f->SetValue(v);
    }
    // RecNo() counts from 1 and grid rows from 0, so record 8 is row 7. A row being inserted takes
    // its place from EditingRow() instead.
    const int row = d.State() == dsInsert ? d.EditingRow() : d.RecNo() - 1;
    // NoUpdate moves the current cell without changing the selection.
    if (row >= 0 && column >= 0) Grid->selectionModel()->setCurrentIndex(Model->index(row, column), QItemSelectionModel::NoUpdate);
    UpdateErrorBar();
}

void TdbCompositeBob::SetLoading(bool Loading)
{
    Grid->setEnabled(!Loading);
    // Column sizing needs rows to measure, so it also stays off when no data set is loaded.
    cmdOptimizeCols->setEnabled(!Loading && fOwnedDataSet);
    int index = -1;
    if (QTabWidget* tab = Tab_Sheet(index))
        tab->setTabText(index, QString::fromStdString(Loading ? fCaption + " (loading...)" : fCaption));
}

void TdbCompositeBob::ResetPageData()
{
    // The order matters: the writer is attached to the data set and the model reads from it, so
    // both let go before it is destroyed. fBhId is kept, because LoadAllRows() still needs it
    // afterwards.
    fWriter.reset();
    Set_Table(fTableName, nullptr);
    fColumns.clear();
    fOwnedDataSet.reset();
    fHasMore = false;
    fLoadingPage = false;
    fNextOffset = 0;
    fRowErrors.clear();
    UpdateErrorBar();
}

void TdbCompositeBob::LoadAllRows()
{
    if (!fPage || fBhId <= 0) return;
    // A window still on its way would otherwise be added to the complete set loaded below.
    fAsyncLoader->Cancel();
    ResetPageData();
    SetLoading(true);
    try {
        bool more = false;
        fOwnedDataSet = TBoreholeManagerPageLoader(&fConnection).Load(fPage.get(), fBhId, 0, 0, more);
        fNextOffset = fOwnedDataSet->RecordCount();
        // Whatever the loader reports in more, the set counts as complete, so cursor moves append
        // nothing while the datasheet is open.
        fHasMore = false;
        Set_Table(fTableName, fOwnedDataSet.get());
        CreateGridColumns(false);
        AttachWriter();
        ApplyColumnOrder();
    } catch (...) {
        // The grid and caption are restored before the error goes on to the caller, which shows
        // it.
        SetLoading(false);
        throw;
    }
    SetLoading(false);
}

void TdbCompositeBob::cmdEditDatasheetExecute()
{
    if (!dmf || !fPage) return;
    TDataSet& list = dmf->qLocNames;
    // A location still being typed is posted first, so that BhId is read from a stored record.
    if (Is_Editing(list)) list.Post();
    if (!list.Active() || list.IsEmpty()) {
        Message_Dlg("First enter the Location information.", mtError, {mbOK}, 0);
        return;
    }
    fBhId = list.FieldByName("BhId").AsInteger();
    try {
        EnsureUndefinedTypes();
        LoadAllRows();
        TfrmEditGrid editor(this);
        editor.BhId = fBhId;
        editor.fOnSaveDataSet = [this](TfrmEditGrid& E) { SaveDatasheet(E); };
        int index = -1;
        QTabWidget* tab = Tab_Sheet(index);
        // Read after LoadAllRows(), which has put the plain caption back; earlier it could still
        // end in "(loading...)".
        const std::string caption = tab ? tab->tabText(index).toStdString() : fCaption;
        editor.Load(*this, caption + " for Borehole " + list.FieldByName("Name").AsString());
        editor.exec();
    } catch (const std::exception& e) {
        Message_Box("Unable to edit composite page as a Datasheet", e.what(), mtError, {mbOK});
    }
    // Runs after saving, cancelling and failing alike: the page returns to loading by windows and
    // shows what the database now holds.
    RefreshDataset();
}

void TdbCompositeBob::DeletePageRows(int)
{
    if (!fOwnedDataSet) DatabaseError("No Borehole Manager dataset is available.");
    TClientDataSet& d = *fOwnedDataSet;
    // Rows are deleted one at a time from the top, so the attached writer can follow each
    // deletion; an exception from Delete() leaves the loop and reaches the caller.
    d.First();
    while (!d.IsEmpty()) d.Delete();
}

void TdbCompositeBob::SaveDatasheet(TfrmEditGrid& Editor)
{
    // Any answer but Yes leaves the datasheet open with its contents, since done() is not called.
    if (Message_Box("Committing changes",
                    "Data will be copied back to this composite page.\rDisabled rows will be deleted.\r\rKeep these changes?", mtConfirmation,
                    {mbYes, mbNo}) != mrYes)
        return;
    if (!fOwnedDataSet) return;
    TClientDataSet& d = *fOwnedDataSet;
    d.DisableControls();
    // Inside a transaction begun elsewhere this joins it and leaves commit and rollback to its
    // owner; the calls below act just on one started here.
    const bool started = !fConnection.InTransaction();
    if (started) fConnection.StartTransaction();
    try {
        Editor.ReplaceDataSetFromGrid();
        if (started) fConnection.Commit();
        d.EnableControls();
        Editor.done(TfrmEditGrid::mrYes_Result);
    } catch (const std::exception& e) {
        // The half-written row is cancelled before the rollback. Rows changed in memory need no
        // undoing, as cmdEditDatasheetExecute() reloads the page once the editor closes.
        if (Is_Editing(d)) d.Cancel();
        if (started && fConnection.InTransaction()) fConnection.Rollback();
        d.EnableControls();
        Editor.done(TfrmEditGrid::mrNo_Result);
        Message_Box("Unable to save composite Datasheet", e.what(), mtError, {mbOK});
    }
}

void TdbCompositeBob::GridTitleClick(int Column)
{
    if (!fOwnedDataSet) return;
    TField* f = Model->FieldOfColumn(Column);
    if (!f) return;
    // An open row is settled before the sort order changes its position.
    fOwnedDataSet->CheckBrowseMode();
    // A click on a column already in the index would ask for the reverse order; that is logged and
    // the same ascending index is set again.
    if (Lower_Case(fOwnedDataSet->IndexFieldNames()).find(Lower_Case(f->FieldName())) != std::string::npos && Current_Logger)
        Current_Logger->Add("Info: Cannot do a descending sort for this table ('" + fTableName + "')");
    fOwnedDataSet->SetIndexFieldNames(f->FieldName());
}

std::string TdbCompositeBob::ErrorInView() const
{
    if (fRowErrors.empty()) return std::string();
    if (fOwnedDataSet && fOwnedDataSet->Active()) {
        // A row being inserted keeps its error under kNoBookmark, as it has no bookmark of its
        // own. When the current row has no error, the first one held is shown, so the bar does not
        // vanish as the cursor moves on.
        const auto it = fRowErrors.find(fOwnedDataSet->State() == dsInsert ? kNoBookmark : fOwnedDataSet->GetBookmark());
        if (it != fRowErrors.end()) return it->second;
    }
    return fRowErrors.begin()->second;
}

void TdbCompositeBob::GridEditError(const std::string& Message)
{
    if (!fOwnedDataSet || !fOwnedDataSet->Active()) return;
    TClientDataSet& d = *fOwnedDataSet;
    // One message is kept for each row; a newer one replaces it.
    fRowErrors[d.State() == dsInsert ? kNoBookmark : d.GetBookmark()] = Message;
    UpdateErrorBar();
}

void TdbCompositeBob::RevertRow()
{
    if (!fOwnedDataSet || !fOwnedDataSet->Active()) return;
    TClientDataSet& d = *fOwnedDataSet;
    if (d.State() == dsInsert) {
        d.Cancel();
    } else {
        // Cancel() drops just the input not yet posted; changes posted earlier but not stored are
        // undone by RevertRecord() below.
        if (d.State() == dsEdit) d.Cancel();
        // The row in view is the current one, or else the first unsaved row.
        TBookmark row = d.GetBookmark();
        // The same choice as in ErrorInView(), so the button acts on the row whose message the bar
        // shows.
        if (!fRowErrors.count(row) && !fRowErrors.empty()) row = fRowErrors.begin()->first;
        if (row != kNoBookmark && d.BookmarkValid(row)) {
            d.GotoBookmark(row);
            d.RevertRecord();
        }
    }
    UpdateErrorBar();
}

void TdbCompositeBob::UpdateErrorBar()
{
    TClientDataSet* d = fOwnedDataSet.get();
    for (auto it = fRowErrors.begin(); it != fRowErrors.end();) {
        bool keep = false;
        if (d && d->Active()) {
            // The error of an inserted row lasts as long as the insertion. Another row's lasts
            // while the row exists and is either not stored or still being edited.
            if (it->first == kNoBookmark)
                keep = d->State() == dsInsert;
            else
                keep = d->BookmarkValid(it->first) && (d->RecordStatus(static_cast<int>(it->first)) != usUnmodified ||
                                                       (Is_Editing(*d) && d->GetBookmark() == it->first));
        }
        it = keep ? std::next(it) : fRowErrors.erase(it);
    }
    // The constructor connects the model's signals before it makes the bar, so a call may arrive
    // without one.
    if (!fErrorBar) return;
    const std::string text = ErrorInView();
    fErrorText->setText(QString::fromStdString(text));
    fErrorBar->setVisible(!text.empty());
    // Repaints the " *" marks in the row header; the clamp keeps the last section at 0 when the
    // model has no rows.
    if (Model) emit Model->headerDataChanged(Qt::Vertical, 0, std::max(0, Model->rowCount() - 1));
}
