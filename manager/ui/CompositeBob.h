#pragma once
// A composite page of the Borehole Manager: for the current borehole, one grid row per geometry
// and one column per data type of the page (database/BoreholeManagerPageLoader.h). Rows arrive
// in windows of 200 from a worker thread; the next window is asked for when the current row
// comes within 25 rows of the end. Edits go back through the page writer; a row whose write
// failed is marked unsaved and its error stays in view above the grid until the row is stored
// or reverted. A row being edited when a window arrives keeps its input. The column layout lives
// in the dictionary's tab columns ("BMPage_<id>") and the value-column order in the type tables'
// "BMPageOrder". The tab caption reads "<caption> (loading...)" while the first window loads.
// Main thread; destroying the page waits for its worker threads, so no result arrives after it.

#include "manager/ui/AbstractDbBob.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class TBoreholeManagerPage;
class TBoreholeManagerPageAsyncLoader;
class TBoreholeManagerPageWriter;
class TClientDataSet;
class TFDConnection;
class TfrmEditGrid;

class TdbCompositeBob : public TAbstractDbBob {
public:
    // The page reads and writes through Connection (the project's), which must outlive it.
    TdbCompositeBob(QWidget* Parent, TFDConnection& Connection);
    ~TdbCompositeBob() override;

    static constexpr int PageSize = 200;
    static constexpr int LoadAhead = 25;

    // Binds the page to a copy of the definition; raises EArgumentNilException "Page".
    void Configure(const TBoreholeManagerPage* Page);
    // Starts over for the borehole list's current borehole.
    void RefreshDataset() override;
    int PageId() const;
    const std::string& Caption() const { return fCaption; }
    TClientDataSet* PageDataSet() const { return fOwnedDataSet.get(); }
    bool Loading() const { return fLoadingPage; }
    bool HasMore() const { return fHasMore; }
    int NextOffset() const { return fNextOffset; }

    void cmdEditDatasheetExecute() override;
    void DepthTableGroup(std::vector<std::string>& List) const override;
    void CreateGridColumns(bool Reset) override;
    void ResetTabColumns() override;
    void SaveTabSettings() override;
    void ReloadPageData() override { CaptureColumnOrder(); }
    void DeletePageRows(int BhId) override;
    void GridTitleClick(int Column);
    // Stores the tab's index in the dictionary when it moved; errors go to the log.
    void SaveTabPosition();

    // The column layout.
    const std::vector<std::string>& ColumnOrder() const { return fColumnOrder; }
    void LoadColumnOrder();
    void NormalizeColumnOrder();
    void OrderPageColumns(TBoreholeManagerPage* Page) const;
    void ApplyColumnOrder();
    void CaptureColumnOrder();
    void GridColumnMoved();
    void SavePageOrder();

    // The unsaved rows' errors by bookmark; the one in view (empty when none).
    const std::map<std::int64_t, std::string>& RowErrors() const { return fRowErrors; }
    std::string ErrorInView() const;
    // Reverts the current row when it is unsaved.
    void RevertRow();
    // The grid's error of an edit of the current row.
    void GridEditError(const std::string& Message);

private:
    void PageLoaded(int PageId, int BhId, int Offset, bool HasMore, std::unique_ptr<TClientDataSet> DataSet,
                    const std::string& ErrorMessage);
    void TakeFirstWindow(std::unique_ptr<TClientDataSet> DataSet, bool HasMore);
    void AppendWindow(TClientDataSet& DataSet, int Offset, bool HasMore);
    void StartLoad(int Offset);
    void LoadMore();
    void LoadAllRows();
    void DataSourceDataChange();
    void SetLoading(bool Loading);
    void ResetPageData();
    void AttachWriter();
    void EnsureTabSheetEntry();
    void EnsureUndefinedTypes();
    void ApplyColumnSettings();
    void ShowDepthReference();
    void SaveDatasheet(TfrmEditGrid& Editor);
    // The tab widget the page (or the sheet it sits on) is a page of, and its index there.
    QTabWidget* Tab_Sheet(int& Index) const;
    void Log_Line(const char* Prefix, const std::string& Message) const;
    // Drops errors of rows that are stored again and shows the one in view.
    void UpdateErrorBar();

    bool fApplyingColumnOrder = false;
    std::unique_ptr<TBoreholeManagerPageAsyncLoader> fAsyncLoader;
    int fBhId = 0;
    std::string fCaption;
    std::vector<std::string> fColumnOrder;
    bool fColumnSettingsApplied = false;
    bool fHasMore = false;
    bool fLoadingPage = false;
    int fNextOffset = 0;
    std::unique_ptr<TClientDataSet> fOwnedDataSet;
    std::unique_ptr<TBoreholeManagerPage> fPage;
    std::unique_ptr<TBoreholeManagerPageWriter> fWriter;
    TFDConnection& fConnection;
    std::map<std::int64_t, std::string> fRowErrors;
    QWidget* fErrorBar = nullptr;
    QLabel* fErrorText = nullptr;
    QPushButton* fRevert = nullptr;
};

// The page widget of one composite page definition, configured, not yet loaded (RefreshDataset
// loads it); the Borehole Manager places it on its tab.
TdbCompositeBob* Make_Composite_Page(QWidget* Parent, const TBoreholeManagerPage& Page, TFDConnection& Connection);
// Gives the Borehole Manager its composite pages, on the project database module's connection.
void Register_Composite_Pages();
