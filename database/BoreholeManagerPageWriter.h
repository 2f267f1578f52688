#pragma once
// Writes the rows of a composite page table back to its value tables. Attached to a page table
// (the loader's), it takes over the table's post and delete events: every posted row becomes
// inserts, updates and deletes of the records behind its cells, in one transaction per row (or
// inside the caller's), each update and delete guarded by the record's stored geometry and value
// so that a change by another user makes it fail with "The %s record was changed or deleted by
// another user. Reload this page before editing it again.". New record ids are written back into
// the row. A row whose apply failed keeps its change-log entry (its old values are what the
// database holds) even while other rows are stored, so the page can show it as unsaved.
// `OnGeometryChanged` is raised once per source whose records were created or moved. Main thread.

#include "database/BoreholeManagerPageLoader.h"

#include "platform/DataSet.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class TClientDataSet;
class TFDConnection;

class TBoreholeManagerPageWriter;
// Sender, BhId, Source.
using TBoreholeManagerGeometryChangedEvent = std::function<void(TBoreholeManagerPageWriter&, int, TBoreholeManagerColumnSource)>;

class TBoreholeManagerPageWriter {
public:
    // Raises EArgumentNilException "Connection" or "Page"; keeps its own copy of Page.
    TBoreholeManagerPageWriter(TFDConnection* Connection, const TBoreholeManagerPage* Page);
    ~TBoreholeManagerPageWriter();
    TBoreholeManagerPageWriter(const TBoreholeManagerPageWriter&) = delete;
    TBoreholeManagerPageWriter& operator=(const TBoreholeManagerPageWriter&) = delete;

    // Raises EArgumentNilException "DataSet", EArgumentOutOfRangeException "BhId" (0 or below), and
    // the first structural problem of the table; the same table again only changes the borehole.
    void Attach(TClientDataSet* DataSet, int BhId);
    // Gives the table its own handlers back; nothing happens when nothing is attached.
    void Detach();

    TClientDataSet* DataSet() const { return fDataSet; }
    TBoreholeManagerGeometryChangedEvent OnGeometryChanged;

private:
    void ValidateDataSet() const;
    void DataSetBeforePost(TDataSet& D);
    void DataSetAfterInsert(TDataSet& D);
    void DataSetAfterPost(TDataSet& D);
    void DataSetBeforeDelete(TDataSet& D);
    void DataSetAfterDelete(TDataSet& D);
    void ValidateRow();
    void ApplyRow();
    void DeleteRow();
    int InsertValueRecord(const TBoreholeManagerColumn& Column, const TVariant& Value, const std::vector<TVariant>& Geometry);
    void UpdateValueRecord(const TBoreholeManagerColumn& Column, int RecordId, const TVariant& OldValue, const TVariant& NewValue,
                           const std::vector<TVariant>& OldGeometry, const std::vector<TVariant>& NewGeometry);
    void DeleteValueRecord(const TBoreholeManagerColumn& Column, int RecordId, const TVariant& Value, const std::vector<TVariant>& Geometry);
    void StoreRecordIds(const std::map<std::string, int>& Ids);
    // Only the row just written leaves the change log; other rows keep theirs.
    void AcceptCurrentRow();
    int RowBhId() const;

    bool fApplying = false;
    int fBhId = 0;
    TFDConnection* fConnection;
    TClientDataSet* fDataSet = nullptr;
    std::unique_ptr<TBoreholeManagerPage> fPage;
    TDataSet::TDataSetNotifyEvent fPreviousAfterDelete, fPreviousAfterInsert, fPreviousAfterPost, fPreviousBeforeDelete,
        fPreviousBeforePost;
};

// Null and empty count as the same; otherwise values differ when they are not equal.
bool ValuesDiffer(const TVariant& A, const TVariant& B);
