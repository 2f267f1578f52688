#pragma once
// The dataset: a cursor over rows held in memory, with a structure (field definitions), field
// objects, browse/edit/insert states, the events of each operation, an order (index field
// names or a named index), a filter, bookmarks and a change log (old and new values, the change
// status of every row). `TClientDataSet` (in-memory table) and `TFDQuery` (rows of a database
// query) derive from it; clone cursors share the rows of another dataset.

#include "platform/DbErrors.h"
#include "platform/Field.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TFilterExpression;

using TBookmark = std::int64_t;   // -1: no bookmark
constexpr TBookmark kNoBookmark = -1;

enum class TDataEvent {
    deFieldChange,      // a field of the edited record changed
    deRecordChange,     // the current record's values changed (post, cancel)
    deDataSetChange,    // rows were added, removed or reordered
    deDataSetScroll,    // the cursor moved
    deLayoutChange,     // the fields changed
    deUpdateState,      // the state changed
    deActiveChange,     // opened or closed
    deCheckBrowseMode,  // an edit is about to end: controls hand over what they hold
    deDestroying        // the dataset is being destroyed
};
using enum TDataEvent;

// Data-aware controls and models observe a dataset through this interface.
class TDataSetObserver {
public:
    virtual ~TDataSetObserver() = default;
    virtual void DataSetEvent(TDataSet& dataSet, TDataEvent event, const TField* field) = 0;
};

// Rows shared by a dataset and its clone cursors.
struct TRecordStore;

class TDataSet {
public:
    using TDataSetNotifyEvent = std::function<void(TDataSet&)>;
    using TDataSetErrorEvent = std::function<void(TDataSet&, EDatabaseError&, TDataAction&)>;
    using TFilterRecordEvent = std::function<void(TDataSet&, bool&)>;

    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    std::string Name;       // component name, used in messages
    std::intptr_t Tag = 0;

    // Structure and fields.
    TFieldDefs& FieldDefs() { return fieldDefs_; }
    const TFieldDefs& FieldDefs() const { return fieldDefs_; }
    TFields& Fields() { return fields_; }
    const TFields& Fields() const { return fields_; }
    int FieldCount() const { return fields_.Count(); }
    TField* FindField(std::string_view name) const { return fields_.Find(name); }
    TField& FieldByName(std::string_view name) const;
    // Adds a persistent field (the dataset must be closed) and returns it.
    TField* AddField(std::unique_ptr<TField> field);
    // Adds a persistent field of the class standing for the type.
    TField* CreateField(const std::string& fieldName, TFieldType type, int size = 0,
                        TFieldKind kind = fkData);
    void RemoveField(TField* field);
    // Removes every field object (the dataset must be closed).
    void ClearFields();
    bool DefaultFields() const { return defaultFields_; }
    // Field values of the current record, by names joined by ";" (one value or a list).
    TVariant FieldValues(std::string_view names) const;
    void SetFieldValues(std::string_view names, const TVariant& value);

    // Life.
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active);
    void Open();
    void Close();
    // dsCalcFields while computed fields are calculated, dsFilter while a row is filtered.
    TDataSetState State() const;
    bool IsEmpty() const;
    bool Modified() const { return modified_; }

    // Navigation.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    int RecordCount() const;
    int RecNo() const;          // 1-based position in the current order; -1 when none
    void SetRecNo(int recNo);

    // Bookmarks.
    TBookmark GetBookmark() const;
    void GotoBookmark(TBookmark bookmark);
    bool BookmarkValid(TBookmark bookmark) const;
    void FreeBookmark(TBookmark&) {}
    int CompareBookmarks(TBookmark a, TBookmark b) const;
    TBookmark Bookmark() const { return GetBookmark(); }
    void SetBookmark(TBookmark b) { GotoBookmark(b); }

    // Searching: fields joined by ";" and one value per field.
    bool Locate(std::string_view keyFields, const std::vector<TVariant>& keyValues, TLocateOptions options = 0);
    bool Locate(std::string_view keyField, const TVariant& keyValue, TLocateOptions options = 0)
    {
        return Locate(keyField, std::vector<TVariant>{keyValue}, options);
    }
    // The result fields (joined by ";") of the first row whose key fields hold the values; the
    // cursor stays where it is. Null when no row matches; a list value packs several results.
    std::vector<TVariant> LookupValues(std::string_view keyFields, const std::vector<TVariant>& keyValues,
                                       std::string_view resultFields) const;
    TVariant Lookup(std::string_view keyFields, const std::vector<TVariant>& keyValues,
                    std::string_view resultField) const;
    TVariant Lookup(std::string_view keyField, const TVariant& keyValue, std::string_view resultField) const
    {
        return Lookup(keyField, std::vector<TVariant>{keyValue}, resultField);
    }
    // The filter text's next matching rows, whether or not filtering is on.
    bool FindFirst();
    bool FindLast();
    bool FindNext();
    bool FindPrior();

    // Editing.
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void AppendRecord(const std::vector<TVariant>& values);
    void InsertRecord(const std::vector<TVariant>& values);
    void SetFields(const std::vector<TVariant>& values);
    // Posts or cancels a pending edit (posts when a field changed).
    void CheckBrowseMode();
    void UpdateRecord() { Notify(deCheckBrowseMode, nullptr); }
    virtual bool CanModify() const;
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    // Reads the rows again from their source and stays on the same row where possible.
    void Refresh();
    // Deletes every row.
    void ClearRows();

    // Order: "A;B:D;C:N" (D descending, N without case) or the name of an index definition.
    TIndexDefs& IndexDefs() { return indexDefs_; }
    const TIndexDefs& IndexDefs() const { return indexDefs_; }
    const std::string& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const std::string& names);
    const std::string& IndexName() const { return indexName_; }
    void SetIndexName(const std::string& name);
    void AddIndex(const std::string& name, const std::string& fields, TIndexOptions options = 0,
                  const std::string& descFields = std::string(), const std::string& caseInsFields = std::string());
    void DeleteIndex(const std::string& name);
    int IndexFieldCount() const;
    TField* IndexFields(int i) const;

    // Filter: an expression over the fields ("Enabled = True", "Name LIKE 'A%' and Id > 3"),
    // and/or OnFilterRecord, applied while Filtered is true.
    const std::string& Filter() const { return filterText_; }
    void SetFilter(const std::string& text);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool on);
    TFilterOptions FilterOptions() const { return filterOptions_; }
    void SetFilterOptions(TFilterOptions options);
    void SetOnFilterRecord(TFilterRecordEvent handler);
    const TFilterRecordEvent& OnFilterRecord() const { return onFilterRecord_; }

    // Change log: every change since the last merge, with the values before it.
    bool LogChanges() const;
    void SetLogChanges(bool on);
    int ChangeCount() const;
    TUpdateStatus UpdateStatus() const;
    void MergeChangeLog();          // the changes become the data
    void CommitUpdates() { MergeChangeLog(); }
    void CancelUpdates();           // every change is undone
    void RevertRecord();            // the current row's change is undone
    bool UndoLastChange(bool followChange);
    bool UpdatesPending() const { return ChangeCount() > 0; }

    // Controls.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }
    void AddObserver(TDataSetObserver* observer);
    void RemoveObserver(TDataSetObserver* observer);

    // Events.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnNewRecord, OnCalcFields;
    TDataSetErrorEvent OnPostError, OnEditError, OnDeleteError;
    bool AutoCalcFields = true;

    // Rows in the current order without moving the cursor (for models and grids): the number
    // of rows (with the row being inserted) and the value or text of a field in row i.
    int ViewRowCount() const;
    int EditingRow() const;         // the row being edited or inserted; -1 in browse state
    TVariant ViewValue(int row, const TField& field) const;
    std::string ViewText(int row, const TField& field, bool display) const;
    // Moves to row i of ViewRowCount (0-based).
    void GotoViewRow(int row);
    // The bookmark of row i without moving the cursor; kNoBookmark for the row being inserted.
    TBookmark ViewBookmark(int row) const;

protected:
    // Hooks of the derived datasets.
    virtual void InternalOpen() = 0;         // fill the structure and the rows
    virtual void InternalClose() {}
    virtual void InternalRefresh();
    // Writes a posted row to the source (a database) before it enters the rows; record is -1
    // for a new row. The default writes nothing.
    virtual void InternalApplyPost(int record, bool inserting, std::vector<TVariant>& buffer);
    virtual void InternalApplyDelete(int record);
    // Whether a persistent field may stand for a column of the structure.
    virtual bool FieldTypeMatches(const TField& field, const TFieldDef& def) const;
    virtual bool KeepsChangeLog() const;

    // Store access for the derived datasets.
    TRecordStore& Store() const { return *store_; }
    std::shared_ptr<TRecordStore> SharedStore() const { return store_; }
    void ResetStore(int columns);
    void AttachStore(std::shared_ptr<TRecordStore> store);
    int NewStoreRecord();                       // an empty record at the end of the natural order
    void SetStoreCell(int record, int column, TVariant value);
    const TVariant& StoreCell(int record, int column) const;
    const TVariant& OriginalCell(int record, int column) const;
    // Records in natural order (deleted ones included), their status, and the change-log order.
    std::vector<int> StoreRecords() const;
    TUpdateStatus RecordStatus(int record) const;
    std::vector<int> ChangedRecords() const;    // in the order of their first change
    // Marks one record's change as written (it becomes unmodified, or vanishes when deleted).
    void AcceptRecord(int record);
    void RevertStoreRecord(int record);
    int CurrentRecord() const;                  // -1 when none
    std::vector<TVariant>& EditBuffer() { return buffer_; }
    void DataChanged();                         // rows changed under the cursors
    void Notify(TDataEvent event, const TField* field);
    void BindFields(bool strictTypes);
    void DestroyDefaultFields();
    void SetState(TDataSetState state);
    void CheckActive() const;
    void Resync();
    void MarkStoreModified(bool modified);
    bool StoreModified() const;
    // Starts an empty store (the old rows stay with any clone cursor).
    void ReleaseStore();
    // Records a record added straight into the store as inserted in the change log.
    void LogInsert(int record);
    // Sets the change state of a record read back from a data packet; orig is its snapshot.
    void RestoreRecordState(int record, TUpdateStatus status, std::int64_t seq, int orig);
    int NewSnapshotRecord();
    // Runs fn with the fields reading the given record (an error handler's view of a failed row).
    void PeekRecord(int record, const std::function<void()>& fn);
    // Called by Open after the fields are bound to the structure.
    virtual void AfterBindFields() {}

    bool readOnly_ = false;

private:
    friend class TField;

    struct SortKey {
        int cell;
        bool descending;
        bool caseInsensitive;
        const TField* field;
    };

    // Field access.
    TVariant GetFieldValue(const TField& field) const;
    void WriteField(TField& field, TVariant value);
    TVariant FieldOldValue(const TField& field) const;
    TVariant CalcValue(const TField& field, int record) const;
    TVariant LookupFieldValue(const TField& field, int record) const;
    TVariant ReadField(const TField& field, int record) const;

    // Views.
    void EnsureView() const;
    void RebuildView() const;
    bool RecordAccepted(int record) const;
    bool RecordPassesFilter(int record, bool useFilterText, bool useHandler) const;
    std::vector<SortKey> SortKeys() const;
    bool RecordLess(int a, int b, const std::vector<SortKey>& keys) const;
    void SortView(std::vector<int>& view) const;
    int ViewPosOf(int record) const;
    void PlaceRecord(int record, bool isNew, bool appending);
    void RemoveFromView(int record);
    void OrderChanged();

    void DoScroll(const std::function<void()>& move);
    void InitEditBuffer(bool inserting);
    void ApplyDefaults();
    void CheckRequiredFields();
    void WriteBuffer(int record);
    int FindMatching(std::string_view keyFields, const std::vector<TVariant>& keyValues,
                     TLocateOptions options, int start = 0) const;
    bool FindBy(int start, int step);
    void RunWithErrorHandler(const TDataSetErrorEvent& handler, const std::function<void()>& op);
    void Fire(const TDataSetNotifyEvent& e) { if (e) e(*this); }
    std::vector<TVariant> DefaultValues() const;

    TFieldDefs fieldDefs_;
    TFields fields_;
    TIndexDefs indexDefs_;
    bool defaultFields_ = false;
    TDataSetState state_ = dsInactive;
    std::shared_ptr<TRecordStore> store_;

    // Cursor and view.
    mutable std::vector<int> view_;
    mutable std::uint64_t viewVersion_ = 0;
    mutable int cur_ = -1;          // index into view_
    mutable int curRecord_ = -1;    // record under the cursor (kept across view rebuilds)
    bool bof_ = true;
    bool eof_ = true;

    // Edit state.
    std::vector<TVariant> buffer_;
    int editRecord_ = -1;           // record being edited; -1 while inserting
    bool appending_ = false;
    bool modified_ = false;

    // Contexts of field reads other than the current record.
    mutable int peekRecord_ = -1;                 // ViewValue, calculation and filtering of other rows
    mutable const std::vector<TVariant>* peekBuffer_ = nullptr;
    mutable int calcRecNo_ = 0;
    mutable int calcCacheRecord_ = -2;
    mutable std::uint64_t calcCacheVersion_ = 0;
    std::uint64_t bufferSerial_ = 1;
    int insertBefore_ = -1;         // record before which an Insert places the new row
    mutable std::vector<TVariant> calcValues_;
    mutable bool inCalc_ = false;

    std::string indexFieldNames_;
    std::string indexName_;
    std::string filterText_;
    std::unique_ptr<TFilterExpression> filterExpr_;
    bool filtered_ = false;
    TFilterOptions filterOptions_ = 0;
    TFilterRecordEvent onFilterRecord_;
    mutable bool inFilter_ = false;

    int disableCount_ = 0;
    bool changedWhileDisabled_ = false;
    std::vector<TDataSetObserver*> observers_;
};

// Raises the silent abort that ends an operation without a message.
[[noreturn]] void AbortSilently();
