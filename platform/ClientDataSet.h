#pragma once
// The in-memory table: a dataset whose rows live only in memory, created from field
// definitions (or its persistent fields), filled by the program, by a data packet (stream, text
// or file) or by a provider over a database query, to which it can apply its change log.
// Data packets are XML of this layer's own form:
//   <DATAPACKET Version="1"><METADATA><FIELDS><FIELD .../>...</FIELDS><INDEXES>...</INDEXES>
//   <PARAMS .../></METADATA><ROWDATA><ROW .../>...</ROWDATA></DATAPACKET>
// A FIELD carries name, attrname (the XML name of its row attribute), fieldtype ("string",
// "string.uni", "int32", "float64", "boolean", "datetime", "memo.uni", "blob" ...), width (text
// columns: characters, twice that for "string.uni"), required, readonly and the display
// properties of its field. A ROW holds one attribute per non-null value; changed rows carry
// RowState ("inserted", "modified", "deleted") and ChangeSeq, modified ones an ORIGINAL child
// with the values before the change.

#include "platform/DataSet.h"

#include <functional>
#include <memory>
#include <string>

class TStream;
class TClientDataSet;

// What feeds a client dataset from a database and takes its changes back.
class TClientDataProvider {
public:
    virtual ~TClientDataProvider() = default;
    // Fills the structure and the rows of the dataset (which is opening).
    virtual void Fetch(TClientDataSet& target) = 0;
    // Writes the pending changes; returns the number of rows that failed.
    virtual int ApplyUpdates(TClientDataSet& source, int maxErrors) = 0;
};

class TClientDataSet : public TDataSet {
public:
    using TReconcileErrorEvent = std::function<void(TClientDataSet&, EDatabaseError&, TUpdateKind, TReconcileAction&)>;

    TClientDataSet();
    ~TClientDataSet() override;

    // Creates an empty table with the field definitions (or, when there are none, with the
    // definitions of the persistent data fields) and opens it.
    void CreateDataSet();
    // Removes every row and the change log.
    void EmptyDataSet();

    // Another cursor on the rows of source (which must be open). reset: without the source's
    // order and filter; keepSettings: with this dataset's own; neither: with the source's.
    void CloneCursor(TClientDataSet& source, bool reset, bool keepSettings = false);
    // Copies the rows (and, with withStructure, the data columns) of another dataset in its order.
    void CopyDataSet(TDataSet& source, bool withStructure);

    // Data packets.
    void SaveToStream(TStream& stream);
    void LoadFromStream(TStream& stream);
    std::string XMLData();
    void SetXMLData(const std::string& xml);
    void SaveToFile(const std::string& fileName);
    void LoadFromFile(const std::string& fileName);

    // A file bound to the dataset: read on Open, written on Close when the rows changed.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& name) { fileName_ = name; }

    // A provider bound to the dataset: read on Open and Refresh, written by ApplyUpdates.
    TClientDataProvider* Provider() const { return provider_; }
    void SetProvider(TClientDataProvider* provider) { provider_ = provider; }
    int ApplyUpdates(int maxErrors = -1);
    TReconcileErrorEvent OnReconcileError;

    // For providers: the rows and their change status.
    using TDataSet::ChangedRecords;
    using TDataSet::RecordStatus;
    using TDataSet::StoreCell;
    using TDataSet::OriginalCell;
    using TDataSet::AcceptRecord;
    using TDataSet::RevertStoreRecord;
    using TDataSet::StoreRecords;
    using TDataSet::PeekRecord;
    using TDataSet::NewStoreRecord;
    using TDataSet::SetStoreCell;
    using TDataSet::ResetStore;

protected:
    void InternalOpen() override;
    void InternalClose() override;
    void InternalRefresh() override;
    // Releases the rows; with a file name and changed rows, writes them to the file first.
    // A derived class that writes elsewhere must call Close in its own destructor.
    virtual void CloseCursor();
    void AfterBindFields() override;

private:
    struct TPacketFieldProps {
        std::string label;
        int displayWidth = -1;
        bool hasVisible = false;
        bool visible = true;
        std::string displayFormat, editFormat, displayValues, defaultExpr;
    };

    void WritePacket(TStream& stream);
    void ReadPacket(const std::string& bytes, bool open);

    std::string fileName_;
    TClientDataProvider* provider_ = nullptr;
    bool creating_ = false;
    bool cloning_ = false;
    bool loading_ = false;
    std::vector<TPacketFieldProps> pendingProps_;
};

using TFDMemTable = TClientDataSet;
