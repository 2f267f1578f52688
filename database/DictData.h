#pragma once
// The data dictionary module: the program's own description of a project database (tables,
// fields, field types, indexes with their fields, foreign keys, and the Borehole Manager's tab
// sheets and columns) held as in-memory tables bound to XML data-packet files of a dictionary
// folder (the master in the program-data folder, a project's in its "System/" folder) or, for
// SQL Server projects, to dictionary tables on the server. Schema scripts for new databases,
// schema changes and repair statements are built from it; other subsystems ask it for field
// lists, export SQL and the queries and fields of the grids. Main thread only.

#include "core/TypeDefs.h"
#include "platform/ClientDataSet.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/FDScript.h"
#include "settings/Logger.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TdmDict;
class TLst;
struct TCheckDbRun;

// The failed check of an operation's preconditions (a path without its trailing '/', a
// dictionary that is open when it must be closed).
VN_DECLARE_EXCEPTION(EAssertionFailed, Exception)

// A counted reference to a message log; the module never holds a null one.
using TLoggerRef = std::shared_ptr<ILogger>;

// A log that ignores everything; its getters answer false, 0 and false.
class TNullDictionaryLogger : public ILogger {
public:
    bool GetAborted() override { return false; }
    int GetProgress() override { return 0; }
    bool GetGaugeVisible() override { return false; }
    void SetProgress(int) override {}
    void SetGaugeVisible(bool) override {}
    void SetAborted(bool) override {}
    using ILogger::Add;
    void Add(const std::string&) override {}
    void Overall_Percent(const std::string&, double, double) override {}
    void Percent(double, double) override {}
    void Hide_Gauges() override {}
    void Hides() override {}
};

// A reference to a log that the caller keeps alive (the program-wide log, a window's panel).
TLoggerRef Borrowed_Logger(ILogger* logger);

// Names compared without regard to case, kept sorted.
struct TNoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
using TNameSet = std::set<std::string, TNoCaseLess>;

// Every dictionary table and the key table. A file-bound one writes itself atomically when it
// closes (20 attempts while another process holds the file); a provider-bound one writes nothing.
class TDictionaryClientDataSet : public TClientDataSet {
public:
    explicit TDictionaryClientDataSet(TdmDict* owner = nullptr) : owner_(owner) {}
    ~TDictionaryClientDataSet() override;

    TdmDict* Owner() const { return owner_; }
    // "dp" + list name while bound to a server table; empty while bound to a file or nothing.
    const std::string& ProviderName() const { return providerName_; }
    void SetProviderName(const std::string& name, TClientDataProvider* provider);

protected:
    void CloseCursor() override;

private:
    TdmDict* owner_;
    std::string providerName_;
};

class TTableListItem {
public:
    TTableListItem(const std::string& aName, TDictionaryClientDataSet* cds, bool KeptLocal)
        : TableName(aName), Table(cds), Local(true), KeepLocal(KeptLocal) {}
    std::string TableName;
    TDictionaryClientDataSet* Table;   // not owned
    bool Local;
    bool KeepLocal;
};

// One foreign key that the dictionary demands.
class TForeignKeyInfo {
public:
    std::string TableName;
    std::string ColumnName;
    TFDDataType ColumnType = dtUnknown;
    int ColumnSize = 0;
    std::string RelatedTable;
    std::string RelatedColumn;
};

struct TfkTables {
    std::string TableName;
    std::string RelatedTable;
};
// RelatedTable then TableName, the joined texts compared without case.
int Compare_Fk_Tables(const TfkTables& a, const TfkTables& b);

struct TTableItem {
    std::string TableName;
    std::string Fields;        // the exported columns, "{id A}, {id B}"
    bool PrimaryTable = false; // the table has a field "BhId"
};

// Owns the queries made for a grid and the lookup queries of their fields; each lives as long as
// its owner.
class TDataSetOwner {
public:
    explicit TDataSetOwner(std::string name = std::string()) : Name(std::move(name)) {}
    TDataSetOwner(const TDataSetOwner&) = delete;
    TDataSetOwner& operator=(const TDataSetOwner&) = delete;
    std::string Name;
    // Takes the query over; returns it.
    TFDQuery* Adopt(std::unique_ptr<TFDQuery> query);
    // Frees a query it owns; anything else is left alone.
    void Free(TFDQuery* query);
    const std::vector<std::unique_ptr<TFDQuery>>& Queries() const { return queries_; }

private:
    std::vector<std::unique_ptr<TFDQuery>> queries_;
};

// A query of CreateDataSetf: its owner also takes the lookup queries its fields need.
class TOwnedFDQuery : public TFDQuery {
public:
    TOwnedFDQuery(TDataSetOwner& owner, TFDConnection* connection) : TFDQuery(connection), owner_(owner) {}
    TDataSetOwner& Owner() const { return owner_; }

private:
    TDataSetOwner& owner_;
};

// The field type the dictionary would give a database column of this data type and attributes.
TFieldType Column_Field_Type(TFDDataType dataType, std::uint32_t attributes);

// One diagnostic line to the progress window's log; never raises.
void DictTrace(const std::string& EventName, const TdmDict* dict, const std::string& detail = std::string());

class TdmDict {
public:
    // Create: the module with empty folders and a null logger.
    TdmDict();
    // A second, private module (the dictionary update's source).
    static std::unique_ptr<TdmDict> CreateMstr();
    ~TdmDict();
    TdmDict(const TdmDict&) = delete;
    TdmDict& operator=(const TdmDict&) = delete;

    // ---- configuration and state ----
    void Configure(const std::string& AConfigFolder, const std::string& ADataFolder, TLoggerRef ALogger);
    ILogger& Logger() const { return *fLogger; }
    const TLoggerRef& LoggerRef() const { return fLogger; }
    void SetLogger(TLoggerRef Value);
    int Version() const { return fVersion; }
    // Stamps the schema version on every dictionary table.
    void SetVersion(int Value);
    // The folder of the bound key file, with a trailing '/'; empty when none is bound.
    std::string CurrentPath() const;

    std::string Config_Folder;   // master dictionary folder, trailing '/'
    std::string Data_Folder;     // the user's data folder, trailing '/'
    // Index names already used while a script is built or a database is checked; null otherwise.
    std::unique_ptr<TNameSet> IndexLst;

    // ---- components ----
    TFDConnection DDConnection;
    TFDQuery qFieldType, qTable, qField, qIndex, qIndexField, qTabSheet, qTabColumn, qKey, qOptField;
    TDataSetProvider dpFieldType, dpTable, dpField, dpIndex, dpIndexField, dpTabSheet, dpTabColumn, dpKey;
    TDictionaryClientDataSet cdFieldType, cdTable, cdField, cdIndex, cdIndexField, cdTabSheet, cdTabColumn, cdKey;
    TClientDataSet cdOptfield;
    TClientDataSet cdForeignTable;   // a second cursor on cdTable's rows
    TClientDataSet cdForeignField;   // a second cursor on cdField's rows
    TFDScript FDScript1;

    const std::vector<std::unique_ptr<TTableListItem>>& DictTables() const { return fDictTables; }
    TTableListItem* FindDictTable(const std::string& listName) const;
    const std::vector<std::string>& IndexFields() const { return fIndexFields; }

    // ---- opening and closing ----
    bool TestDictionaryExists(const std::string& aPath, TFDConnection* aConn, std::string& Msg, bool& srvrDB);
    bool TestDictionaryUpgrade(const std::string& aPath);
    static bool IsServerConnection(const TFDConnection* aConn);
    void OpenDictionary(const std::string& aPath, TFDConnection* aConn, bool SkipTest, bool ExecuteScript);
    void CloseDictionary();
    bool MakeServerDD(TFDConnection& aConn, bool ExecuteScript);
    void RefreshTable(TClientDataSet& Dataset);
    void CloseFileDataSet(TClientDataSet* Dataset, bool Reopen);
    void UpdateKeys(bool ExecuteScript);
    void CopyConnectionSettings(const TFDConnection& aConn);
    // Where the opened dictionary's files are when the requested one was missing: a private
    // copy of the master, removed when the dictionary closes; empty otherwise.
    const std::string& FallbackCopyFolder() const { return fFallbackFolder; }

    // ---- binding and conversion ----
    void SetTablesLocal(bool AllLocal);
    void ClearTableNames();
    void ClearProviderNames();
    void SetNames(const std::string& aPath);
    void SetCdFilenames(const std::string& aPath);
    void DisableDictControls();
    void EnableDictControls();
    void GetCdFilenames(std::vector<std::string>* List) const;
    void GetCdTableNames(std::vector<std::string>* List) const;
    static bool IsDatabasesOnServer(const std::vector<std::string>& ServerParams, const std::string& Catalog);
    void FixTablesForUnicode(const std::string& aPath);
    void AddFieldTypeShortDesc(const std::string& FileName);
    void AddFieldTypeShortDescSQL(bool ExecuteScript);
    void ReconcileChanges();

    // ---- copies and the server dictionary ----
    void CopyCdFiles(const std::string& aPath);
    void CopyCdFiles(const std::string& SrcPath, const std::string& DestPath);
    void CreateServerDictionary(const std::string& aPath, TFDConnection& aConn, bool ExecuteScript);
    // Makes the dictionary of the project in DestPath from that of the project in SrcPath (or the
    // master when SrcPath is Config_Folder; SrcConn for a source held on SQL Server), brings it up
    // to the master and leaves it open: files in "System/", or for a SQL Server DestConn tables on
    // the server with only the tab sheets and columns in "System/". A source that does not exist
    // is logged as a warning and nothing changes.
    void CopyDD(const std::string& SrcPath, const std::string& DestPath, TFDConnection* SrcConn, TFDConnection* DestConn,
                bool ExecuteScript);
    // The statements that write the rows of one server dictionary table (list name "Table",
    // "Field" ...), values as parameters named after the columns; with IdentityInsert the
    // insert is wrapped in the statements that let SQL Server take the stored ids.
    std::vector<std::string> ServerRowStatements(const std::string& ListName, bool IdentityInsert) const;
    // Writes the rows of the open dictionary's server-held tables into the empty dictionary
    // tables of aConn, ids as they are, in one transaction.
    void WriteServerDictionary(TFDConnection& aConn);
    // Brings the open dictionary up to a source dictionary: the master in Config_Folder when
    // aPath is empty or Config_Folder, else the dictionary at aPath (through aConn, or its
    // files). The maker's rows follow the source, the user's rows stay and are renumbered, the
    // maker's fields and indexes that the source dropped go; rows are matched by name and keep
    // the target's ids. Only the dictionary changes, never the database.
    void UpdateDictionary(const std::string& aPath, TFDConnection* aConn, bool ExecuteScript);
    // The target id of a source field (by its table's name and its own), -1 when none.
    int ProjectFieldId(TdmDict& Source, int SourceFieldId);
    bool ProjectForeignKeyIds(TdmDict& Source, int TableId, int FieldId, int ResultFieldId, int& OutTableId, int& OutFieldId,
                              int& OutResultFieldId);
    // Removes every maker-defined index with its index fields.
    void ClearVnIndicies();
    // The same on a server dictionary by two statements; ClearVnIndicies when the server refuses.
    void ClearVnIndiciesSQL();
    // The two statements of ClearVnIndiciesSQL.
    static const std::vector<std::string>& ClearVnIndiciesStatements();

    // ---- editing rules ----
    void PositionTable(const std::string& TableName);
    void PositionCdTable(const std::string& TableName);
    void PositionCdTabSheet(const std::string& TableName);
    void PositionDataSet(TDataSet& DataSet, int Id);
    void GetForeignKeyData(int luKeyId, int luResultId, std::string& luKeyField, std::string& luResultField, int& luSize,
                           std::string& luDisplayLabel);
    void RenumberFields();
    void RenumberFieldColOrder(bool Up);
    void RenumberIndexColOrder(const std::string& Fieldname, bool Up);
    void InsertTabColumn(int ColIndex, int Width, const std::string& FieldName, const std::string& Caption, bool Visible);
    void SaveDDDefs(const std::string& FileName);
    void MakeDDFromDefs(const std::string& FileName, const std::string& aPath);
    void SaveToXmlFiles(const std::string& aPath);
    void DeleteShownRows(TClientDataSet& DataSet);
    void LoadIndexFieldNames();
    void GetNextKey(TDataSet& DataSet);

    // ---- schema scripts ----
    void CreateNewDatabaseScript(const std::string& ProjectName, std::string& Script, TFDRDBMSKind Kind);
    void TablesInCreateOrder(std::vector<std::string>& List);
    void TableSQL(std::string& Script, TFDRDBMSKind Kind, std::string* ForeignKeys);
    std::string ColumnSQL(TFDRDBMSKind Kind, bool AllowNull);
    // TypeNameColumn: "SQLName", "JetName", "PG" or empty (the built-in SQL Server names).
    std::string ColumnTypeSQL(const std::string& TypeNameColumn);
    void TableIndexesSQL(std::string& Script, TFDRDBMSKind Kind);
    void IndexSQL(std::string& Script, TFDRDBMSKind Kind);
    static TFieldType ColTypeFt(const std::string& ColType);
    static TFDDataType ColTypeFDDataType(const std::string& ColType);
    // Writes the script to a file the user chooses; false when none was written.
    bool ReportScript(TFDConnection& aConn, const std::string& Script);
    void ReportScript2(TFDConnection& aConn, const std::string& Script);
    // The script text for a file: identifiers quoted for the kind, Booleans 1/0, each
    // statement followed by the kind's terminator and an empty line.
    static std::vector<std::string> ScriptFileLines(const std::string& Script, TFDRDBMSKind Kind);
    void FDScript1ConsolePut(const std::string& Message, TFDScriptOutputKind Kind);
    void FDScript1Progress();

    // ---- schema changes ----
    bool AddAField(const std::string& TableName, const std::string& FieldName, const std::string& ShortDesc,
                   const std::string& LongDesc, const std::string& FType, bool Display, int Size, bool IsVn, bool Internal);
    bool Add_API_Field();
    bool Add_UWI_Field();
    bool Add_WellStatus_Field();
    void AddATable(const std::string& FromTable, const std::string& ToTable, const std::string& ToShortDesc,
                   const std::string& ToLongDesc, bool IsVn);
    void SetFloat();
    void AddXYZ();
    void AddX1Y1Z1X2Y2Z2();
    void CheckTables(TFDConnection& Conn, bool DisplayNewFields);
    void CheckTable(const std::string& TableName, TDataSet* Table, bool DisplayNewFields);
    bool CreateDatabase(TFDConnection& aConn);
    // Compares the database behind Conn with the dictionary (tables, columns, types, lengths,
    // required flags, primary keys, indexes, foreign keys), reports the findings into sList (or
    // shows its own report when sList is null) and builds one repair script, executed with
    // ExecuteScript, else written as a script file. Executed, each table's repairs run as one
    // transaction that stops at its first error and is undone whole; the failing table and the
    // reason are reported and the other tables are still repaired. A check that ends in an
    // exception runs and writes nothing: the script made so far goes to the log and the
    // exception to the caller. Batch runs answer the size-reduction question No.
    void CheckDb(TFDConnection& Conn, TLst* sList, bool ExecuteScript);
    bool ExecuteDDLScript(TFDConnection& aConnection, const std::string& Script, bool WrapInTransaction);
    // How a schema script ended: its error count, the first failure's message, and whether it
    // failed while running (rather than in its validation or by an exception).
    struct TDDLRun {
        int Errors = 0;
        std::string Reason;
        bool Executed = false;
    };
    // ExecuteDDLScript without the question to save a failed script.
    bool RunDDLScript(TFDConnection& aConnection, const std::string& Script, bool WrapInTransaction, TDDLRun& Run);

    // ---- field removal and reserved names ----
    // Removes the fields from the table of the database behind Connection and from the
    // dictionary; maker-defined fields only with AllowVNFieldDelete (on SQLite always). Without
    // ExecuteScript the statements are written for an administrator (Access runs them anyway).
    // The dictionary rows go only once the database change has been made or written.
    void DeleteFields(TFDConnection& Connection, const std::string& TableName, const std::vector<std::string>& FieldNames,
                      bool AllowVNFieldDelete, bool ExecuteScript);
    // The script that rebuilds a SQLite table without the columns: every other column and the
    // row ids copied as the database has them, the indexes made again but those that cover a
    // removed column (named in DroppedIndexes). Empty when the dictionary lacks the table. The
    // dictionary is not changed.
    std::string SQLiteDropColumnsScript(TFDConnection& Connection, const std::string& TableName,
                                        const std::vector<std::string>& FieldNames,
                                        std::vector<std::string>* DroppedIndexes = nullptr);
    // Whether a new Location field may not take the name (a field's name or short description,
    // "Longitude", "Latitude", "Borehole"), compared without case.
    bool CheckFieldName(const std::string& FieldName);

    // ---- queries for other subsystems ----
    void ListLocationFields(std::vector<std::string>* List, bool IncludeVNRequired);
    void ListLocationFieldsWDesc(std::vector<std::string>* List, bool IncludeVNRequired);
    void ListLocationFieldsWType(std::vector<std::string>* List, bool IncludeVNRequired);
    void ListTableFields(const std::string& TableName, std::vector<std::string>* List, bool IncludeVNRequired);
    // Drops the items of a saved Location sort list that name no Location field; true when it
    // changed the list. The dictionary must stand on Location.
    bool CheckLocationIndex(std::string& SortList);
    // The export SELECT of a table with its foreign keys replaced by the names they refer to,
    // its record-count statement and its sort columns (one per field of the preferred index,
    // plus the type column of a downhole data table).
    std::string CreateExportSQL(const std::string& TableName, TIncludeBoreholes IncBoreholes, bool IncXYZ, bool IncLocCmnts,
                                std::string& RecCntStr, std::vector<std::string>& SortFields);
    // The prepared query by which the grids edit a table, owned by AOwner; raises (and leaves no
    // query) when it cannot be prepared.
    TOwnedFDQuery* CreateDataSetf(TDataSetOwner& AOwner, const std::string& TableName, TFDConnection* Conn,
                                  TDataSet::TDataSetNotifyEvent DataSetAfterInsert);
    // The field of the current dictionary field row in aDataSet; null for a type it does not know.
    TField* ColField(TDataSet& aDataSet);
    // The dataset's fields from the dictionary, with lookup fields for the foreign keys of a
    // query made by CreateDataSetf.
    void CreatePersistentFields(const std::string& TableName, TDataSet& aDataSet);
    // Writes the database behind Conn as an XML data file aFileName (IncludeXML) and its schema
    // beside it with the extension ".xsd" (IncludeXSD); with VnOnly only the maker's tables,
    // columns and indexes. Raises ""Location" was not selected for export." when Location is
    // not exported; on any failure the previous files stay (database/DictXmlExport.h).
    void ExportXML(const std::string& aFileName, bool IncludeXML, bool IncludeXSD, TFDConnection& Conn, bool VnOnly,
                   bool Internal);

    // ---- repair statements ----
    void ScriptAlterColumn(std::string& Script, TFDConnection& Conn, const std::string& T, const std::string& C, int Change);
    void ScriptDropTable(std::string& Script, TFDConnection& Conn, const std::string& T);
    void ScriptForeignKeyData(std::string& Script, TFDConnection& Conn, const TForeignKeyInfo& Fk);
    void CheckTableFields(const std::string& TableName, TFDQuery& Table, bool ExecuteScript);

    // Set while index fields are deleted in bulk.
    bool fHoldRenumberOfIndexFields = false;
    // The two lookup cursors are set up (the dictionary update sets them while it works).
    bool fClonedTable = false;
    bool fClonedField = false;

private:
    friend struct TCheckDbRun;
    // The steps of CheckDb, on the run in fCheck.
    bool CheckColumns(const std::string& T);
    void CheckIndexes(const std::string& T);
    bool CheckIndexFields(const std::string& T, const std::string& I);
    void CheckForeignKeys(const std::string& T, const std::vector<TForeignKeyInfo>& Keys);
    std::string NoteDifference(const std::string& Report, const std::string& Repaired, bool Repairable);
    // The dictionary rows of removed fields and of the indexes that covered them.
    void RemoveFieldRows(const std::string& TableName, const std::vector<std::string>& FieldNames);
    void LoadLocFields();
    void MakeLookupField(TOwnedFDQuery& Query);
    // The dictionary of DestFolder made from a source (files, or a server through SrcConn) and
    // brought up to the master, bound to its files and open.
    void CopyDDToFolder(const std::string& Source, TFDConnection* SrcConn, bool FromMaster, const std::string& DestFolder,
                        bool ExecuteScript);
    void BuildDataSets();
    void BindEvents();
    void CheckPathDelim(const std::string& path, const std::string& operation) const;
    void SetKeyColumnAutoInc(TDictionaryClientDataSet& ds, bool autoInc);
    bool FileTest(const TTableListItem& item, const std::string& aPath, std::string& Msg, bool& srvrDB);
    void OpenFallbackCopy(const std::string& aPath, const std::string& Msg);
    void RemoveFallbackCopy();
    void Refilter(TDataSet& ds);

    // Dataset handlers.
    void AfterInsertSetId(TDataSet& DataSet);
    void cdIndexFieldAfterInsert(TDataSet& DataSet);
    void AfterInsertTabColSetId(TDataSet& DataSet);
    void cdFieldColTypeIdChange(TField& Sender);
    void cdFieldBeforePost(TDataSet& DataSet);
    void AfterPost(TDataSet& DataSet);
    void cdTableAfterOpen(TDataSet& DataSet);
    void cdTableBeforeDelete(TDataSet& DataSet);
    void cdIndexBeforeDelete(TDataSet& DataSet);
    void cdIndexFieldBeforePost(TDataSet& DataSet);
    void cdIndexFieldBeforeDelete(TDataSet& DataSet);
    void cdFieldAfterOpen(TDataSet& DataSet);
    void ReconcileError(TClientDataSet& DataSet, EDatabaseError& E, TUpdateKind UpdateKind, TReconcileAction& Action);

    TLoggerRef fLogger;
    std::vector<std::unique_ptr<TTableListItem>> fDictTables;
    std::vector<std::string> fIndexFields;
    std::unique_ptr<TNameSet> fLocFields;
    TCheckDbRun* fCheck = nullptr;
    int fVersion = 0;
    std::string fFallbackFolder;
};

// Keeps the module's renumbering of index fields held while index fields are deleted in bulk.
class THoldIndexRenumbering {
public:
    explicit THoldIndexRenumbering(TdmDict& dict) : dict_(dict) { dict_.fHoldRenumberOfIndexFields = true; }
    ~THoldIndexRenumbering() { dict_.fHoldRenumberOfIndexFields = false; }
    THoldIndexRenumbering(const THoldIndexRenumbering&) = delete;
    THoldIndexRenumbering& operator=(const THoldIndexRenumbering&) = delete;

private:
    TdmDict& dict_;
};

// The program-wide dictionary module; null until start-up creates it.
extern TdmDict* dmDict;
