#pragma once
// The data dictionary module: the program's own description of a project database (tables,
// fields, field types, indexes with their fields, foreign keys, and the Borehole Manager's tab
// sheets and columns) held as in-memory tables bound to XML data-packet files of a dictionary
// folder (the master in the program-data folder, a project's in its "System/" folder) or, for
// SQL Server projects, to dictionary tables on the server. Schema scripts for new databases,
// schema changes and repair statements are built from it. Main thread only.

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
    std::string Fields;        // "[A], [B]"
    bool PrimaryTable = false; // the table has a field "BhId"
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
    // Makes the dictionary of the project in DestPath ("System/" files) from that of the project
    // in SrcPath (or the master when SrcPath is Config_Folder) and leaves it open for DestConn.
    // A source that does not exist is logged as a warning and nothing changes. Dictionaries held
    // on a server are not built on this system (ENotSupportedException).
    void CopyDD(const std::string& SrcPath, const std::string& DestPath, TFDConnection* SrcConn, TFDConnection* DestConn,
                bool ExecuteScript);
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
    void ReportScript(TFDConnection& aConn, const std::string& Script);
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
    // reason are reported and the other tables are still repaired.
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
    void cdFieldAfterOpen(TDataSet& DataSet);
    void ReconcileError(TClientDataSet& DataSet, EDatabaseError& E, TUpdateKind UpdateKind, TReconcileAction& Action);

    TLoggerRef fLogger;
    std::vector<std::unique_ptr<TTableListItem>> fDictTables;
    std::vector<std::string> fIndexFields;
    TNameSet fLocFields;
    int fVersion = 0;
    std::string fFallbackFolder;
};

// The program-wide dictionary module; null until start-up creates it.
extern TdmDict* dmDict;
